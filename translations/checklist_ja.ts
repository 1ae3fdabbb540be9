<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>フォルダーです。</translation>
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
        <translation>同期の状態</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>フォルダーが見つかりません</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>フォルダー %1 が存在しないため、リストをそこに保存できません。変更は表示され、フォルダーができた時点で保存されます。</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>メールで送信</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF で保存</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>JPG で保存</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>リストを保存できませんでした</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>リストを %1 に保存できませんでした。

%2

変更は表示されていますが保存されていません。次の変更時にもう一度保存を試みます。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>このリストにない %Ln 個の項目</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>このリストでチェックされていない %Ln 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">同期ツールがリストの競合コピー %1 を残しました。このコピーには%2が含まれ、%3にチェックが付いています。</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">同期ツールがリストの競合コピー %1 を残しました。このコピーには%2が含まれています。</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">同期ツールがリストの競合コピー %1 を残しました。このコピーでは%2にチェックが付いています。</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>リストに追加</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>チェックを付ける</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>やり直す: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>チェック済みを削除</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>チェック済みを隠す</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>検索…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>候補を消去</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>リストをコピー</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>印刷…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>リストを開く…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>新しい項目の入力欄へ移動</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>元に戻しました: %1。</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>やり直しました: %1。</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>新しい項目の入力欄の項目を追加、編集中のテキストを確定</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>編集を取り消してテキストを元のままにする</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>次または前のコントロールへ移動</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>項目のチェックを付ける/外す</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>項目のテキストを編集（ダブルクリックでも可）</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>項目を上下に移動（テキストのドラッグでも可）</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">項目のメニューを開く</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>最後の変更を元に戻す</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>元に戻した変更をやり直す</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>リストを印刷</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>項目を検索。Escape で入力を消去し、もう一度押すと閉じる</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>チェック済みの項目を隠す、または再表示</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>別のリストファイルを新しいウィンドウで開く</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>関連付けたタスクリストと今すぐ同期</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>貼り付け。貼り付けた各行が項目として追加される</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>このキー操作の一覧を表示</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>新しい項目</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>新しい項目を入力:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>この項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>すべての項目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1を削除しました。</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>メールプログラムがありません</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>リストをメールプログラムに渡せませんでした。</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1 で保存</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>ファイル名を入力:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1 で保存できませんでした</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>リストを %1 で保存できませんでした。

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1 で保存しました</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>リストを %1 として保存しました。</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>印刷できませんでした</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>リストを印刷できませんでした。

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>リストを開く</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>リスト (*.json);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>%Ln 個の項目のチェックを外しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>チェック済みの項目を %Ln 個削除しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln 個の項目を追加しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>チェック済みの %Ln 個の項目を非表示中</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>一致なし</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln 件一致</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>候補</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>サーバーと同期…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>同期を停止</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>サーバーと同期</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>「%2」と同期するための %1 のパスワード:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>未同期: 「サーバーと同期…」でパスワードを入力してください</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>パスワードを保存するキーリングがないため、リストを開くたびにパスワードを尋ねます。</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>このリストと「%1」の同期を停止しますか？リストとタスクリストはどちらも今ある項目をそのまま保持します。</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>リストのメニューを開く</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>リストのメニューを開く（行の上では、その項目のメニュー項目が先頭に並びます）</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>ウィンドウの文字を大きくする</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>ウィンドウの文字を小さくする</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>ウィンドウの文字を実際のサイズに戻す</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>リストをサーバー上のタスクリストに関連付ける、または関連付けを変更する</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>サーバー上のタスクリスト「%1」には、このリストが前回同期した項目が 1 つもありません。このリストの項目の代わりにその項目を使用しますか？それとも両方を残しますか？</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>サーバーの項目を使用</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>両方を残す</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>サーバー上のタスクリスト「%1」は空になりました。このリストも空にしますか？それとも項目をサーバーにもう一度アップロードしますか？</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>このリストを空にする</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>再アップロード</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>「%1」は別のデバイスで削除されました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln 件の項目が別のデバイスで削除されました。</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>タスクリスト「%1」はサーバー上にありません。このリストの項目で作り直しますか？それとも同期を停止しますか？</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>作り直す</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>このリストから新規作成…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>リストのメニューで、「最近使ったリストを開く」は最近開いたリストを開き、「このリストから新規作成…」はすべての項目のチェックを外した新しいリストをこのリストから作成します</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>このリストから新規作成</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>新しいリストを保存できませんでした</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>新しいリストを %1 に保存できませんでした。

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1/%Ln 完了</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln 個を非表示</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>最近使ったリストを開く</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>履歴を消去</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>同期ツールがリストの競合コピー %1 を残しました。このコピーにはこのリストにない %Ln 個の項目が含まれ、%2にチェックが付いています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>同期ツールがリストの競合コピー %1 を残しました。このコピーにはこのリストにない %Ln 個の項目が含まれています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>同期ツールがリストの競合コピー %1 を残しました。このコピーではこのリストでチェックされていない %Ln 個の項目にチェックが付いています。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln 個の項目を削除しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>そのリストは Checklist のウィンドウで開かれています。別の名前を選ぶか、先にそのウィンドウを閉じてください。</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>ファイルが JSON オブジェクトではないため、項目を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>ファイルはバイト %1 から有効な JSON ではなくなっています。それ以降の項目は読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>ファイル全体を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>ファイルが UTF-8 テキストではないため、Latin-1 として読み込みました。</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 文字がサロゲートペアの片割れでした。それぞれ � として表示しています。</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>項目 %1 の名前が整数ではないため、リストの末尾に置きました。</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>項目 %1 にはテキストがないため、除外しました。</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>項目 %1 にはチェック状態がないため、チェックなしで表示しています。</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>項目 %1 にはテキストとチェック状態以外の情報があります。それらは保持されません。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln 文字がサロゲートペアの片割れでした。それぞれ � として表示しています。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>リストは空の状態から始まります。</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>リストは以前のまま表示しています。</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>リストを読み込めませんでした</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 は%2で、リストファイルではないため、手を付けていません。

