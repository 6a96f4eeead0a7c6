// The Windows installer and what it installs, under Wine on a private Xvfb, seen from outside
// as a school PC's user meets them: the silent install, the Start-menu entries, a whole game by
// keys in both editions, the error box for a missing picture, the workspace's own set and the
// quiz entry then running in it, seedquiz-check's Czech written to a file.
//   SEEDQUIZ_WINDOWS_INSTALLER  the installer to try
//   SEEDQUIZ_WINE_ROOT          a folder for the Wine prefix and the runs' files (emptied)
//   SEEDQUIZ_NATIVE_CHECK       the native seedquiz-check, whose Czech the Windows one must match
#include "XServer.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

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
