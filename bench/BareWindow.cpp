// The floor for start-up and memory: a plain QWidget of the start page's size, shown on the
// same platform and timed the same way.

#include "FirstPaint.h"

#include <QWidget>

int main(int argc, char** argv)
{
    TFirstPaintApplication qt(argc, argv, QStringLiteral("Bare"), [] {
        PrintFirstPaint();
        QCoreApplication::quit();
    });
    QWidget window;
    window.setObjectName(QStringLiteral("Bare"));
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(479, 160);
    window.show();
    return QApplication::exec();
}
