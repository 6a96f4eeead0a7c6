#pragma once

#include "XServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <optional>

// One run of a program on a private X server, in a working folder of its own whose obr
// folder links to the bundled pictures (or to another picture folder) file by file, so a test
// may remove any of them.
class TProgramRun {
public:
    TProgramRun(const QString& program, const TXServer& server);
    // A run on no X server: the caller names the platform and its display through Set.
    explicit TProgramRun(const QString& program);
    ~TProgramRun();
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;

    // Fills the working folder from the bundled pictures; false with a reason on failure.
    bool Prepare(QString* error);
    // The same from a folder laid out as obr is.
    bool Prepare(const QString& pictures, QString* error);
    bool RemovePicture(const QString& relative) const;
    // An environment variable the program is started with, over what the run sets itself.
    void Set(const QString& name, const QString& value) { extra_.insert(name, value); }
    bool Start(QString* error);
    // Starts the program and waits for its window titled `title`; nothing, with a reason, when
    // it does not start or no such window is mapped within the time.
    std::optional<TTopLevel> StartAndWaitFor(const QString& title, int milliseconds,
                                             QString* error);

    // True when the program has ended on its own, normally and with exit status 0, within
    // the time; otherwise a reason.
    bool EndsCleanly(int milliseconds, QString* error);
    QString Output();
    // The process id while the program runs, for reading its figures in /proc.
    qint64 Pid() const { return process_.processId(); }
    // Ends the program at once, if it still runs.
    void Kill();

private:
    QString program_;
    const TXServer* server_ = nullptr;   // none: the caller set the platform itself
    QString display_;
    QProcessEnvironment extra_;
    QTemporaryDir folder_;
    QProcess process_;
    QByteArray output_;
};
