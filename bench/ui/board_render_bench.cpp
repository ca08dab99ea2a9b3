// How long the board window takes to follow the view model after an event,
// and to paint itself.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdlib>

#include "core/ports/queued_random.h"
#include "core/ports/quiet_ports.h"
#include "files/empty_file_system.h"
#include "scenarios/scenario_catalogue.h"
#include "ui/game_form.h"

namespace {

qm::BoardWindow SetUpLarkUnbound() {
    static qm::QuietPorts quiet;
    static qm::QueuedRandom random(1);
    static qm::EmptyFileSystem files;
    qm::BoardWindow w({quiet, random, quiet, quiet, quiet, quiet, quiet, files});
    qm::ClearBoard(w.g, w.v);
    qm::InitTerrainRules(w.g.TerrainRules);
    w.g.ScenarioId = 12;
    qm::SetUpScenario(w.g, w.v, 12);
    qm::DrawBoard(w.v, w.g);
    w.v.lblStatus.caption = "It is Brightpaw's turn.";
    return w;
}

// After an event that changed nothing on screen (a refused click).
void BM_RenderUnchanged(benchmark::State& state) {
    qm::BoardWindow w = SetUpLarkUnbound();
    qm::ui::GameForm form(w);
    form.show();
    for (auto _ : state) {
        form.Render();
    }
}
BENCHMARK(BM_RenderUnchanged);

// After a step: two cells and the status line changed.
void BM_RenderAfterAStep(benchmark::State& state) {
    qm::BoardWindow w = SetUpLarkUnbound();
    qm::ui::GameForm form(w);
    form.show();
    bool there = false;
    for (auto _ : state) {
        there = !there;
        w.v.cell(6, 5).text = there ? "" : "PT   ";
        w.v.cell(7, 5).text = there ? "PT   " : "";
        w.v.lblStatus.caption = there ? "You have 0 mobility units left.\r\nClick Done &Moving"
                                      : "You have 3 mobility units.\r\nSelect your destination.";
        form.Render();
        QApplication::processEvents();  // the repaint the changes asked for
    }
}
BENCHMARK(BM_RenderAfterAStep);

// After a piece moved: the squares' words, tooltips and marks are made
// again as well.
void BM_RenderAfterAPieceMoved(benchmark::State& state) {
    qm::BoardWindow w = SetUpLarkUnbound();
    qm::ui::GameForm form(w);
    form.show();
    qm::UnitRecord& tribe = w.g.Units.at(5);  // Pennick Tribe on (6, 5)
    bool there = false;
    for (auto _ : state) {
        there = !there;
        tribe.X = there ? 7 : 6;
        w.v.cell(6, 5).text = there ? "" : "PT   ";
        w.v.cell(7, 5).text = there ? "PT   " : "";
        form.Render();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RenderAfterAPieceMoved);

// The whole window painted from scratch, as when it is first shown.
void BM_PaintWholeWindow(benchmark::State& state) {
    qm::BoardWindow w = SetUpLarkUnbound();
    qm::ui::GameForm form(w);
    form.show();
    for (auto _ : state) {
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(BM_PaintWholeWindow);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
