#pragma once

#include <QByteArray>
#include <QString>
#include <QUndoCommand>

#include <functional>
#include <optional>
#include <vector>

// One picture file of a set before and after a change, byte for byte; nothing stands for no
// file.
struct TFileChange {
    QString Path;
    std::optional<QByteArray> Before, After;
};

// A change of one or more picture files, made in redo() and taken back in undo(). Each
// direction moves the files it replaces to the desktop's trash first, so neither the session's
// history nor the trash ever lacks a picture that was there. When the file system refuses a
// file, the files that direction had written go back as they were: the set is never left half
// changed. A change refused at its first redo() makes itself obsolete, so the stack drops it.
class TSlotChange : public QUndoCommand {
public:
    // Called after every undo and redo: the reason a file could not be changed (empty when all
    // were), and whether it was an undo.
    using TDone = std::function<void(TSlotChange& change, const QString& error, bool undone)>;

    // Puts `bytes` in place of the file at `path`, the file there moved to the trash; nothing
    // happens when it holds them already. False with the reason when the file stays as it was
    // (among others when the trash does not take it: a file is never replaced unkept).
    static bool Put(const QString& path, const std::optional<QByteArray>& bytes, QString* error);

    // `seed` and `slot` name the place the teacher is shown after an undo or a redo.
    TSlotChange(std::vector<TFileChange> files, int seed, int slot, const QString& text,
                TDone done);

    void undo() override;
    void redo() override;

    const std::vector<TFileChange>& Files() const { return files_; }
    int Seed() const { return seed_; }
    int Slot() const { return slot_; }
    // Whether the last undo or redo was refused: the files are as they were before it.
    bool Refused() const { return refused_; }
    // The next undo or redo only moves the stack back over a refused step; its files are in place.
    void SkipNext() { skip_ = true; }

private:
    // Puts every file's bytes of one direction in place, all or none.
    QString PutAll(bool after);

    std::vector<TFileChange> files_;
    int seed_, slot_;
    TDone done_;
    bool pushed_ = false;
    bool refused_ = false;
    bool skip_ = false;
};
