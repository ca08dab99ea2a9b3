/*
 * Turns the details of a saved game into display strings kept on its list item, and later paints
 * the item from them. Describe has to run before an item shows its second line, since paint reads
 * nothing but the item's roles. Painting and measuring share the same padding and smaller font, so
 * the height asked for matches the lines drawn.
 */
#include "ui/saved_game_delegate.h"

#include <QApplication>
#include <QDateTime>
#include <QListWidgetItem>
#include <QLocale>
#include <QPainter>

#include "launcher/saved_game_details.h"
#include "platform/qt_text.h"

namespace qm::ui {
namespace {

// Numbered from one above Qt::UserRole, which leaves that role itself free for other data on the
// item.
enum Role { kDetailsRole = Qt::UserRole + 1, kSavedRole, kReadableRole };

constexpr int kPadding = 3;
constexpr int kIndent = 12;

// An unknown time gives an empty string, which the callers test for; otherwise the epoch seconds
// are shown in local time.
QString SavedWhen(const SavedGameDetails& d) {
    if (!d.savedAt) {
        return {};
    }
    const QDateTime when = QDateTime::fromSecsSinceEpoch(*d.savedAt).toLocalTime();
    return "saved " + QLocale().toString(when, QLocale::ShortFormat);
}

QString DetailsLine(const SavedGameDetails& d) {
    if (!d.readable) {
        return "Does not read as a game: " + ToQ(d.problem);
    }
    return ToQ(d.scenario) + QString::fromUtf8(" \u2014 ") + ToQ(d.players) +
           QString::fromUtf8(" \u2014 ") + ToQ(d.turn);
}

QFont DetailsFont(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * 0.9);
    return font;
}

}  // namespace

void SavedGameDelegate::Describe(QListWidgetItem* item, const SavedGameDetails& d) {
    const QString details = DetailsLine(d);
    const QString saved = SavedWhen(d);
    // A fresh item returns empty strings here while the details line is never empty, so the first
    // call always stores its data.
    if (item->data(kDetailsRole).toString() == details &&
        item->data(kSavedRole).toString() == saved) {
        return;
    }
    item->setData(kDetailsRole, details);
    item->setData(kSavedRole, saved);
    item->setData(kReadableRole, d.readable);
    // After a full stop the first letter of "saved" is swapped for a capital, giving "reason.
    // Saved ..."; otherwise the time follows a comma.
    QString spoken = details;
    if (!saved.isEmpty()) {
        // A reason is a sentence of its own.
        spoken += details.endsWith('.') ? " S" + saved.mid(1) : ", " + saved;
    }
    item->setData(Qt::ToolTipRole, saved.isEmpty() ? details : details + '\n' + saved);
    item->setData(Qt::AccessibleDescriptionRole, spoken);
}

void SavedGameDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    QStyleOptionViewItem look = option;
    initStyleOption(&look, index);
    const QString name = look.text;
    // With the text removed the style draws only the background, selection and focus, and the name
    // is not painted twice.
    look.text.clear();
    const QWidget* view = option.widget;
    QStyle* style = view != nullptr ? view->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &look, painter, view);

    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor ink =
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor quiet = selected ? ink : option.palette.color(group, QPalette::PlaceholderText);
    // Selection wins over the red, so the text keeps a colour meant for the highlight behind it.
    if (!index.data(kReadableRole).toBool() && !selected) {
        quiet = QColor(150, 0, 0);  // a game that will not open stands out
    }

    const QRect area = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QFontMetrics nameMetrics(option.font);
    const QFont detailsFont = DetailsFont(option.font);
    const QFontMetrics detailsMetrics(detailsFont);
    const QString saved = index.data(kSavedRole).toString();
    const int savedWidth = detailsMetrics.horizontalAdvance(saved);

    painter->save();
    QRect line1(area.left(), area.top(), area.width(), nameMetrics.height());
    painter->setFont(detailsFont);
    painter->setPen(quiet);
    painter->drawText(line1, Qt::AlignRight | Qt::AlignVCenter, saved);
    painter->setFont(option.font);
    painter->setPen(ink);
    // The name gets what the time leaves over: with an area 200 wide and a time 60 wide, 200 - 60
    // - 24 leaves 116. The time was drawn on the full line first, so narrowing it now does not
    // shift it.
    line1.setRight(line1.right() - savedWidth - 2 * kIndent);
    painter->drawText(line1, Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(name, Qt::ElideMiddle, line1.width()));
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // name.
    const QRect line2(area.left() + kIndent, line1.bottom() + 1, area.width() - kIndent,
                      detailsMetrics.height());
    painter->setFont(detailsFont);
    painter->setPen(quiet);
    const QString details = index.data(kDetailsRole).toString();
    painter->drawText(line2, Qt::AlignLeft | Qt::AlignVCenter,
                      detailsMetrics.elidedText(details, Qt::ElideRight, line2.width()));
    painter->restore();
}

QSize SavedGameDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    const QSize one = QStyledItemDelegate::sizeHint(option, index);
    // Font heights of 16 and 14 give 16 + 14 + 6 + 1 = 37; the style's own height still wins if it
    // is larger.
    const int height = QFontMetrics(option.font).height() +
                       QFontMetrics(DetailsFont(option.font)).height() + 2 * kPadding + 1;
    return {one.width(), std::max(one.height(), height)};
}

}  // namespace qm::ui
