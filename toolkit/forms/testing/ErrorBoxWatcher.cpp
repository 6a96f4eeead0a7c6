/*
 * Every 5 ms, checks whether the active modal widget is a visible message box named ErrorBox. It
 * records that box's title, text, critical icon, button count and application modality, then
 * clicks OK so the test can go on; Texts lists the recorded texts in order.
 */
#include "ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

TErrorBoxWatcher::TErrorBoxWatcher()
{
    connect(&timer_, &QTimer::timeout, this, &TErrorBoxWatcher::Poll);
    timer_.start(5);
}

QStringList TErrorBoxWatcher::Texts() const
{
    QStringList texts;
    for (const TSeenBox& box : seen_)
        texts << box.Text;
    return texts;
}

void TErrorBoxWatcher::Poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || box->objectName() != QLatin1String("ErrorBox") || !box->isVisible())
        return;
    seen_.append({box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical,
                  int(box->buttons().size()), box->windowModality() == Qt::ApplicationModal});
    box->button(QMessageBox::Ok)->click();
}
