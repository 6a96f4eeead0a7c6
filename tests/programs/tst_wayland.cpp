// The real programs on a Wayland compositor: a headless weston of the test's own, and each
// program started on it with the client side of the protocol logged, which says what the
// program asks of the compositor: its app_id and the sizes of its window.

#include "ProgramRun.h"
#include "XServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

struct TEditionFacts {
    const char* Row;
    QString Program;
    QString DesktopEntry;   // the .desktop file the package installs, without the extension
    QSize StartPage;        // client area
};

const TEditionFacts Editions[] = {
    {"themed", QStringLiteral(SEEDQUIZ_THEMED_PROGRAM), QStringLiteral("seedquiz"), {479, 160}},
    {"plain", QStringLiteral(SEEDQUIZ_PLAIN_PROGRAM), QStringLiteral("seedquiz-plain"), {386, 157}},
};

constexpr int StartMs = 15000;

// One request of the log, e.g. `xdg_toplevel@14.set_app_id("seedquiz")`: its arguments.
QString Request(const QString& log, const QString& request)
{
    const QRegularExpression line(QStringLiteral("-> xdg_toplevel@\\d+\\.%1\\(([^)]*)\\)")
                                      .arg(QRegularExpression::escape(request)));
    return line.match(log).captured(1);
}

}   // namespace

class TestWayland : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;
    QProcess weston_;
    const QString socket_ = QStringLiteral("seedquiz-test");

private slots:
    void initTestCase()
    {
        QVERIFY(runtime_.isValid());
        QVERIFY(QFile::setPermissions(runtime_.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DISPLAY"));
        weston_.setProcessEnvironment(env);
        weston_.setProcessChannelMode(QProcess::MergedChannels);
        DieWithParent(weston_);
        weston_.start(QStringLiteral(SEEDQUIZ_WESTON),
                      {QStringLiteral("--backend=headless-backend.so"),
                       QStringLiteral("--socket=") + socket_, QStringLiteral("--width=1280"),
                       QStringLiteral("--height=1024"), QStringLiteral("--idle-time=0")});
        QVERIFY2(weston_.waitForStarted(), qPrintable(weston_.errorString()));
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(QDir(runtime_.path()).filePath(socket_)),
                                  qPrintable(QString::fromLocal8Bit(weston_.readAll())), StartMs);
    }

    void cleanupTestCase()
    {
        weston_.terminate();
        if (!weston_.waitForFinished(3000))
            weston_.kill();
    }

    void namesItselfAndKeepsItsSize_data()
    {
        QTest::addColumn<int>("edition");
        for (int i = 0; i < int(std::size(Editions)); ++i)
            QTest::newRow(Editions[i].Row) << i;
    }
    void namesItselfAndKeepsItsSize()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        // A copy under another file name, so that the app_id cannot be Qt's guess from it.
        QTemporaryDir bin;
        const QString renamed = bin.filePath(QStringLiteral("renamed-quiz"));
        QVERIFY(QFile::copy(e.Program, renamed));
        QVERIFY(QFile::setPermissions(renamed, QFile::ReadOwner | QFile::ExeOwner));
        TProgramRun run(renamed);
        run.Set(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        run.Set(QStringLiteral("WAYLAND_DISPLAY"), socket_);
        run.Set(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        run.Set(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        QString error;
        QVERIFY2(run.Prepare(&error), qPrintable(error));
        QVERIFY2(run.Start(&error), qPrintable(error));
        // The start page is on screen once its first picture reached the compositor.
        QTRY_VERIFY_WITH_TIMEOUT(run.Output().contains(QStringLiteral(".attach(wl_buffer")),
                                 StartMs);
        const QString log = run.Output();
        QCOMPARE(Request(log, QStringLiteral("set_title")), QStringLiteral("\"Start page\""));
        QCOMPARE(Request(log, QStringLiteral("set_app_id")), '"' + e.DesktopEntry + '"');
        // A fixed size: the smallest and the largest size are both the designed client area.
        const QString size =
            QStringLiteral("%1, %2").arg(e.StartPage.width()).arg(e.StartPage.height());
        QCOMPARE(Request(log, QStringLiteral("set_min_size")), size);
        QCOMPARE(Request(log, QStringLiteral("set_max_size")), size);
        QVERIFY(!log.contains(QStringLiteral(".set_maximized(")));
        QVERIFY2(!log.contains(QStringLiteral("Failed to")), qPrintable(log.right(2000)));
        run.Kill();
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
