<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>إنه مجلد.</translation>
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
        <translation>حالة المزامنة</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>لم يُعثر على المجلد</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>المجلد %1 غير موجود، لذا لا يمكن حفظ القائمة فيه. تظهر التغييرات، وتُحفظ متى وُجد المجلد.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>أضف عنصرًا</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>أرسل بالبريد</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>احفظ كـ PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>احفظ كـ JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>احذف الكل</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>لم تُحفظ القائمة</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>تعذّر حفظ القائمة في %1.

%2

يظهر التغيير لكنه لم يُحفظ؛ سيُعاد الحفظ عند التغيير التالي.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln عنصر ليس في هذه القائمة</numerusform>
            <numerusform>عنصرًا واحدًا ليس في هذه القائمة</numerusform>
            <numerusform>عنصرين ليسا في هذه القائمة</numerusform>
            <numerusform>%Ln عناصر ليست في هذه القائمة</numerusform>
            <numerusform>%Ln عنصرًا ليست في هذه القائمة</numerusform>
            <numerusform>%Ln عنصر ليست في هذه القائمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln عنصر غير مؤشَّر في هذه القائمة</numerusform>
            <numerusform>عنصر واحد غير مؤشَّر في هذه القائمة</numerusform>
            <numerusform>عنصرين غير مؤشَّرين في هذه القائمة</numerusform>
            <numerusform>%Ln عناصر غير مؤشَّرة في هذه القائمة</numerusform>
            <numerusform>%Ln عنصرًا غير مؤشَّرة في هذه القائمة</numerusform>
            <numerusform>%Ln عنصر غير مؤشَّرة في هذه القائمة</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %2، وتؤشّر على %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تؤشّر على %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>أضف إلى القائمة</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>أشّر عليها</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>أعد</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>تراجع عن %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>أعد %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>أزل كل التأشيرات</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>احذف المؤشَّرة</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>أخفِ المؤشَّرة</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>ابحث…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>امسح الاقتراحات</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>انسخ القائمة</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>اطبع…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>افتح قائمة…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>انتقل إلى حقل العنصر الجديد</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>تم التراجع عن %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>تمت إعادة %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>أضف العنصر المكتوب في حقل العنصر الجديد؛ احتفظ بالنص المحرَّر</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>اترك النص المحرَّر كما كان</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>انتقل إلى عنصر التحكم التالي أو السابق</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>أشّر على العنصر أو أزل التأشير عنه</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>حرّر نص العنصر (أو انقر عليه مزدوجًا)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>انقل العنصر لأعلى أو لأسفل (أو اسحب نصه)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>احذف العنصر</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">افتح قائمة خيارات العنصر</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>تراجع عن آخر تغيير</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>أعد ما تم التراجع عنه</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>اطبع القائمة</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>ابحث في العناصر؛ Escape يمسح البحث ثم يغلقه</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>أخفِ العناصر المؤشَّرة أو أظهرها مجددًا</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>افتح ملف قائمة آخر في نافذة جديدة</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>زامن مع قائمة المهام الآن، بعد ربطها</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>الصق؛ كل سطر ملصوق يضيف عنصرًا</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>اعرض هذه المفاتيح</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>عنصر جديد</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>أدخل عنصرًا جديدًا:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>أضف</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>تأكيد الحذف</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>هل أنت متأكد من رغبتك في حذف هذا العنصر؟</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>هل أنت متأكد من رغبتك في حذف كل العناصر؟</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>تم حذف %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>لا يوجد برنامج بريد</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>تعذّر تسليم القائمة إلى برنامج بريد.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>احفظ كـ %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>أدخل اسم ملف:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>لم يُحفظ كـ %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>تعذّر حفظ القائمة كـ %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>حُفظ كـ %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>حُفظت القائمة باسم %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>لم تُطبع</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>تعذّرت طباعة القائمة.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>افتح قائمة</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>القوائم (*.json);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>تمت إزالة التأشير عن %Ln عنصر.</numerusform>
            <numerusform>تمت إزالة التأشير عن عنصر واحد.</numerusform>
            <numerusform>تمت إزالة التأشير عن عنصرين.</numerusform>
            <numerusform>تمت إزالة التأشير عن %Ln عناصر.</numerusform>
            <numerusform>تمت إزالة التأشير عن %Ln عنصرًا.</numerusform>
            <numerusform>تمت إزالة التأشير عن %Ln عنصر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>تم حذف %Ln عنصر مؤشَّر.</numerusform>
            <numerusform>تم حذف عنصر مؤشَّر واحد.</numerusform>
            <numerusform>تم حذف عنصرين مؤشَّرين.</numerusform>
            <numerusform>تم حذف %Ln عناصر مؤشَّرة.</numerusform>
            <numerusform>تم حذف %Ln عنصرًا مؤشَّرًا.</numerusform>
            <numerusform>تم حذف %Ln عنصر مؤشَّر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>تمت إضافة %Ln عنصر.</numerusform>
            <numerusform>تمت إضافة عنصر واحد.</numerusform>
            <numerusform>تمت إضافة عنصرين.</numerusform>
            <numerusform>تمت إضافة %Ln عناصر.</numerusform>
            <numerusform>تمت إضافة %Ln عنصرًا.</numerusform>
            <numerusform>تمت إضافة %Ln عنصر.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ابحث</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>أُخفي %Ln عنصر مؤشَّر</numerusform>
            <numerusform>أُخفي عنصر مؤشَّر واحد</numerusform>
            <numerusform>أُخفي عنصران مؤشَّران</numerusform>
            <numerusform>أُخفيت %Ln عناصر مؤشَّرة</numerusform>
            <numerusform>أُخفي %Ln عنصرًا مؤشَّرًا</numerusform>
            <numerusform>أُخفي %Ln عنصر مؤشَّر</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>لا نتائج</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln نتيجة</numerusform>
            <numerusform>نتيجة واحدة</numerusform>
            <numerusform>نتيجتان</numerusform>
            <numerusform>%Ln نتائج</numerusform>
            <numerusform>%Ln نتيجة</numerusform>
            <numerusform>%Ln نتيجة</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>اقتراحات</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>زامن مع خادم…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>أوقف المزامنة</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>زامن مع خادم</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>كلمة سر %1 للمزامنة مع «%2»:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>لم تتم المزامنة: اختر «زامن مع خادم…» لإدخال كلمة السر</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>لا توجد حلقة مفاتيح لحفظ كلمة السر فيها، لذا ستُطلب في كل مرة تُفتح فيها القائمة.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>هل تريد إيقاف مزامنة هذه القائمة مع «%1»؟ ستحتفظ القائمة وقائمة المهام كلتاهما بما فيهما من عناصر الآن.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>افتح قائمة خيارات القائمة</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>افتح قائمة خيارات القائمة؛ وعلى صف، تأتي خيارات العنصر أولًا</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>كبّر نص النافذة</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>صغّر نص النافذة</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>أعد نص النافذة إلى حجمه الفعلي</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>اربط القائمة بقائمة مهام على خادم، أو غيّر الربط</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>لا تحتوي قائمة المهام «%1» على الخادم أيًّا من العناصر التي زامنتها هذه القائمة معها آخر مرة. أتستخدم عناصرها بدلًا من عناصر هذه القائمة، أم تحتفظ بالاثنتين؟</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>استخدم عناصر الخادم</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>احتفظ بالاثنتين</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>أصبحت قائمة المهام «%1» على الخادم فارغة. أتُفرغ هذه القائمة أيضًا، أم ترفع عناصرها إلى الخادم مجددًا؟</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>أفرغ هذه القائمة</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>ارفع مجددًا</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>كبّر</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>صغّر</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>الحجم الفعلي</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>حُذف «%1» على جهاز آخر.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>حُذف %Ln عنصر على جهاز آخر.</numerusform>
            <numerusform>حُذف عنصر واحد على جهاز آخر.</numerusform>
            <numerusform>حُذف عنصران على جهاز آخر.</numerusform>
            <numerusform>حُذفت %Ln عناصر على جهاز آخر.</numerusform>
            <numerusform>حُذف %Ln عنصرًا على جهاز آخر.</numerusform>
            <numerusform>حُذف %Ln عنصر على جهاز آخر.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>لم تعد قائمة المهام «%1» على الخادم. أتُنشئها من جديد بعناصر هذه القائمة، أم توقف المزامنة؟</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>أنشئها من جديد</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>قائمة جديدة من هذه…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>في قائمة أوامر القائمة، يفتح «فتح الأخيرة» قائمة فُتحت مؤخرًا، ويبدأ «قائمة جديدة من هذه…» قائمة جديدة من هذه القائمة، وكل عناصرها غير مؤشَّرة</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>قائمة جديدة من هذه</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>احفظ</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>لم تُحفظ القائمة الجديدة</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>تعذّر حفظ القائمة الجديدة في %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>أُنجز %L1 من %Ln</numerusform>
            <numerusform>أُنجز %L1 من %Ln</numerusform>
            <numerusform>أُنجز %L1 من %Ln</numerusform>
            <numerusform>أُنجز %L1 من %Ln</numerusform>
            <numerusform>أُنجز %L1 من %Ln</numerusform>
            <numerusform>أُنجز %L1 من %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · أُخفي %Ln عنصر</numerusform>
            <numerusform>%1 · أُخفي عنصر واحد</numerusform>
            <numerusform>%1 · أُخفي عنصران</numerusform>
            <numerusform>%1 · أُخفيت %Ln عناصر</numerusform>
            <numerusform>%1 · أُخفي %Ln عنصرًا</numerusform>
            <numerusform>%1 · أُخفي %Ln عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>فتح الأخيرة</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>مسح الأخيرة</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عنصر ليس في هذه القائمة، وتؤشّر على %2.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي عنصرًا واحدًا ليس في هذه القائمة، وتؤشّر على %2.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي عنصرين ليسا في هذه القائمة، وتؤشّر على %2.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عناصر ليست في هذه القائمة، وتؤشّر على %2.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عنصرًا ليست في هذه القائمة، وتؤشّر على %2.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عنصر ليست في هذه القائمة، وتؤشّر على %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عنصر ليس في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي عنصرًا واحدًا ليس في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي عنصرين ليسا في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عناصر ليست في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عنصرًا ليست في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تحوي %Ln عنصر ليست في هذه القائمة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تؤشّر على %Ln عنصر غير مؤشَّر في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تؤشّر على عنصر واحد غير مؤشَّر في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تؤشّر على عنصرين غير مؤشَّرين في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تؤشّر على %Ln عناصر غير مؤشَّرة في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تؤشّر على %Ln عنصرًا غير مؤشَّرة في هذه القائمة.</numerusform>
            <numerusform>تركت أداة مزامنة ملفات نسخة متعارضة من القائمة، %1. وهي تؤشّر على %Ln عنصر غير مؤشَّرة في هذه القائمة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>تم حذف %Ln عنصر.</numerusform>
            <numerusform>تم حذف عنصر واحد.</numerusform>
            <numerusform>تم حذف عنصرين.</numerusform>
            <numerusform>تم حذف %Ln عناصر.</numerusform>
            <numerusform>تم حذف %Ln عنصرًا.</numerusform>
            <numerusform>تم حذف %Ln عنصر.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>هذه القائمة مفتوحة في نافذة من Checklist. اختر اسمًا آخر، أو أغلق تلك النافذة أولًا.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>الملف ليس كائن JSON، لذا لم يُقرأ أي عنصر.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>لم يعد الملف JSON صالحًا بدءًا من البايت %1؛ تعذّرت قراءة العناصر التي تلي ذلك.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>تعذّرت قراءة الملف كاملًا: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>الملف ليس نصًا بترميز UTF-8؛ قُرئ بترميز Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">عدد المحارف التي كانت نصف زوج بديل: %1؛ يظهر كل منها بالشكل �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>العنصر %1 لا يحمل اسمًا هو عدد صحيح؛ وُضع في آخر القائمة.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>العنصر %1 بلا نص، لذا أُسقط.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>العنصر %1 بلا حالة تأشير؛ يظهر غير مؤشَّر.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>العنصر %1 يحوي أكثر من نصه وحالة تأشيره؛ لا يُحتفظ بالباقي.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>لم يكن أي محرف نصف زوج بديل.</numerusform>
            <numerusform>كان محرف واحد نصف زوج بديل؛ ويظهر بالشكل �.</numerusform>
            <numerusform>كان محرفان نصفي زوجين بديلين؛ ويظهر كل منهما بالشكل �.</numerusform>
            <numerusform>كانت %Ln محارف أنصاف أزواج بديلة؛ ويظهر كل منها بالشكل �.</numerusform>
            <numerusform>كان %Ln محرفًا أنصاف أزواج بديلة؛ ويظهر كل منها بالشكل �.</numerusform>
            <numerusform>كان %Ln محرف أنصاف أزواج بديلة؛ ويظهر كل منها بالشكل �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>تبدأ القائمة فارغة.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>تظهر القائمة كما كانت.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>لم تُقرأ القائمة</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 هو %2، وليس ملف قائمة، لذا تُرك كما هو.

