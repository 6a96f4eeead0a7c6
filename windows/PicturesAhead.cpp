/*
 * Reads and draws the next question's four pictures on the background pool, and hands a drawing
 * over at the next load only when the file's bytes, the control's size, fit switches and pixel
 * ratio all still match. Start copies each slot's settings into a shared TState and starts one
 * background job that walks the slots in order. Each slot's atomic State is raced between that job
 * and the GUI thread's Take and Drop by compare-exchange, so a slot is either drawn by the job or
 * claimed by the caller, not both. Drop advances the generation, so the job skips the slots it has
 * not begun.
 */
#include "PicturesAhead.h"

#include <QHash>
#include <QPromise>
#include <QRandomGenerator>

#include <array>
#include <atomic>

namespace {

// The size and two keyed 64-bit hashes of a file's bytes: a changed file passes for the same
// with a chance of 2^-128. Comparing the bytes themselves would mean holding the next four files
// beside the four on show (16 MiB for camera photographs).
struct TFingerprint {
    // The size is compared too, so files of different lengths never match.
    size_t Size = 0;
    size_t First = 0;
    size_t Second = 0;
    bool operator==(const TFingerprint&) const = default;
};

TFingerprint FingerprintOf(const std::vector<uint8_t>& bytes)
{
    // keys of this run, so no file can be made to match another on purpose
    static const std::array<size_t, 2> keys = [] {
        std::array<size_t, 2> k{};
        for (size_t& key : k)
            key = size_t(QRandomGenerator::system()->generate64()) | 1;
        return k;
    }();
    return {bytes.size(), qHashBits(bytes.data(), bytes.size(), keys[0]),
            qHashBits(bytes.data(), bytes.size(), keys[1])};
}

// Read stays false when loading or drawing threw; Take then treats the result as a mismatch.
struct TAheadPicture {
    bool Read = false;
    TFingerprint Print;
    TKeptPicture Kept;
    QRect Fitted;
};

bool SameSwitches(TFitSwitches a, TFitSwitches b)
{
    return a.Stretch == b.Stretch && a.Proportional == b.Proportional && a.Center == b.Center;
}

// ssTaken is set only from ssWaiting, by Take or Drop, and stops the background job from ever
// beginning that slot.
enum TSlotState : int { ssWaiting, ssWorking, ssDone, ssTaken };

}   // namespace

struct TPicturesAhead::TState {
    struct TSlot {
        std::string Path;
        QSize ControlSize;
        TFitSwitches Switches;
        qreal Ratio = 1;
        // Atomic because the background job and the GUI thread both exchange it.
        std::atomic<int> State = ssWaiting;
        QPromise<TAheadPicture> Promise;
    };
    std::array<TSlot, 4> Slots;
};

namespace {

// Any exception leaves Read false and the fingerprint at its zero default.
TAheadPicture ReadAndDraw(const TPicturesAhead::TState::TSlot& slot)
{
    TAheadPicture ahead;
    try {
        const TJpegPicture picture = TJpegPicture::LoadFromFile(slot.Path);
        ahead.Print = FingerprintOf(picture.Bytes());
        const TFitRect fit = FitPicture(picture.Width(), picture.Height(), slot.ControlSize.width(),
                                        slot.ControlSize.height(), slot.Switches);
        ahead.Fitted = QRect(fit.Left, fit.Top, fit.Width, fit.Height);
        ahead.Kept =
            KeepDrawnPart(picture, ahead.Fitted, QRect(QPoint(0, 0), slot.ControlSize), slot.Ratio);
        ahead.Read = true;
    } catch (...) {
        // the load at the next question meets the same failure and reports it
    }
    return ahead;
}

}   // namespace

TPicturesAhead::TPicturesAhead() = default;

TPicturesAhead::~TPicturesAhead()
{
    Drop();
}

