/*
 * Gives Qt's accessibility layer its view of the board's squares and status line. Once the factory
 * is installed, Qt asks it for an interface when one is needed for an object, and a null answer
 * leaves that object to other factories. Pressing a square through its interface runs the cell's
 * own click callback.
 */
#include "ui/board_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/cell_widget.h"
#include "ui/status_label.h"

namespace qm::ui {
namespace {

// A square is pressed like a button; its name and description are the
// widget's own, kept up to date by the window.
class CellAccessible : public QAccessibleWidget {
  public:
    explicit CellAccessible(CellWidget* cell) : QAccessibleWidget(cell, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        auto* cell = static_cast<CellWidget*>(widget());
        // An empty std::function would throw when called, so a cell without a callback, like a
        // disabled one, falls through to the base class.
        if (action == pressAction() && cell->isEnabled() && cell->onClick) {
            cell->onClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
    if (auto* cell = qobject_cast<CellWidget*>(object)) {
        // Qt takes over the returned interface and deletes it, so no pointer is kept here.
        return new CellAccessible(cell);
    }
    if (auto* status = qobject_cast<StatusLabel*>(object)) {
        return new QAccessibleWidget(status, QAccessible::StatusBar);
    }
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
    // The static initialiser runs on the first call only, which keeps later calls from installing
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceSquare(QWidget* cell) {
    if (cell == nullptr) {
        return;
    }
    // This event only reports focus; it does not move the keyboard focus to the cell.
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

}  // namespace qm::ui
