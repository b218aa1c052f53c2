<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AppLanguage</name>
    <message>
        <source>As the system</source>
        <translation>システムに合わせる</translation>
    </message>
</context>
<context>
    <name>AskFirst</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>BalancesView</name>
    <message>
        <source>Balances</source>
        <translation>貸し借り</translation>
    </message>
    <message>
        <source>Settle per currency paid</source>
        <translation>支払通貨ごとに精算</translation>
    </message>
    <message>
        <source>Settle all in %1 at booked rates</source>
        <translation>記録時のレートで %1 にまとめて精算</translation>
    </message>
    <message>
        <source>Settle up</source>
        <translation>精算</translation>
    </message>
    <message>
        <source>Transfers recorded</source>
        <translation>記録した送金</translation>
    </message>
    <message>
        <source>%1 - Balances</source>
        <translation>%1 – 貸し借り</translation>
    </message>
    <message>
        <source>%1 is owed %2</source>
        <translation>%1 の貸し：%2</translation>
    </message>
    <message>
        <source>%1 owes %2</source>
        <translation>%1 の借り：%2</translation>
    </message>
    <message>
        <source>%1 is even</source>
        <translation>%1 は貸し借りなし</translation>
    </message>
    <message>
        <source>Paid in %1</source>
        <translation>%1 で支払い</translation>
    </message>
    <message>
        <source>In %1 at booked rates</source>
        <translation>記録時のレートで %1 換算</translation>
    </message>
    <message>
        <source>Nothing shared yet.</source>
        <translation>まだ分担した支出はありません。</translation>
    </message>
    <message>
        <source>Everyone is even.</source>
        <translation>全員、貸し借りなしです。</translation>
    </message>
    <message>
        <source>Suggested transfers</source>
        <translation>送金の提案</translation>
    </message>
    <message>
        <source>%1 pays %2 %3</source>
        <translation>%1 が %2 に %3 を支払う</translation>
    </message>
    <message>
        <source>Transfer: %1 paid %2 %3 on %4</source>
        <translation>送金：%4 に %1 が %2 に %3 を支払い</translation>
    </message>
    <message>
        <source>No transfers yet.</source>
        <translation>まだ送金はありません。</translation>
    </message>
</context>
<context>
    <name>BankCharge</name>
    <message>
        <source>What the bank charged</source>
        <translation>銀行の請求額</translation>
    </message>
    <message>
        <source>Amount charged in %1</source>
        <translation>%1での請求額</translation>
    </message>
    <message>
        <source>bank charged the reference rate</source>
        <translation>銀行は基準レートで請求</translation>
    </message>
    <message>
        <source>bank charged %1 % over the reference rate</source>
        <translation>銀行は基準レートより %1 % 高く請求</translation>
    </message>
    <message>
        <source>bank charged %1 % under the reference rate</source>
        <translation>銀行は基準レートより %1 % 低く請求</translation>
    </message>
</context>
<context>
    <name>CalculatorOverlay</name>
    <message>
        <source>Close the calculator</source>
        <translation>電卓を閉じる</translation>
    </message>
    <message>
        <source>Use as Amount</source>
        <translation>金額に使う</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
</context>
<context>
    <name>CandidateDatabase</name>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1。何も復元していません。</translation>
    </message>
</context>
<context>
    <name>CompanionsView</name>
    <message>
        <source>Companions</source>
        <translation>同行者</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>貸し借り</translation>
    </message>
    <message>
        <source>Who travels together</source>
        <translation>一緒に旅行する人</translation>
    </message>
    <message>
        <source>%1 - Companions</source>
        <translation>%1 – 同行者</translation>
    </message>
    <message>
        <source>A name is required.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message>
        <source>You always belong to your own trip.</source>
        <translation>自分の旅行からは削除できません。</translation>
    </message>
    <message>
        <source>transfers</source>
        <translation>送金</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>%1 cannot be removed: they paid or share in %2.</source>
        <translation>%1 は削除できません。次の支払いまたは分担があります：%2。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>This is me</source>
        <translation>これが自分</translation>
    </message>
    <message>
        <source>Add me</source>
        <translation>自分を追加</translation>
    </message>
    <message>
        <source>Who are you in this trip? Choose your name and tap &quot;This is me&quot;, or type it and tap &quot;Add me&quot;.</source>
        <translation>この旅行でのあなたは誰ですか？名前を選んで「これが自分」をタップするか、名前を入力して「自分を追加」をタップしてください。</translation>
    </message>
    <message>
        <source>You are %1 on this device.</source>
        <translation>この端末では%1です。</translation>
    </message>
    <message>
        <source>Only %1 can change their own name in this trip.</source>
        <translation>この旅行で自分の名前を変更できるのは%1だけです。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ContactsPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>Contact Name</source>
        <translation>連絡先の名前</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>電話番号</translation>
    </message>
    <message>
        <source>Save the contact</source>
        <translation>連絡先を保存</translation>
    </message>
    <message>
        <source>No contacts yet.
A contact saved without a trip shows with every trip.</source>
        <translation>まだ連絡先はありません。
旅行を選ばずに保存した連絡先は、すべての旅行に表示されます。</translation>
    </message>
    <message>
        <source>A Contact Name and Phone
 is required.</source>
        <translation>連絡先の名前と電話番号を
入力してください。</translation>
    </message>
    <message>
        <source>Delete Contact</source>
        <translation>連絡先を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete
this contact?</source>
        <translation>この連絡先を
削除しますか？</translation>
    </message>
