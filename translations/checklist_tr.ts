<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>AtomicWrite</name>
    <message>
        <source>It is a folder.</source>
        <translation>Bu bir klasör.</translation>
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
        <translation>Eşitleme durumu</translation>
    </message>
    <message>
        <source>Folder Not Found</source>
        <translation>Klasör Bulunamadı</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, so the list can&apos;t be kept there. Changes are shown, and saved once the folder is there.</source>
        <translation>%1 klasörü yok, bu yüzden liste orada tutulamıyor. Değişiklikler gösteriliyor ve klasör oluşunca kaydedilecek.</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Öge Ekle</translation>
    </message>
    <message>
        <source>Email List</source>
        <translation>Listeyi E-postala</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF Olarak Kaydet</translation>
    </message>
    <message>
        <source>Save as JPG</source>
        <translation>JPG Olarak Kaydet</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tümünü Sil</translation>
    </message>
    <message>
        <source>Checklist Not Saved</source>
        <translation>Liste Kaydedilmedi</translation>
    </message>
    <message>
        <source>The checklist could not be saved to %1.

%2

The change is shown but not kept; the next change will try to save again.</source>
        <translation>Liste şuraya kaydedilemedi: %1.

%2

Değişiklik gösteriliyor ancak tutulmuyor; sonraki değişiklikte yeniden kaydetme denenecek.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list lacks</source>
        <extracomment>Part of a notice on a conflicting copy: It holds &lt;this&gt;.</extracomment>
        <translation type="vanished">
            <numerusform>bu listede olmayan %Ln öge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) that this list leaves unticked</source>
        <extracomment>The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and ticks &lt;this&gt;.</extracomment>
        <translation>
            <numerusform>bu listede işaretli olmayan %Ln öge</numerusform>
        </translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2, and ticks %3.</source>
        <extracomment>%1 is the copy&apos;s file name; the rest of each of these three notices says what it holds</extracomment>
        <translation type="vanished">Bir dosya eşitleme aracı, listenin çakışan bir kopyasını bıraktı: %1. Bu kopyada %2 var ve %3 işaretli.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It holds %2.</source>
        <translation type="vanished">Bir dosya eşitleme aracı, listenin çakışan bir kopyasını bıraktı: %1. Bu kopyada %2 var.</translation>
    </message>
    <message>
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %2.</source>
        <translation type="vanished">Bir dosya eşitleme aracı, listenin çakışan bir kopyasını bıraktı: %1. Bu kopyada %2 işaretli.</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Listeye Ekle</translation>
    </message>
    <message>
        <source>Tick Them</source>
        <translation>Bunları İşaretle</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Geri Al: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Menu entry; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Yinele: %1</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tüm İşaretleri Kaldır</translation>
    </message>
    <message>
        <source>Delete Checked</source>
        <translation>İşaretlileri Sil</translation>
    </message>
    <message>
        <source>Hide Checked</source>
        <translation>İşaretlileri Gizle</translation>
    </message>
    <message>
        <source>Find…</source>
        <translation>Bul…</translation>
    </message>
    <message>
        <source>Forget Suggestions</source>
        <translation>Önerileri Unut</translation>
    </message>
    <message>
        <source>Copy List</source>
        <translation>Listeyi Kopyala</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Yazdır…</translation>
    </message>
    <message>
        <source>Open List…</source>
        <translation>Liste Aç…</translation>
    </message>
    <message>
        <source>Go to the new-item field</source>
        <translation>Yeni öge alanına git</translation>
    </message>
    <message>
        <source>Keys</source>
        <extracomment>Menu entry and window title: the list of keyboard keys and what each does</extracomment>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Undone: %1.</source>
        <extracomment>Notice; %1 is the step, such as Add “Milk”</extracomment>
        <translation>Geri alındı: %1.</translation>
    </message>
    <message>
        <source>Done again: %1.</source>
        <translation>Yinelendi: %1.</translation>
    </message>
    <message>
        <source>Add the item typed in the new-item field; keep an edited text</source>
        <translation>Yeni öge alanına yazılan ögeyi ekle; düzenlenen metni koru</translation>
    </message>
    <message>
        <source>Leave an edited text as it was</source>
        <translation>Düzenlenen metni olduğu gibi bırak</translation>
    </message>
    <message>
        <source>Go to the next or the previous control</source>
        <translation>Sonraki ya da önceki denetime git</translation>
    </message>
    <message>
        <source>Tick or untick the item</source>
        <translation>Ögeyi işaretle ya da işaretini kaldır</translation>
    </message>
    <message>
        <source>Edit the item&apos;s text (or double-click it)</source>
        <translation>Ögenin metnini düzenle (ya da metne çift tıkla)</translation>
    </message>
    <message>
        <source>Move the item up or down (also by dragging its text)</source>
        <translation>Ögeyi yukarı ya da aşağı taşı (metnini sürükleyerek de)</translation>
    </message>
    <message>
        <source>Delete the item</source>
        <translation>Ögeyi sil</translation>
    </message>
    <message>
        <source>Open the item&apos;s menu</source>
        <translation type="vanished">Ögenin menüsünü aç</translation>
    </message>
    <message>
        <source>Undo the last change</source>
        <translation>Son değişikliği geri al</translation>
    </message>
    <message>
        <source>Do it again</source>
        <translation>Yeniden yap</translation>
    </message>
    <message>
        <source>Print the list</source>
        <translation>Listeyi yazdır</translation>
    </message>
    <message>
        <source>Find items; Escape clears, then closes</source>
        <translation>Ögeleri bul; Escape önce temizler, sonra kapatır</translation>
    </message>
    <message>
        <source>Hide checked items, or show them again</source>
        <translation>İşaretli ögeleri gizle ya da yeniden göster</translation>
    </message>
    <message>
        <source>Open another list file in a new window</source>
        <translation>Başka bir liste dosyasını yeni pencerede aç</translation>
    </message>
    <message>
        <source>Sync with the task list now, once linked</source>
        <extracomment>&quot;task list&quot;: the list on the CalDAV server that this list is linked to</extracomment>
        <translation>Bağlıysa görev listesiyle şimdi eşitle</translation>
    </message>
    <message>
        <source>Paste; each line pasted adds an item</source>
        <translation>Yapıştır; yapıştırılan her satır bir öge ekler</translation>
    </message>
    <message>
        <source>Show these keys</source>
        <translation>Bu tuşları göster</translation>
    </message>
    <message>
        <source>New item</source>
        <translation>Yeni öge</translation>
    </message>
    <message>
        <source>Enter a new item:</source>
        <translation>Yeni bir öge girin:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Confirm Deletion</source>
        <translation>Silmeyi Onayla</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Bu ögeyi silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all items?</source>
        <translation>Tüm ögeleri silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Deleted %1.</source>
        <extracomment>Notice; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1 silindi.</translation>
    </message>
    <message>
        <source>No Mail Program</source>
        <translation>E-posta Programı Yok</translation>
    </message>
    <message>
        <source>The list could not be handed to a mail program.</source>
        <translation>Liste bir e-posta programına aktarılamadı.</translation>
    </message>
    <message>
        <source>Save as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1 Olarak Kaydet</translation>
    </message>
    <message>
        <source>Enter a filename:</source>
        <translation>Bir dosya adı girin:</translation>
    </message>
    <message>
        <source>Not Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1 Olarak Kaydedilmedi</translation>
    </message>
    <message>
        <source>The checklist could not be saved as %1.