%3次の変更で、%1 をリストを保存する通常のファイルに置き換えます。</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 は %L2 MB あり、リストファイルとしては大きすぎるため、読み込みませんでした。

%3次にリストを保存する前に、このファイルを %4 に移動します。</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>リストを一部しか読み込めませんでした</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>ファイルを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>%1 の一部を読み込めませんでした:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … ほか %Ln 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

読み込めた項目を表示しています。</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation>次にリストを保存する前に、元のファイルを %1 として残します。</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation>次にリストを保存する前に、このファイルを %1 に移動します。</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>読み込めないファイルのコピー %1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 を %2 に移動できませんでした: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>それを置いていたフォルダー %1 がなくなりました。</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 は%2で、リストファイルではないため、手を付けていません。次の変更で通常のファイルに置き換えます。</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>保存中に他のプログラムが %1 を変更し続けました。</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>%1 をリストとして完全には読み込めなかったため、そのままにしました。読み込めた内容はウィンドウで開いて確認してください。</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>ウィンドウを開かずに、リストの末尾に項目を追加します。</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>リストを標準出力に書き出します。1 行に 1 つの「[ ] 項目」です。</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>リストファイルは 1 つまで指定してください。</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>リストを標準出力に書き出せませんでした: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>追加するものがありません。--add にはそれぞれ項目のテキストが必要です。</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>%1 には何も追加されませんでした: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>リストファイル %1 はありません。</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 は%2で、リストファイルではありません。</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 は %L2 MB あり、リストファイルとしては大きすぎます。</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 何も追加しませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 を読み込めませんでした（%2）。</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>サーバーが接続を拒否しました。</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>その名前のサーバーが見つかりませんでした。</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>サーバーが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>サーバーが接続を閉じました。</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>サーバーとのセキュアな接続に失敗しました。</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>ネットワークを利用できません。</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>http と https のアドレスのみ使用できます。</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>アドレスが http:// で始まっているため、パスワードが保護されずに送信されます。</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>サーバーの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>サーバーの証明書を検証できませんでした。</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>サーバーがユーザー名またはパスワードを拒否しました（%1）。</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>サーバーは %2 で %1 と応答しました。</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>サーバーにはこのユーザーのカレンダーがありません。</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>%1 に CalDAV サービスが見つかりませんでした。</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>文書を開始できませんでした。</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>文書を完成できませんでした。</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>リストには %L1 x %L2 ピクセルの画像が必要ですが、JPEG 画像は縦横それぞれ最大 %L3 ピクセルです。</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>%L1 x %L2 ピクセルの画像に必要なメモリーが足りません。</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>画像をエンコードできませんでした。</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>特殊なファイル</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">%1へのリンク</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>フォルダーへのリンク</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>名前付きパイプへのリンク</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>ソケットへのリンク</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>キャラクターデバイスへのリンク</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>ブロックデバイスへのリンク</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>フォルダー %1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Checklist の別のウィンドウまたはプロセスがフォルダー %1 を長く使い続けたため、何も書き込みませんでした。</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>項目のテキスト</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>編集</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>キー操作</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>キー</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>動作</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation>%1を追加</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>%Ln 個の項目を追加</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln 個の項目</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1を削除</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>%1にチェックを付ける</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>%1のチェックを外す</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>%Ln 個の項目にチェックを付ける</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>%Ln 個の項目のチェックを外す</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1を編集</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1を移動</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>%Ln 個の項目を削除</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation>別のウィンドウがこのリストを同期しています。</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>別のウィンドウがこのリストを同期しています。そちらで同期を停止してください。</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>サーバーの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>サーバーの応答が途中で切れました。</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>%2 に%1と同期しました</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>サーバーがパスワードを拒否しました: 「サーバーと同期…」で入力し直してください</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>同期状態を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>同期が完了していません: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>サーバーの証明書を検証できませんでした: 「サーバーと同期…」で確認してください</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>オフライン: 待機中の変更はありません</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>オフライン: %Ln 件の変更が待機中</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>タスクリストは %1 に移動しました。関連付け直してください。</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>サーバーは %1 と応答しました。</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">%1との最初の同期: %L2 個の項目をサーバーに送信し、%L3 個の項目を受信しました。</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">サーバーが%1との前回の同期を記憶していなかったため、リストとタスクリストをもう一度統合しました。削除されたものはありません。</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1は別のデバイスでも編集されました。両方のテキストを残しています。</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1は一方で削除され、もう一方で編集されました。項目は残しています。</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1はサーバー上で変更できません。サーバー上のエントリーを安全に編集できないためです。</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">サーバーがパスワードを拒否しました。</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>サーバーは%2の変更に対して %1 と応答しました。</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>サーバーは%2の取得中に %1 と応答しました。</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>同期が完了していません: リストを保存できなかったため、もう一度マージされます: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>%1と同期しました（読み取れなかった項目を除く）: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>未同期: タスクリスト%1についての回答を待っています</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>サーバーがビジー状態です: %1 に再度同期します</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>サーバーはタスクリストを別のサーバー %1 に転送しています: 「サーバーと同期…」でそちらに関連付けてください。</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">%1との最初の同期: サーバーに %2 個の項目を送信し、サーバーから %3 個の項目を受信しました。</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>%1と同期しました（サーバー上で同じ UID を共有する項目を除く）: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1は%2に再び現れます。</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1は%2 %3に再び現れます。</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>%1との最初の同期: サーバーに %Ln 個の項目を送信しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>%1との最初の同期: サーバーから %Ln 個の項目を受信しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>サーバーから %Ln 個の項目を受信しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>サーバーと同期</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>サーバー(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ユーザー名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>サーバー</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>タスクリストを検索</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>パスワードを平文の http:// で送信する（途中で誰でも読み取れます）</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>タスクリスト(&amp;T):</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>タスクリスト</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>同期</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>サーバーのアドレスを入力してください（例: https://cloud.example.org）。</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>タスクリストを検索中…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>それでもこのサーバーの証明書を信頼する（SHA-256 %1）</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1信頼する前に、サーバーの所有者にフィンガープリントを確認してください。</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>新しいタスクリスト「%1」</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>このアカウントにはまだタスクリストがありません。新しく作成できます。</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>タスクリストを作成中…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>サーバーは別のサーバー %1 を指定しています。「タスクリストを検索」をもう一度実行し、ユーザー名とパスワードでそちらに接続してください。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>JSON ファイルに保存するシンプルなチェックリスト。</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>リストファイル。最初の変更時に作成されます（既定: 現在のフォルダーの checklist.json）。</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[ファイル]</translation>
    </message>
</context>
</TS>
