<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>To jest katalog.</translation>
    </message>
</context>
<context>
    <name>ChecklistApp</name>
    <message>
        <source>%1 — Checklist</source>
        <translation>%1 — Checklist</translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation>Stan synchronizacji</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Nie znaleziono katalogu</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>Katalog %1 nie istnieje, więc nie można w nim przechowywać listy. Zmiany są wyświetlane i zostaną zapisane, gdy katalog się pojawi.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Dodaj element</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Wyślij listę e-mailem</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Zapisz jako JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Nie zapisano listy</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>Nie można zapisać listy w %1.

%2

Zmiana jest wyświetlana, ale nie została zachowana; przy następnej zmianie nastąpi ponowna próba zapisu.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln element, którego brakuje na tej liście</numerusform>
            <numerusform>%Ln elementy, których brakuje na tej liście</numerusform>
            <numerusform>%Ln elementów, których brakuje na tej liście</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln element, który na tej liście nie jest zaznaczony</numerusform>
            <numerusform>%Ln elementy, które na tej liście nie są zaznaczone</numerusform>
            <numerusform>%Ln elementów, które na tej liście nie są zaznaczone</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %2, i zaznacza %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zaznacza ona %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Dodaj do listy</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Zaznacz je</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Usuń zaznaczone</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Ukryj zaznaczone</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Znajdź…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Zapomnij podpowiedzi</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Kopiuj listę</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drukuj…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Otwórz listę…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Przejdź do pola nowego elementu</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Cofnięto: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Ponowiono: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Dodaj wpisany element; zachowaj edytowany tekst</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Pozostaw edytowany tekst bez zmian</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Przejdź do następnej lub poprzedniej kontrolki</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Zaznacz lub odznacz element</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Edytuj tekst elementu (lub kliknij go dwukrotnie)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Przesuń element w górę lub w dół (także przeciągając jego tekst)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Usuń element</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Otwórz menu elementu</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Cofnij ostatnią zmianę</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Wykonaj ponownie</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Drukuj listę</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Znajdź elementy; Escape czyści, a potem zamyka</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Ukryj zaznaczone elementy lub pokaż je ponownie</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Otwórz inny plik listy w nowym oknie</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Synchronizuj teraz z listą zadań, jeśli jest powiązana</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Wklej; każdy wklejony wiersz dodaje element</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Pokaż te klawisze</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Nowy element</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Wpisz nowy element:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Czy na pewno usunąć ten element?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Czy na pewno usunąć wszystkie elementy?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Usunięto: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Brak programu pocztowego</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>Nie można przekazać listy do programu pocztowego.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Zapisz jako %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Podaj nazwę pliku:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Nie zapisano jako %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>Nie można zapisać listy jako %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Zapisano jako %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>Listę zapisano jako %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Nie wydrukowano</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>Nie można wydrukować listy.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Otwórz listę</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Listy (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>Odznaczono %Ln element.</numerusform>
            <numerusform>Odznaczono %Ln elementy.</numerusform>
            <numerusform>Odznaczono %Ln elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>Usunięto %Ln zaznaczony element.</numerusform>
            <numerusform>Usunięto %Ln zaznaczone elementy.</numerusform>
            <numerusform>Usunięto %Ln zaznaczonych elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>Dodano %Ln element.</numerusform>
            <numerusform>Dodano %Ln elementy.</numerusform>
            <numerusform>Dodano %Ln elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>Ukryto %Ln zaznaczony element</numerusform>
            <numerusform>Ukryto %Ln zaznaczone elementy</numerusform>
            <numerusform>Ukryto %Ln zaznaczonych elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Brak wyników</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln wynik</numerusform>
            <numerusform>%Ln wyniki</numerusform>
            <numerusform>%Ln wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Podpowiedzi</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Synchronizuj z serwerem…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Zatrzymaj synchronizację</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Synchronizacja z serwerem</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Hasło użytkownika %1 do synchronizacji z „%2”:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Nie zsynchronizowano: Synchronizuj z serwerem…, aby podać hasło</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Nie ma bazy kluczy, w której można by przechować hasło, więc będzie ono wymagane przy każdym otwarciu listy.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Zatrzymać synchronizację tej listy z „%1”? Lista i lista zadań zachowają elementy, które mają teraz.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Otwórz menu listy</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Otwórz menu listy; na wierszu najpierw pozycje elementu</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Powiększ tekst okna</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Pomniejsz tekst okna</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Przywróć rzeczywisty rozmiar tekstu okna</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Powiąż listę z listą zadań na serwerze lub zmień powiązanie</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>Lista zadań „%1” na serwerze nie zawiera żadnego z elementów, z którymi ta lista była ostatnio synchronizowana. Użyć jej elementów zamiast elementów tej listy czy zachować jedne i drugie?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Użyj elementów z serwera</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Zachowaj wszystkie</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>Lista zadań „%1” na serwerze jest teraz pusta. Opróżnić także tę listę czy ponownie wysłać jej elementy na serwer?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Opróżnij tę listę</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Wyślij ponownie</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>„%1” usunięto na innym urządzeniu.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln element usunięto na innym urządzeniu.</numerusform>
            <numerusform>%Ln elementy usunięto na innym urządzeniu.</numerusform>
            <numerusform>%Ln elementów usunięto na innym urządzeniu.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>Listy zadań „%1” nie ma już na serwerze. Utworzyć ją ponownie z elementami tej listy czy zatrzymać synchronizację?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Utwórz ponownie</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Nowa lista na podstawie tej…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>W menu listy „Otwórz ostatnie” otwiera niedawno otwartą listę, a „Nowa lista na podstawie tej…” zaczyna nową listę na podstawie tej, ze wszystkimi elementami odznaczonymi</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Nowa lista na podstawie tej</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Nie zapisano nowej listy</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>Nie udało się zapisać nowej listy w %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>Zrobione: %L1 z %Ln</numerusform>
            <numerusform>Zrobione: %L1 z %Ln</numerusform>
            <numerusform>Zrobione: %L1 z %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln ukryty</numerusform>
            <numerusform>%1 · %Ln ukryte</numerusform>
            <numerusform>%1 · %Ln ukrytych</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Otwórz ostatnie</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Wyczyść ostatnie</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %Ln element, którego brakuje na tej liście, i zaznacza %2.</numerusform>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %Ln elementy, których brakuje na tej liście, i zaznacza %2.</numerusform>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %Ln elementów, których brakuje na tej liście, i zaznacza %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %Ln element, którego brakuje na tej liście.</numerusform>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %Ln elementy, których brakuje na tej liście.</numerusform>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zawiera ona %Ln elementów, których brakuje na tej liście.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zaznacza ona %Ln element, który na tej liście nie jest zaznaczony.</numerusform>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zaznacza ona %Ln elementy, które na tej liście nie są zaznaczone.</numerusform>
            <numerusform>Narzędzie do synchronizacji plików pozostawiło konfliktową kopię listy, %1. Zaznacza ona %Ln elementów, które na tej liście nie są zaznaczone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>Usunięto %Ln element.</numerusform>
            <numerusform>Usunięto %Ln elementy.</numerusform>
            <numerusform>Usunięto %Ln elementów.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Ta lista jest otwarta w oknie programu Checklist. Wybierz inną nazwę albo najpierw zamknij to okno.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Plik nie jest obiektem JSON, więc nie odczytano żadnego elementu.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Plik przestaje być poprawnym JSON-em w bajcie %1; elementów po tym miejscu nie można było odczytać.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Nie można odczytać całego pliku: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Plik nie jest tekstem UTF-8; odczytano go jako Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">Liczba znaków będących połową pary zastępczej: %1; każdy z nich jest wyświetlany jako �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>Element %1 nie ma nazwy będącej liczbą całkowitą; umieszczono go na końcu listy.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>Element %1 nie ma tekstu, więc go pominięto.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>Element %1 nie ma stanu zaznaczenia; jest wyświetlany jako niezaznaczony.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>Element %1 zawiera więcej niż tekst i stan zaznaczenia; reszta nie zostanie zachowana.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln znak był połową pary zastępczej; jest wyświetlany jako �.</numerusform>
            <numerusform>%Ln znaki były połową pary zastępczej; każdy z nich jest wyświetlany jako �.</numerusform>
            <numerusform>%Ln znaków było połową pary zastępczej; każdy z nich jest wyświetlany jako �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>Lista jest na początku pusta.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>Lista jest wyświetlana tak, jak była.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Nie odczytano listy</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 to %2, a nie plik listy, więc pozostawiono go bez zmian.

%3 Następna zmiana zastąpi %1 zwykłym plikiem zawierającym listę.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 ma %L2 MB, więcej niż może mieć plik listy, więc go nie odczytano.

%3 Przed następnym zapisem listy plik zostanie przeniesiony do %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Częściowo odczytano listę</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Nie można odczytać części %1:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … i jeszcze %Ln.</numerusform>
            <numerusform>
• … i jeszcze %Ln.</numerusform>
            <numerusform>
• … i jeszcze %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Wyświetlono elementy, które udało się odczytać.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Przed następnym zapisem listy oryginalny plik zostanie zachowany jako %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Przed następnym zapisem listy plik zostanie przeniesiony do %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>Nie można zapisać kopii %1 nieczytelnego pliku: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Nie można przenieść %1 do %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>Katalog, w którym się znajdował, %1, już nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 to %2, a nie plik listy, więc pozostawiono go bez zmian. Następna zmiana zastąpi go zwykłym plikiem.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Inne programy ciągle zmieniały %1 podczas zapisu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>Nie udało się odczytać całego pliku %1 jako listy, więc pozostawiono go bez zmian. Otwórz go w oknie, aby zobaczyć, co udało się odczytać.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Dodaj element na końcu listy, bez okna.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>tekst</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Wypisz listę na standardowe wyjście, jeden „[ ] element” w wierszu.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Podaj co najwyżej jeden plik listy.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>Nie udało się wypisać listy na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Nie ma czego dodać: każde --add wymaga tekstu elementu.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>Nic nie dodano do %1: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Nie ma pliku listy %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 to %2, a nie plik listy.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 ma %L2 MB, więcej niż może mieć plik listy.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Nic nie dodano.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>Nie można odczytać %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>Serwer odrzucił połączenie.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Nie znaleziono serwera o tej nazwie.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Serwer nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Serwer zamknął połączenie.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>Bezpieczne połączenie z serwerem nie powiodło się.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Sieć jest niedostępna.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Można używać tylko adresów http i https.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>Adres zaczyna się od http://, więc hasło zostałoby przesłane bez ochrony.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>Odpowiedź serwera była zbyt duża.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Nie można zweryfikować certyfikatu serwera.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Serwer odrzucił nazwę użytkownika lub hasło (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>Serwer odpowiedział %1 pod adresem %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>Serwer nie przechowuje żadnych kalendarzy tego użytkownika.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Nie znaleziono usługi CalDAV pod adresem %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Nie można rozpocząć dokumentu.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Nie można zakończyć dokumentu.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>Lista wymaga obrazu o wymiarach %L1 x %L2 pikseli; obraz JPEG może mieć najwyżej %L3 pikseli w każdym kierunku.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Za mało pamięci na obraz o wymiarach %L1 x %L2 pikseli.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Nie można zakodować obrazu.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzenie znakowe</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzenie blokowe</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>coś innego niż zwykły plik</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">dowiązanie wskazujące na: %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>dowiązanie do katalogu</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>dowiązanie do potoku nazwanego</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>dowiązanie do gniazda</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>dowiązanie do urządzenia znakowego</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>dowiązanie do urządzenia blokowego</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>Nie można otworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Inne okno lub inny proces programu Checklist zbyt długo zajmował katalog %1, więc nic nie zapisano.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Usuń element</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Tekst elementu</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Działanie</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation>Dodaj %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Dodaj %Ln element</numerusform>
            <numerusform>Dodaj %Ln elementy</numerusform>
            <numerusform>Dodaj %Ln elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln element</numerusform>
            <numerusform>%Ln elementy</numerusform>
            <numerusform>%Ln elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Usuń %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Zaznacz %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Odznacz %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>Zaznacz %Ln element</numerusform>
            <numerusform>Zaznacz %Ln elementy</numerusform>
            <numerusform>Zaznacz %Ln elementów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Odznacz %Ln element</numerusform>
            <numerusform>Odznacz %Ln elementy</numerusform>
            <numerusform>Odznacz %Ln elementów</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edytuj %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Przesuń %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>Usuń %Ln element</numerusform>
            <numerusform>Usuń %Ln elementy</numerusform>
            <numerusform>Usuń %Ln elementów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation>Inne okno synchronizuje tę listę.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Inne okno synchronizuje tę listę: zatrzymaj tam synchronizację.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Nie można odczytać odpowiedzi serwera.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>Serwer urwał swoją odpowiedź.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Zsynchronizowano z %1 o %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>Serwer odrzucił hasło: Synchronizuj z serwerem…, aby podać je ponownie</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>Nie można zachować stanu synchronizacji: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Synchronizacja niepełna: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Nie można zweryfikować certyfikatu serwera: Synchronizuj z serwerem…, aby go sprawdzić</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Offline: brak oczekujących zmian</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Offline: czeka %Ln zmiana</numerusform>
            <numerusform>Offline: czekają %Ln zmiany</numerusform>
            <numerusform>Offline: czeka %Ln zmian</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>Lista zadań została przeniesiona do %1; powiąż ją ponownie.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Serwer odpowiedział %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Pierwsza synchronizacja z %1: wysłano do serwera %L2, odebrano z niego %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">Serwer nie pamiętał już ostatniej synchronizacji z %1, więc lista i lista zadań zostały ponownie scalone; nic nie usunięto.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 edytowano także na innym urządzeniu; zachowano oba teksty.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 usunięto po jednej stronie i edytowano po drugiej; element został zachowany.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>Nie można zmienić %1 na serwerze: jego wpisu nie da się tam bezpiecznie edytować.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">Serwer odrzucił hasło.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>Serwer odpowiedział %1 na zmianę %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>Serwer odpowiedział %1 podczas pobierania %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Synchronizacja niepełna: nie można było zapisać listy, więc zostanie ponownie scalona: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Zsynchronizowano z %1 z wyjątkiem elementów, których nie można było odczytać: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Nie zsynchronizowano: oczekiwanie na odpowiedź w sprawie listy zadań %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>Serwer jest zajęty: ponowna synchronizacja o %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>Serwer przekazuje listę zadań na inny serwer, %1: Synchronizuj z serwerem…, aby ją tam powiązać.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Pierwsza synchronizacja z %1: wysłano na serwer: %2, odebrano z niego: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Zsynchronizowano z %1 z wyjątkiem elementów, które mają ten sam UID na serwerze: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 wróci %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 wróci %2 o %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Pierwsza synchronizacja z %1: wysłano na serwer %Ln element.</numerusform>
            <numerusform>Pierwsza synchronizacja z %1: wysłano na serwer %Ln elementy.</numerusform>
            <numerusform>Pierwsza synchronizacja z %1: wysłano na serwer %Ln elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Pierwsza synchronizacja z %1: odebrano z serwera %Ln element.</numerusform>
            <numerusform>Pierwsza synchronizacja z %1: odebrano z serwera %Ln elementy.</numerusform>
            <numerusform>Pierwsza synchronizacja z %1: odebrano z serwera %Ln elementów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>Odebrano z serwera %Ln element.</numerusform>
            <numerusform>Odebrano z serwera %Ln elementy.</numerusform>
            <numerusform>Odebrano z serwera %Ln elementów.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Powiadomienie</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Synchronizacja z serwerem</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serwer:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Znajdź listy zadań</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Wyślij hasło zwykłym http://, czytelne dla każdego po drodze</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Listy zadań:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listy zadań</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Synchronizuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Podaj adres serwera, np. https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Szukanie list zadań…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Mimo to ufaj certyfikatowi tego serwera (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Przed zaufaniem sprawdź jego odcisk u właściciela serwera.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Nowa lista zadań „%1”</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>Konto nie ma jeszcze list zadań; można utworzyć nową.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Tworzenie listy zadań…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>Serwer kieruje na inny serwer, %1. Użyj ponownie „Znajdź listy zadań”, aby przejść tam ze swoją nazwą użytkownika i hasłem.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Prosta lista kontrolna przechowywana w pliku JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Plik listy, tworzony przy pierwszej zmianie (domyślnie: checklist.json w bieżącym katalogu).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[PLIK]</translation>
    </message>
</context>
</TS>
