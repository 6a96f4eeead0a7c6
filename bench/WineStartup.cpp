// The Windows quiz's start-up under Wine against its floor, in one run on a private Xvfb:
// from the start of `wine seedquiz.exe` to the start page's window mapped, against the same
// for a Qt window with one label built the same way (seedquiz-bench-label.exe) under the same
// Wine and prefix, the two alternated. Also the installer's size. Prints what it measured.
//   seedquiz-bench-wine FOLDER INSTALLER [RUNS]
// FOLDER is the Windows folder (build/windows/seedquiz) with seedquiz-bench-label.exe in it.
#include "XServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fputs("usage: seedquiz-bench-wine FOLDER INSTALLER [RUNS]\n", stderr);
        return 2;
    }
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString installer = QString::fromLocal8Bit(argv[2]);
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    TXServer server;
    QString error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QTemporaryDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WINEPREFIX"), scratch.filePath(QStringLiteral("prefix")));
    env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    env.insert(QStringLiteral("WINEDLLOVERRIDES"),
               QStringLiteral("mscoree,mshtml=;winemenubuilder.exe=d"));
    env.insert(QStringLiteral("DISPLAY"), server.DisplayName());
    env.insert(QStringLiteral("HOME"), scratch.path());
    const auto wine = [&](const QStringList& arguments) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        process->setWorkingDirectory(folder + QStringLiteral("/data/seedquiz"));
        DieWithParent(*process);
        process->start(QStringLiteral("wine"), arguments);
        return process;
    };
    // the prefix is made, and the server and Qt's DLLs warm, before anything is timed
    const std::pair<QString, QString> programs[] = {
        {QStringLiteral("seedquiz-bench-label.exe"), QStringLiteral("Label")},
        {QStringLiteral("seedquiz.exe"), QStringLiteral("Start page")}};
    for (const auto& [exe, title] : programs) {
        const auto warm = wine({folder + QLatin1Char('/') + exe});
        server.WaitForWindow(title, QDeadlineTimer(120000));
        warm->kill();
        warm->waitForFinished(10000);
    }

    std::vector<double> quiz, label;
    for (int i = 0; i < runs; ++i)
        for (const bool isQuiz : {false, true}) {
            const QString title = isQuiz ? QStringLiteral("Start page") : QStringLiteral("Label");
            const QString exe = isQuiz ? QStringLiteral("seedquiz.exe")
                                       : QStringLiteral("seedquiz-bench-label.exe");
            server.WatchMaps();
            QElapsedTimer clock;
            clock.start();
            const auto run = wine({folder + QLatin1Char('/') + exe});
            const auto mapped = server.WaitForMap(title, QDeadlineTimer(60000));
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            run->kill();
            run->waitForFinished(10000);
            if (!mapped) {
                std::fprintf(stderr, "%s: no window \"%s\" within a minute\n", qPrintable(exe),
                             qPrintable(title));
                return 1;
            }
            (isQuiz ? quiz : label).push_back(ms);
        }
    const double ratio = Median(quiz) / Median(label);
    std::printf("wine_startup median: start page mapped after %.0f ms, label window after %.0f ms "
                "(%d runs each): ratio %.2f (goal <= 1.30: %s)\n",
                Median(quiz), Median(label), runs, ratio, ratio <= 1.3 ? "met" : "NOT met");
    const double mb = double(QFileInfo(installer).size()) / 1e6;
    std::printf("installer: %.1f MB with HEIC (libde265) and AVIF (dav1d) decoding (goal <= 20 MB: "
                "%s)\n",
                mb, mb <= 20 ? "met" : "NOT met");
    QProcess kill;
    kill.setProcessEnvironment(env);
    kill.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    kill.waitForFinished(20000);
    return 0;
}
