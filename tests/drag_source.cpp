// A drag source on the X display, as a file manager is one: a small window in the screen's
// top-left corner that, pressed, drags the files named on its command line (as URLs) and ends
// with the action the drop target answered: 0 copy, 1 move, 2 link, 3 ignored.
// Used by tests/windows_drop_check.sh to drop files onto pomu.exe under Wine.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

class DragSource : public QWidget {
  public:
    explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
        setWindowFlag(Qt::FramelessWindowHint);
        setWindowTitle("drag source");  // found by this title before the press
        setGeometry(0, 0, 100, 100);
    }

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setUrls(urls_);
        drag->setMimeData(data);
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction,
                                                 Qt::MoveAction);
        QApplication::exit(action == Qt::CopyAction   ? 0
                           : action == Qt::MoveAction ? 1
                           : action == Qt::LinkAction ? 2
                                                      : 3);
    }

  private:
    QList<QUrl> urls_;
};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QList<QUrl> urls;
    for (int i = 1; i < argc; ++i) urls << QUrl::fromLocalFile(QString::fromLocal8Bit(argv[i]));
    DragSource source(urls);
    source.show();
    return QApplication::exec();
}
