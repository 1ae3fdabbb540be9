<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>É uma pasta.</translation>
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
        <translation>Estado da sincronização</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Pasta não encontrada</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>A pasta %1 não existe, então a lista não pode ser guardada nela. As alterações são mostradas e serão salvas quando a pasta existir.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Enviar lista por e-mail</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Salvar como JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Excluir tudo</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Lista não salva</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>Não foi possível salvar a lista em %1.

%2

A alteração é mostrada, mas não guardada; a próxima alteração tentará salvar de novo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln item que falta nesta lista</numerusform>
            <numerusform>%Ln itens que faltam nesta lista</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln item desmarcado nesta lista</numerusform>
            <numerusform>%Ln itens desmarcados nesta lista</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela contém %2 e marca %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela contém %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela marca %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Adicionar à lista</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Marcá-los</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todos</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Excluir itens marcados</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Ocultar itens marcados</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Localizar…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Esquecer sugestões</translation>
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
        <translation>Ir para o campo de novo item</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Desfeito: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Refeito: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Adicionar o item digitado; manter um texto editado</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Deixar um texto editado como estava</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Ir para o controle seguinte ou anterior</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Marcar ou desmarcar o item</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Editar o texto do item (ou clicar duas vezes nele)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Mover o item para cima ou para baixo (ou arrastá-lo)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Excluir o item</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Abrir o menu do item</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Desfazer a última alteração</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Refazê-la</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Imprimir a lista</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Localizar itens; Esc limpa e depois fecha</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Ocultar os itens marcados ou mostrá-los novamente</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Abrir outro arquivo de lista em uma nova janela</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Sincronizar agora com a lista de tarefas, depois de vinculada</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Colar; cada linha colada adiciona um item</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Mostrar estas teclas</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Novo item</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Digite um novo item:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Deseja realmente excluir este item?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Deseja realmente excluir todos os itens?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Excluído: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Nenhum programa de e-mail</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>Não foi possível entregar a lista a um programa de e-mail.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Salvar como %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Digite um nome de arquivo:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Não salvo como %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>Não foi possível salvar a lista como %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Salvo como %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>A lista foi salva como %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Não impresso</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>Não foi possível imprimir a lista.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Abrir lista</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Listas (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>%Ln item desmarcado.</numerusform>
            <numerusform>%Ln itens desmarcados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>%Ln item marcado excluído.</numerusform>
            <numerusform>%Ln itens marcados excluídos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln item adicionado.</numerusform>
            <numerusform>%Ln itens adicionados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln item marcado oculto</numerusform>
            <numerusform>%Ln itens marcados ocultos</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Nenhuma correspondência</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln correspondência</numerusform>
            <numerusform>%Ln correspondências</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Sincronizar com servidor…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Parar de sincronizar</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Sincronizar com servidor</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Senha de %1 para sincronizar com “%2”:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Não sincronizado: Sincronizar com servidor… para digitar a senha</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Não há chaveiro para guardar a senha, então ela será pedida sempre que a lista for aberta.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Parar de sincronizar esta lista com “%1”? A lista e a lista de tarefas mantêm os itens que têm agora.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Abrir o menu da lista</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Abrir o menu da lista; em uma linha, as opções do item vêm primeiro</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Aumentar o texto da janela</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Diminuir o texto da janela</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Mostrar o texto da janela no tamanho real</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Vincular a lista a uma lista de tarefas em um servidor, ou alterar o vínculo</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>A lista de tarefas “%1” no servidor não contém nenhum dos itens com que esta lista foi sincronizada pela última vez. Usar os itens dela no lugar dos desta lista, ou manter os dois?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Usar os do servidor</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Manter os dois</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>A lista de tarefas “%1” no servidor agora está vazia. Esvaziar esta lista também, ou enviar os itens dela ao servidor de novo?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Esvaziar esta lista</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Enviar de novo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamanho real</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>“%1” foi excluído em outro dispositivo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln item foi excluído em outro dispositivo.</numerusform>
            <numerusform>%Ln itens foram excluídos em outro dispositivo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>A lista de tarefas “%1” não está mais no servidor. Criá-la de novo com os itens desta lista, ou parar de sincronizar?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Criar de novo</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Nova lista a partir desta…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>No menu da lista, “Abrir recente” abre uma lista aberta recentemente, e “Nova lista a partir desta…” começa uma lista nova a partir desta, com todos os itens desmarcados</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Nova lista a partir desta</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Nova lista não salva</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>Não foi possível salvar a nova lista em %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 de %Ln concluídos</numerusform>
            <numerusform>%L1 de %Ln concluídos</numerusform>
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
        <translation>Abrir recente</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Limpar recentes</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela contém %Ln item que falta nesta lista e marca %2.</numerusform>
            <numerusform>Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela contém %Ln itens que faltam nesta lista e marca %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela contém %Ln item que falta nesta lista.</numerusform>
            <numerusform>Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela contém %Ln itens que faltam nesta lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela marca %Ln item desmarcado nesta lista.</numerusform>
            <numerusform>Uma ferramenta de sincronização de arquivos deixou uma cópia em conflito da lista: %1. Ela marca %Ln itens desmarcados nesta lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln item excluído.</numerusform>
            <numerusform>%Ln itens excluídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Essa lista está aberta em uma janela do Checklist. Escolha outro nome ou feche essa janela antes.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>O arquivo não é um objeto JSON, então nenhum item pôde ser lido.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>O arquivo deixa de ser JSON válido no byte %1; os itens depois desse ponto não puderam ser lidos.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Não foi possível ler o arquivo inteiro: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>O arquivo não é texto UTF-8; ele foi lido como Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 caracteres eram metade de um par substituto; cada um é mostrado como �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>O item %1 não tem como nome um número inteiro; ele foi posto no fim da lista.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>O item %1 não tem texto, então foi deixado de fora.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>O item %1 não tem estado de marcação; ele é mostrado desmarcado.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>O item %1 contém mais do que seu texto e estado de marcação; o restante não é mantido.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln caractere era metade de um par substituto; ele é mostrado como �.</numerusform>
            <numerusform>%Ln caracteres eram metade de um par substituto; cada um é mostrado como �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>A lista começa vazia.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>A lista é mostrada como estava.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Lista não lida</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 é %2, não um arquivo de lista, então não foi tocado.

%3 A próxima alteração substituirá %1 por um arquivo comum com a lista.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 tem %L2 MB, mais do que um arquivo de lista pode ter, então não foi lido.

%3 Antes de a lista ser salva novamente, o arquivo será movido para %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Lista lida em parte</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Não foi possível ler o arquivo: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Parte de %1 não pôde ser lida:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … e mais %Ln problema.</numerusform>
            <numerusform>
• … e mais %Ln problemas.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Os itens que puderam ser lidos são mostrados.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Antes de a lista ser salva novamente, o arquivo original é guardado como %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Antes de a lista ser salva novamente, o arquivo é movido para %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>Não foi possível gravar a cópia %1 do arquivo ilegível: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>Não foi possível mover %1 para %2: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>A pasta que o continha, %1, não existe mais.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 é %2, não um arquivo de lista, então não foi tocado. A próxima alteração o substituirá por um arquivo comum.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Outros programas continuaram alterando %1 enquanto ele era salvo.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>Não foi possível ler %1 inteiro como lista, então ele foi deixado como estava. Abra-o na janela para ver o que pôde ser lido.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Adicionar um item ao fim da lista, sem janela.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>texto</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Escrever a lista na saída padrão, um “[ ] item” por linha.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Indique no máximo um arquivo de lista.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>Não foi possível escrever a lista na saída padrão: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Nada a adicionar: cada --add precisa do texto de um item.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>Nada foi adicionado a %1: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Não existe o arquivo de lista %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 é %2, não um arquivo de lista.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 tem %L2 MB, mais do que um arquivo de lista pode ter.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Nada foi adicionado.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>Não foi possível ler %1 (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>O servidor recusou a conexão.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Nenhum servidor com esse nome foi encontrado.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>O servidor não respondeu a tempo.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>O servidor fechou a conexão.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>A conexão segura com o servidor falhou.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>A rede não está disponível.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Somente endereços http e https podem ser usados.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>O endereço começa com http://, então a senha trafegaria sem proteção.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>A resposta do servidor era grande demais.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Não foi possível verificar o certificado do servidor.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>O servidor recusou o nome de usuário ou a senha (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>O servidor respondeu %1 em %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>O servidor não tem agendas para este usuário.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Nenhum serviço CalDAV foi encontrado em %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Não foi possível iniciar o documento.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Não foi possível concluir o documento.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>A lista precisa de uma imagem de %L1 × %L2 pixels; uma imagem JPEG pode ter no máximo %L3 pixels em cada direção.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Não há memória suficiente para uma imagem de %L1 × %L2 pixels.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Não foi possível codificar a imagem.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>uma pasta</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>um dispositivo de caractere</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>um dispositivo de bloco</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>algo que não é um arquivo comum</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">um link para %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>um link para uma pasta</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>um link para um pipe nomeado</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>um link para um socket</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>um link para um dispositivo de caractere</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>um link para um dispositivo de bloco</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>Não foi possível abrir a pasta %1: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Outra janela ou outro processo do Checklist manteve a pasta %1 ocupada por tempo demais, então nada foi gravado.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Excluir item</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Texto do item</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Excluir</translation>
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
        <translation>Ação</translation>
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
        <translation>Adicionar %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Adicionar %Ln item</numerusform>
            <numerusform>Adicionar %Ln itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Excluir %1</translation>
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
            <numerusform>Marcar %Ln item</numerusform>
            <numerusform>Marcar %Ln itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Desmarcar %Ln item</numerusform>
            <numerusform>Desmarcar %Ln itens</numerusform>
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
            <numerusform>Excluir %Ln item</numerusform>
            <numerusform>Excluir %Ln itens</numerusform>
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
        <translation>Outra janela sincroniza esta lista.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Outra janela sincroniza esta lista: pare de sincronizar nela.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Não foi possível ler a resposta do servidor.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>O servidor interrompeu a resposta.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Sincronizado com %1 às %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>O servidor recusou a senha: Sincronizar com servidor… para digitá-la novamente</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>Não foi possível guardar o estado da sincronização: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Sincronização incompleta: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Não foi possível verificar o certificado do servidor: Sincronizar com servidor… para conferi-lo</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Off-line: nenhuma alteração pendente</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Off-line: %Ln alteração pendente</numerusform>
            <numerusform>Off-line: %Ln alterações pendentes</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>A lista de tarefas foi movida para %1; vincule-a novamente.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>O servidor respondeu %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Primeira sincronização com %1 — enviados ao servidor: %L2; recebidos do servidor: %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">O servidor não conhecia mais a última sincronização com %1, então a lista e a lista de tarefas foram mescladas de novo; nada foi removido.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 também foi editado em outro dispositivo; os dois textos são mantidos.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 foi excluído de um lado e editado do outro; ele é mantido.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1 não pode ser alterado no servidor: a entrada dele lá não pode ser editada com segurança.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">O servidor recusou a senha.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>O servidor respondeu %1 a uma alteração de %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>O servidor respondeu %1 ao buscar %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Sincronização incompleta: não foi possível salvar a lista, então ela será mesclada de novo: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Sincronizado com %1, exceto os itens que não puderam ser lidos: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Não sincronizado: aguardando sua resposta sobre a lista de tarefas %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>O servidor está ocupado: sincronizando de novo às %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>O servidor encaminha a lista de tarefas para outro servidor, %1: Sincronizar com servidor… para vinculá-la lá.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Primeira sincronização com %1: itens enviados ao servidor: %2; recebidos dele: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Sincronizado com %1, exceto os itens que compartilham um mesmo UID no servidor: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 volta em %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 volta em %2 às %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Primeira sincronização com %1: %Ln item enviado ao servidor.</numerusform>
            <numerusform>Primeira sincronização com %1: %Ln itens enviados ao servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Primeira sincronização com %1: %Ln item recebido do servidor.</numerusform>
            <numerusform>Primeira sincronização com %1: %Ln itens recebidos do servidor.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>%Ln item recebido do servidor.</numerusform>
            <numerusform>%Ln itens recebidos do servidor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Fechar</translation>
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
        <translation>Sincronizar com servidor</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nome de usuário:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>S&amp;enha:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Buscar listas de tarefas</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Enviar a senha por http:// sem criptografia, legível por qualquer um no caminho</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Listas de tarefas:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listas de tarefas</translation>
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
        <translation>Digite o endereço do servidor, como https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Procurando listas de tarefas…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Confiar mesmo assim no certificado deste servidor (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Confira a impressão digital dele com o responsável pelo servidor antes de confiar nele.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Nova lista de tarefas “%1”</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>A conta ainda não tem listas de tarefas; uma nova pode ser criada.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Criando a lista de tarefas…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>O servidor encaminha você para outro servidor, %1. Use “Buscar listas de tarefas” de novo para ir até lá com seu nome de usuário e senha.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Uma lista de verificação simples, guardada em um arquivo JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>O arquivo da lista, criado na primeira alteração (padrão: checklist.json na pasta atual).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[ARQUIVO]</translation>
    </message>
</context>
</TS>