%2</source>
        <translation>Liste %1 olarak kaydedilemedi.

%2</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <extracomment>Window title; %1 is a file format, PDF or JPG</extracomment>
        <translation>%1 Olarak Kaydedildi</translation>
    </message>
    <message>
        <source>Checklist has been saved as %1.</source>
        <translation>Liste %1 olarak kaydedildi.</translation>
    </message>
    <message>
        <source>Not Printed</source>
        <translation>Yazdırılmadı</translation>
    </message>
    <message>
        <source>The checklist could not be printed.

%1</source>
        <translation>Liste yazdırılamadı.

%1</translation>
    </message>
    <message>
        <source>Open List</source>
        <translation>Liste Aç</translation>
    </message>
    <message>
        <source>Lists (*.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filter: keep &quot;(*.json)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Listeler (*.json);;Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message numerus="yes">
        <source>Unchecked %Ln item(s).</source>
        <translation>
            <numerusform>%Ln ögenin işareti kaldırıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln checked item(s).</source>
        <translation>
            <numerusform>%Ln işaretli öge silindi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %Ln item(s).</source>
        <translation>
            <numerusform>%Ln öge eklendi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked item(s) hidden</source>
        <translation type="vanished">
            <numerusform>%Ln işaretli öge gizli</numerusform>
        </translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Eşleşme yok</translation>
    </message>
    <message numerus="yes">
        <source>%Ln match(es)</source>
        <translation>
            <numerusform>%Ln eşleşme</numerusform>
        </translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Öneriler</translation>
    </message>
    <message>
        <source>Sync with Server…</source>
        <extracomment>Menu entry that opens the Sync with Server window</extracomment>
        <translation>Sunucuyla Eşitle…</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Şimdi Eşitle</translation>
    </message>
    <message>
        <source>Stop Syncing</source>
        <translation>Eşitlemeyi Durdur</translation>
    </message>
    <message>
        <source>Sync with Server</source>
        <translation>Sunucuyla Eşitle</translation>
    </message>
    <message>
        <source>Password of %1 for syncing with “%2”:</source>
        <translation>“%2” ile eşitleme için %1 kullanıcısının parolası:</translation>
    </message>
    <message>
        <source>Not synced: Sync with Server… to enter the password</source>
        <translation>Eşitlenmedi: parolayı girmek için Sunucuyla Eşitle… seçeneğini kullanın</translation>
    </message>
    <message>
        <source>There is no keyring to keep the password in, so it will be asked for each time the list opens.</source>
        <translation>Parolayı saklayacak bir anahtarlık yok, bu yüzden liste her açıldığında parola sorulacak.</translation>
    </message>
    <message>
        <source>Stop syncing this list with “%1”? The list and the task list both keep the items they have now.</source>
        <translation>Bu listenin “%1” ile eşitlenmesi durdurulsun mu? Liste de görev listesi de şu anki ögelerini korur.</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu</source>
        <translation>Listenin menüsünü aç</translation>
    </message>
    <message>
        <source>Open the list&apos;s menu; on a row, the item&apos;s entries come first</source>
        <translation>Listenin menüsünü aç; bir satırdayken önce ögenin seçenekleri gelir</translation>
    </message>
    <message>
        <source>Make the window&apos;s text larger</source>
        <translation>Pencerenin metnini büyüt</translation>
    </message>
    <message>
        <source>Make the window&apos;s text smaller</source>
        <translation>Pencerenin metnini küçült</translation>
    </message>
    <message>
        <source>Give the window&apos;s text its actual size</source>
        <translation>Pencerenin metnini gerçek boyutuna getir</translation>
    </message>
    <message>
        <source>Link the list to a task list on a server, or change the link</source>
        <translation>Listeyi bir sunucudaki görev listesine bağla ya da bağlantıyı değiştir</translation>
    </message>
    <message>
        <source>The task list “%1” on the server holds none of the items this list last synced with it. Use its items in place of this list&apos;s, or keep both?</source>
        <extracomment>A task list is a list of tasks on the server</extracomment>
        <translation>Sunucudaki “%1” görev listesi, bu listenin en son eşitlendiği ögelerin hiçbirini içermiyor. Bu listenin ögeleri yerine onun ögeleri mi kullanılsın, yoksa ikisi de mi korunsun?</translation>
    </message>
    <message>
        <source>Use the Server&apos;s Items</source>
        <translation>Sunucunun Ögelerini Kullan</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>İkisini de Koru</translation>
    </message>
    <message>
        <source>The task list “%1” on the server is now empty. Empty this list too, or upload its items to the server again?</source>
        <translation>Sunucudaki “%1” görev listesi artık boş. Bu liste de boşaltılsın mı, yoksa ögeleri sunucuya yeniden mi yüklensin?</translation>
    </message>
    <message>
        <source>Empty This List</source>
        <translation>Bu Listeyi Boşalt</translation>
    </message>
    <message>
        <source>Upload Again</source>
        <translation>Yeniden Yükle</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Gerçek Boyut</translation>
    </message>
    <message>
        <source>“%1” was deleted on another device.</source>
        <translation>“%1” başka bir aygıtta silindi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) were deleted on another device.</source>
        <translation>
            <numerusform>%Ln öge başka bir aygıtta silindi.</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list “%1” is no longer on the server. Make it again with this list&apos;s items, or stop syncing?</source>
        <translation>“%1” görev listesi artık sunucuda değil. Bu listenin ögeleriyle yeniden oluşturulsun mu, yoksa eşitleme durdurulsun mu?</translation>
    </message>
    <message>
        <source>Make It Again</source>
        <translation>Yeniden Oluştur</translation>
    </message>
    <message>
        <source>New List from This…</source>
        <translation>Bundan Yeni Liste…</translation>
    </message>
    <message>
        <source>In the list&apos;s menu, Open Recent opens a list opened lately, and New List from This… starts a new list from this one, every item unticked</source>
        <translation>Listenin menüsünde “Son Kullanılanları Aç” yakın zamanda açılan bir listeyi açar, “Bundan Yeni Liste…” ise bu listeden, tüm ögeleri işaretsiz yeni bir liste başlatır</translation>
    </message>
    <message>
        <source>New List from This</source>
        <translation>Bundan Yeni Liste</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>List Not Saved</source>
        <translation>Yeni Liste Kaydedilmedi</translation>
    </message>
    <message>
        <source>The new list could not be saved to %1.

