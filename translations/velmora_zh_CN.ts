<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>按支付货币分别结算</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>按记账汇率全部以 %1 结算</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>结算</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>已记录的转账</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 - 余额</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1 应收 %2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 应付 %2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 已结清</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>以 %1 支付</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>按记账汇率折合 %1</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>还没有分摊的支出。</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>大家都已结清。</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>建议的转账</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 付给 %2 %3</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>转账：%1 于 %4 付给 %2 %3</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>还没有转账。</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>银行实际扣款</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>以 %1 扣款的金额</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>银行按参考汇率扣款</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>银行扣款比参考汇率高 %1 %</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>银行扣款比参考汇率低 %1 %</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>关闭计算器</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>用作金额</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1，因此未恢复任何内容。</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>旅伴</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名字</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>同行的人</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 - 旅伴</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>请填写名字。</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>你始终属于自己的旅行。</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>转账</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>无法移除 %1：在 %2 中有付款或分摊。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>这是我</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>添加我</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>你在这次旅行中是谁？选择你的名字并点按“这是我”，或输入名字并点按“添加我”。</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>在此设备上你是 %1。</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>只有 %1 可以在此旅行中更改自己的名字。</translation>
    </message>
</context>
<context>
    <name>Confirm</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>联系人姓名</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>保存联系人</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>还没有联系人。
未关联旅行的联系人会在每次旅行中显示。</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>请填写联系人姓名
和电话。</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>删除联系人</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>确定要删除
这个联系人吗？</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>From</source>
        <translation>原货币</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>交换两种货币</translation>
    </message>
    <message>
        <source>To</source>
        <translation>目标货币</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>要换算的金额</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>选择货币</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>请填写金额，
并选择原货币和目标货币。</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>无法完成换算。
请稍后再试。</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>导出全部数据（CSV）</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>立即备份</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>从备份恢复</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>备份到</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Velmora 备份</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>备份已保存到 %1</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>选择要恢复的备份</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>备份文件</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>用 %1 替换你的全部数据吗？
当前数据会先备份。</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>导出全部数据为表格</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>以下内容超出备份容量，未包含在内：%1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>此文件已损坏或不是数据库，因此未恢复任何内容（%1）。</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>此数据库不是 Velmora 的（缺少表“%1”），因此未恢复任何内容。</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>此备份由更新版本的 Velmora 创建（数据级别 %1；本版本最高只能读取 %2）。请先更新应用再恢复；未恢复任何内容。</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>空间不足，无法创建临时副本：%1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>还没有可以备份的数据。</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1，因此未恢复任何内容。</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>数据超出备份容量上限（%1 MB）。</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>选择月份</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>选择日</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>选择年份</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>选择日期和时间</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* 无法连接换算服务：标有 * 的汇率是这两种货币上次记下的汇率。</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>用途是什么？</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>付款所用的货币</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>支付金额</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>买了什么？</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>支出类型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>支付货币</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>收据</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>未换算</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>无法连接换算服务，也没有记下从 %1 到 %2 的汇率。这笔支出会先以未换算状态保存，服务一有响应就会换算。</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1——已过时：比这笔支出早一周以上</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>选择支出类型</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>选择支付货币</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>请填写旅行、支出类型、
支付货币和金额。</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>计算器上没有可用的金额。</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>无日期</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>收据</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>未换算</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>（汇率过时）</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>机票</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>取现</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>出租车</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>当地交通</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>酒店</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>露营</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>燃油</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>过路费</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>纪念品</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>餐饮</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>医疗</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>购物</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>娱乐</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>添加类型</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>例如：博物馆</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>图标：一张方形小图，48 × 48 像素效果最好。</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>选择图标</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>请选择图片……</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>请填写描述。</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>删除支出类型</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>确定要删除
这个支出类型吗？
注意：
该类型的所有支出也会一并删除。</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>支出类型</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>添加旅行</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>添加支出</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>支出类型</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>导出支出（CSV）</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>导出为表格</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
</context>
<context>
    <name>ExpensesView</name>
    <message>
        <source>Expenses</source>
        <translation>支出</translation>
    </message>
    <message>
        <source>Add Trip</source>
        <translation>添加旅行</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>添加支出</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>先创建一次旅行吧。

