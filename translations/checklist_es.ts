<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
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
        <translation>Estado de la sincronización</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Carpeta no encontrada</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>La carpeta %1 no existe, así que la lista no se puede guardar allí. Los cambios se muestran y se guardarán cuando la carpeta exista.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir elemento</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Enviar por correo</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Guardar como JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Lista no guardada</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>No se pudo guardar la lista en %1.

%2

El cambio se muestra pero no se conserva; el próximo cambio intentará guardar de nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln elemento que falta en esta lista</numerusform>
            <numerusform>%Ln elementos que faltan en esta lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln elemento que esta lista no tiene marcado</numerusform>
            <numerusform>%Ln elementos que esta lista no tiene marcados</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Contiene %2 y marca %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Contiene %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Marca %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Marcarlos</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Eliminar elementos marcados</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Ocultar elementos marcados</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Buscar…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Olvidar sugerencias</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Copiar lista</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Abrir lista…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Ir al campo de nuevo elemento</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Deshecho: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Rehecho: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Añadir elemento; guardar edición</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Descartar la edición</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Ir al control siguiente o al anterior</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Marcar o desmarcar el elemento</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Editar el texto (o doble clic)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Subir o bajar (o arrastrar el texto)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Eliminar el elemento</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Abrir el menú del elemento</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Volver a hacerlo</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Imprimir la lista</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Buscar; Escape borra y cierra</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Ocultar o mostrar los marcados</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Abrir otra lista en otra ventana</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Sincronizar con la lista de tareas</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Pegar; una línea, un elemento</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Mostrar estas teclas</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Nuevo elemento</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Introduzca un nuevo elemento:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>¿Está seguro de que quiere eliminar este elemento?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>¿Está seguro de que quiere eliminar todos los elementos?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Eliminado: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>No hay programa de correo</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>No se pudo pasar la lista a un programa de correo.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Guardar como %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Introduzca un nombre de archivo:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>No guardado como %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>No se pudo guardar la lista como %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Guardado como %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>La lista se ha guardado como %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>No impreso</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>No se pudo imprimir la lista.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Listas (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>%Ln elemento desmarcado.</numerusform>
            <numerusform>%Ln elementos desmarcados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>%Ln elemento marcado eliminado.</numerusform>
            <numerusform>%Ln elementos marcados eliminados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln elemento añadido.</numerusform>
            <numerusform>%Ln elementos añadidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln elemento marcado oculto</numerusform>
            <numerusform>%Ln elementos marcados ocultos</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln coincidencia</numerusform>
            <numerusform>%Ln coincidencias</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Sincronizar con servidor…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Dejar de sincronizar</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Sincronizar con servidor</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Contraseña de %1 para sincronizar con «%2»:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>No sincronizado: Sincronizar con servidor… para introducir la contraseña</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>No hay ningún llavero donde guardar la contraseña, así que se pedirá cada vez que se abra la lista.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>¿Dejar de sincronizar esta lista con «%1»? La lista y la lista de tareas conservan los elementos que tienen ahora.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Abrir el menú de la lista</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Abrir el menú de la lista; en una fila, primero las opciones del elemento</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Agrandar el texto de la ventana</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Reducir el texto de la ventana</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Mostrar el texto de la ventana a tamaño real</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Vincular la lista a una lista de tareas de un servidor, o cambiar el vínculo</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>La lista de tareas «%1» del servidor no contiene ninguno de los elementos con los que esta lista se sincronizó por última vez. ¿Usar sus elementos en lugar de los de esta lista, o conservar ambos?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Usar los del servidor</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>La lista de tareas «%1» del servidor está vacía ahora. ¿Vaciar también esta lista, o volver a subir sus elementos al servidor?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Vaciar esta lista</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Volver a subir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>«%1» se eliminó en otro dispositivo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln elemento se eliminó en otro dispositivo.</numerusform>
            <numerusform>%Ln elementos se eliminaron en otro dispositivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>La lista de tareas «%1» ya no está en el servidor. ¿Volver a crearla con los elementos de esta lista, o dejar de sincronizar?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Volver a crearla</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Nueva lista a partir de esta…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>En el menú de la lista, «Abrir reciente» abre una lista abierta hace poco, y «Nueva lista a partir de esta…» empieza una lista nueva a partir de esta, con todos los elementos sin marcar</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Nueva lista a partir de esta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Nueva lista no guardada</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>No se pudo guardar la nueva lista en %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 de %Ln hechos</numerusform>
            <numerusform>%L1 de %Ln hechos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln oculto</numerusform>
            <numerusform>%1 · %Ln ocultos</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Borrar recientes</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Contiene %Ln elemento que falta en esta lista y marca %2.</numerusform>
            <numerusform>Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Contiene %Ln elementos que faltan en esta lista y marca %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Contiene %Ln elemento que falta en esta lista.</numerusform>
            <numerusform>Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Contiene %Ln elementos que faltan en esta lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Marca %Ln elemento que esta lista no tiene marcado.</numerusform>
            <numerusform>Una herramienta de sincronización de archivos dejó una copia en conflicto de la lista: %1. Marca %Ln elementos que esta lista no tiene marcados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln elemento eliminado.</numerusform>
            <numerusform>%Ln elementos eliminados.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Esa lista está abierta en una ventana de Checklist. Elija otro nombre o cierre antes esa ventana.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>El archivo no es un objeto JSON, así que no se pudo leer ningún elemento.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>El archivo deja de ser JSON válido en el byte %1; los elementos posteriores no se pudieron leer.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>No se pudo leer el archivo completo: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>El archivo no es texto UTF-8; se ha leído como Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 caracteres eran la mitad de un par sustituto; cada uno se muestra como �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>El elemento %1 no tiene por nombre un número entero; se ha puesto al final de la lista.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>El elemento %1 no tiene texto, así que se ha omitido.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>El elemento %1 no tiene estado de marcado; se muestra sin marcar.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>El elemento %1 contiene más que su texto y su estado de marcado; el resto no se conserva.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln carácter era la mitad de un par sustituto; se muestra como �.</numerusform>
            <numerusform>%Ln caracteres eran la mitad de un par sustituto; cada uno se muestra como �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>La lista empieza vacía.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>La lista se muestra como estaba.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Lista no leída</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 es %2, no un archivo de lista, así que no se ha tocado.

%3 El próximo cambio sustituirá %1 por un archivo normal con la lista.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 ocupa %L2 MB, más de lo que puede ocupar un archivo de lista, así que no se ha leído.

%3 Antes de guardar la lista la próxima vez, el archivo se moverá a %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Lista leída en parte</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Parte de %1 no se pudo leer:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … y %Ln problema más.</numerusform>
            <numerusform>
• … y %Ln problemas más.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Se muestran los elementos que se pudieron leer.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Antes de guardar la lista la próxima vez, el archivo original se conserva como %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Antes de guardar la lista la próxima vez, el archivo se mueve a %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>No se pudo escribir la copia %1 del archivo ilegible: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>No se pudo mover %1 a %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>La carpeta que lo contenía, %1, ya no existe.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 es %2, no un archivo de lista, así que no se ha tocado. El próximo cambio lo sustituirá por un archivo normal.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Otros programas siguieron cambiando %1 mientras se guardaba.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>%1 no se pudo leer entero como lista, así que se dejó como estaba. Ábralo en la ventana para ver lo que se pudo leer.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Añadir un elemento al final de la lista, sin ventana.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>texto</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Escribir la lista en la salida estándar, un «[ ] elemento» por línea.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Indique como mucho un archivo de lista.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>No se pudo escribir la lista en la salida estándar: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Nada que añadir: cada --add necesita el texto de un elemento.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>No se añadió nada a %1: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>No existe el archivo de lista %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 es %2, no un archivo de lista.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 ocupa %L2 MB, más de lo que puede ocupar un archivo de lista.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 No se añadió nada.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>No se pudo leer %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>El servidor rechazó la conexión.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>No se encontró ningún servidor con ese nombre.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>El servidor no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>El servidor cerró la conexión.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>Falló la conexión segura con el servidor.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>La red no está disponible.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Solo se pueden usar direcciones http y https.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>La dirección empieza por http://, así que la contraseña viajaría sin protección.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>La respuesta del servidor era demasiado grande.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>No se pudo verificar el certificado del servidor.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>El servidor respondió %1 en %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>El servidor no tiene calendarios para este usuario.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>No se encontró ningún servicio CalDAV en %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>No se pudo empezar el documento.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>No se pudo terminar el documento.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>La lista necesita una imagen de %L1 × %L2 píxeles; una imagen JPEG puede tener como mucho %L3 píxeles en cada dirección.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>No hay memoria suficiente para una imagen de %L1 × %L2 píxeles.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>No se pudo codificar la imagen.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo de bloques</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>algo distinto de un archivo normal</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">un enlace a %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un enlace a una carpeta</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>un enlace a una tubería con nombre</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>un enlace a un socket</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>un enlace a un dispositivo de caracteres</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>un enlace a un dispositivo de bloques</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>No se pudo abrir la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Otra ventana u otro proceso de Checklist mantuvo ocupada la carpeta %1 demasiado tiempo, así que no se escribió nada.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Texto del elemento</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Acción</translation>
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
        <translation>Añadir %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Añadir %Ln elemento</numerusform>
            <numerusform>Añadir %Ln elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Eliminar %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Marcar %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Desmarcar %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>Marcar %Ln elemento</numerusform>
            <numerusform>Marcar %Ln elementos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Desmarcar %Ln elemento</numerusform>
            <numerusform>Desmarcar %Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Editar %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Mover %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>Eliminar %Ln elemento</numerusform>
            <numerusform>Eliminar %Ln elementos</numerusform>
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
        <translation>Otra ventana sincroniza esta lista.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Otra ventana sincroniza esta lista: deje de sincronizar allí.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>No se pudo leer la respuesta del servidor.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>El servidor cortó su respuesta antes de tiempo.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Sincronizado con %1 a las %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>El servidor rechazó la contraseña: Sincronizar con servidor… para introducirla de nuevo</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>No se pudo guardar el estado de la sincronización: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Sincronización incompleta: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>No se pudo verificar el certificado del servidor: Sincronizar con servidor… para comprobarlo</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Sin conexión: no hay cambios pendientes</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Sin conexión: %Ln cambio pendiente</numerusform>
            <numerusform>Sin conexión: %Ln cambios pendientes</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>La lista de tareas se ha trasladado a %1; vincúlela de nuevo.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>El servidor respondió %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Primera sincronización con %1 — enviados al servidor: %L2; recibidos del servidor: %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">El servidor ya no conocía la última sincronización con %1, así que la lista y la lista de tareas se han combinado de nuevo; no se ha quitado nada.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 también se editó en otro dispositivo; se conservan ambos textos.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 se eliminó en un lado y se editó en el otro; se conserva.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1 no se puede cambiar en el servidor: su entrada allí no se puede editar de forma segura.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">El servidor rechazó la contraseña.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>El servidor respondió %1 a un cambio de %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>El servidor respondió %1 al obtener %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Sincronización incompleta: no se pudo guardar la lista, así que se fusionará de nuevo: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Sincronizado con %1, salvo los elementos que no se pudieron leer: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>No sincronizado: esperando su respuesta sobre la lista de tareas %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>El servidor está ocupado: se sincronizará de nuevo a las %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>El servidor remite la lista de tareas a otro servidor, %1: Sincronizar con servidor… para vincularla allí.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Primera sincronización con %1: elementos enviados al servidor: %2; recibidos de él: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Sincronizado con %1, salvo los elementos que comparten un mismo UID en el servidor: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 vuelve el %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 vuelve el %2 a las %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Primera sincronización con %1: %Ln elemento enviado al servidor.</numerusform>
            <numerusform>Primera sincronización con %1: %Ln elementos enviados al servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Primera sincronización con %1: %Ln elemento recibido del servidor.</numerusform>
            <numerusform>Primera sincronización con %1: %Ln elementos recibidos del servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>%Ln elemento recibido del servidor.</numerusform>
            <numerusform>%Ln elementos recibidos del servidor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Sincronizar con servidor</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Buscar listas de tareas</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Enviar la contraseña por http:// sin cifrar, legible por cualquiera en el camino</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Listas de tareas:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listas de tareas</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Introduzca la dirección del servidor, por ejemplo https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Buscando listas de tareas…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Confiar de todos modos en el certificado de este servidor (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Compruebe su huella digital con el responsable del servidor antes de confiar en él.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Nueva lista de tareas «%1»</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>La cuenta aún no tiene listas de tareas; se puede crear una nueva.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Creando la lista de tareas…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>El servidor le remite a otro servidor, %1. Use de nuevo «Buscar listas de tareas» para ir allí con su nombre de usuario y contraseña.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Una lista de comprobación sencilla, guardada en un archivo JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>El archivo de lista, creado con el primer cambio (predeterminado: checklist.json en la carpeta actual).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[ARCHIVO]</translation>
    </message>
</context>
</TS>
