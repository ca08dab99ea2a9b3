#pragma once

// A board window with faked ports and a folder of real game files.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/board_input.h"
#include "files/file_system.h"
#include "support/fake_ports.h"
#include "support/temp_folder.h"

namespace qm::test {

class BoardFilesTest : public ::testing::Test {
  protected:
    BoardFilesTest() { fb.w.ports.files = RealFileSystem(); }

    FakeBoard fb;
    TempFolder dir;
    BoardWindow& w = fb.w;

    std::string Put(const std::string& name, const std::string& bytes) {
        const std::string path = dir.File(name);
        WriteBytes(path, bytes);
        return path;
    }
    // Hands the file over as the launcher does and opens the board.
    InputResult Open(const std::string& name) {
        w.g.FileTitle = name;
        w.g.GamePath = dir.File(name);
        return OpenGame(w);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& m : fb.dialogs.messages) {
            titles.push_back(m.title);
        }
        return titles;
    }
};

}  // namespace qm::test
