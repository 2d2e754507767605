#pragma once

#include <QAbstractItemView>
#include <QPoint>
#include <functional>

namespace vcl {

// Asks for an item view's context menu the three ways a user does: a right-click on an item,
// the Menu key, or Shift+F10 (the latter two for the current item). `open` gets the item's row
// and where to show the menu (global); a right-click beside the items asks for nothing.
void OnItemContextMenu(QAbstractItemView* view, std::function<void(int row, QPoint at)> open);

}  // namespace vcl
