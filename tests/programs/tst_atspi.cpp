// The real programs on the accessibility bus: each test starts its own Xvfb and one program
// on it, plays through a game by keys and reads the program's tree and events as a screen
// reader does, through libatspi. Runs inside its own session bus (dbus-run-session).

#include "ProgramRun.h"
#include "XServer.h"

#include <QTest>

#include <X11/keysym.h>

// libatspi's headers use "signals" as a name, which Qt defines as a keyword.
#undef signals
#include <atspi/atspi.h>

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

template <typename T>
using TOwned = std::unique_ptr<T, decltype(&g_object_unref)>;

TOwned<AtspiAccessible> Own(AtspiAccessible* a)
{
    return {a, &g_object_unref};
}

QString Take(gchar* text)
{
    const QString s = QString::fromUtf8(text ? text : "");
    g_free(text);
    return s;
}

QString RoleOf(AtspiAccessible* a)
{
    return Take(atspi_accessible_get_role_name(a, nullptr));
}
QString NameOf(AtspiAccessible* a)
{
    return Take(atspi_accessible_get_name(a, nullptr));
}
QString DescriptionOf(AtspiAccessible* a)
{
    return Take(atspi_accessible_get_description(a, nullptr));
}

bool Showing(AtspiAccessible* a)
{
    TOwned<AtspiStateSet> states(atspi_accessible_get_state_set(a), &g_object_unref);
    return atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING);
}

// The names of the objects the accessible is labelled by.
QStringList LabelledBy(AtspiAccessible* a)
{
    QStringList names;
    GArray* relations = atspi_accessible_get_relation_set(a, nullptr);
    if (!relations)
        return names;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY)
            for (gint t = 0; t < atspi_relation_get_n_targets(relation); ++t)
                names << NameOf(Own(atspi_relation_get_target(relation, t)).get());
        g_object_unref(relation);
    }
    g_array_free(relations, true);
    return names;
}

// One object of the tree as a screen reader finds it.
struct TNode {
    QString Role, Name, Description;
    QStringList LabelledBy;
    bool Showing;
};

void Collect(AtspiAccessible* a, QList<TNode>& nodes)
{
    nodes << TNode{RoleOf(a), NameOf(a), DescriptionOf(a), LabelledBy(a), Showing(a)};
    const gint count = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < count; ++i)
        if (auto child = Own(atspi_accessible_get_child_at_index(a, i, nullptr)))
            Collect(child.get(), nodes);
}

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

// A panel that announced itself: it came into view with the notification role; its labels.
struct TAnnouncement {
    QString Name;
    QString Description;
    QStringList Labels;
};

void OnShowing(AtspiEvent* event, void* seen)
{
    if (!event->detail1 || !event->source || RoleOf(event->source) != QLatin1String("notification"))
        return;
    atspi_accessible_clear_cache(event->source);
    TAnnouncement announcement{NameOf(event->source), DescriptionOf(event->source), {}};
    const gint count = atspi_accessible_get_child_count(event->source, nullptr);
    for (gint i = 0; i < count; ++i) {
        auto child = Own(atspi_accessible_get_child_at_index(event->source, i, nullptr));
        if (child && RoleOf(child.get()) == QLatin1String("label"))
            announcement.Labels << NameOf(child.get()).trimmed();
    }
    static_cast<QList<TAnnouncement>*>(seen)->append(announcement);
}

}   // namespace

class TestAtspi : public QObject {
    Q_OBJECT

    std::unique_ptr<TXServer> server_;
    QList<TAnnouncement> announced_;
    AtspiEventListener* listener_ = nullptr;

    // The program's application object on the bus, waited for.
    TOwned<AtspiAccessible> Application(const QString& name, qint64 pid) const
    {
        QDeadlineTimer deadline(StartMs);
        do {
            auto desktop = Own(atspi_get_desktop(0));
            const gint count = atspi_accessible_get_child_count(desktop.get(), nullptr);
            for (gint i = 0; i < count; ++i) {
                auto app = Own(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
                if (app && NameOf(app.get()) == name &&
                    atspi_accessible_get_process_id(app.get(), nullptr) == guint(pid))
                    return app;
            }
            QTest::qWait(50);
        } while (!deadline.hasExpired());
        return Own(nullptr);
    }

    static QList<TNode> Tree(AtspiAccessible* app)
    {
        atspi_accessible_clear_cache(app);
        QList<TNode> nodes;
        Collect(app, nodes);
        return nodes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
                 "run inside a session bus: dbus-run-session");
        QCOMPARE(atspi_init(), 0);
        // Reading the desktop starts the accessibility bus and its registry before any program,
        // which registers with the registry only when it starts.
        QVERIFY(Own(atspi_get_desktop(0)));
        listener_ = atspi_event_listener_new(OnShowing, &announced_, nullptr);
        QVERIFY(atspi_event_listener_register(listener_, "object:state-changed:showing", nullptr));
    }

    void cleanupTestCase()
    {
        if (listener_) {
            atspi_event_listener_deregister(listener_, "object:state-changed:showing", nullptr);
            g_object_unref(listener_);
        }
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
        const auto app = Application(e.Application, run.Pid());
        QVERIFY2(app, "the program is not on the accessibility bus");

        QList<TNode> tree = Tree(app.get());
        QVERIFY(Find(tree, QStringLiteral("dialog"), QStringLiteral("Start page")));
        QCOMPARE(Showing(tree, QStringLiteral("radio button")),
                 (QStringList{QStringLiteral("Začátečník"), QStringLiteral("Pokročilý")}));

        server_->PressKey(page->Id, XK_Return);
        const auto quiz = server_->WaitForWindow(QStringLiteral("Verdilo"), QDeadlineTimer(StepMs));
        QVERIFY(quiz);
        QTRY_VERIFY_WITH_TIMEOUT(
            Find(Tree(app.get()), QStringLiteral("frame"), QStringLiteral("Verdilo")), StepMs);
        tree = Tree(app.get());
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
