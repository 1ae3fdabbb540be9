<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>Het is een map.</translation>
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
        <translation>Synchronisatiestatus</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Map niet gevonden</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>De map %1 bestaat niet, dus de lijst kan daar niet worden bewaard. Wijzigingen worden getoond, en opgeslagen zodra de map er is.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Item toevoegen</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Lijst e-mailen</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Opslaan als JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Checklist niet opgeslagen</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>De checklist kon niet worden opgeslagen in %1.

%2

De wijziging wordt getoond maar niet bewaard; bij de volgende wijziging wordt opnieuw geprobeerd op te slaan.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln item dat deze lijst mist</numerusform>
            <numerusform>%Ln items die deze lijst mist</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln item dat in deze lijst niet is afgevinkt</numerusform>
            <numerusform>%Ln items die in deze lijst niet zijn afgevinkt</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die bevat %2. Afgevinkt in die kopie: %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die bevat %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Afgevinkt in die kopie: %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Aan lijst toevoegen</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Afvinken</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Ongedaan maken: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Opnieuw: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle vinkjes weghalen</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Afgevinkte verwijderen</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Afgevinkte verbergen</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Zoeken…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Suggesties vergeten</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Lijst kopiëren</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Lijst openen…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Naar het veld voor nieuwe items gaan</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Ongedaan gemaakt: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Opnieuw uitgevoerd: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Het getypte item toevoegen; een bewerkte tekst bewaren</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Een bewerkte tekst laten zoals hij was</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Naar het volgende of vorige bedieningselement gaan</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Het item afvinken of het vinkje weghalen</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>De tekst van het item bewerken (of erop dubbelklikken)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Het item omhoog of omlaag verplaatsen (of de tekst slepen)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Het item verwijderen</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Het menu van het item openen</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>De laatste wijziging ongedaan maken</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Opnieuw uitvoeren</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>De lijst afdrukken</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Items zoeken; Escape wist, en sluit daarna</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Afgevinkte items verbergen, of weer tonen</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Een ander lijstbestand in een nieuw venster openen</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Nu met de takenlijst synchroniseren, als de lijst gekoppeld is</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Plakken; elke geplakte regel voegt een item toe</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Deze toetsen tonen</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Nieuw item</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Voer een nieuw item in:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Verwijderen bevestigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Weet u zeker dat u dit item wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Weet u zeker dat u alle items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1 verwijderd.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Geen e-mailprogramma</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>De lijst kon niet aan een e-mailprogramma worden doorgegeven.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Opslaan als %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Voer een bestandsnaam in:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Niet opgeslagen als %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>De checklist kon niet worden opgeslagen als %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Opgeslagen als %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>De checklist is opgeslagen als %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Niet afgedrukt</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>De checklist kon niet worden afgedrukt.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Lijst openen</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Lijsten (*.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>Vinkje weggehaald bij %Ln item.</numerusform>
            <numerusform>Vinkje weggehaald bij %Ln items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>%Ln afgevinkt item verwijderd.</numerusform>
            <numerusform>%Ln afgevinkte items verwijderd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln item toegevoegd.</numerusform>
            <numerusform>%Ln items toegevoegd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln afgevinkt item verborgen</numerusform>
            <numerusform>%Ln afgevinkte items verborgen</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Geen overeenkomsten</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln overeenkomst</numerusform>
            <numerusform>%Ln overeenkomsten</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggesties</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Synchroniseren met server…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Stoppen met synchroniseren</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Synchroniseren met server</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Wachtwoord van %1 voor synchronisatie met “%2”:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Niet gesynchroniseerd: Synchroniseren met server… om het wachtwoord in te voeren</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Er is geen sleutelbos om het wachtwoord in te bewaren, dus wordt er elke keer dat de lijst opent om gevraagd.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Stoppen met het synchroniseren van deze lijst met “%1”? De lijst en de takenlijst behouden allebei de items die ze nu hebben.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Het menu van de lijst openen</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Het menu van de lijst openen; op een rij staan de opdrachten voor het item bovenaan</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>De tekst van het venster groter maken</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>De tekst van het venster kleiner maken</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>De tekst van het venster op de werkelijke grootte zetten</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>De lijst aan een takenlijst op een server koppelen, of de koppeling wijzigen</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>De takenlijst “%1” op de server bevat geen van de items waarmee deze lijst de laatste keer is gesynchroniseerd. De items van de takenlijst gebruiken in plaats van die van deze lijst, of beide behouden?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Items van server gebruiken</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behouden</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>De takenlijst “%1” op de server is nu leeg. Deze lijst ook leegmaken, of de items opnieuw naar de server uploaden?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Deze lijst leegmaken</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Opnieuw uploaden</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Werkelijke grootte</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>“%1” is op een ander apparaat verwijderd.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln item is op een ander apparaat verwijderd.</numerusform>
            <numerusform>%Ln items zijn op een ander apparaat verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>De takenlijst “%1” staat niet meer op de server. Opnieuw aanmaken met de items van deze lijst, of stoppen met synchroniseren?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Opnieuw aanmaken</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Nieuwe lijst op basis hiervan…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>In het menu van de lijst opent ‘Recent openen’ een onlangs geopende lijst, en begint ‘Nieuwe lijst op basis hiervan…’ een nieuwe lijst op basis van deze, alle items niet afgevinkt</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Nieuwe lijst op basis hiervan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Nieuwe lijst niet opgeslagen</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>De nieuwe lijst kon niet worden opgeslagen in %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 van %Ln klaar</numerusform>
            <numerusform>%L1 van %Ln klaar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln verborgen</numerusform>
            <numerusform>%1 · %Ln verborgen</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Recent openen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Recente lijsten wissen</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die bevat %Ln item dat deze lijst mist, en vinkt %2 af.</numerusform>
            <numerusform>Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die bevat %Ln items die deze lijst mist, en vinkt %2 af.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die bevat %Ln item dat deze lijst mist.</numerusform>
            <numerusform>Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die bevat %Ln items die deze lijst mist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die vinkt %Ln item af dat in deze lijst niet is afgevinkt.</numerusform>
            <numerusform>Een synchronisatieprogramma liet een conflicterende kopie van de lijst achter, %1. Die vinkt %Ln items af die in deze lijst niet zijn afgevinkt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln item verwijderd.</numerusform>
            <numerusform>%Ln items verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Die lijst is geopend in een venster van Checklist. Kies een andere naam, of sluit eerst dat venster.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Het bestand is geen JSON-object, dus er kon geen item worden gelezen.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Het bestand is vanaf byte %1 geen geldige JSON meer; de items na dat punt konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Het bestand kon niet volledig worden gelezen: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Het bestand is geen UTF-8-tekst; het is gelezen als Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 tekens waren de helft van een surrogaatpaar; elk ervan wordt getoond als �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>Item %1 heeft geen geheel getal als naam; het is aan het einde van de lijst gezet.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>Item %1 heeft geen tekst en is daarom weggelaten.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>Item %1 heeft geen afvinkstatus; het wordt getoond zonder vinkje.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>Item %1 bevat meer dan zijn tekst en afvinkstatus; de rest wordt niet bewaard.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln teken was de helft van een surrogaatpaar; het wordt getoond als �.</numerusform>
            <numerusform>%Ln tekens waren de helft van een surrogaatpaar; elk ervan wordt getoond als �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>De lijst begint leeg.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>De lijst wordt getoond zoals hij was.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Checklist niet gelezen</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 is %2, geen checklistbestand, en is daarom met rust gelaten.

%3 Bij de volgende wijziging wordt %1 vervangen door een gewoon bestand met de lijst.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 is %L2 MB, groter dan een checklistbestand kan zijn, en is daarom niet gelezen.

%3 Voordat de lijst weer wordt opgeslagen, wordt het bestand verplaatst naar %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Checklist gedeeltelijk gelezen</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Het bestand kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Een deel van %1 kon niet worden gelezen:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … en nog %Ln.</numerusform>
            <numerusform>
• … en nog %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

De items die gelezen konden worden, worden getoond.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Voordat de lijst weer wordt opgeslagen, wordt het oorspronkelijke bestand bewaard als %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Voordat de lijst weer wordt opgeslagen, wordt het bestand verplaatst naar %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>De kopie %1 van het onleesbare bestand kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 kon niet worden verplaatst naar %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>De map waarin het stond, %1, is weg.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 is %2, geen checklistbestand, en is daarom met rust gelaten. Bij de volgende wijziging wordt het vervangen door een gewoon bestand.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Andere programma’s bleven %1 wijzigen terwijl het werd opgeslagen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>%1 kon niet helemaal als lijst worden gelezen en is daarom niet gewijzigd. Open het in het venster om te zien wat gelezen kon worden.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Een item aan het einde van de lijst toevoegen, zonder venster.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>tekst</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>De lijst naar standaarduitvoer schrijven, één ‘[ ] item’ per regel.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Geef hoogstens één lijstbestand op.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>De lijst kon niet naar standaarduitvoer worden geschreven: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Niets toe te voegen: elke --add heeft de tekst van een item nodig.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>Er is niets toegevoegd aan %1: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Er is geen lijstbestand %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 is %2, geen lijstbestand.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 is %L2 MB, groter dan een lijstbestand kan zijn.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 kon niet worden gelezen (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>De server weigerde de verbinding.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Er is geen server met die naam gevonden.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>De server antwoordde niet op tijd.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>De server heeft de verbinding gesloten.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>De beveiligde verbinding met de server is mislukt.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Het netwerk is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Alleen http- en https-adressen kunnen worden gebruikt.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>Het adres begint met http://, dus het wachtwoord zou onbeschermd worden verzonden.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>Het antwoord van de server was te groot.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Het certificaat van de server kon niet worden geverifieerd.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>De server weigerde de gebruikersnaam of het wachtwoord (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>De server antwoordde %1 op %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>De server heeft geen agenda’s voor deze gebruiker.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Er is geen CalDAV-dienst gevonden op %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Het document kon niet worden begonnen.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Het document kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>De lijst vraagt een afbeelding van %L1 x %L2 pixels; een JPEG-afbeelding kan in elke richting hoogstens %L3 pixels zijn.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Er is niet genoeg geheugen voor een afbeelding van %L1 x %L2 pixels.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>De afbeelding kon niet worden gecodeerd.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een named pipe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>een tekenapparaat</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>een blokapparaat</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>geen gewoon bestand</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">een koppeling naar %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>een koppeling naar een map</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>een koppeling naar een named pipe</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>een koppeling naar een socket</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>een koppeling naar een tekenapparaat</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>een koppeling naar een blokapparaat</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>De map %1 kon niet worden geopend: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Een ander venster of proces van Checklist hield de map %1 te lang bezet, dus er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Itemtekst</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Toetsen</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Toets</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Functie</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation>%1 toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>%Ln item toevoegen</numerusform>
            <numerusform>%Ln items toevoegen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>%1 afvinken</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Vinkje weghalen bij %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>%Ln item afvinken</numerusform>
            <numerusform>%Ln items afvinken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Vinkje weghalen bij %Ln item</numerusform>
            <numerusform>Vinkje weghalen bij %Ln items</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 bewerken</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 verplaatsen</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>%Ln item verwijderen</numerusform>
            <numerusform>%Ln items verwijderen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation>Een ander venster synchroniseert deze lijst.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Een ander venster synchroniseert deze lijst: stop daar met synchroniseren.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Het antwoord van de server kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>De server heeft zijn antwoord afgebroken.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Gesynchroniseerd met %1 om %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>De server weigerde het wachtwoord: Synchroniseren met server… om het opnieuw in te voeren</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>De synchronisatiestatus kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Synchronisatie onvolledig: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Het certificaat van de server kon niet worden geverifieerd: Synchroniseren met server… om het te controleren</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Offline: er wachten geen wijzigingen</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Offline: %Ln wijziging wacht</numerusform>
            <numerusform>Offline: %Ln wijzigingen wachten</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>De takenlijst is verhuisd naar %1; koppel hem opnieuw.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>De server antwoordde %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Eerste synchronisatie met %1: %L2 naar de server verzonden, %L3 ervan ontvangen.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">De server kende de laatste synchronisatie met %1 niet meer, dus zijn de lijst en de takenlijst opnieuw samengevoegd; er is niets verwijderd.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 is ook op een ander apparaat bewerkt; beide teksten worden bewaard.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 is aan de ene kant verwijderd en aan de andere kant bewerkt; het wordt bewaard.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1 kan niet op de server worden gewijzigd: het item daar kan niet veilig worden bewerkt.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">De server weigerde het wachtwoord.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>De server antwoordde %1 op een wijziging van %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>De server antwoordde %1 bij het ophalen van %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Synchronisatie onvolledig: de lijst kon niet worden opgeslagen, dus wordt hij opnieuw samengevoegd: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Gesynchroniseerd met %1, behalve items die niet konden worden gelezen: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Niet gesynchroniseerd: wacht op uw antwoord over de takenlijst %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>De server is bezet: opnieuw synchroniseren om %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>De server stuurt de takenlijst door naar een andere server, %1: Synchroniseren met server… om hem daar te koppelen.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Eerste synchronisatie met %1: %2 naar de server verzonden, %3 ervan ontvangen.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Gesynchroniseerd met %1, behalve items die op de server dezelfde UID hebben: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 komt terug op %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 komt terug op %2 om %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Eerste synchronisatie met %1: %Ln item naar de server verzonden.</numerusform>
            <numerusform>Eerste synchronisatie met %1: %Ln items naar de server verzonden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Eerste synchronisatie met %1: %Ln item van de server ontvangen.</numerusform>
            <numerusform>Eerste synchronisatie met %1: %Ln items van de server ontvangen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>%Ln item van de server ontvangen.</numerusform>
            <numerusform>%Ln items van de server ontvangen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Synchroniseren met server</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Gebruikersnaam:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Wachtwoord:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Takenlijsten zoeken</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Het wachtwoord via gewone http:// verzenden, leesbaar voor iedereen onderweg</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Takenlijsten:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Takenlijsten</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Synchroniseren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Voer het adres van de server in, zoals https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Takenlijsten zoeken…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Het certificaat van deze server toch vertrouwen (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Controleer de vingerafdruk bij de eigenaar van de server voordat u het vertrouwt.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Nieuwe takenlijst “%1”</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>Het account heeft nog geen takenlijsten; er kan een nieuwe worden gemaakt.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Takenlijst wordt gemaakt…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>De server stuurt u door naar een andere server, %1. Gebruik Takenlijsten zoeken opnieuw om daarheen te gaan met uw gebruikersnaam en wachtwoord.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Een eenvoudige checklist, bewaard in een JSON-bestand.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Het lijstbestand, gemaakt bij de eerste wijziging (standaard: checklist.json in de huidige map).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[BESTAND]</translation>
    </message>
</context>
</TS>
