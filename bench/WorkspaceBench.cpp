// seedquiz-bench-workspace [--runs N] [--cache FOLDER]
// The teacher's tools on a set of 129 phone photographs (4032 x 3024, slot 4 upright):
//   - seedquiz-check run in the set's folder as a teacher runs it, its output read as it comes:
//     spawn to its first line and to its exit, against libjpeg decoding the same 129 files at
//     full size one after the other;
//   - the picture workspace seen from outside on its own Xvfb, against the label window started
//     the same way: spawn to the window mapped and painted, and its peak resident memory once every
//     picture is drawn and checked (the window stops changing);
//   - in this process, off screen: opening the set to every slot of all 39 seeds drawn, against
//     libjpeg decoding the same 129 files at full size one after the other;
//   - in this process: 40 of the photographs imported into an empty set in one batch (read,
//     turned, fitted, written, one undo step), against libjpeg decoding those 40 at full size
//     one after the other.
// Prints ratios against floors measured in the same run, then each goal met or missed.

#include "BenchCommon.h"
#include "BenchPictures.h"
#include "FullDecode.h"
#include "PictureFolderCheck.h"
#include "SetModel.h"
#include "WorkspaceWindow.h"
#include "XServer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

constexpr int StartMs = 30000;
constexpr int SettleMs = 1500;   // unchanged this long: every picture drawn and checked
constexpr int CheckMs = 300000;

void Check(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error(what);
}

struct TRun {
    double PaintedMs = 0;
    double HwmMiB = 0;
};

bool Blank(const QImage& image)
{
    return image.isNull() || IsOneColour(image);
}

// Spawns the program and times it to its window (by _NET_WM_NAME) mapped and painted; with
// `settle`, waits until the window has not changed for SettleMs before reading the peak memory.
TRun StartAndPaint(const TXServer& server, const QString& program, const QString& title,
                   const QProcessEnvironment& env, bool settle)
{
    QProcess process;
    DieWithParent(process);
    process.setProcessEnvironment(env);
    const int64_t start = MonotonicNs();
    process.start(program, {});
    Check(process.waitForStarted(), "cannot start " + program.toStdString());
    std::optional<TTopLevel> window;
    const QDeadlineTimer deadline(StartMs);
    while (!window && !deadline.hasExpired()) {
        for (const TTopLevel& w : server.TopLevels())
            if (w.Viewable && w.NetName == title)
                window = w;
        if (!window)
            QTest::qSleep(1);
    }
    Check(bool(window), "no window " + title.toStdString());
    const QRect band(0, 0, window->Geometry.width(), std::min(32, window->Geometry.height()));
    while (Blank(server.Grab(window->Id, band)) && !deadline.hasExpired())
        QTest::qSleep(1);
    TRun run;
    run.PaintedMs = double(MonotonicNs() - start) / 1e6;
    if (settle) {
        QImage last = server.Grab(window->Id);
        int64_t changed = MonotonicNs();
        while (MonotonicNs() - changed < int64_t(SettleMs) * 1'000'000 && !deadline.hasExpired()) {
            QTest::qSleep(50);
            const QImage now = server.Grab(window->Id);
            if (now != last) {
                last = now;
                changed = MonotonicNs();
            }
        }
    }
    run.HwmMiB = double(ProcStatusBytes(process.processId(), "VmHWM")) / MiB;
    process.kill();
    process.waitForFinished();
    return run;
}

struct TCheckRun {
    double FirstLineMs = 0;
    double ExitMs = 0;
};

