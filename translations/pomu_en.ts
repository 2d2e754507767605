<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Form1</name>
    <message>
        <source>ふろっぺいを指定しないでね</source>
        <translation>Please don&apos;t pick the floppy, OK?</translation>
    </message>
    <message>
        <source>此処は何処？</source>
        <translation>Where am I?</translation>
    </message>
    <message>
        <source>ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね</source>
        <translation>Only TLforWIN files here, please!</translation>
    </message>
    <message>
        <source>変えて欲しくないな～</source>
        <translation>I&apos;d rather you left this alone~</translation>
    </message>
    <message>
        <source> 作戦名</source>
        <translation> Operation</translation>
    </message>
    <message>
        <source>作戦名を表示します</source>
        <translation>Shows the operation name</translation>
    </message>
    <message>
        <source>編成</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>ターン数か編成かを表示します</source>
        <translation>Shows the turn, or Formation</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>コメントを表示します</source>
        <translation>Shows the comment</translation>
    </message>
    <message>
        <source>展開イメージを表示します</source>
        <translation>Shows the whole squad at a glance</translation>
    </message>
    <message>
        <source>処理状況</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>処理状況を表示します</source>
        <translation>Shows what&apos;s going on</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;ファイルに保存&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>テキストファイルを生成します。</source>
        <translation>Writes the text reports.</translation>
    </message>
    <message>
        <source>               ｷｬﾝｾﾙ                   </source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>一体何をキャンセルするのであろうか？</source>
        <translation>Cancel what, exactly?</translation>
    </message>
    <message>
        <source>パスワードを入力したいんですかぁ～？</source>
        <translation>So you want to type a password~?</translation>
    </message>
    <message>
        <source>自爆</source>
        <translation>Self-destruct</translation>
    </message>
    <message>
        <source>ポチッとな</source>
        <translation>Go on, press it!</translation>
    </message>
    <message>
        <source>      終了します          </source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>終了しちゃいますよ～  いいんですかぁ～？</source>
        <translation>Quitting now~  You&apos;re sure~?</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>Drive</translation>
    </message>
    <message>
        <source>ドライブを選びます</source>
        <translation>Chooses the drive</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>フォルダを選びます。ダブルクリックかEnterで開きます</source>
        <translation>Chooses the folder. A double-click or Enter opens it</translation>
    </message>
    <message>
        <source>記録ファイル</source>
        <translation>Record files</translation>
    </message>
    <message>
        <source>クリックで記録を表示し、ダブルクリックかEnterでテキストファイルを生成します</source>
        <translation>A click shows the record; a double-click or Enter writes its text reports</translation>
    </message>
    <message>
        <source>ファイルの種類</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>一覧に出すファイルの種類を選びます</source>
        <translation>Chooses which files are listed</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>Operation name</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>キャラクター一覧</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>キャラクターごとの能力のレベル、ローダーと武器を表示します</source>
        <translation>Shows each character&apos;s ability levels, loader and weapons</translation>
    </message>
    <message>
        <source>ファイルに保存</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>テキストファイルを生成します</source>
        <translation>Writes the text reports</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>何もしません</source>
        <translation>Does nothing</translation>
    </message>
    <message>
        <source>パスワードを入力する画面を開きます</source>
        <translation>Opens the password dialog</translation>
    </message>
    <message>
        <source>終了します</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>プログラムを終了します</source>
        <translation>Ends the program</translation>
    </message>
    <message>
        <source>Tessaline For WIN のデータを解析するやつ</source>
        <translation>The thing that reads Tessaline For WIN data</translation>
    </message>
    <message>
        <source>フォルダが応答しません: </source>
        <translation>The folder does not answer: </translation>
    </message>
    <message>
        <source>%1: ホームフォルダで始めます</source>
        <translation>%1: starting in the home folder</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>パスワードを教えてください</source>
        <translation>Tell me the password, please</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;パスワードの入力はお済でしょうか？&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>Have you typed the password yet?</translation>
    </message>
    <message>
        <source>パスワードを入力してからクリックしてください？</source>
        <translation>Type the password, then click... maybe?</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>画面を閉じます</source>
        <translation>Closes the dialog</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>古い記録のファイル名を表示します</source>
        <translation>Shows the older record&apos;s file name</translation>
    </message>
    <message>
        <source>新しい記録のファイル名を表示します</source>
        <translation>Shows the newer record&apos;s file name</translation>
    </message>
    <message>
        <source>右の二つの欄は二つの記録の作戦名です</source>
        <translation>The two boxes to the right are the records&apos; operation names</translation>
    </message>
    <message>
        <source>古い記録 作戦名</source>
        <translation>Older record, operation name</translation>
    </message>
    <message>
        <source>古い記録の作戦名を表示します</source>
        <translation>Shows the older record&apos;s operation name</translation>
    </message>
    <message>
        <source>二つの記録の作戦名が違えば≠、同じなら＝を表示します</source>
        <translation>Shows ≠ when the records&apos; operation names differ, ＝ when they are the same</translation>
    </message>
    <message>
        <source>新しい記録 作戦名</source>
        <translation>Newer record, operation name</translation>
    </message>
    <message>
        <source>新しい記録の作戦名を表示します</source>
        <translation>Shows the newer record&apos;s operation name</translation>
    </message>
    <message>
        <source>右の二つの欄は二つの記録のターン数か編成かです</source>
        <translation>The two boxes to the right are the records&apos; turn or formation</translation>
    </message>
    <message>
        <source>古い記録 ターン</source>
        <translation>Older record, turn</translation>
    </message>
    <message>
        <source>古い記録のターン数か編成かを表示します</source>
        <translation>Shows the older record&apos;s turn or formation</translation>
    </message>
    <message>
        <source>二つの記録のターン数か編成かが違えば≠、同じなら＝を表示します</source>
        <translation>Shows ≠ when the records&apos; turn or formation differ, ＝ when they are the same</translation>
    </message>
    <message>
        <source>新しい記録 ターン</source>
        <translation>Newer record, turn</translation>
    </message>
    <message>
        <source>新しい記録のターン数か編成かを表示します</source>
        <translation>Shows the newer record&apos;s turn or formation</translation>
    </message>
    <message>
        <source>右の二つの欄は二つの記録のコメントです</source>
        <translation>The two boxes to the right are the records&apos; comments</translation>
    </message>
    <message>
        <source>古い記録 コメント</source>
        <translation>Older record, comment</translation>
    </message>
    <message>
        <source>古い記録のコメントを表示します</source>
        <translation>Shows the older record&apos;s comment</translation>
    </message>
    <message>
        <source>二つの記録のコメントが違えば≠、同じなら＝を表示します</source>
        <translation>Shows ≠ when the records&apos; comments differ, ＝ when they are the same</translation>
    </message>
    <message>
        <source>新しい記録 コメント</source>
        <translation>Newer record, comment</translation>
    </message>
    <message>
        <source>新しい記録のコメントを表示します</source>
        <translation>Shows the newer record&apos;s comment</translation>
    </message>
    <message>
        <source>比較の結果</source>
        <translation>Compare result</translation>
    </message>
    <message>
        <source>変わった項目の数を表示します</source>
        <translation>Shows how many items changed</translation>
    </message>
    <message>
        <source>新旧を入れ替える</source>
        <translation>Swap older and newer</translation>
    </message>
    <message>
        <source>古い記録と新しい記録を入れ替えて比べ直します</source>
        <translation>Swaps the older and the newer record and compares them again</translation>
    </message>
    <message>
        <source>キャラクターの比較</source>
        <translation>Characters compared</translation>
    </message>
    <message>
        <source>キャラクターごとの能力のレベル、ローダーと武器を表示します。変わったところは古い値と新しい値を矢印でつないで表示します</source>
        <translation>Shows each character&apos;s ability levels, loader and weapons. What changed shows the old and the new value joined by an arrow</translation>
    </message>
    <message>
        <source>在庫の比較</source>
        <translation>Stock compared</translation>
    </message>
    <message>
        <source>武器、ローダー、航空機の在庫の数を、古い記録、新しい記録とその差で表示します</source>
        <translation>Shows the stock of weapons, loaders and aircraft in the older and the newer record, and the difference</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>この画面を閉じます</source>
        <translation>Closes this window</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>履歴を表示している記録のファイル名を表示します</source>
        <translation>Shows the file name of the record whose history is shown</translation>
    </message>
    <message>
        <source>記録した版</source>
        <translation>Versions kept</translation>
    </message>
    <message>
        <source>記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます</source>
        <translation>Lists the versions kept, newest first. Choose one to see it, or two to compare them</translation>
    </message>
    <message>
        <source>履歴の状態</source>
        <translation>History status</translation>
    </message>
    <message>
        <source>記録した版の数か、履歴が使えない理由を表示します</source>
        <translation>Shows how many versions are kept, or why the history cannot be used</translation>
    </message>
    <message>
        <source>二つを比べる</source>
        <translation>Compare the two</translation>
    </message>
    <message>
        <source>選んだ二つの版を、古い版から新しい版へ比べます</source>
        <translation>Compares the two versions chosen, older to newer</translation>
    </message>
    <message>
        <source>この版を書き出す</source>
        <translation>Export this version</translation>
    </message>
    <message>
        <source>選んだ版を記録のファイルとして書き出します</source>
        <translation>Writes the version chosen as a record file</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>Operation name</translation>
    </message>
    <message>
        <source>選んだ版の作戦名を表示します</source>
        <translation>Shows the operation name of the version chosen</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>選んだ版のターン数か編成かを表示します</source>
        <translation>Shows the turn or formation of the version chosen</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>選んだ版のコメントを表示します</source>
        <translation>Shows the comment of the version chosen</translation>
    </message>
    <message>
        <source>キャラクター一覧</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>選んだ版のキャラクターごとの能力のレベル、ローダーと武器を表示します</source>
        <translation>Shows each character&apos;s ability levels, loader and weapons in the version chosen</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>この画面を閉じます</source>
        <translation>Closes this window</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>グラフの記録</source>
        <translation>Chart of</translation>
    </message>
    <message>
        <source>この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します</source>
        <translation>Charts this record&apos;s versions in the order kept, or the folder&apos;s records in list order</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>Ability</translation>
    </message>
    <message>
        <source>グラフに表示する能力を選びます</source>
        <translation>Chooses the ability charted</translation>
    </message>
    <message>
        <source>選んだ点</source>
        <translation>Point chosen</translation>
    </message>
    <message>
        <source>キーボードかマウスで選んだ点のキャラクター、記録と値を表示します</source>
        <translation>Shows the character, record and value of the point chosen with the keyboard or the mouse</translation>
    </message>
    <message>
        <source>成長グラフ</source>
        <translation>Growth chart</translation>
    </message>
    <message>
        <source>キャラクターごとの能力のレベルを線で表示します。矢印キーで点を選び、Enterでその線を強調します</source>
        <translation>Draws each character&apos;s ability level as a line. The arrow keys choose a point, Enter highlights its line</translation>
    </message>
    <message>
        <source>成長の表</source>
        <translation>Growth table</translation>
    </message>
    <message>
        <source>グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します</source>
        <translation>The chart&apos;s values, a row per character and a column per record</translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>表をタブ区切りのテキストとしてクリップボードにコピーします</source>
        <translation>Copies the table to the clipboard as tab-separated text</translation>
    </message>
    <message>
        <source>画像で保存</source>
        <translation>Save as image</translation>
    </message>
    <message>
        <source>グラフをPNG画像として保存します</source>
        <translation>Saves the chart as a PNG image</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>この画面を閉じます</source>
        <translation>Closes this window</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>現在のフォルダはもうありません</source>
        <translation>The current folder is gone</translation>
    </message>
    <message>
        <source>フォルダを開けません: %1</source>
        <translation>Cannot open the folder: %1</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>縦スクロールバー</source>
        <translation>Vertical scroll bar</translation>
    </message>
    <message>
        <source>横スクロールバー</source>
        <translation>Horizontal scroll bar</translation>
    </message>
    <message>
        <source>画面に収まらない部分を表示します</source>
        <translation>Shows what does not fit in the window</translation>
    </message>