%2</source>
        <translation>Yeni liste %1 konumuna kaydedilemedi.

%2</translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln done</source>
        <extracomment>At the foot of the list: %L1 items of %Ln are ticked</extracomment>
        <translation>
            <numerusform>%L1 / %Ln tamamlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 · %Ln hidden</source>
        <extracomment>%1 is &quot;3 of 10 done&quot;; then how many checked items Hide Checked keeps out of view</extracomment>
        <translation>
            <numerusform>%1 · %Ln gizli</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Recent</source>
        <translation>Son Kullanılanları Aç</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Clear Recent</source>
        <translation>Son Kullanılanları Temizle</translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks, and ticks %2.</source>
        <extracomment>%1 is the copy&apos;s file name</extracomment>
        <translation>
            <numerusform>Bir dosya eşitleme aracı, listenin çakışan bir kopyasını bıraktı: %1. Bu kopyada bu listede olmayan %Ln öge var ve %2 işaretli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that this list lacks.</source>
        <translation>
            <numerusform>Bir dosya eşitleme aracı, listenin çakışan bir kopyasını bıraktı: %1. Bu kopyada bu listede olmayan %Ln öge var.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) that this list leaves unticked.</source>
        <translation>
            <numerusform>Bir dosya eşitleme aracı, listenin çakışan bir kopyasını bıraktı: %1. Bu kopyada bu listede işaretli olmayan %Ln öge işaretli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %Ln item(s).</source>
        <translation>
            <numerusform>%Ln öge silindi.</numerusform>
        </translation>
    </message>
    <message>
        <source>That list is open in a window of Checklist. Choose another name, or close that window first.</source>
        <translation>Bu liste bir Checklist penceresinde açık. Başka bir ad seçin ya da önce o pencereyi kapatın.</translation>
    </message>
