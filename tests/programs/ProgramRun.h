#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TXServer;

// One run of a program on a private X server, in a working folder of its own whose obr
// folder links to the bundled pictures file by file, so a test may remove any of them.
class TProgramRun {
public:
    TProgramRun(const QString& program, const TXServer& server);
    ~TProgramRun();
    TProgramRun(const TProgramRun&) = delete;
    TProgramRun& operator=(const TProgramRun&) = delete;

    // Fills the working folder; false with a reason on failure.
    bool Prepare(QString* error);
    bool RemovePicture(const QString& relative) const;
    bool Start(QString* error);

    // True when the program has ended on its own, normally and with exit status 0, within
    // the time; otherwise a reason.
    bool EndsCleanly(int milliseconds, QString* error);
    QString Output();

private:
    QString program_;
    const TXServer& server_;
    QTemporaryDir folder_;
    QProcess process_;
    QByteArray output_;
};
