<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Zoals het systeem</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>Saldi</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>Verrekenen per betaalde valuta</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Alles verrekenen in %1 tegen geboekte koersen</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Verrekenen</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Vastgelegde overboekingen</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 – Saldi</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1 krijgt %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 is %2 schuldig</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 staat quitte</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>Betaald in %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>In %1 tegen de geboekte koersen</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Nog niets gedeeld.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Iedereen staat quitte.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Voorgestelde overboekingen</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 betaalt %3 aan %2</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Overboeking: %1 betaalde %3 aan %2 op %4</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Nog geen overboekingen.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>Wat de bank rekende</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>Gerekend bedrag in %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>de bank rekende de referentiekoers</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>de bank rekende %1 % boven de referentiekoers</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>de bank rekende %1 % onder de referentiekoers</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Rekenmachine sluiten</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Als bedrag gebruiken</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, dus er is niets teruggezet.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Reisgenoten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldi</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Wie er samen reizen</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 – Reisgenoten</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Een naam is verplicht.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Je hoort altijd bij je eigen reis.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>overboekingen</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>‘%1’</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>%1 kan niet worden verwijderd: betaalde of deelt in %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Dit ben ik</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>Mij toevoegen</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>Wie bent u in deze reis? Kies uw naam en tik op ‘Dit ben ik’, of typ hem en tik op ‘Mij toevoegen’.</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Op dit apparaat bent u %1.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Alleen %1 kan de eigen naam in deze reis wijzigen.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Kies een reis</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Naam van het contact</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Contact opslaan</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Nog geen contacten.
Een contact zonder reis staat bij elke reis.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Naam en telefoonnummer
zijn verplicht.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Contact verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>Weet je zeker dat je dit
contact wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>De twee valuta omwisselen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Naar</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Bedrag om om te rekenen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Omrekenen</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Kies een valuta</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Een bedrag en beide valuta
zijn verplicht.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>Het omrekenen is niet gelukt.
Probeer het later opnieuw.</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Alle gegevens exporteren (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Nu back-up maken</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Back-up maken naar</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Velmora-back-ups</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Back-up opgeslagen in %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Kies de back-up die je wilt terugzetten</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Back-ups</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>Al je gegevens vervangen door %1?
Van je huidige gegevens wordt eerst een back-up gemaakt.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Alle gegevens exporteren voor spreadsheet</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Weggelaten, want groter dan een back-up kan bevatten: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Dit bestand is beschadigd of geen database, dus er is niets teruggezet (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Deze database is niet van Velmora (de tabel ‘%1’ ontbreekt), dus er is niets teruggezet.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Deze back-up is gemaakt met een nieuwere versie van Velmora (gegevensniveau %1; deze versie leest tot %2). Werk de app bij om hem terug te zetten; er is niets teruggezet.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Geen ruimte voor een tijdelijke kopie: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Er zijn nog geen gegevens om een back-up van te maken.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, dus er is niets teruggezet.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>De gegevens zijn groter dan een back-up kan bevatten (%1 MB).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Kies een maand</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Kies een dag</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Kies een jaar</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Kies een datum</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Kies datum en tijd</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* De omrekendienst was niet bereikbaar: de koers met * is de laatst onthouden koers voor deze twee valuta.</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Kies de reis</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Waar was het voor?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Valuta waarin je betaalde</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Kies de datum</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Betaald bedrag</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Rekenmachine</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>Wat heb je gekocht?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Uitgavensoort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Betaalde valuta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>niet omgerekend</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>De omrekendienst was niet bereikbaar en er is geen koers van %1 naar %2 onthouden. De uitgave wordt zonder omrekening opgeslagen en omgerekend zodra de dienst antwoordt.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 — oud: meer dan een week vóór de uitgave</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Kies een uitgavensoort</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Kies de valuta waarin je betaalde</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Kies een reis</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Reis, uitgavensoort,
betaalde valuta en bedrag zijn verplicht.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>De rekenmachine toont geen bruikbaar bedrag.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Geen datum</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Niet omgerekend</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(oude koers)</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Vliegreizen</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Geldopname</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>Lokaal vervoer</translation>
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
        <translation>Brandstof</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Tol</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Souvenirs</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Eten en drinken</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Medische zorg</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Winkelen</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Uitgaan</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Soort toevoegen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Bijvoorbeeld Musea</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Pictogram: een klein vierkant plaatje; 48 × 48 pixels ziet er het best uit.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Pictogram kiezen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Kies een afbeelding…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Een omschrijving is verplicht.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Uitgavensoort verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>Weet je zeker dat je deze
uitgavensoort wilt verwijderen?
LET OP:
Alle uitgaven van deze soort worden ook verwijderd.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Uitgavensoorten</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Reis toevoegen</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Uitgave toevoegen</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Uitgavensoorten</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Uitgaven exporteren (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exporteren voor spreadsheet</translation>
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
        <translation>Uitgaven</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Reis toevoegen</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Uitgave toevoegen</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Begin met het maken van een reis.

Tik op de menuknop
van je toestel
en kies Reis toevoegen.</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – Uitgaven</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Reis bewerken</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: toevoegen</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1: bewerken</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Opgeslagen in %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV-bestanden</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Zip-archieven</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF-documenten</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Spreadsheets</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>De dienst antwoordde niet op tijd.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>Naam van de link</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Adres (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Link opslaan</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Nog geen links opgeslagen.
Vul hierboven een naam en het adres in.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Een naam en een adres zijn verplicht.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Link verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>Weet je zeker dat je deze link wilt verwijderen?</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>‘%1’ kan niet als webadres worden geopend.</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Er is nog niets om uit te kiezen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Zoeken op code of naam</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n niet omgerekend</numerusform>
            <numerusform>%n niet omgerekend</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Uitgaven bekijken</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Plannen bekijken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Reisgenoten</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Kies een reis</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Nieuw item voor de paklijst</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Aan de paklijst toevoegen</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Kies een reis om de paklijst te zien.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Nog niets om in te pakken.
Voeg hierboven het eerste item toe.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Een reis en een omschrijving
van het item zijn verplicht.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Item verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Weet je zeker dat je dit item wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>De foto kan niet in %1 worden bewaard: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>De foto %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 is geen afbeeldingsbestand, dus het is niet toegevoegd.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>De foto %1 is groter dan %2 MB, dus hij is niet toegevoegd.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 is geen afbeelding die de app kan tonen, dus het is niet toegevoegd.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>De foto %1 kan niet in %2 worden bewaard: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>De afbeelding kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Kies datum en tijd</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Wat</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Waar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Tik om een reis te kiezen</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Tik om datum en tijd te kiezen</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Museumbezoek, diner, trein…</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Plaats of adres</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>Boekingsnummer, openingstijden, notities…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Plan bewerken</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nieuw plan</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Kies een reis</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Plannen filteren</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Per reis</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Op datum</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Kies een reis</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Kies maand, dag en jaar, zoals je wilt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Alle plannen</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Tik op het plusteken
rechtsonder
om een plan te maken.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Geen reis gekozen</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dag %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Dit plan bestaat niet meer.</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Plan verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>Weet je zeker dat je
dit plan wilt verwijderen?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Kies een reis</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Reis: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plannen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plannen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>Geen plannen om te tonen.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Plan iets</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Een plan toevoegen</translation>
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
        <translation>koers van %1</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>koers onthouden van een eerdere uitgave</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>Bon kiezen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Weghalen</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Kies een foto van de bon…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>Bon tonen</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>De synchronisatieserver is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>De diensten vragen hun toegangstoken, dat dit apparaat niet heeft</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Deze code is onbekend, al gebruikt of verlopen</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>De synchronisatieserver accepteert dit apparaat niet meer voor deze reis</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Dit apparaat is al gekoppeld</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>De synchronisatieserver weigerde: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>Het antwoord van de synchronisatieserver werd niet begrepen</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Gemaakt op %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>De PDF kon niet naar %1 worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Datum zoals geschreven</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Thuisvaluta</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Reisvaluta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Bedrag in thuisvaluta</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Betaalde valuta</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Betaald</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Koers</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Wat</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Waar</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Onderdeel</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Lid</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>Betaalt aan</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Alle reizen</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Uitgavenoverzicht van een reis</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Uitgaven van een reis</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Plannen van een reis</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Uitgaven per soort</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Uitgaven per datum</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Rapport maken</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Kies een rapport</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Uitgavensoort</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Saldi van een reis</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>Filteren</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Rapport opslaan</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Opslaan als PDF</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>E-mail wordt voorbereid</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exporteren voor spreadsheet</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>Kies een reis</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Kies een uitgavensoort</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapporten</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>Niets gevonden.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Rapport: reizen</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Rapport: uitgavenoverzicht</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Rapport: reisuitgaven</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Rapport: reisplannen</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Rapport: uitgaven per soort</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Rapport: uitgaven per datum</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Kies een reis</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Kies een uitgavensoort</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Dit rapport e-mailen</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Vul het e-mailadres
van de ontvanger in:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Het rapport kon niet worden verstuurd.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Reis: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Uitgavensoort: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Totaal: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Rapport: reissaldi</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>De automatische back-up van %1 gebruiken in plaats van de beschadigde gegevens?
Het beschadigde bestand blijft bewaard in de map met back-ups.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Back-up controleren…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Je gegevens terugzetten…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Ik</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Een reisgenoot die een uitnodigingscode typt bij Extra → Synchroniseren, ‘Deelnemen aan een reis’, ziet en bewerkt alleen deze reis: de uitgaven, reisgenoten, verdelingen, verrekeningen, plannen, paklijst en contacten.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Uitnodigingscode maken</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Apparaten van reisgenoten</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 – Delen</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Geef deze code aan één reisgenoot. Hij werkt één keer, binnen 24 uur, en wordt niet opnieuw getoond.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>Het apparaat %1 synchroniseert deze reis niet meer. Wat het al heeft, blijft erop.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Synchroniseren is niet beschikbaar.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Deze reis is met dit apparaat gedeeld. Alleen wie hem deelde, kan anderen uitnodigen.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>De hele reis</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>Mijn deel</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>%1 per dag</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>%1 boven budget</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>Nog %1 van %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>reis afgelopen</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 van %2 · overschreden</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 van %2 besteed</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nog niets uitgegeven</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n uitgave</numerusform>
            <numerusform>%n uitgaven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n uitgave</numerusform>
            <numerusform>%n uitgaven</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>voor %n dag</numerusform>
            <numerusform>voor %n dagen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>voor %n dag</numerusform>
            <numerusform>voor %n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>vandaag %1 van %2 per dag</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Bestedingen</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Per uitgavensoort</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – Bestedingen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Per soort</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nog niets uitgegeven</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totaal: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Per dag, %1 tot en met %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Tik op een segment of staaf om de uitgaven te zien.</translation>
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
        <translation>Gelijk verdeeld</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Naar aandeel</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Met exacte bedragen</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Op percentage</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Betaald door</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Verdeling</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>‘%1’ is geen geldig deel.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Kies minstens één persoon die de uitgave deelt.</translation>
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
        <translation>Nog toe te delen: %1</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>Te veel toegedeeld: %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>De spreadsheet kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>De spreadsheet kon niet worden gemaakt: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>Het gegevensbestand is beschadigd en kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>De opslag is vol, dus er is niets opgeslagen.
Maak wat ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>Er kan niet in de gegevensmap worden geschreven, dus er is niets gewijzigd:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Een ander exemplaar van Velmora gebruikt de gegevens.
Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>De opslag kon niet worden gelezen of beschreven, dus er is niets opgeslagen.
Controleer de opslag en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>De te versturen wijzigingen konden niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>De verstuurde wijzigingen konden niet worden gemarkeerd: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>Wat binnenkwam kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>De synchronisatieserver is niet bereikbaar: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>De synchronisatieserver accepteert dit apparaat niet meer voor deze reis</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>De synchronisatieserver weigerde: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Sommige wijzigingen van de synchronisatieserver noemden geen apparaat en zijn overgeslagen</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Adres van de synchronisatieserver</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Nu synchroniseren</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Apparaat koppelen</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Code op het andere apparaat</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Apparaat verwijderen</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Typ deze code binnen 24 uur op het andere apparaat. Hij werkt één keer.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>Dit apparaat is gekoppeld.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>Het apparaat %1 synchroniseert niet meer. Wat het al heeft, blijft erop.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>Het serveradres is geen webadres, zoals http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>Synchroniseren is niet beschikbaar.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Nog niet gekoppeld: koppel dit apparaat aan een ander, zodat beide gelijk blijven.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Laatst gesynchroniseerd: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Nog niet gesynchroniseerd.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Wijzigingen die nog verstuurd moeten worden: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Sommige wijzigingen wachten op een update van de app.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>De klok van dit apparaat loopt %n uur voor. Synchroniseren werkt gewoon.</numerusform>
            <numerusform>De klok van dit apparaat loopt %n uur voor. Synchroniseren werkt gewoon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>De klok van dit apparaat loopt %n uur achter. Synchroniseren werkt gewoon.</numerusform>
            <numerusform>De klok van dit apparaat loopt %n uur achter. Synchroniseren werkt gewoon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>De klok van dit apparaat loopt %n uur voor. Synchroniseren werkt gewoon.</numerusform>
            <numerusform>De klok van dit apparaat loopt %n uur voor. Synchroniseren werkt gewoon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>De klok van dit apparaat loopt %n uur achter. Synchroniseren werkt gewoon.</numerusform>
            <numerusform>De klok van dit apparaat loopt %n uur achter. Synchroniseren werkt gewoon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>De klok van dit apparaat loopt %n minuut voor. Synchroniseren werkt gewoon.</numerusform>
            <numerusform>De klok van dit apparaat loopt %n minuten voor. Synchroniseren werkt gewoon.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>De klok van dit apparaat loopt %n minuut achter. Synchroniseren werkt gewoon.</numerusform>
            <numerusform>De klok van dit apparaat loopt %n minuten achter. Synchroniseren werkt gewoon.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Code van een gedeelde reis</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Deelnemen aan een reis</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Een reis die een reisgenoot met u deelt</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>U neemt deel aan de reis. Hij verschijnt zodra hij is aangekomen.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>De sleutelhanger geeft het synchronisatietoken van dit apparaat niet: koppel het opnieuw</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>Codes staan op het apparaat waaraan dit apparaat is gekoppeld</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Dit apparaat is al gekoppeld</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>De sleutelhanger kon het synchronisatietoken van dit apparaat niet bewaren</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>De sleutelhanger geeft het token van dit apparaat voor een gedeelde reis niet: neem opnieuw deel aan de reis</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Alleen het apparaat dat deze reis deelde, kan ervoor uitnodigen of er een apparaat uit verwijderen</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Zoals het systeem</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>niet omgerekend</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>koers %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(oud)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Nog geen uitgaven.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Een uitgave toevoegen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Uitgave toevoegen</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldi</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Uitgave verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>Weet je zeker dat je deze
uitgave wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>Waar ga je heen?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Kies de datum</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>Optioneel: de laatste dag</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Kies de einddatum</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Voor de reis</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Per dag</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Valuta waarin je rekent</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Valuta van het land</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Foto kiezen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Notities over de reis</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Einddatum</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Thuisvaluta</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Vreemde valuta</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>De reis kan niet eindigen voordat hij begint.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>Een budget kan niet negatief zijn.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Optioneel</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Kies de thuisvaluta</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Kies de vreemde valuta</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Kies een foto…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Titel, thuisvaluta en
vreemde valuta zijn verplicht.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Geen datum</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Bestedingen</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>Waar het geld heen ging</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nog niets uitgegeven</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Elke uitgave die je toevoegt, telt hier mee.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totaal: %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>Nog geen reizen.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Een reis toevoegen</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Reis verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>Weet je zeker dat je deze reis wilt verwijderen?
LET OP:
Alle uitgaven en plannen van deze reis
worden ook verwijderd.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>Mijn reizen</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>‘%1’ is geen bedrag.
Schrijf het bijvoorbeeld als 1.250,00 of 1250,00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>Dit kon niet worden geopend:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Extra</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Menu Extra</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Paklijst</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Inpakken</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacten</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Valuta omrekenen</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Omrekenen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchroniseren</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>onbekende archieffout</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 is geen leesbaar archief: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 bevat meer dan een back-up kan bevatten.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 is beschadigd: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>%1 kon niet tot het einde worden gelezen</translation>
    </message>
</context>
</TS>
