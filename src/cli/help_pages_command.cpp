/*
 * Writes every page that ItemDetailsPages returns into the one folder given, creating it if
 * needed, and stops at the first page that cannot be written; the pages before it stay on disk.
 */
#include <filesystem>
#include <fstream>

#include "cli/commands.h"
#include "cli/item_details_pages.h"
#include "core/escaped_text.h"

namespace qm::cli {

int RunHelpPagesCommand(const Args& args, std::ostream& out, std::ostream& err) {
    (void)out;
    if (args.size() != 1) {
        err << "usage: quillmark-cli help-pages OUTDIR\n";
        return kUsage;
    }
    const std::filesystem::path folder = args[0];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        err << "quillmark-cli: cannot create folder '" << EscapedText(folder.string())
            << "': " << ec.message() << '\n';
        return kFailed;
    }
    for (const HelpPage& page : ItemDetailsPages()) {
        const std::filesystem::path path = folder / page.fileName;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << page.html;
        // Closing flushes the buffer, so a write that fails only then, as on a full disk, still
        // shows in the test below.
        file.close();
        if (!file) {
            err << "quillmark-cli: cannot write '" << EscapedText(path.string()) << "'\n";
            return kFailed;
        }
    }
    return kSuccess;
}

}  // namespace qm::cli
