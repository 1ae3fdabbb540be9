<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>C’est un dossier.</translation>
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
        <translation>État de la synchronisation</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>Le dossier %1 n’existe pas, la liste ne peut donc pas y être enregistrée. Les modifications sont affichées, et enregistrées dès que le dossier existe.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter un élément</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Envoyer par courriel</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>Enregistrer en JPG</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Liste non enregistrée</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>La liste n’a pas pu être enregistrée dans %1.

%2

La modification est affichée mais pas conservée&#xa0;; la prochaine modification tentera à nouveau l’enregistrement.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>%Ln élément absent de cette liste</numerusform>
            <numerusform>%Ln éléments absents de cette liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>%Ln élément non coché dans cette liste</numerusform>
            <numerusform>%Ln éléments non cochés dans cette liste</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle contient %2 et coche %3.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle contient %2.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle coche %2.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Les cocher</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refaire</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Refaire&#xa0;: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>Supprimer les éléments cochés</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>Masquer les éléments cochés</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Rechercher…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Oublier les suggestions</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Copier la liste</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Ouvrir une liste…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Aller au champ de nouvel élément</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Annulé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Refait&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Ajouter l’élément saisi ; valider un texte modifié</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Abandonner la modification d’un texte</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Aller au contrôle suivant ou précédent</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Cocher ou décocher l’élément</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Modifier le texte de l’élément (ou double-cliquer dessus)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Monter ou descendre l’élément (aussi en le faisant glisser)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Ouvrir le menu de l’élément</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>La refaire</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Imprimer la liste</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Rechercher des éléments&#xa0;; Échap efface, puis ferme</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>Masquer les éléments cochés, ou les afficher à nouveau</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Ouvrir un autre fichier de liste dans une nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Synchroniser maintenant avec la liste de tâches, une fois liée</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Coller&#xa0;; chaque ligne collée ajoute un élément</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Afficher ces touches</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Nouvel élément</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Saisissez un nouvel élément&#xa0;:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément&#xa0;?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Voulez-vous vraiment supprimer tous les éléments&#xa0;?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Supprimé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>Aucun programme de courriel</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>La liste n’a pas pu être transmise à un programme de courriel.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Enregistrer en %1</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Saisissez un nom de fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Non enregistré en %1</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>La liste n’a pas pu être enregistrée en %1.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>Enregistré en %1</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>La liste a été enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Non imprimé</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>La liste n’a pas pu être imprimée.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Ouvrir une liste</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Listes (*.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>%Ln élément décoché.</numerusform>
            <numerusform>%Ln éléments décochés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>%Ln élément coché supprimé.</numerusform>
            <numerusform>%Ln éléments cochés supprimés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln élément ajouté.</numerusform>
            <numerusform>%Ln éléments ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln élément coché masqué</numerusform>
            <numerusform>%Ln éléments cochés masqués</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln résultat</numerusform>
            <numerusform>%Ln résultats</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Synchroniser avec un serveur…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Arrêter la synchronisation</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Synchroniser avec un serveur</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>Mot de passe de %1 pour la synchronisation avec «&#xa0;%2&#xa0;»&#xa0;:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Non synchronisé&#xa0;: Synchroniser avec un serveur… pour saisir le mot de passe</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Aucun trousseau de clés ne peut conserver le mot de passe&#xa0;; il sera donc demandé à chaque ouverture de la liste.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Arrêter de synchroniser cette liste avec «&#xa0;%1&#xa0;»&#xa0;? La liste et la liste de tâches gardent toutes deux les éléments qu’elles ont maintenant.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Ouvrir le menu de la liste</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Ouvrir le menu de la liste&#xa0;; sur une ligne, les entrées de l’élément viennent en premier</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Agrandir le texte de la fenêtre</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Réduire le texte de la fenêtre</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Afficher le texte de la fenêtre à sa taille réelle</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Lier la liste à une liste de tâches sur un serveur, ou modifier ce lien</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>La liste de tâches «&#xa0;%1&#xa0;» sur le serveur ne contient aucun des éléments avec lesquels cette liste a été synchronisée la dernière fois. Utiliser ses éléments à la place de ceux de cette liste, ou conserver les deux&#xa0;?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Utiliser ceux du serveur</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>La liste de tâches «&#xa0;%1&#xa0;» sur le serveur est maintenant vide. Vider aussi cette liste, ou envoyer à nouveau ses éléments au serveur&#xa0;?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Vider cette liste</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Renvoyer</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>«&#xa0;%1&#xa0;» a été supprimé sur un autre appareil.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln élément a été supprimé sur un autre appareil.</numerusform>
            <numerusform>%Ln éléments ont été supprimés sur un autre appareil.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>La liste de tâches «&#xa0;%1&#xa0;» n’est plus sur le serveur. La recréer avec les éléments de cette liste, ou arrêter la synchronisation&#xa0;?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>La recréer</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Nouvelle liste à partir de celle-ci…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>Dans le menu de la liste, « Ouvrir une liste récente » ouvre une liste ouverte récemment, et « Nouvelle liste à partir de celle-ci… » en commence une nouvelle à partir de celle-ci, tous les éléments décochés</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Nouvelle liste à partir de celle-ci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Nouvelle liste non enregistrée</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>La nouvelle liste n’a pas pu être enregistrée dans %1.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>Terminé : %L1 sur %Ln</numerusform>
            <numerusform>Terminé : %L1 sur %Ln</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln masqué</numerusform>
            <numerusform>%1 · %Ln masqués</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Ouvrir une liste récente</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Effacer les récents</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle contient %Ln élément absent de cette liste et coche %2.</numerusform>
            <numerusform>Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle contient %Ln éléments absents de cette liste et coche %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle contient %Ln élément absent de cette liste.</numerusform>
            <numerusform>Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle contient %Ln éléments absents de cette liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle coche %Ln élément non coché dans cette liste.</numerusform>
            <numerusform>Un outil de synchronisation de fichiers a laissé une copie en conflit de la liste&#xa0;: %1. Elle coche %Ln éléments non cochés dans cette liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln élément supprimé.</numerusform>
            <numerusform>%Ln éléments supprimés.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Cette liste est ouverte dans une fenêtre de Checklist. Choisissez un autre nom, ou fermez d’abord cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Le fichier n’est pas un objet JSON&#xa0;; aucun élément n’a donc pu être lu.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Le fichier cesse d’être du JSON valide à l’octet %1&#xa0;; les éléments situés après n’ont pas pu être lus.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Le fichier n’a pas pu être lu en entier&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Le fichier n’est pas du texte UTF-8&#xa0;; il a été lu en Latin-1.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 caractères étaient une moitié de paire de substitution&#xa0;; chacun est affiché comme �.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>L’élément %1 n’est pas nommé par un nombre entier&#xa0;; il a été placé en fin de liste.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>L’élément %1 n’a pas de texte&#xa0;; il a donc été ignoré.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>L’élément %1 n’a pas d’état coché&#xa0;; il est affiché non coché.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>L’élément %1 contient plus que son texte et son état coché&#xa0;; le reste n’est pas conservé.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln caractère était une moitié de paire de substitution&#xa0;; il est affiché comme �.</numerusform>
            <numerusform>%Ln caractères étaient une moitié de paire de substitution&#xa0;; chacun est affiché comme �.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>La liste commence vide.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>La liste est affichée telle qu’elle était.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Liste non lue</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 est %2, pas un fichier de liste&#xa0;; il n’a donc pas été touché.

