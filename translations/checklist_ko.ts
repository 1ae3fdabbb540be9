<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>폴더입니다.</translation>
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
        <translation>동기화 상태</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>폴더를 찾을 수 없음</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>폴더 %1이(가) 없어서 목록을 그곳에 보관할 수 없습니다. 변경 사항은 표시되며, 폴더가 생기면 저장됩니다.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>항목 추가</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>이메일로 보내기</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>JPG로 저장</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>모두 삭제</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>목록을 저장하지 못함</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>목록을 %1에 저장할 수 없습니다.

%2

변경 사항은 표시되지만 저장되지 않았습니다. 다음에 변경할 때 다시 저장을 시도합니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>이 목록에 없는 항목 %Ln개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>이 목록에서 체크되지 않은 항목 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">동기화 도구가 목록의 충돌 사본 %1을(를) 남겼습니다. 이 사본에는 %2가 있고, %3가 체크되어 있습니다.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">동기화 도구가 목록의 충돌 사본 %1을(를) 남겼습니다. 이 사본에는 %2가 있습니다.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">동기화 도구가 목록의 충돌 사본 %1을(를) 남겼습니다. 이 사본에서는 %2가 체크되어 있습니다.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>목록에 추가</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>체크하기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>실행 취소: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>다시 실행: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>모두 체크 해제</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>체크된 항목 삭제</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>체크된 항목 숨기기</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>찾기…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>제안 지우기</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>목록 복사</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>인쇄…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>목록 열기…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>새 항목 입력란으로 이동</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>실행 취소됨: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>다시 실행됨: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>새 항목 입력란에 입력한 항목 추가, 편집한 텍스트 확정</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>편집을 취소하고 텍스트를 그대로 두기</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>다음 또는 이전 컨트롤로 이동</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>항목 체크 또는 체크 해제</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>항목 텍스트 편집(또는 두 번 클릭)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>항목을 위나 아래로 이동(텍스트를 끌어도 됨)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">항목 메뉴 열기</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>마지막 변경 실행 취소</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>취소한 변경 다시 실행</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>목록 인쇄</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>항목 찾기. Escape를 누르면 먼저 지우고, 다시 누르면 닫기</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>체크된 항목 숨기기 또는 다시 표시</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>다른 목록 파일을 새 창에서 열기</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>연결된 작업 목록과 지금 동기화</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>붙여넣기. 붙여넣은 줄마다 항목이 추가됨</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>이 단축키 보기</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>새 항목</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>새 항목 입력:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>삭제 확인</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>이 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>모든 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1을(를) 삭제했습니다.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>메일 프로그램 없음</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>목록을 메일 프로그램에 넘길 수 없습니다.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1로 저장</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>파일 이름 입력:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1로 저장하지 못함</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>목록을 %1로 저장할 수 없습니다.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1로 저장함</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>목록을 %1(으)로 저장했습니다.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>인쇄하지 못함</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>목록을 인쇄할 수 없습니다.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>목록 열기</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>목록 (*.json);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>항목 %Ln개를 체크 해제했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>체크된 항목 %Ln개를 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>항목 %Ln개를 추가했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>체크된 항목 %Ln개 숨김</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>일치 항목 없음</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln개 일치</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>제안</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>서버와 동기화…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>지금 동기화</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>동기화 중지</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>서버와 동기화</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>“%2”와(과) 동기화할 %1의 암호:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>동기화 안 됨: “서버와 동기화…”에서 암호를 입력하십시오</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>암호를 보관할 키링이 없으므로 목록을 열 때마다 암호를 묻습니다.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>이 목록과 “%1”의 동기화를 중지하시겠습니까? 목록과 작업 목록 모두 지금 있는 항목을 그대로 유지합니다.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>목록 메뉴 열기</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>목록 메뉴 열기(행에서는 그 항목의 메뉴 항목이 먼저 표시됨)</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>창의 글자 크게</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>창의 글자 작게</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>창의 글자를 실제 크기로</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>목록을 서버의 작업 목록에 연결하거나 연결 변경</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>서버의 작업 목록 “%1”에는 이 목록이 마지막으로 동기화한 항목이 하나도 없습니다. 이 목록의 항목 대신 그 항목을 사용하시겠습니까, 아니면 둘 다 유지하시겠습니까?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>서버 항목 사용</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>둘 다 유지</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>서버의 작업 목록 “%1”이(가) 이제 비어 있습니다. 이 목록도 비우시겠습니까, 아니면 항목을 서버에 다시 업로드하시겠습니까?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>이 목록 비우기</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>다시 업로드</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>“%1”이(가) 다른 기기에서 삭제되었습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>항목 %Ln개가 다른 기기에서 삭제되었습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>작업 목록 “%1”이(가) 더 이상 서버에 없습니다. 이 목록의 항목으로 다시 만드시겠습니까, 아니면 동기화를 중지하시겠습니까?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>다시 만들기</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>이 목록으로 새 목록 만들기…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>목록 메뉴에서 ‘최근 목록 열기’는 최근에 연 목록을 열고, ‘이 목록으로 새 목록 만들기…’는 모든 항목을 체크 해제한 새 목록을 이 목록에서 시작합니다</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>이 목록으로 새 목록 만들기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>새 목록을 저장하지 못함</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>새 목록을 %1에 저장하지 못했습니다.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%Ln개 중 %L1개 완료</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln개 숨김</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>최근 목록 열기</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>최근 목록 지우기</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>동기화 도구가 목록의 충돌 사본 %1을(를) 남겼습니다. 이 사본에는 이 목록에 없는 항목 %Ln개가 있고, %2가 체크되어 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>동기화 도구가 목록의 충돌 사본 %1을(를) 남겼습니다. 이 사본에는 이 목록에 없는 항목 %Ln개가 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>동기화 도구가 목록의 충돌 사본 %1을(를) 남겼습니다. 이 사본에서는 이 목록에서 체크되지 않은 항목 %Ln개가 체크되어 있습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>항목 %Ln개를 삭제했습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>그 목록은 Checklist 창에서 열려 있습니다. 다른 이름을 고르거나 먼저 그 창을 닫으세요.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>파일이 JSON 객체가 아니므로 항목을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>파일이 %1바이트부터 올바른 JSON이 아닙니다. 그 뒤의 항목은 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>파일 전체를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>파일이 UTF-8 텍스트가 아니므로 Latin-1로 읽었습니다.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">문자 %1개가 서로게이트 쌍의 절반이었습니다. 각각 �로 표시합니다.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>항목 %1의 이름이 정수가 아니므로 목록 끝에 두었습니다.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>항목 %1에 텍스트가 없으므로 제외했습니다.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>항목 %1에 체크 상태가 없으므로 체크 해제된 상태로 표시합니다.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>항목 %1에 텍스트와 체크 상태 외의 정보가 있습니다. 나머지는 보존되지 않습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>문자 %Ln개가 서로게이트 쌍의 절반이었습니다. 각각 �로 표시합니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>목록이 빈 상태로 시작합니다.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>목록을 이전 상태 그대로 표시합니다.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>목록을 읽지 못함</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1은(는) %2이며 목록 파일이 아니므로 건드리지 않았습니다.

