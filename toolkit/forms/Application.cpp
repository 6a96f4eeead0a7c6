/*
 * Keeps the global Application pointer for the whole program and shows errors in modal boxes. It
 * also tracks the nested loops that ShowModal runs. Terminate sets the end flag, exits every
 * recorded nested loop and quits the main loop. ShowModal and Run check that flag first.
 */
#include "Application.h"

#include "ErrorText.h"
#include "JpegPicture.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

TApplication* Application = nullptr;

TApplication::TApplication()
{
    Application = this;
}

TApplication::~TApplication()
{
    // Cleared only if it still points here, so a newer object's registration survives.
    if (Application == this)
        Application = nullptr;
}

void TApplication::Initialize()
{
    terminated_ = false;
    mainForm_ = nullptr;
    title_ = ProgramTitle(QCoreApplication::applicationFilePath());
    // The X11 window class is taken from the application name when the first window is made.
    // The display name stays unset so that Qt appends nothing to window titles.
    QCoreApplication::setApplicationName(title_);
    // Closing windows never ends the program by itself; only Terminate does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::RegisterForm(QWidget* form)
{
    // mainForm_ is a QPointer, so once the first form is destroyed, the next registered form takes
    // its place.
    if (!mainForm_)
        mainForm_ = form;
}

void TApplication::ShowError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, title_, WithFullStop(message), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setWindowModality(Qt::ApplicationModal);
    // A QPointer, because the window may be destroyed while the box runs.
    QPointer<QWidget> active = QApplication::activeWindow();
    showingErrorBox_ = true;
    box.exec();
    showingErrorBox_ = false;
    // The window that was in use gets the keyboard back, with or without a window manager.
    if (!active || !active->isVisible()) {
        active = nullptr;
        // The fallback takes the last visible, non-modal plain window in Qt's list.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != &box && !w->isModal() && w->windowType() == Qt::Window)
                active = w;
    }
    if (active)
        active->activateWindow();
}

void TApplication::ShowException(std::exception_ptr error, const QString& doing)
{
    const QString task = doing.isEmpty() ? QStringLiteral("carry out this step") : doing;
    ShowError(QString::fromStdString(UserMessageOf(error, task.toStdString())));
}

void TApplication::PostError(const QString& message)
{
    // Captures a copy of the message; the timer is tied to this object, so nothing runs if it is
    // destroyed first.
    QTimer::singleShot(0, this, [this, message] { ShowError(message); });
}

void TApplication::Terminate()
{
    terminated_ = true;
    // Loops that have already been destroyed are null and skipped.
    for (const QPointer<QEventLoop>& loop : modalLoops_)
        if (loop)
            loop->exit(0);
    QCoreApplication::quit();
}

void TApplication::ShowModal(QWidget* form)
{
    if (terminated_)
        return;
    QEventLoop loop;
    modalLoops_.push_back(&loop);
    form->show();
    form->raise();
    form->activateWindow();
    // Checked again in case the end request came while the form was being shown.
    if (!terminated_)
        loop.exec();
    // Nested calls return in reverse order, so the back entry is always this call's loop.
    modalLoops_.pop_back();
}

int TApplication::Run()
{
    if (terminated_)
        return 0;
    return QCoreApplication::exec();
}