%3 La prochaine modification remplacera %1 par un fichier ordinaire contenant la liste.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1 fait %L2 Mo, plus qu’un fichier de liste ne peut faire&#xa0;; il n’a donc pas été lu.

%3 Avant le prochain enregistrement de la liste, le fichier sera déplacé vers %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Liste lue en partie</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Le fichier n’a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>Une partie de %1 n’a pas pu être lue&#xa0;:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … et %Ln autre problème.</numerusform>
            <numerusform>
• … et %Ln autres problèmes.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Les éléments qui ont pu être lus sont affichés.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Avant le prochain enregistrement de la liste, le fichier d’origine est conservé sous %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Avant le prochain enregistrement de la liste, le fichier est déplacé vers %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>La copie %1 du fichier illisible n’a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1 n’a pas pu être déplacé vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>Le dossier qui le contenait, %1, n’existe plus.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 est %2, pas un fichier de liste&#xa0;; il n’a donc pas été touché. La prochaine modification le remplacera par un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>D’autres programmes n’ont cessé de modifier %1 pendant son enregistrement.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>%1 n’a pas pu être lu entièrement comme une liste ; il a donc été laissé tel quel. Ouvrez-le dans la fenêtre pour voir ce qui a pu être lu.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Ajouter un élément à la fin de la liste, sans fenêtre.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>texte</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Écrire la liste sur la sortie standard, un « [ ] élément » par ligne.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>Indiquez au plus un fichier de liste.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>La liste n’a pas pu être écrite sur la sortie standard : %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Rien à ajouter : chaque --add demande le texte d’un élément.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>Rien n’a été ajouté à %1 : %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>Il n’y a pas de fichier de liste %1.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 est %2, pas un fichier de liste.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1 fait %L2 Mo, plus qu’un fichier de liste ne peut faire.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 n’a pas pu être lu (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>Le serveur a refusé la connexion.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Aucun serveur de ce nom n’a été trouvé.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Le serveur n’a pas répondu à temps.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Le serveur a fermé la connexion.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>La connexion sécurisée au serveur a échoué.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Le réseau n’est pas disponible.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Seules les adresses http et https peuvent être utilisées.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>L’adresse commence par http://&#xa0;; le mot de passe circulerait donc sans protection.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>La réponse du serveur était trop volumineuse.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Le certificat du serveur n’a pas pu être vérifié.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Le serveur a refusé le nom d’utilisateur ou le mot de passe (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>Le serveur a répondu %1 à l’adresse %2.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>Le serveur n’a aucun agenda pour cet utilisateur.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>Aucun service CalDAV n’a été trouvé à l’adresse %1.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Le document n’a pas pu être commencé.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Le document n’a pas pu être terminé.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>La liste nécessite une image de %L1 × %L2 pixels&#xa0;; une image JPEG peut faire au plus %L3 pixels dans chaque sens.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>Il n’y a pas assez de mémoire pour une image de %L1 × %L2 pixels.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>L’image n’a pas pu être encodée.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique en mode bloc</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>autre chose qu’un fichier ordinaire</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">un lien vers %1</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>un lien vers un dossier</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>un lien vers un tube nommé</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>un lien vers un socket</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>un lien vers un périphérique en mode caractère</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>un lien vers un périphérique en mode bloc</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>Le dossier %1 n’a pas pu être ouvert&#xa0;: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Une autre fenêtre ou un autre processus de Checklist a occupé le dossier %1 trop longtemps&#xa0;; rien n’a donc été écrit.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Texte de l’élément</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>ListCommands</name>
    <message>
        <source>“%1”</source>
        <extracomment>An item&apos;s text quoted in a notice or menu entry; use the language&apos;s quotation marks</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Add %1</source>
        <extracomment>An undo step; %1 is a quoted item, such as “Milk”</extracomment>
        <translation>Ajouter %1</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>Ajouter %Ln élément</numerusform>
            <numerusform>Ajouter %Ln éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln élément</numerusform>
            <numerusform>%Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>Supprimer %1</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>Cocher %1</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>Décocher %1</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>Cocher %Ln élément</numerusform>
            <numerusform>Cocher %Ln éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>Décocher %Ln élément</numerusform>
            <numerusform>Décocher %Ln éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Modifier %1</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>Déplacer %1</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>Supprimer %Ln élément</numerusform>
            <numerusform>Supprimer %Ln éléments</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ListSync</name>
    <message>
        <source>“%1”</source>
        <extracomment>A task list&apos;s or an item&apos;s text quoted in a notice; use the language&apos;s quotation marks</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Another window syncs this list.</source>
        <translation>Une autre fenêtre synchronise cette liste.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Une autre fenêtre synchronise cette liste&#xa0;: arrêtez-y la synchronisation.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>La réponse du serveur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>Le serveur a interrompu sa réponse.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>Synchronisé avec %1 à %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>Le serveur a refusé le mot de passe&#xa0;: Synchroniser avec un serveur… pour le saisir à nouveau</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>L’état de la synchronisation n’a pas pu être conservé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Synchronisation incomplète&#xa0;: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Le certificat du serveur n’a pas pu être vérifié&#xa0;: Synchroniser avec un serveur… pour le contrôler</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Hors ligne&#xa0;: aucune modification en attente</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Hors ligne&#xa0;: %Ln modification en attente</numerusform>
            <numerusform>Hors ligne&#xa0;: %Ln modifications en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>La liste de tâches a été déplacée vers %1&#xa0;; liez-la à nouveau.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Le serveur a répondu %1.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Première synchronisation avec %1 — envoyés au serveur&#xa0;: %L2&#xa0;; reçus du serveur&#xa0;: %L3.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">Le serveur ne connaissait plus la dernière synchronisation avec %1&#xa0;; la liste et la liste de tâches ont donc été fusionnées à nouveau. Rien n’a été supprimé.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 a aussi été modifié sur un autre appareil&#xa0;; les deux textes sont conservés.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 a été supprimé d’un côté et modifié de l’autre&#xa0;; il est conservé.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1 ne peut pas être changé sur le serveur&#xa0;: son entrée sur le serveur ne peut pas être modifiée sans risque.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">Le serveur a refusé le mot de passe.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>Le serveur a répondu %1 à une modification de %2.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>Le serveur a répondu %1 lors de la récupération de %2.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Synchronisation incomplète&#xa0;: la liste n’a pas pu être enregistrée, elle sera donc fusionnée à nouveau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>Synchronisé avec %1, sauf les éléments qui n’ont pas pu être lus&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Non synchronisé&#xa0;: en attente de votre réponse sur la liste de tâches %1</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>Le serveur est occupé&#xa0;: nouvelle synchronisation à %1</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>Le serveur renvoie la liste de tâches vers un autre serveur, %1&#xa0;: Synchroniser avec un serveur… pour l’y lier.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">Première synchronisation avec %1&#xa0;: éléments envoyés au serveur&#xa0;: %2, reçus du serveur&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>Synchronisé avec %1, sauf les éléments qui partagent un même UID sur le serveur&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 revient le %2.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 revient le %2 à %3.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Première synchronisation avec %1&#xa0;: %Ln élément envoyé au serveur.</numerusform>
            <numerusform>Première synchronisation avec %1&#xa0;: %Ln éléments envoyés au serveur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>Première synchronisation avec %1&#xa0;: %Ln élément reçu du serveur.</numerusform>
            <numerusform>Première synchronisation avec %1&#xa0;: %Ln éléments reçus du serveur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>%Ln élément reçu du serveur.</numerusform>
            <numerusform>%Ln éléments reçus du serveur.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Synchroniser avec un serveur</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d’utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Chercher les listes de tâches</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Envoyer le mot de passe en http:// non chiffré, lisible par quiconque sur le trajet</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Listes de tâches&#xa0;:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Listes de tâches</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Saisissez l’adresse du serveur, par exemple https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Recherche des listes de tâches…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Faire confiance malgré tout au certificat de ce serveur (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Vérifiez son empreinte auprès du propriétaire du serveur avant de lui faire confiance.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Nouvelle liste de tâches «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>Le compte n’a pas encore de liste de tâches&#xa0;; une nouvelle peut être créée.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Création de la liste de tâches…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>Le serveur vous renvoie vers un autre serveur, %1. Utilisez à nouveau «&#xa0;Chercher les listes de tâches&#xa0;» pour vous y connecter avec votre nom d’utilisateur et votre mot de passe.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Une liste de contrôle simple, conservée dans un fichier JSON.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Le fichier de liste, créé à la première modification (par défaut&#xa0;: checklist.json dans le dossier actuel).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[FICHIER]</translation>
    </message>
</context>
</TS>
