<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>Como o sistema</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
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
        <translation>Acertar por moeda paga</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>Acertar tudo em %1 às taxas registradas</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>Acertar contas</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>Transferências registradas</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 – Saldos</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1 tem %2 a receber</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 deve %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 está quite</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>Pago em %1</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>Em %1 às taxas registradas</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>Nada compartilhado ainda.</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>Todos estão quites.</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>Transferências sugeridas</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 paga %3 a %2</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>Transferência: %1 pagou %3 a %2 em %4</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>Nenhuma transferência ainda.</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>O que o banco cobrou</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>Valor cobrado em %1</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>o banco cobrou a taxa de referência</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>o banco cobrou %1 % acima da taxa de referência</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>o banco cobrou %1 % abaixo da taxa de referência</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>Fechar a calculadora</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>Usar como valor</translation>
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
        <translation>%1; nada foi restaurado.</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>Companheiros</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>Quem viaja junto</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 – Companheiros</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>Informe um nome.</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>Você sempre faz parte da sua própria viagem.</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>transferências</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>Não é possível remover %1: pagou ou participa de %2.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>Sou eu</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>Adicionar-me</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>Quem é você nesta viagem? Escolha seu nome e toque em “Sou eu”, ou digite-o e toque em “Adicionar-me”.</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>Você é %1 neste dispositivo.</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>Só %1 pode mudar o próprio nome nesta viagem.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>Nome do contato</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>Salvar o contato</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>Nenhum contato ainda.
Um contato salvo sem viagem aparece em todas as viagens.</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>Informe o nome do contato
e o telefone.</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>Excluir contato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>Tem certeza de que deseja
excluir este contato?</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>Trocar as duas moedas</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>Valor a converter</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>Escolha uma moeda</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>Informe o valor e as moedas
de origem e de destino.</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>Não foi possível fazer a conversão.
Tente de novo mais tarde.</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>Exportar todos os dados (CSV)</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Fazer backup agora</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>Salvar backup em</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Backups do Velmora</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>Backup salvo em %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>Escolha o backup a restaurar</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>Substituir todos os seus dados por %1?
Antes disso, é feito um backup dos dados atuais.</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>Exportar todos os dados para planilha</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>Deixados de fora por serem maiores do que um backup comporta: %1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>Este arquivo está danificado ou não é um banco de dados; nada foi restaurado (%1).</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>Este banco de dados não é do Velmora (não tem a tabela “%1”); nada foi restaurado.</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>Este backup foi feito por uma versão mais nova do Velmora (nível de dados %1; esta versão lê até %2). Atualize o app para restaurá-lo; nada foi restaurado.</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>Sem espaço para uma cópia temporária: %1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>Ainda não há dados para fazer backup.</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1; nada foi restaurado.</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>Os dados são maiores do que um backup comporta (%1 MB).</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>Escolha o mês</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>Escolha o dia</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>Escolha o ano</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>Escolha uma data</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>Escolha data e hora</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* Não foi possível consultar o serviço de conversão: a taxa marcada com * é a última guardada para estas duas moedas.</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viagem</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>Escolha a viagem</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>Foi para quê?</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>Moeda em que você pagou</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Escolha a data</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Valor pago</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Calculadora</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>O que você comprou?</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Tipo de despesa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>Moeda paga</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Comprovante</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>não convertida</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>Não foi possível consultar o serviço de conversão e não há taxa guardada de %1 para %2. A despesa é salva sem conversão e convertida assim que o serviço responder.</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 — antiga: mais de uma semana antes da despesa</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Escolha um tipo de despesa</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>Escolha a moeda do pagamento</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>Informe a viagem, o tipo de despesa,
a moeda paga e o valor.</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>A calculadora não mostra nenhum valor para usar.</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Sem data</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Comprovante</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>Não convertida</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>(taxa antiga)</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>Transporte aéreo</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>Saque</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>Táxi</translation>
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
        <translation>Combustível</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>Pedágios</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>Lembrancinhas</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>Comida e bebida</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>Atendimento médico</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>Lazer</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outros</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>Adicionar tipo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>Por exemplo: Museus</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>Ícone: uma imagem pequena e quadrada; 48 × 48 pixels fica melhor.</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>Escolher ícone</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>Escolha uma imagem…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>Informe uma descrição.</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>Excluir tipo de despesa</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>Tem certeza de que deseja
