// A program's accessible objects as a screen reader reads them, through libatspi on the test's
// own session bus.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// libatspi's headers use "signals" as a name, which Qt defines as a keyword.
#undef signals
#include <atspi/atspi.h>

#include <memory>

template <typename T>
using TOwned = std::unique_ptr<T, decltype(&g_object_unref)>;

TOwned<AtspiAccessible> Own(AtspiAccessible* a);
// The text, freed; "" for none.
QString Take(gchar* text);

QString RoleOf(AtspiAccessible* a);
QString NameOf(AtspiAccessible* a);
QString DescriptionOf(AtspiAccessible* a);
bool IsShowing(AtspiAccessible* a);
// The names of the objects the accessible is labelled by.
QStringList LabelledBy(AtspiAccessible* a);

// One object of the tree as a screen reader finds it.
struct TNode {
    QString Role, Name, Description;
    QStringList LabelledBy;
    bool Showing;
};

// The object and everything below it, depth first.
void Collect(AtspiAccessible* a, QList<TNode>& nodes);
// The application's whole tree as it is now, not as the library cached it.
QList<TNode> TreeOf(AtspiAccessible* app);

// The application object of the process on the bus (and of that name, unless empty), waited
// for up to ms; null if it never came.
TOwned<AtspiAccessible> ApplicationOf(qint64 pid, const QString& name, int ms);

// A panel that announced itself: it came into view with the notification role; its labels.
struct TAnnouncement {
    QString Name;
    QString Description;
    QStringList Labels;
};

// Every announcement on the bus from Listen() until it is destroyed, in the order heard.
class TAnnouncements {
public:
    TAnnouncements() = default;
    TAnnouncements(const TAnnouncements&) = delete;
    TAnnouncements& operator=(const TAnnouncements&) = delete;
    ~TAnnouncements();

    bool Listen();
    QStringList Names() const;

    QList<TAnnouncement> Heard;

private:
    AtspiEventListener* listener_ = nullptr;
};
