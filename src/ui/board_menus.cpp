/*
 * Holds the board window's menus, with their entries and shortcuts, as a single constant table.
 * Each row pairs a name with a pointer to a member of BoardView, not with a control itself, so the
 * table needs no view object and can be applied to whichever one is at hand.
 */
#include "ui/board_menus.h"

namespace qm::ui {

// The values after the shortcut go by position: "false, true" on mnuExit means not checkable, with
// a separator before it. To set a later field the earlier ones must be written out, as mnuStrength
// does before its submenu. An empty QKeySequence means no shortcut.
const std::vector<MenuLayout>& BoardMenus() {
    using V = BoardView;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and callers share one table.
    static const std::vector<MenuLayout> kMenus = {
        {"File",
         &V::File,
         {
             {"New", &V::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
             {"Open", &V::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
             {"mnuSave", &V::mnuSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
             {"mnuSaveAs", &V::mnuSaveAs, QKeySequence(Qt::Key_F12)},
             {"mnuExit", &V::mnuExit, QKeySequence(Qt::CTRL | Qt::Key_X), false, true},
         }},
        {"mnuDetails",
         &V::mnuDetails,
         {
             {"mnuPeopleDetails", &V::mnuPeopleDetails, QKeySequence(Qt::CTRL | Qt::Key_D), true},
             {"mnuItemDetails", &V::mnuItemDetails, QKeySequence(Qt::CTRL | Qt::Key_I)},
             {"mnuSummaryTerrain", &V::mnuSummaryTerrain, QKeySequence(Qt::CTRL | Qt::Key_T)},
         }},
        {"mnuOptions",
         &V::mnuOptions,
         {
             {"mnuDefaultFilepath", &V::mnuDefaultFilepath, QKeySequence()},
             {"mnuSummary", &V::mnuSummary, QKeySequence(), true},
             {"mnuQMK", &V::mnuQMK, QKeySequence(), true},
             {"mnuStrength",
              &V::mnuStrength,
              QKeySequence(),
              false,
              false,
              {
                  {"mnuStrengthClassic", &V::mnuStrengthClassic, QKeySequence(), true},
                  {"mnuStrengthStrong", &V::mnuStrengthStrong, QKeySequence(), true},
              },
              true},
             {"mnuHost", &V::mnuHost, QKeySequence(), false, true},
         }},
        {"mnuTools",
         &V::mnuTools,
         {
             {"mnuConvertFile", &V::mnuConvertFile, QKeySequence()},
         }},
        {"Help",
         &V::Help,
         {
             {"mnuHelp", &V::mnuHelp, QKeySequence(Qt::Key_F1)},
             {"mnuGetStarted", &V::mnuGetStarted, QKeySequence()},
             {"mnuAbout", &V::mnuAbout, QKeySequence()},
         }},
    };
    return kMenus;
}

}  // namespace qm::ui
