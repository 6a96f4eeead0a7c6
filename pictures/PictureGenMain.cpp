// seedquiz-picturegen [--into DIR]
// Draws the bundled picture folder DIR/obr (DIR defaults to the working directory).

#include "PictureSet.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    // drawing needs a GUI application for its fonts, but never a screen
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    std::string into = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--into" && i + 1 < argc) {
            into = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--into DIR]\n", argv[0]);
            return 2;
        }
    }
    try {
        const auto start = std::chrono::steady_clock::now();
        const int files = WritePictureSet(TSeedCatalogue(), into);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count();
        std::printf("%d pictures written under %s/obr in %lld ms\n", files, into.c_str(),
                    (long long)ms);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "seedquiz-picturegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
