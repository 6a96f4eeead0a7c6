// seedquiz-pictures in a real window on its own Xvfb, seen from outside as the teacher sees
// it: with no set of their own, Enter on the first-start offer makes it, the window shows it,
// and "Try in the quiz" (F5) starts seedquiz in the set's folder. Screenshots of both
// languages are kept for the guides.

#include "XServer.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <X11/keysym.h>

#include <csignal>
#include <optional>

namespace {

constexpr int StartMs = 20000;
constexpr int CheckMs = 60000;

// The quiz started on this test's own display: other tests run the same program at the same
// time, on displays of their own.
qint64 FindQuiz(const QString& program, const QString& display)
{
    const QString wanted = QFileInfo(program).canonicalFilePath();
    const QByteArray onDisplay = "DISPLAY=" + display.toLocal8Bit();
    QDirIterator it(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QString dir = it.next();
        bool number = false;
        const qint64 pid = QFileInfo(dir).fileName().toLongLong(&number);
        if (!number || QFileInfo(dir + QStringLiteral("/exe")).canonicalFilePath() != wanted)
            continue;
        QFile environ(dir + QStringLiteral("/environ"));
        if (environ.open(QIODevice::ReadOnly) && environ.readAll().split('\0').contains(onDisplay))
            return pid;
    }
    return 0;
}

// The viewable window whose _NET_WM_NAME is title: the Czech titles are not Latin-1, so
// WM_NAME does not carry them faithfully.
std::optional<TTopLevel> WaitForTitle(const TXServer& server, const QString& title, int ms)
{
    QDeadlineTimer deadline(ms);
    do {
        for (const TTopLevel& w : server.TopLevels())
            if (w.Viewable && w.NetName == title)
                return w;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

int FilesIn(const QString& folder)
{
    return int(QDir(folder).entryList(QDir::Files).size());
}

// The home the guides' screenshots show. Where the system lets an ordinary process have a user
// and mount namespace of its own, the workspace runs in one with the test's folder laid over
// /home, so the window names /home/jana, not a temporary folder; elsewhere it runs as it is.
const QString ShownHome = QStringLiteral("/home/jana");

bool CanLayOverHome()
{
    return QProcess::execute(QStringLiteral("unshare"),
                             {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                              QStringLiteral("--mount"), QStringLiteral("true")}) == 0;
}

}   // namespace

class TstWorkspaceWindow : public QObject {
    Q_OBJECT

private slots:
    void FirstStartMakesTheSetAndTriesIt_data();
    void FirstStartMakesTheSetAndTriesIt();
};

void TstWorkspaceWindow::FirstStartMakesTheSetAndTriesIt_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("offer");
    QTest::newRow("en") << "C.UTF-8"
                        << "seedquiz pictures"
                        << "Your own picture set";
    QTest::newRow("cs") << "cs_CZ.UTF-8"
                        << "Obrázky pro seedquiz"
                        << "Vaše vlastní sada obrázků";
}

void TstWorkspaceWindow::FirstStartMakesTheSetAndTriesIt()
{
    QFETCH(QString, locale);
    QFETCH(QString, title);
    QFETCH(QString, offer);
    QTemporaryDir root;
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("sys/seedquiz"))));
    QVERIFY(QFile::link(QStringLiteral(SEEDQUIZ_PICTURES),
                        root.filePath(QStringLiteral("sys/seedquiz/obr"))));
    const QString own = root.filePath(QStringLiteral("home/jana/.local/share/seedquiz"));
    QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("home/jana"))));
    const bool overHome = CanLayOverHome();

    TXServer server;
    QString error;
    QVERIFY2(server.Start(&error), qPrintable(error));
    // A clean environment, but for the sanitizers' options of the build under test.
    QProcessEnvironment env;
    const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
    for (const QString& name : outside.keys())
        if (name.endsWith(QStringLiteral("SAN_OPTIONS")))
            env.insert(name, outside.value(name));
    env.insert(QStringLiteral("DISPLAY"), server.DisplayName());
    env.insert(QStringLiteral("HOME"),
               overHome ? ShownHome : root.filePath(QStringLiteral("home/jana")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), root.filePath(QStringLiteral("sys")));
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("PATH"),
               QFileInfo(QStringLiteral(SEEDQUIZ_THEMED_PROGRAM)).absolutePath() +
                   QStringLiteral(":/usr/bin:/bin"));
    QProcess workspace;
    DieWithParent(workspace);
    workspace.setProcessEnvironment(env);
    workspace.setWorkingDirectory(root.path());
    if (overHome)
        workspace.start(
            QStringLiteral("unshare"),
            {QStringLiteral("--user"), QStringLiteral("--map-root-user"), QStringLiteral("--mount"),
             QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"),
             QStringLiteral(R"(mount --bind "$0" /home && exec "$1")"),
             root.filePath(QStringLiteral("home")), QStringLiteral(SEEDQUIZ_PICTURES_PROGRAM)});
    else
        workspace.start(QStringLiteral(SEEDQUIZ_PICTURES_PROGRAM), {});
    QVERIFY(workspace.waitForStarted());

    const auto question = WaitForTitle(server, offer, StartMs);
    if (!question) {
        QStringList seen;
        for (const TTopLevel& w : server.TopLevels())
            seen << w.Name + QStringLiteral(" / ") + w.NetName;
        QFAIL(qPrintable(QStringLiteral("no first-start offer; windows: ") +
                         seen.join(QStringLiteral(", ")) +
                         QString::fromLocal8Bit(workspace.readAllStandardError())));
    }
    server.PressKey(question->Id, XK_Return);
    const auto window = WaitForTitle(server, title, StartMs);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(own + QStringLiteral("/obr")), StartMs);
    for (const char* folder : {"", "/0", "/1", "/2", "/3"})
        QCOMPARE(FilesIn(own + QStringLiteral("/obr") + QLatin1String(folder)),
                 FilesIn(QStringLiteral(SEEDQUIZ_PICTURES) + QLatin1String(folder)));
    QCOMPARE(FilesIn(own + QStringLiteral("/obr/3")), 39);
    // every picture drawn and checked: the window stops changing
    const QImage shot = server.GrabSettled(window->Id, QDeadlineTimer(CheckMs));
    QVERIFY(!shot.isNull() && !IsOneColour(shot));
    QDir().mkpath(QStringLiteral(SEEDQUIZ_SCREENSHOTS));
    shot.save(
        QStringLiteral(SEEDQUIZ_SCREENSHOTS "/workspace-%1.png").arg(QTest::currentDataTag()));

    server.PressKey(window->Id, XK_F5);
    QVERIFY2(server.WaitForWindow(QStringLiteral("Start page"), QDeadlineTimer(StartMs)),
             "the quiz did not start");
    const qint64 quiz = FindQuiz(QStringLiteral(SEEDQUIZ_THEMED_PROGRAM), server.DisplayName());
    QVERIFY(quiz > 0);
    const QString cwd = QFileInfo(QStringLiteral("/proc/%1/cwd").arg(quiz)).symLinkTarget();
    ::kill(pid_t(quiz), SIGTERM);
    // seen from outside, the path is the one the workspace's namespace gives it
    QCOMPARE(cwd, overHome ? ShownHome + QStringLiteral("/.local/share/seedquiz")
                           : QFileInfo(own).canonicalFilePath());

    QVERIFY(server.RequestClose(window->Id));
    QVERIFY(workspace.waitForFinished(StartMs));
    QCOMPARE(workspace.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstWorkspaceWindow)
#include "tst_workspace_window.moc"
