/*
 * Holds a constant table that pairs the names the page asks by with Japanese texts marked for
 * translation, and hands it out as a read-only view. Nothing is translated, looked up or filled in
 * here: a caller walks the entries, turns each text into the language it needs and passes it on
 * under its name. The names are plain strings shared with the page, so renaming one means changing
 * the place that asks for it as well. Texts with %1 or %2 are patterns whose values are put in
 * later.
 */
#include "export/page_words.h"

#include <array>

namespace pomu::web {

namespace {

// The array takes its length from its entries, so a new text needs no count changed. Each name
// occurs once. The names ending in "Error" are matched against the failure names the browser
// reports, so their spelling must stay exactly as it is. The number marks must survive an edit:
// "compareMarked" needs both %1 and %2, while "folderFailed" needs %1. "operationBox" starts with
// a space and "operation" does not, so they are two different texts. The two adjacent literals of
// "dropHint" join into one text with nothing between them.
constexpr std::array kPageWords = {
    // The page and its manifest.
    NamedText{"title", POMU_TR("page", "Tessaline For WIN のデータを解析するやつ")},
    NamedText{"shortName", POMU_TR("page", "TL解析")},
    NamedText{
        "description",
        POMU_TR(
            "page",
            "Tessaline For WIN の記録ファイルを表示し、その能力・装備・在庫の一覧を作ります。")},
    NamedText{"language", POMU_TR("page", "言語")},
    NamedText{"languageHint",
              POMU_TR("page", "このページの言語を選びます。選んだ言語は次の訪問でも使います")},
    // Choosing records.
    NamedText{"selectors", POMU_TR("page", "記録の選択")},
    NamedText{"openFolder", POMU_TR("page", "フォルダを開く")},
    NamedText{"chooseFiles", POMU_TR("page", "ファイルを選ぶ")},
    NamedText{"chooseFolder", POMU_TR("page", "フォルダを選ぶ")},
    NamedText{"chosenFolder", POMU_TR("page", "%1（このブラウザではレポートはダウンロードで届きます）")},
    NamedText{"openedFolder", POMU_TR("page", "開いているフォルダ")},
    NamedText{"folders", POMU_TR("page", "フォルダ")},
    NamedText{"foldersHint", POMU_TR("page", "此処は何処？")},
    NamedText{"files", POMU_TR("page", "記録ファイル")},
    NamedText{"filesHint", POMU_TR("page", "ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね")},
    NamedText{"save", POMU_TR("page", "ファイルに保存")},
    NamedText{"saveHint", POMU_TR("page", "テキストファイルを生成します。")},
    NamedText{"compareHint", POMU_TR("page", "選んだ記録を、次に選ぶ記録と比べます")},
    NamedText{"compareMarked",
              POMU_TR("page", "%1 と比べます。もう一つの記録を選んで「%2」を押します。")},
    NamedText{"firstVisitWhat",
              POMU_TR("page", "ゲームの記録ファイル（%1、ふつうはゲームのフォルダにあります）を選んでください。")},
    NamedText{"firstVisitPrivate", POMU_TR("page", "記録はこのページの外へ送られません。")},
    NamedText{"dropHint", POMU_TR("page",
                                  "記録ファイルをこのページにドロップしても開けます。記録はこのペー"
                                  "ジの外へ送られません。")},
    // Why a folder could not be opened (by the browser's name of the failure), and what is said.
    NamedText{"folderFailed", POMU_TR("page", "フォルダを開けませんでした: %1")},
    NamedText{"AbortError",
              POMU_TR("page", "フォルダが選ばれなかったか、その読み書きが許可されませんでした")},
    NamedText{"NotAllowedError", POMU_TR("page", "フォルダの読み書きが許可されませんでした")},
    NamedText{"NotFoundError", POMU_TR("page", "フォルダが見つかりません")},
    NamedText{"SecurityError", POMU_TR("page", "ブラウザがこのフォルダを開くことを認めていません")},
    NamedText{"TypeMismatchError", POMU_TR("page", "フォルダではありません")},
    // The record.
    NamedText{"record", POMU_TR("page", "記録")},
    NamedText{"operationBox", POMU_TR("page", " 作戦名")},
    NamedText{"operation", POMU_TR("page", "作戦名")},
    NamedText{"operationHint", POMU_TR("page", "作戦名を表示します")},
    NamedText{"turnBox", POMU_TR("page", "編成")},
    NamedText{"turn", POMU_TR("page", "ターン")},
    NamedText{"turnHint", POMU_TR("page", "ターン数か編成かを表示します")},
    NamedText{"comment", POMU_TR("page", "コメント")},
    NamedText{"commentHint", POMU_TR("page", "コメントを表示します")},
    NamedText{"grid", POMU_TR("page", "展開イメージ")},
    NamedText{"gridHint", POMU_TR("page", "展開イメージを表示します")},
    NamedText{"characters", POMU_TR("page", "キャラクター一覧")},
    NamedText{"status", POMU_TR("page", "処理状況")},
    NamedText{"statusHint", POMU_TR("page", "処理状況を表示します")},
    // The history.
    NamedText{"historySlot", POMU_TR("page", "履歴を表示している記録")},
    NamedText{"historyState", POMU_TR("page", "履歴の状態")},
    NamedText{"versions", POMU_TR("page", "記録した版")},
    NamedText{
        "versionsHint",
        POMU_TR("page",
                "記録した版を新しい順に表示します。一つ選ぶとその内容を、二つ選ぶと比べられます")},
    NamedText{"choose", POMU_TR("page", "選ぶ")},
    NamedText{"compareTwoHint", POMU_TR("page", "選んだ二つの版を、古い版から新しい版へ比べます")},
    NamedText{"exportHint", POMU_TR("page", "選んだ版を記録のファイルとしてダウンロードします")},
    NamedText{"growthHint", POMU_TR("page", "この記録の版ごとの成長をグラフで表示します")},
    NamedText{"versionOperationHint", POMU_TR("page", "選んだ版の作戦名を表示します")},
    NamedText{"versionTurnHint", POMU_TR("page", "選んだ版のターン数か編成かを表示します")},
    NamedText{"versionCommentHint", POMU_TR("page", "選んだ版のコメントを表示します")},
    // The growth chart.
    NamedText{"chartSource", POMU_TR("page", "グラフの記録")},
    NamedText{
        "chartSourceHint",
        POMU_TR("page", "この記録の版を記録した順に、またはフォルダの記録を一覧の順に表示します")},
    NamedText{"ability", POMU_TR("page", "能力")},
    NamedText{"abilityHint", POMU_TR("page", "グラフに表示する能力を選びます")},
    NamedText{"chosenPoint", POMU_TR("page", "選んだ点")},
    NamedText{"chartKeys", POMU_TR("page", "矢印キーで点を選び、Enterでその線を強調します")},
    NamedText{"legend", POMU_TR("page", "キャラクター")},
    NamedText{"growthTable", POMU_TR("page", "成長の表")},
    NamedText{"growthTableHint",
              POMU_TR("page", "グラフと同じ値を、キャラクターごとの行、記録ごとの列で表示します")},
};

}  // namespace

// The table has static storage, so the span and its pointers hold for the whole run and callers
// need neither copy nor free anything. The span carries the table's length and order, so entries
// added above reach callers without a change here.
std::span<const NamedText> PageWords() { return kPageWords; }

}  // namespace pomu::web
