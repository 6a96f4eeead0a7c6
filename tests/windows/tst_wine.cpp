// The Windows installers and what they install, under Wine on a private Xvfb, seen from
// outside as a school PC's administrator and user meet them: the silent install, the Start-menu
// entries, a whole game by keys in both editions, the error box for a missing picture, the
// workspace's own set and the quiz entry then running in it, seedquiz-check's Czech written to
// a file; then each way an administrator deploys it (MSI, for one user, over the version
// before, with a classroom set) in a fresh prefix, and the zip started by a double-click.
//   SEEDQUIZ_WINDOWS_INSTALLER  the NSIS installer to try; the MSI and the zip lie beside it
//   SEEDQUIZ_WINDOWS_PREVIOUS   a folder with the installer and the MSI of an older version
//   SEEDQUIZ_WINE_ROOT          a folder for the Wine prefixes and the runs' files (emptied)
//   SEEDQUIZ_NATIVE_CHECK       the native seedquiz-check, whose Czech the Windows one must match
#include "XServer.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

namespace {

const QString StartPage = QStringLiteral("Start page");
const QString QuizWindow = QStringLiteral("Verdilo");
constexpr int SeedCount = 39;
// Wine starts a program in a few seconds once its prefix is warm; the first start makes the
// prefix.
constexpr int InstallMs = 240000;
constexpr int StartMs = 60000;
constexpr int StepMs = 10000;
constexpr int GameMs = 60000;

const QString Installed = QStringLiteral("C:\\Program Files\\seedquiz\\");
const QString StartMenu =
    QStringLiteral("C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\");

const QString UserFolder = QStringLiteral("C:\\users\\%1\\");
const QString PerUser = QStringLiteral("AppData\\Local\\Programs\\seedquiz\\");
const QString UserStartMenu =
    QStringLiteral("AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\");
const QString ClassSet = QStringLiteral("C:\\ProgramData\\seedquiz\\");
// the one file the older version installed that this one does not
const QString PreviousOnly = QStringLiteral("previous-only.txt");

// What an administrator's deployment should leave: each case in a fresh prefix.
enum TPlay { plWholeGame, plStartPage, plMissingPictureBox };
struct TInstallCase {
    const char* Row;
    QStringList Before;      // run first: an older version's install
    QStringList Install;     // %1 the installer, %2 the MSI, %3 the older version's folder,
                             // %4 the classroom set's folder
    bool WhileQuizRuns;      // Install runs while the quiz from the entry Before made is open
    int ExitCode;            // 2: refused, 3: a program running; what Before installed stays
    bool ForOneUser;         // programs and entries in the user's folders, not everyone's
    TPlay Play;              // what the quiz entry shows
    QStringList Uninstall;   // empty: the quiet uninstall the Add/Remove entry names
};
const TInstallCase InstallCases[] = {
    {"MSI for everyone, silently",
     {},
     {"msiexec", "/i", "%2", "/qn"},
     false,
     0,
     false,
     plWholeGame,
     {"msiexec", "/x", "%2", "/qn"}},
    {"MSI over its older version",
     {"msiexec", "/i", "%3\\seedquiz-0.0.1.msi", "/qn"},
     {"msiexec", "/i", "%2", "/qn"},
     false,
     0,
     false,
     plStartPage,
     {"msiexec", "/x", "%2", "/qn"}},
    {"NSIS for one user, without an administrator",
     {},
     {"%1", "/S", "/CurrentUser"},
     false,
     0,
     true,
     plStartPage,
     {}},
    {"NSIS over its older version, signed",
     {"%3\\seedquiz-setup-0.0.1.exe", "/S", "/AllUsers"},
     {"%1", "/S", "/AllUsers"},
     false,
     0,
     false,
     plStartPage,
     {}},
    {"NSIS refuses to go back to an older version",
     {"%1", "/S", "/AllUsers"},
     {"%3\\seedquiz-setup-0.0.1.exe", "/S", "/AllUsers"},
     false,
     2,
     false,
     plStartPage,
     {}},
    {"NSIS replaces no running quiz",
     {"%1", "/S", "/AllUsers"},
     {"%1", "/S", "/AllUsers"},
     true,
     3,
     false,
     plStartPage,
     {}},
    {"NSIS with a classroom set the quiz entry runs in",
     {},
     {"%1", "/S", "/AllUsers", "/SET=%4"},
     false,
     0,
     false,
     plMissingPictureBox,
     {}},
};

struct TEntry {
    const char* Row;
    QString Shortcut;   // its file in the Start menu
    QString Program;    // the file the window belongs to
};
const TEntry Quizzes[] = {
    {"themed", QStringLiteral("Seedquiz.lnk"), QStringLiteral("seedquiz")},
    {"plain", QStringLiteral("Seedquiz – jednoduchý vzhled.lnk"), QStringLiteral("seedquiz-plain")},
};

bool Contains(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// Ctrl+key into the window through XTest, after giving it the focus.
void PressWithControl(const QString& display, TXWindow window, unsigned long keysym)
{
    Display* x = XOpenDisplay(display.toLatin1().constData());
    if (!x)
        return;
    XSetInputFocus(x, window, RevertToParent, CurrentTime);
    XSync(x, False);
    QTest::qWait(200);
    const KeyCode control = XKeysymToKeycode(x, XK_Control_L);
    const KeyCode key = XKeysymToKeycode(x, keysym);
    XTestFakeKeyEvent(x, control, True, 0);
    XTestFakeKeyEvent(x, key, True, 30);
    XTestFakeKeyEvent(x, key, False, 30);
    XTestFakeKeyEvent(x, control, False, 30);
    XSync(x, False);
    XCloseDisplay(x);
}

// Windows-1250 as far as Czech goes; any other byte above 0x7f is read as U+FFFD.
QString FromWindows1250(const QByteArray& bytes)
{
    static const QHash<uchar, QChar> czech = {
        {0x8a, u'Š'}, {0x8d, u'Ť'}, {0x8e, u'Ž'}, {0x9a, u'š'}, {0x9d, u'ť'},     {0x9e, u'ž'},
        {0xc1, u'Á'}, {0xc8, u'Č'}, {0xc9, u'É'}, {0xcc, u'Ě'}, {0xcd, u'Í'},     {0xcf, u'Ď'},
        {0xd2, u'Ň'}, {0xd3, u'Ó'}, {0xd8, u'Ř'}, {0xd9, u'Ů'}, {0xda, u'Ú'},     {0xdd, u'Ý'},
        {0xe1, u'á'}, {0xe8, u'č'}, {0xe9, u'é'}, {0xec, u'ě'}, {0xed, u'í'},     {0xef, u'ď'},
        {0xf2, u'ň'}, {0xf3, u'ó'}, {0xf8, u'ř'}, {0xf9, u'ů'}, {0xfa, u'ú'},     {0xfd, u'ý'},
        {0x84, u'„'}, {0x93, u'“'}, {0x96, u'–'}, {0xd7, u'×'}, {0xa0, u'\u00a0'}};
    QString text;
    for (const char c : bytes) {
        const uchar b = uchar(c);
        text += b < 0x80 ? QChar(b) : czech.value(b, QChar(0xfffd));
    }
    return text;
}

}   // namespace

class TestWine : public QObject {
    Q_OBJECT

    std::unique_ptr<TXServer> server_;
    QString root_;
    QString prefix_;
    QString installer_;
    QString previous_;
    QString pristine_;   // a prefix never installed into, copied for each install case

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("WINEPREFIX"), prefix_);
        env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
        env.insert(QStringLiteral("WINEDLLOVERRIDES"),
                   QStringLiteral("mscoree,mshtml=;winemenubuilder.exe=d"));
        env.insert(QStringLiteral("DISPLAY"), server_->DisplayName());
        // the prefix's profile folders link into HOME: keep them away from the real one
        env.insert(QStringLiteral("HOME"), root_ + QStringLiteral("/home"));
        // Wine takes Windows' language and code pages from the locale: a Czech PC's
        env.insert(QStringLiteral("LANG"), QStringLiteral("cs_CZ.UTF-8"));
        env.insert(QStringLiteral("LOCPATH"), root_ + QStringLiteral("/locales"));
        env.remove(QStringLiteral("LC_ALL"));
        return env;
    }

    // Starts `wine arguments...` in `folder` (a Linux path; empty for the prefix's own).
    std::unique_ptr<QProcess> Wine(const QStringList& arguments, const QString& folder = {}) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(Environment());
        process->setProcessChannelMode(QProcess::SeparateChannels);
        if (!folder.isEmpty())
            process->setWorkingDirectory(folder);
        DieWithParent(*process);
        process->start(QStringLiteral("wine"), arguments);
        return process;
    }