</context>
<context>
    <name>compare</name>
    <message>
        <source>古い記録</source>
        <translation>Older record</translation>
    </message>
    <message>
        <source>新しい記録</source>
        <translation>Newer record</translation>
    </message>
    <message>
        <source>品目</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>古い</source>
        <translation>Old</translation>
    </message>
    <message>
        <source>新しい</source>
        <translation>New</translation>
    </message>
    <message>
        <source>差</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>新旧を入れ替える</source>
        <translation>Swap older and newer</translation>
    </message>
    <message>
        <source>この記録と比べる</source>
        <translation>Compare with this record</translation>
    </message>
    <message>
        <source>比べる</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>記録の比較</source>
        <translation>Compare records</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 項目が変わりました</source>
        <translation>Items changed: %1</translation>
    </message>
    <message>
        <source>同じ内容です</source>
        <translation>No changes</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>履歴を記録する</source>
        <translation>Keep history</translation>
    </message>
    <message>
        <source>履歴を消す…</source>
        <translation>Forget history…</translation>
    </message>
    <message>
        <source>履歴を消す</source>
        <translation>Forget history</translation>
    </message>
    <message>
        <source>記録した版を消します。元には戻せません。</source>
        <translation>The versions kept will be deleted. This cannot be undone.</translation>
    </message>
    <message>
        <source>この記録の履歴を消す</source>
        <translation>Forget this record&apos;s history</translation>
    </message>
    <message>
        <source>すべての履歴を消す</source>
        <translation>Forget all history</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>履歴のファイルが読めないので別の名前で残し、新しい履歴を始めました: </source>
        <translation>The history file could not be read, so it was kept under another name and a new history begun: </translation>
    </message>
    <message>
        <source>履歴を見る</source>
        <translation>Show history</translation>
    </message>
    <message>
        <source>記録の履歴</source>
        <translation>Record history</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>記録した時刻</source>
        <translation>First seen</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Changes</translation>
    </message>
    <message>
        <source>最初の版</source>
        <translation>First version</translation>
    </message>
    <message>
        <source>二つを比べる</source>
        <translation>Compare the two</translation>
    </message>
    <message>
        <source>この版を書き出す…</source>
        <translation>Export this version…</translation>
    </message>
    <message>
        <source>版を書き出す</source>
        <translation>Export version</translation>
    </message>
    <message>
        <source>次のファイルを置き換えますか？</source>
        <translation>Replace this file?</translation>
    </message>
    <message>
        <source>これはゲームの記録です。</source>
        <translation>This is one of the game&apos;s records.</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>書き出しました: </source>
        <translation>Exported: </translation>
    </message>
    <message>
        <source>書き出せませんでした: </source>
        <translation>Not exported: </translation>
    </message>
    <message>
        <source>%1 版を記録しています</source>
        <translation>Versions kept: %1</translation>
    </message>
    <message>
        <source>この記録の履歴はありません</source>
        <translation>No history for this record</translation>
    </message>
    <message>
        <source>履歴が使えません: </source>
        <translation>History unavailable: </translation>
    </message>
    <message>
        <source>成長を見る</source>
        <translation>Show growth</translation>
    </message>
    <message>
        <source>成長グラフ</source>
        <translation>Growth chart</translation>
    </message>
    <message>
        <source>この記録の版</source>
        <translation>This record&apos;s versions</translation>
    </message>
    <message>
        <source>フォルダの記録</source>
        <translation>The folder&apos;s records</translation>
    </message>
    <message>
        <source>版</source>
        <translation>Version </translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>表をコピーしました</source>
        <translation>Table copied</translation>
    </message>
    <message>
        <source>画像で保存…</source>
        <translation>Save as image…</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>記録がありません</source>
        <translation>No records</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ぽむッ！</source>
        <translation>Pomu!</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Tessaline For WIN のデータを解析するやつ</source>
        <translation>The thing that reads Tessaline For WIN data</translation>
    </message>
    <message>
        <source>TL解析</source>
        <translation>TL Reader</translation>
    </message>
    <message>
        <source>Tessaline For WIN の記録ファイルを表示し、その能力・装備・在庫の一覧を作ります。</source>
        <translation>Shows Tessaline For WIN record files and writes their abilities, equipment and stock lists.</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>このページの言語を選びます。選んだ言語は次の訪問でも使います</source>
        <translation>Chooses the page&apos;s language; it stays chosen for your next visit</translation>
    </message>
    <message>
        <source>記録の選択</source>
        <translation>Choosing records</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>Open folder</translation>
    </message>
    <message>
        <source>ファイルを選ぶ</source>
        <translation>Choose files</translation>
    </message>
    <message>
        <source>開いているフォルダ</source>
        <translation>The open folder</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>Folders</translation>
    </message>
    <message>
        <source>此処は何処？</source>
        <translation>Where am I?</translation>
    </message>
    <message>
        <source>記録ファイル</source>
        <translation>Record files</translation>
    </message>
    <message>
        <source>ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね</source>
        <translation>Only TLforWIN files here, please!</translation>
    </message>
    <message>
        <source>ファイルに保存</source>
        <translation>Save to file</translation>
    </message>
    <message>
        <source>テキストファイルを生成します。</source>
        <translation>Writes the text reports.</translation>
    </message>
    <message>
        <source>選んだ記録を、次に選ぶ記録と比べます</source>
        <translation>Compares the chosen record with the next one you choose</translation>
    </message>
    <message>
        <source>%1 と比べます。もう一つの記録を選んで「%2」を押します。</source>
        <translation>Comparing with %1: choose another record and press “%2”.</translation>
    </message>
    <message>
        <source>記録ファイルをこのページにドロップしても開けます。記録はこのページの外へ送られません。</source>
        <translation>You can also drop record files on this page. Records never leave this page.</translation>
    </message>
    <message>
        <source>フォルダを開けませんでした: %1</source>
        <translation>Could not open the folder: %1</translation>
    </message>
    <message>
        <source>フォルダが選ばれなかったか、その読み書きが許可されませんでした</source>
        <translation>no folder was chosen, or reading and writing it was not allowed</translation>
    </message>
    <message>
        <source>フォルダの読み書きが許可されませんでした</source>
        <translation>reading and writing the folder was not allowed</translation>
    </message>
    <message>
        <source>フォルダが見つかりません</source>
        <translation>the folder is not there</translation>
    </message>
    <message>
        <source>ブラウザがこのフォルダを開くことを認めていません</source>
        <translation>the browser does not let the page open this folder</translation>
    </message>
    <message>
        <source>フォルダではありません</source>
        <translation>that is not a folder</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>Record</translation>
    </message>
    <message>
        <source> 作戦名</source>
        <translation> Operation</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>Operation name</translation>
    </message>
    <message>
        <source>作戦名を表示します</source>
        <translation>Shows the operation name</translation>
    </message>
    <message>
        <source>編成</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>ターン数か編成かを表示します</source>
        <translation>Shows the turn, or Formation</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>コメントを表示します</source>
        <translation>Shows the comment</translation>
    </message>
    <message>
        <source>展開イメージ</source>
        <translation>Squad</translation>
    </message>
    <message>
        <source>展開イメージを表示します</source>
        <translation>Shows the whole squad at a glance</translation>
    </message>
    <message>
        <source>キャラクター一覧</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>処理状況</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>処理状況を表示します</source>
        <translation>Shows what&apos;s going on</translation>
    </message>
    <message>
        <source>履歴を表示している記録</source>
        <translation>The record whose history is shown</translation>
    </message>
    <message>
        <source>履歴の状態</source>
        <translation>History status</translation>
    </message>
    <message>
        <source>記録した版</source>
        <translation>Kept versions</translation>
    </message>
    <message>
        <source>記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます</source>
        <translation>The kept versions, newest first. Choose one to see it, two to compare them</translation>
    </message>
    <message>
        <source>選ぶ</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>選んだ二つの版を、古い版から新しい版へ比べます</source>
        <translation>Compares the two chosen versions, older to newer</translation>
    </message>
    <message>
        <source>選んだ版を記録のファイルとしてダウンロードします</source>
        <translation>Downloads the chosen version as a record file</translation>
    </message>
    <message>
        <source>この記録の版ごとの成長をグラフで表示します</source>
        <translation>Charts this record&apos;s growth version by version</translation>
    </message>
    <message>
        <source>選んだ版の作戦名を表示します</source>
        <translation>Shows the chosen version&apos;s operation name</translation>
    </message>
    <message>
        <source>選んだ版のターン数か編成かを表示します</source>
        <translation>Shows the chosen version&apos;s turn, or Formation</translation>
    </message>
    <message>
        <source>選んだ版のコメントを表示します</source>
        <translation>Shows the chosen version&apos;s comment</translation>
    </message>
    <message>
        <source>グラフの記録</source>
        <translation>Charted records</translation>
    </message>
    <message>
        <source>この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します</source>
        <translation>This record&apos;s versions in the order kept, or the folder&apos;s records in list order</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>Ability</translation>
    </message>
    <message>
        <source>グラフに表示する能力を選びます</source>
        <translation>Chooses the ability to chart</translation>
    </message>
    <message>
        <source>選んだ点</source>
        <translation>Chosen point</translation>
    </message>
    <message>
        <source>矢印キーで点を選び、Enterでその線を強調します</source>
        <translation>Arrow keys choose a point; Enter highlights its line</translation>
    </message>
    <message>
        <source>キャラクター</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>成長の表</source>
        <translation>Growth table</translation>
    </message>
    <message>
        <source>グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します</source>
        <translation>The chart&apos;s values: a row per character, a column per record</translation>
    </message>
    <message>
        <source>ゲームの記録ファイル（%1、ふつうはゲームのフォルダにあります）を選んでください。</source>
        <translation>Choose the game&apos;s record files (%1, usually in the game&apos;s folder).</translation>
    </message>
    <message>
        <source>記録はこのページの外へ送られません。</source>
        <translation>Records never leave this page.</translation>
    </message>
    <message>
        <source>フォルダを選ぶ</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>%1（このブラウザではレポートはダウンロードで届きます）</source>
        <translation>%1 (in this browser the reports come as downloads)</translation>
    </message>
