<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecklistApp</name>
    <message>
        <source>%1 — Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>Part of a notice on a conflicting copy: It ticks &lt;this&gt;.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is a quoted item or a number of items, such as “Milk” or 3 items</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Does</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is a quoted item or a number of items, such as “Milk” or 3 items</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
