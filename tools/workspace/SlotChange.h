#pragma once

#include "SetChange.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class TSetModel;

// One picture file of a set before and after a change, byte for byte; nothing stands for no
// file.
struct TFileChange {
    QString Path;
    std::optional<QByteArray> Before, After;
};

// A change of one or more picture files of the open set. Each direction moves the files it
// replaces to the desktop's trash first, so neither the session's history nor the trash ever
// lacks a picture that was there. When the file system refuses a file, the files that direction
// had written go back as they were: the set is never left half changed.
class TSlotChange : public TSetChange {
public:
    // Puts `bytes` in place of the file at `path`, the file there moved to the trash; nothing
    // happens when it holds them already. False with the reason when the file stays as it was
    // (among others when the trash does not take it: a file is never replaced unkept).
    static bool Put(const QString& path, const std::optional<QByteArray>& bytes, QString* error);

    // The model learns of every file the change writes.
    TSlotChange(TSetModel& model, std::vector<TFileChange> files, const QString& text);

    const std::vector<TFileChange>& Files() const { return files_; }

private:
    QString Make() override { return PutAll(true); }
    QString TakeBack() override { return PutAll(false); }
    // Puts every file's bytes of one direction in place, all or none.
    QString PutAll(bool after);

    TSetModel& model_;
    std::vector<TFileChange> files_;
};