</context>
<context>
    <name>pomu</name>
    <message>
        <source>Shows Tessaline For WIN save records and writes their reports.</source>
        <translation>Shows Tessaline For WIN save records and writes their reports.</translation>
    </message>
    <message>
        <source>A folder to open, or a record to open its folder with, the record selected and shown.</source>
        <translation>A folder to open, or a record to open its folder with, the record selected and shown.</translation>
    </message>
    <message>
        <source>pomu --compare OLD NEW: opens the compare window of two records, OLD the older, showing what changed from OLD to NEW.</source>
        <translation>pomu --compare OLD NEW: opens the compare window of two records, OLD the older, showing what changed from OLD to NEW.</translation>
    </message>
    <message>
        <source>pomu --history RECORD: opens the history window of a record: every version of it that pomu has seen.</source>
        <translation>pomu --history RECORD: opens the history window of a record: every version of it that pomu has seen.</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE: ja (Japanese) or en (English); else the language of POMU_LANG or the system&apos;s.</source>
        <translation>Speaks LANGUAGE: ja (Japanese) or en (English); else the language of POMU_LANG or the system&apos;s.</translation>
    </message>
    <message>
        <source>give --compare or --history, not both</source>
        <translation>give --compare or --history, not both</translation>
    </message>
    <message>
        <source>--compare takes two records, OLD and NEW</source>
        <translation>--compare takes two records, OLD and NEW</translation>
    </message>
    <message>
        <source>--history takes one record</source>
        <translation>--history takes one record</translation>
    </message>
    <message>
        <source>give at most one PATH</source>
        <translation>give at most one PATH</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: no such file or folder</translation>
    </message>
    <message>
        <source>%1: a folder, not a record</source>
        <translation>%1: a folder, not a record</translation>
    </message>
    <message>
        <source>pomu: %1