excluir este tipo de despesa?
ATENÇÃO:
Todas as despesas desse tipo também serão excluídas.</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Tipos de despesa</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>Adicionar viagem</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Adicionar despesa</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>Tipos de despesa</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>Exportar despesas (CSV)</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exportar para planilha</translation>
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
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>Adicionar viagem</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Adicionar despesa</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>Comece criando uma viagem.

Toque no botão de menu
do seu aparelho
e escolha Adicionar viagem.</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – Despesas</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>Editar viagem</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1: adicionar</translation>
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
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>Arquivos CSV</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Arquivos ZIP</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documentos PDF</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>Planilhas</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>O serviço não respondeu a tempo.</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>Nome do link</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>Endereço (URL)</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>Salvar o link</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>Nenhum link salvo ainda.
Digite acima um nome e o endereço.</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>Informe um nome e um endereço.</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>Excluir link</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>Tem certeza de que deseja excluir este link?</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>Não é possível abrir “%1” como endereço da web.</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>Ainda não há nada para escolher.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>Buscar por código ou nome</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n não convertida</numerusform>
            <numerusform>%n não convertidas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>Ver despesas</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>Ver planos</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>Companheiros</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>Novo item da lista de bagagem</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>Adicionar à lista de bagagem</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>Escolha uma viagem para ver a lista de bagagem.</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>Nada para levar ainda.
Adicione o primeiro item acima.</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>Informe a viagem e o item
da lista de bagagem.</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>Excluir item da lista</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>Tem certeza de que deseja excluir este item?</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>Não foi possível guardar a foto em %1: %2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>Não foi possível ler a foto %1.</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 não é um arquivo de imagem; não foi adicionado.</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>A foto %1 tem mais de %2 MB; não foi adicionada.</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 não é uma imagem que o app consiga mostrar; não foi adicionado.</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>Não foi possível guardar a foto %1 em %2: %3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>Comprovante</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>Não foi possível ler a imagem.</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viagem</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>Escolha data e hora</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>Toque para escolher uma viagem</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>Toque para escolher data e hora</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>Museu, jantar, trem…</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>Local ou endereço</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>Número da reserva, horários, anotações…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>Editar plano</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>Novo plano</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>Filtrar planos</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>Por viagem</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>Por data</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>Escolha mês, dia e ano, como quiser</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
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
        <translation>Todos os planos</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>Para criar um plano,
toque no sinal de mais
no canto inferior direito.</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>Nenhuma viagem escolhida</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>dia %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>Este plano não existe mais.</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>Excluir plano</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>Tem certeza de que deseja
excluir este plano?</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Viagem: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n plano</numerusform>
            <numerusform>%n planos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n plano</numerusform>
            <numerusform>%n planos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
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
        <translation>Nenhum plano para mostrar.</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>Planeje algo</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>Adicionar plano</translation>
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
        <translation>taxa de %1</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>taxa guardada de uma despesa anterior</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>Escolher comprovante</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>Escolha a foto do comprovante…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>Mostrar o comprovante</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Não foi possível falar com o servidor de sincronização: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>Os serviços pedem o token de acesso deles, que este aparelho não tem</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>Este código é desconhecido, já foi usado ou expirou</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>O servidor de sincronização não aceita mais este aparelho para esta viagem</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Este aparelho já está pareado</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>O servidor de sincronização recusou: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>A resposta do servidor de sincronização não foi entendida</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>Gerado em %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>Não foi possível gravar o PDF em %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>Data como escrita</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viagem</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Moeda principal</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>Moeda da viagem</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>Valor na moeda principal</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>Moeda paga</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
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
        <translation>O quê</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Seção</translation>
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
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>Todas as viagens</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>Resumo das despesas da viagem</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>Despesas da viagem</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>Planos da viagem</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>Despesas por tipo</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>Despesas por data</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>Gerar relatório</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>Escolha um relatório</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>Viagem</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>Tipo de despesa</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>Saldos da viagem</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Salvar o relatório</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salvar como CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salvar como PDF</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total geral</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>Preparando o e-mail</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>Exportar para planilha</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>Escolha um tipo de despesa</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>Nada encontrado.</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>Relatório: viagens</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>Relatório: resumo das despesas</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>Relatório: despesas da viagem</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>Relatório: planos da viagem</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>Relatório: despesas por tipo</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>Relatório: despesas por data</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>Escolha uma viagem</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>Escolha um tipo de despesa</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>Enviar relatório por e-mail</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>Digite o e-mail
do destinatário:</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Não foi possível enviar o relatório.</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>Viagem: %1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>Tipo de despesa: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>Total geral: %1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>Relatório: saldos da viagem</translation>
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
        <translation>Usar o backup automático de %1 no lugar dos dados danificados?
