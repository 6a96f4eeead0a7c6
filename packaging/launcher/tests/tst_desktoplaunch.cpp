// The quiz's installed desktop entries, started as a desktop starts them (Exec in the entry's
// Path, no shell) on a private X server: the quiz runs in the teacher's own set when there is
// one, else in an administrator's, else in the packaged folder, and its window class is the
// one the entry names.

#include "XServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// InstallMs bounds the whole cmake install in initTestCase; StartMs bounds both the validator run
// and the wait for the quiz's window.
constexpr int InstallMs = 120000;
constexpr int StartMs = 15000;

// The keys of a desktop entry's main group.
QMap<QString, QString> EntryKeys(const QString& path)
{
    QMap<QString, QString> keys;
    QFile file(path);
    // An unreadable file gives an empty map, so a missing Exec makes the callers' checks fail
    // instead of starting anything.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool main = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        // Each group header resets the flag, so keys of later groups such as desktop actions never
        // mix in; splitting at the first '=' keeps any '=' inside a value, and a repeated key
        // keeps its last value.
        if (line.startsWith(QLatin1Char('[')))
            main = line == QLatin1String("[Desktop Entry]");
        else if (main && line.contains(QLatin1Char('=')))
            keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
    }
    return keys;
}

}   // namespace

class TstDesktopLaunch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void EntriesValidate_data();
    void EntriesValidate();
    void QuizRunsInTheFirstSet_data();
    void QuizRunsInTheFirstSet();

private:
    QTemporaryDir root_;
    QString prefix_;
};

void TstDesktopLaunch::initTestCase()
{
    QVERIFY(root_.isValid());
    // Installs the built tree once into a private prefix, so every row runs the entries and
    // programs exactly as installed; merged channels put all of cmake's output into the failure
    // message.
    prefix_ = root_.filePath(QStringLiteral("usr"));
    QProcess install;
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(SEEDQUIZ_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(SEEDQUIZ_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix_});
    QVERIFY(install.waitForFinished(InstallMs));
    QVERIFY2(install.exitCode() == 0, install.readAll().constData());
}

void TstDesktopLaunch::EntriesValidate_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("seedquiz") << "seedquiz";
    QTest::newRow("seedquiz-plain") << "seedquiz-plain";
    QTest::newRow("seedquiz-pictures") << "seedquiz-pictures";
}

void TstDesktopLaunch::EntriesValidate()
{
    QFETCH(QString, entry);
    const QString path =
        prefix_ + QStringLiteral("/share/applications/") + entry + QStringLiteral(".desktop");
    QVERIFY(QFileInfo::exists(path));
    const QString validate =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validate.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian: desktop-file-utils)");
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(validate, {path});
    QVERIFY(run.waitForFinished(StartMs));
    const QByteArray said = run.readAll();
    // A zero exit is not enough: any printed hint or warning fails the row and becomes its
    // message.
    QVERIFY2(run.exitCode() == 0 && said.trimmed().isEmpty(), said.constData());
    // the program an entry runs is named by its absolute path and exists
    const QString program =
        EntryKeys(path).value(QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
    QVERIFY2(QFileInfo(program).isAbsolute() && QFileInfo(program).isExecutable(),
             qPrintable(program));
}

void TstDesktopLaunch::QuizRunsInTheFirstSet_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("sets");   // folders given an obr, relative to the root
    QTest::addColumn<QString>("runsIn");     // relative to the root
    QTest::addColumn<bool>("bare");          // the entry's launcher given no argument
    const QString own = QStringLiteral("home/.local/share/seedquiz");
    const QString admin = QStringLiteral("usr-local/share/seedquiz");
    const QString packaged = QStringLiteral("usr/share/seedquiz");
    // With both own and admin holding obr, the teacher's own set must win, since HOME's
    // .local/share comes before every XDG_DATA_DIRS entry.
    QTest::newRow("the teacher's own set") << "seedquiz" << QStringList{own, admin} << own << false;
    QTest::newRow("plain edition, the teacher's own set")
        << "seedquiz-plain" << QStringList{own} << own << false;
    QTest::newRow("an administrator's set") << "seedquiz" << QStringList{admin} << admin << false;
    // No set is made here, yet the installed prefix already holds share/seedquiz/obr, so the
    // launcher's last candidate applies.
    QTest::newRow("no set of anyone's: the packaged folder")
        << "seedquiz" << QStringList{} << packaged << false;
    // bare drops Exec's arguments, so the plain entry's launcher starts seedquiz, and the window
    // class is checked against seedquiz.desktop's StartupWMClass.
    QTest::newRow("no argument, as a double-click gives: the themed quiz in the first set")
        << "seedquiz-plain" << QStringList{own} << own << true;
}

