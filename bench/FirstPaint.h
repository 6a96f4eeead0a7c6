#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// A QApplication that notices the end of the first paint of one top-level window: the first
// time that window is sent a paint event, it waits for the outermost event delivery around it
// to finish (by then the window's children are painted and the backing store flushed), then
// calls the handler once. Nothing in the painted program is changed for it.
class TFirstPaintApplication : public QApplication {
public:
    TFirstPaintApplication(int& argc, char** argv, QString windowName,
                           std::function<void()> whenPainted);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    QString windowName_;
    std::function<void()> whenPainted_;
    int depth_ = 0;
    bool painted_ = false;
    bool reported_ = false;
};

// Prints "first-paint-ns <monotonic ns>", "vm-hwm <bytes>", "minor-faults <count>" (pages the
// process touched first so far) and "cpu-us <user + system time>" to standard output.
void PrintFirstPaint();
