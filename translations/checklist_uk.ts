<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>Це тека.</translation>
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
        <translation>Стан синхронізації</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Теку не знайдено</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>Теки %1 не існує, тому список не можна в ній зберігати. Зміни показано, і їх буде збережено, щойно тека з’явиться.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Додати пункт</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Надіслати список поштою</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Зберегти як PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Зберегти як JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Вилучити все</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Список не збережено</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>Не вдалося зберегти список до %1.

%2

Зміну показано, але не збережено; під час наступної зміни збереження буде виконано знову.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln пункт, якого немає в цьому списку</numerusform>
            <numerusform>%Ln пункти, яких немає в цьому списку</numerusform>
            <numerusform>%Ln пунктів, яких немає в цьому списку</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln пункт, не позначений у цьому списку</numerusform>
            <numerusform>%Ln пункти, не позначені в цьому списку</numerusform>
            <numerusform>%Ln пунктів, не позначених у цьому списку</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %2; у ній позначено: %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній позначено: %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Додати до списку</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Позначити їх</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Вернути</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Вернути: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Повторити: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Зняти всі позначки</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Вилучити позначені</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Сховати позначені</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Знайти…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Забути підказки</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Копіювати список</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Друкувати…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Відкрити список…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Перейти до поля нового пункту</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Вернуто: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Повторено: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Додати введений пункт; зберегти правку</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Залишити змінений текст як був</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Перейти до наступного або попереднього елемента</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Позначити пункт або зняти позначку</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Змінити текст пункту (або двічі клацнути на ньому)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Пересунути пункт вгору або вниз (або перетягнути)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Вилучити пункт</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Відкрити меню пункту</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Вернути останню зміну</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Повторити дію</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Надрукувати список</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Знайти пункти; Escape очищає, потім закриває</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Сховати позначені пункти або знову показати їх</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Відкрити інший файл списку в новому вікні</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Синхронізувати з пов’язаним списком завдань</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Вставити; кожен вставлений рядок додає пункт</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Показати ці клавіші</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Новий пункт</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Введіть новий пункт:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Підтвердження вилучення</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Ви справді хочете вилучити цей пункт?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Ви справді хочете вилучити всі пункти?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Вилучено: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Немає поштової програми</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>Не вдалося передати список поштовій програмі.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Зберегти як %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Введіть назву файла:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Не збережено як %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>Не вдалося зберегти список як %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Збережено як %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>Список збережено як %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Не надруковано</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>Не вдалося надрукувати список.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Відкрити список</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Списки (*.json);;Усі файли (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>Знято позначку з %Ln пункту.</numerusform>
            <numerusform>Знято позначку з %Ln пунктів.</numerusform>
            <numerusform>Знято позначку з %Ln пунктів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>Вилучено %Ln позначений пункт.</numerusform>
            <numerusform>Вилучено %Ln позначені пункти.</numerusform>
            <numerusform>Вилучено %Ln позначених пунктів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>Додано %Ln пункт.</numerusform>
            <numerusform>Додано %Ln пункти.</numerusform>
            <numerusform>Додано %Ln пунктів.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>Сховано %Ln позначений пункт</numerusform>
            <numerusform>Сховано %Ln позначені пункти</numerusform>
            <numerusform>Сховано %Ln позначених пунктів</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Немає збігів</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln збіг</numerusform>
            <numerusform>%Ln збіги</numerusform>
            <numerusform>%Ln збігів</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Підказки</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Синхронізація з сервером…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронізувати зараз</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Зупинити синхронізацію</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Синхронізація з сервером</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Пароль користувача %1 для синхронізації з «%2»:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Не синхронізовано: виберіть «Синхронізація з сервером…», щоб ввести пароль</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Немає в’язки ключів, де можна зберігати пароль, тому його буде запитано під час кожного відкриття списку.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Припинити синхронізацію цього списку з «%1»? І список, і список завдань збережуть пункти, які в них зараз є.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Відкрити меню списку</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Відкрити меню списку; на рядку спершу йдуть команди пункту</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Збільшити текст вікна</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Зменшити текст вікна</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Повернути тексту вікна справжній розмір</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Пов’язати список зі списком завдань на сервері або змінити зв’язок</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>Список завдань «%1» на сервері не містить жодного з пунктів, з якими цей список синхронізувався востаннє. Використати його пункти замість пунктів цього списку чи зберегти все?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Взяти пункти з сервера</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Зберегти все</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>Список завдань «%1» на сервері тепер порожній. Спорожнити і цей список чи знову надіслати його пункти на сервер?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Спорожнити цей список</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Надіслати знову</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Справжній розмір</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>Пункт «%1» видалено на іншому пристрої.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln пункт видалено на іншому пристрої.</numerusform>
            <numerusform>%Ln пункти видалено на іншому пристрої.</numerusform>
            <numerusform>%Ln пунктів видалено на іншому пристрої.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>Списку завдань «%1» більше немає на сервері. Створити його знову з пунктами цього списку чи зупинити синхронізацію?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Створити знову</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Новий список на основі цього…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>У меню списку «Недавні списки» відкриває нещодавно відкритий список, а «Новий список на основі цього…» починає новий список на основі цього, усі пункти без позначок</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Новий список на основі цього</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Новий список не збережено</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>Не вдалося зберегти новий список у %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 з %Ln виконано</numerusform>
            <numerusform>%L1 з %Ln виконано</numerusform>
            <numerusform>%L1 з %Ln виконано</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · сховано %Ln пункт</numerusform>
            <numerusform>%1 · сховано %Ln пункти</numerusform>
            <numerusform>%1 · сховано %Ln пунктів</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Недавні списки</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Очистити недавні</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %Ln пункт, якого немає в цьому списку; у ній позначено: %2.</numerusform>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %Ln пункти, яких немає в цьому списку; у ній позначено: %2.</numerusform>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %Ln пунктів, яких немає в цьому списку; у ній позначено: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %Ln пункт, якого немає в цьому списку.</numerusform>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %Ln пункти, яких немає в цьому списку.</numerusform>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній є %Ln пунктів, яких немає в цьому списку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній позначено %Ln пункт, не позначений у цьому списку.</numerusform>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній позначено %Ln пункти, не позначені в цьому списку.</numerusform>
            <numerusform>Програма синхронізації файлів залишила конфліктну копію списку, %1. У ній позначено %Ln пунктів, не позначених у цьому списку.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>Вилучено %Ln пункт.</numerusform>
            <numerusform>Вилучено %Ln пункти.</numerusform>
            <numerusform>Вилучено %Ln пунктів.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Цей список відкрито у вікні Checklist. Виберіть іншу назву або спершу закрийте це вікно.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Файл не є об’єктом JSON, тому жодного пункту не вдалося прочитати.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Файл перестає бути коректним JSON на байті %1; пункти після цього місця прочитати не вдалося.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Не вдалося прочитати файл повністю: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Файл не є текстом UTF-8; його прочитано як Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">Символів, що виявилися половиною сурогатної пари: %1; кожен показано як �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>Пункт %1 названо не цілим числом; його поміщено в кінець списку.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>Пункт %1 не має тексту, тому його пропущено.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>Пункт %1 не має стану позначки; його показано непозначеним.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>Пункт %1 містить більше, ніж текст і стан позначки; решту не буде збережено.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln символ виявився половиною сурогатної пари; кожен такий символ показано як �.</numerusform>
            <numerusform>%Ln символи виявилися половиною сурогатної пари; кожен показано як �.</numerusform>
            <numerusform>%Ln символів виявилися половиною сурогатної пари; кожен показано як �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>Список починається порожнім.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>Список показано таким, яким він був.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Список не прочитано</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 — це %2, а не файл списку, тому його залишено як є.

%3 Під час наступної зміни %1 буде замінено звичайним файлом зі списком.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>Розмір %1 — %L2 МБ, більше, ніж може бути у файла списку, тому його не прочитано.

%3 Перед наступним збереженням списку файл буде пересунуто до %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Список прочитано частково</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Не вдалося прочитати файл: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Частину %1 не вдалося прочитати:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … і ще %Ln.</numerusform>
            <numerusform>
• … і ще %Ln.</numerusform>
            <numerusform>
• … і ще %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Показано пункти, які вдалося прочитати.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Перед наступним збереженням списку початковий файл буде збережено як %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Перед наступним збереженням списку файл буде пересунуто до %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>Не вдалося записати копію %1 непридатного до читання файла: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Не вдалося пересунути %1 до %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>Теки, у якій він був, %1, більше немає.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 — це %2, а не файл списку, тому його залишено як є. Під час наступної зміни його буде замінено звичайним файлом.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Інші програми весь час змінювали %1 під час збереження.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>Не вдалося прочитати %1 повністю як список, тому його залишено як є. Відкрийте його у вікні, щоб побачити, що вдалося прочитати.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Додати пункт у кінець списку, без вікна.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>текст</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Вивести список у стандартний вивід, по одному «[ ] пункт» у рядку.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Вкажіть не більше одного файлу списку.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>Не вдалося вивести список у стандартний вивід: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Нічого додати: кожному --add потрібен текст пункту.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>До %1 нічого не додано: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Файлу списку %1 немає.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 — це %2, а не файл списку.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>Розмір %1 — %L2 МБ, більше, ніж може бути у файла списку.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Нічого не додано.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>Не вдалося прочитати %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>Сервер відхилив з’єднання.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Сервер із такою назвою не знайдено.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Сервер не відповів вчасно.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Сервер закрив з’єднання.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>Не вдалося встановити захищене з’єднання з сервером.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Мережа недоступна.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Можна використовувати лише адреси http і https.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>Адреса починається з http://, тому пароль було б передано без захисту.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>Відповідь сервера завелика.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Не вдалося перевірити сертифікат сервера.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Сервер відхилив ім’я користувача або пароль (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>Сервер відповів %1 за адресою %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>На сервері немає календарів цього користувача.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Службу CalDAV за адресою %1 не знайдено.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Не вдалося почати документ.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Не вдалося завершити документ.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>Для списку потрібне зображення %L1 x %L2 пікселів; зображення JPEG може мати не більше %L3 пікселів у кожному напрямку.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Недостатньо пам’яті для зображення %L1 x %L2 пікселів.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Не вдалося закодувати зображення.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>іменований канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьний пристрій</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блоковий пристрій</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не звичайний файл</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">посилання (ціль — %1)</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>посилання на теку</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>посилання на іменований канал</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>посилання на сокет</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>посилання на символьний пристрій</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>посилання на блоковий пристрій</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>Не вдалося відкрити теку %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Інше вікно або процес Checklist надто довго займали теку %1, тому нічого не записано.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Вилучити пункт</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Текст пункту</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Пересунути вгору</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Пересунути вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Вилучити</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Клавіша</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Дія</translation>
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
        <translation>Додати %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Додати %Ln пункт</numerusform>
            <numerusform>Додати %Ln пункти</numerusform>
            <numerusform>Додати %Ln пунктів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln пункт</numerusform>
            <numerusform>%Ln пункти</numerusform>
            <numerusform>%Ln пунктів</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Вилучити %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Позначити %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Зняти позначку з %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>Позначити %Ln пункт</numerusform>
            <numerusform>Позначити %Ln пункти</numerusform>
            <numerusform>Позначити %Ln пунктів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Зняти позначку з %Ln пункту</numerusform>
            <numerusform>Зняти позначку з %Ln пунктів</numerusform>
            <numerusform>Зняти позначку з %Ln пунктів</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Змінити %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Пересунути %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>Вилучити %Ln пункт</numerusform>
            <numerusform>Вилучити %Ln пункти</numerusform>
            <numerusform>Вилучити %Ln пунктів</numerusform>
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
        <translation>Цей список синхронізує інше вікно.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Цей список синхронізує інше вікно: зупиніть синхронізацію там.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Не вдалося прочитати відповідь сервера.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>Сервер обірвав свою відповідь.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Синхронізовано з %1 о %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>Сервер відхилив пароль: виберіть «Синхронізація з сервером…», щоб ввести його знову</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>Не вдалося зберегти стан синхронізації: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Синхронізацію не завершено: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Не вдалося перевірити сертифікат сервера: виберіть «Синхронізація з сервером…», щоб перевірити його</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Поза мережею: змін в очікуванні немає</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Поза мережею: очікує %Ln зміна</numerusform>
            <numerusform>Поза мережею: очікують %Ln зміни</numerusform>
            <numerusform>Поза мережею: очікують %Ln змін</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>Список завдань пересунуто до %1; пов’яжіть його знову.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Сервер відповів %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Перша синхронізація з %1: на сервер надіслано %L2, із сервера отримано %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">Сервер більше не пам’ятав останню синхронізацію з %1, тому список і список завдань об’єднано заново; нічого не вилучено.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>Пункт %1 змінено й на іншому пристрої; збережено обидва тексти.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>Пункт %1 вилучено з одного боку і змінено з іншого; його збережено.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>Пункт %1 не можна змінити на сервері: його запис там не можна безпечно змінити.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">Сервер відхилив пароль.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>Сервер відповів %1 на зміну %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>Сервер відповів %1 під час отримання %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Синхронізацію не завершено: не вдалося зберегти список, тому його буде об’єднано знову: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Синхронізовано з %1, окрім пунктів, які не вдалося прочитати: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Не синхронізовано: очікується ваша відповідь щодо списку завдань %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>Сервер зайнятий: повторна синхронізація о %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>Сервер переспрямовує список завдань на інший сервер, %1: виберіть «Синхронізація з сервером…», щоб пов’язати його там.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Перша синхронізація з %1: надіслано на сервер: %2, отримано з нього: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Синхронізовано з %1, окрім пунктів з однаковим UID на сервері: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>Пункт %1 повернеться %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>Пункт %1 повернеться %2 о %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Перша синхронізація з %1: на сервер надіслано %Ln пункт.</numerusform>
            <numerusform>Перша синхронізація з %1: на сервер надіслано %Ln пункти.</numerusform>
            <numerusform>Перша синхронізація з %1: на сервер надіслано %Ln пунктів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Перша синхронізація з %1: із сервера отримано %Ln пункт.</numerusform>
            <numerusform>Перша синхронізація з %1: із сервера отримано %Ln пункти.</numerusform>
            <numerusform>Перша синхронізація з %1: із сервера отримано %Ln пунктів.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>Із сервера отримано %Ln пункт.</numerusform>
            <numerusform>Із сервера отримано %Ln пункти.</numerusform>
            <numerusform>Із сервера отримано %Ln пунктів.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Сповіщення</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Синхронізація з сервером</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Сервер:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Ім’я користувача:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Пароль:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Ім’я користувача</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Знайти списки завдань</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Надіслати пароль відкритим http://, де його може прочитати будь-хто на шляху</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>Спис&amp;ки завдань:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Списки завдань</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Синхронізувати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Введіть адресу сервера, наприклад https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Пошук списків завдань…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Однаково довіряти сертифікату цього сервера (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Перш ніж довіряти йому, звірте його відбиток із власником сервера.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Новий список завдань «%1»</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>В обліковому записі ще немає списків завдань; можна створити новий.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Створення списку завдань…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>Сервер переспрямовує вас на інший сервер, %1. Знову натисніть «Знайти списки завдань», щоб перейти туди зі своїм ім’ям користувача і паролем.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Простий список для позначок, що зберігається у файлі JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Файл списку, який створюється під час першої зміни (типово: checklist.json у поточній теці).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[ФАЙЛ]</translation>
    </message>
</context>
</TS>
