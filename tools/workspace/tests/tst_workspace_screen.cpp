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

// The push button of that name under the object, or null.
TOwned<AtspiAccessible> ButtonNamed(AtspiAccessible* a, const QString& name)
{
    if (RoleOf(a) == QLatin1String("push button") && NameOf(a) == name)
        return Own(static_cast<AtspiAccessible*>(g_object_ref(a)));
    const gint count = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < count; ++i)
        if (auto child = Own(atspi_accessible_get_child_at_index(a, i, nullptr)))
            if (auto found = ButtonNamed(child.get(), name))
                return found;
    return Own(nullptr);
}

// The application's window whose name starts so, once it has that button, waited for up to ms.
TOwned<AtspiAccessible> WindowWithButton(AtspiAccessible* app, const QString& start,
                                         const QString& button, int ms)
{
    QDeadlineTimer deadline(ms);
    do {
        atspi_accessible_clear_cache(app);
        const gint count = atspi_accessible_get_child_count(app, nullptr);
        for (gint i = 0; i < count; ++i) {
            auto top = Own(atspi_accessible_get_child_at_index(app, i, nullptr));
            if (top && NameOf(top.get()).startsWith(start) && ButtonNamed(top.get(), button))
                return top;
        }
        QTest::qWait(200);
    } while (!deadline.hasExpired());
    return Own(nullptr);
}

// Presses the button as a screen reader's user does, not by a key: the accessibility bridge
// holds each key event until the registry answers, and one still held when its window has gone
// or the program has ended is reported as leaked.
bool Press(AtspiAccessible* button)
{
    const TOwned<AtspiAction> action(atspi_accessible_get_action_iface(button), &g_object_unref);
    return action && atspi_action_do_action(action.get(), 0, nullptr);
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
        const auto offerTree = WindowWithButton(app.get(), QStringLiteral("Vaše vlastní sada"),
                                                QStringLiteral("Začít z\u00a0kreseb"), StartMs);
        QVERIFY(offerTree);
        QVERIFY(Press(ButtonNamed(offerTree.get(), QStringLiteral("Začít z\u00a0kreseb")).get()));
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
        const auto dialogTree = WindowWithButton(app.get(), QStringLiteral("Nahradit "),
                                                 QStringLiteral("Zrušit"), StartMs);
        QVERIFY(dialogTree);
        QList<TNode> nodes;
        Collect(dialogTree.get(), nodes);
        QStringList buttons;
        for (const TNode& n : nodes)
            if (n.Role == QLatin1String("push button") && !n.Name.isEmpty())
                buttons << n.Name;
        QVERIFY2(buttons.contains(QStringLiteral("Otevřít")) &&
                     !buttons.contains(QStringLiteral("Open")) &&
                     !buttons.contains(QStringLiteral("Cancel")),
                 qPrintable(buttons.join(QStringLiteral(", "))));
        QVERIFY(Press(ButtonNamed(dialogTree.get(), QStringLiteral("Zrušit")).get()));
        QTRY_VERIFY_WITH_TIMEOUT(!WaitForTitle(server, QStringLiteral("Nahradit "), 0), StartMs);
        QVERIFY(server.RequestClose(window->Id));
        QVERIFY(workspace.waitForFinished(StartMs));
        QVERIFY2(workspace.exitStatus() == QProcess::NormalExit && workspace.exitCode() == 0,
                 qPrintable(QString::fromLocal8Bit(workspace.readAllStandardError())));
    }
};

QTEST_GUILESS_MAIN(TstWorkspaceScreen)
#include "tst_workspace_screen.moc"
