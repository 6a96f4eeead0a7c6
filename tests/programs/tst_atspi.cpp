// The real programs on the accessibility bus: each test starts its own Xvfb and one program
// on it, plays through a game by keys and reads the program's tree and events as a screen
// reader does, through libatspi. Runs inside its own session bus (dbus-run-session).

#include "AccessibleTree.h"
#include "ProgramRun.h"
#include "XServer.h"

#include <QTest>

#include <X11/keysym.h>

#include <memory>

namespace {

struct TEditionFacts {
    const char* Row;
    QString Program;
    QString Application;   // the program's name on the bus: its file name
};

const TEditionFacts Editions[] = {
    {"themed", QStringLiteral(SEEDQUIZ_THEMED_PROGRAM), QStringLiteral("seedquiz")},
    {"plain", QStringLiteral(SEEDQUIZ_PLAIN_PROGRAM), QStringLiteral("seedquiz-plain")},
};

constexpr int StartMs = 15000;
constexpr int StepMs = 5000;
constexpr int SeedCount = 39;

const TNode* Find(const QList<TNode>& nodes, const QString& role, const QString& name)
{
    for (const TNode& n : nodes)
        if (n.Role == role && n.Name == name)
            return &n;
    return nullptr;
}

QStringList Showing(const QList<TNode>& nodes, const QString& role)
{
    QStringList names;
    for (const TNode& n : nodes)
        if (n.Role == role && n.Showing)
            names << n.Name;
    return names;
}

// The locale the program declares, asked of its application object (Qt's bridge answers no
// locale of single objects).
QString ApplicationLocale(AtspiAccessible* app)
{
    AtspiApplication* owner = app->parent.app;
    DBusMessage* call =
        dbus_message_new_method_call(owner->bus_name, "/org/a11y/atspi/accessible/root",
                                     "org.a11y.atspi.Application", "GetLocale");
    dbus_uint32_t category = 0;
    dbus_message_append_args(call, DBUS_TYPE_UINT32, &category, DBUS_TYPE_INVALID);
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(owner->bus, call, 5000, nullptr);
    dbus_message_unref(call);
    QString locale;
    if (const char* text = nullptr;
        reply && dbus_message_get_args(reply, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID))
        locale = QString::fromUtf8(text);
    if (reply)
        dbus_message_unref(reply);
    return locale;
}

}   // namespace

class TestAtspi : public QObject {
    Q_OBJECT