</context>
<context>
    <name>ChecklistFile</name>
    <message>
        <source>The file is not a JSON object, so no item could be read.</source>
        <translation>Dosya bir JSON nesnesi değil, bu yüzden hiçbir öge okunamadı.</translation>
    </message>
    <message>
        <source>The file stops being valid JSON at byte %1; the items after that point could not be read.</source>
        <translation>Dosya %1. bayttan sonra geçerli JSON değil; o noktadan sonraki ögeler okunamadı.</translation>
    </message>
    <message>
        <source>The file could not be read whole: %1</source>
        <translation>Dosya tamamen okunamadı: %1</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Latin-1.</source>
        <translation>Dosya UTF-8 metin değil; Latin-1 olarak okundu.</translation>
    </message>
    <message>
        <source>%1 characters were half of a surrogate pair; each is shown as �.</source>
        <translation type="vanished">%1 karakter bir vekil çiftin yarısıydı; her biri � olarak gösteriliyor.</translation>
    </message>
    <message>
        <source>Item %1 is not named by a whole number; it was put at the end of the list.</source>
        <translation>%1 ögesinin adı bir tam sayı değil; listenin sonuna yerleştirildi.</translation>
    </message>
    <message>
        <source>Item %1 has no text, so it was left out.</source>
        <translation>%1 ögesinin metni yok, bu yüzden atlandı.</translation>
    </message>
    <message>
        <source>Item %1 has no ticked state; it is shown unticked.</source>
        <translation>%1 ögesinin işaret durumu yok; işaretsiz gösteriliyor.</translation>
    </message>
    <message>
        <source>Item %1 holds more than its text and ticked state; the rest is not kept.</source>
        <translation>%1 ögesi, metninden ve işaret durumundan fazlasını içeriyor; geri kalanı tutulmuyor.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) were half of a surrogate pair; each is shown as �.</source>
        <translation>
            <numerusform>%Ln karakter bir vekil çiftin yarısıydı; her biri � olarak gösteriliyor.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ChecklistStore</name>
    <message>
        <source>The list starts empty.</source>
        <translation>Liste boş başlıyor.</translation>
    </message>
    <message>
        <source>The list is shown as it was.</source>
        <translation>Liste önceki hâliyle gösteriliyor.</translation>
    </message>
    <message>
        <source>Checklist Not Read</source>
        <translation>Liste Okunmadı</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone.

%3 The next change replaces %1 with a regular file that holds the list.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 bir liste dosyası değil, %2; bu yüzden dokunulmadı.

%3 Sonraki değişiklik %1 yerine listeyi içeren normal bir dosya koyacak.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a checklist file can be, so it was not read.

%3 Before the list is next saved, the file is moved to %4.</source>
        <translation>%1, %L2 MB; bir liste dosyası bu kadar büyük olamaz, bu yüzden okunmadı.

%3 Liste bir sonraki kaydedilmeden önce dosya şuraya taşınacak: %4.</translation>
    </message>
    <message>
        <source>Checklist Partly Read</source>
        <translation>Liste Kısmen Okundu</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Dosya okunamadı: %1</translation>
    </message>
    <message>
        <source>Part of %1 could not be read:
</source>
        <translation>%1 dosyasının bir kısmı okunamadı:
</translation>
    </message>
    <message numerus="yes">
        <source>
• … and %Ln more.</source>
        <translation>
            <numerusform>
• … ve %Ln tane daha.</numerusform>
        </translation>
    </message>
    <message>
        <source>

The items that could be read are shown.</source>
        <translation>

