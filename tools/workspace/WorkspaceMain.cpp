// seedquiz-pictures: the teacher's picture workspace.

#include "BundledFonts.h"
#include "DeferredIconStyle.h"
#include "ToolLanguage.h"
#include "WorkspaceWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Locale and Qt's message output are set before the QApplication exists; the style is set
    // before any widget is built.
    SetUpToolLocale();
    QuietQtMessages();
    QApplication app(argc, argv);
    QApplication::setStyle(new TDeferredIconStyle);
    InstallToolLanguage(app);
    AddBundledFonts();
    QGuiApplication::setDesktopFileName(QStringLiteral("seedquiz-pictures"));
    TWorkspaceWindow window;
    window.show();
    // Start runs after show, so the window is visible and picture decoding waits for its first
    // paint.
    window.Start();
    return app.exec();
}
