<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Jak w systemie</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>Salda</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>Rozlicz według waluty płatności</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Rozlicz wszystko w %1 po zapisanych kursach</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Rozliczenie</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Odnotowane przelewy</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 – Salda</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1: do odebrania %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1: do oddania %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1: saldo zerowe</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>Zapłacono w %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>W %1 po zapisanych kursach</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Nic jeszcze nie podzielono.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Wszystkie salda są zerowe.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Proponowane przelewy</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 płaci %3, odbiera %2</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Przelew z %4: %1 → %2, %3</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Nie ma jeszcze przelewów.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>Ile pobrał bank</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>Pobrana kwota w %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>bank pobrał po kursie referencyjnym</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>bank pobrał o %1 % więcej niż kurs referencyjny</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>bank pobrał o %1 % mniej niż kurs referencyjny</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Zamknij kalkulator</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Użyj jako kwoty</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, więc niczego nie przywrócono.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień imię</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Salda</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Kto podróżuje razem</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 – Uczestnicy</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Imię jest wymagane.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Zawsze należysz do własnej podróży.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>przelewy</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>Nie można usunąć osoby %1: ma płatności lub udziały w %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>To ja</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>Dodaj mnie</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>Kim jesteś w tej podróży? Wybierz swoje imię i dotknij „To ja” albo wpisz je i dotknij „Dodaj mnie”.</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Na tym urządzeniu jesteś %1.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Tylko %1 może zmienić własne imię w tej podróży.</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nazwa kontaktu</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Zapisz kontakt</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Nie ma jeszcze kontaktów.
Kontakt zapisany bez podróży widać przy każdej podróży.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Nazwa kontaktu i telefon
są wymagane.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Usuń kontakt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>Czy na pewno chcesz
usunąć ten kontakt?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>Zamień waluty miejscami</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Na</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Kwota do przeliczenia</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Przelicz</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Wybierz walutę</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Kwota oraz waluta źródłowa
i docelowa są wymagane.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>Nie udało się przeliczyć.
Spróbuj ponownie później.</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Eksportuj wszystkie dane (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Przywróć z kopii zapasowej</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Zapisz kopię zapasową w</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Kopie zapasowe Velmora</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Kopię zapasową zapisano w %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Wybierz kopię zapasową do przywrócenia</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>Zastąpić wszystkie dane danymi z pliku %1?
Najpierw zostanie utworzona kopia obecnych danych.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Eksportuj wszystkie dane do arkusza</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Pominięto, bo są większe, niż zmieści kopia zapasowa: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Ten plik jest uszkodzony lub nie jest bazą danych, więc niczego nie przywrócono (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Ta baza danych nie pochodzi z aplikacji Velmora (nie ma w niej tabeli „%1”), więc niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Tę kopię zapasową utworzyła nowsza wersja aplikacji Velmora (poziom danych %1; ta wersja odczytuje do %2). Zaktualizuj aplikację, aby ją przywrócić; niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Brak miejsca na kopię tymczasową: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Nie ma jeszcze danych, z których można utworzyć kopię.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, więc niczego nie przywrócono.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>Dane są większe, niż zmieści kopia zapasowa (%1 MB).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Wybierz miesiąc</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Wybierz dzień</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Wybierz rok</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Wybierz datę i godzinę</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* Nie udało się połączyć z usługą przeliczania: kurs oznaczony * to ostatni zapamiętany kurs dla tych dwóch walut.</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Podróż</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Na co to było?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Waluta, w której zapłacono</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Zapłacona kwota</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>Co kupiono?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Rodzaj wydatku</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Waluta płatności</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Paragon</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>nieprzeliczony</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>Nie udało się połączyć z usługą przeliczania i nie zapamiętano kursu z %1 na %2. Wydatek zostanie zapisany bez przeliczenia i przeliczony, gdy tylko usługa odpowie.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 — stary: ponad tydzień przed wydatkiem</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Wybierz rodzaj wydatku</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Wybierz walutę płatności</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Podróż, rodzaj wydatku,
waluta płatności i kwota są wymagane.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>Kalkulator nie pokazuje kwoty, której można użyć.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Bez daty</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Paragon</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Nieprzeliczony</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(stary kurs)</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Przeloty</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Wypłata gotówki</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taksówki</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>Transport lokalny</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Kemping</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Paliwo</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Opłaty drogowe</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Pamiątki</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Jedzenie i picie</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Leczenie</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Zakupy</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Rozrywka</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Dodaj rodzaj</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Na przykład Muzea</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Ikona: mały kwadratowy obrazek; najlepiej wygląda 48 × 48 pikseli.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Wybierz ikonę</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Wybierz obraz…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Opis jest wymagany.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Usuń rodzaj wydatku</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>Czy na pewno chcesz usunąć
ten rodzaj wydatku?
UWAGA:
Wszystkie wydatki tego rodzaju też zostaną usunięte.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Rodzaje wydatków</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Dodaj podróż</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Dodaj wydatek</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Rodzaje wydatków</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Eksportuj wydatki (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Eksportuj do arkusza</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>ExpensesView</name>
    <message>
        <source>Expenses</source>
        <translation>Wydatki</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Dodaj podróż</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Dodaj wydatek</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Zacznij od utworzenia podróży.

Dotknij przycisku menu
na swoim urządzeniu
i wybierz Dodaj podróż.</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – Wydatki</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Edytuj podróż</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: dodawanie</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1: edycja</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Zapisano w %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Pliki CSV</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Archiwa ZIP</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Dokumenty PDF</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Arkusze kalkulacyjne</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Usługa nie odpowiedziała na czas.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>Nazwa linku</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Adres (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Zapisz link</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Nie ma jeszcze zapisanych linków.
Wpisz powyżej nazwę i adres.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Nazwa i adres są wymagane.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Usuń link</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>Czy na pewno chcesz usunąć ten link?</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>Nie można otworzyć „%1” jako adresu internetowego.</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Nie ma jeszcze nic do wyboru.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Szukaj po kodzie lub nazwie</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n nieprzeliczony</numerusform>
            <numerusform>%n nieprzeliczone</numerusform>
            <numerusform>%n nieprzeliczonych</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Pokaż wydatki</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Pokaż plany</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Uczestnicy</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Nowa rzecz do spakowania</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Dodaj do listy pakowania</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Wybierz podróż, aby zobaczyć jej listę pakowania.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Nie ma jeszcze nic do spakowania.
Dodaj powyżej pierwszą rzecz.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Podróż i opis rzeczy
z listy pakowania są wymagane.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Usuń rzecz z listy</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Czy na pewno chcesz usunąć tę rzecz?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>Nie można przechować zdjęcia w %1: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Nie można odczytać zdjęcia %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 nie jest plikiem obrazu, więc go nie dodano.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>Zdjęcie %1 ma więcej niż %2 MB, więc go nie dodano.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 nie jest obrazem, który aplikacja potrafi pokazać, więc go nie dodano.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>Nie można zachować zdjęcia %1 w %2: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Paragon</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Nie można odczytać obrazu.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Podróż</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Wybierz datę i godzinę</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Dotknij, aby wybrać podróż</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Dotknij, aby wybrać datę i godzinę</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Muzeum, kolacja, pociąg…</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Miejsce lub adres</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>Numer rezerwacji, godziny otwarcia, notatki…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Edytuj plan</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nowy plan</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Filtruj plany</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Według podróży</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Według daty</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Wybierz dowolnie miesiąc, dzień i rok</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Wszystkie plany</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Aby utworzyć plan,
dotknij plusa
w prawym dolnym rogu.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Nie wybrano podróży</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dzień %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Ten plan już nie istnieje.</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Usuń plan</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>Czy na pewno chcesz
usunąć ten plan?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Podróż: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plany</numerusform>
            <numerusform>%n planów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plany</numerusform>
            <numerusform>%n planów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>Brak planów do pokazania.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Zaplanuj coś</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Dodaj plan</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RateDate</name>
    <message>
        <source>rate of %1</source>
        <translation>kurs z dnia %1</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>kurs zapamiętany z wcześniejszego wydatku</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>Wybierz paragon</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Wybierz zdjęcie paragonu…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>Pokaż paragon</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Nie można połączyć się z serwerem synchronizacji: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>Usługi wymagają swojego tokenu dostępu, którego to urządzenie nie ma</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Ten kod jest nieznany, już użyty lub wygasł</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Serwer synchronizacji nie przyjmuje już tego urządzenia dla tej podróży</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>To urządzenie jest już sparowane</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Serwer synchronizacji odmówił: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>Nie zrozumiano odpowiedzi serwera synchronizacji</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Utworzono: %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Nie udało się zapisać pliku PDF w %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Data w zapisanej postaci</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Podróż</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Waluta główna</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Waluta podróży</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Kwota w walucie głównej</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Waluta płatności</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Zapłacono</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Rok</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Co</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Gdzie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sekcja</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Uczestnik</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>Płaci dla</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Waluta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Wszystkie podróże</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Podsumowanie wydatków podróży</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Wydatki podróży</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Plany podróży</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Wydatki według rodzaju</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Wydatki według daty</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Utwórz raport</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Wybierz raport</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Podróż</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Rodzaj wydatku</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Salda podróży</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>Filtruj</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Zapisz raport</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Zapisz jako PDF</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Suma całkowita</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>Przygotowywanie wiadomości e-mail</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Eksportuj do arkusza</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Wybierz rodzaj wydatku</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Raporty</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Raport</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>Nic nie znaleziono.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Raport: podróże</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Raport: podsumowanie wydatków</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Raport: wydatki podróży</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Raport: plany podróży</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Raport: wydatki według rodzaju</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Raport: wydatki według daty</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Wybierz podróż</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Wybierz rodzaj wydatku</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Wyślij raport e-mailem</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Wpisz adres e-mail
odbiorcy:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Nie udało się wysłać raportu.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Podróż: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Rodzaj wydatku: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Suma całkowita: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Raport: salda podróży</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>Zastąpić uszkodzone dane automatyczną kopią zapasową (%1)?
Uszkodzony plik zostanie zachowany w folderze kopii zapasowych.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Sprawdzanie kopii zapasowej…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Przywracanie danych…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Uczestnik, który wpisze kod zaproszenia w Narzędzia → Synchronizacja, „Dołącz do podróży”, widzi i edytuje tylko tę podróż: jej wydatki, uczestników, podziały, rozliczenia, plany, listę rzeczy i kontakty.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Utwórz kod zaproszenia</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Usuń urządzenie</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Urządzenia uczestników</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 – Udostępnij</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Przekaż ten kod jednemu uczestnikowi. Działa raz, w ciągu 24 godzin, i nie zostanie pokazany ponownie.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>Urządzenie %1 nie synchronizuje już tej podróży. To, co już ma, zostaje na nim.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Synchronizacja jest niedostępna.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Ta podróż została udostępniona temu urządzeniu. Tylko osoba, która ją udostępniła, może zapraszać innych.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>Cała podróż</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>Mój udział</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>%1 dziennie</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>Budżet przekroczony o %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>Zostało %1 z %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>podróż zakończona</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 z %2 · przekroczono</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>Wydano %1 z %2</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nic jeszcze nie wydano</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n wydatek</numerusform>
            <numerusform>%n wydatki</numerusform>
            <numerusform>%n wydatków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n wydatek</numerusform>
            <numerusform>%n wydatki</numerusform>
            <numerusform>%n wydatków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>przez %n dzień</numerusform>
            <numerusform>przez %n dni</numerusform>
            <numerusform>przez %n dni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>przez %n dzień</numerusform>
            <numerusform>przez %n dni</numerusform>
            <numerusform>przez %n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>dziś %1 z %2 dziennie</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Zestawienie</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Według rodzaju wydatku</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Według dni</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – Zestawienie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Według rodzaju</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nic jeszcze nie wydano</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Razem: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Według dni, od %1 do %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Dotknij wycinka lub słupka, aby zobaczyć jego wydatki.</translation>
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
        <translation>Po równo</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Według udziałów</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Według kwot</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Według procentów</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Kto zapłacił</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Podział</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>„%1” to nie jest prawidłowy udział.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Wybierz co najmniej jedną osobę, która dzieli wydatek.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 left to assign</source>
        <translation>Do przydzielenia: %1</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>Przydzielono za dużo: %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>Nie udało się utworzyć arkusza.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>Nie udało się utworzyć arkusza: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>Plik danych jest uszkodzony i nie można go odczytać.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>Pamięć jest pełna, więc niczego nie zapisano.
Zwolnij trochę miejsca i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>Nie można zapisywać w folderze danych, więc niczego nie zmieniono:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Inna kopia aplikacji Velmora korzysta właśnie z danych.
Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>Nie udało się odczytać ani zapisać pamięci, więc niczego nie zapisano.
Sprawdź pamięć i spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>Nie udało się odczytać zmian do wysłania: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>Nie udało się oznaczyć wysłanych zmian: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>Nie udało się zapisać tego, co nadeszło: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Nie można połączyć się z serwerem synchronizacji: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Serwer synchronizacji nie przyjmuje już tego urządzenia dla tej podróży</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Serwer synchronizacji odmówił: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Niektóre zmiany z serwera synchronizacji nie wskazywały urządzenia i zostały pominięte</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Adres serwera synchronizacji</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchronizuj teraz</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Sparuj urządzenie</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Kod z drugiego urządzenia</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Dołącz</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Usuń urządzenie</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Wpisz ten kod na drugim urządzeniu w ciągu 24 godzin. Działa jeden raz.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>To urządzenie jest sparowane.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>Urządzenie %1 nie synchronizuje się już. To, co już ma, zostaje na nim.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>Adres serwera nie jest adresem internetowym, np. http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Synchronizacja jest niedostępna.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Jeszcze nie sparowano: sparuj to urządzenie z innym, aby oba były takie same.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Ostatnia synchronizacja: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Jeszcze nie synchronizowano.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Zmiany czekające na wysłanie: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Niektóre zmiany czekają na aktualizację aplikacji.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>Zegar tego urządzenia spieszy się o %n godzinę. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spieszy się o %n godziny. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spieszy się o %n godzin. Synchronizacja nadal działa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>Zegar tego urządzenia spóźnia się o %n godzinę. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spóźnia się o %n godziny. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spóźnia się o %n godzin. Synchronizacja nadal działa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>Zegar tego urządzenia spieszy się o %n godzinę. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spieszy się o %n godziny. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spieszy się o %n godzin. Synchronizacja nadal działa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>Zegar tego urządzenia spóźnia się o %n godzinę. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spóźnia się o %n godziny. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spóźnia się o %n godzin. Synchronizacja nadal działa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>Zegar tego urządzenia spieszy się o %n minutę. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spieszy się o %n minuty. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spieszy się o %n minut. Synchronizacja nadal działa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>Zegar tego urządzenia spóźnia się o %n minutę. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spóźnia się o %n minuty. Synchronizacja nadal działa.</numerusform>
            <numerusform>Zegar tego urządzenia spóźnia się o %n minut. Synchronizacja nadal działa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Kod udostępnionej podróży</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Dołącz do podróży</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Podróż udostępniona przez uczestnika</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>Dołączono do podróży. Pojawi się, gdy tylko dotrze.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>Pęk kluczy nie podaje tokenu synchronizacji tego urządzenia: sparuj je ponownie</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>Kody pokazuje urządzenie, z którym to zostało sparowane</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>To urządzenie jest już sparowane</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>Pęk kluczy nie zdołał zachować tokenu synchronizacji tego urządzenia</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>Pęk kluczy nie podaje tokenu tego urządzenia dla udostępnionej podróży: dołącz do niej ponownie</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Tylko urządzenie, które udostępniło tę podróż, może do niej zapraszać lub usuwać z niej urządzenia</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Jak w systemie</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>nieprzeliczony</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>kurs %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(stary)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Nie ma jeszcze wydatków.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Dodaj wydatek</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Dodaj wydatek</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Salda</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Usuń wydatek</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>Czy na pewno chcesz
usunąć ten wydatek?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>Dokąd jedziesz?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>Opcjonalnie: ostatni dzień</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Wybierz datę zakończenia</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Na całą podróż</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Na dzień</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Waluta, w której liczysz</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Waluta kraju</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Wybierz zdjęcie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Notatki o podróży</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data zakończenia</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budżet</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Waluta główna</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Waluta obca</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Zdjęcie</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>Podróż nie może się skończyć przed rozpoczęciem.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>Budżet nie może być ujemny.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalnie</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Wybierz walutę główną</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Wybierz walutę obcą</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Wybierz zdjęcie…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Tytuł, waluta główna
i waluta obca są wymagane.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Bez daty</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Zestawienie</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>Na co poszły pieniądze</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nic jeszcze nie wydano</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Liczy się tu każdy dodany wydatek.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Razem: %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>Nie ma jeszcze podróży.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Dodaj podróż</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Usuń podróż</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>Czy na pewno chcesz usunąć tę podróż?
UWAGA:
Wszystkie jej wydatki i plany
też zostaną usunięte.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>Moje podróże</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>„%1” to nie jest kwota.
Wpisz ją na przykład jako 1&#xa0;250,00 lub 1250,00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>Nie udało się otworzyć:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Menu narzędzi</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Lista pakowania</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Pakowanie</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakty</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linki</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Przelicznik walut</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Przelicznik</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronizacja</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>nieznany błąd archiwum</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 nie jest czytelnym archiwum: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 zawiera więcej, niż może pomieścić kopia zapasowa.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>Plik %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>Nie udało się odczytać %1 do końca</translation>
    </message>
</context>
</TS>
