<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Form1</name>
    <message>
        <source>ふろっぺいを指定しないでね</source>
        <translation>ふろっぺいを指定しないでね</translation>
    </message>
    <message>
        <source>此処は何処？</source>
        <translation>此処は何処？</translation>
    </message>
    <message>
        <source>ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね</source>
        <translation>ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね</translation>
    </message>
    <message>
        <source>変えて欲しくないな～</source>
        <translation>変えて欲しくないな～</translation>
    </message>
    <message>
        <source> 作戦名</source>
        <translation> 作戦名</translation>
    </message>
    <message>
        <source>作戦名を表示します</source>
        <translation>作戦名を表示します</translation>
    </message>
    <message>
        <source>編成</source>
        <translation>編成</translation>
    </message>
    <message>
        <source>ターン数か編成かを表示します</source>
        <translation>ターン数か編成かを表示します</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>コメントを表示します</source>
        <translation>コメントを表示します</translation>
    </message>
    <message>
        <source>展開イメージを表示します</source>
        <translation>展開イメージを表示します</translation>
    </message>
    <message>
        <source>処理状況</source>
        <translation>処理状況</translation>
    </message>
    <message>
        <source>処理状況を表示します</source>
        <translation>処理状況を表示します</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;ファイルに保存&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>&#x3000;&#x3000;&#x3000;ファイルに保存&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>テキストファイルを生成します。</source>
        <translation>テキストファイルを生成します。</translation>
    </message>
    <message>
        <source>               ｷｬﾝｾﾙ                   </source>
        <translation>               ｷｬﾝｾﾙ                   </translation>
    </message>
    <message>
        <source>一体何をキャンセルするのであろうか？</source>
        <translation>一体何をキャンセルするのであろうか？</translation>
    </message>
    <message>
        <source>パスワードを入力したいんですかぁ～？</source>
        <translation>パスワードを入力したいんですかぁ～？</translation>
    </message>
    <message>
        <source>自爆</source>
        <translation>自爆</translation>
    </message>
    <message>
        <source>ポチッとな</source>
        <translation>ポチッとな</translation>
    </message>
    <message>
        <source>      終了します          </source>
        <translation>      終了します          </translation>
    </message>
    <message>
        <source>終了しちゃいますよ～  いいんですかぁ～？</source>
        <translation>終了しちゃいますよ～  いいんですかぁ～？</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <translation>すべてのﾌｧｲﾙ (*.*)</translation>
    </message>
    <message>
        <source>ドライブ</source>
        <translation>ドライブ</translation>
    </message>
    <message>
        <source>ドライブを選びます</source>
        <translation>ドライブを選びます</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>フォルダを選びます。ダブルクリックかEnterで開きます</source>
        <translation>フォルダを選びます。ダブルクリックかEnterで開きます</translation>
    </message>
    <message>
        <source>記録ファイル</source>
        <translation>記録ファイル</translation>
    </message>
    <message>
        <source>クリックで記録を表示し、ダブルクリックかEnterでテキストファイルを生成します</source>
        <translation>クリックで記録を表示し、ダブルクリックかEnterでテキストファイルを生成します</translation>
    </message>
    <message>
        <source>ファイルの種類</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>一覧に出すファイルの種類を選びます</source>
        <translation>一覧に出すファイルの種類を選びます</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>作戦名</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>ターン</translation>
    </message>
    <message>
        <source>キャラクター一覧</source>
        <translation>キャラクター一覧</translation>
    </message>
    <message>
        <source>キャラクターごとの能力のレベル、ローダーと武器を表示します</source>
        <translation>キャラクターごとの能力のレベル、ローダーと武器を表示します</translation>
    </message>
    <message>
        <source>ファイルに保存</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>テキストファイルを生成します</source>
        <translation>テキストファイルを生成します</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>ｷｬﾝｾﾙ</translation>
    </message>
    <message>
        <source>何もしません</source>
        <translation>何もしません</translation>
    </message>
    <message>
        <source>パスワードを入力する画面を開きます</source>
        <translation>パスワードを入力する画面を開きます</translation>
    </message>
    <message>
        <source>終了します</source>
        <translation>終了します</translation>
    </message>
    <message>
        <source>プログラムを終了します</source>
        <translation>プログラムを終了します</translation>
    </message>
    <message>
        <source>Tessaline For WIN のデータを解析するやつ</source>
        <translation>Tessaline For WIN のデータを解析するやつ</translation>
    </message>
    <message>
        <source>フォルダが応答しません: </source>
        <translation>フォルダが応答しません: </translation>
    </message>
    <message>
        <source>%1: ホームフォルダで始めます</source>
        <translation>%1: ホームフォルダで始めます</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>パスワードを教えてください</source>
        <translation>パスワードを教えてください</translation>
    </message>
    <message>
        <source>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;パスワードの入力はお済でしょうか？&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</source>
        <translation>&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;パスワードの入力はお済でしょうか？&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;&#x3000;</translation>
    </message>
    <message>
        <source>パスワードを入力してからクリックしてください？</source>
        <translation>パスワードを入力してからクリックしてください？</translation>
    </message>
    <message>
        <source>パスワード</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>画面を閉じます</source>
        <translation>画面を閉じます</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>古い記録のファイル名を表示します</source>
        <translation>古い記録のファイル名を表示します</translation>
    </message>
    <message>
        <source>新しい記録のファイル名を表示します</source>
        <translation>新しい記録のファイル名を表示します</translation>
    </message>
    <message>
        <source>右の二つの欄は二つの記録の作戦名です</source>
        <translation>右の二つの欄は二つの記録の作戦名です</translation>
    </message>
    <message>
        <source>古い記録 作戦名</source>
        <translation>古い記録 作戦名</translation>
    </message>
    <message>
        <source>古い記録の作戦名を表示します</source>
        <translation>古い記録の作戦名を表示します</translation>
    </message>
    <message>
        <source>二つの記録の作戦名が違えば≠、同じなら＝を表示します</source>
        <translation>二つの記録の作戦名が違えば≠、同じなら＝を表示します</translation>
    </message>
    <message>
        <source>新しい記録 作戦名</source>
        <translation>新しい記録 作戦名</translation>
    </message>
    <message>
        <source>新しい記録の作戦名を表示します</source>
        <translation>新しい記録の作戦名を表示します</translation>
    </message>
    <message>
        <source>右の二つの欄は二つの記録のターン数か編成かです</source>
        <translation>右の二つの欄は二つの記録のターン数か編成かです</translation>
    </message>
    <message>
        <source>古い記録 ターン</source>
        <translation>古い記録 ターン</translation>
    </message>
    <message>
        <source>古い記録のターン数か編成かを表示します</source>
        <translation>古い記録のターン数か編成かを表示します</translation>
    </message>
    <message>
        <source>二つの記録のターン数か編成かが違えば≠、同じなら＝を表示します</source>
        <translation>二つの記録のターン数か編成かが違えば≠、同じなら＝を表示します</translation>
    </message>
    <message>
        <source>新しい記録 ターン</source>
        <translation>新しい記録 ターン</translation>
    </message>
    <message>
        <source>新しい記録のターン数か編成かを表示します</source>
        <translation>新しい記録のターン数か編成かを表示します</translation>
    </message>
    <message>
        <source>右の二つの欄は二つの記録のコメントです</source>
        <translation>右の二つの欄は二つの記録のコメントです</translation>
    </message>
    <message>
        <source>古い記録 コメント</source>
        <translation>古い記録 コメント</translation>
    </message>
    <message>
        <source>古い記録のコメントを表示します</source>
        <translation>古い記録のコメントを表示します</translation>
    </message>
    <message>
        <source>二つの記録のコメントが違えば≠、同じなら＝を表示します</source>
        <translation>二つの記録のコメントが違えば≠、同じなら＝を表示します</translation>
    </message>
    <message>
        <source>新しい記録 コメント</source>
        <translation>新しい記録 コメント</translation>
    </message>
    <message>
        <source>新しい記録のコメントを表示します</source>
        <translation>新しい記録のコメントを表示します</translation>
    </message>
    <message>
        <source>比較の結果</source>
        <translation>比較の結果</translation>
    </message>
    <message>
        <source>変わった項目の数を表示します</source>
        <translation>変わった項目の数を表示します</translation>
    </message>
    <message>
        <source>新旧を入れ替える</source>
        <translation>新旧を入れ替える</translation>
    </message>
    <message>
        <source>古い記録と新しい記録を入れ替えて比べ直します</source>
        <translation>古い記録と新しい記録を入れ替えて比べ直します</translation>
    </message>
    <message>
        <source>キャラクターの比較</source>
        <translation>キャラクターの比較</translation>
    </message>
    <message>
        <source>キャラクターごとの能力のレベル、ローダーと武器を表示します。変わったところは古い値と新しい値を矢印でつないで表示します</source>
        <translation>キャラクターごとの能力のレベル、ローダーと武器を表示します。変わったところは古い値と新しい値を矢印でつないで表示します</translation>
    </message>
    <message>
        <source>在庫の比較</source>
        <translation>在庫の比較</translation>
    </message>
    <message>
        <source>武器、ローダー、航空機の在庫の数を、古い記録、新しい記録とその差で表示します</source>
        <translation>武器、ローダー、航空機の在庫の数を、古い記録、新しい記録とその差で表示します</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>この画面を閉じます</source>
        <translation>この画面を閉じます</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>履歴を表示している記録のファイル名を表示します</source>
        <translation>履歴を表示している記録のファイル名を表示します</translation>
    </message>
    <message>
        <source>記録した版</source>
        <translation>記録した版</translation>
    </message>
    <message>
        <source>記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます</source>
        <translation>記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます</translation>
    </message>
    <message>
        <source>履歴の状態</source>
        <translation>履歴の状態</translation>
    </message>
    <message>
        <source>記録した版の数か、履歴が使えない理由を表示します</source>
        <translation>記録した版の数か、履歴が使えない理由を表示します</translation>
    </message>
    <message>
        <source>二つを比べる</source>
        <translation>二つを比べる</translation>
    </message>
    <message>
        <source>選んだ二つの版を、古い版から新しい版へ比べます</source>
        <translation>選んだ二つの版を、古い版から新しい版へ比べます</translation>
    </message>
    <message>
        <source>この版を書き出す</source>
        <translation>この版を書き出す</translation>
    </message>
    <message>
        <source>選んだ版を記録のファイルとして書き出します</source>
        <translation>選んだ版を記録のファイルとして書き出します</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>作戦名</translation>
    </message>
    <message>
        <source>選んだ版の作戦名を表示します</source>
        <translation>選んだ版の作戦名を表示します</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>ターン</translation>
    </message>
    <message>
        <source>選んだ版のターン数か編成かを表示します</source>
        <translation>選んだ版のターン数か編成かを表示します</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>選んだ版のコメントを表示します</source>
        <translation>選んだ版のコメントを表示します</translation>
    </message>
    <message>
        <source>キャラクター一覧</source>
        <translation>キャラクター一覧</translation>
    </message>
    <message>
        <source>選んだ版のキャラクターごとの能力のレベル、ローダーと武器を表示します</source>
        <translation>選んだ版のキャラクターごとの能力のレベル、ローダーと武器を表示します</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>この画面を閉じます</source>
        <translation>この画面を閉じます</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>グラフの記録</source>
        <translation>グラフの記録</translation>
    </message>
    <message>
        <source>この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します</source>
        <translation>この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>能力</translation>
    </message>
    <message>
        <source>グラフに表示する能力を選びます</source>
        <translation>グラフに表示する能力を選びます</translation>
    </message>
    <message>
        <source>選んだ点</source>
        <translation>選んだ点</translation>
    </message>
    <message>
        <source>キーボードかマウスで選んだ点のキャラクター、記録と値を表示します</source>
        <translation>キーボードかマウスで選んだ点のキャラクター、記録と値を表示します</translation>
    </message>
    <message>
        <source>成長グラフ</source>
        <translation>成長グラフ</translation>
    </message>
    <message>
        <source>キャラクターごとの能力のレベルを線で表示します。矢印キーで点を選び、Enterでその線を強調します</source>
        <translation>キャラクターごとの能力のレベルを線で表示します。矢印キーで点を選び、Enterでその線を強調します</translation>
    </message>
    <message>
        <source>成長の表</source>
        <translation>成長の表</translation>
    </message>
    <message>
        <source>グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します</source>
        <translation>グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します</translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation>表をコピー</translation>
    </message>
    <message>
        <source>表をタブ区切りのテキストとしてクリップボードにコピーします</source>
        <translation>表をタブ区切りのテキストとしてクリップボードにコピーします</translation>
    </message>
    <message>
        <source>画像で保存</source>
        <translation>画像で保存</translation>
    </message>
    <message>
        <source>グラフをPNG画像として保存します</source>
        <translation>グラフをPNG画像として保存します</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>この画面を閉じます</source>
        <translation>この画面を閉じます</translation>
    </message>