O arquivo danificado fica guardado na pasta de backups.</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>Verificando o backup…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>Restaurando seus dados…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>Um companheiro que digita um código de convite em Ferramentas → Sincronizar, “Entrar em uma viagem”, vê e edita só esta viagem: despesas, companheiros, divisões, acertos, planos, lista de bagagem e contatos.</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>Criar código de convite</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Remover aparelho</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>Aparelhos dos companheiros</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 – Compartilhar</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>Dê este código a um companheiro. Ele vale uma vez, em até 24 horas, e não é mostrado de novo.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>O aparelho %1 não sincroniza mais esta viagem. O que ele já tem continua nele.</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>A sincronização não está disponível.</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>Esta viagem foi compartilhada com este aparelho. Só quem a compartilhou pode convidar outras pessoas.</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>A viagem toda</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>Minha parte</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>%1 por dia</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>%1 acima do orçamento</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>Restam %1 de %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>viagem encerrada</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 de %2 · estourado</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 de %2 gastos</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nada gasto ainda</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n despesa</numerusform>
            <numerusform>%n despesas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n despesa</numerusform>
            <numerusform>%n despesas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>por %n dia</numerusform>
            <numerusform>por %n dias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>por %n dia</numerusform>
            <numerusform>por %n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>hoje %1 de %2 por dia</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>Por tipo de despesa</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – Gastos</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>Por tipo</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nada gasto ainda</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>Por dia, de %1 a %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>Toque em uma fatia ou barra para ver as despesas.</translation>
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
        <translation>Em partes iguais</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>Por partes</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>Por valores exatos</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>Por porcentagem</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>Pago por</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>“%1” não é uma parte válida.</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>Escolha ao menos uma pessoa para dividir a despesa.</translation>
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
        <translation>Falta atribuir: %1</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>Atribuído a mais: %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>Não foi possível criar a planilha.</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>Não foi possível criar a planilha: %1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>O arquivo de dados está danificado e não pode ser lido.</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>O armazenamento está cheio; nada foi salvo.