</context>
<context>
    <name>CurrencyConverter</name>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>From</source>
        <translation>換算元</translation>
    </message>
    <message>
        <source>Swap the two currencies</source>
        <translation>2つの通貨を入れ替える</translation>
    </message>
    <message>
        <source>To</source>
        <translation>換算先</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Amount to convert</source>
        <translation>換算する金額</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Select a Currency</source>
        <translation>通貨を選択</translation>
    </message>
    <message>
        <source>An Amount, From/To Currency
is required.</source>
        <translation>金額と、換算元・換算先の通貨を
入力してください。</translation>
    </message>
    <message>
        <source>The conversion could not be done.
Please try again later.</source>
        <translation>換算できませんでした。
後でもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>DataActions</name>
    <message>
        <source>Export all data (CSV)</source>
        <translation>全データをエクスポート（CSV）</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>今すぐバックアップ</translation>
    </message>
    <message>
        <source>Restore from backup</source>
        <translation>バックアップから復元</translation>
    </message>
    <message>
        <source>Back up to</source>
        <translation>バックアップの保存先</translation>
    </message>
    <message>
        <source>Velmora backups</source>
        <translation>Velmora のバックアップ</translation>
    </message>
    <message>
        <source>Backup saved to %1</source>
        <translation>バックアップを %1 に保存しました</translation>
    </message>
    <message>
        <source>Choose a backup to restore</source>
        <translation>復元するバックアップを選択</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Replace all your data with %1?
Your current data is backed up first.</source>
        <translation>すべてのデータを %1 の内容に置き換えますか？
現在のデータは先にバックアップされます。</translation>
    </message>
    <message>
        <source>Export all data for spreadsheets</source>
        <translation>全データを表計算用にエクスポート</translation>
    </message>
    <message>
        <source>Left out, being larger than a backup can take: %1</source>
        <translation>バックアップに入りきらないため除外しました：%1</translation>
    </message>
</context>
<context>
    <name>DataBackup</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>This file is damaged or is no database, so nothing was restored (%1).</source>
        <translation>このファイルは壊れているか、データベースではありません。何も復元していません（%1）。</translation>
    </message>
    <message>
        <source>This database is not one of Velmora&apos;s (it has no table &quot;%1&quot;), so nothing was restored.</source>
        <translation>このデータベースは Velmora のものではありません（テーブル「%1」がありません）。何も復元していません。</translation>
    </message>
    <message>
        <source>This backup was made by a newer version of Velmora (data level %1; this one reads up to %2). Update the app to restore it; nothing was restored.</source>
        <translation>このバックアップは新しいバージョンの Velmora で作成されています（データレベル %1、このバージョンで読めるのは %2 まで）。復元するにはアプリを更新してください。何も復元していません。</translation>
    </message>
    <message>
        <source>No room for a temporary copy: %1</source>
        <translation>一時コピー用の空き容量がありません：%1</translation>
    </message>
    <message>
        <source>There is no data to back up yet.</source>
        <translation>バックアップするデータはまだありません。</translation>
    </message>
    <message>
        <source>%1, so nothing was restored.</source>
        <translation>%1。何も復元していません。</translation>
    </message>
    <message>
        <source>The data is larger than a backup can hold (%1 MB).</source>
        <translation>データがバックアップに入る上限（%1 MB）を超えています。</translation>
    </message>
</context>
<context>
    <name>DateFilterButtons</name>
    <message>
        <source>Select a Month</source>
        <translation>月を選択</translation>
    </message>
    <message>
        <source>Select a Day</source>
        <translation>日を選択</translation>
    </message>
    <message>
        <source>Select a Year</source>
        <translation>年を選択</translation>
    </message>
</context>
<context>
    <name>DatePicker</name>
    <message>
        <source>Choose a Date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose a Date and Time</source>
        <translation>日時を選択</translation>
    </message>
</context>
<context>
    <name>ExpenseForm</name>
    <message>
        <source>* The conversion service could not be asked: the rate marked * is the last one remembered for these two currencies.</source>
        <translation>* 換算サービスに接続できませんでした。* の付いたレートは、この2つの通貨で最後に記録したレートです。</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Choose the trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>What was it for?</source>
        <translation>何に使いましたか？</translation>
    </message>
    <message>
        <source>Currency you paid in</source>
        <translation>支払った通貨</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>支払った金額</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>電卓</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>What did you buy?</source>
        <translation>何を買いましたか？</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>支出の種類</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Currency paid</source>
        <translation>支払通貨</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>未換算</translation>
    </message>
    <message>
        <source>The conversion service could not be asked and no rate from %1 to %2 is remembered. The expense is saved not converted and converted as soon as the service answers.</source>
        <translation>換算サービスに接続できず、%1 から %2 へのレートの記録もありません。支出は未換算のまま保存し、サービスが応答したらすぐに換算します。</translation>
    </message>
    <message>
        <source>%1 — stale: more than a week before the expense</source>
        <translation>%1 – 古いレート（支出日の1週間以上前）</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>支出の種類を選択</translation>
    </message>
    <message>
        <source>Select the Currency you paid in</source>
        <translation>支払った通貨を選択</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>A Trip, Expense Type,
Currency Paid and Amount is required.</source>
        <translation>旅行、支出の種類、
支払通貨、金額を入力してください。</translation>
    </message>
    <message>
        <source>The calculator shows no amount to use.</source>
        <translation>電卓に使える金額が表示されていません。</translation>
    </message>
</context>
<context>
    <name>ExpenseRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>Not converted</source>
        <translation>未換算</translation>
    </message>
    <message>
        <source>(stale rate)</source>
        <translation>（古いレート）</translation>
    </message>