%3 다음에 변경할 때 %1을(를) 목록을 담은 일반 파일로 바꿉니다.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1의 크기는 %L2MB로, 목록 파일로서는 너무 커서 읽지 않았습니다.

%3 다음에 목록을 저장하기 전에 이 파일을 %4(으)로 옮깁니다.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>목록을 일부만 읽음</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>파일을 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>%1의 일부를 읽을 수 없습니다:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … 외 %Ln개.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

읽을 수 있는 항목을 표시합니다.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> 다음에 목록을 저장하기 전에 원본 파일을 %1(으)로 보관합니다.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> 다음에 목록을 저장하기 전에 이 파일을 %1(으)로 옮깁니다.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>읽을 수 없는 파일의 사본 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1을(를) %2(으)로 옮길 수 없습니다: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>파일이 있던 폴더 %1이(가) 없어졌습니다.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1은(는) %2이며 목록 파일이 아니므로 건드리지 않았습니다. 다음에 변경할 때 일반 파일로 바꿉니다.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>%1을(를) 저장하는 동안 다른 프로그램이 계속 변경했습니다.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>%1을(를) 목록으로 모두 읽지 못해 그대로 두었습니다. 읽을 수 있었던 내용은 창에서 열어 확인하세요.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>창을 열지 않고 목록 끝에 항목을 추가합니다.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>목록을 표준 출력에 씁니다. 한 줄에 ‘[ ] 항목’ 하나씩입니다.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>목록 파일은 하나까지만 지정하세요.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>목록을 표준 출력에 쓰지 못했습니다: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>추가할 내용이 없습니다. --add마다 항목의 텍스트가 필요합니다.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>%1에 아무것도 추가하지 않았습니다: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>목록 파일 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1은(는) %2이며 목록 파일이 아닙니다.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1의 크기는 %L2MB로, 목록 파일로서는 너무 큽니다.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 아무것도 추가하지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1을(를) 읽을 수 없습니다(%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>서버가 연결을 거부했습니다.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>그런 이름의 서버를 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>서버가 제시간에 응답하지 않았습니다.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>서버가 연결을 닫았습니다.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>서버와의 보안 연결에 실패했습니다.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>네트워크를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>http 및 https 주소만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>주소가 http://로 시작하므로 암호가 보호되지 않은 채 전송됩니다.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>서버의 응답이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>서버의 인증서를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>서버가 사용자 이름 또는 암호를 거부했습니다(%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>서버가 %2에서 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>서버에 이 사용자의 캘린더가 없습니다.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>%1에서 CalDAV 서비스를 찾을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>문서를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>문서를 완성할 수 없습니다.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>목록에 %L1 x %L2 픽셀 이미지가 필요하지만, JPEG 이미지는 가로세로 각각 최대 %L3 픽셀입니다.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>%L1 x %L2 픽셀 이미지를 만들 메모리가 부족합니다.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>이미지를 인코딩할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>이름 있는 파이프</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>문자 장치</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>블록 장치</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>특수 파일</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">%1에 대한 링크</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>폴더에 대한 링크</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>이름 있는 파이프에 대한 링크</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>소켓에 대한 링크</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>문자 장치에 대한 링크</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>블록 장치에 대한 링크</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>폴더 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Checklist의 다른 창이나 프로세스가 폴더 %1을(를) 너무 오래 사용하고 있어 아무것도 쓰지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>항목 삭제</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>항목 텍스트</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>편집</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>단축키</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>키</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>동작</translation>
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
        <translation>%1 추가</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>항목 %Ln개 추가</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>항목 %Ln개</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1 삭제</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>%1 체크</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>%1 체크 해제</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>항목 %Ln개 체크</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>항목 %Ln개 체크 해제</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 편집</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 이동</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>항목 %Ln개 삭제</numerusform>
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
        <translation>다른 창에서 이 목록을 동기화하고 있습니다.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>다른 창에서 이 목록을 동기화하고 있습니다. 그 창에서 동기화를 중지하십시오.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>서버의 응답을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>서버의 응답이 중간에 끊겼습니다.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>%2에 %1와(과) 동기화됨</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>서버가 암호를 거부했습니다: “서버와 동기화…”에서 다시 입력하십시오</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>동기화 상태를 보관할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>동기화 미완료: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>서버의 인증서를 확인할 수 없습니다: “서버와 동기화…”에서 확인하십시오</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>오프라인: 대기 중인 변경 사항 없음</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>오프라인: 변경 사항 %Ln개 대기 중</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>작업 목록이 %1(으)로 옮겨졌습니다. 다시 연결하십시오.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>서버가 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">%1와(과) 첫 동기화: 항목 %L2개를 서버로 보내고 %L3개를 받았습니다.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">서버가 %1와(과)의 마지막 동기화를 더 이상 알지 못하므로 목록과 작업 목록을 다시 병합했습니다. 삭제된 것은 없습니다.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1은(는) 다른 기기에서도 편집되었습니다. 두 텍스트를 모두 보관합니다.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1은(는) 한쪽에서 삭제되고 다른 쪽에서 편집되었습니다. 항목을 보관합니다.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1은(는) 서버에서 변경할 수 없습니다. 서버에 있는 해당 항목을 안전하게 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">서버가 암호를 거부했습니다.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>서버가 %2의 변경에 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>서버가 %2을(를) 가져오는 중 %1(으)로 응답했습니다.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>동기화 미완료: 목록을 저장할 수 없어 다시 병합됩니다: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>%1와(과) 동기화됨, 읽을 수 없는 항목 제외: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>동기화 안 됨: 작업 목록 %1에 대한 응답을 기다리는 중</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>서버가 사용 중입니다: %1에 다시 동기화합니다</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>서버가 작업 목록을 다른 서버 %1(으)로 보냅니다: “서버와 동기화…”에서 그곳에 연결하십시오.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">%1와(과) 첫 동기화: 서버에 항목 %2개 보냄, 서버에서 항목 %3개 받음.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>%1와(과) 동기화됨, 서버에서 같은 UID를 공유하는 항목 제외: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1은(는) %2에 다시 나타납니다.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1은(는) %2 %3에 다시 나타납니다.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>%1와(과) 첫 동기화: 서버에 항목 %Ln개를 보냈습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>%1와(과) 첫 동기화: 서버에서 항목 %Ln개를 받았습니다.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>서버에서 항목 %Ln개를 받았습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>서버와 동기화</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>서버(&amp;S):</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>사용자 이름(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>암호(&amp;P):</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>작업 목록 찾기</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>암호를 일반 http://로 보내기(도중에 누구나 읽을 수 있음)</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>작업 목록(&amp;T):</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>작업 목록</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>동기화</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>서버 주소를 입력하십시오(예: https://cloud.example.org).</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>작업 목록을 찾는 중…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>그래도 이 서버의 인증서 신뢰(SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 신뢰하기 전에 서버 소유자에게 지문을 확인하십시오.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>새 작업 목록 “%1”</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>계정에 아직 작업 목록이 없습니다. 새로 만들 수 있습니다.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>작업 목록을 만드는 중…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>서버가 다른 서버 %1(으)로 안내합니다. “작업 목록 찾기”를 다시 실행하여 사용자 이름과 암호로 그곳에 접속하십시오.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>JSON 파일에 보관하는 간단한 체크리스트입니다.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>목록 파일로, 처음 변경할 때 만들어집니다(기본값: 현재 폴더의 checklist.json).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[파일]</translation>
    </message>
</context>
</TS>
