<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Come il sistema</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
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
        <translation>Salda per valuta pagata</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Salda tutto in %1 ai cambi registrati</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Salda i conti</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Trasferimenti registrati</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 - Saldi</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1 deve ricevere %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 deve %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 è in pari</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>Pagato in %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>In %1 ai cambi registrati</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Ancora niente di condiviso.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Tutti sono in pari.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Trasferimenti suggeriti</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 paga %3 a %2</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Trasferimento: %1 ha pagato %3 a %2 il %4</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Ancora nessun trasferimento.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>Quanto ha addebitato la banca</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>Importo addebitato in %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>la banca ha applicato il tasso di riferimento</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>la banca ha addebitato il %1 % sopra il tasso di riferimento</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>la banca ha addebitato il %1 % sotto il tasso di riferimento</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Chiudi la calcolatrice</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Usa come importo</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, quindi non è stato ripristinato nulla.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Compagni di viaggio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldi</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Chi viaggia insieme</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 - Compagni di viaggio</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Serve un nome.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Fai sempre parte del tuo viaggio.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>trasferimenti</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>Impossibile rimuovere %1: ha pagato o partecipa a %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Sono io</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>Aggiungimi</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>Chi sei in questo viaggio? Scegli il tuo nome e tocca «Sono io», oppure scrivilo e tocca «Aggiungimi».</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Su questo dispositivo sei %1.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Solo %1 può cambiare il proprio nome in questo viaggio.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nome del contatto</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Salva il contatto</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Ancora nessun contatto.