点击设备上的
菜单按钮，
然后选择“添加旅行”。</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 - 支出</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>编辑旅行</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1：添加</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1：编辑</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV 文件</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>ZIP 压缩包</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>电子表格</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>服务未能及时响应。</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>链接名称</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>网址（URL）</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>保存链接</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>还没有保存链接。
请在上方填写名称和网址。</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>请填写名称和网址。</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>删除链接</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>确定要删除这个链接吗？</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>无法将“%1”作为网址打开。</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>还没有可以选择的内容。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>按代码或名称搜索</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>%n 笔未换算</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>查看支出</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>查看计划</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>旅伴</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>添加行李清单物品</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>加入行李清单</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>选择一次旅行，查看它的行李清单。</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>还没有要带的东西。
请在上方添加第一件物品。</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>请选择旅行并填写
行李清单物品。</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>删除清单物品</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>确定要删除这件物品吗？</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>无法将照片保存到 %1：%2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>无法读取照片 %1。</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 不是图片文件，因此未添加。</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>照片 %1 超过 %2 MB，因此未添加。</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 不是本应用能显示的图片，因此未添加。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>无法将照片 %1 保存到 %2：%3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>收据</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>无法读取图片。</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>选择日期和时间</translation>
    </message>
    <message>
        <source>What</source>
        <translation>事项</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>点击选择旅行</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>点击选择日期和时间</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>参观博物馆、晚餐、火车……</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>地点或地址</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>预订号、营业时间、备注……</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>编辑计划</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>新建计划</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>选择旅行</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>筛选计划</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>按旅行</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>按日期</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>月、日、年可任意选择</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>全部计划</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>要新建计划，
请点击右下角的
加号图标。</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>未选择旅行</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>这个计划已不存在。</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>删除计划</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>确定要
删除这个计划吗？</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>旅行：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>%n 个计划</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>%n 个计划</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>没有可显示的计划。</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>做个计划</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>添加计划</translation>
    </message>
</context>
<context>
    <name>Popup</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RateDate</name>
    <message>
        <source>rate of %1</source>
        <translation>%1 的汇率</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>沿用之前一笔支出记下的汇率</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>选择收据</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>请选择收据照片……</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>查看收据</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>无法连接同步服务器：%1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>服务需要其访问令牌，但此设备没有</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>此代码未知、已用过或已过期</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>同步服务器已不再接受此设备参与这次旅行</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>此设备已配对</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>同步服务器拒绝了：%1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>无法理解同步服务器的回答</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>生成于 %1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>无法将 PDF 写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>原样日期</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>本币</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>旅行货币</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>本币金额</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>支付货币</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>支付金额</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>汇率</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>What</source>
        <translation>事项</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>成员</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>付给</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金额</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>全部旅行</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>旅行支出汇总</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>旅行支出</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>旅行计划</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>按类型统计支出</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>按日期统计支出</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>生成报表</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>选择报表</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>支出类型</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>旅行余额</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>发邮件</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>保存报表</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>存为 CSV</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>存为 PDF</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>正在准备邮件</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>导出为表格</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>选择支出类型</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>报表</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>没有找到明细。</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>旅行报表</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>支出汇总报表</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>旅行支出报表</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>旅行计划报表</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>按类型支出报表</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>按日期支出报表</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>选择旅行</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>选择支出类型</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>通过邮件发送报表</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>请输入收件人的
邮箱地址：</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>报表发送失败。</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>旅行：%1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>支出类型：%1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日期：%1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>总计：%1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>旅行余额报表</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>用 %1 的自动备份替换已损坏的数据吗？
损坏的文件会保留在备份文件夹中。</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>正在检查备份…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>正在恢复你的数据…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>我</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>在“工具 → 同步”的“加入旅行”中输入邀请码的旅伴，只能查看和编辑这次旅行：它的开销、旅伴、分摊、结算、计划、行李清单和联系人。</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>生成邀请码</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>移除设备</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>旅伴的设备</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 - 共享</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>请把此代码交给一位旅伴。它在 24 小时内只能用一次，之后不再显示。</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>设备 %1 不再同步这次旅行。它已有的数据仍保留在它上面。</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>同步不可用。</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>这次旅行是共享给此设备的。只有共享它的旅行者才能邀请其他人。</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>整个旅行</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>我的份额</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>每天 %1</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>超出预算 %1</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>还剩 %1 / %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>旅行已结束</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>已花 %1 / %2 · 超支</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>已花 %1 / %2</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>还没有花费</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>%n 笔支出</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>%n 笔支出</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>共 %n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>共 %n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>今天 %1，每天 %2</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>花费</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>按支出类型</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>按天</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> - 花费</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>按类型</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>还没有花费</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合计：%1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>按天，%1 至 %2</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>点击扇区或柱条，查看其中的支出。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <source>Equally</source>
        <translation>平均分摊</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>按份数</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>按具体金额</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>按百分比</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>付款人</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分摊</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>“%1”不是有效的份额。</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>请至少选择一位分摊此支出的成员。</translation>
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
        <translation>还有 %1 未分配</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>多分配了 %1</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>无法生成电子表格。</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>无法生成电子表格：%1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>数据文件已损坏，无法读取。</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>存储空间已满，未保存任何内容。
