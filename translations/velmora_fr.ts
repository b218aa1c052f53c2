<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Comme le système</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>Soldes</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>Régler par devise payée</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Tout régler en %1 aux taux enregistrés</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Virements enregistrés</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 - Soldes</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>On doit %2 à %1</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 doit %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 est à l’équilibre</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>Payé en %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>En %1 aux taux enregistrés</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Rien de partagé pour l’instant.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Tout le monde est à l’équilibre.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Virements suggérés</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 paie %3 à %2</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Virement : %1 a payé %3 à %2 le %4</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Aucun virement pour l’instant.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>Ce que la banque a débité</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>Montant débité en %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>la banque a appliqué le taux de référence</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>la banque a débité %1 % au-dessus du taux de référence</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>la banque a débité %1 % en dessous du taux de référence</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Fermer la calculatrice</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Utiliser comme montant</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, rien n’a donc été restauré.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Compagnons</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Soldes</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Qui voyage ensemble</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 - Compagnons</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Un nom est requis.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Vous faites toujours partie de votre propre voyage.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>virements</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>%1 ne peut pas être retiré : a payé ou partage %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>C&apos;est moi</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>M&apos;ajouter</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>Qui êtes-vous dans ce voyage ? Choisissez votre nom et touchez « C&apos;est moi », ou saisissez-le et touchez « M&apos;ajouter ».</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Vous êtes %1 sur cet appareil.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Seul·e %1 peut changer son propre nom dans ce voyage.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nom du contact</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Enregistrer le contact</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Aucun contact pour l’instant.
Un contact enregistré sans voyage apparaît avec chaque voyage.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Un nom de contact et un téléphone
sont requis.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Supprimer le contact</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>Voulez-vous vraiment supprimer
ce contact ?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>Inverser les deux devises</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Montant à convertir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Choisir une devise</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Un montant et les devises de départ
et d’arrivée sont requis.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>La conversion n’a pas pu être faite.
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Exporter toutes les données (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Sauvegarder vers</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Sauvegardes Velmora</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Sauvegarde enregistrée dans %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Choisir la sauvegarde à restaurer</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>Remplacer toutes vos données par %1 ?
Vos données actuelles sont d’abord sauvegardées.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Exporter toutes les données pour tableur</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Laissé de côté, trop gros pour une sauvegarde : %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Ce fichier est endommagé ou n’est pas une base de données, rien n’a été restauré (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Cette base de données n’est pas celle de Velmora (elle n’a pas de table « %1 »), rien n’a été restauré.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Cette sauvegarde vient d’une version plus récente de Velmora (niveau de données %1 ; celle-ci lit jusqu’à %2). Mettez l’application à jour pour la restaurer ; rien n’a été restauré.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Pas de place pour une copie temporaire : %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Il n’y a encore aucune donnée à sauvegarder.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, rien n’a donc été restauré.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>Les données dépassent ce qu’une sauvegarde peut contenir (%1 Mo).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Choisir un mois</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Choisir un jour</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Choisir une année</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Choisir une date</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Choisir la date et l’heure</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>Trip</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Choisir le voyage</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Pour quoi était-ce ?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Devise du paiement</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Montant payé</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculatrice</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>Qu’avez-vous acheté ?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Type de dépense</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Devise payée</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* Le service de conversion n’a pas pu être joint : le taux marqué * est le dernier retenu pour ces deux devises.</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>non converti</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>Le service de conversion n’a pas pu être joint et aucun taux de %1 vers %2 n’est retenu. La dépense est enregistrée sans conversion et sera convertie dès que le service répondra.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 – ancien : plus d’une semaine avant la dépense</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Choisir un type de dépense</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Choisir la devise du paiement</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Un voyage, un type de dépense,
une devise payée et un montant sont requis.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>La calculatrice n’affiche aucun montant utilisable.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>Not converted</source>
        <translation>Non converti</translation>
    </message>
    <message>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(taux ancien)</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Reçu</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Avion</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Retrait d’espèces</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>Transports locaux</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>Hôtel</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>Camping</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>Carburant</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Péages</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Souvenirs</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Repas et boissons</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Soins médicaux</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Achats</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Loisirs</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Ajouter un type</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Par exemple Musées</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Icône : une petite image carrée, 48 × 48 pixels rendent le mieux.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Choisir l’icône</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Veuillez choisir une image…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Une description est requise.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Supprimer le type de dépense</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>Voulez-vous vraiment supprimer
ce type de dépense ?
REMARQUE :
Toutes les dépenses liées seront aussi supprimées.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Types de dépense</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Ajouter un voyage</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ajouter une dépense</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Types de dépense</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Exporter les dépenses (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exporter pour tableur</translation>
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
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Ajouter un voyage</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ajouter une dépense</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Commencez par créer un voyage.

Touchez le bouton de menu
de votre appareil
et choisissez Ajouter un voyage.</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Modifier le voyage</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – Dépenses</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1 : ajout</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1 : modification</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Fichiers CSV</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Archives Zip</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documents PDF</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Feuilles de calcul</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>Le service n’a pas répondu à temps.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>« %1 » ne peut pas être ouvert comme adresse web.</translation>
    </message>
    <message>
        <source>Enter Name for Link</source>
        <translation>Nom du lien</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Adresse (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Enregistrer le lien</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Aucun lien enregistré.
Saisissez un nom et son adresse ci-dessus.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Un nom et une adresse sont requis.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>Voulez-vous vraiment supprimer ce lien ?</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Il n’y a encore rien à choisir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Rechercher par code ou nom</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n non converti</numerusform>
            <numerusform>%n non convertis</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Voir les dépenses</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Voir les plans</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Compagnons</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Élément à emporter</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Ajouter à la liste de bagages</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Choisissez un voyage pour voir sa liste de bagages.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Rien à emporter pour l’instant.
Ajoutez le premier élément ci-dessus.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Un voyage et le détail de l’élément
à emporter sont requis.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Voulez-vous vraiment supprimer cet élément ?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>La photo ne peut pas être conservée dans %1 : %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>La photo %1 ne peut pas être lue.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 n’est pas un fichier image, il n’a donc pas été pris.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>La photo %1 dépasse %2 Mo, elle n’a donc pas été prise.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 n’est pas une image que l’app sait afficher, il n’a donc pas été pris.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>La photo %1 ne peut pas être rangée dans %2 : %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>L&apos;image ne peut pas être lue.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Choisir la date et l’heure</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Touchez pour choisir un voyage</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Touchez pour choisir la date et l’heure</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Musée, dîner, train…</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Lieu ou adresse</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>Numéro de réservation, horaires, notes…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Modifier le plan</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nouveau plan</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Filtrer les plans</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Par voyage</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Par date</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Choisissez le mois, le jour ou l’année</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>Tous les plans</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Pour créer un plan,
touchez le signe plus
en bas à droite.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Aucun voyage choisi</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>jour %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Ce plan n’existe plus.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Voyage : %1</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Supprimer le plan</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>Voulez-vous vraiment
supprimer ce plan ?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n plans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planning</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>Aucun plan à afficher.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Planifier quelque chose</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Ajouter un plan</translation>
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
        <translation>taux du %1</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>taux repris d’une dépense antérieure</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Show the receipt</source>
        <translation>Afficher le reçu</translation>
    </message>
    <message>
        <source>Choose Receipt</source>
        <translation>Choisir le reçu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Veuillez choisir la photo du reçu…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Le relais est injoignable : %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>Les services demandent leur jeton d’accès, que cet appareil n’a pas</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Ce code est inconnu, déjà utilisé ou expiré</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Le relais n’accepte plus cet appareil pour ce voyage</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Cet appareil est déjà associé</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Le relais a refusé : %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>La réponse du relais n’a pas été comprise</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Créé le %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Le PDF n’a pas pu être écrit dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Date telle qu’écrite</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Devise de référence</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Devise du voyage</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Montant en devise de référence</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Devise payée</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Quoi</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Où</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Section</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Membre</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>Paie à</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Tous les voyages</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Résumé des dépenses du voyage</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Dépenses du voyage</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Plans du voyage</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Dépenses par type</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Dépenses par date</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Générer le rapport</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Choisir un rapport</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Voyage</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Type de dépense</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Soldes du voyage</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total général</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>Préparation de l’e-mail</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exporter pour tableur</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>Aucun détail trouvé.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Rapport des voyages</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Rapport : résumé des dépenses</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Rapport : dépenses du voyage</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Rapport : plans du voyage</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Rapport : dépenses par type</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Rapport : dépenses par date</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Envoyer ce rapport par e-mail</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Veuillez saisir l’adresse
e-mail du destinataire :</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Le rapport n’a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Choisir un type de dépense</translation>
    </message>
    <message>
        <source>Choose a Trip</source>
        <translation>Choisir un voyage</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Choisir un type de dépense</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Voyage : %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Type de dépense : %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Total général : %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Rapport : soldes du voyage</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>Remplacer les données endommagées par la sauvegarde automatique du %1 ?
Le fichier endommagé est conservé dans le dossier des sauvegardes.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Vérification de la sauvegarde…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Restauration de vos données…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Moi</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Un compagnon qui saisit un code d’invitation dans Outils → Synchronisation, « Rejoindre un voyage », voit et modifie ce seul voyage : ses dépenses, compagnons, partages, règlements, programmes, liste de bagages et contacts.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Créer un code d’invitation</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Retirer l’appareil</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Appareils des compagnons</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 - Partager</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Donnez ce code à un seul compagnon. Il ne sert qu’une fois, dans les 24 heures, et n’est plus affiché ensuite.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>L’appareil %1 ne synchronise plus ce voyage. Ce qu’il a déjà lui reste.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>La synchronisation n’est pas disponible.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Ce voyage a été partagé avec cet appareil. Seul le voyageur qui l’a partagé peut en inviter d’autres.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>Tout le voyage</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>Ma part</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>%1 par jour</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>Budget dépassé de %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>Reste %1 sur %2</translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>aujourd&apos;hui %1 sur %2 par jour</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>voyage terminé</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 sur %2 · dépassé</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 dépensés sur %2</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Rien de dépensé pour l’instant</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n dépense</numerusform>
            <numerusform>%n dépenses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n dépense</numerusform>
            <numerusform>%n dépenses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>pour %n jour</numerusform>
            <numerusform>pour %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>pour %n jour</numerusform>
            <numerusform>pour %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Par type de dépense</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – Bilan</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Par type</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Rien de dépensé pour l’instant</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Par jour, du %1 au %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Touchez une part ou une barre pour voir ses dépenses.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <source>Equally</source>
        <translation>À parts égales</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Par parts</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Par montants exacts</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Par pourcentage</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Payé par</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>« %1 » n’est pas une part valable.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Choisissez au moins une personne pour partager la dépense.</translation>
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
        <translation>%1 restant à attribuer</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>%1 attribué en trop</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>La feuille de calcul n’a pas pu être créée.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>La feuille de calcul n’a pas pu être créée : %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>Le fichier de données est endommagé et ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>Le disque est plein, rien n’a été enregistré.
Libérez de la place et réessayez.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>Le dossier de données n’est pas accessible en écriture, rien n’a été modifié :
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Une autre instance de Velmora utilise les données.
Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>Le disque n’a pas pu être lu ou écrit, rien n’a été enregistré.
Vérifiez le disque et réessayez.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>Impossible de lire les modifications à envoyer : %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>Impossible de marquer les modifications envoyées : %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>Impossible d’enregistrer ce qui est arrivé : %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Le relais est injoignable : %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>Le relais n’accepte plus cet appareil pour ce voyage</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>Le relais a refusé : %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Certaines modifications du relais ne nommaient aucun appareil et ont été écartées</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Adresse du relais</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Associer un appareil</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Code affiché sur l’autre appareil</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Rejoindre</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Retirer l’appareil</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Saisissez ce code sur l’autre appareil dans les 24 heures. Il ne sert qu’une fois.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>Cet appareil est associé.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>L’appareil %1 ne se synchronise plus. Ce qu’il a déjà lui reste.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>L’adresse du relais n’est pas une adresse web, comme http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>La synchronisation n’est pas disponible.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Pas encore associé : associez cet appareil à un autre pour que les deux restent identiques.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Dernière synchronisation : %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Pas encore synchronisé.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Modifications en attente d’envoi : %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Certaines modifications attendent une mise à jour de l’app.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>L’horloge de cet appareil avance de %n heure. La synchronisation fonctionne quand même.</numerusform>
            <numerusform>L’horloge de cet appareil avance de %n heures. La synchronisation fonctionne quand même.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>L’horloge de cet appareil retarde de %n heure. La synchronisation fonctionne quand même.</numerusform>
            <numerusform>L’horloge de cet appareil retarde de %n heures. La synchronisation fonctionne quand même.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>L’horloge de cet appareil avance de %n heure. La synchronisation fonctionne quand même.</numerusform>
            <numerusform>L’horloge de cet appareil avance de %n heures. La synchronisation fonctionne quand même.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>L’horloge de cet appareil retarde de %n heure. La synchronisation fonctionne quand même.</numerusform>
            <numerusform>L’horloge de cet appareil retarde de %n heures. La synchronisation fonctionne quand même.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>L’horloge de cet appareil avance de %n minute. La synchronisation fonctionne quand même.</numerusform>
            <numerusform>L’horloge de cet appareil avance de %n minutes. La synchronisation fonctionne quand même.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>L’horloge de cet appareil retarde de %n minute. La synchronisation fonctionne quand même.</numerusform>
            <numerusform>L’horloge de cet appareil retarde de %n minutes. La synchronisation fonctionne quand même.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Code d’un voyage partagé</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Rejoindre un voyage</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Un voyage qu’un compagnon partage avec vous</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>Vous avez rejoint le voyage. Il apparaît dès qu’il est arrivé.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>Le trousseau ne fournit pas le jeton de synchronisation de cet appareil : associez-le à nouveau</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>Les codes s’affichent sur l’appareil auquel celui-ci a été associé</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Cet appareil est déjà associé</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>Le trousseau n’a pas pu garder le jeton de synchronisation de cet appareil</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>Le trousseau ne fournit pas le jeton de cet appareil pour un voyage partagé : rejoignez à nouveau le voyage</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Seul l’appareil qui a partagé ce voyage peut y inviter ou en retirer un appareil</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Comme le système</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>rate %1</source>
        <translation>taux %1</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>non converti</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(ancien)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Aucune dépense pour l’instant.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Ajouter une dépense</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Ajouter une dépense</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Soldes</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Supprimer la dépense</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>Voulez-vous vraiment supprimer
cette dépense ?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>Où allez-vous ?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Choisir la date</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Devise dans laquelle vous comptez</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Devise du pays</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Choisir une photo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Notes sur le voyage</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Devise de référence</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Devise étrangère</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>Facultatif : le dernier jour</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Choisir la date de fin</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Pour le voyage</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Date de fin</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>Le voyage ne peut pas finir avant de commencer.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>Un budget ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Choisir la devise de référence</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Choisir la devise étrangère</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Veuillez choisir une photo…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Un titre, une devise de référence
et une devise étrangère sont requis.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Sans date</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>Où est passé l’argent</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Rien de dépensé pour l’instant</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Chaque dépense ajoutée compte ici.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>Aucun voyage pour l’instant.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Ajouter un voyage</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Supprimer le voyage</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>Voulez-vous vraiment supprimer ce voyage ?
REMARQUE :
Toutes les dépenses et tous les plans liés
seront aussi supprimés.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>Mes voyages</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>« %1 » n’est pas un montant.
Écrivez-le par exemple 1 250,00 ou 1250,00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>Impossible d’ouvrir :
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Menu des outils</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Liste de bagages</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Bagages</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Liens</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Convertisseur de devises</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>erreur d’archive inconnue</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 n’est pas une archive lisible : %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 contient plus qu’une sauvegarde ne le peut.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 est endommagé : %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>%1 n’a pas pu être lu jusqu’au bout</translation>
    </message>
</context>
</TS>
