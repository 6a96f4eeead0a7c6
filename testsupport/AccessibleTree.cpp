/*
 * Reads an application's accessible objects through libatspi and turns them into plain Qt values.
 * Small helpers wrap each reference or string the library hands over, so it is released once read:
 * accessibles and state sets go into TOwned, texts through Take. Collect walks a tree depth first
 * into TNode records, and TreeOf clears the library's cache before it starts. ApplicationOf polls
 * the desktop's children until one has the process id, and the name if one is given.
 * TAnnouncements registers a listener for showing-state changes that appends each
 * notification-role object, with its label children, to Heard; the destructor deregisters and
 * releases it.
 */
#include "AccessibleTree.h"

#include <QDeadlineTimer>
#include <QTest>

TOwned<AtspiAccessible> Own(AtspiAccessible* a)
{
    return {a, &g_object_unref};
}

QString Take(gchar* text)
{
    // A null text becomes "" and g_free of null does nothing, so both cases leave no allocation
    // behind.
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

bool IsShowing(AtspiAccessible* a)
{
    TOwned<AtspiStateSet> states(atspi_accessible_get_state_set(a), &g_object_unref);
    // The state set is a new reference; TOwned releases it once the membership test is done.
    return atspi_state_set_contains(states.get(), ATSPI_STATE_SHOWING);
}

QStringList LabelledBy(AtspiAccessible* a)
{
    QStringList names;
    GArray* relations = atspi_accessible_get_relation_set(a, nullptr);
    if (!relations)
        return names;
    for (guint i = 0; i < relations->len; ++i) {
        // Each relation in the array is a reference of its own, dropped at the end of the
        // iteration, before the array itself is freed.
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY)
            for (gint t = 0; t < atspi_relation_get_n_targets(relation); ++t)
                names << NameOf(Own(atspi_relation_get_target(relation, t)).get());
        g_object_unref(relation);
    }
    g_array_free(relations, true);
    return names;
}

void Collect(AtspiAccessible* a, QList<TNode>& nodes)
{
    nodes << TNode{RoleOf(a), NameOf(a), DescriptionOf(a), LabelledBy(a), IsShowing(a)};
    const gint count = atspi_accessible_get_child_count(a, nullptr);
    for (gint i = 0; i < count; ++i)
        if (auto child = Own(atspi_accessible_get_child_at_index(a, i, nullptr)))
            Collect(child.get(), nodes);
}

QList<TNode> TreeOf(AtspiAccessible* app)
{
    // Clearing the cache first means names, roles and states are read from the application now,
    // not from earlier queries.
    atspi_accessible_clear_cache(app);
    QList<TNode> nodes;
    Collect(app, nodes);
    return nodes;
}

TOwned<AtspiAccessible> ApplicationOf(qint64 pid, const QString& name, int ms)
{
    QDeadlineTimer deadline(ms);
    do {
        auto desktop = Own(atspi_get_desktop(0));
        const gint count = atspi_accessible_get_child_count(desktop.get(), nullptr);
        for (gint i = 0; i < count; ++i) {
            auto app = Own(atspi_accessible_get_child_at_index(desktop.get(), i, nullptr));
            // An empty name accepts any application; the process id must match in every case.
            if (app && (name.isEmpty() || NameOf(app.get()) == name) &&
                atspi_accessible_get_process_id(app.get(), nullptr) == guint(pid))
                return app;
        }
        // Waiting through QTest::qWait keeps events flowing between polls; the loop body runs at
        // least once, even when ms is 0.
        QTest::qWait(50);
    } while (!deadline.hasExpired());
    return Own(nullptr);
}

namespace {

constexpr const char* ShowingEvent = "object:state-changed:showing";

void OnShowing(AtspiEvent* event, void* heard)
{
    // Only gains of the showing state count (detail1 nonzero), and only from objects with the
    // notification role.
    if (!event->detail1 || !event->source || RoleOf(event->source) != QLatin1String("notification"))
        return;
    atspi_accessible_clear_cache(event->source);
    TAnnouncement announcement{NameOf(event->source), DescriptionOf(event->source), {}};
    const gint count = atspi_accessible_get_child_count(event->source, nullptr);
    for (gint i = 0; i < count; ++i) {
        auto child = Own(atspi_accessible_get_child_at_index(event->source, i, nullptr));
        // Only direct children with the label role are taken, with their names trimmed; deeper
        // labels are not searched.
        if (child && RoleOf(child.get()) == QLatin1String("label"))
            announcement.Labels << NameOf(child.get()).trimmed();
    }
    // heard is the &Heard that Listen passes to the listener.
    static_cast<QList<TAnnouncement>*>(heard)->append(announcement);
}

}   // namespace

TAnnouncements::~TAnnouncements()
{
    if (listener_) {
        atspi_event_listener_deregister(listener_, ShowingEvent, nullptr);
        g_object_unref(listener_);
    }
}

bool TAnnouncements::Listen()
{
    // The listener is created on the first call and reused after that.
    if (!listener_)
        listener_ = atspi_event_listener_new(OnShowing, &Heard, nullptr);
    return atspi_event_listener_register(listener_, ShowingEvent, nullptr);
}

QStringList TAnnouncements::Names() const
{
    QStringList names;
    for (const TAnnouncement& a : Heard)
        names << a.Name;
    return names;
}