Try &apos;pomu --help&apos; for more information.
</source>
        <translation>pomu: %1
Try &apos;pomu --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>--lang takes ja or en</source>
        <translation>--lang takes ja or en</translation>
    </message>
</context>
<context>
    <name>pomu-report</name>
    <message>
        <source>%1: no record %2</source>
        <translation>%1: no record %2</translation>
    </message>
    <message>
        <source>history: %1</source>
        <translation>history: %1</translation>
    </message>
    <message>
        <source>%1: cannot read the list of records (%2)</source>
        <translation>%1: cannot read the list of records (%2)</translation>
    </message>
    <message>
        <source>%1: a name holds a NUL byte; for names separated by NUL bytes, add -0</source>
        <translation>%1: a name holds a NUL byte; for names separated by NUL bytes, add -0</translation>
    </message>
    <message>
        <source>%1: no records (%2)</source>
        <translation>%1: no records (%2)</translation>
    </message>
    <message>
        <source>%1: not kept in the history (%2)</source>
        <translation>%1: not kept in the history (%2)</translation>
    </message>
    <message>
        <source>%1: its reports would replace those of %2</source>
        <translation>%1: its reports would replace those of %2</translation>
    </message>
    <message>
        <source>Try &apos;pomu-report --help&apos; for more information.