</context>
<context>
    <name>ExpenseTypeName</name>
    <message>
        <source>Air Transporatation</source>
        <translation>航空券</translation>
    </message>
    <message>
        <source>Cash Withdrawl</source>
        <translation>現金引き出し</translation>
    </message>
    <message>
        <source>Taxi</source>
        <translation>タクシー</translation>
    </message>
    <message>
        <source>Local Transporatation</source>
        <translation>現地の交通</translation>
    </message>
    <message>
        <source>Hotel</source>
        <translation>ホテル</translation>
    </message>
    <message>
        <source>Camping</source>
        <translation>キャンプ</translation>
    </message>
    <message>
        <source>Fuel</source>
        <translation>燃料</translation>
    </message>
    <message>
        <source>Road Tolls</source>
        <translation>通行料</translation>
    </message>
    <message>
        <source>Souvenirs</source>
        <translation>おみやげ</translation>
    </message>
    <message>
        <source>Food and Drink</source>
        <translation>飲食</translation>
    </message>
    <message>
        <source>Hospital Treatment</source>
        <translation>医療費</translation>
    </message>
    <message>
        <source>Shopping</source>
        <translation>買い物</translation>
    </message>
    <message>
        <source>Entertainment</source>
        <translation>娯楽</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>ExpenseTypesPanel</name>
    <message>
        <source>Add Type</source>
        <translation>種類を追加</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Such as Museums</source>
        <translation>例：美術館</translation>
    </message>
    <message>
        <source>Icon: a small square picture, 48 × 48 pixels looks best.</source>
        <translation>アイコン：小さな正方形の画像です。48 × 48 ピクセルがきれいに表示されます。</translation>
    </message>
    <message>
        <source>Choose Icon</source>
        <translation>アイコンを選択</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Please select a image...</source>
        <translation>画像を選択してください…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>A description is required.</source>
        <translation>説明を入力してください。</translation>
    </message>
    <message>
        <source>Delete Expense Type</source>
        <translation>支出の種類を削除</translation>
    </message>
    <message>
        <source>Are you sure you want 
to delete this expense type? 
NOTE:
All related expenses will also be deleted.</source>
        <translation>この支出の種類を
削除しますか？
注意：
関連する支出もすべて削除されます。</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>支出の種類</translation>
    </message>
</context>
<context>
    <name>ExpensesTopBar</name>
    <message>
        <source>Add Trip</source>
        <translation>旅行を追加</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>支出を追加</translation>
    </message>
    <message>
        <source>Expense Types</source>
        <translation>支出の種類</translation>
    </message>
    <message>
        <source>Export Expenses (CSV)</source>
        <translation>支出をエクスポート（CSV）</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>表計算用にエクスポート</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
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
        <translation>旅行を追加</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>支出を追加</translation>
    </message>
    <message>
        <source>Start by creating a Trip.

Click the menu button
on your device
and choose Add Trip.</source>
        <translation>まず旅行を作成しましょう。

端末のメニューボタンを
タップして
「旅行を追加」を選んでください。</translation>
    </message>
    <message>
        <source>%1 - Expenses</source>
        <translation>%1 – 支出</translation>
    </message>
    <message>
        <source>Edit Trip</source>
        <translation>旅行を編集</translation>
    </message>
    <message>
        <source>%1: Add</source>
        <translation>%1：追加</translation>
    </message>
    <message>
        <source>%1: Edit</source>
        <translation>%1：編集</translation>
    </message>
</context>
<context>
    <name>FieldClearButton</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>Save as</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>%1 に保存しました</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>CSV files</source>
        <translation>CSV ファイル</translation>
    </message>
    <message>
        <source>Zip archives</source>
        <translation>Zip アーカイブ</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>PDF 文書</translation>
    </message>
    <message>
        <source>Spreadsheets</source>
        <translation>スプレッドシート</translation>
    </message>
</context>
<context>
    <name>FormService</name>
    <message>
        <source>The service did not answer in time.</source>
        <translation>サービスから時間内に応答がありませんでした。</translation>
    </message>
</context>
<context>
    <name>LinksPanel</name>
    <message>
        <source>Enter Name for Link</source>
        <translation>リンクの名前</translation>
    </message>
    <message>
        <source>Enter URL</source>
        <translation>アドレス（URL）</translation>
    </message>
    <message>
        <source>Save the link</source>
        <translation>リンクを保存</translation>
    </message>
    <message>
        <source>No links saved yet.
Add a name and its address above.</source>
        <translation>まだリンクはありません。
上に名前とアドレスを入力してください。</translation>
    </message>
    <message>
        <source>A Name and URL is required.</source>
        <translation>名前とアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Delete Link</source>
        <translation>リンクを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this link?</source>
        <translation>このリンクを削除しますか？</translation>
    </message>
    <message>
        <source>“%1” cannot be opened as a web address.</source>
        <translation>「%1」は Web アドレスとして開けません。</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>There is nothing to choose from yet.</source>
        <translation>選べる項目はまだありません。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Search by code or name</source>
        <translation>コードまたは名前で検索</translation>
    </message>
</context>
<context>
    <name>NumberFormat</name>
    <message numerus="yes">
        <source>%n not converted</source>
        <translation>
            <numerusform>未換算 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>View Expenses</source>
        <translation>支出を見る</translation>
    </message>
    <message>
        <source>View Plans</source>
        <translation>予定を見る</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Companions</source>
        <translation>同行者</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