请释放一些空间后重试。</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>无法写入数据文件夹，未做任何更改：
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>另一个 Velmora 正在使用这些数据。
请重试。</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>无法读写存储空间，未保存任何内容。
请检查存储空间后重试。</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>无法读取要发送的更改：%1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>无法标记已发送的更改：%1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>无法保存收到的内容：%1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>无法连接同步服务器：%1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>同步服务器已不再接受此设备参与这次旅行</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>同步服务器拒绝了请求：%1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>同步服务器发来的部分更改未注明设备，已略过</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>同步服务器地址</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>立即同步</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>配对设备</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>另一台设备上显示的代码</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>加入</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>移除设备</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>请在 24 小时内在另一台设备上输入此代码。代码只能用一次。</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>此设备已配对。</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>设备 %1 不再同步。它已有的数据仍保留在它上面。</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>服务器地址不是网址，例如 http://127.0.0.1:8787</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>同步不可用。</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>尚未配对：将此设备与另一台设备配对，让两者保持一致。</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>上次同步：%1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>尚未同步。</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>等待发送的更改：%1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>有些更改需要等应用更新后才能应用。</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>此设备的时钟快了 %n 小时。同步仍可正常进行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>此设备的时钟慢了 %n 小时。同步仍可正常进行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>此设备的时钟快了 %n 小时。同步仍可正常进行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>此设备的时钟慢了 %n 小时。同步仍可正常进行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>此设备的时钟快了 %n 分钟。同步仍可正常进行。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>此设备的时钟慢了 %n 分钟。同步仍可正常进行。</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>共享旅行的代码</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>加入旅行</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>旅伴与你共享的旅行</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>你已加入这次旅行。数据到达后就会显示。</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>钥匙串未提供此设备的同步令牌：请重新配对此设备</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>代码显示在与此设备配对的那台设备上</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>此设备已配对</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>钥匙串无法保存此设备的同步令牌</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>钥匙串未提供此设备用于共享旅行的令牌：请重新加入这次旅行</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>只有共享这次旅行的设备才能邀请他人加入或移除设备</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>跟随系统</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>未换算</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>汇率 %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>（过时）</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>还没有支出。</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>添加支出</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>添加支出</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>删除支出</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>确定要删除
这笔支出吗？</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>要去哪里？</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>选择日期</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>可选：最后一天</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>选择结束日期</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>整个旅行</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>记账所用的货币</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>目的地的货币</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>选择照片</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>关于这次旅行的备注</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>预算</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>本币</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>外币</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>旅行的结束日期不能早于开始日期。</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>预算不能小于零。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>选择本币</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>选择外币</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>请选择照片……</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>请填写标题、本币
和外币。</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>无日期</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>花费</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>钱花在了哪里</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>还没有花费</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>你添加的每笔支出都会计入这里。</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合计：%1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>还没有旅行。</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>添加旅行</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>删除旅行</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>确定要删除这次旅行吗？
注意：
所有相关的支出和计划
也会一并删除。</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>我的旅行</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>“%1”不是金额。
请写成 1250.00 或 1,250.00 这样的格式。</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>无法打开：
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>菜单</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>工具菜单</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>行李清单</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>行李</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>链接</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>货币换算</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>换算</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>未知的压缩包错误</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 不是可读取的压缩包：%2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 的内容超出了备份能容纳的上限。</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 已损坏：%2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>无法完整读取 %1</translation>
    </message>
</context>
</TS>
