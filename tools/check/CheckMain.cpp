// seedquiz-check [FOLDER]
// Run where the quiz runs (or name that folder): lists what is wrong with its pictures in obr.
// Exit status 0 when every picture the quiz names can be shown, 1 when not, 2 on misuse.

#include "PictureFolderCheck.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv)
{
    if (argc > 2 ||
        (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
        std::fprintf(stderr,
            "usage: %s [FOLDER]\n"
            "Checks the pictures in FOLDER/obr (default: the working directory).\n",
            argv[0]);
        return 2;
    }
    if (argc == 2) {
        std::error_code ec;
        std::filesystem::current_path(argv[1], ec);
        if (ec) {
            std::fprintf(
                stderr, "seedquiz-check: cannot enter %s: %s\n", argv[1], ec.message().c_str());
            return 2;
        }
    }
    const TFolderReport report = CheckPictureFolder(TSeedCatalogue());
    for (const TFinding& finding : report.Findings)
        std::printf("%s\n", FormatFinding(finding).c_str());
    std::printf("%s\n", FormatSummary(report).c_str());
    return report.Passed() ? 0 : 1;
}
