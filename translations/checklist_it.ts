<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>È una cartella.</translation>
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
        <translation>Stato della sincronizzazione</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>La cartella %1 non esiste, quindi la lista non può essere salvata lì. Le modifiche sono mostrate e verranno salvate quando la cartella ci sarà.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi elemento</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Invia lista per email</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Salva come JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Lista non salvata</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>Impossibile salvare la lista in %1.

%2

La modifica è mostrata ma non conservata; alla prossima modifica si riproverà a salvare.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln elemento che manca a questa lista</numerusform>
            <numerusform>%Ln elementi che mancano a questa lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln elemento non spuntato in questa lista</numerusform>
            <numerusform>%Ln elementi non spuntati in questa lista</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Contiene %2 e spunta %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Contiene %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Spunta %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Aggiungi alla lista</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Spuntali</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rifai</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Rifai: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Togli tutte le spunte</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Elimina elementi spuntati</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Nascondi elementi spuntati</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Trova…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Dimentica suggerimenti</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Copia lista</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Stampa…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Apri lista…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Va al campo del nuovo elemento</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Annullato: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Rifatto: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Aggiunge l’elemento scritto; conferma un testo modificato</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Lascia un testo modificato com’era</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Va al controllo successivo o precedente</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Spunta l’elemento o ne toglie la spunta</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Modifica il testo dell’elemento (anche con un doppio clic)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Sposta l’elemento su o giù (anche trascinandone il testo)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Elimina l’elemento</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Apre il menu dell’elemento</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annulla l’ultima modifica</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>La rifà</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Stampa la lista</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Trova elementi; Esc svuota, poi chiude</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Nasconde gli elementi spuntati o li mostra di nuovo</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Apre un altro file di lista in una nuova finestra</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Sincronizza subito con la lista di attività, una volta collegata</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Incolla; ogni riga incollata aggiunge un elemento</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Mostra questi tasti</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Nuovo elemento</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Inserisci un nuovo elemento:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Conferma eliminazione</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Eliminare davvero questo elemento?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Eliminare davvero tutti gli elementi?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Eliminato: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Nessun programma di posta</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>Impossibile passare la lista a un programma di posta.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Salva come %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Inserisci un nome di file:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Non salvato come %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>Impossibile salvare la lista come %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Salvato come %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>La lista è stata salvata come %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Non stampato</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>Impossibile stampare la lista.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Apri lista</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Liste (*.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>Tolta la spunta a %Ln elemento.</numerusform>
            <numerusform>Tolta la spunta a %Ln elementi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>%Ln elemento spuntato eliminato.</numerusform>
            <numerusform>%Ln elementi spuntati eliminati.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln elemento aggiunto.</numerusform>
            <numerusform>%Ln elementi aggiunti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln elemento spuntato nascosto</numerusform>
            <numerusform>%Ln elementi spuntati nascosti</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nessuna corrispondenza</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln corrispondenza</numerusform>
            <numerusform>%Ln corrispondenze</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggerimenti</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Sincronizza con server…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Interrompi sincronizzazione</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Sincronizza con server</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Password di %1 per la sincronizzazione con «%2»:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Non sincronizzato: Sincronizza con server… per inserire la password</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Non c’è un portachiavi in cui conservare la password, quindi verrà chiesta a ogni apertura della lista.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Interrompere la sincronizzazione di questa lista con «%1»? La lista e la lista di attività conservano entrambe gli elementi che hanno ora.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Apre il menu della lista</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Apre il menu della lista; su una riga, prima le voci dell’elemento</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Ingrandisce il testo della finestra</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Rimpicciolisce il testo della finestra</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Riporta il testo della finestra alla dimensione reale</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Collega la lista a una lista di attività su un server, o cambia il collegamento</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>La lista di attività «%1» sul server non contiene nessuno degli elementi con cui questa lista si è sincronizzata l’ultima volta. Usare i suoi elementi al posto di quelli di questa lista, o conservarli entrambi?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Usa quelli del server</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conserva entrambi</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>La lista di attività «%1» sul server ora è vuota. Svuotare anche questa lista, o caricare di nuovo i suoi elementi sul server?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Svuota questa lista</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Carica di nuovo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>«%1» è stato eliminato su un altro dispositivo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln elemento è stato eliminato su un altro dispositivo.</numerusform>
            <numerusform>%Ln elementi sono stati eliminati su un altro dispositivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>La lista di attività «%1» non è più sul server. Ricrearla con gli elementi di questa lista, o interrompere la sincronizzazione?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Ricreala</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Nuova lista da questa…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>Nel menu della lista, «Apri recente» apre una lista aperta di recente e «Nuova lista da questa…» ne inizia una nuova da questa, con tutti gli elementi non spuntati</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Nuova lista da questa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Nuova lista non salvata</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>Impossibile salvare la nuova lista in %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 di %Ln fatti</numerusform>
            <numerusform>%L1 di %Ln fatti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln nascosto</numerusform>
            <numerusform>%1 · %Ln nascosti</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Apri recente</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Cancella recenti</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Contiene %Ln elemento che manca a questa lista e spunta %2.</numerusform>
            <numerusform>Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Contiene %Ln elementi che mancano a questa lista e spunta %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Contiene %Ln elemento che manca a questa lista.</numerusform>
            <numerusform>Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Contiene %Ln elementi che mancano a questa lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Spunta %Ln elemento non spuntato in questa lista.</numerusform>
            <numerusform>Uno strumento di sincronizzazione dei file ha lasciato una copia in conflitto della lista: %1. Spunta %Ln elementi non spuntati in questa lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln elemento eliminato.</numerusform>
            <numerusform>%Ln elementi eliminati.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Quella lista è aperta in una finestra di Checklist. Scegli un altro nome, oppure chiudi prima quella finestra.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Il file non è un oggetto JSON, quindi non è stato possibile leggere alcun elemento.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Il file smette di essere JSON valido al byte %1; non è stato possibile leggere gli elementi successivi.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Impossibile leggere il file per intero: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Il file non è testo UTF-8; è stato letto come Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 caratteri erano metà di una coppia surrogata; ognuno è mostrato come �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>L’elemento %1 non ha come nome un numero intero; è stato messo in fondo alla lista.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>L’elemento %1 non ha testo, quindi è stato tralasciato.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>L’elemento %1 non ha uno stato di spunta; è mostrato non spuntato.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>L’elemento %1 contiene più del testo e dello stato di spunta; il resto non viene conservato.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln carattere era metà di una coppia surrogata; è mostrato come �.</numerusform>
            <numerusform>%Ln caratteri erano metà di una coppia surrogata; ognuno è mostrato come �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>La lista parte vuota.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>La lista è mostrata com’era.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Lista non letta</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 è %2, non un file di lista, quindi non è stato toccato.

%3 La prossima modifica sostituirà %1 con un file normale contenente la lista.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 è di %L2 MB, più di quanto possa essere un file di lista, quindi non è stato letto.

%3 Prima del prossimo salvataggio della lista, il file verrà spostato in %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Lista letta in parte</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Non è stato possibile leggere parte di %1:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … e %Ln altro problema.</numerusform>
            <numerusform>
• … e altri %Ln problemi.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Sono mostrati gli elementi che è stato possibile leggere.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Prima del prossimo salvataggio della lista, il file originale viene conservato come %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Prima del prossimo salvataggio della lista, il file viene spostato in %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>Impossibile scrivere la copia %1 del file illeggibile: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Impossibile spostare %1 in %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>La cartella che lo conteneva, %1, non esiste più.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 è %2, non un file di lista, quindi non è stato toccato. La prossima modifica lo sostituirà con un file normale.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Altri programmi hanno continuato a modificare %1 durante il salvataggio.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>Non è stato possibile leggere %1 per intero come lista, quindi è stato lasciato com’è. Aprilo nella finestra per vedere cosa è stato possibile leggere.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Aggiungi un elemento alla fine della lista, senza finestra.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>testo</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Scrivi la lista sull’output standard, un «[ ] elemento» per riga.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Indica al massimo un file di lista.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>Impossibile scrivere la lista sull’output standard: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Niente da aggiungere: ogni --add richiede il testo di un elemento.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>Non è stato aggiunto nulla a %1: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Non esiste il file di lista %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 è %2, non un file di lista.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 è di %L2 MB, più di quanto possa essere un file di lista.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Non è stato aggiunto nulla.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>Impossibile leggere %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>Il server ha rifiutato la connessione.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Nessun server trovato con quel nome.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Il server non ha risposto in tempo.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Il server ha chiuso la connessione.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>La connessione sicura al server non è riuscita.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>La rete non è disponibile.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Si possono usare solo indirizzi http e https.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>L’indirizzo inizia con http://, quindi la password viaggerebbe senza protezione.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>La risposta del server era troppo grande.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Impossibile verificare il certificato del server.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Il server ha rifiutato il nome utente o la password (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>Il server ha risposto %1 all’indirizzo %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>Il server non ha calendari per questo utente.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Nessun servizio CalDAV trovato all’indirizzo %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Impossibile iniziare il documento.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Impossibile completare il documento.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>La lista richiede un’immagine di %L1 × %L2 pixel; un’immagine JPEG può avere al massimo %L3 pixel per lato.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Memoria insufficiente per un’immagine di %L1 × %L2 pixel.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Impossibile codificare l’immagine.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>qualcosa di diverso da un file normale</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">un collegamento a %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un collegamento a una cartella</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>un collegamento a una pipe con nome</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>un collegamento a un socket</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>un collegamento a un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>un collegamento a un dispositivo a blocchi</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>Impossibile aprire la cartella %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Un’altra finestra o un altro processo di Checklist ha tenuto occupata la cartella %1 troppo a lungo, quindi non è stato scritto nulla.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Elimina elemento</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Testo dell’elemento</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Tasto</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Azione</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation>Aggiungi %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Aggiungi %Ln elemento</numerusform>
            <numerusform>Aggiungi %Ln elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Spunta %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Togli la spunta a %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>Spunta %Ln elemento</numerusform>
            <numerusform>Spunta %Ln elementi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Togli la spunta a %Ln elemento</numerusform>
            <numerusform>Togli la spunta a %Ln elementi</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifica %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Sposta %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>Elimina %Ln elemento</numerusform>
            <numerusform>Elimina %Ln elementi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation>Un’altra finestra sincronizza questa lista.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Un’altra finestra sincronizza questa lista: interrompi lì la sincronizzazione.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Impossibile leggere la risposta del server.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>Il server ha troncato la risposta.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Sincronizzato con %1 alle %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>Il server ha rifiutato la password: Sincronizza con server… per inserirla di nuovo</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>Impossibile conservare lo stato della sincronizzazione: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Sincronizzazione incompleta: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Impossibile verificare il certificato del server: Sincronizza con server… per controllarlo</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Non in linea: nessuna modifica in attesa</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Non in linea: %Ln modifica in attesa</numerusform>
            <numerusform>Non in linea: %Ln modifiche in attesa</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>La lista di attività è stata spostata in %1; collegala di nuovo.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Il server ha risposto %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Prima sincronizzazione con %1 — inviati al server: %L2; ricevuti dal server: %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">Il server non conosceva più l’ultima sincronizzazione con %1, quindi la lista e la lista di attività sono state unite di nuovo; non è stato rimosso nulla.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 è stato modificato anche su un altro dispositivo; entrambi i testi sono conservati.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 è stato eliminato da una parte e modificato dall’altra; viene conservato.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1 non può essere cambiato sul server: la sua voce lì non può essere modificata in modo sicuro.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">Il server ha rifiutato la password.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>Il server ha risposto %1 a una modifica di %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>Il server ha risposto %1 durante il recupero di %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Sincronizzazione incompleta: impossibile salvare la lista, quindi verrà unita di nuovo: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Sincronizzato con %1, tranne gli elementi che non è stato possibile leggere: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Non sincronizzato: in attesa della tua risposta sulla lista di attività %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>Il server è occupato: nuova sincronizzazione alle %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>Il server inoltra la lista di attività a un altro server, %1: Sincronizza con server… per collegarla lì.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Prima sincronizzazione con %1: elementi inviati al server: %2; ricevuti dal server: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Sincronizzato con %1, tranne gli elementi che condividono uno stesso UID sul server: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 torna il %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 torna il %2 alle %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Prima sincronizzazione con %1: %Ln elemento inviato al server.</numerusform>
            <numerusform>Prima sincronizzazione con %1: %Ln elementi inviati al server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Prima sincronizzazione con %1: %Ln elemento ricevuto dal server.</numerusform>
            <numerusform>Prima sincronizzazione con %1: %Ln elementi ricevuti dal server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>%Ln elemento ricevuto dal server.</numerusform>
            <numerusform>%Ln elementi ricevuti dal server.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Sincronizza con server</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome utente:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Password:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Cerca liste di attività</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Invia la password su http:// non cifrato, leggibile da chiunque lungo il percorso</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Liste di attività:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Liste di attività</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Inserisci l’indirizzo del server, ad esempio https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Ricerca delle liste di attività…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Fidati comunque del certificato di questo server (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Verifica la sua impronta digitale con il gestore del server prima di fidarti.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Nuova lista di attività «%1»</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>L’account non ha ancora liste di attività; se ne può creare una nuova.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Creazione della lista di attività…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>Il server ti rimanda a un altro server, %1. Usa di nuovo «Cerca liste di attività» per andarci con il tuo nome utente e la tua password.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Una semplice lista di controllo, conservata in un file JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Il file della lista, creato alla prima modifica (predefinito: checklist.json nella cartella attuale).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[FILE]</translation>
    </message>
</context>
</TS>
