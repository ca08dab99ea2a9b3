// How long the launcher window takes to follow a change of its folder: the
// list read again and the window brought in line, with many saved games.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>

#include "launcher/launcher_input.h"
#include "ui/launcher_form.h"

namespace {

class NoHost : public qm::WindowHost {
  public:
    void OpenBoard(const std::string&, const std::string&, std::uint8_t) override {}
    void ShowLauncher() override {}
    void EndProgram() override {}
    void JoinGame() override {}
};

void BM_LauncherFolderChanged(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) {
        std::ofstream(folder + "/game " + std::to_string(i) + ".qmk");
    }
    NoHost host;
    qm::Launcher l;
    l.ports.host = &host;
    l.ports.defaultPath = [&] { return folder; };
    qm::Form_Load(l);
    qm::ui::LauncherForm form(l);
    form.show();
    bool added = false;
    for (auto _ : state) {
        // Every other round a game comes or goes, so the list really changes.
        added = !added;
        const std::string extra = folder + "/extra.qmk";
        if (added) {
            std::ofstream{extra};
        } else {
            std::filesystem::remove(extra);
        }
        form.Deliver([&] { return qm::FolderChanged(l); });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LauncherFolderChanged)->Arg(10)->Arg(1000);

}  // namespace
