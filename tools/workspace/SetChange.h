#pragma once

#include "SeedCatalogue.h"

#include <QString>
#include <QUndoCommand>

#include <optional>
#include <utility>

// A step of the set's history. The document takes each step before the stack moves over it, so
// the stack only ever holds steps that were made and stands where the files stand; redo() and
// undo() bring the set to the step's side, where Take has put it already.
class TSetChange : public QUndoCommand {
public:
    // Brings the set to the side after the step (forward) or before it, all or nothing; the
    // reason when the file system refused, the set then as it was.
    QString Take(bool forward);
    // Whether the set stands after the step.
    bool Made() const { return made_; }

    void redo() override { Take(true); }
    void undo() override { Take(false); }

    // The place the teacher is shown when the step is taken; none for a whole set.
    std::optional<std::pair<int, TPictureSlot>> Place() const { return place_; }
    // What the teacher is told when the step is undone and when it is made again.
    QString Undone() const { return undone_; }
    QString Redone() const { return redone_; }
    void SetPlace(int seed, TPictureSlot slot) { place_ = {seed, slot}; }
    void SetSaid(QString undone, QString redone)
    {
        undone_ = std::move(undone);
        redone_ = std::move(redone);
    }

protected:
    explicit TSetChange(const QString& text) { setText(text); }
    // From before the step to after it, and back; each all or nothing.
    virtual QString Make() = 0;
    virtual QString TakeBack() = 0;

private:
    bool made_ = false;
    std::optional<std::pair<int, TPictureSlot>> place_;
    QString undone_, redone_;
};

inline QString TSetChange::Take(bool forward)
{
    if (forward == made_)
        return {};
    const QString error = forward ? Make() : TakeBack();
    if (error.isEmpty())
        made_ = forward;
    return error;
}
