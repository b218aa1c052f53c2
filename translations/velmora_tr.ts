<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Sistemle aynı</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>Bakiyeler</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>Ödeme para birimine göre hesaplaş</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Tümünü kayıtlı kurlarla %1 ile hesaplaş</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Hesaplaş</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Kaydedilen transferler</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 – Bakiyeler</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1 alacaklı: %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 borçlu: %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 ödeşti</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>%1 ile ödenen</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>Kayıtlı kurlarla %1</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Henüz paylaşılan bir şey yok.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Herkes ödeşti.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Önerilen transferler</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1, %2 kişisine %3 öder</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Transfer: %1, %4 tarihinde %2 kişisine %3 ödedi</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Henüz transfer yok.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>Bankanın çektiği tutar</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>%1 cinsinden çekilen tutar</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>banka referans kuru uyguladı</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>banka referans kurun %1 % üzerinde çekti</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>banka referans kurun %1 % altında çekti</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Hesap makinesini kapat</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Tutar olarak kullan</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap makinesi</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1; hiçbir şey geri yüklenmedi.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Yol arkadaşları</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Bakiyeler</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Birlikte seyahat edenler</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 – Yol arkadaşları</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Ad gereklidir.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Kendi seyahatinizden çıkarılamazsınız.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>transferler</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>%1 çıkarılamaz; ödemesi veya payı var: %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Bu benim</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>Beni ekle</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>Bu seyahatte kimsiniz? Adınızı seçip “Bu benim”e dokunun ya da yazıp “Beni ekle”ye dokunun.</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Bu cihazda %1 sizsiniz.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Bu seyahatte kendi adını yalnızca %1 değiştirebilir.</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Kişi adı</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Kişiyi kaydet</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Henüz kişi yok.
Seyahat seçmeden kaydettiğiniz bir kişi her seyahatte görünür.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Kişi adı ve telefon
gereklidir.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Kişiyi sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>Bu kişiyi silmek
istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>Seçin</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>İki para biriminin yerini değiştir</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Çevrilecek tutar</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Çevir</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Para birimi seçin</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Tutar, kaynak ve hedef
para birimi gereklidir.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>Çevirme yapılamadı.
Lütfen daha sonra tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Tüm verileri dışa aktar (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Şimdi yedekle</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Yedekten geri yükle</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Yedekleme yeri</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Velmora yedekleri</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Yedek kaydedildi: %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Geri yüklenecek yedeği seçin</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>Tüm verileriniz %1 ile değiştirilsin mi?
Mevcut verileriniz önce yedeklenir.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Tüm verileri tablo için dışa aktar</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Bir yedeğin alabileceğinden büyük olduğu için dışarıda bırakıldı: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Bu dosya bozuk ya da bir veritabanı değil; hiçbir şey geri yüklenmedi (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Bu veritabanı Velmora’ya ait değil (“%1” tablosu yok); hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Bu yedek Velmora’nın daha yeni bir sürümüyle alınmış (veri düzeyi %1; bu sürüm en çok %2 düzeyini okur). Geri yüklemek için uygulamayı güncelleyin; hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Geçici kopya için yer yok: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Henüz yedeklenecek veri yok.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1; hiçbir şey geri yüklenmedi.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>Veriler bir yedeğin alabileceğinden büyük (%1 MB).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Ay seçin</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Gün seçin</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Yıl seçin</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Tarih seçin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Tarih ve saat seçin</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* Döviz çevirme hizmetine ulaşılamadı: * ile işaretli kur, bu iki para birimi için hatırlanan son kurdur.</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Seyahat</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Seyahati seçin</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Ne içindi?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Ödediğiniz para birimi</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Tarihi seçin</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Ödenen tutar</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Hesap makinesi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>Ne aldınız?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Harcama türü</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Ödeme para birimi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>çevrilmedi</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>Döviz çevirme hizmetine ulaşılamadı ve %1 ile %2 arasında hatırlanan bir kur yok. Harcama çevrilmeden kaydedilir ve hizmet yanıt verir vermez çevrilir.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 – eski: harcamadan bir haftadan fazla önce</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Harcama türü seçin</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Ödediğiniz para birimini seçin</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Seyahat, harcama türü,
ödeme para birimi ve tutar gereklidir.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>Hesap makinesinde kullanılacak bir tutar yok.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Tarih yok</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Çevrilmedi</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(eski kur)</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Uçak</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Nakit çekme</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taksi</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>Yerel ulaşım</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Otel</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Kamp</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Yakıt</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Otoyol ücreti</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Hediyelik eşya</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Yiyecek ve içecek</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Tedavi</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Alışveriş</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Eğlence</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Tür ekle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Örneğin Müzeler</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Simge: küçük, kare bir resim; en iyi 48 × 48 piksel görünür.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Simge seçin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Lütfen bir resim seçin…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Açıklama gereklidir.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Harcama türünü sil</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>Bu harcama türünü silmek
istediğinizden emin misiniz?
NOT:
İlgili tüm harcamalar da silinecek.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Harcama türleri</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Seyahat ekle</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Harcama ekle</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Harcama türleri</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Harcamaları dışa aktar (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Tablo için dışa aktar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>ExpensesView</name>
    <message>
        <source>Expenses</source>
        <translation>Harcamalar</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Seyahat ekle</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Harcama ekle</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Önce bir seyahat oluşturun.

Cihazınızdaki menü
düğmesine dokunun
ve “Seyahat ekle”yi seçin.</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – Harcamalar</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Seyahati düzenle</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: Ekle</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1: Düzenle</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Kaydedildi: %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV dosyaları</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Zip arşivleri</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF belgeleri</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Elektronik tablolar</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Hizmet zamanında yanıt vermedi.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>Bağlantı adı</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Adres (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Bağlantıyı kaydet</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Henüz kayıtlı bağlantı yok.
Yukarıya bir ad ve adresini girin.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Ad ve adres gereklidir.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Bağlantıyı sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>Bu bağlantıyı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>“%1” bir web adresi olarak açılamıyor.</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Henüz seçilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Kod veya ada göre ara</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n çevrilmemiş</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Harcamaları göster</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Planları göster</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Yol arkadaşları</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Bavul listesine eşya ekleyin</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Bavul listesine ekle</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Bavul listesini görmek için bir seyahat seçin.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Henüz bavula girecek bir şey yok.
İlk eşyayı yukarıdan ekleyin.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Seyahat ve bavul listesindeki
eşyanın adı gereklidir.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Eşyayı sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Bu eşyayı silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>Fotoğraf %1 klasöründe saklanamıyor: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>%1 fotoğrafı okunamıyor.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 bir resim dosyası değil; eklenmedi.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>%1 fotoğrafı %2 MB’tan büyük; eklenmedi.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 uygulamanın gösterebileceği bir resim değil; eklenmedi.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>%1 fotoğrafı %2 içinde saklanamıyor: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Fiş</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Resim okunamıyor.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Seyahat</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Ne zaman</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Tarih ve saat seçin</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Nerede</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Seyahat seçmek için dokunun</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Tarih ve saat seçmek için dokunun</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Müze gezisi, akşam yemeği, tren…</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Yer veya adres</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>Rezervasyon numarası, açılış saatleri, notlar…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Planı düzenle</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Yeni plan</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Planları filtrele</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Seyahate göre</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Tarihe göre</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Ay, gün ve yıldan istediklerinizi seçin</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Tüm planlar</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Plan oluşturmak için
sağ alttaki artı simgesine
dokunun.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Seyahat seçilmedi</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>gün %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Tarih: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Bu plan artık yok.</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Planı sil</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>Bu planı silmek
istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Seyahat: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n plan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n plan</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrele</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planlayıcı</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>Gösterilecek plan yok.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Bir şey planlayın</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Plan ekle</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>RateDate</name>
    <message>
        <source>rate of %1</source>
        <translation>%1 kuru</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>önceki bir harcamadan hatırlanan kur</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>Fiş seçin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Lütfen fişin fotoğrafını seçin…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>Fişi göster</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Eşitleme sunucusuna ulaşılamadı: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>Hizmetler erişim belirteçlerini istiyor; bu cihazda yok</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Bu kod bilinmiyor, kullanılmış ya da süresi dolmuş</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Eşitleme sunucusu bu cihazı artık bu seyahat için kabul etmiyor</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Bu cihaz zaten eşleştirilmiş</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Eşitleme sunucusu reddetti: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>Eşitleme sunucusunun yanıtı anlaşılamadı</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Oluşturulma: %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>PDF dosyası yazılamadı (%1): %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Yazıldığı gibi tarih</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Seyahat</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Ana para birimi</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Seyahat para birimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Ana para birimiyle tutar</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Ödenen para birimi</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Ödenen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kur</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Yıl</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Ay</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Gün</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Dakika</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Nerede</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bölüm</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Üye</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>Ödediği kişi</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Para birimi</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Tutar</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Tüm seyahatler</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Seyahat harcama özeti</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Seyahat harcamaları</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Seyahat planları</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Harcama türüne göre harcamalar</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Tarihe göre harcamalar</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Rapor oluştur</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Rapor seçin</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Seyahat</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Harcama türü</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Seyahat bakiyeleri</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>Filtrele</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-posta</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Raporu kaydet</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV olarak kaydet</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF olarak kaydet</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Genel toplam</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>E-posta hazırlanıyor</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Tablo için dışa aktar</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Harcama türü seçin</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporlar</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapor</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>Kayıt bulunamadı.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Seyahat raporu</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Harcama özeti raporu</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Seyahat harcamaları raporu</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Seyahat planları raporu</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Türe göre harcamalar raporu</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Tarihe göre harcamalar raporu</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Seyahat seçin</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Harcama türü seçin</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Raporu e-postayla gönder</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Lütfen alıcının e-posta
adresini girin:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Rapor gönderilemedi.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Seyahat: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Harcama türü: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Tarih: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Genel toplam: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Seyahat bakiyeleri raporu</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>Bozuk verilerin yerine %1 tarihli otomatik yedek konulsun mu?
Bozuk dosya yedekler klasöründe saklanır.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Yedek denetleniyor…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Verileriniz geri yükleniyor…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Ben</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Paylaş</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Araçlar → Eşitleme, &quot;Bir seyahate katıl&quot; bölümüne davet kodunu yazan yol arkadaşı yalnızca bu seyahati görür ve düzenler: harcamaları, yol arkadaşları, paylaşımları, hesaplaşmaları, planları, eşya listesi ve kişileri.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Davet kodu oluştur</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Cihazı kaldır</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Yol arkadaşlarının cihazları</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 – Paylaş</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Bu kodu bir yol arkadaşına verin. 24 saat içinde bir kez geçerlidir ve bir daha gösterilmez.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>%1 cihazı artık bu seyahati eşitlemiyor. Zaten sahip oldukları üzerinde kalır.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Eşitleme kullanılamıyor.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Bu seyahat bu cihazla paylaşıldı. Başkalarını yalnızca paylaşan yolcu davet edebilir.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>Tüm seyahat</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>Benim payım</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>günde %1</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>Bütçe %1 aşıldı</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>Kalan: %1 / %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>seyahat bitti</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 / %2 · aşıldı</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 / %2 harcandı</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Henüz bir şey harcanmadı</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n harcama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n harcama</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>%n gün boyunca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>%n gün boyunca</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>bugün %1 / günlük %2</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Harcama özeti</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Harcama türüne göre</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Güne göre</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – Harcama özeti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Türe göre</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Henüz bir şey harcanmadı</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Toplam: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Güne göre, %1 – %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Harcamalarını görmek için bir dilime veya çubuğa dokunun.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <source>Equally</source>
        <translation>Eşit olarak</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Paylara göre</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Tam tutarlara göre</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Yüzdeye göre</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Ödeyen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Paylaşım</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>“%1” geçerli bir pay değil.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Harcamayı paylaşacak en az bir kişi seçin.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>Atanacak kalan: %1</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>Fazla atanan: %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>Tablo oluşturulamadı.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>Tablo oluşturulamadı: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>Veri dosyası bozuk ve okunamıyor.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>Disk dolu, hiçbir şey kaydedilmedi.
Biraz yer açıp tekrar deneyin.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>Veri klasörüne yazılamıyor, hiçbir şey değiştirilmedi:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Velmora’nın başka bir kopyası verilerle çalışıyor.
Lütfen tekrar deneyin.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>Disk okunamadı ya da diske yazılamadı; hiçbir şey kaydedilmedi.
Diski denetleyip tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>Gönderilecek değişiklikler okunamadı: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>Gönderilen değişiklikler işaretlenemedi: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>Gelenler kaydedilemedi: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Eşitleme sunucusuna ulaşılamadı: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Eşitleme sunucusu bu cihazı artık bu seyahat için kabul etmiyor</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Eşitleme sunucusu reddetti: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Eşitleme sunucusundan gelen bazı değişiklikler bir cihaz belirtmediği için alınmadı</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Eşitleme sunucusunun adresi</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Şimdi eşitle</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Cihaz eşleştir</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Diğer cihazda görünen kod</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Katıl</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Cihazı kaldır</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Bu kodu 24 saat içinde diğer cihaza yazın. Bir kez geçerlidir.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>Bu cihaz eşleştirildi.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>%1 cihazı artık eşitlenmiyor. Zaten sahip oldukları üzerinde kalır.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>Sunucu adresi bir web adresi değil; örneğin http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Eşitleme kullanılamıyor.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Henüz eşleştirilmedi: ikisi de aynı kalsın diye bu cihazı başka biriyle eşleştirin.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Son eşitleme: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Henüz eşitlenmedi.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Gönderilmeyi bekleyen değişiklikler: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Bazı değişiklikler uygulamanın güncellenmesini bekliyor.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>Bu cihazın saati %n saat ileri. Eşitleme yine de çalışır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>Bu cihazın saati %n saat geri. Eşitleme yine de çalışır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>Bu cihazın saati %n saat ileri. Eşitleme yine de çalışır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>Bu cihazın saati %n saat geri. Eşitleme yine de çalışır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>Bu cihazın saati %n dakika ileri. Eşitleme yine de çalışır.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>Bu cihazın saati %n dakika geri. Eşitleme yine de çalışır.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Paylaşılan seyahatin kodu</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Bir seyahate katıl</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Bir yol arkadaşının sizinle paylaştığı seyahat</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>Seyahate katıldınız. Geldiği anda burada görünür.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>Anahtarlık bu cihazın eşitleme belirtecini vermiyor: cihazı yeniden eşleştirin</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>Kodlar, bu cihazın eşleştirildiği cihazda gösterilir</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Bu cihaz zaten eşleştirilmiş</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>Anahtarlık bu cihazın eşitleme belirtecini saklayamadı</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>Anahtarlık bu cihazın paylaşılan seyahat belirtecini vermiyor: seyahate yeniden katılın</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Bu seyahate yalnızca onu paylaşan cihaz davet edebilir veya ondan cihaz kaldırabilir</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Sistemle aynı</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>çevrilmedi</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>kur %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(eski)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Henüz harcama yok.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Harcama ekle</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Harcama ekle</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Bakiyeler</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Harcamayı sil</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>Bu seyahat harcamasını silmek
istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>Nereye gidiyorsunuz?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Tarihi seçin</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>İsteğe bağlı: son gün</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Bitiş tarihini seçin</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Tüm seyahat için</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Hesap tuttuğunuz para birimi</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Gittiğiniz ülkenin para birimi</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Fotoğraf seçin</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Seyahatle ilgili notlar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Bitiş tarihi</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Bütçe</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Ana para birimi</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Yabancı para birimi</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Fotoğraf</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>Seyahat, başlamadan önce bitemez.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>Bütçe sıfırın altında olamaz.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Ana para birimi seçin</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Yabancı para birimi seçin</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Lütfen bir fotoğraf seçin…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Resimler</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Başlık, ana para birimi ve
yabancı para birimi gereklidir.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Tarih yok</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Harcama özeti</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>Para nereye gitti</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Henüz bir şey harcanmadı</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Eklediğiniz her harcama burada sayılır.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Toplam: %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>Henüz seyahat yok.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Seyahat ekle</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Seyahati sil</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>Bu seyahati silmek istediğinizden emin misiniz?
NOT:
İlgili tüm harcamalar ve planlar da
silinecek.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>Seyahatlerim</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>“%1” bir tutar değil.
Örneğin 1.250,00 veya 1250,00 şeklinde yazın.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>Bu açılamadı:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Araçlar menüsü</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Bavul listesi</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Bavul</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Bağlantılar</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Döviz çevirici</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Çevirici</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Eşitleme</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>bilinmeyen arşiv hatası</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 okunabilir bir arşiv değil: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1, bir yedeğin alabileceğinden fazlasını içeriyor.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 bozuk: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>%1 sonuna kadar okunamadı</translation>
    </message>
</context>
</TS>
