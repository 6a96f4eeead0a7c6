#pragma once

#include "ContactSheet.h"
#include "PictureFolderCheck.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The pictures of one set as the window draws them, and the check's findings on each named
// file, made on worker threads: asking never waits, the answer comes with a signal.
class TSetPictures : public QObject {
    Q_OBJECT

public:
    explicit TSetPictures(std::vector<TEditionPlaces> editions, QObject* parent = nullptr);
    ~TSetPictures() override;   // waits for the workers to finish what they are doing

    // Starts over on another set: every named file is checked again, nothing is kept.
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }

    // The picture kept for drawing; paths in `picture` are relative to the set. Null while it
    // is decoded: a job is started and pictureReady follows.
    const TKeptPicture* Picture(const TCellPicture& picture);
    // Starts decoding what is not kept yet, without waiting for anything to be painted.
    void Prepare(const std::vector<TCellPicture>& pictures);

    // The check's findings on a named file ("obr/3/12.jpg"); null while it is checked.
    const std::vector<TFinding>* Findings(const std::string& path) const;
    // The same findings as the cell drawing takes them; none while it is checked.
    std::vector<const TFinding*> FindingsOf(const std::string& path) const;
    // Whether the quiz shows the file without an error box; false also while it is checked.
    bool Shown(const std::string& path) const;

    // The file changed: what was kept of it goes, it is decoded and checked again.
    void Refresh(const std::string& path);

    // While held, jobs wait instead of starting: the window's first frame is drawn before any
    // photograph is decoded beside it.
    void Hold();
    void Release();
    int JobsHeld() const { return int(waitingJobs_.size()); }

    int Named() const { return int(named_.size()); }
    int Checked() const { return int(checked_.size()); }
    int PicturesWaiting() const { return int(waiting_.size()); }
    // Pictures of files that cannot be shown, and warnings, over the named files checked.
    int Failing() const;
    int Warnings() const;

signals:
    void pictureReady();
    void findingsReady(const QString& path);
    // Nothing is waiting to be decoded any more.
    void allPicturesReady();
    void allChecked();

private:
    struct TChecked {
        std::vector<TFinding> Findings;
        bool Shown = false;
    };
    std::string Absolute(const std::string& path) const;
    // The check decodes each file whole, so one file is checked at a time: its memory stays
    // that of one photograph, and the other workers are left to drawing.
    void StartNextCheck();
    void Run(std::function<void()> job, int priority);

    std::vector<TEditionPlaces> editions_;
    QString folder_;
    QThreadPool pool_;
    bool held_ = false;
    std::vector<std::pair<std::function<void()>, int>> waitingJobs_;
    // bumped at every start over and every refresh of a file, so late answers about an older
    // state are dropped
    uint64_t epoch_ = 0;
    std::map<std::string, uint64_t> fileEpoch_;
    std::map<std::string, TKeptPicture> kept_;                 // by CellPictureKey
    std::map<std::string, std::string> waiting_;               // key -> source, being decoded
    std::map<std::string, std::vector<TPictureSlot>> named_;   // named file -> the slots it serves
    std::map<std::string, TChecked> checked_;
    std::deque<std::string> toCheck_;
    bool checking_ = false;
};
