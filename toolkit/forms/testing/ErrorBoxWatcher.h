#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// Watches for the application's error boxes, records what each said and closes it with OK,
// so tests can drive real windows through errors without a person.
class TErrorBoxWatcher : public QObject {
    Q_OBJECT

public:
    struct TSeenBox {
        QString Title;
        QString Text;
        bool ErrorIcon;
        int Buttons;
        bool ApplicationModal;
    };

    TErrorBoxWatcher();
    const QList<TSeenBox>& Seen() const { return seen_; }
    QStringList Texts() const;
    void Clear() { seen_.clear(); }

private:
    void Poll();
    QTimer timer_;
    QList<TSeenBox> seen_;
};
