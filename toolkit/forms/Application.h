#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <utility>
#include <vector>

class QEventLoop;
class QWidget;

// The application object: runs the event loop, ends it on request, and shows every error that
// leaves one of our handlers in an error box. Made once, after the QApplication.
class TApplication : public QObject {
    Q_OBJECT

public:
    TApplication();
    ~TApplication() override;

    // Takes the title from the program file, names the task-bar entry with it, and clears the
    // end request of an earlier run.
    void Initialize();
    QString Title() const { return title_; }
    // The first window made after Initialize; closing it ends the program.
    QWidget* MainForm() const { return mainForm_; }
    void RegisterForm(QWidget* form);

    // The error box: the message with its full stop, the title, an error icon and one OK
    // button, application-modal. Returns when the user closes it.
    void ShowError(const QString& message);
    // An error of our own (TPictureError) shows its text; out of memory and any other
    // exception, whose text is a library's, show what was being done, e.g. "start the program".
    void ShowException(std::exception_ptr error, const QString& doing = QString());
    bool ShowingErrorBox() const { return showingErrorBox_; }
    // Shows the box once control is back in the event loop; for errors met while painting.
    void PostError(const QString& message);

    // The end request: stops every modal presentation, then the main loop, whichever runs.
    void Terminate();
    bool Terminated() const { return terminated_; }

    // Shows the form and runs a nested loop until the end request. Other windows stay usable.
    void ShowModal(QWidget* form);
    // Runs the main event loop until the end request; returns at once if it was already made.
    int Run();

private:
    QString title_;
    QPointer<QWidget> mainForm_;
    bool terminated_ = false;
    bool showingErrorBox_ = false;
    std::vector<QPointer<QEventLoop>> modalLoops_;
};

// The one application object of the program.
extern TApplication* Application;

// Runs a handler; an exception that leaves it ends it and is shown in the error box, so no
// exception ever unwinds through Qt's frames.
template <typename Handler>
void Guarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        if (Application)
            Application->ShowException(std::current_exception());
    }
}
