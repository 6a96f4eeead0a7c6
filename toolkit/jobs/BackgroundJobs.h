#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// The program's one pool of background threads, and tickets that let the window drop answers
// about a state it has left (another question, another folder, a closed window).

// The one background pool: as many threads as cores, four at most, each holding at most one
// picture being decoded so memory stays bounded. Made on first use.
QThreadPool& BackgroundPool();

// Waits until the pool has nothing running or queued (a closing program, a test's end).
void WaitForBackgroundJobs();

// A state that work is about, as seen from any thread; current until its generation advances.
class TTicket {
public:
    TTicket() = default;   // never current
    bool Current() const { return counter_ && counter_->load(std::memory_order_acquire) == value_; }

private:
    friend class TGeneration;
    TTicket(std::shared_ptr<const std::atomic<uint64_t>> counter, uint64_t value)
        : counter_(std::move(counter)),
          value_(value)
    {
    }
    std::shared_ptr<const std::atomic<uint64_t>> counter_;
    uint64_t value_ = 0;
};

// Numbers the states of one owner; advanced on its own thread. Destroying it advances it, so
// nothing waiting for an owner that is gone is still run.
class TGeneration {
public:
    TGeneration() = default;
    TGeneration(const TGeneration&) = delete;
    TGeneration& operator=(const TGeneration&) = delete;
    ~TGeneration() { Advance(); }

    // A ticket for the state as it is now.
    TTicket Ticket() const { return TTicket(counter_, counter_->load(std::memory_order_relaxed)); }
    // Leaves the state: every ticket issued so far stops being current.
    void Advance() { counter_->fetch_add(1, std::memory_order_acq_rel); }

private:
    std::shared_ptr<std::atomic<uint64_t>> counter_ = std::make_shared<std::atomic<uint64_t>>(0);
};

// Runs `work` on the pool; the future holds its result, or what it threw. Work whose ticket is
// no longer current when a thread takes it up is not run, and its future ends cancelled.
template <class Work>
auto RunInBackground(TTicket ticket, Work work, int priority = 0)
    -> QFuture<std::invoke_result_t<Work&>>
{
    using R = std::invoke_result_t<Work&>;
    struct TState {
        QPromise<R> Promise;
        TTicket Ticket;
        std::optional<Work> Job;
    };
    // QThreadPool takes a copyable function; the promise is not
    auto state =
        std::make_shared<TState>(TState{QPromise<R>(), std::move(ticket), std::move(work)});
    state->Promise.start();
    QFuture<R> future = state->Promise.future();
    BackgroundPool().start(
        [state] {
            if (!state->Ticket.Current()) {
                state->Promise.future().cancel();
            } else {
                try {
                    if constexpr (std::is_void_v<R>)
                        (*state->Job)();
                    else
                        state->Promise.addResult((*state->Job)());
                } catch (...) {
                    state->Promise.setException(std::current_exception());
                }
            }
            // what the work holds goes now, not when the last copy of the function does
            state->Job.reset();
            state->Promise.finish();
        },
        priority);
    return future;
}

// Hands the result of `future` to `deliver` on `context`'s thread (the caller's), if `ticket`
// is still current then and `context` still exists; a cancelled or failed future is dropped.
template <class R, class Deliver>
void DeliverIfCurrent(QFuture<R> future, QObject* context, TTicket ticket, Deliver deliver)
{
    auto* watcher = new QFutureWatcher<R>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, ticket = std::move(ticket), deliver = std::move(deliver)]() mutable {
                         watcher->deleteLater();
                         QFuture<R> done = watcher->future();
                         if (!ticket.Current() || done.isCanceled())
                             return;
                         if constexpr (std::is_void_v<R>)
                             deliver();
                         else
                             deliver(done.result());
                     });
    watcher->setFuture(std::move(future));
}

// Both at once: `work` on the pool, its result to `deliver` on the caller's thread while
// `ticket` is current and `context` exists.
template <class Work, class Deliver>
void RunAndDeliver(QObject* context, TTicket ticket, Work work, Deliver deliver, int priority = 0)
{
    QFuture future = RunInBackground(ticket, std::move(work), priority);
    DeliverIfCurrent(std::move(future), context, std::move(ticket), std::move(deliver));
}