</source>
        <translation>Try &apos;pomu-report --help&apos; for more information.
</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>standard output: %1</translation>
    </message>
    <message>
        <source>history: no folder for it (set POMU_HISTORY or HOME)</source>
        <translation>history: no folder for it (set POMU_HISTORY or HOME)</translation>
    </message>
    <message>
        <source>history: %1 was no history of records; kept as %2, and a new one begun</source>
        <translation>history: %1 was no history of records; kept as %2, and a new one begun</translation>
    </message>
    <message>
        <source>--history-export: N is a version&apos;s number, from 1: %1</source>
        <translation>--history-export: N is a version&apos;s number, from 1: %1</translation>
    </message>
    <message>
        <source>%1: no version %2 (%3 kept)</source>
        <translation>%1: no version %2 (%3 kept)</translation>
    </message>
    <message>
        <source>%1: %2 (replace it with --force)</source>
        <translation>%1: %2 (replace it with --force)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Usage: pomu-report [--view | --json | --csv] [--output-dir DIR] [--files-from FILE [-0]]
                   [FILE | FOLDER]...
       pomu-report --diff OLD NEW [--json]
       pomu-report --remember [FILE | FOLDER]...
       pomu-report --history RECORD [--json | --csv]
       pomu-report --history-export RECORD N OUT [--force]
       pomu-report --series [--json | --csv] [FILE | FOLDER]...
       pomu-report --series --history RECORD [--json | --csv]

