<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>它是一个文件夹。</translation>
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
        <translation>同步状态</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>找不到文件夹</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>文件夹 %1 不存在，因此清单无法保存在那里。更改会照常显示，等该文件夹出现后再保存。</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>添加条目</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>用邮件发送清单</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>另存为 JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>清单未保存</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>无法将清单保存到 %1。

%2

更改已显示但未保存；下次更改时会再次尝试保存。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>本清单缺少的 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>本清单未勾选的 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">某个同步工具留下了清单的冲突副本 %1。它包含%2，并勾选了%3。</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">某个同步工具留下了清单的冲突副本 %1。它包含%2。</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">某个同步工具留下了清单的冲突副本 %1。它勾选了%2。</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>添加到清单</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>勾选它们</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>撤销%1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>重做%1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>全部取消勾选</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>删除已勾选条目</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>隐藏已勾选条目</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>查找…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>清除建议</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>复制清单</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>打印…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>打开清单…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>转到新条目输入框</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>已撤销：%1。</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>已重做：%1。</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>添加新条目输入框中输入的条目；保存编辑后的文本</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>放弃编辑，文本保持原样</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>转到下一个或上一个控件</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>勾选或取消勾选条目</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>编辑条目文本（或双击条目）</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>上移或下移条目（也可拖动其文本）</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">打开条目的菜单</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>撤销上一次更改</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>重做刚撤销的更改</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>打印清单</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>查找条目；Escape 先清空，再关闭</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>隐藏已勾选条目，或重新显示</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>在新窗口中打开另一个清单文件</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>立即与任务列表同步（需已关联）</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>粘贴；粘贴的每一行添加为一个条目</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>显示这些快捷键</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>新条目</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>输入新条目：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>确定要删除此条目吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>确定要删除所有条目吗？</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>已删除%1。</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>没有邮件程序</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>无法将清单交给邮件程序。</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>另存为 %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>输入文件名：</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>未能另存为 %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>无法将清单另存为 %1。

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>已另存为 %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>清单已另存为 %1。</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>未打印</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>无法打印清单。

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>打开清单</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>清单 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>已取消勾选 %Ln 个条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>已删除 %Ln 个已勾选条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>已添加 %Ln 个条目。</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>已隐藏 %Ln 个已勾选条目</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>没有匹配项</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln 个匹配项</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>建议</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>与服务器同步…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>停止同步</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>与服务器同步</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>%1 用于与“%2”同步的密码：</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>未同步：请在“与服务器同步…”中输入密码</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>没有可保存密码的密钥环，因此每次打开清单时都会询问密码。</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>停止将此清单与“%1”同步吗？清单和任务列表都会保留各自现有的条目。</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>打开清单的菜单</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>打开清单的菜单；在某一行上时，该条目的菜单项排在最前</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>放大窗口中的文字</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>缩小窗口中的文字</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>将窗口中的文字恢复为实际大小</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>将清单关联到服务器上的任务列表，或更改关联</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>服务器上的任务列表“%1”不包含此清单上次与其同步的任何条目。要用它的条目替换此清单的条目，还是两者都保留？</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>使用服务器的条目</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>两者都保留</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>服务器上的任务列表“%1”现已为空。要同时清空此清单，还是将其条目重新上传到服务器？</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>清空此清单</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>重新上传</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>实际大小</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>“%1”已在另一台设备上被删除。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln 个条目已在另一台设备上被删除。</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>任务列表“%1”已不在服务器上。要用此清单的条目重新创建它，还是停止同步？</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>重新创建</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>基于此清单新建…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>在清单菜单中，“最近打开”可打开最近打开过的清单，“基于此清单新建…”可基于此清单新建一个所有条目均未勾选的清单</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>基于此清单新建</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>新清单未保存</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>无法将新清单保存到 %1。

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>已完成 %L1/%Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · 已隐藏 %Ln 个</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近打开</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>清除最近记录</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>某个同步工具留下了清单的冲突副本 %1。它包含本清单缺少的 %Ln 个条目，并勾选了%2。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>某个同步工具留下了清单的冲突副本 %1。它包含本清单缺少的 %Ln 个条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>某个同步工具留下了清单的冲突副本 %1。它勾选了本清单未勾选的 %Ln 个条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>已删除 %Ln 个条目。</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>该清单已在 Checklist 的某个窗口中打开。请另选一个名称，或先关闭那个窗口。</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>该文件不是 JSON 对象，因此未能读取任何条目。</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>该文件从第 %1 字节起不再是有效的 JSON；此后的条目无法读取。</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>无法完整读取该文件：%1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>该文件不是 UTF-8 文本；已按 Latin-1 读取。</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">有 %1 个字符是半个代理对；每个都显示为 �。</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>条目 %1 的名称不是整数；已将其放到清单末尾。</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>条目 %1 没有文本，因此已略去。</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>条目 %1 没有勾选状态；显示为未勾选。</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>条目 %1 除文本和勾选状态外还有其他内容；多余部分不会保留。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>有 %Ln 个字符是半个代理对；每个都显示为 �。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>清单从空白开始。</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>清单按原样显示。</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>清单未读取</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 是%2，不是清单文件，因此未作改动。

%3下次更改时，会用保存清单的普通文件替换 %1。</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 大小为 %L2 MB，超出清单文件可有的大小，因此未读取。

