#pragma once

#include <QWidget>

namespace qm::ui {

// The frame the computer opponent puts over the square it clicks: black,
// white and black rings, so that it stands out on every terrain colour and
// leaves the codes inside readable. Clicks pass through it.
class HighlightWidget : public QWidget {
    Q_OBJECT
public:
    explicit HighlightWidget(QWidget* parent = nullptr);
    static constexpr int kRingWidth = 1;
    static constexpr int kRings = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qm::ui