%3 عند التغيير التالي يحلّ محلّ %1 ملفٌ عادي يحوي القائمة.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>حجم %1 هو %L2 ميغابايت، أكبر مما يمكن أن يكون عليه ملف قائمة، لذا لم يُقرأ.

%3 قبل الحفظ التالي للقائمة، يُنقل الملف إلى %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>قُرئت القائمة جزئيًا</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>تعذّرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>تعذّرت قراءة جزء من %1:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … و%Ln أخرى.</numerusform>
            <numerusform>
• … وواحدة أخرى.</numerusform>
            <numerusform>
• … واثنتان أخريان.</numerusform>
            <numerusform>
• … و%Ln أخرى.</numerusform>
            <numerusform>
• … و%Ln أخرى.</numerusform>
            <numerusform>
• … و%Ln أخرى.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

تظهر العناصر التي أمكنت قراءتها.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> قبل الحفظ التالي للقائمة، يُحتفظ بالملف الأصلي باسم %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> قبل الحفظ التالي للقائمة، يُنقل الملف إلى %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>تعذّرت كتابة النسخة %1 من الملف غير المقروء: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>تعذّر نقل %1 إلى %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>المجلد الذي كان يحويه، %1، لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 هو %2، وليس ملف قائمة، لذا تُرك كما هو. عند التغيير التالي يحلّ محلّه ملفٌ عادي.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>ظلت برامج أخرى تغيّر %1 أثناء حفظه.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>تعذّرت قراءة %1 كاملًا كقائمة، لذا تُرك كما هو. افتحه في النافذة لترى ما أمكنت قراءته.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>أضف عنصرًا إلى آخر القائمة، دون نافذة.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>نص</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>اكتب القائمة إلى المخرج القياسي، «[ ] عنصر» في كل سطر.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>حدّد ملف قائمة واحدًا على الأكثر.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>تعذّرت كتابة القائمة إلى المخرج القياسي: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>لا شيء لإضافته: يحتاج كل --add إلى نص عنصر.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>لم يُضَف شيء إلى %1: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>لا يوجد ملف قائمة باسم %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 هو %2، وليس ملف قائمة.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>حجم %1 هو %L2 ميغابايت، أكبر مما يمكن أن يكون عليه ملف قائمة.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 لم يُضَف شيء.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>تعذّرت قراءة %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>رفض الخادم الاتصال.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>لم يُعثر على خادم بهذا الاسم.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>لم يُجب الخادم في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>أغلق الخادم الاتصال.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>فشل الاتصال الآمن بالخادم.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>الشبكة غير متاحة.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>لا يمكن استخدام سوى عناوين http وhttps.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>يبدأ العنوان بـ http://، لذا ستنتقل كلمة السر دون حماية.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>رد الخادم كبير جدًا.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>تعذّر التحقق من شهادة الخادم.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>رفض الخادم اسم المستخدم أو كلمة السر (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>أجاب الخادم بـ %1 عند %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>لا يحفظ الخادم أي تقويمات لهذا المستخدم.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>لم يُعثر على خدمة CalDAV عند %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>تعذّر بدء المستند.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>تعذّر إنهاء المستند.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>تحتاج القائمة صورة بحجم %L1 x %L2 بكسل؛ ولا تتجاوز صورة JPEG ‏%L3 بكسل في كل اتجاه.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>لا توجد ذاكرة كافية لصورة بحجم %L1 x %L2 بكسل.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>تعذّر ترميز الصورة.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>مجلد</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>أنبوب مسمّى</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>جهاز محارف</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>جهاز كتل</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>ملف غير عادي</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">رابط إلى %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>رابط إلى مجلد</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>رابط إلى أنبوب مسمّى</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>رابط إلى مقبس</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>رابط إلى جهاز محارف</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>رابط إلى جهاز كتل</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>تعذّر فتح المجلد %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>أبقت نافذة أخرى أو عملية أخرى من Checklist المجلد %1 مشغولًا مدة طويلة جدًا، لذا لم يُكتب شيء.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>احذف العنصر</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>نص العنصر</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>حرّر</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>انقل لأعلى</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>انقل لأسفل</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>احذف</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>المفاتيح</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>الوظيفة</translation>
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
        <translation>إضافة %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>إضافة %Ln عنصر</numerusform>
            <numerusform>إضافة عنصر واحد</numerusform>
            <numerusform>إضافة عنصرين</numerusform>
            <numerusform>إضافة %Ln عناصر</numerusform>
            <numerusform>إضافة %Ln عنصرًا</numerusform>
            <numerusform>إضافة %Ln عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln عنصر</numerusform>
            <numerusform>عنصر واحد</numerusform>
            <numerusform>عنصرين</numerusform>
            <numerusform>%Ln عناصر</numerusform>
            <numerusform>%Ln عنصرًا</numerusform>
            <numerusform>%Ln عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>حذف %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>التأشير على %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>إزالة التأشير عن %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>التأشير على %Ln عنصر</numerusform>
            <numerusform>التأشير على عنصر واحد</numerusform>
            <numerusform>التأشير على عنصرين</numerusform>
            <numerusform>التأشير على %Ln عناصر</numerusform>
            <numerusform>التأشير على %Ln عنصرًا</numerusform>
            <numerusform>التأشير على %Ln عنصر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>إزالة التأشير عن %Ln عنصر</numerusform>
            <numerusform>إزالة التأشير عن عنصر واحد</numerusform>
            <numerusform>إزالة التأشير عن عنصرين</numerusform>
            <numerusform>إزالة التأشير عن %Ln عناصر</numerusform>
            <numerusform>إزالة التأشير عن %Ln عنصرًا</numerusform>
            <numerusform>إزالة التأشير عن %Ln عنصر</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>تحرير %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>نقل %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>حذف %Ln عنصر</numerusform>
            <numerusform>حذف عنصر واحد</numerusform>
            <numerusform>حذف عنصرين</numerusform>
            <numerusform>حذف %Ln عناصر</numerusform>
            <numerusform>حذف %Ln عنصرًا</numerusform>
            <numerusform>حذف %Ln عنصر</numerusform>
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
        <translation>نافذة أخرى تزامن هذه القائمة.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>نافذة أخرى تزامن هذه القائمة: أوقف المزامنة هناك.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>تعذّرت قراءة رد الخادم.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>قطع الخادم رده قبل اكتماله.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>تمت المزامنة مع %1 في %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>رفض الخادم كلمة السر: اختر «زامن مع خادم…» لإدخالها مجددًا</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>تعذّر حفظ حالة المزامنة: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>المزامنة غير مكتملة: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>تعذّر التحقق من شهادة الخادم: اختر «زامن مع خادم…» لفحصها</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>غير متصل: لا تغييرات تنتظر</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>غير متصل: %Ln تغيير في الانتظار</numerusform>
            <numerusform>غير متصل: تغيير واحد في الانتظار</numerusform>
            <numerusform>غير متصل: تغييران في الانتظار</numerusform>
            <numerusform>غير متصل: %Ln تغييرات في الانتظار</numerusform>
            <numerusform>غير متصل: %Ln تغييرًا في الانتظار</numerusform>
            <numerusform>غير متصل: %Ln تغيير في الانتظار</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>نُقلت قائمة المهام إلى %1؛ اربطها مجددًا.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>أجاب الخادم بـ %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">أول مزامنة مع %1: عناصر أُرسلت إلى الخادم: %L2، وعناصر استُلمت منه: %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">لم يعد الخادم يعرف آخر مزامنة مع %1، لذا دُمجت القائمة وقائمة المهام من جديد؛ لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>حُرّر %1 على جهاز آخر أيضًا؛ احتُفظ بالنصين كليهما.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>حُذف %1 في جانب وحُرّر في الآخر؛ احتُفظ به.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>لا يمكن تغيير %1 على الخادم: لا يمكن تحرير مدخله هناك بأمان.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">رفض الخادم كلمة السر.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>أجاب الخادم بـ %1 على تغيير %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>أجاب الخادم بـ %1 أثناء جلب %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>المزامنة غير مكتملة: تعذّر حفظ القائمة، لذا ستُدمج مجددًا: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>تمت المزامنة مع %1، باستثناء عناصر تعذّرت قراءتها: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>لم تتم المزامنة: في انتظار إجابتك بشأن قائمة المهام %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>الخادم مشغول: ستُعاد المزامنة في %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>يحيل الخادم قائمة المهام إلى خادم آخر، %1: اختر «زامن مع خادم…» لربطها هناك.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">أول مزامنة مع %1: أُرسل إلى الخادم من العناصر %2، واستُلم منه %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>تمت المزامنة مع %1، باستثناء عناصر تتشارك المعرّف UID نفسه على الخادم: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>يعود %1 في %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>يعود %1 في %2 عند %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>أول مزامنة مع %1: لم يُرسل أي عنصر إلى الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: أُرسل عنصر واحد إلى الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: أُرسل عنصران إلى الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: أُرسلت %Ln عناصر إلى الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: أُرسل %Ln عنصرًا إلى الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: أُرسل %Ln عنصر إلى الخادم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>أول مزامنة مع %1: لم يُستلم أي عنصر من الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: استُلم عنصر واحد من الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: استُلم عنصران من الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: استُلمت %Ln عناصر من الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: استُلم %Ln عنصرًا من الخادم.</numerusform>
            <numerusform>أول مزامنة مع %1: استُلم %Ln عنصر من الخادم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>لم يُستلم أي عنصر من الخادم.</numerusform>
            <numerusform>استُلم عنصر واحد من الخادم.</numerusform>
            <numerusform>استُلم عنصران من الخادم.</numerusform>
            <numerusform>استُلمت %Ln عناصر من الخادم.</numerusform>
            <numerusform>استُلم %Ln عنصرًا من الخادم.</numerusform>
            <numerusform>استُلم %Ln عنصر من الخادم.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>أغلق</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>إشعار</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>زامن مع خادم</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>ال&amp;خادم:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>ا&amp;سم المستخدم:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;كلمة السر:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>الخادم</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>اسم المستخدم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة السر</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>ابحث عن قوائم المهام</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>أرسل كلمة السر عبر http:// غير المحمي، فيقرؤها أي أحد في الطريق</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;قوائم المهام:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>قوائم المهام</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>زامن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>أدخل عنوان الخادم، مثل https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>يجري البحث عن قوائم المهام…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>ثق بشهادة هذا الخادم رغم ذلك (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 طابق بصمتها مع مالك الخادم قبل الوثوق بها.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>قائمة مهام جديدة «%1»</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>ليس في الحساب أي قائمة مهام بعد؛ يمكن إنشاء واحدة.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>يجري إنشاء قائمة المهام…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>يحيلك الخادم إلى خادم آخر، %1. اختر «ابحث عن قوائم المهام» مجددًا للانتقال إليه باسم المستخدم وكلمة السر.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>قائمة تحقق بسيطة، محفوظة في ملف JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>ملف القائمة، يُنشأ عند أول تغيير (المبدئي: checklist.json في المجلد الحالي).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[ملف]</translation>
    </message>
</context>
</TS>