%3下次保存清单之前，该文件会被移至 %4。</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>清单仅部分读取</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>无法读取该文件：%1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>%1 有部分内容无法读取：
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• …… 以及另外 %Ln 项。</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

已显示能够读取的条目。</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation>下次保存清单之前，原文件会保留为 %1。</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation>下次保存清单之前，该文件会被移至 %1。</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>无法写入不可读文件的副本 %1：%2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>无法将 %1 移至 %2：%3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>存放它的文件夹 %1 已不存在。</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 是%2，不是清单文件，因此未作改动。下次更改时会用普通文件替换它。</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>保存 %1 时，其他程序不断地更改它。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>无法将 %1 完整读取为清单，因此未做改动。请在窗口中打开它，查看能读取的内容。</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>将一个条目添加到清单末尾，不打开窗口。</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>文本</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>将清单写到标准输出，每行一个“[ ] 条目”。</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>最多只能指定一个清单文件。</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>无法将清单写到标准输出：%1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>没有可添加的内容：每个 --add 都需要条目的文本。</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>未向 %1 添加任何内容：%2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>没有清单文件 %1。</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 是%2，不是清单文件。</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 大小为 %L2 MB，超出清单文件可有的大小。</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 未添加任何内容。</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>无法读取 %1（%2）。</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>服务器拒绝了连接。</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>找不到该名称的服务器。</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>服务器未及时应答。</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>服务器关闭了连接。</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>与服务器的安全连接失败。</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>网络不可用。</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>只能使用 http 和 https 地址。</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>该地址以 http:// 开头，密码将以不受保护的方式传输。</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>服务器的应答过大。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>无法验证服务器的证书。</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>服务器拒绝了用户名或密码（%1）。</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>服务器对 %2 的应答为 %1。</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>服务器上没有此用户的日历。</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>在 %1 未找到 CalDAV 服务。</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>无法开始生成文档。</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>无法完成文档。</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>该清单需要 %L1 x %L2 像素的图像；JPEG 图像每边最多 %L3 像素。</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>内存不足，无法创建 %L1 x %L2 像素的图像。</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>无法编码图像。</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>非普通文件</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">指向%1的链接</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>指向文件夹的链接</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>指向命名管道的链接</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>指向套接字的链接</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>指向字符设备的链接</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>指向块设备的链接</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>无法打开文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Checklist 的另一个窗口或进程占用文件夹 %1 的时间过长，因此未写入任何内容。</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>删除条目</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>条目文本</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>按键</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>作用</translation>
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
        <translation>添加%1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>添加 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>删除%1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>勾选%1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>取消勾选%1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>勾选 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>取消勾选 %Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>编辑%1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>移动%1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>删除 %Ln 个条目</numerusform>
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
        <translation>另一个窗口正在同步此清单。</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>另一个窗口正在同步此清单：请在那里停止同步。</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>无法读取服务器的应答。</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>服务器的应答被截断了。</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>已于 %2 与%1同步</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>服务器拒绝了密码：请在“与服务器同步…”中重新输入</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>无法保存同步状态：%1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>同步未完成：%1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>无法验证服务器的证书：请在“与服务器同步…”中检查</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>离线：没有等待同步的更改</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>离线：%Ln 项更改等待同步</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>任务列表已移至 %1；请重新关联。</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>服务器应答 %1。</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">首次与%1同步：向服务器发送了 %L2 个条目，从服务器接收了 %L3 个条目。</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">服务器已不记得与%1的上次同步，因此清单和任务列表重新合并；没有删除任何内容。</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1也在另一台设备上被编辑过；两种文本都已保留。</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1在一方被删除，在另一方被编辑；已保留该条目。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1无法在服务器上更改：它在服务器上的条目无法安全编辑。</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">服务器拒绝了密码。</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>服务器对%2的更改应答 %1。</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>获取%2时服务器应答 %1。</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>同步未完成：清单无法保存，将再次合并：%1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>已与%1同步，无法读取的条目除外：%2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>未同步：等待对任务列表%1的答复</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>服务器繁忙：将于 %1 再次同步</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>服务器将任务列表转至另一台服务器 %1：请在“与服务器同步…”中关联到该服务器。</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">首次与%1同步：向服务器发送 %2 个条目，从服务器接收 %3 个条目。</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>已与%1同步，服务器上共用同一 UID 的条目除外：%2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1将于%2再次出现。</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1将于%2 %3再次出现。</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>首次与%1同步：向服务器发送了 %Ln 个条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>首次与%1同步：从服务器接收了 %Ln 个条目。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>从服务器接收了 %Ln 个条目。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>与服务器同步</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>服务器(&amp;S)：</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P)：</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>查找任务列表</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>通过明文 http:// 发送密码，途中任何人都能读取</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>任务列表(&amp;T)：</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>任务列表</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>同步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>请输入服务器地址，例如 https://cloud.example.org。</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>正在查找任务列表…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>仍然信任此服务器的证书（SHA-256 %1）</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1信任之前，请与服务器的所有者核对其指纹。</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>新任务列表“%1”</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>该帐户还没有任务列表；可以新建一个。</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>正在创建任务列表…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>服务器指向另一台服务器 %1。请再次“查找任务列表”，用用户名和密码前往该服务器。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>一个简单的清单程序，内容保存在 JSON 文件中。</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>清单文件，在第一次更改时创建（默认：当前文件夹中的 checklist.json）。</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[文件]</translation>
    </message>
</context>
</TS>