Writes the ability (.DAT), equipment (.WPN) and stock (.ZST) reports of each save record
FILE beside it. FILE may be any file of the record&apos;s name: RECORD01.BIN is read for
RECORD01.DAT too. A FOLDER stands for the records in it (RECORD*.BIN, letter case ignored,
in name order). A record named more than once is processed once.

  --view             write nothing; print each record&apos;s operation name, turn or formation,
                     comment and character grid (cells separated by TAB) as UTF-8
  --json             write nothing; print each record as one line of JSON (JSON Lines)
  --csv              write nothing; print one CSV row per character of each record
                     (UTF-8 with a byte-order mark, for spreadsheet programs)
  --diff OLD NEW     print what changed from record OLD to record NEW (with --json, as
                     JSON); exit status 0 when they are the same, 1 when they differ
  --remember         write no reports; keep each record as it is now in the history of
                     records, as the window does (a version once, however often seen)
  --history RECORD   list the versions of RECORD kept, numbered from 1 for the oldest: the
                     time first seen (UTC), turn or formation, operation name and size
  --history-export RECORD N OUT
                     write version N of RECORD as it was to the file OUT (an existing
                     file is replaced only with --force)
  --series           write nothing; print the numbers of the growth chart: a line per
                     record and character, each ability&apos;s level/points/cap, in the
                     chart&apos;s order (with --history RECORD, a step per version of RECORD)
  --output-dir DIR   write the reports into the folder DIR instead of beside the record
  --files-from FILE  also take the records named in FILE, one a line (&apos;-&apos;: standard input)
  -0                 the names in the --files-from FILE are separated by NUL bytes
  --lang LANGUAGE    speak LANGUAGE: ja (Japanese) or en (English); else the language
                     of POMU_LANG or the system&apos;s (reports are the same in both)
  --help             show this help
  --version          show the version