</context>
<context>
    <name>PacklistPanel</name>
    <message>
        <source>Select a Trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>Add item to packing list</source>
        <translation>持ち物を追加</translation>
    </message>
    <message>
        <source>Add to the packing list</source>
        <translation>持ち物リストに追加</translation>
    </message>
    <message>
        <source>Pick a trip to see its packing list.</source>
        <translation>旅行を選ぶと持ち物リストが表示されます。</translation>
    </message>
    <message>
        <source>Nothing to pack yet.
Add the first item above.</source>
        <translation>まだ持ち物はありません。
上で最初の持ち物を追加してください。</translation>
    </message>
    <message>
        <source>A Trip and Detail of the pack
list item is required.</source>
        <translation>旅行と持ち物の内容を
入力してください。</translation>
    </message>
    <message>
        <source>Delete Pack List Item</source>
        <translation>持ち物を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this item?</source>
        <translation>この持ち物を削除しますか？</translation>
    </message>
</context>
<context>
    <name>PhotoStore</name>
    <message>
        <source>The photo cannot be kept in %1: %2</source>
        <translation>写真を %1 に保存できません：%2</translation>
    </message>
    <message>
        <source>The photo %1 cannot be read.</source>
        <translation>写真 %1 を読み込めません。</translation>
    </message>
    <message>
        <source>%1 is not a picture file, so it was not taken.</source>
        <translation>%1 は画像ファイルではないため、追加しませんでした。</translation>
    </message>
    <message>
        <source>The photo %1 is larger than %2 MB, so it was not taken.</source>
        <translation>写真 %1 は %2 MB を超えているため、追加しませんでした。</translation>
    </message>
    <message>
        <source>%1 is not a picture the app can show, so it was not taken.</source>
        <translation>%1 はこのアプリで表示できない画像のため、追加しませんでした。</translation>
    </message>
    <message>
        <source>The photo %1 cannot be kept in %2: %3</source>
        <translation>写真 %1 を %2 に保存できません：%3</translation>
    </message>
</context>
<context>
    <name>PicturePopup</name>
    <message>
        <source>Receipt</source>
        <translation>レシート</translation>
    </message>
    <message>
        <source>The picture cannot be read.</source>
        <translation>画像を読み込めません。</translation>
    </message>
</context>
<context>
    <name>PlanForm</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>When</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Choose date and time</source>
        <translation>日時を選択</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Tap to choose a trip</source>
        <translation>タップして旅行を選択</translation>
    </message>
    <message>
        <source>Tap to choose date and time</source>
        <translation>タップして日時を選択</translation>
    </message>
    <message>
        <source>Museum visit, dinner, train ...</source>
        <translation>美術館、夕食、電車…</translation>
    </message>
    <message>
        <source>Place or address</source>
        <translation>場所または住所</translation>
    </message>
    <message>
        <source>Booking number, opening hours, notes ...</source>
        <translation>予約番号、営業時間、メモ…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit Plan</source>
        <translation>予定を編集</translation>
    </message>
    <message>
        <source>New Plan</source>
        <translation>新しい予定</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>旅行を選択</translation>
    </message>
</context>
<context>
    <name>PlannerFilter</name>
    <message>
        <source>Filter plans</source>
        <translation>予定を絞り込む</translation>
    </message>
    <message>
        <source>By trip</source>
        <translation>旅行別</translation>
    </message>
    <message>
        <source>By date</source>
        <translation>日付別</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>Choose any of month, day and year</source>
        <translation>月・日・年から選んでください（いくつでも可）</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>PlannerView</name>
    <message>
        <source>Planner</source>
        <translation>予定表</translation>
    </message>
    <message>
        <source>All plans</source>
        <translation>すべての予定</translation>
    </message>
    <message>
        <source>To create a Plan
click the plus icon
at the bottom right.</source>
        <translation>予定を作成するには
右下のプラスアイコンを
タップしてください。</translation>
    </message>
    <message>
        <source>No trip chosen</source>
        <translation>旅行が選択されていません</translation>
    </message>
    <message>
        <source>day %1</source>
        <translation>%1日</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日付：%1</translation>
    </message>
    <message>
        <source>This plan no longer exists.</source>
        <translation>この予定はもうありません。</translation>
    </message>
    <message>
        <source>Delete Plan</source>
        <translation>予定を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this plan?</source>
        <translation>この予定を
削除しますか？</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>旅行：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n plan</source>
        <translation>
            <numerusform>予定 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n plans</source>
        <translation>
            <numerusform>予定 %n 件</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlansPanel</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>予定表</translation>
    </message>
    <message>
        <source>No plans to show.</source>
        <translation>表示する予定はありません。</translation>
    </message>
    <message>
        <source>Plan something</source>
        <translation>予定を立てる</translation>
    </message>
    <message>
        <source>Add a plan</source>
        <translation>予定を追加</translation>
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
        <translation>%1 のレート</translation>
    </message>
    <message>
        <source>rate remembered from an earlier expense</source>
        <translation>以前の支出で記録したレート</translation>
    </message>
</context>
<context>
    <name>ReceiptField</name>
    <message>
        <source>Choose Receipt</source>
        <translation>レシートを選択</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message>
        <source>Please select a receipt photo...</source>
        <translation>レシートの写真を選択してください…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Show the receipt</source>
        <translation>レシートを表示</translation>
    </message>
