<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Como el sistema</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>Saldar por moneda de pago</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Saldar todo en %1 al cambio registrado</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Saldar cuentas</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Transferencias registradas</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 - Saldos</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>A %1 le deben %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 debe %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 está en paz</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>Pagado en %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>En %1 al cambio registrado</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Aún no hay nada compartido.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Todos están en paz.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Transferencias sugeridas</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 paga %3 a %2</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Transferencia: %1 pagó %3 a %2 el %4</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Aún no hay transferencias.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>Lo que cobró el banco</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>Importe cobrado en %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>el banco cobró al tipo de referencia</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>el banco cobró un %1 % por encima del tipo de referencia</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>el banco cobró un %1 % por debajo del tipo de referencia</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Cerrar la calculadora</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Usar como importe</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, así que no se ha restaurado nada.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Acompañantes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Quiénes viajan juntos</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 - Acompañantes</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Hace falta un nombre.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Siempre formas parte de tu propio viaje.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>transferencias</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>No se puede quitar a %1: pagó o participa en %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Soy yo</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>Añadirme</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>¿Quién eres en este viaje? Elige tu nombre y toca «Soy yo», o escríbelo y toca «Añadirme».</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Eres %1 en este dispositivo.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Solo %1 puede cambiar su propio nombre en este viaje.</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nombre del contacto</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Guardar el contacto</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Aún no hay contactos.
Un contacto guardado sin viaje aparece en todos los viajes.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Hacen falta un nombre
y un teléfono.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Eliminar contacto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>¿Seguro que quieres eliminar
este contacto?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>Intercambiar las dos monedas</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Importe a convertir</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Elige una moneda</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Hacen falta un importe y
las monedas de origen y destino.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>No se pudo hacer la conversión.
Inténtalo de nuevo más tarde.</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Exportar todos los datos (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar una copia</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Guardar copia en</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Copias de Velmora</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Copia guardada en %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Elige la copia que quieres restaurar</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>¿Sustituir todos tus datos por %1?
Antes se hace una copia de los datos actuales.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Exportar todos los datos para hoja de cálculo</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Se han dejado fuera por ser más grandes de lo que cabe en una copia: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Este archivo está dañado o no es una base de datos, así que no se ha restaurado nada (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Esta base de datos no es de Velmora (no tiene la tabla «%1»), así que no se ha restaurado nada.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Esta copia es de una versión más reciente de Velmora (nivel de datos %1; esta lee hasta el %2). Actualiza la app para restaurarla; no se ha restaurado nada.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>No hay espacio para una copia temporal: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Aún no hay datos que copiar.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1, así que no se ha restaurado nada.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>Los datos son más grandes de lo que cabe en una copia (%1 MB).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Elige un mes</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Elige un día</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Elige un año</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Elige una fecha</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Elige fecha y hora</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* No se pudo consultar el servicio de conversión: el tipo de cambio marcado con * es el último guardado para estas dos monedas.</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Elige el viaje</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>¿En qué fue?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Moneda en que pagaste</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Elige la fecha</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Importe pagado</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>¿Qué compraste?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Tipo de gasto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Moneda de pago</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>sin convertir</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>No se pudo consultar el servicio de conversión y no hay ningún tipo de cambio guardado de %1 a %2. El gasto se guarda sin convertir y se convierte en cuanto responda el servicio.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 — antiguo: más de una semana antes del gasto</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Elige un tipo de gasto</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Elige la moneda en que pagaste</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Hacen falta un viaje, un tipo de gasto,
la moneda de pago y el importe.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>La calculadora no muestra ningún importe que usar.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Sin convertir</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(cambio antiguo)</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Avión</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Retirada de efectivo</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Taxi</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>Transporte local</translation>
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
        <translation>Combustible</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Peajes</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Recuerdos</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Comida y bebida</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Atención médica</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Ocio</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Añadir tipo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Por ejemplo, Museos</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Icono: una imagen cuadrada pequeña; 48 × 48 píxeles queda mejor.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Elegir icono</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Elige una imagen...</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Hace falta una descripción.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Eliminar tipo de gasto</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>¿Seguro que quieres eliminar
este tipo de gasto?
NOTA:
También se eliminarán todos sus gastos.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Tipos de gasto</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Añadir viaje</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Añadir gasto</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Tipos de gasto</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Exportar gastos (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exportar para hoja de cálculo</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
</context>
<context>
    <name>ExpensesView</name>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Añadir viaje</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Añadir gasto</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Empieza creando un viaje.

Pulsa el botón de menú
de tu dispositivo
y elige Añadir viaje.</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 - Gastos</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Editar viaje</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: nuevo</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1: editar</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Archivos ZIP</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Hojas de cálculo</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>El servicio no respondió a tiempo.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>Nombre del enlace</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Dirección (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Guardar el enlace</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Aún no hay enlaces guardados.
Añade arriba un nombre y su dirección.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Hacen falta un nombre y una dirección.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Eliminar enlace</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>¿Seguro que quieres eliminar este enlace?</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>«%1» no se puede abrir como dirección web.</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Aún no hay nada que elegir.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Buscar por código o nombre</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n sin convertir</numerusform>
            <numerusform>%n sin convertir</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Ver gastos</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Ver planes</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Acompañantes</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Añadir a la lista de equipaje</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Añadir a la lista de equipaje</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Elige un viaje para ver su lista de equipaje.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Aún no hay nada que llevar.
Añade arriba lo primero.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Hacen falta un viaje y el texto
de la lista de equipaje.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Eliminar de la lista</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>¿Seguro que quieres eliminar esto?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>No se puede guardar la foto en %1: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>No se puede leer la foto %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 no es un archivo de imagen, así que no se ha añadido.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>La foto %1 ocupa más de %2 MB, así que no se ha añadido.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 no es una imagen que la app pueda mostrar, así que no se ha añadido.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>No se puede guardar la foto %1 en %2: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>No se puede leer la imagen.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Elige fecha y hora</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Toca para elegir un viaje</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Toca para elegir fecha y hora</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Museo, cena, tren...</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Lugar o dirección</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>N.º de reserva, horarios, notas...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Editar plan</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Nuevo plan</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Filtrar planes</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Por viaje</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Por fecha</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Elige mes, día o año, como quieras</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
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
        <translation>Todos los planes</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Para crear un plan,
pulsa el signo más
abajo a la derecha.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Ningún viaje elegido</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>día %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Este plan ya no existe.</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Eliminar plan</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>¿Seguro que quieres
eliminar este plan?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n planes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n plan</numerusform>
            <numerusform>%n planes</numerusform>
        </translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Viaje: %1</translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>No hay planes que mostrar.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Planea algo</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Añadir un plan</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>cambio guardado de un gasto anterior</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>Elegir recibo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Elige una foto del recibo...</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>Mostrar el recibo</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>No se pudo contactar con el servidor de sincronización: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>Los servicios piden su token de acceso, que este dispositivo no tiene</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Este código es desconocido, ya se usó o ha caducado</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>El servidor de sincronización ya no acepta este dispositivo para este viaje</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Este dispositivo ya está vinculado</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>El servidor de sincronización lo rechazó: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>No se entendió la respuesta del servidor de sincronización</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Creado el %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>No se pudo escribir el PDF en %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Fecha tal como se escribió</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Moneda de origen</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Moneda del viaje</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Importe en moneda de origen</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Moneda pagada</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Qué</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Dónde</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Miembro</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>Paga a</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Todos los viajes</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Resumen de gastos</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Gastos del viaje</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Planes del viaje</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Gastos por tipo</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Gastos por fecha</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Crear informe</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Elige un informe</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viaje</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Tipo de gasto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Saldos del viaje</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total general</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>Preparando el correo</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exportar para hoja de cálculo</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Elige un tipo de gasto</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>No se encontró nada.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Informe de viajes</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Informe: resumen de gastos</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Informe: gastos del viaje</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Informe: planes del viaje</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Informe: gastos por tipo</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Informe: gastos por fecha</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Elige un viaje</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Elige un tipo de gasto</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Enviar este informe por correo</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Escribe la dirección de
correo del destinatario:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>No se pudo enviar el informe.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Viaje: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Tipo de gasto: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Fecha: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Total general: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Informe: saldos del viaje</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>¿Poner la copia automática del %1 en lugar de los datos dañados?
El archivo dañado se guarda en la carpeta de copias.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Comprobando la copia…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Restaurando tus datos…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Yo</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Un acompañante que escribe un código de invitación en Utilidades → Sincronizar, «Unirse a un viaje», ve y edita solo este viaje: sus gastos, acompañantes, repartos, liquidaciones, planes, lista de equipaje y contactos.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Crear código de invitación</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Quitar dispositivo</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Dispositivos de los acompañantes</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 - Compartir</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Dé este código a un acompañante. Sirve una sola vez, antes de 24 horas, y no se vuelve a mostrar.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>El dispositivo %1 ya no sincroniza este viaje. Lo que ya tiene se queda en él.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>La sincronización no está disponible.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Este viaje se compartió con este dispositivo. Solo quien lo compartió puede invitar a otros.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>Todo el viaje</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>Mi parte</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n gasto</numerusform>
            <numerusform>%n gastos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n gasto</numerusform>
            <numerusform>%n gastos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>en %n día</numerusform>
            <numerusform>en %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 a day</source>
        <translation>%1 al día</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>%1 por encima del presupuesto</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>Quedan %1 de %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>viaje terminado</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 de %2 · superado</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 de %2 gastado</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Aún no has gastado nada</translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>hoy %1 de %2 al día</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Por tipo de gasto</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> - Resumen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Aún no has gastado nada</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Por día, del %1 al %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Toca una porción o una barra para ver sus gastos.</translation>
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
        <translation>A partes iguales</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Por partes</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Por importes exactos</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Por porcentaje</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pagado por</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>«%1» no es una parte válida.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Elige al menos una persona que comparta el gasto.</translation>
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
        <translation>Sin asignar: %1</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>Asignado de más: %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>No se pudo crear la hoja de cálculo.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>No se pudo crear la hoja de cálculo: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>El archivo de datos está dañado y no se puede leer.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>El disco está lleno, así que no se ha guardado nada.
Libera espacio e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>No se puede escribir en la carpeta de datos, así que no se ha cambiado nada:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Otra copia de Velmora está usando los datos.
Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>No se pudo leer ni escribir en el disco, así que no se ha guardado nada.
Revisa el disco e inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>No se pudieron leer los cambios que hay que enviar: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>No se pudieron marcar los cambios enviados: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>No se pudo guardar lo recibido: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>No se pudo contactar con el servidor de sincronización: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>El servidor de sincronización ya no acepta este dispositivo para este viaje</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>El servidor de sincronización lo rechazó: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Algunos cambios del servidor de sincronización no indicaban ningún dispositivo y se omitieron</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Dirección del servidor de sincronización</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Vincular un dispositivo</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Código que muestra el otro dispositivo</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Quitar dispositivo</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Escriba este código en el otro dispositivo antes de 24 horas. Sirve una sola vez.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>Este dispositivo está vinculado.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>El dispositivo %1 ya no se sincroniza. Lo que ya tiene se queda en él.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>La dirección del servidor no es una dirección web, como http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>La sincronización no está disponible.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Aún sin vincular: vincule este dispositivo con otro para que ambos sean iguales.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Última sincronización: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Aún sin sincronizar.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Cambios pendientes de enviar: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Algunos cambios esperan una actualización de la app.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>El reloj de este dispositivo va %n hora adelantado. La sincronización sigue funcionando.</numerusform>
            <numerusform>El reloj de este dispositivo va %n horas adelantado. La sincronización sigue funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>El reloj de este dispositivo va %n hora atrasado. La sincronización sigue funcionando.</numerusform>
            <numerusform>El reloj de este dispositivo va %n horas atrasado. La sincronización sigue funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>El reloj de este dispositivo va %n hora adelantado. La sincronización sigue funcionando.</numerusform>
            <numerusform>El reloj de este dispositivo va %n horas adelantado. La sincronización sigue funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>El reloj de este dispositivo va %n hora atrasado. La sincronización sigue funcionando.</numerusform>
            <numerusform>El reloj de este dispositivo va %n horas atrasado. La sincronización sigue funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>El reloj de este dispositivo va %n minuto adelantado. La sincronización sigue funcionando.</numerusform>
            <numerusform>El reloj de este dispositivo va %n minutos adelantado. La sincronización sigue funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>El reloj de este dispositivo va %n minuto atrasado. La sincronización sigue funcionando.</numerusform>
            <numerusform>El reloj de este dispositivo va %n minutos atrasado. La sincronización sigue funcionando.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Código de un viaje compartido</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Unirse a un viaje</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Un viaje que un acompañante comparte con usted</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>Se ha unido al viaje. Aparecerá en cuanto llegue.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>El llavero no da el token de sincronización de este dispositivo: vuelva a vincularlo</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>Los códigos se muestran en el dispositivo con el que se vinculó este</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Este dispositivo ya está vinculado</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>El llavero no pudo guardar el token de sincronización de este dispositivo</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>El llavero no da el token de este dispositivo para un viaje compartido: vuelva a unirse al viaje</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Solo el dispositivo que compartió este viaje puede invitar a él o quitarle un dispositivo</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Como el sistema</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>sin convertir</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>cambio %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(antiguo)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Aún no hay gastos.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Añade un gasto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Añadir gasto</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Eliminar gasto</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>¿Seguro que quieres eliminar
este gasto del viaje?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>¿Adónde vas?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Elige la fecha</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>Opcional: el último día</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Elige la fecha final</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Para el viaje</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Moneda en que cuentas</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Moneda del país</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Elegir foto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Notas sobre el viaje</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Fecha final</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Presupuesto</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Moneda de origen</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Moneda extranjera</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>El viaje no puede terminar antes de empezar.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>Un presupuesto no puede ser negativo.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Elige la moneda de origen</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Elige la moneda extranjera</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Elige una foto...</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Hacen falta un título, la moneda
de origen y la moneda extranjera.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Sin fecha</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>En qué se fue el dinero</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Aún no has gastado nada</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Cada gasto que añadas cuenta aquí.</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>Aún no hay viajes.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Añade un viaje</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Eliminar viaje</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>¿Seguro que quieres eliminar este viaje?
NOTA:
También se eliminarán todos sus
gastos y planes.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>Mis viajes</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>«%1» no es un importe.
Escríbelo así: 1250,00 o 1.250,00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>No se pudo abrir:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Utilidades</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Menú de utilidades</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Lista de equipaje</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Equipaje</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Conversor de monedas</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspecto</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronizar</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>error de archivo desconocido</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 no es un archivo legible: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 contiene más de lo que cabe en una copia.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está dañado: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>No se pudo leer %1 hasta el final</translation>
    </message>
</context>
</TS>
