// The floor for start-up and memory: a plain QWidget of the start page's size, shown on the
// same platform and timed the same way. With --text it also shows one line of text in the
// default font, which separates what any window with text pays (the font system) from what
// the program itself adds.

#include "FirstPaint.h"

#include <QLabel>
#include <QWidget>

#include <cstring>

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
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        new QLabel(QStringLiteral("Začátečník"), &window);
    window.show();
    return QApplication::exec();
}
