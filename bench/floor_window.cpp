// The floor of start-up: the main window's controls with the same texts, made directly of
// Qt widgets with no component layer, ended right after the first paint like
// POMU_QUIT_AFTER_FIRST_PAINT=1 pomu. With --empty: an empty window of the same size.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <cstring>

#include "support/first_paint_stamp.h"

namespace {

// Times the start of a window built from bare Qt widgets, so that the cost of a component layer
// can be told apart. The scale is worked out from the screen before anything is placed, since each
// rectangle is multiplied by it. The paint filter goes on the window before it is shown; at the
// first paint it queues the stamp and the quit, which end the event loop.
class QuitAfterPaint : public QObject {
  protected:
    // Returns false so that the window still handles the event itself; the filter only notes it.
    // Paints after the first are passed over, so one stamp is queued.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // A filter runs before the window has handled the event. The zero timer fires once
            // control is back in the event loop, so the stamp is taken after this paint, not
            // before it.
            QTimer::singleShot(0, qApp, [] {
                pomu::WriteFirstPaintStamp();
                QApplication::quit();
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

// Zero until main sets it, which would shrink every rectangle to nothing.
double scale;
// At 96 dpi the scale is 0.8, so At(8, 40, 145, 97) gives 6, 32, 116, 78.
QRect At(int x, int y, int w, int h) {
    return QRect(qRound(x * scale), qRound(y * scale), qRound(w * scale), qRound(h * scale));
}

// The parent owns the widget and deletes it, so callers may drop the pointer.
template <typename W>
W* Make(QWidget* parent, QRect bounds, const char* tip) {
    auto* w = new W(parent);
    w->setGeometry(bounds);
    w->setFixedSize(bounds.size());
    w->setToolTip(QString::fromUtf8(tip));
    return w;
}

void BuildControls(QWidget& window) {
    auto* drives = Make<QComboBox>(&window, At(8, 8, 145, 21), "ふろっぺいを指定しないでね");
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) drives->addItem(v.rootPath());
    auto* dirs = Make<QListWidget>(&window, At(8, 40, 145, 97), "此処は何処？");
    QDir here = QDir::current();
    // Climbs from the current folder until cdUp fails at the root, putting each name in front, so
    // the outermost folder ends on top and the subfolders follow below.
    for (QDir up = here;;) {
        dirs->insertItem(0, up.dirName());
        if (!up.cdUp()) break;
    }
    dirs->addItems(here.entryList(QDir::Dirs | QDir::NoDotAndDotDot));
    auto* files = Make<QListWidget>(&window, At(8, 144, 145, 321),
                                    "ＴＬｆｏｒＷＩＮ以外のファイルを指定しないでね");
    files->addItems(here.entryList({QStringLiteral("RECORD*.BIN")}, QDir::Files));
    auto* filter = Make<QComboBox>(&window, At(8, 472, 145, 23), "変えて欲しくないな～");
    filter->addItems({QStringLiteral("TL1 For WIN "), QString::fromUtf8("すべてのﾌｧｲﾙ (*.*)")});
    Make<QLineEdit>(&window, At(168, 8, 385, 23), "作戦名を表示します")
        ->setText(QString::fromUtf8(" 作戦名"));
    Make<QLineEdit>(&window, At(560, 8, 121, 21), "ターン数か編成かを表示します")
        ->setText(QString::fromUtf8("編成"));
    Make<QLineEdit>(&window, At(168, 40, 513, 23), "コメントを表示します")
        ->setText(QString::fromUtf8("コメント"));
    auto* grid = Make<QTableWidget>(&window, At(168, 80, 513, 385), "展開イメージを表示します");
    grid->setRowCount(22);
    grid->setColumnCount(12);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setDefaultSectionSize(qRound(64 * scale));
    grid->verticalHeader()->setDefaultSectionSize(qRound(24 * scale));
    for (int r = 0; r < 22; ++r) {
        for (int c = 0; c < 12; ++c) grid->setItem(r, c, new QTableWidgetItem());
    }
    Make<QLineEdit>(&window, At(168, 468, 513, 23), "処理状況を表示します")
        ->setText(QString::fromUtf8("処理状況"));
    const struct {
        int x;
        const char* text;
        const char* tip;
        QStyle::StandardPixmap icon;
    } buttons[] = {
        {8, "ファイルに保存", "テキストファイルを生成します。", QStyle::SP_DialogOkButton},
        {144, "ｷｬﾝｾﾙ", "一体何をキャンセルするのであろうか？", QStyle::SP_DialogCancelButton},
        {280, "PASSWORD", "パスワードを入力したいんですかぁ～？", QStyle::SP_CustomBase},
        {416, "自爆", "ポチッとな", QStyle::SP_CustomBase},
        {552, "終了します", "終了しちゃいますよ～  いいんですかぁ～？",
         QStyle::SP_DialogCloseButton},
    };
    for (const auto& b : buttons) {
        auto* button = Make<QPushButton>(&window, At(b.x, 504, 129, 25), b.tip);
        button->setText(QString::fromUtf8(b.text));
        // SP_CustomBase stands for "no icon" in the table above.
        if (b.icon != QStyle::SP_CustomBase) button->setIcon(window.style()->standardIcon(b.icon));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // 120 dpi is scale 1, the size the coordinates are written for.
    scale = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 120.0;
    QWidget window;
    QFont font;
    font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    // In pixels, so that the text follows the same scale as the rectangles: 12 at 96 dpi.
    font.setPixelSize(qRound(15 * scale));
    window.setFont(font);
    window.setWindowTitle(QString::fromUtf8("Tessaline For WIN のデータを解析するやつ"));
    window.resize(qRound(696 * scale), qRound(532 * scale));
    // Looked at after QApplication has taken its own options out of argv.
    if (!(argc > 1 && std::strcmp(argv[1], "--empty") == 0)) BuildControls(window);
    QuitAfterPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