The history of records is the file POMU_HISTORY names, else history.sqlite in the user&apos;s
data folder (~/.local/share/pomu on Linux, %LOCALAPPDATA%\pomu on Windows).

Exit status: 0 when every file succeeded, 1 when any failed, 2 on a usage error.
</source>
        <translation>Usage: pomu-report [--view | --json | --csv] [--output-dir DIR] [--files-from FILE [-0]]
                   [FILE | FOLDER]...
       pomu-report --diff OLD NEW [--json]
       pomu-report --remember [FILE | FOLDER]...
       pomu-report --history RECORD [--json | --csv]
       pomu-report --history-export RECORD N OUT [--force]
       pomu-report --series [--json | --csv] [FILE | FOLDER]...
       pomu-report --series --history RECORD [--json | --csv]

Writes the ability (.DAT), equipment (.WPN) and stock (.ZST) reports of each save record
FILE beside it. FILE may be any file of the record&apos;s name: RECORD01.BIN is read for
RECORD01.DAT too. A FOLDER stands for the records in it (RECORD*.BIN, letter case ignored,
in name order). A record named more than once is processed once.

  --view             write nothing; print each record&apos;s operation name, turn or formation,
                     comment and character grid (cells separated by TAB) as UTF-8
  --json             write nothing; print each record as one line of JSON (JSON Lines)
  --csv              write nothing; print one CSV row per character of each record
                     (UTF-8 with a byte-order mark, for spreadsheet programs)
  --diff OLD NEW     print what changed from record OLD to record NEW (with --json, as
                     JSON); exit status 0 when they are the same, 1 when they differ
  --remember         write no reports; keep each record as it is now in the history of
                     records, as the window does (a version once, however often seen)
  --history RECORD   list the versions of RECORD kept, numbered from 1 for the oldest: the
                     time first seen (UTC), turn or formation, operation name and size
  --history-export RECORD N OUT
                     write version N of RECORD as it was to the file OUT (an existing
                     file is replaced only with --force)
  --series           write nothing; print the numbers of the growth chart: a line per
                     record and character, each ability&apos;s level/points/cap, in the
                     chart&apos;s order (with --history RECORD, a step per version of RECORD)
  --output-dir DIR   write the reports into the folder DIR instead of beside the record
  --files-from FILE  also take the records named in FILE, one a line (&apos;-&apos;: standard input)
  -0                 the names in the --files-from FILE are separated by NUL bytes
  --lang LANGUAGE    speak LANGUAGE: ja (Japanese) or en (English); else the language
                     of POMU_LANG or the system&apos;s (reports are the same in both)
  --help             show this help
  --version          show the version

