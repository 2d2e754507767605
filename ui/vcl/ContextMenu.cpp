#include "ui/vcl/ContextMenu.h"

#include <QKeyEvent>

namespace vcl {

namespace {

// Takes the Menu key and Shift+F10 before the view or the platform turns them into anything
// else, and answers them as a context menu of the current item.
class ContextKeys : public QObject {
  public:
    ContextKeys(QAbstractItemView* view, std::function<void(int, QPoint)> open)
        : QObject(view), view_(view), open_(std::move(open)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (key->key() != Qt::Key_Menu && !shiftF10) return false;
        const QModelIndex current = view_->currentIndex();
        if (current.isValid()) {
            const QRect item = view_->visualRect(current);
            open_(current.row(), view_->viewport()->mapToGlobal(item.bottomLeft()));
        }
        return true;
    }

  private:
    QAbstractItemView* view_;
    std::function<void(int, QPoint)> open_;
};

}  // namespace

void OnItemContextMenu(QAbstractItemView* view, std::function<void(int row, QPoint at)> open) {
    view->installEventFilter(new ContextKeys(view, open));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(view, &QWidget::customContextMenuRequested, view,
                     [view, open](const QPoint& pos) {
                         // Keys were answered above; this is the mouse, over the viewport.
                         const QModelIndex item = view->indexAt(pos);
                         if (item.isValid()) open(item.row(), view->viewport()->mapToGlobal(pos));
                     });
}

}  // namespace vcl