    std::unique_ptr<TXServer> server_;
    TAnnouncements announcements_;
    QList<TAnnouncement>& announced_ = announcements_.Heard;

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run inside a session bus: dbus-run-session");
        QCOMPARE(atspi_init(), 0);
        // Reading the desktop starts the accessibility bus and its registry before any program,
        // which registers with the registry only when it starts.
        QVERIFY(Own(atspi_get_desktop(0)));
        QVERIFY(announcements_.Listen());
    }

    void init()
    {
        server_ = std::make_unique<TXServer>();
        QString error;
        QVERIFY2(server_->Start(&error), qPrintable(error));
        announced_.clear();
    }
    void cleanup() { server_.reset(); }

    void aWholeGameAsAScreenReaderHearsIt_data()
    {
        QTest::addColumn<int>("edition");
        for (int i = 0; i < int(std::size(Editions)); ++i)
            QTest::newRow(Editions[i].Row) << i;
    }
    void aWholeGameAsAScreenReaderHearsIt()
    {
        QFETCH(int, edition);
        const TEditionFacts& e = Editions[edition];
        TProgramRun run(e.Program, *server_);
        run.Set(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        run.Set(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        QString error;
        QVERIFY2(run.Prepare(&error), qPrintable(error));
        QVERIFY2(run.Start(&error), qPrintable(error));
        const auto page =
            server_->WaitForWindow(QStringLiteral("Start page"), QDeadlineTimer(StartMs));
        QVERIFY2(page, qPrintable(run.Output()));
        const auto app = ApplicationOf(run.Pid(), e.Application, StartMs);
        QVERIFY2(app, "the program is not on the accessibility bus");

        QList<TNode> tree = TreeOf(app.get());
        QVERIFY(Find(tree, QStringLiteral("dialog"), QStringLiteral("Start page")));
        QCOMPARE(Showing(tree, QStringLiteral("radio button")),
                 (QStringList{QStringLiteral("Začátečník"), QStringLiteral("Pokročilý")}));

        server_->PressKey(page->Id, XK_Return);
        const auto quiz = server_->WaitForWindow(QStringLiteral("Verdilo"), QDeadlineTimer(StepMs));
        QVERIFY(quiz);
        QTRY_VERIFY_WITH_TIMEOUT(
            Find(TreeOf(app.get()), QStringLiteral("frame"), QStringLiteral("Verdilo")), StepMs);
        tree = TreeOf(app.get());
        // Seed 0 on show, with pictures of its own in every slot, met in slot order; the
        // background is no object.
        const QStringList pictures = Showing(tree, QStringLiteral("image"));
        QCOMPARE(pictures, (QStringList{QStringLiteral("Obrázek semínka 1: fotografie"),
                                        QStringLiteral("Obrázek semínka 2: fotografie"),
                                        QStringLiteral("Obrázek semínka 3: obrázek na šířku"),
                                        QStringLiteral("Obrázek semínka 4: obrázek na výšku")}));
        const TNode* photo =
            Find(tree, QStringLiteral("image"), QStringLiteral("Obrázek semínka 1: fotografie"));
        QCOMPARE(photo->Description, QStringLiteral("Fotografie semínka. Obrázek 1 ze 4."));
        int lists = 0;
        for (const TNode& n : tree)
            if (n.Role == QLatin1String("combo box") && n.Showing) {
                QCOMPARE(n.LabelledBy.value(0), QStringLiteral("Název"));
                ++lists;
            }
        QCOMPARE(lists, 1);

        // The program says it speaks Czech, whatever the desktop's language.
        QCOMPARE(ApplicationLocale(app.get()), QStringLiteral("cs_CZ"));

        // Enter with nothing chosen is a wrong answer: the tally in words, the right name and
        // what Enter does now.
        server_->PressKey(quiz->Id, XK_Return);
        QTRY_COMPARE_WITH_TIMEOUT(announced_.size(), 1, StepMs);
        QCOMPARE(announced_[0].Name, QStringLiteral("Chybná odpověď"));
        QCOMPARE(announced_[0].Labels,
                 (QStringList{QStringLiteral("Bob koňský. Enterem přejdete na další semínko."),
                              QStringLiteral("1 chyba z 1 otázky, správně je:")}));
        // The next question is announced as it comes.
        server_->PressKey(quiz->Id, XK_Return);
        QTRY_COMPARE_WITH_TIMEOUT(announced_.size(), 2, StepMs);
        QCOMPARE(announced_[1].Name, QStringLiteral("2. semínko ze 39. Čtyři obrázky semínka. "
                                                    "Vyberte název ze seznamu."));

        // Every answer wrong; the last Enter leads to the result view: a wrong-answer panel and
        // a question for each seed after the first, and the result.
        server_->PressKey(quiz->Id, XK_Return, 2 * SeedCount - 2);
        QTRY_COMPARE_WITH_TIMEOUT(announced_.size(), 2 * SeedCount, StepMs * 4);
        QCOMPARE(announced_.back().Name, QStringLiteral("Výsledek"));
        QCOMPARE(announced_.back().Description,
                 QStringLiteral("Začátečník: 39 chyb ze 39. Enterem hrajete znovu, tabulátorem "
                                "přejdete na tlačítka Konec a Znovu."));
        const QStringList last = announced_[2 * SeedCount - 2].Labels;
        QVERIFY2(last.value(0).endsWith(QStringLiteral(". Enter teď hru ukončí a ukáže výsledek.")),
                 qPrintable(last.value(0)));
        QCOMPARE(last.value(1), QStringLiteral("39 chyb ze 39 otázek, správně je:"));

        QVERIFY(server_->RequestClose(page->Id));
        QVERIFY2(run.EndsCleanly(StepMs, &error), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestAtspi)
#include "tst_atspi.moc"
