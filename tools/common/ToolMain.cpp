/*
 * Gives every tool the same start. The locale is read before any Qt object exists, and a GUI run
 * gets the offscreen platform unless one is already chosen. Qt's messages are quieted before the
 * application is built, and the language, fonts and image readers come after it. An exception from
 * the body becomes one translated line and exFailed; a failure while starting gets a plain
 * untranslated line instead.
 */
#include "ToolMain.h"

#include "BundledFonts.h"
#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// Only gives ToolMain::tr a translation context of its own for the failure lines below.
class ToolMain {
    Q_DECLARE_TR_FUNCTIONS(ToolMain)
};

}   // namespace

bool HasOption(int argc, char** argv, const char* option)
{
    const size_t length = std::strlen(option);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        // Matches the option alone or with a value: "--x" matches "--x" and "--x=1" but not
        // "--xy". Reading argv[i][length] stays in bounds because strncmp matched length
        // characters.
        if (std::strncmp(argv[i], option, length) == 0 &&
            (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    }
    return false;
}

void LoadImageReadersHere()
{
    // A function-local static runs its initialiser once, even when several threads call.
    static const bool loaded = [] {
        QImageReader::supportedImageFormats();
        return true;
    }();
    (void)loaded;
}

int RunTool(int argc, char** argv, const QString& name, bool gui,
            const std::function<int(const QStringList& arguments)>& body)
{
    SetUpToolLocale();
    // drawing text and Qt's image readers need a GUI application, but never a screen; Windows'
    // own platform needs none, and its offscreen one knows no fonts
#ifndef Q_OS_WIN
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QuietQtMessages();
    try {
        const std::unique_ptr<QCoreApplication> app(gui ? new QGuiApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
        InstallToolLanguage(*app);
        if (gui)
            AddBundledFonts();
        LoadImageReadersHere();
        try {
            QStringList arguments;
#ifdef Q_OS_WIN
            // as typed, in UTF-16; argv holds the ANSI code page's approximation
            arguments = app->arguments().mid(1);
#else
            for (int i = 1; i < argc; ++i)
                arguments << LocalText(argv[i]);
#endif
            return body(arguments);
        } catch (const std::bad_alloc&) {
            PrintLine(ToolMain::tr("%1: stopped: there was not enough memory").arg(name), true);
        } catch (...) {
            PrintLine(ToolMain::tr("%1: stopped on an unexpected failure").arg(name), true);
        }
    } catch (...) {
        std::fprintf(stderr, "%s: could not start\n", name.toUtf8().constData());
    }
    return exFailed;
}