void TstDesktopLaunch::QuizRunsInTheFirstSet()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, sets);
    QFETCH(QString, runsIn);
    QFETCH(bool, bare);
    QTemporaryDir place(root_.filePath(QStringLiteral("run-XXXXXX")));
    // at maps usr/ paths into the shared installation, so the packaged folder is the real one, and
    // every other path into this row's own folder, so rows never see each other's sets.
    const auto at = [&](const QString& relative) {
        return relative.startsWith(QLatin1String("usr/")) ? root_.filePath(relative)
                                                          : place.filePath(relative);
    };
    for (const QString& set : sets) {
        QVERIFY(QDir().mkpath(at(set)));
        // Each set links the installed obr, which is all the launcher checks for, and gives the
        // quiz real pictures.
        QVERIFY(QFile::link(prefix_ + QStringLiteral("/share/seedquiz/obr"),
                            at(set) + QStringLiteral("/obr")));
    }

    TXServer server;
    QString error;
    QVERIFY2(server.Start(&error), qPrintable(error));
    const QMap<QString, QString> keys = EntryKeys(prefix_ + QStringLiteral("/share/applications/") +
                                                  entry + QStringLiteral(".desktop"));
    QStringList exec =
        keys.value(QStringLiteral("Exec")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVERIFY(!exec.isEmpty());
    // Exec is split on spaces with no quote handling; any % field code fails, since the launcher
    // rejects every argument but a program name.
    for (const QString& arg : exec)
        QVERIFY2(!arg.contains(QLatin1Char('%')), "no field codes: the quiz takes no arguments");

    // The environment starts empty: without XDG_DATA_HOME the launcher falls back to
    // HOME/.local/share, XDG_DATA_DIRS puts the admin folder before the installed share, and PATH
    // holds only system folders.
    QProcessEnvironment env;
    env.insert(QStringLiteral("DISPLAY"), server.DisplayName());
    env.insert(QStringLiteral("HOME"), place.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), place.filePath(QStringLiteral("usr-local/share")) +
                                                    QLatin1Char(':') + prefix_ +
                                                    QStringLiteral("/share"));
    env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    QProcess quiz;
    DieWithParent(quiz);
    quiz.setProcessEnvironment(env);
    // Without a Path key the quiz would start in the test runner's own home, which matches no
    // expected folder.
    quiz.setWorkingDirectory(keys.value(QStringLiteral("Path"), QDir::homePath()));
    quiz.setProgram(exec.takeFirst());
    quiz.setArguments(bare ? QStringList() : exec);
    quiz.start();
    QVERIFY(quiz.waitForStarted());
    const auto window = server.WaitForWindow(QStringLiteral("Start page"), QDeadlineTimer(StartMs));
    // The launcher replaces itself with the quiz through execv, so the started pid is the quiz's;
    // its cwd is read before the kill, while /proc still lists it.
    const QString cwd =
        QFileInfo(QStringLiteral("/proc/%1/cwd").arg(quiz.processId())).symLinkTarget();
    // Killing before the checks keeps a failed row from leaving the quiz running on the X server.
    quiz.kill();
    quiz.waitForFinished();
    QVERIFY2(window, quiz.readAllStandardError().constData());
    // The expected folder is compared by its canonical path, since the cwd link names the folder
    // with symlinks resolved.
    QCOMPARE(cwd, QFileInfo(at(runsIn)).canonicalFilePath());
    const QString themed =
        EntryKeys(prefix_ + QStringLiteral("/share/applications/seedquiz.desktop"))
            .value(QStringLiteral("StartupWMClass"));
    QCOMPARE(window->Class, bare ? themed : keys.value(QStringLiteral("StartupWMClass")));
}

// The test needs no GUI of its own; the quiz reaches the private X server through DISPLAY.
QTEST_GUILESS_MAIN(TstDesktopLaunch)
#include "tst_desktoplaunch.moc"
