/*
 * Turns the state of the game into tooltips and accessible texts for the board's widgets. Describe
 * checks the status line and the terrain buttons on every call, then copies what the squares and
 * boxes depend on into a Source and stops if it equals the last one. Otherwise it words all
 * squares and boxes anew, and Say passes on only the texts that differ. Anything new that those
 * words are made from must also go into Source, or its changes will be missed.
 */
#include "ui/board_descriptions.h"

#include <QCheckBox>
#include <algorithm>

#include "platform/qt_text.h"
#include "rules/chosen_squares.h"
#include "rules/square_description.h"
#include "ui/access_key_text.h"
#include "ui/cell_widget.h"
#include "ui/game_form.h"

namespace qm::ui {
namespace {

constexpr const char* kChosenNote = "Chosen for the move or attack under way.";

// Qt tells assistive technology of every change of a name or description.
void Say(QWidget* widget, const QString& name, const QString& description, const QString& tip) {
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
    if (widget->toolTip() != tip) {
        widget->setToolTip(tip);
    }
}

QString Lines(const std::vector<std::string>& lines) {
    QStringList joined;
    for (const std::string& line : lines) {
        joined << ToQ(line);
    }
    // No lines give an empty string, which DescribeSquare tests to keep a stray line break out of
    // the tooltip.
    return joined.join('\n');
}

void DescribeSquare(QWidget* cell, const BoardWindow& w, const std::vector<Square>& chosen, int x,
                    int y) {
    std::vector<std::string> details = SquarePieceDetails(w.g, x, y);
    const Square here{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    if (std::find(chosen.begin(), chosen.end(), here) != chosen.end()) {
        details.emplace_back(kChosenNote);
    }
    const QString description = Lines(details);
    const QString place = ToQ(SquarePlace(w.g, w.v, x, y));
    Say(cell, ToQ(SquareName(w.g, w.v, x, y)), description,
        description.isEmpty() ? place : place + '\n' + description);
}

// A box's caption is only a code; its words name the entry behind it.
void DescribeItemBox(QWidget* box, const BoardWindow& w, int k) {
    // Boxes are numbered from 1, and at() throws for a number outside the array.
    const std::uint8_t entry = w.v.chkItemsEntry.at(static_cast<std::size_t>(k));
    const Control& c = w.v.chkItems.at(static_cast<std::size_t>(k));
    // An entry outside 1 to kRosterSize names no unit, so this test has to come before Units is
    // read. Clearing the words keeps an earlier unit's name from staying on the box.
    if (entry < 1 || entry > kRosterSize || !c.visible) {
        Say(box, {}, {}, {});
        return;
    }
    const UnitRecord& unit = w.g.Units.at(entry);
    const QString details = ToQ(PieceDetails(unit));
    Say(box, ToQ(c.caption).trimmed() + ": " + ToQ(PieceName(unit)), details, details);
}

// Nine buttons captioned "..." say which terrain they open.
void DescribeTerrainButtons(GameForm& form, const BoardWindow& w) {
    for (int k = 0; k < kTerrainCount; ++k) {
        const auto at = static_cast<std::size_t>(k);
        // The caption serves as the state: "..." means the description is closed, and any other
        // text means it is open.
        const bool open = w.v.cmdSeeTerDet.at(at).caption != "...";
        const QString name = QString(open ? "Close the description of " : "Describe ") +
                             ToQ(w.v.lblTerrKey.at(at).caption);
        QWidget* button = form.Widget("cmdSeeTerDet", k);
        // The tooltip and description are left alone, so Say is not used here; it would overwrite
        // them.
        if (button->accessibleName() != name) {
            button->setAccessibleName(name);
        }
    }
}

}  // namespace

BoardDescriptions::Source BoardDescriptions::SourceOf(const BoardWindow& w) {
    Source source;
    // The Source holds copies, not references, so that later changes in the window show up in the
    // comparison.
    source.units = w.g.Units;
    source.terrain = w.g.Terrain;
    for (std::size_t k = 0; k < static_cast<std::size_t>(kTerrainCount); ++k) {
        source.terrainNames.at(k) = w.v.lblTerrKey.at(k).caption;
    }
    source.chosen = ChosenSquares(w);
    source.boxEntries = w.v.chkItemsEntry;
    // Slot 0 of the box arrays keeps its default value and so never makes two sources differ.
    for (std::size_t k = 1; k <= static_cast<std::size_t>(kItemBoxes); ++k) {
        source.boxCaptions.at(k) = w.v.chkItems.at(k).caption;
        source.boxesShown.at(k) = w.v.chkItems.at(k).visible;
    }
    return source;
}

void BoardDescriptions::Describe(GameForm& form, const BoardWindow& w) {
    QWidget* status = form.Widget("lblStatus");
    // The status text may carry access key marks; "&&" is read out as one "&" and a single mark is
    // dropped.
    const QString said = AccessKeyPlain(w.v.status());
    if (status->accessibleName() != said) {
        status->setAccessibleName(said);
    }
    DescribeTerrainButtons(form, w);
    Source source = SourceOf(w);
    // The first call must always word the board: a source equal to the default one would otherwise
    // be taken for already described.
    if (once_ && source == described_) {
        return;
    }
    once_ = true;
    described_ = std::move(source);
    for (int x = 1; x <= kBoardColumns; ++x) {
        for (int y = 1; y <= kBoardRows; ++y) {
            // The chosen squares are read from described_, because the local source has just been
            // moved from.
            DescribeSquare(form.Cell(x, y), w, described_.chosen, x, y);
        }
    }
    for (int k = 1; k <= kItemBoxes; ++k) {
        DescribeItemBox(form.Widget("chkItems", k), w, k);
    }
}

}  // namespace qm::ui
