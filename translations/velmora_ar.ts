<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>مثل النظام</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>الأرصدة</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>تسوية حسب عملة الدفع</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>تسوية الكل بـ %1 بأسعار الصرف المسجّلة</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>تسوية الحسابات</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>الحوالات المسجّلة</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 – الأرصدة</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>مستحق لـ %1: %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>مستحق على %1: %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>رصيد %1 صفر</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>المدفوع بـ %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>بـ %1 بأسعار الصرف المسجّلة</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>لا توجد مصروفات مشتركة بعد.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>لا مستحقات على أحد.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>الحوالات المقترحة</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>من %1 إلى %2: %3</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>حوالة: من %1 إلى %2 بمبلغ %3 في %4</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>لا توجد حوالات بعد.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>ما خصمه البنك</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>المبلغ المخصوم بـ %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>خصم البنك بسعر المرجع</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>خصم البنك %1 % فوق سعر المرجع</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>خصم البنك %1 % تحت سعر المرجع</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>إغلاق الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>استخدام كمبلغ</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1، لذا لم يُستعَد أي شيء.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>رفاق الرحلة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة تسمية</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>الأرصدة</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>من يسافر معًا</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 – رفاق الرحلة</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>يلزم إدخال اسم.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>لا يمكن إزالتك من رحلتك.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>حوالات</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>تتعذّر إزالة %1 لوجود دفعات أو حصص في %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>هذا أنا</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>أضفني</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>من أنت في هذه الرحلة؟ اختر اسمك واضغط «هذا أنا»، أو اكتبه واضغط «أضفني».</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>أنت %1 على هذا الجهاز.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>لا يمكن إلا لـ %1 تغيير اسمه في هذه الرحلة.</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>اسم جهة الاتصال</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>الهاتف</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>حفظ جهة الاتصال</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>لا توجد جهات اتصال بعد.
جهة الاتصال المحفوظة دون رحلة تظهر مع كل رحلة.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>يلزم إدخال اسم جهة الاتصال
ورقم الهاتف.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>حذف جهة الاتصال</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>هل تريد بالتأكيد حذف
جهة الاتصال هذه؟</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>تبديل العملتين</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>المبلغ المراد تحويله</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>اختر عملة</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>يلزم إدخال المبلغ والعملة
المحوَّل منها وإليها.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>تعذّر إجراء التحويل.
يُرجى المحاولة لاحقًا.</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>تصدير كل البيانات (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>نسخ احتياطي الآن</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>استعادة من نسخة احتياطية</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>حفظ النسخة الاحتياطية في</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>نسخ Velmora الاحتياطية</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>حُفظت النسخة الاحتياطية في %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>اختر نسخة احتياطية لاستعادتها</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>هل تريد استبدال كل بياناتك بـ %1؟
تُنسخ بياناتك الحالية احتياطيًا أولًا.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>تصدير كل البيانات لجداول البيانات</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>استُبعد لأنه أكبر مما تتسع له النسخة الاحتياطية: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>هذا الملف تالف أو ليس قاعدة بيانات، لذا لم يُستعَد أي شيء (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>قاعدة البيانات هذه ليست من Velmora (ليس فيها الجدول «%1»)، لذا لم يُستعَد أي شيء.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>أُنشئت هذه النسخة الاحتياطية بإصدار أحدث من Velmora (مستوى البيانات %1، وهذا الإصدار يقرأ حتى %2). حدِّث التطبيق لاستعادتها؛ لم يُستعَد أي شيء.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>لا توجد مساحة لنسخة مؤقتة: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>لا توجد بيانات لنسخها احتياطيًا بعد.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1، لذا لم يُستعَد أي شيء.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>البيانات أكبر مما تتسع له النسخة الاحتياطية (%1 ميغابايت).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>اختر شهرًا</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>اختر يومًا</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>اختر سنة</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>اختر تاريخًا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>اختر التاريخ والوقت</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* تعذّر الاتصال بخدمة التحويل: سعر الصرف المعلَّم بـ * هو آخر سعر محفوظ لهاتين العملتين.</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>الرحلة</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>اختر الرحلة</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>على ماذا أنفقت؟</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>العملة التي دفعت بها</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>اختر التاريخ</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>المبلغ المدفوع</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>الآلة الحاسبة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>ماذا اشتريت؟</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>نوع المصروف</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>عملة الدفع</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>الإيصال</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>غير محوّل</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>تعذّر الاتصال بخدمة التحويل، ولا يوجد سعر صرف محفوظ من %1 إلى %2. يُحفظ المصروف دون تحويل، ويُحوَّل فور استجابة الخدمة.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 – قديم: قبل المصروف بأكثر من أسبوع</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>اختر نوع المصروف</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>اختر العملة التي دفعت بها</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>يلزم إدخال الرحلة ونوع المصروف
وعملة الدفع والمبلغ.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>لا تعرض الآلة الحاسبة مبلغًا يمكن استخدامه.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>بلا تاريخ</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>الإيصال</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>غير محوّل</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(سعر صرف قديم)</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>الطيران</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>سحب نقدي</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>سيارة أجرة</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>المواصلات المحلية</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>الفندق</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>التخييم</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>الوقود</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>رسوم الطرق</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>الهدايا التذكارية</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>الطعام والشراب</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>العلاج</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>التسوق</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>الترفيه</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>إضافة نوع</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>مثل: المتاحف</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>الأيقونة: صورة مربعة صغيرة، وأفضل مقاس لها 48 × 48 بكسل.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>اختر أيقونة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>يُرجى اختيار صورة…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>يلزم إدخال وصف.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>حذف نوع المصروف</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>هل تريد بالتأكيد حذف
نوع المصروف هذا؟
ملاحظة:
ستُحذف أيضًا كل المصروفات المرتبطة به.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>أنواع المصروفات</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>إضافة رحلة</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>إضافة مصروف</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>أنواع المصروفات</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>تصدير المصروفات (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>تصدير لجداول البيانات</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
</context>
<context>
    <name>ExpensesView</name>
    <message>
        <source>Expenses</source>
        <translation>المصروفات</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>إضافة رحلة</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>إضافة مصروف</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>ابدأ بإنشاء رحلة.

اضغط زر القائمة
في جهازك
واختر «إضافة رحلة».</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – المصروفات</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>تعديل الرحلة</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: إضافة</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1: تعديل</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>حُفظ في %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تتعذّر الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>ملفات CSV</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>أرشيفات Zip</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>مستندات PDF</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>جداول البيانات</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>لم تستجب الخدمة في الوقت المحدد.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>اسم الرابط</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>العنوان (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>حفظ الرابط</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>لا توجد روابط محفوظة بعد.
أدخل اسمًا وعنوانه في الأعلى.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>يلزم إدخال الاسم والعنوان.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>حذف الرابط</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>هل تريد بالتأكيد حذف هذا الرابط؟</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>لا يمكن فتح «%1» عنوانَ ويب.</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>لا يوجد ما يمكن اختياره بعد.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>ابحث بالرمز أو الاسم</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n مصروف غير محوّل</numerusform>
            <numerusform>%n مصروف غير محوّل</numerusform>
            <numerusform>%n مصروفان غير محوّلين</numerusform>
            <numerusform>%n مصروفات غير محوّلة</numerusform>
            <numerusform>%n مصروفًا غير محوّل</numerusform>
            <numerusform>%n مصروف غير محوّل</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>عرض المصروفات</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>عرض الخطط</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>رفاق الرحلة</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>أضف غرضًا إلى قائمة الأمتعة</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>إضافة إلى قائمة الأمتعة</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>اختر رحلة لترى قائمة أمتعتها.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>لا يوجد ما تحزمه بعد.
أضف أول غرض في الأعلى.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>يلزم اختيار الرحلة وإدخال
تفاصيل الغرض.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>حذف الغرض</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>هل تريد بالتأكيد حذف هذا الغرض؟</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>يتعذّر حفظ الصورة في %1: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>تتعذّر قراءة الصورة %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 ليس ملف صورة، لذا لم يُضَف.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>الصورة %1 أكبر من %2 ميغابايت، لذا لم تُضَف.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 ليس صورة يستطيع التطبيق عرضها، لذا لم يُضَف.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>يتعذّر حفظ الصورة %1 في %2: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>الإيصال</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>تتعذّر قراءة الصورة.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>الرحلة</translation>
    </message>
    <message>
        <source>When</source>
        <translation>متى</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>اختر التاريخ والوقت</translation>
    </message>
    <message>
        <source>What</source>
        <translation>ماذا</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>أين</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>اضغط لاختيار رحلة</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>اضغط لاختيار التاريخ والوقت</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>زيارة متحف، عشاء، قطار…</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>المكان أو العنوان</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>رقم الحجز، ساعات العمل، ملاحظات…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>تعديل الخطة</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>خطة جديدة</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>تصفية الخطط</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>حسب الرحلة</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>حسب التاريخ</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>اختر ما تشاء من الشهر واليوم والسنة</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>المخطِّط</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>كل الخطط</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>لإنشاء خطة
اضغط علامة الزائد
في أسفل الشاشة.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>لم تُختَر رحلة</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>اليوم %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>التاريخ: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>لم تعد هذه الخطة موجودة.</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>حذف الخطة</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>هل تريد بالتأكيد
حذف هذه الخطة؟</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>الرحلة: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n خطة</numerusform>
            <numerusform>%n خطة</numerusform>
            <numerusform>%n خطتان</numerusform>
            <numerusform>%n خطط</numerusform>
            <numerusform>%n خطة</numerusform>
            <numerusform>%n خطة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n خطة</numerusform>
            <numerusform>%n خطة</numerusform>
            <numerusform>%n خطتان</numerusform>
            <numerusform>%n خطط</numerusform>
            <numerusform>%n خطة</numerusform>
            <numerusform>%n خطة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>المخطِّط</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>لا توجد خطط لعرضها.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>خطّط لشيء ما</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>إضافة خطة</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>RateDate</name>
    <message>
        <source>rate of %1</source>
        <translation>سعر يوم %1</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>سعر صرف محفوظ من مصروف سابق</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>اختر الإيصال</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>إزالة</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>يُرجى اختيار صورة الإيصال…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>عرض الإيصال</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>تعذّر الوصول إلى خادم المزامنة: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>تطلب الخدمات رمز الوصول الخاص بها، وهذا الجهاز لا يملكه</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>هذا الرمز غير معروف أو مستخدم أو منتهي الصلاحية</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>لم يعد خادم المزامنة يقبل هذا الجهاز لهذه الرحلة</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>هذا الجهاز مقترن بالفعل</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>رفض خادم المزامنة: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>لم يُفهم رد خادم المزامنة</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>أُنشئ في %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>تعذّرت كتابة ملف PDF في %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>التاريخ كما كُتب</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>الرحلة</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>العملة الأساسية</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>عملة الرحلة</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>المبلغ بالعملة الأساسية</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>عملة الدفع</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>المدفوع</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>سعر الصرف</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>الساعة</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>What</source>
        <translation>ماذا</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>أين</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>القسم</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>العضو</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>يدفع إلى</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>العملة</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>كل الرحلات</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>ملخص مصروفات الرحلة</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>مصروفات الرحلة</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>خطط الرحلة</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>المصروفات حسب النوع</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>المصروفات حسب التاريخ</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>إنشاء التقرير</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>اختر تقريرًا</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>الرحلة</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>نوع المصروف</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>أرصدة الرحلة</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>حفظ التقرير</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>حفظ بصيغة CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>حفظ بصيغة PDF</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>المجموع الكلي</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>جارٍ تحضير الرسالة</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>تصدير لجداول البيانات</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>اختر نوع المصروف</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>التقارير</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>لم يُعثر على تفاصيل.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>تقرير الرحلات</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>تقرير ملخص المصروفات</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>تقرير مصروفات الرحلة</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>تقرير خطط الرحلة</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>تقرير المصروفات حسب النوع</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>تقرير المصروفات حسب التاريخ</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>اختر رحلة</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>اختر نوع المصروف</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>إرسال التقرير بالبريد</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>يُرجى إدخال عنوان البريد
الإلكتروني للمستلم:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>تعذّر إرسال التقرير.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>الرحلة: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>نوع المصروف: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>التاريخ: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>المجموع الكلي: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>تقرير أرصدة الرحلة</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>هل تريد وضع النسخة الاحتياطية التلقائية بتاريخ %1 مكان البيانات التالفة؟
يُحتفَظ بالملف التالف في مجلد النسخ الاحتياطية.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>جارٍ فحص النسخة الاحتياطية…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>جارٍ استعادة بياناتك…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>أنا</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>مشاركة</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>الرفيق الذي يكتب رمز دعوة في الأدوات ← المزامنة، &quot;الانضمام إلى رحلة&quot;، يرى هذه الرحلة وحدها ويعدّلها: مصاريفها ورفاقها وتقسيماتها وتسوياتها وخططها وقائمة أمتعتها وجهات اتصالها.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>إنشاء رمز دعوة</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>إزالة الجهاز</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>أجهزة رفاق الرحلة</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 – مشاركة</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>أعطِ هذا الرمز لرفيق واحد. يصلح مرة واحدة خلال 24 ساعة ولن يُعرض مرة أخرى.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>الجهاز %1 لم يعد يزامن هذه الرحلة. ما لديه يبقى عليه.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>المزامنة غير متاحة.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>شوركت هذه الرحلة مع هذا الجهاز. وحده المسافر الذي شاركها يستطيع دعوة آخرين.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>الرحلة كلها</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>حصتي</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>%1 يوميًا</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>فوق الميزانية بمقدار %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>المتبقي %1 من %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>انتهت الرحلة</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 من %2 · فوق الحد</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>أُنفق %1 من %2</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>لم يُنفَق شيء بعد</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n مصروف</numerusform>
            <numerusform>%n مصروف</numerusform>
            <numerusform>%n مصروفان</numerusform>
            <numerusform>%n مصروفات</numerusform>
            <numerusform>%n مصروفًا</numerusform>
            <numerusform>%n مصروف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n مصروف</numerusform>
            <numerusform>%n مصروف</numerusform>
            <numerusform>%n مصروفان</numerusform>
            <numerusform>%n مصروفات</numerusform>
            <numerusform>%n مصروفًا</numerusform>
            <numerusform>%n مصروف</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>(%n يوم)</numerusform>
            <numerusform>(%n يوم)</numerusform>
            <numerusform>(%n يومان)</numerusform>
            <numerusform>(%n أيام)</numerusform>
            <numerusform>(%n يومًا)</numerusform>
            <numerusform>(%n يوم)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>(%n يوم)</numerusform>
            <numerusform>(%n يوم)</numerusform>
            <numerusform>(%n يومان)</numerusform>
            <numerusform>(%n أيام)</numerusform>
            <numerusform>(%n يومًا)</numerusform>
            <numerusform>(%n يوم)</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>اليوم %1 من %2 يوميًا</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>الإنفاق</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>حسب نوع المصروف</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>حسب اليوم</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – الإنفاق</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>حسب النوع</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>لم يُنفَق شيء بعد</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>المجموع: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>حسب اليوم، من %1 إلى %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>اضغط على شريحة أو عمود لعرض المصروفات التي يمثّلها.</translation>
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
        <translation>بالتساوي</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>حسب الحصص</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>بمبالغ محددة</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>بالنسبة المئوية</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>الدافع</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>التقسيم</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>«%1» ليست حصة صالحة.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>اختر فردًا واحدًا على الأقل يشارك في المصروف.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1٪</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>المتبقي للتوزيع: %1</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>زيادة في التوزيع: %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>تعذّر إنشاء جدول البيانات.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>تعذّر إنشاء جدول البيانات: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>ملف البيانات تالف ولا يمكن قراءته.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>القرص ممتلئ، لذا لم يُحفظ أي شيء.
أفرِغ بعض المساحة ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>تتعذّر الكتابة في مجلد البيانات، لذا لم يتغيّر أي شيء:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>نسخة أخرى من Velmora تستخدم البيانات الآن.
يُرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>تعذّرت القراءة من القرص أو الكتابة عليه، لذا لم يُحفظ أي شيء.
افحص القرص ثم حاول مرة أخرى.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>تعذّرت قراءة التغييرات المراد إرسالها: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>تعذّر تعليم التغييرات المرسلة: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>تعذّر حفظ ما وصل: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>تعذّر الوصول إلى خادم المزامنة: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>لم يعد خادم المزامنة يقبل هذا الجهاز لهذه الرحلة</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>رفض خادم المزامنة: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>بعض التغييرات القادمة من خادم المزامنة لم تذكر أي جهاز فتُركت</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>عنوان خادم المزامنة</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>زامن الآن</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>اقترن بجهاز</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>الرمز المعروض على الجهاز الآخر</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>انضمام</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>إزالة الجهاز</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>اكتب هذا الرمز على الجهاز الآخر خلال 24 ساعة. يصلح مرة واحدة.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>هذا الجهاز مقترن.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>الجهاز %1 لم يعد يزامن. ما لديه يبقى عليه.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>عنوان الخادم ليس عنوان ويب، مثل http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>المزامنة غير متاحة.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>لم يقترن بعد: اقرن هذا الجهاز بجهاز آخر ليبقى الاثنان متطابقين.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>آخر مزامنة: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>لم تتم المزامنة بعد.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>تغييرات تنتظر الإرسال: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>بعض التغييرات تنتظر تحديث التطبيق.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعات. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعات. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعات. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعات. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n ساعة. المزامنة تعمل رغم ذلك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>ساعة هذا الجهاز متقدمة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n دقائق. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متقدمة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>ساعة هذا الجهاز متأخرة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n دقائق. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
            <numerusform>ساعة هذا الجهاز متأخرة %n دقيقة. المزامنة تعمل رغم ذلك.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>رمز رحلة مشتركة</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>الانضمام إلى رحلة</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>رحلة يشاركها معك رفيق</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>انضممت إلى الرحلة. ستظهر هنا عند وصولها.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>سلسلة المفاتيح لا تعطي رمز مزامنة هذا الجهاز: اقرن الجهاز من جديد</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>تظهر الرموز على الجهاز الذي اقترن به هذا الجهاز</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>هذا الجهاز مقترن بالفعل</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>تعذّر على سلسلة المفاتيح حفظ رمز مزامنة هذا الجهاز</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>سلسلة المفاتيح لا تعطي رمز هذا الجهاز لرحلة مشتركة: انضم إلى الرحلة من جديد</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>وحده الجهاز الذي شارك هذه الرحلة يستطيع الدعوة إليها أو إزالة جهاز منها</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>مثل النظام</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>غير محوّل</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>السعر %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(قديم)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>لا توجد مصروفات بعد.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>إضافة مصروف</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>إضافة مصروف</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>الأرصدة</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>حذف المصروف</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>هل تريد بالتأكيد حذف
مصروف الرحلة هذا؟</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>ما وجهتك؟</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>اختر التاريخ</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>اختياري: اليوم الأخير</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>اختر تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>للرحلة كلها</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>لكل يوم</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>العملة التي تحسب بها</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>عملة البلد</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>ملاحظات عن الرحلة</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>الميزانية</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>العملة الأساسية</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>العملة الأجنبية</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>لا يمكن أن تنتهي الرحلة قبل أن تبدأ.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>لا يمكن أن تكون الميزانية أقل من صفر.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>اختياري</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>اختر العملة الأساسية</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>اختر العملة الأجنبية</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>يُرجى اختيار صورة…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>يلزم إدخال العنوان والعملة
الأساسية والعملة الأجنبية.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>بلا تاريخ</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>الإنفاق</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>أين ذهب المال</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>لم يُنفَق شيء بعد</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>يُحتسب هنا كل مصروف تضيفه.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>المجموع: %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>لا توجد رحلات بعد.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>إضافة رحلة</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>حذف الرحلة</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>هل تريد بالتأكيد حذف هذه الرحلة؟
ملاحظة:
ستُحذف أيضًا كل المصروفات والخطط
المرتبطة بها.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>رحلاتي</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>«%1» ليس مبلغًا.
اكتبه هكذا: 1250.00 أو 1,250.00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>تعذّر فتح ما يلي:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>قائمة الأدوات</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>قائمة الأمتعة</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>الأمتعة</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>جهات الاتصال</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>الروابط</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>محوّل العملات</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>المحوّل</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>المزامنة</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>خطأ غير معروف في الأرشيف</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>تتعذّر الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 ليس أرشيفًا يمكن قراءته: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>يحتوي %1 على أكثر مما تتسع له نسخة احتياطية.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 تالف: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>تعذّرت قراءة %1 حتى النهاية</translation>
    </message>
</context>
</TS>