</context>
<context>
    <name>RelayAccount</name>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>同期サーバーに接続できませんでした: %1</translation>
    </message>
    <message>
        <source>The services ask for their access token, which this device does not have</source>
        <translation>サービスがアクセストークンを求めていますが、この端末にはありません</translation>
    </message>
    <message>
        <source>This code is unknown, already used or expired</source>
        <translation>このコードは不明か、使用済みか、期限切れです</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>同期サーバーはこの旅行でこの端末を受け付けなくなりました</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>この端末はすでにペアリングされています</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>同期サーバーが拒否しました: %1</translation>
    </message>
    <message>
        <source>The relay&apos;s answer was not understood</source>
        <translation>同期サーバーの応答を理解できませんでした</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>Made %1</source>
        <translation>作成日：%1</translation>
    </message>
    <message>
        <source>The PDF could not be written to %1: %2</source>
        <translation>PDF を %1 に書き込めませんでした：%2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Date as written</source>
        <translation>入力どおりの日付</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>基準通貨</translation>
    </message>
    <message>
        <source>Trip currency</source>
        <translation>旅行の通貨</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Home amount</source>
        <translation>基準通貨での金額</translation>
    </message>
    <message>
        <source>Paid currency</source>
        <translation>支払い通貨</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>支払額</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>レート</translation>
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
        <translation>時</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>What</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>区分</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>メンバー</translation>
    </message>
    <message>
        <source>Pays to</source>
        <translation>支払先</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
</context>
<context>
    <name>ReportFilterPanel</name>
    <message>
        <source>All trips</source>
        <translation>すべての旅行</translation>
    </message>
    <message>
        <source>Trip expense summary</source>
        <translation>旅行の支出まとめ</translation>
    </message>
    <message>
        <source>Trip expenses</source>
        <translation>旅行の支出</translation>
    </message>
    <message>
        <source>Trip plans</source>
        <translation>旅行の予定</translation>
    </message>
    <message>
        <source>Expenses by expense type</source>
        <translation>種類別の支出</translation>
    </message>
    <message>
        <source>Expenses by date</source>
        <translation>日付別の支出</translation>
    </message>
    <message>
        <source>Generate Report</source>
        <translation>レポートを作成</translation>
    </message>
    <message>
        <source>Choose a report</source>
        <translation>レポートを選択</translation>
    </message>
    <message>
        <source>Trip</source>
        <translation>旅行</translation>
    </message>
    <message>
        <source>Expense type</source>
        <translation>支出の種類</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Trip balances</source>
        <translation>旅行の貸し借り</translation>
    </message>
</context>
<context>
    <name>ReportGroup</name>
    <message>
        <source>Filter</source>
        <translation>絞り込み</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>レポートを保存</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>CSV で保存</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF で保存</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>総合計</translation>
    </message>
    <message>
        <source>Preparing the e-mail</source>
        <translation>メールを準備中</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Export for spreadsheets</source>
        <translation>表計算用にエクスポート</translation>
    </message>
</context>
<context>
    <name>ReportsView</name>
    <message>
        <source>Choose a Trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>Choose an Expense Type</source>
        <translation>支出の種類を選択</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>No details found.</source>
        <translation>該当するデータはありません。</translation>
    </message>
    <message>
        <source>Trip Report</source>
        <translation>旅行レポート</translation>
    </message>
    <message>
        <source>Trip Expense Summary Report</source>
        <translation>支出まとめレポート</translation>
    </message>
    <message>
        <source>Trip Expenses Report</source>
        <translation>旅行の支出レポート</translation>
    </message>
    <message>
        <source>Trip Plans Report</source>
        <translation>旅行の予定レポート</translation>
    </message>
    <message>
        <source>Trip Expenses by Expense Type Report</source>
        <translation>種類別支出レポート</translation>
    </message>
    <message>
        <source>Trip Expenses by Date Report</source>
        <translation>日付別支出レポート</translation>
    </message>
    <message>
        <source>Select a Trip</source>
        <translation>旅行を選択</translation>
    </message>
    <message>
        <source>Select an Expense Type</source>
        <translation>支出の種類を選択</translation>
    </message>
    <message>
        <source>Email this Report</source>
        <translation>このレポートをメールで送信</translation>
    </message>
    <message>
        <source>Please enter an email
address to send to:</source>
        <translation>送信先のメール
アドレスを入力してください：</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>レポートを送信できませんでした。</translation>
    </message>
    <message>
        <source>Trip: %1</source>
        <translation>旅行：%1</translation>
    </message>
    <message>
        <source>Expense type: %1</source>
        <translation>支出の種類：%1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>日付：%1</translation>
    </message>
    <message>
        <source>Grand total: %1 / %2</source>
        <translation>総合計：%1 / %2</translation>
    </message>
    <message>
        <source>Trip Balances Report</source>
        <translation>旅行の貸し借りレポート</translation>
    </message>
</context>
<context>
    <name>RestoreOffer</name>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Put the automatic backup of %1 in place of the damaged data?
The damaged file is kept in the backups folder.</source>
        <translation>壊れたデータを %1 の自動バックアップで置き換えますか？
壊れたファイルはバックアップフォルダーに残ります。</translation>
    </message>
</context>
<context>
    <name>RestoreTask</name>
    <message>
        <source>Checking the backup…</source>
        <translation>バックアップを確認しています…</translation>
    </message>
    <message>
        <source>Restoring your data…</source>
        <translation>データを復元しています…</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Me</source>
        <translation>自分</translation>
    </message>