The history of records is the file POMU_HISTORY names, else history.sqlite in the user&apos;s
data folder (~/.local/share/pomu on Linux, %LOCALAPPDATA%\pomu on Windows).

Exit status: 0 when every file succeeded, 1 when any failed, 2 on a usage error.
</translation>
    </message>
    <message>
        <source>choose one of --view, --json, --csv, --diff, --remember, --history, --history-export and --series</source>
        <translation>choose one of --view, --json, --csv, --diff, --remember, --history, --history-export and --series</translation>
    </message>
    <message>
        <source>--lang takes ja or en</source>
        <translation>--lang takes ja or en</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir needs a folder</translation>
    </message>
    <message>
        <source>--files-from needs a file</source>
        <translation>--files-from needs a file</translation>
    </message>
    <message>
        <source>--output-dir goes with writing reports</source>
        <translation>--output-dir goes with writing reports</translation>
    </message>
    <message>
        <source>-0 goes with --files-from</source>
        <translation>-0 goes with --files-from</translation>
    </message>
    <message>
        <source>--force goes with --history-export</source>
        <translation>--force goes with --history-export</translation>
    </message>
    <message>
        <source>--diff takes two records, OLD and NEW</source>
        <translation>--diff takes two records, OLD and NEW</translation>
    </message>
    <message>
        <source>--history takes one RECORD</source>
        <translation>--history takes one RECORD</translation>
    </message>
    <message>
        <source>--history-export takes RECORD, N and OUT</source>
        <translation>--history-export takes RECORD, N and OUT</translation>
    </message>
    <message>
        <source>no record given</source>
        <translation>no record given</translation>
    </message>
    <message>
        <source>choose one of --json and --csv</source>
        <translation>choose one of --json and --csv</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>シナリオファイルが見つかりません</source>
        <translation>Record file not found</translation>
    </message>
    <message>
        <source>結果ファイルが作成できません</source>
        <translation>Cannot create the report file</translation>
    </message>
    <message>
        <source>結果ファイルがクローズできません</source>
        <translation>Cannot close the report file</translation>
    </message>
    <message>
        <source>処理を開始します。</source>
        <translation>Starting…</translation>
    </message>
    <message>
        <source>ファイル作成完了</source>
        <translation>Reports written</translation>
    </message>
</context>
<context>
    <name>view</name>
    <message>
        <source> 編成</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>%1&#x3000;ターン</source>
        <translation>Turn %1</translation>
    </message>
</context>
</TS>