// Runs seedquiz-check with no arguments in the set's folder, reading its standard output as it
// comes: spawn to the first whole line, and to its exit once every file is checked.
TCheckRun RunCheck(const QString& set)
{
    QProcess process;
    DieWithParent(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(set);
    process.setStandardErrorFile(QProcess::nullDevice());
    const QString program = QStringLiteral(SEEDQUIZ_CHECK_PROGRAM);
    const QDeadlineTimer deadline(CheckMs);
    TCheckRun run;
    QByteArray output;
    const int64_t start = MonotonicNs();
    process.start(program, {});
    Check(process.waitForStarted(), "cannot start " + program.toStdString());
    while (process.waitForReadyRead(int(deadline.remainingTime()))) {
        output += process.readAllStandardOutput();
        if (run.FirstLineMs == 0 && output.contains('\n'))
            run.FirstLineMs = double(MonotonicNs() - start) / 1e6;
    }
    // The read ends with the exit, which waitForFinished() then no longer reports.
    Check(process.state() == QProcess::NotRunning ||
              process.waitForFinished(int(deadline.remainingTime())),
          "seedquiz-check did not finish");
    run.ExitMs = double(MonotonicNs() - start) / 1e6;
    output += process.readAllStandardOutput();
    // A line that only came with the exit counts as late as the exit.
    if (run.FirstLineMs == 0 && output.contains('\n'))
        run.FirstLineMs = run.ExitMs;
    Check(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
          "seedquiz-check failed, exit status " + std::to_string(process.exitCode()));
    // The summary, last, says how many pictures were read: all of them, or the run measured less.
    const QByteArrayList lines = output.trimmed().split('\n');
    Check(lines.last().contains(" 129 "),
          "seedquiz-check did not read all 129 pictures: " + lines.last().toStdString());
    return run;
}

// Opening the set in a fresh window to the last slot drawn.
double AllDrawnMs(const QString& set)
{
    TWorkspaceWindow window;
    window.show();
    QEventLoop loop;
    QObject::connect(&window.Pictures(), &TSetPictures::allPicturesReady, &loop, &QEventLoop::quit);
    QTimer::singleShot(StartMs, &loop, &QEventLoop::quit);
    const int64_t start = MonotonicNs();
    window.OpenSet(set);
    if (window.Pictures().PicturesWaiting() > 0)
        loop.exec();
    const double ms = double(MonotonicNs() - start) / 1e6;
    Check(window.Pictures().PicturesWaiting() == 0, "not every slot was drawn");
    return ms;
}

// One batch of photographs imported into an empty set, from the request to the change written.
double ImportMs(const std::vector<TImportItem>& items)
{
    QTemporaryDir target;
    Check(QDir().mkpath(target.filePath(QStringLiteral("obr"))), "cannot make the set");
    TSetModel model;
    model.SetAsker([](const QString&, const QString&, const QString&) { return true; });
    model.Open(target.path());
    model.CancelJobs();
    QEventLoop loop;
    QObject::connect(&model, &TSetModel::imported, &loop, &QEventLoop::quit);
    QTimer::singleShot(StartMs * 6, &loop, &QEventLoop::quit);
    const int64_t start = MonotonicNs();
    model.Import(items, {});
    loop.exec();
    const double ms = double(MonotonicNs() - start) / 1e6;
    Check(model.Changes().count() == 1, "the batch was not written as one change");
    return ms;
}

double DecodeAllMs(const std::vector<std::string>& files)
{
    double ms = 0;
    size_t i = 0;
    for (; i + 4 <= files.size(); i += 4)
        ms += FullDecodeMs({files[i], files[i + 1], files[i + 2], files[i + 3]});
    for (; i < files.size(); ++i)
        ms += FullDecodeMs({files[i], files[i], files[i], files[i]}) / 4;
    return ms;
}

std::string Goal(bool met)
{
    return met ? "met" : "MISSED";
}

}   // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int runs = IntOption(args, "--runs", 5);
    const std::string cache =
        std::filesystem::absolute(TextOption(args, "--cache", "bench-pictures")).string();
    QApplication qt(argc, argv);
    try {
        std::cerr << "  writing a set of 4032x3024 photographs under " << cache << std::endl;
        const std::string photos = OwnPhotographFolder(cache, QSize(4032, 3024));
        QTemporaryDir root;
        const QString home = root.filePath(QStringLiteral("home"));
        const QString set = home + QStringLiteral("/seedquiz");
        Check(QDir().mkpath(set) &&
                  QFile::link(QString::fromStdString(photos), set + QStringLiteral("/obr")),
              "cannot make the set");
        std::vector<std::string> files;
        for (const auto& [path, served] : NamedFiles(TSeedCatalogue()))
            files.push_back((set + QLatin1Char('/')).toStdString() + path);

        TXServer server;
        QString error;
        Check(server.Start(&error), error.toStdString());
        QProcessEnvironment bare;
        bare.insert(QStringLiteral("DISPLAY"), server.DisplayName());
        bare.insert(QStringLiteral("XDG_RUNTIME_DIR"), qEnvironmentVariable("XDG_RUNTIME_DIR"));
        QProcessEnvironment env = bare;
        env.insert(QStringLiteral("HOME"), root.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_DIRS"), root.filePath(QStringLiteral("none")));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));

        // the first 40 of the set's own files as a teacher's batch, each for its own place
        std::vector<TImportItem> batch;
        std::vector<std::string> batchFiles;
        const TSeedCatalogue catalogue;
        for (int n = 0; n < TSeedCatalogue::Count && batch.size() < 40; ++n)
            for (TPictureSlot slot : PictureSlots) {
                const std::string own = catalogue.OwnPicturePath(n, slot);
                const std::string path = (set + QLatin1Char('/')).toStdString() + own;
                if (batch.size() < 40 && catalogue.PicturePaths(n)[slot] == own &&
                    std::filesystem::exists(path)) {
                    batch.push_back({QString::fromStdString(path), n, int(slot), {}});
                    batchFiles.push_back(path);
                }
            }
        Check(batch.size() == 40, "fewer than 40 photographs for the batch");

        TSamples decode, checkFirst, checkAll, drawn, label, workspace, labelHwm, workspaceHwm,
            imported, batchDecode;
        DecodeAllMs(files);   // fills the page cache
        AllDrawnMs(set);
        StartAndPaint(server, QStringLiteral(SEEDQUIZ_LABEL_PROGRAM), QStringLiteral("Label"), bare,
                      false);
        for (int r = 0; r < runs; ++r) {
            std::cerr << "  run " << r + 1 << " of " << runs << std::endl;
            decode.Add(DecodeAllMs(files));
            const TCheckRun c = RunCheck(set);
            checkFirst.Add(c.FirstLineMs);
            checkAll.Add(c.ExitMs);
            drawn.Add(AllDrawnMs(set));
            batchDecode.Add(DecodeAllMs(batchFiles));
            imported.Add(ImportMs(batch));
            const TRun l = StartAndPaint(server, QStringLiteral(SEEDQUIZ_LABEL_PROGRAM),
                                         QStringLiteral("Label"), bare, false);
            label.Add(l.PaintedMs);
            labelHwm.Add(l.HwmMiB);
            const TRun w = StartAndPaint(server, QStringLiteral(SEEDQUIZ_PICTURES_PROGRAM),
                                         QStringLiteral("seedquiz pictures"), env, true);
            workspace.Add(w.PaintedMs);
            workspaceHwm.Add(w.HwmMiB);
        }
        std::cout << RatioLine("check_all_files_ratio", checkAll, decode, "seedquiz-check",
                               "full decode", "ms", "spawn to exit on 129 4032x3024 photographs")
                  << std::endl;
        std::cout << RatioLine("check_first_line_ratio", checkFirst, decode,
                               "seedquiz-check first line", "full decode", "ms",
                               "spawn to its first line on standard output")
                  << std::endl;
        std::cout << RatioLine("workspace_startup_ratio", workspace, label, "seedquiz-pictures",
                               "label window", "ms", "spawn to window painted on Xvfb")
                  << std::endl;
        std::cout << RatioLine("workspace_all_drawn_ratio", drawn, decode, "all slots drawn",
                               "full decode", "ms", "opening a set of 129 4032x3024 photographs")
                  << std::endl;
        std::cout << RatioLine("workspace_import_ratio", imported, batchDecode, "40 imported",
                               "full decode of the 40", "ms",
                               "one batch of 4032x3024 photographs, written as one change")
                  << std::endl;
        std::cout << RatioLine("workspace_memory_ratio", workspaceHwm, labelHwm, "workspace peak",
                               "label window", "MiB",
                               "every picture drawn and checked; over the label window by " +
                                   Fixed(workspaceHwm.Median() - labelHwm.Median(), 1) +
                                   " MiB median")
                  << std::endl;
        std::cout << "\n== goals (medians)" << std::endl;
        const double checkAllRatio = checkAll.Median() / decode.Median();
        std::cout << "goal check all files <= 0.5 x full decode: " << Fixed(checkAllRatio, 2) << " "
                  << Goal(checkAllRatio <= 0.5) << std::endl;
        const double checkFirstRatio = checkFirst.Median() / decode.Median();
        std::cout << "goal check first line <= 0.05 x full decode: " << Fixed(checkFirstRatio, 3)
                  << " " << Goal(checkFirstRatio <= 0.05) << std::endl;
        const double startup = workspace.Median() / label.Median();
        std::cout << "goal workspace painted <= 1.3 x label window: " << Fixed(startup, 2) << " "
                  << Goal(startup <= 1.3) << std::endl;
        const double all = drawn.Median() / decode.Median();
        std::cout << "goal workspace every slot drawn <= 0.3 x full decode: " << Fixed(all, 2)
                  << " " << Goal(all <= 0.3) << std::endl;
        const double import = imported.Median() / batchDecode.Median();
        std::cout << "goal workspace batch of 40 imported <= 0.6 x their full decode: "
                  << Fixed(import, 2) << " " << Goal(import <= 0.6) << std::endl;
        const double over = workspaceHwm.Median() - labelHwm.Median();
        std::cout << "goal workspace peak memory <= label window + 96 MiB: +" << Fixed(over, 1)
                  << " MiB " << Goal(over <= 96) << std::endl;
    } catch (const std::exception& e) {
        std::cerr << "seedquiz-bench-workspace: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
