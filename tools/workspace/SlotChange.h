#pragma once

#include <QByteArray>
#include <QString>
#include <QUndoCommand>

#include <functional>
#include <optional>

// One picture file of a set before and after a change, byte for byte; nothing stands for no
// file. Each direction moves the file it replaces to the desktop's trash first, so neither the
// session's history nor the trash ever lacks a picture that was there.
class TSlotChange : public QUndoCommand {
public:
    // Called after every undo and redo: the file, why it could not be changed (empty when it
    // was), and whether it was an undo.
    using TDone = std::function<void(const QString& path, const QString& error, bool undone)>;

    // Puts `bytes` in place of the file at `path`, the file there moved to the trash; nothing
    // happens when it holds them already. False with the reason when the file stays as it was
    // (among others when the trash does not take it: a file is never replaced unkept).
    static bool Put(const QString& path, const std::optional<QByteArray>& bytes, QString* error);

    // A change Put has made already: the first redo does nothing.
    TSlotChange(QString path, std::optional<QByteArray> before, std::optional<QByteArray> after,
                const QString& text, TDone done);

    void undo() override;
    void redo() override;

    QString Path() const { return path_; }

private:
    QString path_;
    std::optional<QByteArray> before_, after_;
    TDone done_;
    bool made_ = true;
};