</context>
<context>
    <name>TDirectoryListBox</name>
    <message>
        <source>現在のフォルダはもうありません</source>
        <translation>現在のフォルダはもうありません</translation>
    </message>
    <message>
        <source>フォルダを開けません: %1</source>
        <translation>フォルダを開けません: %1</translation>
    </message>
</context>
<context>
    <name>TForm</name>
    <message>
        <source>縦スクロールバー</source>
        <translation>縦スクロールバー</translation>
    </message>
    <message>
        <source>横スクロールバー</source>
        <translation>横スクロールバー</translation>
    </message>
    <message>
        <source>画面に収まらない部分を表示します</source>
        <translation>画面に収まらない部分を表示します</translation>
    </message>
</context>
<context>
    <name>compare</name>
    <message>
        <source>古い記録</source>
        <translation>古い記録</translation>
    </message>
    <message>
        <source>新しい記録</source>
        <translation>新しい記録</translation>
    </message>
    <message>
        <source>品目</source>
        <translation>品目</translation>
    </message>
    <message>
        <source>古い</source>
        <translation>古い</translation>
    </message>
    <message>
        <source>新しい</source>
        <translation>新しい</translation>
    </message>
    <message>
        <source>差</source>
        <translation>差</translation>
    </message>
    <message>
        <source>新旧を入れ替える</source>
        <translation>新旧を入れ替える</translation>
    </message>
    <message>
        <source>この記録と比べる</source>
        <translation>この記録と比べる</translation>
    </message>
    <message>
        <source>比べる</source>
        <translation>比べる</translation>
    </message>
    <message>
        <source>記録の比較</source>
        <translation>記録の比較</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>作戦名</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>ターン</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1 項目が変わりました</source>
        <translation>%1 項目が変わりました</translation>
    </message>
    <message>
        <source>同じ内容です</source>
        <translation>同じ内容です</translation>
    </message>
