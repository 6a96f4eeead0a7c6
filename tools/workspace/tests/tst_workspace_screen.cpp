// seedquiz-pictures in Czech on a 1366 × 768 screen of its own, read as a screen reader reads
// it through libatspi on the test's own session bus: the first-start offer, the "set ready"
// message announced, the whole window on the screen, its slots pictures named by seed and
// slot with the file in the description, and the photograph dialog in Czech.

#include "AccessibleTree.h"
#include "XServer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <X11/keysym.h>

#include <memory>
#include <optional>

namespace {

constexpr int StartMs = 20000;
constexpr int CheckMs = 60000;
const QSize Screen(1366, 768);

std::optional<TTopLevel> WaitForTitle(const TXServer& server, const QString& start, int ms)
{
    QDeadlineTimer deadline(ms);
    do {
        for (const TTopLevel& w : server.TopLevels())
            if (w.Viewable && w.NetName.startsWith(start))
                return w;
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return std::nullopt;
}

}   // namespace

class TstWorkspaceScreen : public QObject {
    Q_OBJECT

    TAnnouncements announced_;

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run inside a session bus: dbus-run-session");
        QCOMPARE(atspi_init(), 0);
        QVERIFY(Own(atspi_get_desktop(0)));
        QVERIFY(announced_.Listen());
    }

    void CzechWindowFitsASmallScreen()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("sys/seedquiz"))));
        QVERIFY(QFile::link(QStringLiteral(SEEDQUIZ_PICTURES),
                            root.filePath(QStringLiteral("sys/seedquiz/obr"))));
        TXServer server;
        QString error;
        QVERIFY2(server.Start(&error, Screen), qPrintable(error));
        QProcessEnvironment env;
        const QProcessEnvironment outside = QProcessEnvironment::systemEnvironment();
        for (const QString& name : outside.keys())
            if (name.endsWith(QStringLiteral("SAN_OPTIONS")))
                env.insert(name, outside.value(name));
        env.insert(QStringLiteral("DISPLAY"), server.DisplayName());
        env.insert(QStringLiteral("HOME"), root.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_DATA_DIRS"), root.filePath(QStringLiteral("sys")));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("cs_CZ.UTF-8"));
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QProcess workspace;
        DieWithParent(workspace);
        workspace.setProcessEnvironment(env);
        workspace.setWorkingDirectory(root.path());
        workspace.start(QStringLiteral(SEEDQUIZ_PICTURES_PROGRAM), {});
        QVERIFY(workspace.waitForStarted());
        const auto app = ApplicationOf(workspace.processId(), {}, StartMs);
        QVERIFY2(app, "the workspace is not on the accessibility bus");

        const auto offer =
            WaitForTitle(server, QStringLiteral("Vaše vlastní sada obrázků"), StartMs);
        QVERIFY2(offer, qPrintable(QString::fromLocal8Bit(workspace.readAllStandardError())));
        QVERIFY(QRect(QPoint(0, 0), Screen).contains(offer->Geometry));
        server.PressKey(offer->Id, XK_Return);
        const auto window = WaitForTitle(server, QStringLiteral("Obrázky pro seedquiz"), StartMs);
        QVERIFY(window);
        // the message that the set is ready is spoken
        QTRY_VERIFY_WITH_TIMEOUT(
            announced_.Names().filter(QStringLiteral("Vaše vlastní sada je připravena")).size() ==
                1,
            StartMs);
        const QImage shot = server.GrabSettled(window->Id, QDeadlineTimer(CheckMs));
        QVERIFY(!shot.isNull());
        QDir().mkpath(QStringLiteral(SEEDQUIZ_SCREENSHOTS));
        shot.save(QStringLiteral(SEEDQUIZ_SCREENSHOTS "/workspace-1366x768-cs.png"));
        const auto mapped = WaitForTitle(server, QStringLiteral("Obrázky pro seedquiz"), StartMs);
        QVERIFY2(QRect(QPoint(0, 0), Screen).contains(mapped->Geometry),
                 qPrintable(QStringLiteral("%1,%2 %3 × %4")
                                .arg(mapped->Geometry.x())
                                .arg(mapped->Geometry.y())
                                .arg(mapped->Geometry.width())
                                .arg(mapped->Geometry.height())));

        // every slot a picture named by seed and slot, its file once, in the description
        const QList<TNode> tree = TreeOf(app.get());
        int slotCount = 0;
        for (const TNode& n : tree)
            if (n.Role == QLatin1String("image") && n.Name.contains(QStringLiteral(", místo "))) {
                ++slotCount;
                QVERIFY2(!n.Name.contains(QStringLiteral("obr/")), qPrintable(n.Name));
                QCOMPARE(n.Description.count(QStringLiteral("obr/")), 1);
            }
        QCOMPARE(slotCount, 156);
        bool first = false;
        for (const TNode& n : tree)
            first = first || (n.Role == QLatin1String("image") &&
                              n.Name.startsWith(QStringLiteral("0. Bob koňský, místo 1: ")) &&
                              n.Description.startsWith(QStringLiteral("obr/0/0.jpg\n")));
        QVERIFY(first);

        // Enter on the slot in focus: the photograph dialog, in Czech
        server.PressKey(window->Id, XK_Return);
        const auto dialog = WaitForTitle(server, QStringLiteral("Nahradit "), StartMs);
        QVERIFY(dialog);
        QVERIFY(QRect(QPoint(0, 0), Screen).contains(dialog->Geometry));
        // the dialog's own buttons, read from its window among the application's
        QStringList buttons;
        QDeadlineTimer deadline(StartMs);
        do {
            atspi_accessible_clear_cache(app.get());
            const gint count = atspi_accessible_get_child_count(app.get(), nullptr);
            for (gint i = 0; i < count && buttons.isEmpty(); ++i) {
                auto top = Own(atspi_accessible_get_child_at_index(app.get(), i, nullptr));
                if (!top || !Take(atspi_accessible_get_name(top.get(), nullptr))
                                 .startsWith(QStringLiteral("Nahradit ")))
                    continue;
                QList<TNode> nodes;
                Collect(top.get(), nodes);
                for (const TNode& n : nodes)
                    if (n.Role == QLatin1String("push button") && !n.Name.isEmpty())
                        buttons << n.Name;
            }
            if (buttons.isEmpty())
                QTest::qWait(200);
        } while (buttons.isEmpty() && !deadline.hasExpired());
        QVERIFY2(buttons.contains(QStringLiteral("Otevřít")) &&
                     buttons.contains(QStringLiteral("Zrušit")) &&
                     !buttons.contains(QStringLiteral("Open")) &&
                     !buttons.contains(QStringLiteral("Cancel")),
                 qPrintable(buttons.join(QStringLiteral(", "))));
        server.PressKey(dialog->Id, XK_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!WaitForTitle(server, QStringLiteral("Nahradit "), 0), StartMs);
        QVERIFY(server.RequestClose(window->Id));
        QVERIFY(workspace.waitForFinished(StartMs));
        QCOMPARE(workspace.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TstWorkspaceScreen)
#include "tst_workspace_screen.moc"