Okunabilen ögeler gösteriliyor.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the original file is kept as %1.</source>
        <translation> Liste bir sonraki kaydedilmeden önce özgün dosya şu adla saklanacak: %1.</translation>
    </message>
    <message>
        <source> Before the list is next saved, the file is moved to %1.</source>
        <translation> Liste bir sonraki kaydedilmeden önce dosya şuraya taşınacak: %1.</translation>
    </message>
    <message>
        <source>The copy %1 of the unreadable file could not be written: %2</source>
        <translation>Okunamayan dosyanın kopyası (%1) yazılamadı: %2</translation>
    </message>
    <message>
        <source>%1 could not be moved to %2: %3</source>
        <translation>%1, %2 konumuna taşınamadı: %3</translation>
    </message>
    <message>
        <source>The folder that held it, %1, is gone.</source>
        <translation>Onu içeren klasör (%1) artık yok.</translation>
    </message>
    <message>
        <source>%1 is %2, not a checklist file, so it was left alone. The next change replaces it with a regular file.</source>
        <extracomment>%1 is the list file&apos;s path, %2 what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 bir liste dosyası değil, %2; bu yüzden dokunulmadı. Sonraki değişiklik onun yerine normal bir dosya koyacak.</translation>
    </message>
    <message>
        <source>Other programs kept changing %1 while it was saved.</source>
        <translation>Başka programlar, kaydedilirken %1 dosyasını değiştirip durdu.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 could not be read whole as a list, so it was left as it is. Open it in the window to see what could be read.</source>
        <translation>%1 bir liste olarak tümüyle okunamadı, bu yüzden olduğu gibi bırakıldı. Nelerin okunabildiğini görmek için pencerede açın.</translation>
    </message>
    <message>
        <source>Add an item to the end of the list, without a window.</source>
        <translation>Listenin sonuna pencere açmadan bir öge ekle.</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>How --help names the value of --add</extracomment>
        <translation>metin</translation>
    </message>
    <message>
        <source>Write the list to standard output, one &quot;[ ] item&quot; a line.</source>
        <translation>Listeyi standart çıktıya yaz, her satıra bir “[ ] öge”.</translation>
    </message>
    <message>
        <source>Name one list file at most.</source>
        <translation>En fazla bir liste dosyası belirtin.</translation>
    </message>
    <message>
        <source>The list could not be written to standard output: %1</source>
        <translation>Liste standart çıktıya yazılamadı: %1</translation>
    </message>
    <message>
        <source>Nothing to add: each --add needs an item&apos;s text.</source>
        <translation>Eklenecek bir şey yok: her --add bir öge metni ister.</translation>
    </message>
    <message>
        <source>Nothing was added to %1: %2</source>
        <translation>%1 dosyasına hiçbir şey eklenmedi: %2</translation>
    </message>
    <message>
        <source>There is no list file %1.</source>
        <translation>%1 adında bir liste dosyası yok.</translation>
    </message>
    <message>
        <source>%1 is %2, not a list file.</source>
        <extracomment>%2 is what it is instead, such as &quot;a folder&quot; or &quot;a link to a folder&quot;</extracomment>
        <translation>%1 bir liste dosyası değil, %2.</translation>
    </message>
    <message>
        <source>%1 is %L2 MB, more than a list file can be.</source>
        <translation>%1, %L2 MB; bir liste dosyası bu kadar büyük olamaz.</translation>
    </message>
    <message>
        <source>%1 Nothing was added.</source>
        <translation>%1 Hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2).</source>
        <extracomment>%2 is the reason, such as &quot;Permission denied&quot;</extracomment>
        <translation>%1 okunamadı (%2).</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server refused the connection.</source>
        <translation>Sunucu bağlantıyı reddetti.</translation>
    </message>
    <message>
        <source>No server of that name was found.</source>
        <translation>Bu adda bir sunucu bulunamadı.</translation>
    </message>
    <message>
        <source>The server did not answer in time.</source>
        <translation>Sunucu zamanında yanıt vermedi.</translation>
    </message>
    <message>
        <source>The server closed the connection.</source>
        <translation>Sunucu bağlantıyı kapattı.</translation>
    </message>
    <message>
        <source>The secure connection to the server failed.</source>
        <translation>Sunucuyla güvenli bağlantı kurulamadı.</translation>
    </message>
    <message>
        <source>The network is not available.</source>
        <translation>Ağ kullanılamıyor.</translation>
    </message>
    <message>
        <source>Only http and https addresses can be used.</source>
        <translation>Yalnızca http ve https adresleri kullanılabilir.</translation>
    </message>
    <message>
        <source>The address starts with http://, so the password would travel unprotected.</source>
        <translation>Adres http:// ile başlıyor, bu yüzden parola korumasız iletilirdi.</translation>
    </message>
    <message>
        <source>The server&apos;s answer was too large.</source>
        <translation>Sunucunun yanıtı çok büyüktü.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified.</source>
        <translation>Sunucunun sertifikası doğrulanamadı.</translation>
    </message>
