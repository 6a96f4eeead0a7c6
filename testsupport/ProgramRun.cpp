/*
 * Starts one program run in a temporary working folder and watches it through a QProcess. The
 * QProcess merges the program's output channels and is set up to die with the test. Prepare fills
 * the folder's obr tree with symbolic links to picture files, and it must be called before Start,
 * which runs the program in that folder. Start gives the program an environment without the
 * tester's display, bus and X authority, adds the server's display when there is one, and then
 * applies anything given through Set. StartAndWaitFor also waits for a titled window on that
 * server. EndsCleanly checks how the program ended, and Output gathers everything it printed.
 */
#include "ProgramRun.h"

#include "XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcessEnvironment>

// Delegates to the single-argument constructor first, so the process is set up the same way in
// both cases.
TProgramRun::TProgramRun(const QString& program, const TXServer& server) : TProgramRun(program)
{
    server_ = &server;
    display_ = server.DisplayName();
}

TProgramRun::TProgramRun(const QString& program) : program_(program)
{
    process_.setProcessChannelMode(QProcess::MergedChannels);
    DieWithParent(process_);
}

TProgramRun::~TProgramRun()
{
    Kill();
}

void TProgramRun::Kill()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waits up to 3 s after killing, so the process is reaped before the run is destroyed.
        process_.waitForFinished(3000);
    }
}

bool TProgramRun::Prepare(QString* error)
{
    return Prepare(QStringLiteral(SEEDQUIZ_PICTURES), error);
}

bool TProgramRun::Prepare(const QString& pictures, QString* error)
{
    if (!folder_.isValid()) {
        *error = QStringLiteral("no temporary folder: ") + folder_.errorString();
        return false;
    }
    const QDir bundled(pictures);
    // A subfolder named "3" is taken as the sign that the picture tree is present.
    if (!bundled.exists(QStringLiteral("3"))) {
        *error = QStringLiteral("the pictures are missing from ") + bundled.path();
        return false;
    }
    const QDir work(folder_.path());
    QDirIterator it(bundled.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target =
            work.filePath(QStringLiteral("obr/") + bundled.relativeFilePath(source));
        // QFile::link fails when the target exists, so a second Prepare in the same run fails.
        if (!work.mkpath(QFileInfo(target).path()) || !QFile::link(source, target)) {
            *error = QStringLiteral("cannot link ") + target;
            return false;
        }
    }
    return true;
}

bool TProgramRun::RemovePicture(const QString& relative) const
{
    return QFile::remove(QDir(folder_.path()).filePath(relative));
}

bool TProgramRun::Start(QString* error)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // DISPLAY is always removed and set again only when the run has a server, so a run without one
    // uses whatever Set provides.
    env.remove(QStringLiteral("DISPLAY"));
    if (!display_.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    // A session bus or desktop settings of the machine running the tests stay out of it.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("XAUTHORITY"));
    // Values from Set are inserted last and override anything set above.
    env.insert(extra_);
    process_.setProcessEnvironment(env);
    process_.setWorkingDirectory(folder_.path());
    process_.start(program_, {});
    if (!process_.waitForStarted(10000)) {
        *error = program_ + QStringLiteral(": ") + process_.errorString();
        return false;
    }
    return true;
}

std::optional<TTopLevel> TProgramRun::StartAndWaitFor(const QString& title, int milliseconds,
                                                      QString* error)
{
    if (!server_) {
        *error = QStringLiteral("no X server to wait for a window on");
        return std::nullopt;
    }
    if (!Start(error))
        return std::nullopt;
    std::optional<TTopLevel> window = server_->WaitForWindow(title, QDeadlineTimer(milliseconds));
    if (!window)
        *error = QStringLiteral("no window titled \"%1\" was mapped").arg(title);
    return window;
}

bool TProgramRun::EndsCleanly(int milliseconds, QString* error)
{
    // A process that has already stopped is not waited for; its exit status is judged directly.
    if (process_.state() != QProcess::NotRunning && !process_.waitForFinished(milliseconds)) {
        *error = QStringLiteral("still running after %1 ms").arg(milliseconds);
        return false;
    }
    if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
        *error = QStringLiteral("ended with %1 %2")
                     .arg(process_.exitStatus() == QProcess::NormalExit ? "status" : "crash")
                     .arg(process_.exitCode());
        return false;
    }
    return true;
}

QString TProgramRun::Output()
{
    output_ += process_.readAll();
    return QString::fromLocal8Bit(output_);
}