    bool RunWine(const QStringList& arguments, int ms, QByteArray* output = nullptr,
                 const QString& folder = {}) const
    {
        const auto process = Wine(arguments, folder);
        const bool ended = process->waitForFinished(ms);
        if (output)
            *output = process->readAllStandardOutput();
        if (!ended)
            process->kill();
        return ended && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    }

    // The prefix's C: drive as a Linux path.
    QString DriveC(const QString& windowsPath) const
    {
        QString rest = windowsPath.mid(3);
        rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return prefix_ + QStringLiteral("/drive_c/") + rest;
    }

    static QString WindowsPath(QString linuxPath)
    {
        return QStringLiteral("Z:") + linuxPath.replace(QLatin1Char('/'), QLatin1Char('\\'));
    }

    QString Sibling(const QString& suffix) const
    {
        const QFileInfo setup(installer_);
        QString name = setup.fileName();
        name.replace(QStringLiteral("seedquiz-setup-"), QStringLiteral("seedquiz-"));
        name.replace(QStringLiteral(".exe"), suffix);
        return setup.dir().filePath(name);
    }

    // Runs a case's command, its placeholders filled in; its exit code, -1 when it does not end.
    int RunCase(const QStringList& command) const
    {
        QStringList arguments;
        for (QString argument : command)
            arguments << argument.replace(QStringLiteral("%1"), WindowsPath(installer_))
                             .replace(QStringLiteral("%2"),
                                      WindowsPath(Sibling(QStringLiteral(".msi"))))
                             .replace(QStringLiteral("%3"), WindowsPath(previous_))
                             .replace(QStringLiteral("%4"), WindowsPath(ClassSetSource()));
        const auto process = Wine(arguments);
        if (!process->waitForFinished(InstallMs)) {
            process->kill();
            return -1;
        }
        return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
    }

