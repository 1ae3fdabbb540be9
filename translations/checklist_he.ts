<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>זו תיקייה.</translation>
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
        <translation>מצב הסנכרון</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>התיקייה לא נמצאה</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>התיקייה %1 אינה קיימת, ולכן אי אפשר לשמור בה את הרשימה. השינויים מוצגים, ויישמרו כשהתיקייה תהיה קיימת.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>הוספת פריט</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>שליחה בדוא״ל</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>שמירת PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>שמירת JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>מחיקת הכול</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>הרשימה לא נשמרה</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>לא ניתן היה לשמור את הרשימה אל %1.

%2

השינוי מוצג אך לא נשמר; בשינוי הבא ייעשה ניסיון נוסף לשמור.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>פריט אחד שחסר ברשימה זו</numerusform>
            <numerusform>%Ln פריטים שחסרים ברשימה זו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>פריט אחד שאינו מסומן ברשימה זו</numerusform>
            <numerusform>%Ln פריטים שאינם מסומנים ברשימה זו</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. יש בו %2, והוא מסמן %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. יש בו %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. הוא מסמן %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>הוספה לרשימה</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>סימון הפריטים</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>ביטול %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>ביצוע חוזר של %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>ביטול סימון הכול</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>מחיקת המסומנים</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>הסתרת המסומנים</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>חיפוש…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>ניקוי ההצעות</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>העתקת הרשימה</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>הדפסה…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>פתיחת רשימה…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>מעבר לשדה הפריט החדש</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>מקשים</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>בוטל: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>בוצע שוב: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>הוספת הפריט שהוקלד בשדה הפריט החדש; שמירת טקסט שנערך</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>השארת טקסט שנערך כפי שהיה</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>מעבר לפקד הבא או הקודם</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>סימון הפריט או ביטול סימונו</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>עריכת טקסט הפריט (או לחיצה כפולה עליו)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>הזזת הפריט למעלה או למטה (גם בגרירת הטקסט שלו)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>מחיקת הפריט</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">פתיחת התפריט של הפריט</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>ביטול השינוי האחרון</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>ביצוע חוזר של מה שבוטל</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>הדפסת הרשימה</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>חיפוש פריטים; Escape מנקה, ואז סוגר</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>הסתרת הפריטים המסומנים, או הצגתם שוב</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>פתיחת קובץ רשימה אחר בחלון חדש</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>סנכרון עם רשימת המשימות כעת, לאחר קישור</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>הדבקה; כל שורה מודבקת מוסיפה פריט</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>הצגת המקשים האלה</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>פריט חדש</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>נא להזין פריט חדש:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>אישור מחיקה</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>למחוק את הפריט הזה?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>למחוק את כל הפריטים?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>נמחק: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>אין תוכנת דוא״ל</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>לא ניתן היה להעביר את הרשימה לתוכנת דוא״ל.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>שמירת %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>נא להזין שם קובץ:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>לא נשמר כ־%1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>לא ניתן היה לשמור את הרשימה כ־%1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>נשמר כ־%1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>הרשימה נשמרה בשם %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>לא הודפס</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>לא ניתן היה להדפיס את הרשימה.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>פתיחת רשימה</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>רשימות (*.json);;כל הקבצים (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>בוטל הסימון של פריט אחד.</numerusform>
            <numerusform>בוטל הסימון של %Ln פריטים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>נמחק פריט מסומן אחד.</numerusform>
            <numerusform>נמחקו %Ln פריטים מסומנים.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>נוסף פריט אחד.</numerusform>
            <numerusform>נוספו %Ln פריטים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>פריט מסומן אחד מוסתר</numerusform>
            <numerusform>%Ln פריטים מסומנים מוסתרים</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>אין התאמות</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>התאמה אחת</numerusform>
            <numerusform>%Ln התאמות</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>הצעות</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>סנכרון עם שרת…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>סנכרון כעת</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>הפסקת הסנכרון</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>סנכרון עם שרת</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>הססמה של %1 לסנכרון עם ”%2”:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>לא מסונכרן: יש להזין את הססמה דרך ”סנכרון עם שרת…”</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>אין צרור מפתחות לשמור בו את הססמה, ולכן היא תתבקש בכל פעם שהרשימה נפתחת.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>להפסיק לסנכרן את הרשימה הזו עם ”%1”? הרשימה ורשימת המשימות ישמרו שתיהן את הפריטים שיש בהן כעת.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>פתיחת התפריט של הרשימה</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>פתיחת התפריט של הרשימה; על שורה, אפשרויות הפריט מופיעות ראשונות</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>הגדלת הטקסט בחלון</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>הקטנת הטקסט בחלון</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>החזרת הטקסט בחלון לגודלו האמיתי</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>קישור הרשימה לרשימת משימות בשרת, או שינוי הקישור</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>רשימת המשימות ”%1” בשרת אינה מכילה אף אחד מהפריטים שהיו ברשימה הזאת בסנכרון האחרון איתה. להשתמש בפריטים שלה במקום הפריטים של הרשימה הזאת, או לשמור את שתיהן?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>שימוש בפריטי השרת</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>שמירת שתיהן</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>רשימת המשימות ”%1” בשרת ריקה כעת. לרוקן גם את הרשימה הזאת, או להעלות את הפריטים שלה לשרת שוב?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>ריקון הרשימה</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>העלאה חוזרת</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>הגדלה</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>הקטנה</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>גודל אמיתי</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>”%1” נמחק במכשיר אחר.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>פריט אחד נמחק במכשיר אחר.</numerusform>
            <numerusform>%Ln פריטים נמחקו במכשיר אחר.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>רשימת המשימות ”%1” כבר לא נמצאת בשרת. ליצור אותה מחדש עם הפריטים של הרשימה הזאת, או להפסיק את הסנכרון?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>יצירה מחדש</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>רשימה חדשה מזו…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>בתפריט הרשימה, „פתיחת אחרונים” פותח רשימה שנפתחה לאחרונה, ו„רשימה חדשה מזו…” מתחיל רשימה חדשה מזו, כשכל הפריטים אינם מסומנים</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>רשימה חדשה מזו</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>הרשימה החדשה לא נשמרה</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>לא ניתן היה לשמור את הרשימה החדשה ב־%1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 מתוך %Ln הושלמו</numerusform>
            <numerusform>%L1 מתוך %Ln הושלמו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · פריט אחד מוסתר</numerusform>
            <numerusform>%1 · %Ln מוסתרים</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>פתיחת אחרונים</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>ניקוי אחרונים</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. יש בו פריט אחד שחסר ברשימה זו, והוא מסמן %2.</numerusform>
            <numerusform>כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. יש בו %Ln פריטים שחסרים ברשימה זו, והוא מסמן %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. יש בו פריט אחד שחסר ברשימה זו.</numerusform>
            <numerusform>כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. יש בו %Ln פריטים שחסרים ברשימה זו.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. הוא מסמן פריט אחד שאינו מסומן ברשימה זו.</numerusform>
            <numerusform>כלי סנכרון קבצים השאיר עותק מתנגש של הרשימה, %1. הוא מסמן %Ln פריטים שאינם מסומנים ברשימה זו.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>נמחק פריט אחד.</numerusform>
            <numerusform>נמחקו %Ln פריטים.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>הרשימה הזו פתוחה בחלון של Checklist. בחרו שם אחר, או סגרו קודם את החלון הזה.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>הקובץ אינו אובייקט JSON, ולכן לא ניתן היה לקרוא אף פריט.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>הקובץ מפסיק להיות JSON תקין בבית %1; לא ניתן היה לקרוא את הפריטים שאחרי נקודה זו.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>לא ניתן היה לקרוא את הקובץ במלואו: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>הקובץ אינו טקסט UTF-8; הוא נקרא כ־Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">מספר התווים שהיו חצי מזוג surrogate: %1; כל אחד מהם מוצג כ־�.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>שם הפריט %1 אינו מספר שלם; הוא הועבר לסוף הרשימה.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>לפריט %1 אין טקסט, ולכן הוא הושמט.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>לפריט %1 אין מצב סימון; הוא מוצג כלא מסומן.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>בפריט %1 יש יותר מהטקסט ומצב הסימון שלו; השאר אינו נשמר.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>תו אחד היה חצי מזוג surrogate; הוא מוצג כ־�.</numerusform>
            <numerusform>%Ln תווים היו חצי מזוג surrogate; כל אחד מהם מוצג כ־�.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>הרשימה מתחילה ריקה.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>הרשימה מוצגת כפי שהייתה.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>הרשימה לא נקראה</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 הוא %2, לא קובץ רשימה, ולכן לא נגעו בו.