</context>
<context>
    <name>history</name>
    <message>
        <source>履歴を記録する</source>
        <translation>履歴を記録する</translation>
    </message>
    <message>
        <source>履歴を消す…</source>
        <translation>履歴を消す…</translation>
    </message>
    <message>
        <source>履歴を消す</source>
        <translation>履歴を消す</translation>
    </message>
    <message>
        <source>記録した版を消します。元には戻せません。</source>
        <translation>記録した版を消します。元には戻せません。</translation>
    </message>
    <message>
        <source>この記録の履歴を消す</source>
        <translation>この記録の履歴を消す</translation>
    </message>
    <message>
        <source>すべての履歴を消す</source>
        <translation>すべての履歴を消す</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>履歴のファイルが読めないので別の名前で残し、新しい履歴を始めました: </source>
        <translation>履歴のファイルが読めないので別の名前で残し、新しい履歴を始めました: </translation>
    </message>
    <message>
        <source>履歴を見る</source>
        <translation>履歴を見る</translation>
    </message>
    <message>
        <source>記録の履歴</source>
        <translation>記録の履歴</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>記録した時刻</source>
        <translation>記録した時刻</translation>
    </message>
    <message>
        <source>変更</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>最初の版</source>
        <translation>最初の版</translation>
    </message>
    <message>
        <source>二つを比べる</source>
        <translation>二つを比べる</translation>
    </message>
    <message>
        <source>この版を書き出す…</source>
        <translation>この版を書き出す…</translation>
    </message>
    <message>
        <source>版を書き出す</source>
        <translation>版を書き出す</translation>
    </message>
    <message>
        <source>次のファイルを置き換えますか？</source>
        <translation>次のファイルを置き換えますか？</translation>
    </message>
    <message>
        <source>これはゲームの記録です。</source>
        <translation>これはゲームの記録です。</translation>
    </message>
    <message>
        <source>置き換える</source>
        <translation>置き換える</translation>
    </message>
    <message>
        <source>書き出しました: </source>
        <translation>書き出しました: </translation>
    </message>
    <message>
        <source>書き出せませんでした: </source>
        <translation>書き出せませんでした: </translation>
    </message>
    <message>
        <source>%1 版を記録しています</source>
        <translation>%1 版を記録しています</translation>
    </message>
    <message>
        <source>この記録の履歴はありません</source>
        <translation>この記録の履歴はありません</translation>
    </message>
    <message>
        <source>履歴が使えません: </source>
        <translation>履歴が使えません: </translation>
    </message>
    <message>
        <source>成長を見る</source>
        <translation>成長を見る</translation>
    </message>
    <message>
        <source>成長グラフ</source>
        <translation>成長グラフ</translation>
    </message>
    <message>
        <source>この記録の版</source>
        <translation>この記録の版</translation>
    </message>
    <message>
        <source>フォルダの記録</source>
        <translation>フォルダの記録</translation>
    </message>
    <message>
        <source>版</source>
        <translation>版</translation>
    </message>
    <message>
        <source>表をコピー</source>
        <translation>表をコピー</translation>
    </message>
    <message>
        <source>表をコピーしました</source>
        <translation>表をコピーしました</translation>
    </message>
    <message>
        <source>画像で保存…</source>
        <translation>画像で保存…</translation>
    </message>
    <message>
        <source>画像を保存</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>記録がありません</source>
        <translation>記録がありません</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>ぽむッ！</source>
        <translation>ぽむッ！</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Tessaline For WIN のデータを解析するやつ</source>
        <translation>Tessaline For WIN のデータを解析するやつ</translation>
    </message>
    <message>
        <source>TL解析</source>
        <translation>TL解析</translation>
    </message>
    <message>
        <source>Tessaline For WIN の記録ファイルを表示し、その能力・装備・在庫の一覧を作ります。</source>
        <translation>Tessaline For WIN の記録ファイルを表示し、その能力・装備・在庫の一覧を作ります。</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>このページの言語を選びます。選んだ言語は次の訪問でも使います</source>
        <translation>このページの言語を選びます。選んだ言語は次の訪問でも使います</translation>
    </message>
    <message>
        <source>記録の選択</source>
        <translation>記録の選択</translation>
    </message>
    <message>
        <source>フォルダを開く</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>ファイルを選ぶ</source>
        <translation>ファイルを選ぶ</translation>
    </message>
    <message>
        <source>開いているフォルダ</source>
        <translation>開いているフォルダ</translation>
    </message>
    <message>
        <source>フォルダ</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>此処は何処？</source>
        <translation>此処は何処？</translation>
    </message>
    <message>
        <source>記録ファイル</source>
        <translation>記録ファイル</translation>
    </message>
    <message>
        <source>ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね</source>
        <translation>ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね</translation>
    </message>
    <message>
        <source>ファイルに保存</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <source>テキストファイルを生成します。</source>
        <translation>テキストファイルを生成します。</translation>
    </message>
    <message>
        <source>選んだ記録を、次に選ぶ記録と比べます</source>
        <translation>選んだ記録を、次に選ぶ記録と比べます</translation>
    </message>
    <message>
        <source>%1 と比べます。もう一つの記録を選んで「%2」を押します。</source>
        <translation>%1 と比べます。もう一つの記録を選んで「%2」を押します。</translation>
    </message>
    <message>
        <source>記録ファイルをこのページにドロップしても開けます。記録はこのページの外へ送られません。</source>
        <translation>記録ファイルをこのページにドロップしても開けます。記録はこのページの外へ送られません。</translation>
    </message>
    <message>
        <source>フォルダを開けませんでした: %1</source>
        <translation>フォルダを開けませんでした: %1</translation>
    </message>
    <message>
        <source>フォルダが選ばれなかったか、その読み書きが許可されませんでした</source>
        <translation>フォルダが選ばれなかったか、その読み書きが許可されませんでした</translation>
    </message>
    <message>
        <source>フォルダの読み書きが許可されませんでした</source>
        <translation>フォルダの読み書きが許可されませんでした</translation>
    </message>
    <message>
        <source>フォルダが見つかりません</source>
        <translation>フォルダが見つかりません</translation>
    </message>
    <message>
        <source>ブラウザがこのフォルダを開くことを認めていません</source>
        <translation>ブラウザがこのフォルダを開くことを認めていません</translation>
    </message>
    <message>
        <source>フォルダではありません</source>
        <translation>フォルダではありません</translation>
    </message>
    <message>
        <source>記録</source>
        <translation>記録</translation>
    </message>
    <message>
        <source> 作戦名</source>
        <translation> 作戦名</translation>
    </message>
    <message>
        <source>作戦名</source>
        <translation>作戦名</translation>
    </message>
    <message>
        <source>作戦名を表示します</source>
        <translation>作戦名を表示します</translation>
    </message>
    <message>
        <source>編成</source>
        <translation>編成</translation>
    </message>
    <message>
        <source>ターン</source>
        <translation>ターン</translation>
    </message>
    <message>
        <source>ターン数か編成かを表示します</source>
        <translation>ターン数か編成かを表示します</translation>
    </message>
    <message>
        <source>コメント</source>
        <translation>コメント</translation>
    </message>
    <message>
        <source>コメントを表示します</source>
        <translation>コメントを表示します</translation>
    </message>
    <message>
        <source>展開イメージ</source>
        <translation>展開イメージ</translation>
    </message>
    <message>
        <source>展開イメージを表示します</source>
        <translation>展開イメージを表示します</translation>
    </message>
    <message>
        <source>キャラクター一覧</source>
        <translation>キャラクター一覧</translation>
    </message>
    <message>
        <source>処理状況</source>
        <translation>処理状況</translation>
    </message>
    <message>
        <source>処理状況を表示します</source>
        <translation>処理状況を表示します</translation>
    </message>
    <message>
        <source>履歴を表示している記録</source>
        <translation>履歴を表示している記録</translation>
    </message>
    <message>
        <source>履歴の状態</source>
        <translation>履歴の状態</translation>
    </message>
    <message>
        <source>記録した版</source>
        <translation>記録した版</translation>
    </message>
    <message>
        <source>記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます</source>
        <translation>記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます</translation>
    </message>
    <message>
        <source>選ぶ</source>
        <translation>選ぶ</translation>
    </message>
    <message>
        <source>選んだ二つの版を、古い版から新しい版へ比べます</source>
        <translation>選んだ二つの版を、古い版から新しい版へ比べます</translation>
    </message>
    <message>
        <source>選んだ版を記録のファイルとしてダウンロードします</source>
        <translation>選んだ版を記録のファイルとしてダウンロードします</translation>
    </message>
    <message>
        <source>この記録の版ごとの成長をグラフで表示します</source>
        <translation>この記録の版ごとの成長をグラフで表示します</translation>
    </message>
    <message>
        <source>選んだ版の作戦名を表示します</source>
        <translation>選んだ版の作戦名を表示します</translation>
    </message>
    <message>
        <source>選んだ版のターン数か編成かを表示します</source>
        <translation>選んだ版のターン数か編成かを表示します</translation>
    </message>
    <message>
        <source>選んだ版のコメントを表示します</source>
        <translation>選んだ版のコメントを表示します</translation>
    </message>
    <message>
        <source>グラフの記録</source>
        <translation>グラフの記録</translation>
    </message>
    <message>
        <source>この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します</source>
        <translation>この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します</translation>
    </message>
    <message>
        <source>能力</source>
        <translation>能力</translation>
    </message>
    <message>
        <source>グラフに表示する能力を選びます</source>
        <translation>グラフに表示する能力を選びます</translation>
    </message>
    <message>
        <source>選んだ点</source>
        <translation>選んだ点</translation>
    </message>
    <message>
        <source>矢印キーで点を選び、Enterでその線を強調します</source>
        <translation>矢印キーで点を選び、Enterでその線を強調します</translation>
    </message>
    <message>
        <source>キャラクター</source>
        <translation>キャラクター</translation>
    </message>
    <message>
        <source>成長の表</source>
        <translation>成長の表</translation>
    </message>
    <message>
        <source>グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します</source>
        <translation>グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します</translation>
    </message>
    <message>
        <source>ゲームの記録ファイル（%1、ふつうはゲームのフォルダにあります）を選んでください。</source>
        <translation>ゲームの記録ファイル（%1、ふつうはゲームのフォルダにあります）を選んでください。</translation>
    </message>
    <message>
        <source>記録はこのページの外へ送られません。</source>
        <translation>記録はこのページの外へ送られません。</translation>
    </message>
    <message>
        <source>フォルダを選ぶ</source>
        <translation>フォルダを選ぶ</translation>
    </message>
    <message>
        <source>%1（このブラウザではレポートはダウンロードで届きます）</source>
        <translation>%1（このブラウザではレポートはダウンロードで届きます）</translation>
    </message>