</context>
<context>
    <name>Discovery</name>
    <message>
        <source>The server refused the user name or password (%1).</source>
        <translation>Sunucu kullanıcı adını ya da parolayı reddetti (%1).</translation>
    </message>
    <message>
        <source>The server answered %1 at %2.</source>
        <translation>Sunucu, %2 adresinde %1 yanıtını verdi.</translation>
    </message>
    <message>
        <source>The server keeps no calendars for this user.</source>
        <translation>Sunucuda bu kullanıcıya ait takvim yok.</translation>
    </message>
    <message>
        <source>No CalDAV service was found at %1.</source>
        <translation>%1 adresinde CalDAV hizmeti bulunamadı.</translation>
    </message>
</context>
<context>
    <name>DocumentWriters</name>
    <message>
        <source>The document could not be started.</source>
        <translation>Belge başlatılamadı.</translation>
    </message>
    <message>
        <source>The document could not be finished.</source>
        <translation>Belge tamamlanamadı.</translation>
    </message>
    <message>
        <source>The list needs an image of %L1 x %L2 pixels; a JPEG image can be at most %L3 pixels each way.</source>
        <translation>Liste için %L1 x %L2 piksellik bir görüntü gerekiyor; bir JPEG görüntüsü her yönde en çok %L3 piksel olabilir.</translation>
    </message>
    <message>
        <source>There is not enough memory for an image of %L1 x %L2 pixels.</source>
        <translation>%L1 x %L2 piksellik bir görüntü için yeterli bellek yok.</translation>
    </message>
    <message>
        <source>The image could not be encoded.</source>
        <translation>Görüntü kodlanamadı.</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>adlandırılmış bir boru</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>bir karakter aygıtı</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>bir blok aygıtı</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>normal olmayan bir dosya</translation>
    </message>
    <message>
        <source>a link to %1</source>
        <extracomment>%1 is what the link leads to, such as &quot;a folder&quot;</extracomment>
        <translation type="vanished">bir bağlantı (hedefi: %1)</translation>
    </message>
    <message>
        <source>a link to a folder</source>
        <translation>bir klasöre bağlantı</translation>
    </message>
    <message>
        <source>a link to a named pipe</source>
        <translation>adlandırılmış bir boruya bağlantı</translation>
    </message>
    <message>
        <source>a link to a socket</source>
        <translation>bir sokete bağlantı</translation>
    </message>
    <message>
        <source>a link to a character device</source>
        <translation>bir karakter aygıtına bağlantı</translation>
    </message>
    <message>
        <source>a link to a block device</source>
        <translation>bir blok aygıtına bağlantı</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>The folder %1 could not be opened: %2</source>
        <translation>%1 klasörü açılamadı: %2</translation>
    </message>
    <message>
        <source>Another window or process of Checklist kept the folder %1 busy for too long, so nothing was written.</source>
        <translation>Checklist&apos;in başka bir penceresi ya da işlemi %1 klasörünü çok uzun süre meşgul etti, bu yüzden hiçbir şey yazılmadı.</translation>
    </message>
