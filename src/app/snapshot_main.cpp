#include <QApplication>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "board/board_input.h"
#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/empty_file_system.h"
#include "platform/qt_platform.h"
#include "scenarios/scenario_catalogue.h"
#include "ui/about_window.h"
#include "ui/game_form.h"
#include "ui/startup_window.h"

// quillmark-snapshot SCENARIO OUT.png [ACTION ...]
// quillmark-snapshot startup OUT.png
// quillmark-snapshot about OUT.png
//
// Pictures the board window with a scenario set up as a load leaves it
// (no game file is read or written), after a few actions of a person:
//   side N           whose turn it is (1 or 2; 1 unless given first)
//   press NAME [K]   a button or menu entry by its control name
//   click X Y        a square
//   check K 0|1      a check box
//   highlight X Y    the computer's frame over a square
// Message boxes are answered with their first button and text questions
// are cancelled; each is told on standard error. "startup" pictures the
// start-up form's offer to switch the screen to 1024x768, "about" the
// about window.
namespace {

int Usage() {
    std::fputs(
        "usage: quillmark-snapshot SCENARIO OUT.png [side N] [press NAME [K]] [click X Y]\n"
        "                          [check K 0|1] [highlight X Y] ...\n"
        "       quillmark-snapshot startup OUT.png\n"
        "       quillmark-snapshot about OUT.png\n",
        stderr);
    return 2;
}

class Answering : public qm::Dialogs {
  public:
    qm::Answer ShowMessage(const qm::MessageRequest& r) override {
        std::fprintf(stderr, "message \"%s\": %s\n", r.title.c_str(), r.text.c_str());
        switch (r.buttons) {
            case qm::Buttons::YesNo:
                return qm::Answer::Yes;
            case qm::Buttons::RetryCancel:
                return qm::Answer::Retry;
            case qm::Buttons::OK:
                break;
        }
        return qm::Answer::OK;
    }
    std::optional<std::string> AskText(const std::string& prompt, const std::string&,
                                       const std::string&) override {
        std::fprintf(stderr, "question cancelled: %s\n", prompt.c_str());
        return std::nullopt;
    }
    std::optional<std::string> AskSaveFile(const qm::FileDialogRequest& r) override {
        return AskText(r.title, r.title, "");
    }
    std::optional<std::string> AskOpenFile(const qm::FileDialogRequest& r) override {
        return AskText(r.title, r.title, "");
    }
};

class Quiet : public qm::HelpViewer, public qm::FileTypeRegistry, public qm::ProgramControl {
  public:
    void ShowHelpPage(const std::string& page) override {
        std::fprintf(stderr, "help page \"%s\"\n", page.c_str());
    }
    bool IsFileTypeRegistered() override { return false; }
    StepResult RegisterStep(Step) override { return {}; }
    void EndProgram() override {}
    void ShowLauncher(bool) override {}
};

bool Number(const char* text, int low, int high, int& out) {
    try {
        std::size_t used = 0;
        out = std::stoi(text, &used);
        return text[used] == '\0' && out >= low && out <= high;
    } catch (...) {
        return false;
    }
}

void SetUp(qm::BoardWindow& w, std::uint8_t scenario, std::uint8_t side) {
    w.g = qm::GameState{};
    w.v = qm::BoardView{};
    qm::ClearBoard(w.g, w.v);
    qm::InitTerrainRules(w.g.TerrainRules);
    w.g.ScenarioId = scenario;
    qm::SetUpScenario(w.g, w.v, scenario);
    qm::DrawBoard(w.v, w.g);
    const qm::ScenarioDefinition* s = qm::FindScenario(scenario);
    w.g.PlayerName = {"", "Brightpaw", "Darkpaw"};
    w.g.CurrentSide = side;
    w.v.caption =
        std::string(s->captionTitle) + " Quillmark - " + s->code + ".qmk (Brightpaw vs. Darkpaw)";
    w.v.lblStatus.caption = "It is " + w.g.PlayerName.at(side) + "'s turn.";
    w.v.mnuSummary.checked = true;  // as a load finds it with nothing stored
}

// Runs the actions from argv[i]; false on a word it does not know.
bool Act(qm::BoardWindow& w, std::uint8_t scenario, int argc, char** argv) {
    for (int i = 3; i < argc; ++i) {
        const std::string word = argv[i];
        int a = 0;
        int b = 0;
        const bool two = i + 2 < argc;
        if (word == "side" && i + 1 < argc && Number(argv[i + 1], 1, 2, a)) {
            SetUp(w, scenario, static_cast<std::uint8_t>(a));
            i += 1;
        } else if (word == "press" && i + 1 < argc) {
            const bool indexed = i + 2 < argc && Number(argv[i + 2], 0, 8, b);
            qm::PressControl(w, argv[i + 1], indexed ? b : 0);
            i += indexed ? 2 : 1;
        } else if (word == "click" && two && Number(argv[i + 1], 1, 18, a) &&
                   Number(argv[i + 2], 1, 10, b)) {
            qm::ClickSquareInput(w, a, b);
            i += 2;
        } else if (word == "check" && two && Number(argv[i + 1], 1, 11, a) &&
                   Number(argv[i + 2], 0, 1, b)) {
            qm::SetCheckBox(w, a, b == 1);
            i += 2;
        } else if (word == "highlight" && two && Number(argv[i + 1], 1, 18, a) &&
                   Number(argv[i + 2], 1, 10, b)) {
            w.v.shpHighlight.left = qm::HighlightLeft(a);
            w.v.shpHighlight.top = qm::HighlightTop(b);
            w.v.shpHighlight.visible = true;
            i += 2;
        } else {
            std::fprintf(stderr, "quillmark-snapshot: cannot read '%s'\n", word.c_str());
            return false;
        }
    }
    return true;
}

bool Save(QWidget& window, const char* path) {
    window.show();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(path))) {
        std::fprintf(stderr, "quillmark-snapshot: cannot write %s\n", path);
        return false;
    }
    return true;
}

int Startup(const char* path) {
    qm::StartupForm f;
    f.v.shown = true;
    qm::ui::StartupWindow window(f);
    return Save(window, path) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "startup") {
        return Startup(argv[2]);
    }
    if (argc == 3 && std::string(argv[1]) == "about") {
        qm::ui::AboutWindow about;
        return Save(about, argv[2]) ? 0 : 1;
    }
    int scenario = 0;
    if (argc < 3 || !Number(argv[1], 1, qm::kScenarioCount, scenario)) {
        return Usage();
    }
    Answering dialogs;
    qm::QueuedRandom random(1);
    qm::QuietPorts settings;  // nothing stored
    qm::platform::QtPlatform platform;
    Quiet quiet;
    qm::EmptyFileSystem files;
    qm::BoardWindow w({dialogs, random, settings, platform, quiet, quiet, quiet, files});
    SetUp(w, static_cast<std::uint8_t>(scenario), 1);
    if (!Act(w, static_cast<std::uint8_t>(scenario), argc, argv)) {
        return Usage();
    }
    qm::ui::GameForm form(w);
    return Save(form, argv[2]) ? 0 : 1;
}
