<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Wie das System</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>Salden</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>Je Zahlungswährung ausgleichen</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Alles in %1 zu den gebuchten Kursen ausgleichen</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Ausgleichen</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Erfasste Überweisungen</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 - Salden</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1 bekommt %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 schuldet %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 ist ausgeglichen</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>Bezahlt in %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>In %1 zu den gebuchten Kursen</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Noch nichts geteilt.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Alle sind ausgeglichen.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Vorgeschlagene Überweisungen</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 zahlt %2 %3</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Überweisung: %1 hat %2 am %4 %3 gezahlt</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Noch keine Überweisungen.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>Was die Bank berechnet hat</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>Berechneter Betrag in %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>die Bank hat den Referenzkurs berechnet</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>die Bank hat %1 % über dem Referenzkurs berechnet</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>die Bank hat %1 % unter dem Referenzkurs berechnet</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Rechner schließen</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Als Betrag übernehmen</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, daher wurde nichts wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Mitreisende</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Salden</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Wer zusammen reist</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 - Mitreisende</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Ein Name ist erforderlich.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Sie gehören immer zu Ihrer eigenen Reise.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>Überweisungen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>%1 kann nicht entfernt werden: bezahlt oder beteiligt an %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Das bin ich</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>Mich hinzufügen</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>Wer sind Sie auf dieser Reise? Wählen Sie Ihren Namen und tippen Sie auf „Das bin ich“, oder geben Sie ihn ein und tippen Sie auf „Mich hinzufügen“.</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Sie sind %1 auf diesem Gerät.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Nur %1 kann den eigenen Namen in dieser Reise ändern.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Reise wählen</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Name des Kontakts</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Kontakt speichern</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Noch keine Kontakte.
Ein Kontakt ohne Reise erscheint bei jeder Reise.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Name und Telefonnummer
sind erforderlich.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Kontakt löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>Diesen Kontakt wirklich
löschen?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>Die beiden Währungen tauschen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Umzurechnender Betrag</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umrechnen</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Währung wählen</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Betrag, Ausgangs- und Zielwährung
sind erforderlich.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>Die Umrechnung war nicht möglich.
Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Alle Daten exportieren (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Sichern nach</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Velmora-Sicherungen</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Sicherung gespeichert unter %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Wiederherzustellende Sicherung wählen</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sicherungen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>Alle Daten durch %1 ersetzen?
Die aktuellen Daten werden vorher gesichert.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Alle Daten als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Weggelassen, da größer, als eine Sicherung fassen kann: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Diese Datei ist beschädigt oder keine Datenbank, daher wurde nichts wiederhergestellt (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Diese Datenbank stammt nicht von Velmora (ihr fehlt die Tabelle „%1“), daher wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Diese Sicherung stammt von einer neueren Velmora-Version (Datenstand %1; diese liest bis %2). Bitte die App aktualisieren; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Kein Platz für eine vorläufige Kopie: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Es gibt noch keine Daten zu sichern.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, daher wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>Die Daten sind größer, als eine Sicherung fassen kann (%1 MB).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Tag wählen</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Jahr wählen</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Datum und Uhrzeit wählen</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>Trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Reise wählen</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Wofür war es?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Währung, in der bezahlt wurde</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Bezahlter Betrag</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>Was haben Sie gekauft?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Ausgabenart</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Bezahlte Währung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* Der Umrechnungsdienst war nicht erreichbar: Der mit * markierte Kurs ist der zuletzt gemerkte für diese beiden Währungen.</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>nicht umgerechnet</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>Der Umrechnungsdienst war nicht erreichbar, und es ist kein Kurs von %1 nach %2 gemerkt. Die Ausgabe wird ohne Umrechnung gespeichert und umgerechnet, sobald der Dienst antwortet.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 – veraltet: mehr als eine Woche vor der Ausgabe</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Ausgabenart wählen</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Währung der Zahlung wählen</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Reise wählen</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Reise, Ausgabenart,
bezahlte Währung und Betrag sind erforderlich.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>Der Rechner zeigt keinen verwendbaren Betrag.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>Not converted</source>
        <translation>Nicht umgerechnet</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(veralteter Kurs)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Flug</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Bargeldabhebung</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>Nahverkehr</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Camping</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Treibstoff</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Maut</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Souvenirs</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Essen und Trinken</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Ärztliche Behandlung</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Einkäufe</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Unterhaltung</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Art hinzufügen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Zum Beispiel Museen</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Symbol: ein kleines quadratisches Bild, 48 × 48 Pixel sehen am besten aus.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Symbol wählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Bitte ein Bild wählen …</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Eine Beschreibung ist erforderlich.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Ausgabenart löschen</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>Diese Ausgabenart wirklich
löschen?
HINWEIS:
Alle zugehörigen Ausgaben werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Ausgabenarten</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Reise hinzufügen</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Ausgabenarten</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Ausgaben exportieren (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Als Tabelle exportieren</translation>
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
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Reise hinzufügen</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Legen Sie zuerst eine Reise an.

Tippen Sie auf die Menütaste
Ihres Geräts
und wählen Sie „Reise hinzufügen“.</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Reise bearbeiten</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – Ausgaben</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: Neu</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1: Ändern</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Zip-Archive</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Tabellen</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Der Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>„%1“ lässt sich nicht als Webadresse öffnen.</translation>
    </message>
    <message>
        <source>Enter Name for Link</source>
        <translation>Name des Links</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Adresse (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Link speichern</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Noch keine Links gespeichert.
Oben Name und Adresse eingeben.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Name und Adresse sind erforderlich.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Link löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>Diesen Link wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Es gibt noch nichts zur Auswahl.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Nach Code oder Name suchen</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n nicht umgerechnet</numerusform>
            <numerusform>%n nicht umgerechnet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Ausgaben anzeigen</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Pläne anzeigen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Mitreisende</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Reise wählen</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Eintrag für die Packliste</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Zur Packliste hinzufügen</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Wählen Sie eine Reise, um ihre Packliste zu sehen.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Noch nichts zu packen.
Oben den ersten Eintrag hinzufügen.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Reise und Eintrag der Packliste
sind erforderlich.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Packlisteneintrag löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Diesen Eintrag wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>Das Foto kann nicht in %1 abgelegt werden: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Das Foto %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 ist keine Bilddatei und wurde daher nicht übernommen.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>Das Foto %1 ist größer als %2 MB und wurde daher nicht übernommen.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 ist kein Bild, das die App zeigen kann, und wurde daher nicht übernommen.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>Das Foto %1 kann nicht in %2 abgelegt werden: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Beleg</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Das Bild kann nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Datum und Uhrzeit wählen</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Tippen, um eine Reise zu wählen</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Tippen, um Datum und Uhrzeit zu wählen</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Museumsbesuch, Abendessen, Zug …</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Ort oder Adresse</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>Buchungsnummer, Öffnungszeiten, Notizen …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Plan bearbeiten</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Neuer Plan</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Reise wählen</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Pläne filtern</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Nach Reise</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Nach Datum</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Monat, Tag und Jahr nach Belieben wählen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Reise wählen</translation>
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
        <translation>Alle Pläne</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Um einen Plan anzulegen,
tippen Sie auf das Plus
unten rechts.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Keine Reise gewählt</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>Tag %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Diesen Plan gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Reise: %1</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>Diesen Plan wirklich
löschen?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Reise wählen</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n Plan</numerusform>
            <numerusform>%n Pläne</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n Plan</numerusform>
            <numerusform>%n Pläne</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>Keine Pläne anzuzeigen.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Etwas planen</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Plan hinzufügen</translation>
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
        <translation>Kurs vom %1</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>Kurs aus einer früheren Ausgabe übernommen</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Show the receipt</source>
        <translation>Beleg zeigen</translation>
    </message>
    <message>
        <source>Choose Receipt</source>
        <translation>Beleg wählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Bitte ein Belegfoto wählen …</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Der Vermittlungsserver ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>Die Dienste verlangen ihr Zugangstoken, das dieses Gerät nicht hat</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Dieser Code ist unbekannt, schon benutzt oder abgelaufen</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Der Vermittlungsserver nimmt dieses Gerät für diese Reise nicht mehr an</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Dieses Gerät ist bereits gekoppelt</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Der Vermittlungsserver hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>Die Antwort des Vermittlungsservers war nicht verständlich</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Erstellt am %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Die PDF-Datei konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Datum wie geschrieben</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Heimatwährung</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Reisewährung</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Betrag in Heimatwährung</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Bezahlte Währung</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Was</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mitglied</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>Zahlt an</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Alle Reisen</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Ausgabenübersicht einer Reise</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Ausgaben einer Reise</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Pläne einer Reise</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Ausgaben nach Ausgabenart</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Ausgaben nach Datum</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Bericht wählen</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Ausgabenart</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Salden einer Reise</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Gesamtsumme</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>E-Mail wird vorbereitet</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Als Tabelle exportieren</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Reisebericht</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Bericht: Ausgabenübersicht</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Bericht: Reiseausgaben</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Bericht: Reisepläne</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Bericht: Ausgaben nach Art</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Bericht: Ausgaben nach Datum</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Bericht per E-Mail senden</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Bitte die E-Mail-Adresse
des Empfängers eingeben:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Der Bericht konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Reise wählen</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Ausgabenart wählen</translation>
    </message>
    <message>
        <source>Choose a Trip</source>
        <translation>Reise wählen</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Ausgabenart wählen</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Reise: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Ausgabenart: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Gesamtsumme: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Bericht: Salden der Reise</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>Die automatische Sicherung vom %1 anstelle der beschädigten Daten verwenden?
Die beschädigte Datei bleibt im Sicherungsordner.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Sicherung wird geprüft…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Ihre Daten werden wiederhergestellt…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Ich</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Mitreisende, die einen Einladungscode unter Werkzeuge → Synchronisieren, „Einer Reise beitreten“, eingeben, sehen und bearbeiten nur diese Reise: ihre Ausgaben, Mitreisenden, Aufteilungen, Ausgleiche, Pläne, Packliste und Kontakte.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Einladungscode erstellen</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Gerät entfernen</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Geräte der Mitreisenden</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 - Teilen</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Geben Sie diesen Code einer mitreisenden Person. Er gilt einmal, innerhalb von 24 Stunden, und wird nicht wieder angezeigt.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>Das Gerät %1 synchronisiert diese Reise nicht mehr. Was es schon hat, bleibt darauf.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Synchronisieren ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Diese Reise wurde mit diesem Gerät geteilt. Nur wer sie geteilt hat, kann weitere Personen einladen.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>Die ganze Reise</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>Mein Anteil</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>%1 pro Tag</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>%1 über dem Budget</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>%1 von %2 übrig</translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>heute %1 von %2 pro Tag</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>Reise beendet</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 von %2 · überschritten</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 von %2 ausgegeben</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Noch nichts ausgegeben</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n Ausgabe</numerusform>
            <numerusform>%n Ausgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n Ausgabe</numerusform>
            <numerusform>%n Ausgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>für %n Tag</numerusform>
            <numerusform>für %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>für %n Tag</numerusform>
            <numerusform>für %n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Nach Ausgabenart</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Nach Tag</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – Überblick</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Nach Art</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Noch nichts ausgegeben</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Nach Tag, %1 bis %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Tippen Sie auf ein Segment oder einen Balken, um die Ausgaben zu sehen.</translation>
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
        <translation>Zu gleichen Teilen</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Nach Anteilen</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Nach genauen Beträgen</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Nach Prozent</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Bezahlt von</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Aufteilung</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>„%1“ ist kein gültiger Anteil.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Wählen Sie mindestens eine Person, die die Ausgabe teilt.</translation>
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
        <translation>%1 noch zuzuteilen</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>%1 zu viel zugeteilt</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>Die Tabelle konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>Die Tabelle konnte nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>Die Datendatei ist beschädigt und kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>Der Speicher ist voll, daher wurde nichts gespeichert.
Bitte Platz schaffen und erneut versuchen.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>In den Datenordner kann nicht geschrieben werden, daher wurde nichts geändert:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Eine andere Velmora-Instanz arbeitet gerade mit den Daten.
Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>Der Speicher konnte nicht gelesen oder beschrieben werden, daher wurde nichts gespeichert.
Bitte den Speicher prüfen und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>Die zu sendenden Änderungen ließen sich nicht lesen: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>Die gesendeten Änderungen ließen sich nicht vermerken: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>Was angekommen ist, ließ sich nicht speichern: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Der Vermittlungsserver ist nicht erreichbar: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Der Vermittlungsserver nimmt dieses Gerät für diese Reise nicht mehr an</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Der Vermittlungsserver hat abgelehnt: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Einige Änderungen vom Vermittlungsserver nannten kein Gerät und wurden ausgelassen</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Adresse des Vermittlungsservers</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Gerät koppeln</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Code vom anderen Gerät</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Gerät entfernen</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Geben Sie diesen Code innerhalb von 24 Stunden auf dem anderen Gerät ein. Er gilt einmal.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>Dieses Gerät ist gekoppelt.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>Das Gerät %1 synchronisiert nicht mehr. Was es schon hat, bleibt darauf.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>Die Adresse des Vermittlungsservers ist keine Webadresse wie http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Synchronisieren ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Noch nicht gekoppelt: Koppeln Sie dieses Gerät mit einem anderen, damit beide gleich bleiben.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Zuletzt synchronisiert: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Noch nicht synchronisiert.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Noch zu sendende Änderungen: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Einige Änderungen warten auf ein Update der App.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>Die Uhr dieses Geräts geht %n Stunde vor. Synchronisieren funktioniert trotzdem.</numerusform>
            <numerusform>Die Uhr dieses Geräts geht %n Stunden vor. Synchronisieren funktioniert trotzdem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>Die Uhr dieses Geräts geht %n Stunde nach. Synchronisieren funktioniert trotzdem.</numerusform>
            <numerusform>Die Uhr dieses Geräts geht %n Stunden nach. Synchronisieren funktioniert trotzdem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>Die Uhr dieses Geräts geht %n Stunde vor. Synchronisieren funktioniert trotzdem.</numerusform>
            <numerusform>Die Uhr dieses Geräts geht %n Stunden vor. Synchronisieren funktioniert trotzdem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>Die Uhr dieses Geräts geht %n Stunde nach. Synchronisieren funktioniert trotzdem.</numerusform>
            <numerusform>Die Uhr dieses Geräts geht %n Stunden nach. Synchronisieren funktioniert trotzdem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>Die Uhr dieses Geräts geht %n Minute vor. Synchronisieren funktioniert trotzdem.</numerusform>
            <numerusform>Die Uhr dieses Geräts geht %n Minuten vor. Synchronisieren funktioniert trotzdem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>Die Uhr dieses Geräts geht %n Minute nach. Synchronisieren funktioniert trotzdem.</numerusform>
            <numerusform>Die Uhr dieses Geräts geht %n Minuten nach. Synchronisieren funktioniert trotzdem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Code einer geteilten Reise</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Einer Reise beitreten</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Eine Reise, die Mitreisende mit Ihnen teilen</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>Sie sind der Reise beigetreten. Sie erscheint, sobald sie angekommen ist.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>Der Schlüsselbund liefert das Sync-Token dieses Geräts nicht: Koppeln Sie das Gerät erneut</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>Codes werden auf dem Gerät angezeigt, mit dem dieses gekoppelt wurde</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Dieses Gerät ist bereits gekoppelt</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>Der Schlüsselbund konnte das Sync-Token dieses Geräts nicht speichern</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>Der Schlüsselbund liefert das Token dieses Geräts für eine geteilte Reise nicht: Treten Sie der Reise erneut bei</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Nur das Gerät, das diese Reise geteilt hat, kann zu ihr einladen oder ein Gerät daraus entfernen</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Wie das System</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>rate %1</source>
        <translation>Kurs %1</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>nicht umgerechnet</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(veraltet)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Noch keine Ausgaben.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Ausgabe erfassen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Salden</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Ausgabe löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>Diese Reiseausgabe wirklich
löschen?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>Wohin geht die Reise?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Datum wählen</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Währung, in der Sie rechnen</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Währung des Reiselands</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Foto wählen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Notizen zur Reise</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Heimatwährung</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Fremdwährung</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>Optional: der letzte Tag</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Enddatum wählen</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optional</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Für die Reise</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Enddatum</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>Die Reise kann nicht vor ihrem Beginn enden.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>Ein Budget kann nicht unter null liegen.</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Heimatwährung wählen</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Fremdwährung wählen</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Bitte ein Foto wählen …</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Titel, Heimatwährung und
Fremdwährung sind erforderlich.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Kein Datum</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Überblick</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>Wohin das Geld ging</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Noch nichts ausgegeben</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Jede erfasste Ausgabe zählt hier.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Summe: %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>Noch keine Reisen.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Reise anlegen</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Reise löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>Diese Reise wirklich löschen?
HINWEIS:
Alle zugehörigen Ausgaben und Pläne
werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>Meine Reisen</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>„%1“ ist kein Betrag.
Schreiben Sie ihn etwa als 1.250,00 oder 1250,00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>Das ließ sich nicht öffnen:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Menü der Werkzeuge</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Packliste</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Packen</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Währungsrechner</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Rechner</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisieren</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>unbekannter Archivfehler</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 ist kein lesbares Archiv: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 enthält mehr, als eine Sicherung fassen kann.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>%1 konnte nicht bis zum Ende gelesen werden</translation>
    </message>
</context>
</TS>