</context>
<context>
    <name>ItemsFrame</name>
    <message>
        <source>Delete item</source>
        <translation>Ögeyi sil</translation>
    </message>
    <message>
        <source>Item text</source>
        <translation>Öge metni</translation>
    </message>
    <message>
        <source>Edit</source>
        <extracomment>Menu entry: edit the item&apos;s text</extracomment>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Aşağı Taşı</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>Menu entry: delete the item</extracomment>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>KeysWindow</name>
    <message>
        <source>Keys</source>
        <extracomment>Window title: the list of keyboard keys and what each does</extracomment>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Column headings: a key, and what it does</extracomment>
        <translation>Tuş</translation>
    </message>
    <message>
        <source>Does</source>
        <translation>İşlev</translation>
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
        <translation>%1 ekle</translation>
    </message>
    <message numerus="yes">
        <source>Add %Ln item(s)</source>
        <translation>
            <numerusform>%Ln öge ekle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s)</source>
        <extracomment>What a deletion took, as undo steps and notices name it</extracomment>
        <translation type="vanished">
            <numerusform>%Ln öge</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete %1</source>
        <extracomment>An undo step; %1 is the quoted item, such as “Milk”</extracomment>
        <translation>%1 sil</translation>
    </message>
    <message>
        <source>Tick %1</source>
        <translation>%1 işaretle</translation>
    </message>
    <message>
        <source>Untick %1</source>
        <translation>%1 işaretini kaldır</translation>
    </message>
    <message numerus="yes">
        <source>Tick %Ln item(s)</source>
        <translation>
            <numerusform>%Ln öge işaretle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Untick %Ln item(s)</source>
        <translation>
            <numerusform>%Ln ögenin işaretini kaldır</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>%1 düzenle</translation>
    </message>
    <message>
        <source>Move %1</source>
        <translation>%1 taşı</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln item(s)</source>
        <extracomment>An undo step</extracomment>
        <translation>
            <numerusform>%Ln öge sil</numerusform>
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
        <translation>Bu listeyi başka bir pencere eşitliyor.</translation>
    </message>
    <message>
        <source>Another window syncs this list: stop syncing there.</source>
        <translation>Bu listeyi başka bir pencere eşitliyor: eşitlemeyi orada durdurun.</translation>
    </message>
    <message>
        <source>The server&apos;s answer could not be read.</source>
        <translation>Sunucunun yanıtı okunamadı.</translation>
    </message>
    <message>
        <source>The server cut its answer short.</source>
        <translation>Sunucu yanıtını yarıda kesti.</translation>
    </message>
    <message>
        <source>Synced with %1 at %2</source>
        <extracomment>The status line; %1 is the quoted task list, %2 the time of day</extracomment>
        <translation>%1 ile eşitlendi, saat %2</translation>
    </message>
    <message>
        <source>The server refused the password: Sync with Server… to enter it again</source>
        <translation>Sunucu parolayı reddetti: yeniden girmek için Sunucuyla Eşitle… seçeneğini kullanın</translation>
    </message>
    <message>
        <source>The sync state could not be kept: %1</source>
        <extracomment>%1 says why, in a sentence of its own</extracomment>
        <translation>Eşitleme durumu saklanamadı: %1</translation>
    </message>
    <message>
        <source>Sync incomplete: %1</source>
        <extracomment>%1 says what went wrong, in a sentence of its own</extracomment>
        <translation>Eşitleme tamamlanmadı: %1</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified: Sync with Server… to check it</source>
        <translation>Sunucunun sertifikası doğrulanamadı: denetlemek için Sunucuyla Eşitle… seçeneğini kullanın</translation>
    </message>
    <message>
        <source>Offline: no changes wait</source>
        <translation>Çevrim dışı: bekleyen değişiklik yok</translation>
    </message>
    <message numerus="yes">
        <source>Offline: %Ln change(s) wait(s)</source>
        <translation>
            <numerusform>Çevrim dışı: %Ln değişiklik bekliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>The task list has moved to %1; link it again.</source>
        <translation>Görev listesi şuraya taşındı: %1; yeniden bağlayın.</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Sunucu %1 yanıtını verdi.</translation>
    </message>
    <message>
        <source>First sync with %1: %L2 sent to the server, %L3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">%1 ile ilk eşitleme: sunucuya %L2 gönderildi, sunucudan %L3 alındı.</translation>
    </message>
    <message>
        <source>The server no longer knew the last sync with %1, so the list and the task list were merged again; nothing was removed.</source>
        <translation type="vanished">Sunucu, %1 ile son eşitlemeyi artık tanımıyordu, bu yüzden liste ve görev listesi yeniden birleştirildi; hiçbir şey kaldırılmadı.</translation>
    </message>
    <message>
        <source>%1 was also edited on another device; both texts are kept.</source>
        <translation>%1 başka bir aygıtta da düzenlendi; iki metin de tutuluyor.</translation>
    </message>
    <message>
        <source>%1 was deleted on one side and edited on the other; it is kept.</source>
        <translation>%1 bir tarafta silindi, öbür tarafta düzenlendi; tutuluyor.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be changed on the server: its entry there can&apos;t be edited safely.</source>
        <translation>%1 sunucuda değiştirilemiyor: oradaki kaydı güvenle düzenlenemiyor.</translation>
    </message>
    <message>
        <source>The server refused the password.</source>
        <translation type="vanished">Sunucu parolayı reddetti.</translation>
    </message>
    <message>
        <source>The server answered %1 to a change of %2.</source>
        <translation>Sunucu, %2 değişikliğine %1 yanıtını verdi.</translation>
    </message>
    <message>
        <source>The server answered %1 while fetching %2.</source>
        <translation>Sunucu, %2 alınırken %1 yanıtını verdi.</translation>
    </message>
    <message>
        <source>Sync incomplete: the list could not be saved, so it will be merged again: %1</source>
        <extracomment>Status line; %1 says why the list file could not be saved</extracomment>
        <translation>Eşitleme tamamlanmadı: liste kaydedilemedi, bu yüzden yeniden birleştirilecek: %1</translation>
    </message>
    <message>
        <source>Synced with %1, except items that could not be read: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left out</extracomment>
        <translation>%1 ile eşitlendi, okunamayan ögeler dışında: %2</translation>
    </message>
    <message>
        <source>Not synced: waiting for your answer about the task list %1</source>
        <extracomment>Status line; the notice above it asks what to do with the task list</extracomment>
        <translation>Eşitlenmedi: %1 görev listesi hakkında yanıtınız bekleniyor</translation>
    </message>
    <message>
        <source>The server is busy: syncing again at %1</source>
        <translation>Sunucu meşgul: saat %1 olunca yeniden eşitlenecek</translation>
    </message>
    <message>
        <source>The server sends the task list on to another server, %1: Sync with Server… to link it there.</source>
        <translation>Sunucu görev listesini başka bir sunucuya, %1 adresine yönlendiriyor: orada bağlamak için Sunucuyla Eşitle… seçeneğini kullanın.</translation>
    </message>
    <message>
        <source>First sync with %1: %2 sent to the server, %3 received from it.</source>
        <extracomment>%1 is the quoted task list; %2 and %3 are numbers of items</extracomment>
        <translation type="vanished">%1 ile ilk eşitleme: sunucuya %2 öge gönderildi, sunucudan %3 öge alındı.</translation>
    </message>
    <message>
        <source>Synced with %1, except items that share one UID on the server: %2</source>
        <extracomment>Status line; %2 names the server&apos;s files of the items left alone</extracomment>
        <translation>%1 ile eşitlendi, sunucuda aynı UID’yi paylaşan ögeler dışında: %2</translation>
    </message>
    <message>
        <source>%1 comes back on %2.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date</extracomment>
        <translation>%1 %2 tarihinde geri gelecek.</translation>
    </message>
    <message>
        <source>%1 comes back on %2 at %3.</source>
        <extracomment>A notice; %1 is the quoted item, %2 a date, %3 a time of day</extracomment>
        <translation>%1 %2 tarihinde saat %3’te geri gelecek.</translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) sent to the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>%1 ile ilk eşitleme: sunucuya %Ln öge gönderildi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>First sync with %1: %Ln item(s) received from the server.</source>
        <extracomment>%1 is the quoted task list</extracomment>
        <translation>
            <numerusform>%1 ile ilk eşitleme: sunucudan %Ln öge alındı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln item(s) received from the server.</source>
        <extracomment>Follows &quot;First sync with “Shopping”: 2 items sent to the server.&quot;</extracomment>
        <translation>
            <numerusform>Sunucudan %Ln öge alındı.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NoticeBar</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Bildirim</translation>
    </message>
