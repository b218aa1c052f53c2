<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This archive is no Velmora backup (it holds no %1), so nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is neither a Velmora backup nor a database, so nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current data could not be backed up first, so nothing was restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The restored data could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data was restored from %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExpensesView</name>
    <message>
        <source>Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trips yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No expenses yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RateDate</name>
    <message>
        <source>rate of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message numerus="yes">
        <source>%n expense</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the system</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional, in the home currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Per day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This could not be opened:
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