Un contatto salvato senza viaggio compare in tutti i viaggi.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Servono un nome
e un numero di telefono.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Elimina contatto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>Vuoi davvero eliminare
questo contatto?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>Scambia le due valute</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Importo da convertire</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Scegli una valuta</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Servono un importo e le valute
di partenza e di arrivo.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>Non è stato possibile convertire.
Riprova più tardi.</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Esporta tutti i dati (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Fai un backup ora</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Salva il backup in</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Backup di Velmora</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Backup salvato in %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Scegli il backup da ripristinare</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>Sostituire tutti i tuoi dati con %1?
Prima viene fatto un backup dei dati attuali.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Esporta tutti i dati per foglio di calcolo</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Esclusi perché più grandi di quanto un backup possa contenere: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Questo file è danneggiato o non è un database, quindi non è stato ripristinato nulla (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Questo database non è di Velmora (non ha la tabella «%1»), quindi non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Questo backup viene da una versione più recente di Velmora (livello dati %1; questa legge fino al %2). Aggiorna l&apos;app per ripristinarlo; non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Non c&apos;è spazio per una copia temporanea: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Non ci sono ancora dati da salvare.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, quindi non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>I dati sono più grandi di quanto un backup possa contenere (%1 MB).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Scegli un mese</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Scegli un giorno</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Scegli un anno</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Scegli una data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Scegli data e ora</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* Non è stato possibile interrogare il servizio di conversione: il cambio segnato con * è l&apos;ultimo salvato per queste due valute.</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaggio</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Scegli il viaggio</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Per cosa era?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Valuta in cui hai pagato</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Scegli la data</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Importo pagato</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calcolatrice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>Cosa hai comprato?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Tipo di spesa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Valuta pagata</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>non convertita</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>Non è stato possibile interrogare il servizio di conversione e non c&apos;è un cambio salvato da %1 a %2. La spesa viene salvata non convertita e convertita appena il servizio risponde.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 — vecchio: più di una settimana prima della spesa</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Scegli un tipo di spesa</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Scegli la valuta in cui hai pagato</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Servono un viaggio, un tipo di spesa,
la valuta pagata e l&apos;importo.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>La calcolatrice non mostra alcun importo da usare.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Non convertita</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(cambio vecchio)</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Aereo</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Prelievo contanti</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>Trasporti locali</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hotel</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Campeggio</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburante</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Pedaggi</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Souvenir</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Cibo e bevande</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Cure mediche</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Acquisti</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Svago</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Aggiungi tipo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Per esempio Musei</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Icona: una piccola immagine quadrata; 48 × 48 pixel è l&apos;ideale.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Scegli icona</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Scegli un&apos;immagine...</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Serve una descrizione.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Elimina tipo di spesa</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>Vuoi davvero eliminare
questo tipo di spesa?
NOTA:
Verranno eliminate anche tutte le sue spese.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Tipi di spesa</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Aggiungi viaggio</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Aggiungi spesa</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Tipi di spesa</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Esporta spese (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Esporta per foglio di calcolo</translation>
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
        <translation>Spese</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Aggiungi viaggio</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Aggiungi spesa</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Inizia creando un viaggio.

Tocca il tasto menu
del dispositivo
e scegli Aggiungi viaggio.</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 - Spese</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Modifica viaggio</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: nuova</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1: modifica</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Salva come</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvato in %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>File CSV</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Archivi ZIP</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documenti PDF</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Fogli di calcolo</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Il servizio non ha risposto in tempo.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>Nome del link</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Indirizzo (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Salva il link</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Ancora nessun link salvato.
Aggiungi sopra un nome e il suo indirizzo.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Servono un nome e un indirizzo.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Elimina link</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>Vuoi davvero eliminare questo link?</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>Impossibile aprire «%1» come indirizzo web.</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Non c&apos;è ancora niente da scegliere.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Cerca per codice o nome</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n non convertita</numerusform>
            <numerusform>%n non convertite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Vedi spese</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Vedi piani</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Compagni di viaggio</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Aggiungi alla lista bagagli</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Aggiungi alla lista bagagli</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Scegli un viaggio per vederne la lista bagagli.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Ancora niente da mettere in valigia.
Aggiungi sopra la prima voce.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Servono un viaggio e il testo
della voce della lista.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Elimina voce della lista</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Vuoi davvero eliminare questa voce?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>Impossibile salvare la foto in %1: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Impossibile leggere la foto %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 non è un file immagine, quindi non è stato aggiunto.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>La foto %1 supera i %2 MB, quindi non è stata aggiunta.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 non è un’immagine che l’app può mostrare, quindi non è stato aggiunto.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>Impossibile conservare la foto %1 in %2: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Ricevuta</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Non è possibile leggere l&apos;immagine.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaggio</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Scegli data e ora</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Tocca per scegliere un viaggio</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Tocca per scegliere data e ora</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Museo, cena, treno...</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Luogo o indirizzo</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>N. prenotazione, orari, note...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Modifica piano</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nuovo piano</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Filtra i piani</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Per viaggio</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Per data</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Scegli mese, giorno o anno, come vuoi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Tutti i piani</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Per creare un piano
tocca il segno più
in basso a destra.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Nessun viaggio scelto</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>giorno %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Questo piano non esiste più.</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Elimina piano</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>Vuoi davvero eliminare
questo piano?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n piano</numerusform>
            <numerusform>%n piani</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n piano</numerusform>
            <numerusform>%n piani</numerusform>
        </translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Viaggio: %1</translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>Nessun piano da mostrare.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Pianifica qualcosa</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Aggiungi un piano</translation>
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
        <translation>cambio del %1</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>cambio ricordato da una spesa precedente</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>Scegli ricevuta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Scegli una foto della ricevuta...</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>Mostra la ricevuta</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Il server di sincronizzazione non è raggiungibile: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>I servizi chiedono il loro token di accesso, che questo dispositivo non ha</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Questo codice è sconosciuto, già usato o scaduto</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Il server di sincronizzazione non accetta più questo dispositivo per questo viaggio</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Questo dispositivo è già associato</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Il server di sincronizzazione ha rifiutato: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>La risposta del server di sincronizzazione non è stata capita</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Creato il %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Impossibile scrivere il PDF in %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Data come scritta</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaggio</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Valuta di casa</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Valuta del viaggio</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Importo in valuta di casa</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Valuta pagata</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dove</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sezione</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Membro</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>Paga a</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Tutti i viaggi</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Riepilogo spese</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Spese del viaggio</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Piani del viaggio</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Spese per tipo</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Spese per data</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Crea report</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Scegli un report</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaggio</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Tipo di spesa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Saldi del viaggio</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>Filtra</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Salva il report</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Totale generale</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>Preparazione dell&apos;e-mail</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Esporta per foglio di calcolo</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Scegli un tipo di spesa</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>Non è stato trovato nulla.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Report dei viaggi</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Report: riepilogo spese</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Report: spese del viaggio</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Report: piani del viaggio</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Report: spese per tipo</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Report: spese per data</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Scegli un viaggio</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Scegli un tipo di spesa</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Invia il report per e-mail</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Scrivi l&apos;indirizzo e-mail
a cui inviarlo:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Impossibile inviare il report.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Viaggio: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Tipo di spesa: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Totale generale: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Report: saldi del viaggio</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>Usare il backup automatico del %1 al posto dei dati danneggiati?
Il file danneggiato resta nella cartella dei backup.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Controllo del backup…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Ripristino dei tuoi dati…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Io</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Un compagno di viaggio che digita un codice d’invito in Strumenti → Sincronizzazione, «Unisciti a un viaggio», vede e modifica solo questo viaggio: spese, compagni, ripartizioni, saldi, programmi, lista bagagli e contatti.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Crea un codice d’invito</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Dispositivi dei compagni di viaggio</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 - Condividi</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Dai questo codice a un solo compagno di viaggio. Vale una volta, entro 24 ore, e non viene più mostrato.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>Il dispositivo %1 non sincronizza più questo viaggio. Ciò che ha già gli resta.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>La sincronizzazione non è disponibile.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Questo viaggio è stato condiviso con questo dispositivo. Solo chi l’ha condiviso può invitare altri.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>Tutto il viaggio</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>La mia quota</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n spesa</numerusform>
            <numerusform>%n spese</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n spesa</numerusform>
            <numerusform>%n spese</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>in %n giorno</numerusform>
            <numerusform>in %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>in %n giorno</numerusform>
            <numerusform>in %n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 a day</source>
        <translation>%1 al giorno</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>%1 oltre il budget</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>Restano %1 di %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>viaggio finito</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 di %2 · superato</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 di %2 spesi</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Ancora nessuna spesa</translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>oggi %1 di %2 al giorno</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Per tipo di spesa</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Per giorno</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> - Riepilogo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Per tipo</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Ancora nessuna spesa</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Per giorno, dal %1 al %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Tocca una fetta o una barra per vederne le spese.</translation>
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
        <translation>In parti uguali</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Per quote</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Per importi esatti</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Per percentuale</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pagato da</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ripartizione</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>«%1» non è una quota valida.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Scegli almeno una persona che divida la spesa.</translation>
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
        <translation>Da assegnare: %1</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>Assegnato in più: %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>Impossibile creare il foglio di calcolo.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>Impossibile creare il foglio di calcolo: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>Il file dei dati è danneggiato e non si può leggere.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>Il disco è pieno, quindi non è stato salvato nulla.
Libera un po&apos; di spazio e riprova.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>Impossibile scrivere nella cartella dei dati, quindi non è cambiato nulla:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Un&apos;altra copia di Velmora sta usando i dati.
Riprova.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>Impossibile leggere o scrivere sul disco, quindi non è stato salvato nulla.
Controlla il disco e riprova.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>Non è stato possibile leggere le modifiche da inviare: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>Non è stato possibile segnare le modifiche inviate: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>Non è stato possibile salvare ciò che è arrivato: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Il server di sincronizzazione non è raggiungibile: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Il server di sincronizzazione non accetta più questo dispositivo per questo viaggio</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Il server di sincronizzazione ha rifiutato: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Alcune modifiche dal server di sincronizzazione non indicavano alcun dispositivo e sono state escluse</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Indirizzo del server di sincronizzazione</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizza ora</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Associa un dispositivo</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Codice mostrato sull’altro dispositivo</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unisciti</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Rimuovi dispositivo</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Digita questo codice sull’altro dispositivo entro 24 ore. Vale una sola volta.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>Questo dispositivo è associato.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>Il dispositivo %1 non si sincronizza più. Ciò che ha già gli resta.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>L’indirizzo del server non è un indirizzo web, come http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>La sincronizzazione non è disponibile.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Non ancora associato: associa questo dispositivo a un altro perché restino uguali.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Ultima sincronizzazione: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Non ancora sincronizzato.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Modifiche in attesa di invio: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Alcune modifiche attendono un aggiornamento dell’app.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>L’orologio di questo dispositivo è avanti di %n ora. La sincronizzazione funziona lo stesso.</numerusform>
            <numerusform>L’orologio di questo dispositivo è avanti di %n ore. La sincronizzazione funziona lo stesso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>L’orologio di questo dispositivo è indietro di %n ora. La sincronizzazione funziona lo stesso.</numerusform>
            <numerusform>L’orologio di questo dispositivo è indietro di %n ore. La sincronizzazione funziona lo stesso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>L’orologio di questo dispositivo è avanti di %n ora. La sincronizzazione funziona lo stesso.</numerusform>
            <numerusform>L’orologio di questo dispositivo è avanti di %n ore. La sincronizzazione funziona lo stesso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>L’orologio di questo dispositivo è indietro di %n ora. La sincronizzazione funziona lo stesso.</numerusform>
            <numerusform>L’orologio di questo dispositivo è indietro di %n ore. La sincronizzazione funziona lo stesso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>L’orologio di questo dispositivo è avanti di %n minuto. La sincronizzazione funziona lo stesso.</numerusform>
            <numerusform>L’orologio di questo dispositivo è avanti di %n minuti. La sincronizzazione funziona lo stesso.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>L’orologio di questo dispositivo è indietro di %n minuto. La sincronizzazione funziona lo stesso.</numerusform>
            <numerusform>L’orologio di questo dispositivo è indietro di %n minuti. La sincronizzazione funziona lo stesso.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Codice di un viaggio condiviso</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Unisciti a un viaggio</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Un viaggio che un compagno condivide con te</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>Ti sei unito al viaggio. Apparirà appena sarà arrivato.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>Il portachiavi non fornisce il token di sincronizzazione di questo dispositivo: associalo di nuovo</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>I codici compaiono sul dispositivo a cui questo è stato associato</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Questo dispositivo è già associato</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>Il portachiavi non ha potuto conservare il token di sincronizzazione di questo dispositivo</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>Il portachiavi non fornisce il token di questo dispositivo per un viaggio condiviso: unisciti di nuovo al viaggio</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Solo il dispositivo che ha condiviso questo viaggio può invitare o rimuovere un dispositivo</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Come il sistema</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>non convertita</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>cambio %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(vecchio)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Ancora nessuna spesa.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Aggiungi una spesa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Aggiungi spesa</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldi</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Elimina spesa</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>Vuoi davvero eliminare
questa spesa del viaggio?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>Dove vai?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Scegli la data</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>Facoltativo: l&apos;ultimo giorno</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Scegli la data di fine</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Per il viaggio</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Al giorno</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Valuta in cui fai i conti</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Valuta del paese</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Scegli foto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Note sul viaggio</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data di fine</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Valuta di casa</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Valuta estera</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>Il viaggio non può finire prima di iniziare.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>Un budget non può essere negativo.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facoltativo</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Scegli la valuta di casa</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Scegli la valuta estera</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Scegli una foto...</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Servono un titolo, la valuta
di casa e la valuta estera.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Nessuna data</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>Dove sono finiti i soldi</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Ancora nessuna spesa</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Ogni spesa che aggiungi conta qui.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Totale: %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>Ancora nessun viaggio.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Aggiungi un viaggio</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Elimina viaggio</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>Vuoi davvero eliminare questo viaggio?
NOTA:
Verranno eliminati anche tutte le sue
spese e tutti i suoi piani.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>I miei viaggi</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>«%1» non è un importo.
Scrivilo così: 1250,00 o 1.250,00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>Impossibile aprire:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Menu degli strumenti</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Lista bagagli</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Bagagli</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Convertitore di valuta</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertitore</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizzazione</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>errore di archivio sconosciuto</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 non è un archivio leggibile: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 contiene più di quanto possa stare in un backup.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 è danneggiato: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>Impossibile leggere %1 fino alla fine</translation>
    </message>
</context>
</TS>
