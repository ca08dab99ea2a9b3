#pragma once

#include <QStyledItemDelegate>

class QListWidgetItem;

namespace qm {
struct SavedGameDetails;
}

namespace qm::ui {

// Draws an entry of the saved-games list on two lines: the file's name with
// the time it was last saved, and under it its scenario, players and whose
// turn it is, or why the file does not read as a game. The entry's text
// stays the file's name, so that the list is chosen from as before.
class SavedGameDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Puts the details on the item: the lines drawn, its tooltip and what
    // assistive technology reads out.
    static void Describe(QListWidgetItem* item, const SavedGameDetails& details);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace qm::ui