</context>
<context>
    <name>SyncDialog</name>
    <message>
        <source>Sync with Server</source>
        <extracomment>Window title. &quot;Sync&quot;: keep this list and a task list on a CalDAV server the same</extracomment>
        <translation>Sunucuyla Eşitle</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Sunucu:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Kullanıcı adı:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Sunucu</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Find Lists</source>
        <translation>Görev Listelerini Bul</translation>
    </message>
    <message>
        <source>Send the password over plain http://, readable by anyone on the way</source>
        <translation>Parolayı düz http:// üzerinden gönder; yoldaki herkes okuyabilir</translation>
    </message>
    <message>
        <source>&amp;Task lists:</source>
        <translation>&amp;Görev listeleri:</translation>
    </message>
    <message>
        <source>Task lists</source>
        <translation>Görev listeleri</translation>
    </message>
    <message>
        <source>Sync</source>
        <extracomment>Button: link the list to the chosen task list and sync it now</extracomment>
        <translation>Eşitle</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Enter the server&apos;s address, such as https://cloud.example.org.</source>
        <translation>Sunucunun adresini girin, örneğin https://cloud.example.org.</translation>
    </message>
    <message>
        <source>Looking for task lists…</source>
        <translation>Görev listeleri aranıyor…</translation>
    </message>
    <message>
        <source>Trust this server&apos;s certificate anyway (SHA-256 %1)</source>
        <translation>Bu sunucunun sertifikasına yine de güven (SHA-256 %1)</translation>
    </message>
    <message>
        <source>%1 Check its fingerprint with the server&apos;s owner before trusting it.</source>
        <extracomment>%1 says why the server&apos;s certificate could not be verified</extracomment>
        <translation>%1 Güvenmeden önce parmak izini sunucunun sahibiyle karşılaştırın.</translation>
    </message>
    <message>
        <source>New task list “%1”</source>
        <extracomment>An entry among the server&apos;s task lists; %1 is the name the new one gets</extracomment>
        <translation>Yeni görev listesi “%1”</translation>
    </message>
    <message>
        <source>The account has no task lists yet; a new one can be made.</source>
        <translation>Hesapta henüz görev listesi yok; yeni bir tane oluşturulabilir.</translation>
    </message>
    <message>
        <source>Making the task list…</source>
        <translation>Görev listesi oluşturuluyor…</translation>
    </message>
</context>
<context>
    <name>discovery</name>
    <message>
        <source>The server sends you on to another server, %1. Find Lists again to go there with your user name and password.</source>
        <translation>Sunucu sizi başka bir sunucuya, %1 adresine yönlendiriyor. Oraya kullanıcı adınız ve parolanızla gitmek için yeniden Görev Listelerini Bul düğmesini kullanın.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A simple checklist, kept in a JSON file.</source>
        <translation>Bir JSON dosyasında tutulan basit bir yapılacaklar listesi.</translation>
    </message>
    <message>
        <source>The list file, made at the first change (default: checklist.json in the current folder).</source>
        <translation>Liste dosyası; ilk değişiklikte oluşturulur (varsayılan: geçerli klasördeki checklist.json).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <extracomment>How --help names the optional list file argument</extracomment>
        <translation>[DOSYA]</translation>
    </message>
</context>
</TS>