</context>
<context>
    <name>ShareView</name>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>A companion who types an invitation code in Utilities → Sync, &quot;Join a trip&quot;, sees and edits this trip only: its expenses, companions, splits, settlements, plans, packing list and contacts.</source>
        <translation>ユーティリティ → 同期の「旅行に参加」で招待コードを入力した同行者は、この旅行だけを表示・編集できます（費用、同行者、割り勘、精算、予定、持ち物リスト、連絡先）。</translation>
    </message>
    <message>
        <source>Make an invitation code</source>
        <translation>招待コードを作成</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>端末を削除</translation>
    </message>
    <message>
        <source>Companions&apos; devices</source>
        <translation>同行者の端末</translation>
    </message>
    <message>
        <source>%1 - Share</source>
        <translation>%1 – 共有</translation>
    </message>
    <message>
        <source>Give this code to one companion. It works once, within 24 hours, and is not shown again.</source>
        <translation>このコードを同行者1人に渡してください。24時間以内に1回だけ使えます。再表示はされません。</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs this trip. What it already has stays on it.</source>
        <translation>端末 %1 はこの旅行を同期しなくなりました。すでにあるデータはそのまま残ります。</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>同期は利用できません。</translation>
    </message>
    <message>
        <source>This trip was shared with this device. Only the traveller who shared it can invite others.</source>
        <translation>この旅行はこの端末と共有されています。ほかの人を招待できるのは共有した旅行者だけです。</translation>
    </message>
</context>
<context>
    <name>SpendingForChoice</name>
    <message>
        <source>All of the trip</source>
        <translation>旅行全体</translation>
    </message>
    <message>
        <source>My share</source>
        <translation>自分の分</translation>
    </message>
</context>
<context>
    <name>SpendingText</name>
    <message>
        <source>%1 a day</source>
        <translation>1日あたり %1</translation>
    </message>
    <message>
        <source>Over budget by %1</source>
        <translation>予算を %1 超過</translation>
    </message>
    <message>
        <source>%1 left of %2</source>
        <translation>残り %1 / %2</translation>
    </message>
    <message>
        <source>trip ended</source>
        <translation>旅行終了</translation>
    </message>
    <message>
        <source>%1 of %2 · over</source>
        <translation>%1 / %2 · 超過</translation>
    </message>
    <message>
        <source>%1 of %2 spent</source>
        <translation>%1 / %2 使用済み</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>まだ何も使っていません</translation>
    </message>
    <message numerus="yes">
        <source>%n expense</source>
        <translation>
            <numerusform>支出 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n expenses</source>
        <translation>
            <numerusform>支出 %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n day</source>
        <translation>
            <numerusform>（%n日間）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>for %n days</source>
        <translation>
            <numerusform>（%n日間）</numerusform>
        </translation>
    </message>
    <message>
        <source>today %1 of %2 a day</source>
        <translation>今日 %1（1日 %2）</translation>
    </message>
</context>
<context>
    <name>SpendingView</name>
    <message>
        <source>Spending</source>
        <translation>支出の内訳</translation>
    </message>
    <message>
        <source>By expense type</source>
        <translation>支出の種類別</translation>
    </message>
    <message>
        <source>By day</source>
        <translation>日別</translation>
    </message>
    <message>
        <source> - Spending</source>
        <translation> – 支出の内訳</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>By type</source>
        <translation>種類別</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>まだ何も使っていません</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合計：%1</translation>
    </message>
    <message>
        <source>By day, %1 to %2</source>
        <translation>日別（%1～%2）</translation>
    </message>
    <message>
        <source>Tap a slice or a bar to list its expenses.</source>
        <translation>グラフの扇形や棒をタップすると、その支出が一覧表示されます。</translation>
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
        <translation>均等に</translation>
    </message>
    <message>
        <source>By shares</source>
        <translation>比率で</translation>
    </message>
    <message>
        <source>By exact amounts</source>
        <translation>金額を指定</translation>
    </message>
    <message>
        <source>By percent</source>
        <translation>パーセントで</translation>
    </message>
    <message>
        <source>Paid by</source>
        <translation>支払った人</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分担</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a part that can be given.</source>
        <translation>「%1」は分担として使えません。</translation>
    </message>
    <message>
        <source>Choose at least one member to share the expense.</source>
        <translation>支出を分担するメンバーを 1 人以上選択してください。</translation>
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
        <translation>%1 が未割り当てです</translation>
    </message>
    <message>
        <source>%1 too much assigned</source>
        <translation>%1 多く割り当てています</translation>
    </message>
</context>
<context>
    <name>SpreadsheetFile</name>
    <message>
        <source>The spreadsheet could not be made.</source>
        <translation>スプレッドシートを作成できませんでした。</translation>
    </message>
    <message>
        <source>The spreadsheet could not be made: %1</source>
        <translation>スプレッドシートを作成できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>The data file is damaged and cannot be read.</source>
        <translation>データファイルが壊れていて読み込めません。</translation>
    </message>
    <message>
        <source>The disk is full, so nothing was saved.
Free some space and try again.</source>
        <translation>ディスクがいっぱいのため、保存できませんでした。
空き容量を増やしてもう一度お試しください。</translation>
    </message>
    <message>
        <source>The data folder cannot be written, so nothing was changed:
%1</source>
        <translation>データフォルダーに書き込めないため、何も変更していません：
%1</translation>
    </message>
    <message>
        <source>Another copy of Velmora is busy with the data.
Please try again.</source>
        <translation>別の Velmora がデータを使用中です。
もう一度お試しください。</translation>
    </message>
    <message>
        <source>The disk could not be read or written, so nothing was saved.
Check the disk and try again.</source>
        <translation>ディスクの読み書きができなかったため、保存できませんでした。