    // A classroom set as an administrator prepares one: the drawings but one, in a folder whose
    // name has a space and Czech letters.
    QString ClassSetSource() const { return root_ + QStringLiteral("/sada pro třídu"); }

    // A value of seedquiz's Add/Remove entry, as reg.exe prints it.
    QString UninstallValue(bool forOneUser, const QString& name) const
    {
        QByteArray output;
        RunWine({QStringLiteral("reg"), QStringLiteral("query"),
                 (forOneUser ? QStringLiteral("HKCU") : QStringLiteral("HKLM")) +
                     QStringLiteral(
                         "\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\seedquiz"),
                 QStringLiteral("/v"), name},
                StepMs, &output);
        for (const QString& line : QString::fromLocal8Bit(output).split(QLatin1Char('\n'))) {
            const QStringList fields = line.trimmed().split(QStringLiteral("    "));
            if (fields.size() == 3 && fields[0] == name)
                return fields[2].trimmed();
        }
        return {};
    }

    // The Start-menu entry of the themed quiz shows what the case expects, then is closed.
    void PlayFromEntry(TPlay play, const QString& menu)
    {
        const auto started = Wine({QStringLiteral("start"), menu + QStringLiteral("Seedquiz.lnk")});
        if (play == plWholeGame) {
            PlayWholeGame();
            started->waitForFinished(StepMs);
            return;
        }
        if (play == plMissingPictureBox) {
            const auto box =
                server_->WaitForWindow(QStringLiteral("seedquiz"), QDeadlineTimer(StartMs));
            QVERIFY2(box, "the quiz entry does not run in the classroom set");
            QVERIFY(ErrorBoxText(*box).contains(QStringLiteral("Cannot open file obr\\2\\0.jpg.")));
            server_->PressKey(box->Id, XK_Return);
        }
        const auto page = server_->WaitForWindow(StartPage, QDeadlineTimer(StartMs));
        QVERIFY2(page, "the quiz entry shows no start page");
        QVERIFY(server_->RequestClose(page->Id));
        QVERIFY(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)));
        started->waitForFinished(StepMs);
    }

    // An NSIS uninstaller hands its work to a copy of itself and returns at once.
    bool WaitUntilMissing(const QString& path) const
    {
        for (QDeadlineTimer gone(InstallMs); QFileInfo::exists(path) && !gone.hasExpired();)
            QTest::qWait(250);
        return !QFileInfo::exists(path);
    }

    void EndWineServer() const
    {
        QProcess server;
        server.setProcessEnvironment(Environment());
        server.start(QStringLiteral("wineserver"), {QStringLiteral("-k")});
        server.waitForFinished(20000);
    }

    // Enter on the start page, an empty answer for every seed (each Enter a wrong answer, the
    // next one moves on), then the start page again with the score in red.
    void PlayWholeGame()
    {
        const auto page = server_->WaitForWindow(StartPage, QDeadlineTimer(StartMs));
        QVERIFY2(page, "no start page");
        server_->PressKey(page->Id, XK_Return);
        const auto quiz = server_->WaitForWindow(QuizWindow, QDeadlineTimer(StepMs));
        QVERIFY2(quiz, "Enter on the start page brings no quiz window");
        server_->PressKey(quiz->Id, XK_Return, 2 * SeedCount);
        QVERIFY2(server_->WaitUntilGone(QuizWindow, QDeadlineTimer(GameMs)),
                 "the quiz window stays after the last seed");
        const auto result = server_->WaitForWindow(StartPage, QDeadlineTimer(StepMs));
        QVERIFY2(result, "no start page after the game");
        const QImage score =
            server_->GrabSettled(result->Id, QDeadlineTimer(StepMs), [](const QImage& shot) {
                return Contains(shot, qRgb(255, 0, 0));
            });
        QVERIFY2(!score.isNull(), "the start page shows no red score after the game");
        QVERIFY(server_->RequestClose(result->Id));
        QVERIFY2(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)),
                 "the program does not close");
    }

    // The text of the error box on screen, copied as Windows' message boxes allow (Ctrl+C)
    // and read back through the X clipboard Wine shares it on.
    QString ErrorBoxText(const TTopLevel& box) const
    {
        PressWithControl(server_->DisplayName(), box.Id, XK_c);
        QTest::qWait(500);
        QProcess reader;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), server_->DisplayName());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        reader.setProcessEnvironment(env);
        reader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--clipboard")});
        reader.waitForFinished(StepMs);
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

