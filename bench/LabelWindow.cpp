// The floor of the start-up and memory seen from outside: a Qt window of the start page's size
// with one label in the default font, titled "Label", open until it is closed or killed.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication qt(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Label"));
    window.resize(479, 160);
    new QLabel(QStringLiteral("Začátečník"), &window);
    window.show();
    return QApplication::exec();
}