</context>
<context>
    <name>pomu</name>
    <message>
        <source>Shows Tessaline For WIN save records and writes their reports.</source>
        <translation>Tessaline For WIN の記録を表示し、結果ファイルを書き出します。</translation>
    </message>
    <message>
        <source>A folder to open, or a record to open its folder with, the record selected and shown.</source>
        <translation>開くフォルダ、または記録（そのフォルダを開き、記録を選んで表示します）。</translation>
    </message>
    <message>
        <source>pomu --compare OLD NEW: opens the compare window of two records, OLD the older, showing what changed from OLD to NEW.</source>
        <translation>pomu --compare OLD NEW: 二つの記録の比較画面を開き、古い記録 OLD から新しい記録 NEW への変化を表示します。</translation>
    </message>
    <message>
        <source>pomu --history RECORD: opens the history window of a record: every version of it that pomu has seen.</source>
        <translation>pomu --history RECORD: 記録の履歴画面を開きます（pomu が見たその記録のすべての版）。</translation>
    </message>
    <message>
        <source>Speaks LANGUAGE: ja (Japanese) or en (English); else the language of POMU_LANG or the system&apos;s.</source>
        <translation>表示の言語 LANGUAGE: ja（日本語）か en（英語）。指定がなければ POMU_LANG かシステムの言語。</translation>
    </message>
    <message>
        <source>give --compare or --history, not both</source>
        <translation>--compare と --history は同時に指定できません</translation>
    </message>
    <message>
        <source>--compare takes two records, OLD and NEW</source>
        <translation>--compare には二つの記録 OLD と NEW を指定してください</translation>
    </message>
    <message>
        <source>--history takes one record</source>
        <translation>--history には記録を一つ指定してください</translation>
    </message>
    <message>
        <source>give at most one PATH</source>
        <translation>PATH は一つまでです</translation>
    </message>
    <message>
        <source>%1: no such file or folder</source>
        <translation>%1: そのようなファイルもフォルダもありません</translation>
    </message>
    <message>
        <source>%1: a folder, not a record</source>
        <translation>%1: 記録ではなくフォルダです</translation>
    </message>
    <message>
        <source>pomu: %1