Libere espaço e tente de novo.</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>Não é possível gravar na pasta de dados; nada foi alterado:
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>Outra cópia do Velmora está usando os dados.
Tente de novo.</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>Não foi possível ler ou gravar no armazenamento; nada foi salvo.
Verifique o armazenamento e tente de novo.</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>Não foi possível ler as alterações a enviar: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>Não foi possível marcar as alterações enviadas: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>Não foi possível guardar o que chegou: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>Não foi possível falar com o servidor de sincronização: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>O servidor de sincronização não aceita mais este aparelho para esta viagem</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>O servidor de sincronização recusou: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>Algumas alterações do servidor de sincronização não indicavam aparelho e foram deixadas de fora</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>Endereço do servidor de sincronização</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>Sincronizar agora</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>Parear um aparelho</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>Código mostrado no outro aparelho</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>Remover aparelho</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>Digite este código no outro aparelho em até 24 horas. Ele vale uma vez.</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>Este aparelho está pareado.</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>O aparelho %1 não sincroniza mais. O que ele já tem continua nele.</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>O endereço do servidor não é um endereço web, como http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>A sincronização não está disponível.</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>Ainda não pareado: pareie este aparelho com outro para manter os dois iguais.</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>Última sincronização: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>Ainda não sincronizado.</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>Alterações esperando envio: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>Algumas alterações esperam uma atualização do app.</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>O relógio deste aparelho está %n hora adiantado. A sincronização continua funcionando.</numerusform>
            <numerusform>O relógio deste aparelho está %n horas adiantado. A sincronização continua funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>O relógio deste aparelho está %n hora atrasado. A sincronização continua funcionando.</numerusform>
            <numerusform>O relógio deste aparelho está %n horas atrasado. A sincronização continua funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>O relógio deste aparelho está %n hora adiantado. A sincronização continua funcionando.</numerusform>
            <numerusform>O relógio deste aparelho está %n horas adiantado. A sincronização continua funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>O relógio deste aparelho está %n hora atrasado. A sincronização continua funcionando.</numerusform>
            <numerusform>O relógio deste aparelho está %n horas atrasado. A sincronização continua funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>O relógio deste aparelho está %n minuto adiantado. A sincronização continua funcionando.</numerusform>
            <numerusform>O relógio deste aparelho está %n minutos adiantado. A sincronização continua funcionando.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>O relógio deste aparelho está %n minuto atrasado. A sincronização continua funcionando.</numerusform>
            <numerusform>O relógio deste aparelho está %n minutos atrasado. A sincronização continua funcionando.</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>Código de uma viagem compartilhada</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>Entrar em uma viagem</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>Uma viagem que um companheiro compartilha com você</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>Você entrou na viagem. Ela aparece assim que chegar.</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>O chaveiro não fornece o token de sincronização deste aparelho: pareie-o de novo</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>Os códigos aparecem no aparelho com que este foi pareado</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>Este aparelho já está pareado</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>O chaveiro não conseguiu guardar o token de sincronização deste aparelho</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>O chaveiro não fornece o token deste aparelho para uma viagem compartilhada: entre na viagem de novo</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>Só o aparelho que compartilhou esta viagem pode convidar para ela ou remover um aparelho dela</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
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
        <translation>Escuro</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Como o sistema</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>não convertida</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>taxa %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>(antiga)</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>Nenhuma despesa ainda.</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>Adicionar uma despesa</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>Adicionar despesa</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldos</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Excluir despesa</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>Tem certeza de que deseja
excluir esta despesa?</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>Para onde você vai?</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>Escolha a data</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>Opcional: o último dia</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>Escolha a data final</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>Para a viagem</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por dia</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>Moeda em que você faz as contas</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>Moeda do país</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>Escolher foto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>Anotações sobre a viagem</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>Data final</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Orçamento</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>Moeda principal</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>Moeda estrangeira</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>A viagem não pode terminar antes de começar.</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>O orçamento não pode ser negativo.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>Escolha a moeda principal</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>Escolha a moeda estrangeira</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>Escolha uma foto…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>Informe o título, a moeda principal
e a moeda estrangeira.</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>Sem data</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>Para onde foi o dinheiro</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>Nada gasto ainda</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>Cada despesa que você adiciona entra aqui.</translation>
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
        <translation>Nenhuma viagem ainda.</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>Adicionar uma viagem</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>Excluir viagem</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>Tem certeza de que deseja excluir esta viagem?
ATENÇÃO:
Todas as despesas e planos dela
também serão excluídos.</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>Minhas viagens</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>“%1” não é um valor.
Escreva, por exemplo, 1.250,00 ou 1250,00.</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>Não foi possível abrir:
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>Menu de ferramentas</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>Lista de bagagem</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>Mala</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contatos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>Conversor de moedas</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>Conversor</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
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
        <translation>erro desconhecido no arquivo compactado</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 não é um arquivo compactado legível: %2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 contém mais do que um backup comporta.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está danificado: %2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>Não foi possível ler %1 até o fim</translation>
    </message>
</context>
</TS>
