#pragma once

// A board window on the offscreen screen, wired to the real engine through
// inputs that also record what the window sent.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_ports.h"
#include "ui/cell_widget.h"
#include "ui/game_form.h"
#include "ui/twips.h"

namespace qm::ui::test {

struct SentInput {
    std::vector<std::pair<int, int>> clicks;
    std::vector<std::pair<std::string, int>> presses;
    std::vector<std::pair<int, bool>> checks;
    std::vector<int> tickDepths;  // handlerDepth when each tick arrived
    int closes = 0;
};

class BoardForm : public ::testing::Test {
  protected:
    void SetUp() override { Open(); }

    void Open() {
        form = std::make_unique<GameForm>(b.w, Recording());
        form->show();
    }

    BoardInputs Recording() {
        BoardInputs in;
        in.clickSquare = [this](BoardWindow& w, int x, int y) {
            sent.clicks.emplace_back(x, y);
            return ClickSquareInput(w, x, y);
        };
        in.press = [this](BoardWindow& w, std::string_view name, int index) {
            sent.presses.emplace_back(std::string(name), index);
            return PressControl(w, name, index);
        };
        in.check = [this](BoardWindow& w, int box, bool ticked) {
            sent.checks.emplace_back(box, ticked);
            return SetCheckBox(w, box, ticked);
        };
        in.tick = [this](BoardWindow& w) {
            sent.tickDepths.push_back(w.handlerDepth);
            return TimerTick(w);
        };
        in.close = [this](BoardWindow& w) {
            ++sent.closes;
            return CloseWindow(w);
        };
        return in;
    }

    // Records without running the engine: for what the window sends, not
    // what the game makes of it.
    void OpenRecordingOnly() {
        BoardInputs in = Recording();
        in.press = [this](BoardWindow&, std::string_view name, int index) {
            sent.presses.emplace_back(std::string(name), index);
            return InputResult::Done;
        };
        form = std::make_unique<GameForm>(b.w, in);
        form->show();
    }

    QImage Grab() const { return form->Canvas()->grab().toImage(); }

    static QRect CellPixels(int x, int y) {
        return TwipRect(CellLeft(x), CellTop(y), kCellWidth, kCellHeight);
    }

    template <typename T>
    T* Find(std::string_view name, int index = 0) const {
        auto* widget = qobject_cast<T*>(form->Widget(name, index));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    qm::test::FakeBoard b;
    SentInput sent;
    std::unique_ptr<GameForm> form;
};

// How far apart two colours are, channel by channel.
inline int Distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Pixels of area close to colour.
inline int CountNear(const QImage& image, const QRect& area, const QColor& colour,
                     int tolerance = 30) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Distance(image.pixelColor(x, y), colour) <= tolerance) {
                ++count;
            }
        }
    }
    return count;
}

// Pixels of area drawn in ink: more than half-way from the background to the
// text colour. Text is smoothed, so its edges are blends of the two.
struct Ink {
    int inked = 0;
    int offColour = 0;  // inked pixels nearer the background than the text colour
};
inline Ink InkOf(const QImage& image, const QRect& area, const QColor& background,
                 const QColor& text) {
    Ink ink;
    const int span = Distance(background, text);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (2 * Distance(p, background) > span) {
                ++ink.inked;
                ink.offColour += Distance(p, text) >= Distance(p, background) ? 1 : 0;
            }
        }
    }
    return ink;
}

// What of a word-wrapped label does not fit its box: "" when all of it
// does, else the first word wider than the box or "lines" when the wrapped
// text runs out at the bottom.
inline std::string Cut(const QLabel* label) {
    const QRect box = label->contentsRect();
    const QFontMetrics metrics(label->font());
    for (const QString& word :
         label->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > box.width()) {
            return word.toStdString();
        }
    }
    if (label->heightForWidth(label->width()) > label->height()) {
        return "lines";
    }
    return "";
}

// Lines the label's text takes once wrapped in its box.
inline int LinesShown(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const QRect needed =
        metrics.boundingRect(label->contentsRect(), Qt::TextWordWrap, label->text());
    return (needed.height() + metrics.leading()) / metrics.lineSpacing();
}

// The widget lies wholly inside the area of outer.
inline bool Inside(const QWidget* widget, const QWidget* outer) {
    const QRect area(widget->mapTo(outer->window(), QPoint(0, 0)), widget->size());
    const QRect bounds(outer->mapTo(outer->window(), QPoint(0, 0)), outer->size());
    return bounds.contains(area);
}

}  // namespace qm::ui::test
