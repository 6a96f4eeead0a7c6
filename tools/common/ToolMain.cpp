#include "ToolMain.h"

#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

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
        if (std::strncmp(argv[i], option, length) == 0 &&
            (argv[i][length] == '\0' || argv[i][length] == '='))
            return true;
    }
    return false;
}

int RunTool(int argc, char** argv, const QString& name, bool gui,
            const std::function<int(const QStringList& arguments)>& body)
{
    SetUpToolLocale();
    // drawing text and Qt's image readers need a GUI application, but never a screen
    if (gui && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietQtMessages();
    try {
        const std::unique_ptr<QCoreApplication> app(gui ? new QGuiApplication(argc, argv)
                                                        : new QCoreApplication(argc, argv));
        InstallToolLanguage(*app);
        try {
            QStringList arguments;
            for (int i = 1; i < argc; ++i)
                arguments << LocalText(argv[i]);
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