void TPicturesAhead::Start(const TPicturePaths& paths,
                           const TSlotTable<const TPictureControl*>& controls)
{
    // Dropping first marks the previous job's waiting slots taken and makes its ticket stale.
    Drop();
    // Shared with the job's lambda, so the slots stay alive after Drop resets state_ while the job
    // still runs.
    auto state = std::make_shared<TState>();
    for (TPictureSlot slot : PictureSlots) {
        TState::TSlot& s = state->Slots[IndexOf(slot)];
        s.Path = paths[slot];
        s.ControlSize = controls[slot]->size();
        s.Switches = controls[slot]->Switches();
        s.Ratio = controls[slot]->devicePixelRatioF();
        // Started here, before the job exists, so a future taken from it is valid even before the
        // job reaches the slot.
        s.Promise.start();
    }
    state_ = state;
    RunInBackground(generation_.Ticket(), [state, ticket = generation_.Ticket()] {
        for (TState::TSlot& s : state->Slots) {
            int waiting = ssWaiting;
            // Fails when Take or Drop already marked the slot taken, or the ticket went stale; the
            // slot is then skipped without a result.
            if (ticket.Current() && s.State.compare_exchange_strong(waiting, ssWorking)) {
                s.Promise.addResult(ReadAndDraw(s));
                // Set only after the result is added, so a reader that sees ssDone finds the
                // result.
                s.State = ssDone;
            }
            // Every slot is finished, drawn or skipped, so anything waiting on its future wakes.
            s.Promise.finish();
        }
    });
}

void TPicturesAhead::Drop()
{
    generation_.Advance();
    if (state_)
        for (TState::TSlot& s : state_->Slots) {
            int waiting = ssWaiting;
            // Only waiting slots change; a slot being drawn keeps its state and is finished
            // unseen.
            s.State.compare_exchange_strong(waiting, ssTaken);
        }
    state_.reset();
}

std::optional<TDrawnPicture> TPicturesAhead::Take(TPictureSlot slot, const std::string& path,
                                                  const TPictureControl& control)
{
    const std::shared_ptr<const TJpegPicture> loaded = control.SharedPicture();
    // No read-ahead in progress, or the control has no picture loaded: the caller draws.
    if (!state_ || !loaded)
        return std::nullopt;
    TState::TSlot& s = state_->Slots[IndexOf(slot)];
    int waiting = ssWaiting;
    // A slot still waiting is claimed here, so the job never begins it.
    if (s.State.compare_exchange_strong(waiting, ssTaken))
        return std::nullopt;
    // Any change of path or drawing settings, or a slot already taken, means the drawing cannot be
    // used.
    if (s.Path != path || s.ControlSize != control.size() ||
        !SameSwitches(s.Switches, control.Switches()) || s.Ratio != control.devicePixelRatioF() ||
        s.State == ssTaken)
        return std::nullopt;

    // The fit is recomputed from the loaded file's dimensions and compared below, so a file whose
    // size changed is rejected.
    const TFitRect fit = FitPicture(loaded->Width(), loaded->Height(), s.ControlSize.width(),
                                    s.ControlSize.height(), s.Switches);
    TDrawnPicture drawn;
    drawn.Fitted = QRect(fit.Left, fit.Top, fit.Width, fit.Height);
    drawn.Bounds = QRect(QPoint(0, 0), s.ControlSize);
    drawn.Ratio = s.Ratio;
    QFuture<TAheadPicture> ahead = s.Promise.future();
    // Already drawn: the comparison is made now and the drawing wrapped as a ready future.
    if (s.State == ssDone) {
        const TAheadPicture& made = ahead.result();
        if (!made.Read || made.Print != FingerprintOf(loaded->Bytes()) ||
            made.Fitted != drawn.Fitted)
            return std::nullopt;
        drawn.Kept = QtFuture::makeReadyFuture(made.Kept);
        return drawn;
    }
    // Still being drawn: the fingerprint is taken here, the comparison made once it is done,
    // and a file that changed meanwhile drawn from the bytes just read.
    drawn.Kept = RunInBackground(
        control.PictureTicket(),
        [ahead, print = FingerprintOf(loaded->Bytes()), loaded, fitted = drawn.Fitted,
         bounds = drawn.Bounds, ratio = drawn.Ratio]() mutable {
            ahead.waitForFinished();
            // A future finished without a result counts as a mismatch and falls through to
            // drawing.
            if (ahead.resultCount() > 0) {
                const TAheadPicture& made = ahead.result();
                if (made.Read && made.Print == print && made.Fitted == fitted)
                    return made.Kept;
            }
            // The fallback draws from the loaded picture, which the lambda keeps alive through its
            // shared pointer.
            return KeepDrawnPart(*loaded, fitted, bounds, ratio);
        },
        1);
    return drawn;
}
