/*
 * Tests the background pool and the ticket rules with real threads, using semaphores to hold jobs
 * at chosen points and atomics to carry what the jobs report. The pool test shows that jobs run
 * side by side. The delivery test takes one job through each TMoment and checks whether it ran,
 * whether its 42 reached the deliver callback, and how its future ended. The last test checks that
 * a ticket outlives its generation without staying current.
 */
#include "BackgroundJobs.h"

#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

// What happens to the owner while its one job is in the pool.
enum class TMoment {
    Nothing,
    StateLeftWhileRunning,
    // The job is queued behind jobs that hold every pool thread, and the generation advances
    // before any thread takes it up.
    StateLeftBeforeStarted,
    ContextGoneWhileRunning,
    WorkThrows,
};

}   // namespace

class TestBackgroundJobs : public QObject {
    Q_OBJECT

private slots:
    void jobsRunSideBySideOnAsManyThreadsAsCoresUpToFour();
    void resultIsDeliveredOnlyWhileItsStateIsCurrent_data();
    void resultIsDeliveredOnlyWhileItsStateIsCurrent();
    void ticketOfAGenerationThatIsGoneIsNotCurrent();
};

void TestBackgroundJobs::jobsRunSideBySideOnAsManyThreadsAsCoresUpToFour()
{
    // idealThreadCount clamped to 1..4: 8 cores give 4, and 1 core gives 1.
    const int threads = std::clamp(QThread::idealThreadCount(), 1, 4);
    QCOMPARE(BackgroundPool().maxThreadCount(), threads);
    // each job waits for all the others to have started: only side by side do they all finish
    QSemaphore started;
    std::atomic<int> metAll = 0;
    TGeneration generation;
    for (int i = 0; i < threads; ++i)
        RunInBackground(generation.Ticket(), [&] {
            started.release();
            if (started.tryAcquire(threads, 10000)) {
                started.release(threads);
                ++metAll;
            }
        });
    WaitForBackgroundJobs();
    QCOMPARE(metAll.load(), threads);
}

void TestBackgroundJobs::resultIsDeliveredOnlyWhileItsStateIsCurrent_data()
{
    QTest::addColumn<TMoment>("moment");
    QTest::addColumn<bool>("run");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("finished in its state: delivered") << TMoment::Nothing << true << true;
    QTest::newRow("state left while running: run, dropped")
        << TMoment::StateLeftWhileRunning << true << false;
    QTest::newRow("state left before a thread took it up: never run")
        << TMoment::StateLeftBeforeStarted << false << false;
    QTest::newRow("owner gone while running: dropped")
        << TMoment::ContextGoneWhileRunning << true << false;
    QTest::newRow("work throws: dropped, the future holds the error")
        << TMoment::WorkThrows << true << false;
}

void TestBackgroundJobs::resultIsDeliveredOnlyWhileItsStateIsCurrent()
{
    QFETCH(TMoment, moment);
    QFETCH(bool, run);
    QFETCH(bool, delivered);

    TGeneration generation;
    auto context = std::make_unique<QObject>();
    // with every thread held, a queued job has not been taken up yet
    QSemaphore holdPool;
    // Only for StateLeftBeforeStarted are all threads blocked on holdPool, so the job under test
    // waits in the queue.
    const int others =
        moment == TMoment::StateLeftBeforeStarted ? BackgroundPool().maxThreadCount() : 0;
    for (int i = 0; i < others; ++i)
        BackgroundPool().start([&holdPool] { holdPool.acquire(); });

    QSemaphore running, finish;
    std::atomic<bool> ran = false;
    int got = 0;
    // The job signals running and then waits for finish, so the test can act while the job is
    // mid-run.
    QFuture<int> future = RunInBackground(generation.Ticket(), [&, moment] {
        ran = true;
        running.release();
        finish.acquire();
        if (moment == TMoment::WorkThrows)
            throw std::runtime_error("broken");
        return 42;
    });
    DeliverIfCurrent(future, context.get(), generation.Ticket(),
                     [&got](int value) { got = value; });

    // The generation advances before the blocking jobs are released, so the ticket is already
    // stale when a thread first takes the job up: the job never runs and its future is cancelled.
    if (moment == TMoment::StateLeftBeforeStarted) {
        generation.Advance();
        holdPool.release(others);
    } else {
        QVERIFY(running.tryAcquire(1, 10000));
        if (moment == TMoment::StateLeftWhileRunning)
            generation.Advance();
        if (moment == TMoment::ContextGoneWhileRunning)
            context.reset();
    }
    finish.release();
    WaitForBackgroundJobs();
    // The watcher's finished notice reaches the context's thread as an event, so events are
    // processed here before the checks.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();

    QCOMPARE(ran.load(), run);
    QCOMPARE(got, delivered ? 42 : 0);
    QVERIFY(future.isFinished());
    // Expected to be cancelled when the job never ran and when it threw, since a future holding an
    // exception also reports cancelled; either way DeliverIfCurrent drops it.
    QCOMPARE(future.isCanceled(),
             moment == TMoment::StateLeftBeforeStarted || moment == TMoment::WorkThrows);
    if (moment == TMoment::WorkThrows)
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, future.waitForFinished());
    // While the context lives, its watcher must delete itself after answering. deleteLater needs
    // events processed, hence QTRY.
    if (context)
        QTRY_VERIFY(context->children().isEmpty());   // the watcher went with its answer
}

void TestBackgroundJobs::ticketOfAGenerationThatIsGoneIsNotCurrent()
{
    // A default ticket has no counter and is never current.
    TTicket ticket;
    QVERIFY(!ticket.Current());
    {
        TGeneration generation;
        ticket = generation.Ticket();
        QVERIFY(ticket.Current());
    }
    // Destroying the generation advanced its counter. The ticket's shared pointer keeps that
    // counter alive, so it can still be read, and its value no longer matches.
    QVERIFY(!ticket.Current());
}

QTEST_GUILESS_MAIN(TestBackgroundJobs)
#include "tst_backgroundjobs.moc"
