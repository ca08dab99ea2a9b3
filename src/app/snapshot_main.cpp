#include <QApplication>
#include <QImage>
#include <cstdio>
#include <string>

#include "board/board_window.h"
#include "scenarios/scenario_catalogue.h"
#include "ui/game_form.h"

// quillmark-snapshot SCENARIO OUT.png [--highlight X Y]
// Pictures the board window with a scenario set up as a load leaves it,
// without a game file: for the documentation and for looking at changes.
namespace {

int Usage() {
    std::fputs("usage: quillmark-snapshot SCENARIO OUT.png [--highlight X Y]\n", stderr);
    return 2;
}

bool ReadNumber(const char* text, int low, int high, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return text[used] == '\0' && out >= low && out <= high;
    } catch (...) {
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int scenario = 0;
    if (argc != 3 && argc != 6) {
        return Usage();
    }
    if (!ReadNumber(argv[1], 1, qm::kScenarioCount, scenario)) {
        return Usage();
    }
    qm::BoardWindow w;
    qm::ClearBoard(w.g, w.v);
    qm::InitTerrainRules(w.g.TerrainRules);
    w.g.ScenarioId = static_cast<std::uint8_t>(scenario);
    qm::SetUpScenario(w.g, w.v, w.g.ScenarioId);
    qm::DrawBoard(w.v, w.g);
    const qm::ScenarioDefinition* s = qm::FindScenario(w.g.ScenarioId);
    w.g.PlayerName = {"", "Brightpaw", "Darkpaw"};
    w.v.caption =
        std::string(s->captionTitle) + " Quillmark - " + s->code + ".qmk (Brightpaw vs. Darkpaw)";
    w.v.lblStatus.caption = "It is Brightpaw's turn.";
    if (argc == 6) {
        int x = 0;
        int y = 0;
        if (std::string(argv[3]) != "--highlight" || !ReadNumber(argv[4], 1, 18, x) ||
            !ReadNumber(argv[5], 1, 10, y)) {
            return Usage();
        }
        w.v.shpHighlight.left = qm::HighlightLeft(x);
        w.v.shpHighlight.top = qm::HighlightTop(y);
        w.v.shpHighlight.visible = true;
    }
    qm::ui::GameForm form(w);
    form.show();
    QApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "quillmark-snapshot: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
