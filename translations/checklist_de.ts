<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es ist ein Ordner.</translation>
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
        <translation>Abgleichstatus</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>Den Ordner %1 gibt es nicht, daher kann die Liste dort nicht gespeichert werden. Änderungen werden angezeigt und gespeichert, sobald der Ordner da ist.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Als JPG speichern</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Liste nicht gespeichert</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>Die Liste konnte nicht in %1 gespeichert werden.

%2

Die Änderung wird angezeigt, aber nicht behalten; bei der nächsten Änderung wird erneut gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln Eintrag, der dieser Liste fehlt</numerusform>
            <numerusform>%Ln Einträge, die dieser Liste fehlen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln Eintrag, der in dieser Liste nicht abgehakt ist</numerusform>
            <numerusform>%Ln Einträge, die in dieser Liste nicht abgehakt sind</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie enthält %2 und hakt %3 ab.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie enthält %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie hakt %2 ab.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Abhaken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Haken entfernen</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Abgehakte löschen</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Abgehakte ausblenden</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Vorschläge vergessen</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Liste kopieren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Liste öffnen …</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Zum Feld für neue Einträge</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Rückgängig gemacht: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Wiederhergestellt: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Eintrag hinzufügen; Bearbeitung übernehmen</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Einen bearbeiteten Text so lassen, wie er war</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Zum nächsten oder vorherigen Bedienelement</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Eintrag abhaken oder Haken entfernen</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Text bearbeiten (oder doppelklicken)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Eintrag verschieben (auch durch Ziehen)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Den Eintrag löschen</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Das Menü des Eintrags öffnen</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Die Änderung wiederherstellen</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Die Liste drucken</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Einträge suchen; Esc leert, dann schließt</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Abgehakte aus- oder wieder einblenden</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Andere Listendatei in neuem Fenster öffnen</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Mit der verknüpften Aufgabenliste abgleichen</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Einfügen; jede eingefügte Zeile wird ein Eintrag</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Diese Tasten anzeigen</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Neuer Eintrag</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Neuen Eintrag eingeben:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Möchten Sie diesen Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Möchten Sie wirklich alle Einträge löschen?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Gelöscht: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Kein E-Mail-Programm</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>Die Liste konnte keinem E-Mail-Programm übergeben werden.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Als %1 speichern</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Dateinamen eingeben:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Nicht als %1 gespeichert</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>Die Liste konnte nicht als %1 gespeichert werden.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Als %1 gespeichert</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>Die Liste wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Nicht gedruckt</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>Die Liste konnte nicht gedruckt werden.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste öffnen</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Listen (*.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>Haken bei %Ln Eintrag entfernt.</numerusform>
            <numerusform>Haken bei %Ln Einträgen entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>%Ln abgehakter Eintrag gelöscht.</numerusform>
            <numerusform>%Ln abgehakte Einträge gelöscht.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln Eintrag hinzugefügt.</numerusform>
            <numerusform>%Ln Einträge hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln abgehakter Eintrag ausgeblendet</numerusform>
            <numerusform>%Ln abgehakte Einträge ausgeblendet</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln Treffer</numerusform>
            <numerusform>%Ln Treffer</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Mit Server abgleichen …</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Abgleich beenden</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Mit Server abgleichen</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Passwort von %1 für den Abgleich mit „%2“:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Nicht abgeglichen: Mit Server abgleichen …, um das Passwort einzugeben</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Es gibt keinen Schlüsselbund für das Passwort, daher wird es bei jedem Öffnen der Liste erfragt.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Abgleich dieser Liste mit „%1“ beenden? Die Liste und die Aufgabenliste behalten beide die Einträge, die sie jetzt haben.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Menü der Liste öffnen</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Menü der Liste öffnen; auf einer Zeile zuerst mit den Befehlen für den Eintrag</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Text des Fensters vergrößern</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Text des Fensters verkleinern</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Text des Fensters in Originalgröße zeigen</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Liste mit einer Aufgabenliste auf einem Server verknüpfen oder die Verknüpfung ändern</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>Die Aufgabenliste „%1“ auf dem Server enthält keinen der Einträge, mit denen diese Liste zuletzt abgeglichen wurde. Die Einträge des Servers anstelle der Einträge dieser Liste verwenden oder beide behalten?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Server-Einträge verwenden</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>Die Aufgabenliste „%1“ auf dem Server ist jetzt leer. Diese Liste ebenfalls leeren oder ihre Einträge erneut auf den Server hochladen?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Diese Liste leeren</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Erneut hochladen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>„%1“ wurde auf einem anderen Gerät gelöscht.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln Eintrag wurde auf einem anderen Gerät gelöscht.</numerusform>
            <numerusform>%Ln Einträge wurden auf einem anderen Gerät gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>Die Aufgabenliste „%1“ ist nicht mehr auf dem Server. Mit den Einträgen dieser Liste neu anlegen oder den Abgleich beenden?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Neu anlegen</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Neue Liste hieraus …</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>Im Menü der Liste öffnet „Zuletzt geöffnet“ eine zuletzt geöffnete Liste, und „Neue Liste hieraus …“ beginnt eine neue Liste aus dieser, alle Einträge nicht abgehakt</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Neue Liste hieraus</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Neue Liste nicht gespeichert</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>Die neue Liste konnte nicht in %1 gespeichert werden.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 von %Ln erledigt</numerusform>
            <numerusform>%L1 von %Ln erledigt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln ausgeblendet</numerusform>
            <numerusform>%1 · %Ln ausgeblendet</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie enthält %Ln Eintrag, der dieser Liste fehlt, und hakt %2 ab.</numerusform>
            <numerusform>Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie enthält %Ln Einträge, die dieser Liste fehlen, und hakt %2 ab.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie enthält %Ln Eintrag, der dieser Liste fehlt.</numerusform>
            <numerusform>Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie enthält %Ln Einträge, die dieser Liste fehlen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie hakt %Ln Eintrag ab, der in dieser Liste nicht abgehakt ist.</numerusform>
            <numerusform>Ein Programm zum Dateiabgleich hat eine Konfliktkopie der Liste hinterlassen: %1. Sie hakt %Ln Einträge ab, die in dieser Liste nicht abgehakt sind.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln Eintrag gelöscht.</numerusform>
            <numerusform>%Ln Einträge gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Diese Liste ist in einem Fenster von Checklist geöffnet. Wählen Sie einen anderen Namen oder schließen Sie zuerst dieses Fenster.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Die Datei ist kein JSON-Objekt, daher konnte kein Eintrag gelesen werden.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Die Datei ist ab Byte %1 kein gültiges JSON mehr; die Einträge danach konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Die Datei konnte nicht vollständig gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Die Datei ist kein UTF-8-Text; sie wurde als Latin-1 gelesen.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 Zeichen waren die Hälfte eines Surrogatpaars; jedes wird als � angezeigt.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>Eintrag %1 ist nicht mit einer ganzen Zahl benannt; er wurde ans Ende der Liste gestellt.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>Eintrag %1 hat keinen Text und wurde daher weggelassen.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>Eintrag %1 hat keinen Abhakstatus; er wird nicht abgehakt angezeigt.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>Eintrag %1 enthält mehr als Text und Abhakstatus; der Rest wird nicht behalten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln Zeichen war die Hälfte eines Surrogatpaars; es wird als � angezeigt.</numerusform>
            <numerusform>%Ln Zeichen waren die Hälfte eines Surrogatpaars; jedes wird als � angezeigt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>Die Liste beginnt leer.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>Die Liste wird so angezeigt, wie sie war.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Liste nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 ist %2, keine Listendatei, und wurde daher nicht angetastet.

%3 Bei der nächsten Änderung wird %1 durch eine normale Datei mit der Liste ersetzt.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 ist %L2 MB groß, mehr als eine Listendatei sein kann, und wurde daher nicht gelesen.

%3 Bevor die Liste das nächste Mal gespeichert wird, wird die Datei nach %4 verschoben.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Liste teilweise gelesen</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Teile von %1 konnten nicht gelesen werden:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … und %Ln weiterer Fehler.</numerusform>
            <numerusform>
• … und %Ln weitere Fehler.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Die Einträge, die gelesen werden konnten, werden angezeigt.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Bevor die Liste das nächste Mal gespeichert wird, wird die ursprüngliche Datei als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Bevor die Liste das nächste Mal gespeichert wird, wird die Datei nach %1 verschoben.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>Die Kopie %1 der unlesbaren Datei konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 konnte nicht nach %2 verschoben werden: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>Der Ordner %1, in dem sie lag, ist nicht mehr da.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 ist %2, keine Listendatei, und wurde daher nicht angetastet. Bei der nächsten Änderung wird es durch eine normale Datei ersetzt.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Andere Programme haben %1 während des Speicherns immer wieder geändert.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>%1 konnte nicht vollständig als Liste gelesen werden und wurde deshalb nicht verändert. Öffnen Sie die Datei im Fenster, um zu sehen, was gelesen werden konnte.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Einen Eintrag ans Ende der Liste anfügen, ohne Fenster.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Die Liste auf die Standardausgabe schreiben, ein „[ ] Eintrag“ je Zeile.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Geben Sie höchstens eine Listendatei an.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>Die Liste konnte nicht auf die Standardausgabe geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Nichts hinzuzufügen: Jedes --add braucht den Text eines Eintrags.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>Zu %1 wurde nichts hinzugefügt: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Es gibt keine Listendatei %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 ist %2, keine Listendatei.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 ist %L2 MB groß, mehr als eine Listendatei sein kann.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 konnte nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>Der Server hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Es wurde kein Server dieses Namens gefunden.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Der Server hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>Die sichere Verbindung zum Server ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Das Netzwerk ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Nur http- und https-Adressen können verwendet werden.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>Die Adresse beginnt mit http://, daher würde das Passwort ungeschützt übertragen.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>Die Antwort des Servers war zu groß.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Der Server hat den Benutzernamen oder das Passwort abgelehnt (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>Der Server hat bei %2 mit %1 geantwortet.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>Der Server hat keine Kalender für diesen Benutzer.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Unter %1 wurde kein CalDAV-Dienst gefunden.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Das Dokument konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Das Dokument konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>Die Liste braucht ein Bild von %L1 × %L2 Pixeln; ein JPEG-Bild darf in jeder Richtung höchstens %L3 Pixel groß sein.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Für ein Bild von %L1 × %L2 Pixeln ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Das Bild konnte nicht kodiert werden.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">ein Verweis (Ziel: %1)</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>ein Verweis auf einen Ordner</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>ein Verweis auf eine benannte Pipe</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>ein Verweis auf einen Socket</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>ein Verweis auf ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>ein Verweis auf ein blockorientiertes Gerät</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>Der Ordner %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Ein anderes Fenster oder ein anderer Prozess von Checklist hat den Ordner %1 zu lange belegt, daher wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Text des Eintrags</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Funktion</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation>%1 hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>%Ln Eintrag hinzufügen</numerusform>
            <numerusform>%Ln Einträge hinzufügen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1 löschen</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>%1 abhaken</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Haken bei %1 entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>%Ln Eintrag abhaken</numerusform>
            <numerusform>%Ln Einträge abhaken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Haken bei %Ln Eintrag entfernen</numerusform>
            <numerusform>Haken bei %Ln Einträgen entfernen</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bearbeiten</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>%Ln Eintrag löschen</numerusform>
            <numerusform>%Ln Einträge löschen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation>Ein anderes Fenster gleicht diese Liste ab.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Ein anderes Fenster gleicht diese Liste ab: Beenden Sie den Abgleich dort.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Die Antwort des Servers konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>Der Server hat seine Antwort vorzeitig abgebrochen.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Abgeglichen mit %1 um %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>Der Server hat das Passwort abgelehnt: Mit Server abgleichen …, um es erneut einzugeben</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>Der Abgleichstatus konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Abgleich unvollständig: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Das Zertifikat des Servers konnte nicht überprüft werden: Mit Server abgleichen …, um es zu prüfen</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Offline: keine Änderungen ausstehend</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Offline: %Ln Änderung ausstehend</numerusform>
            <numerusform>Offline: %Ln Änderungen ausstehend</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>Die Aufgabenliste ist nach %1 umgezogen; verknüpfen Sie sie erneut.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Der Server hat mit %1 geantwortet.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Erster Abgleich mit %1: %L2 an den Server gesendet, %L3 von ihm empfangen.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">Der Server kannte den letzten Abgleich mit %1 nicht mehr, daher wurden die Liste und die Aufgabenliste neu zusammengeführt; nichts wurde entfernt.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 wurde auch auf einem anderen Gerät bearbeitet; beide Texte werden behalten.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 wurde auf einer Seite gelöscht und auf der anderen bearbeitet; der Eintrag wird behalten.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1 kann auf dem Server nicht geändert werden: Sein Eintrag dort lässt sich nicht sicher bearbeiten.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">Der Server hat das Passwort abgelehnt.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>Der Server hat auf eine Änderung von %2 mit %1 geantwortet.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>Der Server hat beim Abrufen von %2 mit %1 geantwortet.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Abgleich unvollständig: Die Liste konnte nicht gespeichert werden und wird daher erneut zusammengeführt: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Abgeglichen mit %1, außer Einträgen, die nicht gelesen werden konnten: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Nicht abgeglichen: Ihre Antwort zur Aufgabenliste %1 steht noch aus</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>Der Server ist ausgelastet: erneuter Abgleich um %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>Der Server leitet die Aufgabenliste an einen anderen Server weiter, %1: Mit Server abgleichen …, um sie dort zu verknüpfen.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Erster Abgleich mit %1: %2 an den Server gesendet, %3 von ihm empfangen.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Abgeglichen mit %1, außer Einträgen, die auf dem Server eine UID teilen: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 kommt am %2 wieder.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 kommt am %2 um %3 wieder.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Erster Abgleich mit %1: %Ln Eintrag an den Server gesendet.</numerusform>
            <numerusform>Erster Abgleich mit %1: %Ln Einträge an den Server gesendet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Erster Abgleich mit %1: %Ln Eintrag vom Server empfangen.</numerusform>
            <numerusform>Erster Abgleich mit %1: %Ln Einträge vom Server empfangen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>%Ln Eintrag vom Server empfangen.</numerusform>
            <numerusform>%Ln Einträge vom Server empfangen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Mit Server abgleichen</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Aufgabenlisten suchen</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Passwort über unverschlüsseltes http:// senden, für jeden auf dem Weg lesbar</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Aufgabenlisten:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Aufgabenlisten</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Geben Sie die Adresse des Servers ein, z. B. https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Aufgabenlisten werden gesucht …</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Dem Zertifikat dieses Servers trotzdem vertrauen (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Prüfen Sie seinen Fingerabdruck mit dem Betreiber des Servers, bevor Sie ihm vertrauen.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Neue Aufgabenliste „%1“</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>Das Konto hat noch keine Aufgabenlisten; eine neue kann angelegt werden.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Aufgabenliste wird angelegt …</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>Der Server leitet Sie an einen anderen Server weiter, %1. Wählen Sie erneut „Aufgabenlisten suchen“, um sich dort mit Ihrem Benutzernamen und Passwort anzumelden.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Eine einfache Checkliste, in einer JSON-Datei gespeichert.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Die Listendatei, angelegt bei der ersten Änderung (Standard: checklist.json im aktuellen Ordner).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[DATEI]</translation>
    </message>
</context>
</TS>
