<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChecklistApp</name>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln item that this list lacks</numerusform>
            <numerusform>%Ln items that this list lacks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln item that this list leaves unticked</numerusform>
            <numerusform>%Ln items that this list leaves unticked</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>Unchecked %Ln item.</numerusform>
            <numerusform>Unchecked %Ln items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>Deleted %Ln checked item.</numerusform>
            <numerusform>Deleted %Ln checked items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>Added %Ln item.</numerusform>
            <numerusform>Added %Ln items.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln checked item hidden</numerusform>
            <numerusform>%Ln checked items hidden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln match</numerusform>
            <numerusform>%Ln matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln item was deleted on another device.</numerusform>
            <numerusform>%Ln items were deleted on another device.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 of %Ln done</numerusform>
            <numerusform>%L1 of %Ln done</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln hidden</numerusform>
            <numerusform>%1 · %Ln hidden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>A sync tool left a conflicting copy of the list, %1. It holds %Ln item that this list lacks, and ticks %2.</numerusform>
            <numerusform>A sync tool left a conflicting copy of the list, %1. It holds %Ln items that this list lacks, and ticks %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>A sync tool left a conflicting copy of the list, %1. It holds %Ln item that this list lacks.</numerusform>
            <numerusform>A sync tool left a conflicting copy of the list, %1. It holds %Ln items that this list lacks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item that this list leaves unticked.</numerusform>
            <numerusform>A sync tool left a conflicting copy of the list, %1. It ticks %Ln items that this list leaves unticked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>Deleted %Ln item.</numerusform>
            <numerusform>Deleted %Ln items.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln character was half of a surrogate pair; it is shown as �.</numerusform>
            <numerusform>%Ln characters were half of a surrogate pair; each is shown as �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … and %Ln more.</numerusform>
            <numerusform>
• … and %Ln more.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Add %Ln item</numerusform>
            <numerusform>Add %Ln items</numerusform>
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
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>Tick %Ln item</numerusform>
            <numerusform>Tick %Ln items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Untick %Ln item</numerusform>
            <numerusform>Untick %Ln items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>Delete %Ln item</numerusform>
            <numerusform>Delete %Ln items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Offline: %Ln change waits</numerusform>
            <numerusform>Offline: %Ln changes wait</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>First sync with %1: %Ln item sent to the server.</numerusform>
            <numerusform>First sync with %1: %Ln items sent to the server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>First sync with %1: %Ln item received from the server.</numerusform>
            <numerusform>First sync with %1: %Ln items received from the server.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>%Ln item received from the server.</numerusform>
            <numerusform>%Ln items received from the server.</numerusform>
        </translation>
    </message>
</context>
</TS>