private slots:
    void initTestCase()
    {
        installer_ = qEnvironmentVariable("SEEDQUIZ_WINDOWS_INSTALLER");
        root_ = qEnvironmentVariable("SEEDQUIZ_WINE_ROOT");
        QVERIFY2(QFileInfo(installer_).isFile(), "SEEDQUIZ_WINDOWS_INSTALLER names no file");
        QVERIFY2(!root_.isEmpty(), "SEEDQUIZ_WINE_ROOT is not set");
        QDir(root_).removeRecursively();
        QVERIFY(QDir().mkpath(root_ + QStringLiteral("/home")));
        QVERIFY(QDir().mkpath(root_ + QStringLiteral("/locales")));
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"),
                        {QStringLiteral("-i"), QStringLiteral("cs_CZ"), QStringLiteral("-f"),
                         QStringLiteral("UTF-8"), root_ + QStringLiteral("/locales/cs_CZ.UTF-8")});
        QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                 "localedef and the cs_CZ locale source are needed (Debian: locales)");
        prefix_ = root_ + QStringLiteral("/prefix");
        previous_ = qEnvironmentVariable("SEEDQUIZ_WINDOWS_PREVIOUS");
        server_ = std::make_unique<TXServer>();
        QString error;
        QVERIFY2(server_->Start(&error), qPrintable(error));
    }

    void cleanupTestCase()
    {
        if (server_)
            EndWineServer();
    }

    void silentInstallPutsProgramsAndStartMenuEntries()
    {
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(RunWine({installer_, QStringLiteral("/S")}, InstallMs), "the installer failed");
        std::printf("silent install (with a new prefix): %lld ms\n", qint64(clock.elapsed()));
        for (const char* file :
             {"seedquiz.exe", "seedquiz-plain.exe", "seedquiz-launch.exe", "seedquiz-check.exe",
              "seedquiz-photo.exe", "seedquiz-pictures.exe", "Qt6Widgets.dll", "libheif.dll",
              "libde265.dll", "libdav1d.dll", "plugins/platforms/qwindows.dll",
              "translations/qtbase_cs.qm", "data/seedquiz/obr/3/12.jpg", "uninstall.exe"})
            QVERIFY2(QFileInfo::exists(DriveC(Installed) + QLatin1String(file)), file);
        for (const QString& entry :
             {QStringLiteral("Seedquiz.lnk"), QStringLiteral("Seedquiz – jednoduchý vzhled.lnk"),
              QStringLiteral("Obrázky pro seedquiz.lnk")})
            QVERIFY2(QFileInfo::exists(DriveC(StartMenu) + entry), qPrintable(entry));
    }

    void startMenuEntryPlaysWholeGameByKeys_data()
    {
        QTest::addColumn<int>("quiz");
        for (int i = 0; i < int(std::size(Quizzes)); ++i)
            QTest::newRow(Quizzes[i].Row) << i;
    }
    void startMenuEntryPlaysWholeGameByKeys()
    {
        QFETCH(int, quiz);
        const auto started = Wine({QStringLiteral("start"), StartMenu + Quizzes[quiz].Shortcut});
        PlayWholeGame();
        started->waitForFinished(StepMs);
    }

    void missingPictureShowsErrorBoxWithBackslashPath()
    {
        // a working folder holding the installed pictures but one
        const QString folder = root_ + QStringLiteral("/missing");
        QVERIFY(QDir().mkpath(folder));
        QProcess copy;
        copy.start(QStringLiteral("cp"),
                   {QStringLiteral("-r"), DriveC(Installed) + QStringLiteral("data/seedquiz/obr"),
                    folder});
        QVERIFY(copy.waitForFinished(StepMs) && copy.exitCode() == 0);
        QVERIFY(QFile::remove(folder + QStringLiteral("/obr/2/0.jpg")));

        const auto run = Wine({Installed + QStringLiteral("seedquiz.exe")}, folder);
        const auto box =
            server_->WaitForWindow(QStringLiteral("seedquiz"), QDeadlineTimer(StartMs));
        QVERIFY2(box, "no error box titled seedquiz");
        QCOMPARE(ErrorBoxText(*box).contains(QStringLiteral("Cannot open file obr\\2\\0.jpg.")),
                 true);
        server_->PressKey(box->Id, XK_Return);
        const auto page = server_->WaitForWindow(StartPage, QDeadlineTimer(StepMs));
        QVERIFY2(page, "no start page after the error box");
        QVERIFY(server_->RequestClose(page->Id));
        run->waitForFinished(StepMs);
    }

    // The workspace's first start makes the teacher's own set in %LOCALAPPDATA%\seedquiz; its
    // "Try in the quiz" and the quiz's Start-menu entry then run in it, so a picture taken out
    // of it shows as missing.
    void workspaceMakesOwnSetAndQuizEntryRunsInIt()
    {
        const QString own = prefix_ + QStringLiteral("/drive_c/users/") +
                            qEnvironmentVariable("USER", QStringLiteral("root")) +
                            QStringLiteral("/AppData/Local/seedquiz");
        QDir(own).removeRecursively();
        const auto workspace =
            Wine({QStringLiteral("start"), StartMenu + QStringLiteral("Obrázky pro seedquiz.lnk")});
        // its first start offers to begin the own set from the drawings; Enter takes the offer
        // Wine names windows in UTF-8 in _NET_WM_NAME only
        std::optional<TTopLevel> offer;
        for (QDeadlineTimer shown(StartMs); !offer && !shown.hasExpired(); QTest::qWait(250))
            for (const TTopLevel& w : server_->TopLevels())
                if (w.Viewable && w.NetName == QStringLiteral("Vaše vlastní sada obrázků"))
                    offer = w;
        QVERIFY2(offer, "the workspace offers no own set");
        server_->PressKey(offer->Id, XK_Return);
        QDeadlineTimer made(StartMs);
        while (!QFileInfo::exists(own + QStringLiteral("/obr/3/12.jpg")) && !made.hasExpired())
            QTest::qWait(250);
        QVERIFY2(QFileInfo::exists(own + QStringLiteral("/obr/3/12.jpg")),
                 qPrintable(QStringLiteral("no own set in ") + own));
        QVERIFY(QFile::remove(own + QStringLiteral("/obr/2/0.jpg")));

        // "Try in the quiz" (F5) finds seedquiz.exe beside the workspace and runs it in the set
        std::optional<TTopLevel> window;
        for (QDeadlineTimer shown(StartMs); !window && !shown.hasExpired(); QTest::qWait(250))
            for (const TTopLevel& w : server_->TopLevels())
                if (w.Viewable && w.NetName == QStringLiteral("Obrázky pro seedquiz"))
                    window = w;
        QVERIFY2(window, "no workspace window");
        QTest::qWait(2000);
        server_->PressKey(window->Id, XK_F5);
        const auto tried =
            server_->WaitForWindow(QStringLiteral("seedquiz"), QDeadlineTimer(StartMs));
        QVERIFY2(tried, "\"Try in the quiz\" starts no quiz in the own set");
        server_->PressKey(tried->Id, XK_Return);
        const auto triedPage = server_->WaitForWindow(StartPage, QDeadlineTimer(StepMs));
        QVERIFY(triedPage);
        QVERIFY(server_->RequestClose(triedPage->Id));
        QVERIFY(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)));
        for (const TTopLevel& w : server_->TopLevels())
            if (w.Viewable)
                server_->RequestClose(w.Id);
        QTest::qWait(2000);

        const auto quiz =
            Wine({QStringLiteral("start"), StartMenu + QStringLiteral("Seedquiz.lnk")});
        const auto box =
            server_->WaitForWindow(QStringLiteral("seedquiz"), QDeadlineTimer(StartMs));
        QVERIFY2(box, "the quiz started from its entry does not run in the teacher's own set");
        server_->PressKey(box->Id, XK_Return);
        const auto page = server_->WaitForWindow(StartPage, QDeadlineTimer(StepMs));
        QVERIFY(page);
        QVERIFY(server_->RequestClose(page->Id));
        QVERIFY(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)));
        QDir(own).removeRecursively();
    }

    // A Czech Windows writes files in Windows-1250: the report read that way is the native
    // check's Czech, line for line.
    // The unpacked zip's seedquiz-launch.exe, double-clicked (no argument, started in its own
    // folder), starts the themed quiz on the drawings beside it: no error box.
    void zipStartsThemedQuizByDoubleClickOnTheLauncher()
    {
        const QString unpacked = root_ + QStringLiteral("/zip");
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"),
                    {QStringLiteral("-q"), Sibling(QStringLiteral("-windows.zip")),
                     QStringLiteral("-d"), unpacked});
        QVERIFY(unzip.waitForFinished(StartMs) && unzip.exitCode() == 0);
        const QStringList folders = QDir(unpacked).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(folders.size(), 1);
        const QString folder = unpacked + QLatin1Char('/') + folders[0];
        QVERIFY2(QFile(folder + QStringLiteral("/README.txt")).open(QIODevice::ReadOnly),
                 "the zip has no README");
        const auto launched =
            Wine({WindowsPath(folder + QStringLiteral("/seedquiz-launch.exe"))}, folder);
        const auto page = server_->WaitForWindow(StartPage, QDeadlineTimer(StartMs));
        QVERIFY2(page, "the launcher alone starts no quiz");
        // Wine names an X window's class after the program's file
        QVERIFY2(page->Instance.startsWith(QStringLiteral("seedquiz"), Qt::CaseInsensitive) &&
                     !page->Instance.contains(QStringLiteral("plain"), Qt::CaseInsensitive),
                 qPrintable(page->Instance));
        QVERIFY(server_->RequestClose(page->Id));
        QVERIFY(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)));
        QVERIFY(launched->waitForFinished(StepMs));
        QCOMPARE(launched->exitCode(), 0);
    }

    void installCaseLeavesWhatAnAdministratorExpects_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(InstallCases)); ++i)
            QTest::newRow(InstallCases[i].Row) << i;
    }
    void installCaseLeavesWhatAnAdministratorExpects()
    {
        QFETCH(int, index);
        const TInstallCase& c = InstallCases[index];
        QVERIFY2(QFileInfo(previous_).isDir(), "SEEDQUIZ_WINDOWS_PREVIOUS names no folder");
        if (pristine_.isEmpty()) {
            pristine_ = root_ + QStringLiteral("/pristine");
            const QString own = std::exchange(prefix_, pristine_);
            RunWine({QStringLiteral("wineboot"), QStringLiteral("-i")}, InstallMs);
            EndWineServer();
            prefix_ = own;
        }
        if (!QFileInfo::exists(ClassSetSource() + QStringLiteral("/obr"))) {
            QVERIFY(QDir().mkpath(ClassSetSource()));
            QProcess copy;
            copy.start(QStringLiteral("cp"),
                       {QStringLiteral("-r"),
                        DriveC(Installed) + QStringLiteral("data/seedquiz/obr"), ClassSetSource()});
            QVERIFY(copy.waitForFinished(StepMs) && copy.exitCode() == 0);
            QVERIFY(QFile::remove(ClassSetSource() + QStringLiteral("/obr/2/0.jpg")));
        }
        const QString own = std::exchange(prefix_, root_ + QStringLiteral("/case-%1").arg(index));
        const auto restore = qScopeGuard([&] {
            EndWineServer();
            prefix_ = own;
        });
        QProcess copy;
        copy.start(QStringLiteral("cp"), {QStringLiteral("-a"), pristine_, prefix_});
        QVERIFY(copy.waitForFinished(StartMs) && copy.exitCode() == 0);

        if (!c.Before.isEmpty())
            QCOMPARE(RunCase(c.Before), 0);
        if (c.WhileQuizRuns) {
            const auto quiz =
                Wine({QStringLiteral("start"), StartMenu + QStringLiteral("Seedquiz.lnk")});
            const auto page = server_->WaitForWindow(StartPage, QDeadlineTimer(StartMs));
            QVERIFY2(page, "the quiz does not start");
            const int code = RunCase(c.Install);
            QVERIFY(server_->RequestClose(page->Id));
            QVERIFY(server_->WaitUntilGone(StartPage, QDeadlineTimer(StepMs)));
            quiz->waitForFinished(StepMs);
            QCOMPARE(code, c.ExitCode);
        } else {
            QCOMPARE(RunCase(c.Install), c.ExitCode);
        }

        const QString user = UserFolder.arg(qEnvironmentVariable("USER", QStringLiteral("root")));
        const QString folder = c.ForOneUser ? user + PerUser : Installed;
        const bool nsis = c.Uninstall.isEmpty();
        // Wine 8 puts an all-users MSI's entries in the user's Start menu (ProgramMenuFolder
        // resolved before ALLUSERS); Windows puts them in everyone's
        const QString menu = c.ForOneUser || !nsis ? user + UserStartMenu : StartMenu;
        QVERIFY2(QFileInfo::exists(DriveC(folder) + QStringLiteral("seedquiz.exe")),
                 qPrintable(folder));
        QVERIFY2(!QFileInfo::exists(DriveC(folder) + PreviousOnly),
                 "a file only the older version installed is left");
        for (const QString& entry :
             {QStringLiteral("Seedquiz.lnk"), QStringLiteral("Seedquiz – jednoduchý vzhled.lnk"),
              QStringLiteral("Obrázky pro seedquiz.lnk")})
            QVERIFY2(QFileInfo::exists(DriveC(menu) + entry), qPrintable(menu + entry));
        if (c.ForOneUser) {
            QVERIFY(!QFileInfo::exists(DriveC(Installed)));
            QVERIFY(!QFileInfo::exists(DriveC(StartMenu) + QStringLiteral("Seedquiz.lnk")));
        }
        if (nsis) {
            // what Add/Remove Programs shows: the newer version and its size on the disk
            QVERIFY(!UninstallValue(c.ForOneUser, QStringLiteral("DisplayVersion"))
                         .startsWith(QStringLiteral("0.0.1")));
            bool read = false;
            const int kb =
                UninstallValue(c.ForOneUser, QStringLiteral("EstimatedSize")).toInt(&read, 0);
            QVERIFY2(read && kb > 20000, "no EstimatedSize of the installed folder");
        }

        PlayFromEntry(c.Play, menu);
        if (QTest::currentTestFailed())
            return;

        QStringList uninstall = c.Uninstall;
        if (nsis) {
            // as a deployment tool runs it: the quoted program, then its switches
            const QString quiet =
                UninstallValue(c.ForOneUser, QStringLiteral("QuietUninstallString"));
            QVERIFY2(quiet.startsWith(QLatin1Char('"')), qPrintable(quiet));
            const qsizetype end = quiet.indexOf(QLatin1Char('"'), 1);
            uninstall = QStringList{quiet.mid(1, end - 1)} +
                        quiet.mid(end + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        }
        QCOMPARE(RunCase(uninstall), 0);
        QVERIFY2(WaitUntilMissing(DriveC(folder) + QStringLiteral("seedquiz.exe")),
                 "the uninstall leaves the programs");
        QVERIFY(WaitUntilMissing(DriveC(menu) + QStringLiteral("Seedquiz.lnk")));
        if (c.Play == plMissingPictureBox)
            QVERIFY2(QFileInfo::exists(DriveC(ClassSet) + QStringLiteral("obr/3/12.jpg")),
                     "the uninstall takes the classroom set");
    }

    void checkWritesCzechToFile()
    {
        const QString report = root_ + QStringLiteral("/check.txt");
        const QString folder = DriveC(Installed) + QStringLiteral("data/seedquiz");
        const auto windowsPath = [](QString path) {
            return QStringLiteral("Z:") + path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        };
        // cmd does the redirection, as a teacher's "> check.txt" would, from a batch file
        const QString batch = root_ + QStringLiteral("/check.bat");
        QFile script(batch);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write((QStringLiteral("@\"") + Installed +
                      QStringLiteral("seedquiz-check.exe\" > ") + windowsPath(report) +
                      QStringLiteral("\r\n"))
                         .toLatin1());
        script.close();
        RunWine({QStringLiteral("cmd"), QStringLiteral("/c"), windowsPath(batch)}, StartMs, nullptr,
                folder);
        QFile file(report);
        QVERIFY2(file.open(QIODevice::ReadOnly), "no report written");
        const QByteArray bytes = file.readAll();
        QVERIFY2(!bytes.isEmpty(), "the report is empty");

        QProcess native;
        QProcessEnvironment env = Environment();
        native.setProcessEnvironment(env);
        native.setWorkingDirectory(folder);
        native.start(qEnvironmentVariable("SEEDQUIZ_NATIVE_CHECK"), {});
        QVERIFY2(native.waitForFinished(StartMs), "the native seedquiz-check did not run");
        const QString expected = QString::fromUtf8(native.readAllStandardOutput());
        QVERIFY2(expected.contains(QStringLiteral("kvíz")), qPrintable(expected));
        QCOMPARE(FromWindows1250(bytes).remove(QLatin1Char('\r')), expected);
    }
};

int main(int argc, char** argv)
{
    // the helper that reads the X clipboard for ErrorBoxText
    if (argc == 2 && std::strcmp(argv[1], "--clipboard") == 0) {
        QGuiApplication app(argc, argv);
        std::fputs(QGuiApplication::clipboard()->text().toUtf8().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    TestWine test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wine.moc"
