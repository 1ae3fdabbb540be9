<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>Это папка.</translation>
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
        <translation>Состояние синхронизации</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>Папка %1 не существует, поэтому список нельзя в ней хранить. Изменения показываются и будут сохранены, как только папка появится.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Добавить пункт</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Отправить список по почте</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Сохранить как JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Список не сохранён</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>Не удалось сохранить список в %1.

%2

Изменение показано, но не сохранено; при следующем изменении сохранение будет выполнено снова.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln пункт, которого нет в этом списке</numerusform>
            <numerusform>%Ln пункта, которых нет в этом списке</numerusform>
            <numerusform>%Ln пунктов, которых нет в этом списке</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln пункт, не отмеченный в этом списке</numerusform>
            <numerusform>%Ln пункта, не отмеченных в этом списке</numerusform>
            <numerusform>%Ln пунктов, не отмеченных в этом списке</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %2; в ней отмечены: %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней отмечены: %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Добавить в список</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Отметить их</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Удалить отмеченные</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Скрыть отмеченные</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Найти…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Забыть подсказки</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Копировать список</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Печать…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Открыть список…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Перейти к полю нового пункта</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Отменено: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Повторено: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Добавить введённый пункт; сохранить правку</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Оставить изменённый текст как был</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Перейти к следующему или предыдущему элементу</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Отметить пункт или снять отметку</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Изменить текст пункта (или дважды щёлкнуть по нему)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Переместить пункт вверх или вниз (или перетащить)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Удалить пункт</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Открыть меню пункта</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Отменить последнее изменение</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Повторить действие</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Напечатать список</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Найти пункты; Escape очищает, затем закрывает</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Скрыть отмеченные пункты или снова показать их</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Открыть другой файл списка в новом окне</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Синхронизировать со связанным списком задач</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Вставить; каждая вставленная строка добавляет пункт</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Показать эти клавиши</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Новый пункт</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Введите новый пункт:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Вы действительно хотите удалить этот пункт?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Вы действительно хотите удалить все пункты?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Удалено: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Нет почтовой программы</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>Не удалось передать список почтовой программе.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Сохранить как %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Введите имя файла:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Не сохранено как %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>Не удалось сохранить список как %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Сохранено как %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>Список сохранён как %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Не напечатано</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>Не удалось напечатать список.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Открыть список</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Списки (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>Снята отметка с %Ln пункта.</numerusform>
            <numerusform>Снята отметка с %Ln пунктов.</numerusform>
            <numerusform>Снята отметка с %Ln пунктов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>Удалён %Ln отмеченный пункт.</numerusform>
            <numerusform>Удалено %Ln отмеченных пункта.</numerusform>
            <numerusform>Удалено %Ln отмеченных пунктов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>Добавлен %Ln пункт.</numerusform>
            <numerusform>Добавлено %Ln пункта.</numerusform>
            <numerusform>Добавлено %Ln пунктов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>Скрыт %Ln отмеченный пункт</numerusform>
            <numerusform>Скрыто %Ln отмеченных пункта</numerusform>
            <numerusform>Скрыто %Ln отмеченных пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Нет совпадений</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln совпадение</numerusform>
            <numerusform>%Ln совпадения</numerusform>
            <numerusform>%Ln совпадений</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Синхронизация с сервером…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Синхронизировать сейчас</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Остановить синхронизацию</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Синхронизация с сервером</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Пароль пользователя %1 для синхронизации с «%2»:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Не синхронизировано: выберите «Синхронизация с сервером…», чтобы ввести пароль</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Нет связки ключей, где можно хранить пароль, поэтому он будет запрашиваться при каждом открытии списка.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Прекратить синхронизацию этого списка с «%1»? И список, и список задач сохранят пункты, которые в них сейчас есть.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Открыть меню списка</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Открыть меню списка; на строке сначала идут команды пункта</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Увеличить текст окна</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Уменьшить текст окна</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Вернуть тексту окна фактический размер</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Связать список со списком задач на сервере или изменить связь</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>Список задач «%1» на сервере не содержит ни одного из пунктов, с которыми этот список синхронизировался в последний раз. Использовать его пункты вместо пунктов этого списка или сохранить все?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Взять пункты с сервера</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Сохранить все</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>Список задач «%1» на сервере теперь пуст. Очистить и этот список или снова отправить его пункты на сервер?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Очистить этот список</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Отправить снова</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Фактический размер</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>Пункт «%1» удалён на другом устройстве.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln пункт удалён на другом устройстве.</numerusform>
            <numerusform>%Ln пункта удалены на другом устройстве.</numerusform>
            <numerusform>%Ln пунктов удалены на другом устройстве.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>Списка задач «%1» больше нет на сервере. Создать его заново с пунктами этого списка или остановить синхронизацию?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Создать заново</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Новый список на основе этого…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>В меню списка «Недавние списки» открывает недавно открытый список, а «Новый список на основе этого…» начинает новый список на основе этого, все пункты без отметок</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Новый список на основе этого</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Новый список не сохранён</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>Не удалось сохранить новый список в %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 из %Ln выполнено</numerusform>
            <numerusform>%L1 из %Ln выполнено</numerusform>
            <numerusform>%L1 из %Ln выполнено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · скрыт %Ln пункт</numerusform>
            <numerusform>%1 · скрыто %Ln пункта</numerusform>
            <numerusform>%1 · скрыто %Ln пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Недавние списки</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Очистить недавние</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %Ln пункт, которого нет в этом списке; в ней отмечены: %2.</numerusform>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %Ln пункта, которых нет в этом списке; в ней отмечены: %2.</numerusform>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %Ln пунктов, которых нет в этом списке; в ней отмечены: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %Ln пункт, которого нет в этом списке.</numerusform>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %Ln пункта, которых нет в этом списке.</numerusform>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней есть %Ln пунктов, которых нет в этом списке.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней отмечен %Ln пункт, не отмеченный в этом списке.</numerusform>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней отмечены %Ln пункта, не отмеченных в этом списке.</numerusform>
            <numerusform>Программа синхронизации файлов оставила конфликтную копию списка, %1. В ней отмечено %Ln пунктов, не отмеченных в этом списке.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>Удалён %Ln пункт.</numerusform>
            <numerusform>Удалено %Ln пункта.</numerusform>
            <numerusform>Удалено %Ln пунктов.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Этот список открыт в окне Checklist. Выберите другое имя или сначала закройте это окно.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Файл не является объектом JSON, поэтому ни один пункт не удалось прочитать.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Файл перестаёт быть корректным JSON на байте %1; пункты после этого места прочитать не удалось.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Не удалось прочитать файл целиком: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Файл не является текстом UTF-8; он прочитан как Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">Символов, оказавшихся половиной суррогатной пары: %1; каждый показан как �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>Пункт %1 назван не целым числом; он помещён в конец списка.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>У пункта %1 нет текста, поэтому он пропущен.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>У пункта %1 нет состояния отметки; он показан неотмеченным.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>Пункт %1 содержит больше, чем текст и состояние отметки; остальное не сохраняется.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln символ оказался половиной суррогатной пары; каждый такой символ показан как �.</numerusform>
            <numerusform>%Ln символа оказались половиной суррогатной пары; каждый показан как �.</numerusform>
            <numerusform>%Ln символов оказались половиной суррогатной пары; каждый показан как �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>Список начинается пустым.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>Список показан таким, каким он был.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Список не прочитан</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 — это %2, а не файл списка, поэтому он оставлен как есть.

%3 При следующем изменении %1 будет заменён обычным файлом со списком.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>Размер %1 — %L2 МБ, больше, чем может быть у файла списка, поэтому он не прочитан.

%3 Перед следующим сохранением списка файл будет перемещён в %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Список прочитан частично</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Часть %1 не удалось прочитать:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … и ещё %Ln.</numerusform>
            <numerusform>
• … и ещё %Ln.</numerusform>
            <numerusform>
• … и ещё %Ln.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Показаны пункты, которые удалось прочитать.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Перед следующим сохранением списка исходный файл будет сохранён как %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Перед следующим сохранением списка файл будет перемещён в %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>Не удалось записать копию %1 нечитаемого файла: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Не удалось переместить %1 в %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>Папки, в которой он находился, %1, больше нет.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 — это %2, а не файл списка, поэтому он оставлен как есть. При следующем изменении он будет заменён обычным файлом.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Другие программы продолжали изменять %1 во время сохранения.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>Не удалось прочитать %1 целиком как список, поэтому он оставлен как есть. Откройте его в окне, чтобы увидеть, что удалось прочитать.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Добавить пункт в конец списка, без окна.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>текст</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Вывести список в стандартный вывод, по одному «[ ] пункт» в строке.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Укажите не более одного файла списка.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>Не удалось вывести список в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Нечего добавить: каждому --add нужен текст пункта.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>В %1 ничего не добавлено: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Файла списка %1 нет.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 — это %2, а не файл списка.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>Размер %1 — %L2 МБ, больше, чем может быть у файла списка.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Ничего не добавлено.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>Не удалось прочитать %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>Сервер отклонил соединение.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Сервер с таким именем не найден.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Сервер закрыл соединение.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>Не удалось установить защищённое соединение с сервером.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Сеть недоступна.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Можно использовать только адреса http и https.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>Адрес начинается с http://, поэтому пароль был бы передан без защиты.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>Ответ сервера слишком велик.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Не удалось проверить сертификат сервера.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Сервер отклонил имя пользователя или пароль (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>Сервер ответил %1 по адресу %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>На сервере нет календарей этого пользователя.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Служба CalDAV по адресу %1 не найдена.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Не удалось начать документ.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Не удалось завершить документ.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>Для списка нужно изображение %L1 x %L2 пикселей; изображение JPEG может быть не больше %L3 пикселей в каждую сторону.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Недостаточно памяти для изображения %L1 x %L2 пикселей.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Не удалось закодировать изображение.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>не обычный файл</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">ссылка (цель — %1)</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>ссылка на папку</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>ссылка на именованный канал</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>ссылка на сокет</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>ссылка на символьное устройство</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>ссылка на блочное устройство</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>Не удалось открыть папку %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Другое окно или процесс Checklist слишком долго занимали папку %1, поэтому ничего не записано.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Удалить пункт</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Текст пункта</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Действие</translation>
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
        <translation>Добавить %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Добавить %Ln пункт</numerusform>
            <numerusform>Добавить %Ln пункта</numerusform>
            <numerusform>Добавить %Ln пунктов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln пункт</numerusform>
            <numerusform>%Ln пункта</numerusform>
            <numerusform>%Ln пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Удалить %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Отметить %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Снять отметку с %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>Отметить %Ln пункт</numerusform>
            <numerusform>Отметить %Ln пункта</numerusform>
            <numerusform>Отметить %Ln пунктов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Снять отметку с %Ln пункта</numerusform>
            <numerusform>Снять отметку с %Ln пунктов</numerusform>
            <numerusform>Снять отметку с %Ln пунктов</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Изменить %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Переместить %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>Удалить %Ln пункт</numerusform>
            <numerusform>Удалить %Ln пункта</numerusform>
            <numerusform>Удалить %Ln пунктов</numerusform>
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
        <translation>Этот список синхронизирует другое окно.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Этот список синхронизирует другое окно: остановите синхронизацию там.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Не удалось прочитать ответ сервера.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>Сервер оборвал свой ответ.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Синхронизировано с %1 в %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>Сервер отклонил пароль: выберите «Синхронизация с сервером…», чтобы ввести его снова</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>Не удалось сохранить состояние синхронизации: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Синхронизация не завершена: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Не удалось проверить сертификат сервера: выберите «Синхронизация с сервером…», чтобы проверить его</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Не в сети: ожидающих изменений нет</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Не в сети: ожидает %Ln изменение</numerusform>
            <numerusform>Не в сети: ожидают %Ln изменения</numerusform>
            <numerusform>Не в сети: ожидают %Ln изменений</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>Список задач перемещён в %1; свяжите его снова.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Сервер ответил %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Первая синхронизация с %1: на сервер отправлено %L2, с сервера получено %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">Сервер больше не помнил последнюю синхронизацию с %1, поэтому список и список задач объединены заново; ничего не удалено.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>Пункт %1 изменён и на другом устройстве; сохранены оба текста.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>Пункт %1 удалён на одной стороне и изменён на другой; он сохранён.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>Пункт %1 нельзя изменить на сервере: его запись там нельзя безопасно изменить.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">Сервер отклонил пароль.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>Сервер ответил %1 на изменение %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>Сервер ответил %1 при получении %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Синхронизация не завершена: не удалось сохранить список, поэтому он будет объединён снова: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Синхронизировано с %1, кроме пунктов, которые не удалось прочитать: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Не синхронизировано: ожидается ваш ответ о списке задач %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>Сервер занят: повторная синхронизация в %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>Сервер перенаправляет список задач на другой сервер, %1: выберите «Синхронизация с сервером…», чтобы связать его там.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Первая синхронизация с %1: отправлено на сервер: %2, получено с него: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Синхронизировано с %1, кроме пунктов с одинаковым UID на сервере: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>Пункт %1 вернётся %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>Пункт %1 вернётся %2 в %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Первая синхронизация с %1: на сервер отправлен %Ln пункт.</numerusform>
            <numerusform>Первая синхронизация с %1: на сервер отправлено %Ln пункта.</numerusform>
            <numerusform>Первая синхронизация с %1: на сервер отправлено %Ln пунктов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Первая синхронизация с %1: с сервера получен %Ln пункт.</numerusform>
            <numerusform>Первая синхронизация с %1: с сервера получено %Ln пункта.</numerusform>
            <numerusform>Первая синхронизация с %1: с сервера получено %Ln пунктов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>С сервера получен %Ln пункт.</numerusform>
            <numerusform>С сервера получено %Ln пункта.</numerusform>
            <numerusform>С сервера получено %Ln пунктов.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Синхронизация с сервером</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Сервер:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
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
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Найти списки задач</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Отправить пароль по открытому http://, где его может прочитать любой по пути</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>Спис&amp;ки задач:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Списки задач</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Введите адрес сервера, например https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Поиск списков задач…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Всё равно доверять сертификату этого сервера (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Прежде чем доверять ему, сверьте его отпечаток с владельцем сервера.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Новый список задач «%1»</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>В учётной записи пока нет списков задач; можно создать новый.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Создание списка задач…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>Сервер перенаправляет вас на другой сервер, %1. Снова нажмите «Найти списки задач», чтобы перейти туда со своим именем пользователя и паролем.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Простой контрольный список, хранящийся в файле JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Файл списка, создаваемый при первом изменении (по умолчанию: checklist.json в текущей папке).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[ФАЙЛ]</translation>
    </message>
</context>
</TS>