%3 השינוי הבא יחליף את %1 בקובץ רגיל שמכיל את הרשימה.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>הגודל של %1 הוא %L2 מ״ב, יותר ממה שקובץ רשימה יכול להיות, ולכן הוא לא נקרא.

%3 לפני השמירה הבאה של הרשימה, הקובץ יועבר אל %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>הרשימה נקראה חלקית</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>לא ניתן היה לקרוא את הקובץ: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>לא ניתן היה לקרוא חלק מ־%1:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … ועוד אחת.</numerusform>
            <numerusform>
• … ועוד %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

הפריטים שניתן היה לקרוא מוצגים.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> לפני השמירה הבאה של הרשימה, הקובץ המקורי יישמר בשם %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> לפני השמירה הבאה של הרשימה, הקובץ יועבר אל %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>לא ניתן היה לכתוב את העותק %1 של הקובץ שלא נקרא: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>לא ניתן היה להעביר את %1 אל %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>התיקייה שהכילה אותו, %1, אינה קיימת עוד.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 הוא %2, לא קובץ רשימה, ולכן לא נגעו בו. השינוי הבא יחליף אותו בקובץ רגיל.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>תוכניות אחרות המשיכו לשנות את %1 בזמן שמירתו.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>לא ניתן היה לקרוא את %1 במלואו כרשימה, ולכן הוא נשאר כפי שהיה. פתחו אותו בחלון כדי לראות מה ניתן היה לקרוא.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>הוספת פריט לסוף הרשימה, בלי חלון.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>טקסט</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>כתיבת הרשימה לפלט התקני, „[ ] פריט” בכל שורה.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>יש לציין קובץ רשימה אחד לכל היותר.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>לא ניתן היה לכתוב את הרשימה לפלט התקני: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>אין מה להוסיף: כל --add צריך טקסט של פריט.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>לא נוסף דבר ל־%1: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>אין קובץ רשימה %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 הוא %2, לא קובץ רשימה.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>הגודל של %1 הוא %L2 מ״ב, יותר ממה שקובץ רשימה יכול להיות.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 לא נוסף דבר.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>לא ניתן היה לקרוא את %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>השרת דחה את החיבור.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>לא נמצא שרת בשם זה.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>השרת לא ענה בזמן.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>השרת סגר את החיבור.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>החיבור המאובטח לשרת נכשל.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>הרשת אינה זמינה.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>ניתן להשתמש רק בכתובות http ו־https.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>הכתובת מתחילה ב־http://, ולכן הססמה תעבור ללא הגנה.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>התשובה של השרת גדולה מדי.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>לא ניתן היה לאמת את האישור של השרת.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>השרת דחה את שם המשתמש או את הססמה (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>השרת ענה %1 בכתובת %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>אין בשרת לוחות שנה עבור משתמש זה.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>לא נמצא שירות CalDAV בכתובת %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>לא ניתן היה להתחיל את המסמך.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>לא ניתן היה לסיים את המסמך.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>הרשימה צריכה תמונה של %L1 x %L2 פיקסלים; תמונת JPEG יכולה להיות לכל היותר %L3 פיקסלים בכל כיוון.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>אין די זיכרון לתמונה של %L1 x %L2 פיקסלים.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>לא ניתן היה לקודד את התמונה.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>צינור בעל שם</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>שקע</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>התקן תווים</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>התקן בלוקים</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>קובץ לא רגיל</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">קישור אל %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>קישור אל תיקייה</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>קישור אל צינור בעל שם</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>קישור אל שקע</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>קישור אל התקן תווים</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>קישור אל התקן בלוקים</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>לא ניתן היה לפתוח את התיקייה %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>חלון או תהליך אחר של Checklist החזיק את התיקייה %1 תפוסה זמן רב מדי, ולכן לא נכתב דבר.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>מחיקת פריט</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>טקסט הפריט</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>הזזה למעלה</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>הזזה למטה</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>מקשים</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>מקש</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>פעולה</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation>”%1”</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation>הוספת %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>הוספת פריט אחד</numerusform>
            <numerusform>הוספת %Ln פריטים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>פריט אחד</numerusform>
            <numerusform>%Ln פריטים</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>מחיקת %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>סימון %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>ביטול סימון %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>סימון פריט אחד</numerusform>
            <numerusform>סימון %Ln פריטים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>ביטול סימון של פריט אחד</numerusform>
            <numerusform>ביטול סימון של %Ln פריטים</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>עריכת %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>הזזת %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>מחיקת פריט אחד</numerusform>
            <numerusform>מחיקת %Ln פריטים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation>”%1”</translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation>חלון אחר מסנכרן את הרשימה הזו.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>חלון אחר מסנכרן את הרשימה הזו: יש להפסיק את הסנכרון שם.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>לא ניתן היה לקרוא את תשובת השרת.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>השרת קטע את תשובתו.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>סונכרן עם %1 ב־%2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>השרת דחה את הססמה: יש להזין אותה שוב דרך ”סנכרון עם שרת…”</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>לא ניתן היה לשמור את מצב הסנכרון: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>הסנכרון לא הושלם: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>לא ניתן היה לאמת את האישור של השרת: יש לבדוק אותו דרך ”סנכרון עם שרת…”</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>לא מקוון: אין שינויים ממתינים</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>לא מקוון: שינוי אחד ממתין</numerusform>
            <numerusform>לא מקוון: %Ln שינויים ממתינים</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>רשימת המשימות עברה אל %1; יש לקשר אותה שוב.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>השרת ענה %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">סנכרון ראשון עם %1: פריטים שנשלחו לשרת: %L2, פריטים שהתקבלו ממנו: %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">השרת כבר לא הכיר את הסנכרון האחרון עם %1, ולכן הרשימה ורשימת המשימות מוזגו מחדש; דבר לא הוסר.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 נערך גם במכשיר אחר; שני הטקסטים נשמרו.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 נמחק בצד אחד ונערך בצד השני; הוא נשמר.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>לא ניתן לשנות את %1 בשרת: אי אפשר לערוך בבטחה את הרשומה שלו שם.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">השרת דחה את הססמה.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>השרת ענה %1 לשינוי של %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>השרת ענה %1 בעת הבאת %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>הסנכרון לא הושלם: לא ניתן היה לשמור את הרשימה, ולכן היא תמוזג שוב: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>סונכרן עם %1, למעט פריטים שלא ניתן היה לקרוא: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>לא מסונכרן: בהמתנה לתשובה בנוגע לרשימת המשימות %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>השרת עמוס: סנכרון חוזר ב־%1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>השרת מפנה את רשימת המשימות לשרת אחר, %1: יש לקשר אותה לשם דרך ”סנכרון עם שרת…”.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">סנכרון ראשון עם %1: פריטים שנשלחו לשרת: %2, פריטים שהתקבלו ממנו: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>סונכרן עם %1, למעט פריטים שחולקים אותו UID בשרת: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 יחזור ב־%2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 יחזור ב־%2 בשעה %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>סנכרון ראשון עם %1: פריט אחד נשלח לשרת.</numerusform>
            <numerusform>סנכרון ראשון עם %1: %Ln פריטים נשלחו לשרת.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>סנכרון ראשון עם %1: פריט אחד התקבל מהשרת.</numerusform>
            <numerusform>סנכרון ראשון עם %1: %Ln פריטים התקבלו מהשרת.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>פריט אחד התקבל מהשרת.</numerusform>
            <numerusform>%Ln פריטים התקבלו מהשרת.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>הודעה</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>סנכרון עם שרת</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;שרת:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>שם &amp;משתמש:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;ססמה:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>שרת</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>שם משתמש</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>ססמה</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>חיפוש רשימות משימות</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>שליחת הססמה דרך http:// גלוי, שכל אחד בדרך יכול לקרוא</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;רשימות משימות:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>רשימות משימות</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>סנכרון</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>נא להזין את כתובת השרת, כגון https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>חיפוש רשימות משימות…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>לתת אמון באישור של שרת זה בכל זאת (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 יש לבדוק את טביעת האצבע שלו מול בעל השרת לפני שנותנים בו אמון.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>רשימת משימות חדשה ”%1”</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>בחשבון אין עדיין רשימות משימות; אפשר ליצור אחת חדשה.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>יצירת רשימת המשימות…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>השרת מפנה לשרת אחר, %1. יש לבחור שוב ב”חיפוש רשימות משימות” כדי להגיע אליו עם שם המשתמש והססמה.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>רשימת תיוג פשוטה, שנשמרת בקובץ JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>קובץ הרשימה, שנוצר בשינוי הראשון (ברירת מחדל: checklist.json בתיקייה הנוכחית).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[קובץ]</translation>
    </message>
</context>
</TS>
