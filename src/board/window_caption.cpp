/*
 * Builds the window caption piece by piece; the title step replaces the text while the other two
 * append to it, so the order of calls matters.
 */
#include "board/window_caption.h"

#include "scenarios/scenario_catalogue.h"

namespace qm {

void SetCaptionTitle(BoardWindow& w) {
    if (const ScenarioDefinition* s = FindScenario(w.g.ScenarioId)) {
        w.v.caption = s->captionTitle;
    }
}

void AppendFileTitle(BoardWindow& w) {
    w.v.caption += " Quillmark - " + w.g.FileTitle;
}

void AppendPlayers(BoardWindow& w) {
    // Sides count from 1, as 0 stands for none.
    w.v.caption += " (" + w.g.PlayerName[1] + " vs. " + w.g.PlayerName[2] + ")";
}

void RebuildCaption(BoardWindow& w) {
    w.v.caption = kProgramTitle;
    SetCaptionTitle(w);
    AppendFileTitle(w);
    AppendPlayers(w);
}

}  // namespace qm
