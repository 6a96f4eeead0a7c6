/*
 * Detects the end of the first paint of the named top-level window from inside
 * QApplication::notify, then runs the handler once. PrintFirstPaint is the usual handler; it
 * prints the time and the process figures as "key value" lines for the parent to read.
 */
#include "FirstPaint.h"

#include "BenchCommon.h"

#include <QWidget>

#include <cstdio>
#include <sys/resource.h>
#include <utility>

TFirstPaintApplication::TFirstPaintApplication(int& argc, char** argv, QString windowName,
                                               std::function<void()> whenPainted)
    : QApplication(argc, argv),
      windowName_(std::move(windowName)),
      whenPainted_(std::move(whenPainted))
{
}

bool TFirstPaintApplication::notify(QObject* receiver, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && receiver->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(receiver);
        // Only a paint event sent to a window whose objectName equals windowName_ sets the flag;
        // after that, the check is skipped.
        painted_ = widget->isWindow() && widget->objectName() == windowName_;
    }
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    // depth_ is zero only after the outermost delivery returns, so nested events finish before the
    // handler runs. reported_ keeps the handler to one call.
    if (painted_ && depth_ == 0 && !reported_) {
        reported_ = true;
        whenPainted_();
    }
    return handled;
}

void PrintFirstPaint()
{
    const int64_t now = MonotonicNs();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long cpuUs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000LL +
                            usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    std::printf("first-paint-ns %lld\nvm-hwm %lld\nminor-faults %ld\ncpu-us %lld\n",
                static_cast<long long>(now), static_cast<long long>(ProcStatusBytes("VmHWM")),
                usage.ru_minflt, cpuUs);
    // The flush sends the lines into the pipe now, so they are not lost if the process is killed
    // before it exits.
    std::fflush(stdout);
}