Try &apos;pomu --help&apos; for more information.
</source>
        <translation>pomu: %1
詳しくは &apos;pomu --help&apos; をご覧ください。
</translation>
    </message>
    <message>
        <source>--lang takes ja or en</source>
        <translation>--lang には ja か en を指定してください</translation>
    </message>
</context>
<context>
    <name>pomu-report</name>
    <message>
        <source>%1: no record %2</source>
        <translation>%1: 記録 %2 がありません</translation>
    </message>
    <message>
        <source>history: %1</source>
        <translation>履歴: %1</translation>
    </message>
    <message>
        <source>%1: cannot read the list of records (%2)</source>
        <translation>%1: 記録の一覧が読めません (%2)</translation>
    </message>
    <message>
        <source>%1: a name holds a NUL byte; for names separated by NUL bytes, add -0</source>
        <translation>%1: 名前に NUL バイトがあります。NUL バイトで区切った名前には -0 を付けてください</translation>
    </message>
    <message>
        <source>%1: no records (%2)</source>
        <translation>%1: 記録がありません (%2)</translation>
    </message>
    <message>
        <source>%1: not kept in the history (%2)</source>
        <translation>%1: 履歴に記録できません (%2)</translation>
    </message>
    <message>
        <source>%1: its reports would replace those of %2</source>
        <translation>%1: 結果ファイルが %2 の結果ファイルを置き換えてしまいます</translation>
    </message>
    <message>
        <source>Try &apos;pomu-report --help&apos; for more information.
