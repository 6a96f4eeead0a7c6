#pragma once

#include "BackgroundJobs.h"
#include "PictureControl.h"
#include "SeedCatalogue.h"

#include <memory>
#include <optional>
#include <string>

// The next question's pictures, read and drawn on the background pool while the pupil is still
// on this one: each file opened, read whole and closed as a load does, then drawn as its control
// draws it now, one slot after another so that one photograph at a time is held in memory. Only
// the drawing and a fingerprint of the bytes are kept; the load at the next question reads the
// file itself and uses the drawing only when its bytes have the same fingerprint.
class TPicturesAhead {
public:
    TPicturesAhead();
    ~TPicturesAhead();   // drops what is ahead
    TPicturesAhead(const TPicturesAhead&) = delete;
    TPicturesAhead& operator=(const TPicturesAhead&) = delete;

    // Drops what was ahead and starts on `paths`, for the controls as they are now.
    void Start(const TPicturePaths& paths, const TSlotTable<const TPictureControl*>& controls);
    // Drops everything: work in flight finishes unseen, work not begun is not begun.
    void Drop();
    bool Started() const { return state_ != nullptr; }

    // What was drawn ahead for `control`'s new picture, loaded into it from `path` for `slot`,
    // when it was drawn from the same bytes for the same drawing; a slot still being drawn comes
    // as work that checks the bytes once it is done. None when the slot was not begun yet, which
    // then is never begun: the caller draws it.
    std::optional<TDrawnPicture> Take(TPictureSlot slot, const std::string& path,
                                      const TPictureControl& control);

    struct TState;

private:
    std::shared_ptr<TState> state_;
    TGeneration generation_;
};
