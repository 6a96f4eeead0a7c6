#include "BackgroundJobs.h"

#include <QThread>

#include <algorithm>

namespace {

class TBackgroundPool : public QThreadPool {
public:
    TBackgroundPool() { setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4)); }
    ~TBackgroundPool() override { waitForDone(); }
};

}   // namespace

QThreadPool& BackgroundPool()
{
    // made on first use and thread-safe to make; ends with the program, after what it runs
    static TBackgroundPool pool;
    return pool;
}

void WaitForBackgroundJobs()
{
    BackgroundPool().waitForDone();
}