ディスクを確認してもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SyncClient</name>
    <message>
        <source>The changes to send could not be read: %1</source>
        <translation>送信する変更を読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The sent changes could not be marked: %1</source>
        <translation>送信済みの変更を記録できませんでした: %1</translation>
    </message>
    <message>
        <source>What arrived could not be stored: %1</source>
        <translation>受け取った変更を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>The relay could not be reached: %1</source>
        <translation>同期サーバーに接続できませんでした: %1</translation>
    </message>
    <message>
        <source>The relay no longer accepts this device for this trip</source>
        <translation>同期サーバーはこの旅行でこの端末を受け付けなくなりました</translation>
    </message>
    <message>
        <source>The relay refused: %1</source>
        <translation>同期サーバーに拒否されました: %1</translation>
    </message>
    <message>
        <source>Some changes from the relay named no device and were left out</source>
        <translation>同期サーバーからの変更の一部は端末が示されていなかったため、取り込みませんでした</translation>
    </message>
</context>
<context>
    <name>SyncPanel</name>
    <message>
        <source>Relay address</source>
        <translation>同期サーバーのアドレス</translation>
    </message>
    <message>
        <source>Sync now</source>
        <translation>今すぐ同期</translation>
    </message>
    <message>
        <source>Pair a device</source>
        <translation>端末をペアリング</translation>
    </message>
    <message>
        <source>Code shown on the other device</source>
        <translation>もう一方の端末に表示されたコード</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>参加</translation>
    </message>
    <message>
        <source>Remove device</source>
        <translation>端末を削除</translation>
    </message>
    <message>
        <source>Type this code on the other device within 24 hours. It works once.</source>
        <translation>このコードを24時間以内にもう一方の端末に入力してください。1回だけ使えます。</translation>
    </message>
    <message>
        <source>This device is paired.</source>
        <translation>この端末はペアリングされました。</translation>
    </message>
    <message>
        <source>The device %1 no longer syncs. What it already has stays on it.</source>
        <translation>端末 %1 は同期しなくなりました。すでにあるデータはそのまま残ります。</translation>
    </message>
    <message>
        <source>The relay address is not a web address, such as http://127.0.0.1:8787</source>
        <translation>サーバーのアドレスがWebアドレスではありません（例: http://127.0.0.1:8787）</translation>
    </message>
    <message>
        <source>Sync is not available.</source>
        <translation>同期は利用できません。</translation>
    </message>
    <message>
        <source>Not paired yet: pair this device with another to keep both the same.</source>
        <translation>まだペアリングされていません。両方を同じに保つには、この端末を別の端末とペアリングしてください。</translation>
    </message>
    <message>
        <source>Last synced: %1</source>
        <translation>最終同期: %1</translation>
    </message>
    <message>
        <source>Not synced yet.</source>
        <translation>まだ同期していません。</translation>
    </message>
    <message>
        <source>Changes waiting to be sent: %1</source>
        <translation>送信待ちの変更: %1</translation>
    </message>
    <message>
        <source>Some changes wait for an update of the app.</source>
        <translation>一部の変更はアプリの更新を待っています。</translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour ahead. Sync still works.</source>
        <translation>
            <numerusform>この端末の時計は%n時間進んでいます。同期はそのまま動作します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hour behind. Sync still works.</source>
        <translation>
            <numerusform>この端末の時計は%n時間遅れています。同期はそのまま動作します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours ahead. Sync still works.</source>
        <translation>
            <numerusform>この端末の時計は%n時間進んでいます。同期はそのまま動作します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n hours behind. Sync still works.</source>
        <translation>
            <numerusform>この端末の時計は%n時間遅れています。同期はそのまま動作します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes ahead. Sync still works.</source>
        <translation>
            <numerusform>この端末の時計は%n分進んでいます。同期はそのまま動作します。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This device&apos;s clock is %n minutes behind. Sync still works.</source>
        <translation>
            <numerusform>この端末の時計は%n分遅れています。同期はそのまま動作します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Code for a shared trip</source>
        <translation>共有された旅行のコード</translation>
    </message>
    <message>
        <source>Join a trip</source>
        <translation>旅行に参加</translation>
    </message>
    <message>
        <source>A trip a companion shares with you</source>
        <translation>同行者が共有する旅行</translation>
    </message>
    <message>
        <source>You joined the trip. It appears here once it has arrived.</source>
        <translation>旅行に参加しました。届きしだい表示されます。</translation>
    </message>
</context>
<context>
    <name>SyncService</name>
    <message>
        <source>The keychain does not give this device&apos;s sync token: pair the device again</source>
        <translation>キーチェーンからこの端末の同期トークンを取得できません。もう一度ペアリングしてください</translation>
    </message>
    <message>
        <source>Codes are shown on the device this one was paired with</source>
        <translation>コードは、この端末のペアリング相手の端末に表示されます</translation>
    </message>
    <message>
        <source>This device is already paired</source>
        <translation>この端末はすでにペアリングされています</translation>
    </message>
    <message>
        <source>The keychain could not keep this device&apos;s sync token</source>
        <translation>キーチェーンにこの端末の同期トークンを保存できませんでした</translation>
    </message>
    <message>
        <source>The keychain does not give this device&apos;s token for a shared trip: join the trip again</source>
        <translation>キーチェーンから共有旅行用のこの端末のトークンを取得できません。もう一度旅行に参加してください</translation>
    </message>
    <message>
        <source>Only the device that shared this trip can invite to it or remove a device from it</source>
        <translation>この旅行に招待したり端末を削除したりできるのは、旅行を共有した端末だけです</translation>
    </message>