</source>
        <translation>詳しくは &apos;pomu-report --help&apos; をご覧ください。
</translation>
    </message>
    <message>
        <source>standard output: %1</source>
        <translation>標準出力: %1</translation>
    </message>
    <message>
        <source>history: no folder for it (set POMU_HISTORY or HOME)</source>
        <translation>履歴: 置き場所のフォルダがありません (POMU_HISTORY か HOME を設定してください)</translation>
    </message>
    <message>
        <source>history: %1 was no history of records; kept as %2, and a new one begun</source>
        <translation>履歴: %1 は記録の履歴ではありませんでした。%2 として残し、新しい履歴を始めました</translation>
    </message>
    <message>
        <source>--history-export: N is a version&apos;s number, from 1: %1</source>
        <translation>--history-export: N は 1 から始まる版の番号です: %1</translation>
    </message>
    <message>
        <source>%1: no version %2 (%3 kept)</source>
        <translation>%1: 版 %2 はありません (記録した版は %3)</translation>
    </message>
    <message>
        <source>%1: %2 (replace it with --force)</source>
        <translation>%1: %2 (置き換えるには --force)</translation>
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

記録 FILE ごとに、能力 (.DAT)、装備 (.WPN)、在庫 (.ZST) の三つの結果ファイルをその記録の
横に書き出します。FILE は記録と同じ名前のどのファイルでもかまいません（RECORD01.DAT でも
RECORD01.BIN を読みます）。FOLDER はその中の記録すべてです（RECORD*.BIN、大文字と小文字は
区別せず、名前の順）。何度指定された記録も一度だけ処理します。

  --view             何も書かず、記録ごとに作戦名、ターンか編成、コメントとキャラクター
                     一覧（セルはタブ区切り）を UTF-8 で表示します
  --json             何も書かず、記録ごとに JSON を一行ずつ表示します (JSON Lines)
  --csv              何も書かず、記録のキャラクターごとに CSV を一行ずつ表示します
                     （表計算ソフト向けに、バイト順マーク付きの UTF-8）
  --diff OLD NEW     記録 OLD から記録 NEW への変化を表示します（--json なら JSON）。
                     終了コードは、同じなら 0、違えば 1
  --remember         結果ファイルを書かず、記録の今の内容を記録の履歴に残します
                     （画面と同じく、何度見ても同じ版は一度だけ）
  --history RECORD   RECORD の記録した版を、古いものを 1 として番号順に表示します:
                     最初に見た時刻 (UTC)、ターンか編成、作戦名、大きさ
  --history-export RECORD N OUT
                     RECORD の版 N をそのままファイル OUT に書き出します（既にある
                     ファイルは --force のときだけ置き換えます）
  --series           何も書かず、成長グラフの数値を表示します: 記録とキャラクター
                     ごとに一行、各能力のレベル/ポイント/上限をグラフの順に
                     （--history RECORD なら RECORD の版ごと）
  --output-dir DIR   結果ファイルを記録の横ではなくフォルダ DIR に書き出します
  --files-from FILE  FILE に一行に一つずつ書かれた記録も処理します（&apos;-&apos; は標準入力）
  -0                 --files-from の FILE の名前は NUL バイトで区切られています
  --lang LANGUAGE    表示の言語 LANGUAGE: ja（日本語）か en（英語）。指定がなければ
                     POMU_LANG かシステムの言語（結果ファイルはどちらでも同じ）
  --help             このヘルプを表示します
  --version          バージョンを表示します

