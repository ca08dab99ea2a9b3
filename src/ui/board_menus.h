#pragma once

#include <QKeySequence>
#include <vector>

#include "core/board_view.h"

namespace qm::ui {

// The board window's menu bar: each entry is a control of the view model,
// pressed by its name. Shortcuts belong to the window, not to the model.
struct MenuItemLayout {
    const char* name;
    Control BoardView::*control;
    QKeySequence shortcut;
    bool checkable = false;
    bool separatorBefore = false;
    std::vector<MenuItemLayout> submenu = {};  // an entry that opens a menu of its own
    bool exclusive = false;  // a submenu whose entries are one choice: radio marks
};

struct MenuLayout {
    const char* name;
    Control BoardView::*control;
    std::vector<MenuItemLayout> entries;
};

const std::vector<MenuLayout>& BoardMenus();

}  // namespace qm::ui