</context>
<context>
    <name>TabView</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>システムに合わせる</translation>
    </message>
</context>
<context>
    <name>TripExpenseReportRowDelegate</name>
    <message>
        <source>not converted</source>
        <translation>未換算</translation>
    </message>
    <message>
        <source>rate %1</source>
        <translation>レート %1</translation>
    </message>
    <message>
        <source>(stale)</source>
        <translation>（古い）</translation>
    </message>
</context>
<context>
    <name>TripExpensesPanel</name>
    <message>
        <source>No expenses yet.</source>
        <translation>まだ支出はありません。</translation>
    </message>
    <message>
        <source>Add an expense</source>
        <translation>支出を追加</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Add Expense</source>
        <translation>支出を追加</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>貸し借り</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>支出を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to
delete this trip expense?</source>
        <translation>この支出を
削除しますか？</translation>
    </message>
</context>
<context>
    <name>TripForm</name>
    <message>
        <source>Where are you going?</source>
        <translation>どこへ行きますか？</translation>
    </message>
    <message>
        <source>Choose the date</source>
        <translation>日付を選択</translation>
    </message>
    <message>
        <source>Optional: the last day</source>
        <translation>任意：最終日</translation>
    </message>
    <message>
        <source>Choose the end date</source>
        <translation>終了日を選択</translation>
    </message>
    <message>
        <source>For the trip</source>
        <translation>旅行全体</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>1日あたり</translation>
    </message>
    <message>
        <source>Currency you count in</source>
        <translation>計算に使う通貨</translation>
    </message>
    <message>
        <source>Currency of the country</source>
        <translation>旅行先の通貨</translation>
    </message>
    <message>
        <source>Choose Photo</source>
        <translation>写真を選択</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Notes about the trip</source>
        <translation>旅行についてのメモ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>End date</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>予算</translation>
    </message>
    <message>
        <source>Home currency</source>
        <translation>基準通貨</translation>
    </message>
    <message>
        <source>Foreign currency</source>
        <translation>現地通貨</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>The trip cannot end before it starts.</source>
        <translation>旅行の終了日を開始日より前にはできません。</translation>
    </message>
    <message>
        <source>A budget cannot be below zero.</source>
        <translation>予算をマイナスにはできません。</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Select a Home Currency</source>
        <translation>基準通貨を選択</translation>
    </message>
    <message>
        <source>Select a Foreign Currency</source>
        <translation>現地通貨を選択</translation>
    </message>
    <message>
        <source>Please select a photo...</source>
        <translation>写真を選択してください…</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>A Title, Home Currency and
Foreign Currency is required.</source>
        <translation>タイトル、基準通貨、
現地通貨を入力してください。</translation>
    </message>
</context>
<context>
    <name>TripRowDelegate</name>
    <message>
        <source>No date</source>
        <translation>日付なし</translation>
    </message>
</context>
<context>
    <name>TripSpendingHeader</name>
    <message>
        <source>Spending</source>
        <translation>支出の内訳</translation>
    </message>
    <message>
        <source>Where the money went</source>
        <translation>お金の使いみち</translation>
    </message>
    <message>
        <source>Nothing spent yet</source>
        <translation>まだ何も使っていません</translation>
    </message>
    <message>
        <source>Each expense you add counts here.</source>
        <translation>追加した支出はここで集計されます。</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>合計：%1</translation>
    </message>
</context>
<context>
    <name>TripsPanel</name>
    <message>
        <source>No trips yet.</source>
        <translation>まだ旅行はありません。</translation>
    </message>
    <message>
        <source>Add a trip</source>
        <translation>旅行を追加</translation>
    </message>
    <message>
        <source>Delete Trip</source>
        <translation>旅行を削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this trip? 
NOTE:
All related expenses and plans will
also be deleted.</source>
        <translation>この旅行を削除しますか？
注意：
関連する支出と予定も
すべて削除されます。</translation>
    </message>
    <message>
        <source>My Trips</source>
        <translation>旅行一覧</translation>
    </message>
</context>
<context>
    <name>TypedAmount</name>
    <message>
        <source>&quot;%1&quot; is not an amount.
Write it like 1250.00 or 1,250.00.</source>
        <translation>「%1」は金額ではありません。
1250.00 や 1,250.00 のように入力してください。</translation>
    </message>
</context>
<context>
    <name>UtilitiesPanel</name>
    <message>
        <source>This could not be opened:
%1</source>
        <translation>開けませんでした：
%1</translation>
    </message>
</context>
<context>
    <name>UtilitiesView</name>
    <message>
        <source>Utilities</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Utilities menu</source>
        <translation>ツールメニュー</translation>
    </message>
    <message>
        <source>Packing list</source>
        <translation>持ち物リスト</translation>
    </message>
    <message>
        <source>Packing</source>
        <translation>持ち物</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Currency converter</source>
        <translation>通貨換算</translation>
    </message>
    <message>
        <source>Converter</source>
        <translation>換算</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
</context>
<context>
    <name>ZipArchive</name>
    <message>
        <source>unknown archive error</source>
        <translation>不明なアーカイブエラー</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>%1 is not a readable archive: %2</source>
        <translation>%1 は読み込めるアーカイブではありません：%2</translation>
    </message>
    <message>
        <source>%1 holds more than a backup can.</source>
        <translation>%1 はバックアップとして扱える量を超えています。</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 は壊れています：%2</translation>
    </message>
    <message>
        <source>%1 could not be read to the end</source>
        <translation>%1 を最後まで読み込めませんでした</translation>
    </message>
</context>
</TS>