記録の履歴は、POMU_HISTORY で指定したファイル、なければユーザーのデータフォルダ
（Linux では ~/.local/share/pomu、Windows では %LOCALAPPDATA%\pomu）の history.sqlite です。

終了コード: すべてのファイルが成功すれば 0、失敗があれば 1、使い方の誤りは 2。
</translation>
    </message>
    <message>
        <source>choose one of --view, --json, --csv, --diff, --remember, --history, --history-export and --series</source>
        <translation>--view、--json、--csv、--diff、--remember、--history、--history-export、--series のどれか一つを選んでください</translation>
    </message>
    <message>
        <source>--lang takes ja or en</source>
        <translation>--lang には ja か en を指定してください</translation>
    </message>
    <message>
        <source>--output-dir needs a folder</source>
        <translation>--output-dir にはフォルダを指定してください</translation>
    </message>
    <message>
        <source>--files-from needs a file</source>
        <translation>--files-from にはファイルを指定してください</translation>
    </message>
    <message>
        <source>--output-dir goes with writing reports</source>
        <translation>--output-dir は結果ファイルを書くときだけ使えます</translation>
    </message>
    <message>
        <source>-0 goes with --files-from</source>
        <translation>-0 は --files-from と使います</translation>
    </message>
    <message>
        <source>--force goes with --history-export</source>
        <translation>--force は --history-export と使います</translation>
    </message>
    <message>
        <source>--diff takes two records, OLD and NEW</source>
        <translation>--diff には二つの記録 OLD と NEW を指定してください</translation>
    </message>
    <message>
        <source>--history takes one RECORD</source>
        <translation>--history には記録 RECORD を一つ指定してください</translation>
    </message>
    <message>
        <source>--history-export takes RECORD, N and OUT</source>
        <translation>--history-export には RECORD、N、OUT を指定してください</translation>
    </message>
    <message>
        <source>no record given</source>
        <translation>記録が指定されていません</translation>
    </message>
    <message>
        <source>choose one of --json and --csv</source>
        <translation>--json と --csv のどちらか一つを選んでください</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>知らないオプションです: %1</translation>
    </message>
</context>
<context>
    <name>status</name>
    <message>
        <source>シナリオファイルが見つかりません</source>
        <translation>シナリオファイルが見つかりません</translation>
    </message>
    <message>
        <source>結果ファイルが作成できません</source>
        <translation>結果ファイルが作成できません</translation>
    </message>
    <message>
        <source>結果ファイルがクローズできません</source>
        <translation>結果ファイルがクローズできません</translation>
    </message>
    <message>
        <source>処理を開始します。</source>
        <translation>処理を開始します。</translation>
    </message>
    <message>
        <source>ファイル作成完了</source>
        <translation>ファイル作成完了</translation>
    </message>
</context>
<context>
    <name>view</name>
    <message>
        <source> 編成</source>
        <translation> 編成</translation>
    </message>
    <message>
        <source>%1&#x3000;ターン</source>
        <translation>%1&#x3000;ターン</translation>
    </message>
</context>
</TS>
