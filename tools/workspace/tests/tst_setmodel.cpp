// The set model on its own, offscreen: every kind of change written, undone and redone byte for
// byte with the trash holding what was replaced (the set's keep folder where there is no
// trash), and a change the file system refuses leaving the files and the history as they were.

#include "JpegWriter.h"
#include "SetDocument.h"
#include "SetFolders.h"
#include "SetPictures.h"
#include "ToolLanguage.h"
#include "TrashHere.h"

#include <QApplication>
#include <QDirIterator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifdef __linux__
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif
#ifdef _WIN32
#include <QStandardPaths>
#include <windows.h>
#endif

#include <map>
#include <memory>

namespace {

constexpr int WaitMs = 30000;

using TTree = std::map<QString, QByteArray>;

// Every file under the folder by its path relative to it.
TTree TreeOf(const QString& folder)
{
    TTree tree;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        tree[QDir(folder).relativeFilePath(path)] = *FileBytes(path);
    }
    return tree;
}

QList<QByteArray> Contents(const TTree& tree)
{
    QList<QByteArray> all;
    for (const auto& [path, bytes] : tree)
        all << bytes;
    return all;
}

QByteArray Photo(int w, int h, QRgb colour)
{
    const std::vector<uint32_t> pixels(size_t(w) * size_t(h), colour | 0xff000000u);
    const std::vector<uint8_t> jpeg = EncodeJpeg(w, h, pixels);
    return QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
}

void Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Why a folder cannot be made to refuse changes here, or null where it can.
const char* WhyNoRefusingFolder()
{
#ifdef __linux__
    return nullptr;
#else
    return "a folder's read-only attribute does not stop changes to its files on Windows";
#endif
}

// A folder that refuses every change for anyone: read-only bits for a teacher, the immutable
// flag for root (who writes past the bits).
bool SetRefusing([[maybe_unused]] const QString& folder, [[maybe_unused]] bool refusing)
{
#ifndef __linux__
    return false;
#else
    if (::geteuid() != 0)
        return QFile::setPermissions(folder, refusing ? QFile::ReadOwner | QFile::ExeOwner
                                                      : QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ExeOwner);
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = refusing ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
#endif
}

}   // namespace

class TstSetModel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InstallToolLanguage(*qApp);
#ifdef _WIN32
        // Windows names the data folders itself, whatever the variables say: Qt's test mode puts
        // the teacher's own set in a folder apart (qttest in the local application data)
        QStandardPaths::setTestModeEnabled(true);
#endif
    }
    void init();
    void cleanup();
    void ChangeIsUndoneAndRedoneByteForByte_data();
    void ChangeIsUndoneAndRedoneByteForByte();
    void RefusedWriteLeavesTheStackWhereItWas();
    void WithoutTrashReplacedPicturesAreKeptInTheSet();
    void ChangeOfSeveralFilesIsWholeOrNothing_data();
    void ChangeOfSeveralFilesIsWholeOrNothing();
    void SmallPhotographIsAskedAbout_data();
    void SmallPhotographIsAskedAbout();
    void HeldWorkWaitsForRelease();

private:
    QString Root(const QString& relative) const
    {
        return root_->filePath(relative);
    }
    QString Own() const
    {
        return OwnSetFolder();
    }
    QString Trash() const
    {
        return Root(QStringLiteral("home/Trash/files"));
    }
    void WaitSettled(TSetModel& model);

    std::unique_ptr<QTemporaryDir> root_;
    QString refusing_;
    QString previous_;   // the working folder before a test moved it
#ifdef _WIN32
    // The own set's folder is the computer's: the workspace's other tests take turns with it,
    // one test function at a time.
    HANDLE sets_ = CreateMutexW(nullptr, FALSE, L"seedquiz tst_workspace sets");
#endif
};

void TstSetModel::init()
{
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    qputenv("HOME", root_->path().toUtf8());
    qputenv("XDG_DATA_HOME", Root(QStringLiteral("home")).toUtf8());
    qputenv("XDG_DATA_DIRS", Root(QStringLiteral("sys")).toUtf8());
#ifdef _WIN32
    QCOMPARE(WaitForSingleObject(sets_, 240000), DWORD(WAIT_OBJECT_0));
    QVERIFY(QDir(Own()).removeRecursively());
    // the drawings straight from the build: Qt makes a shortcut file, not a link, on Windows
    const QString drawings = QFileInfo(QStringLiteral(SEEDQUIZ_PICTURES)).path();
#else
    QVERIFY(QDir().mkpath(Root(QStringLiteral("sys/seedquiz"))));
    QVERIFY(
        QFile::link(QStringLiteral(SEEDQUIZ_PICTURES), Root(QStringLiteral("sys/seedquiz/obr"))));
    const QString drawings = Root(QStringLiteral("sys/seedquiz"));
#endif
    QVERIFY(QDir().mkpath(Own()));
    QString error;
    QVERIFY2(CopyPictures(drawings, Own(), &error), qPrintable(error));
}

void TstSetModel::cleanup()
{
    if (!refusing_.isEmpty())
        SetRefusing(refusing_, false);
    refusing_.clear();
    if (!previous_.isEmpty())
        QDir::setCurrent(previous_);
    previous_.clear();
    root_.reset();
#ifdef _WIN32
    QDir(Own()).removeRecursively();
    ReleaseMutex(sets_);
#endif
}

void TstSetModel::WaitSettled(TSetModel& model)
{
    QTRY_VERIFY_WITH_TIMEOUT(
        model.JobsRunning() == 0 && model.Pictures().Checked() == model.Pictures().Named(), WaitMs);
}

void TstSetModel::ChangeIsUndoneAndRedoneByteForByte_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("written");   // files the change must write, relative to obr
    QTest::addColumn<QString>("asked");         // a text the question before it names
    QTest::newRow("a photograph replaces a seed's own slot")
        << "replace" << QStringList{"0/12.jpg"} << "";
    QTest::newRow("a photograph replaces the placeholder nine seeds share")
        << "shared" << QStringList{"neni.jpg"} << "21. Proso šedé";
    QTest::newRow("a batch of named and unnamed photographs")
        << "batch" << QStringList{"0/5.jpg", "2/5.jpg", "0/12.jpg", "1/12.jpg", "3/8.jpg"} << "";
    QTest::newRow("another set becomes the own one, the old one to the trash")
        << "mine" << QStringList{} << "";
    QTest::newRow("another set becomes the own one, the old one kept beside")
        << "mine-keep" << QStringList{} << "";
}

void TstSetModel::ChangeIsUndoneAndRedoneByteForByte()
{
    if (const char* why = WhyNoReplacing(true))
        QSKIP(why);
    QFETCH(QString, change);
    QFETCH(QStringList, written);
    QFETCH(QString, asked);
    const QString photos = Root(QStringLiteral("photos"));
    const QString single = Root(QStringLiteral("single/IMG_1.jpg"));
    Write(single, Photo(900, 600, 0xc02020));
    Write(photos + QStringLiteral("/5-1.jpg"), Photo(900, 600, 0x20c020));
    Write(photos + QStringLiteral("/05_3.jpg"), Photo(1200, 500, 0x2020c0));
    Write(photos + QStringLiteral("/12/a.jpg"), Photo(800, 600, 0x808020));
    Write(photos + QStringLiteral("/12/b.jpg"), Photo(800, 600, 0x208080));
    Write(photos + QStringLiteral("/holiday.jpg"), Photo(600, 900, 0x802080));
    Write(photos + QStringLiteral("/notes.txt"), "not a photograph");
    // a colleague's set on a stick: the drawings with one photograph of theirs
    const QString stick = Root(QStringLiteral("stick/set"));
    QDir().mkpath(stick);
    QString error;
    QVERIFY(CopyPictures(Own(), stick, &error));
    Write(stick + QStringLiteral("/obr/3/4.jpg"), Photo(300, 450, 0x406080));

    TSetDocument document;
    TSetModel& model = document.Model();
    QStringList questions;
    document.SetAsker([&](const QString&, const QString& text, const QString&) {
        questions << text;
        return true;
    });
    const bool mine = change.startsWith(QLatin1String("mine"));
    model.Open(mine ? stick : Own());
    WaitSettled(model);
    const TTree before = TreeOf(Own()), stickBefore = TreeOf(stick);
    QSignalSpy changed(&model, &TSetModel::pictureChanged);
    QSignalSpy refused(&document, &TSetDocument::changeRefused);
    QSignalSpy imported(&document, &TSetDocument::imported);

    if (change == QLatin1String("replace")) {
        document.Replace(12, psSlot1, single);
    } else if (change == QLatin1String("shared")) {
        document.Replace(21, psSlot1, single);
    } else if (change == QLatin1String("batch")) {
        TImportPlan plan = PlanImport({photos});
        QCOMPARE(int(plan.Placed.size()), 4);
        QCOMPARE(int(plan.Unplaced.size()), 1);
        QCOMPARE(QFileInfo(plan.Unplaced.front().Photo).fileName(), QStringLiteral("holiday.jpg"));
        QCOMPARE(int(plan.Left.size()), 1);
        // the teacher places the unnamed one in the list
        plan.Unplaced.front().Seed = 8;
        plan.Unplaced.front().Slot = 4;
        plan.Placed.push_back(plan.Unplaced.front());
        document.Import(plan.Placed, plan.Left);
        QTRY_COMPARE_WITH_TIMEOUT(imported.size(), 1, WaitMs);
        const QString report = imported.first().first().toString();
        QVERIFY2(report.contains(QStringLiteral("5 photographs placed")) &&
                     report.contains(QStringLiteral("holiday.jpg → seed 8")) &&
                     report.contains(QStringLiteral("notes.txt (not a photograph)")),
                 qPrintable(report));
    } else {
        QVERIFY(document.UseAsMine(change == QLatin1String("mine-keep")));
    }
    QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 1, WaitMs);
    QCOMPARE(model.Changes().count(), 1);
    QVERIFY(refused.isEmpty());
    if (asked.isEmpty())
        QVERIFY2(questions.isEmpty() || change == QLatin1String("batch"),
                 qPrintable(questions.join(QLatin1Char('\n'))));
    else
        QVERIFY2(questions.size() == 1 && questions.first().contains(asked),
                 qPrintable(questions.join(QLatin1Char('\n'))));
    const TTree after = TreeOf(Own());

    if (mine) {
        QCOMPARE(model.Folder(), Own());
        QVERIFY(model.IsOwn());
        QCOMPARE(after, stickBefore);
        QCOMPARE(TreeOf(stick), stickBefore);
        if (change == QLatin1String("mine-keep")) {
            const QStringList beside = QDir(Root(QStringLiteral("home")))
                                           .entryList({QStringLiteral("seedquiz-*")}, QDir::Dirs);
            QCOMPARE(beside.size(), 1);
            QCOMPARE(TreeOf(Root(QStringLiteral("home/")) + beside.first()), before);
        } else {
            // the old own set whole in the trash
            QCOMPARE(TreeOf(Trash()), before);
        }
    } else {
        QStringList changedFiles;
        for (const auto& [path, bytes] : after)
            if (before.at(path) != bytes)
                changedFiles << path.mid(4);
        changedFiles.sort();
        written.sort();
        QCOMPARE(changedFiles, written);
        // the trash holds every file replaced
        const QList<QByteArray> trashed = Contents(TreeOf(Trash()));
        for (const QString& file : written)
            QVERIFY2(trashed.contains(before.at(QStringLiteral("obr/") + file)), qPrintable(file));
    }

    document.Undo();
    QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 0, WaitMs);
    QCOMPARE(TreeOf(Own()), before);
    if (mine) {
        QCOMPARE(model.Folder(), stick);
        QVERIFY(QDir(Root(QStringLiteral("home")))
                    .entryList({QStringLiteral("seedquiz-*")}, QDir::Dirs)
                    .isEmpty());
    }
    document.Redo();
    QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 1, WaitMs);
    QCOMPARE(TreeOf(Own()), after);
    QVERIFY(refused.isEmpty());
    WaitSettled(model);
}

// A read-only folder of the set refuses the change.
void TstSetModel::RefusedWriteLeavesTheStackWhereItWas()
{
    if (const char* why = WhyNoRefusingFolder())
        QSKIP(why);
    const QString photo = Root(QStringLiteral("photos/IMG_1.jpg"));
    Write(photo, Photo(900, 600, 0xc02020));
    TSetDocument document;
    TSetModel& model = document.Model();
    document.SetAsker([](const QString&, const QString&, const QString&) { return true; });
    model.Open(Own());
    WaitSettled(model);
    const QString target = Own() + QStringLiteral("/obr/0/3.jpg");
    const QByteArray drawing = *FileBytes(target);
    QSignalSpy refused(&document, &TSetDocument::changeRefused);
    document.Replace(3, psSlot1, photo);
    QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 1, WaitMs);
    const QByteArray replaced = *FileBytes(target);
    QVERIFY(replaced != drawing);

    refusing_ = Own() + QStringLiteral("/obr/0");
    if (!SetRefusing(refusing_, true)) {
        refusing_.clear();
        // root writes past the permission bits; only the immutable flag stops it
        QSKIP("running as root without the right to make a folder immutable");
    }
    const TTree before = TreeOf(Own());
    // a new change: refused at its first redo, dropped from the history
    document.Replace(5, psSlot1, photo);
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, WaitMs);
    QCOMPARE(model.Changes().count(), 1);
    QCOMPARE(model.Changes().index(), 1);
    QCOMPARE(TreeOf(Own()), before);
    // an undo refused: the history stays where it was, the change can be undone later
    document.Undo();
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 2, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 1, WaitMs);
    QCOMPARE(model.Changes().count(), 1);
    QCOMPARE(TreeOf(Own()), before);
    QVERIFY2(refused.last().first().toString().contains(QStringLiteral("obr/0/3.jpg")),
             qPrintable(refused.last().first().toString()));

    QVERIFY(SetRefusing(Own() + QStringLiteral("/obr/0"), false));
    refusing_.clear();
    document.Undo();
    QCOMPARE(model.Changes().index(), 0);
    QCOMPARE(*FileBytes(target), drawing);
    document.Redo();
    QCOMPARE(*FileBytes(target), replaced);
    WaitSettled(model);
}

// Where the desktop's trash takes no file (a file lies where its folder belongs, as no Recycle
// Bin does on Windows), the pictures replaced go to the set's keep folder, the teacher is told
// that once, and undo brings every byte back.
void TstSetModel::WithoutTrashReplacedPicturesAreKeptInTheSet()
{
    if (TrashTakesFiles()) {
#ifdef _WIN32
        QSKIP("this Windows' Recycle Bin takes files, and it cannot be turned off here");
#else
        // without a trash Qt falls back on the working folder: keep that inside the test's own
        previous_ = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root_->path()));
        QVERIFY(QDir().mkpath(Root(QStringLiteral("home"))));
        QVERIFY(QFile(Root(QStringLiteral("home/Trash"))).open(QIODevice::WriteOnly));
#endif
    }
    const QString photo = Root(QStringLiteral("photos/IMG_1.jpg"));
    Write(photo, Photo(900, 600, 0xc02020));
    TSetDocument document;
    TSetModel& model = document.Model();
    document.SetAsker([](const QString&, const QString&, const QString&) { return true; });
    model.Open(Own());
    WaitSettled(model);
    const TTree drawings = TreeOf(Own() + QStringLiteral("/obr"));
    QSignalSpy messages(&document, &TSetDocument::message);
    document.Replace(3, psSlot1, photo);
    QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 1, WaitMs);
    document.Replace(5, psSlot1, photo);
    QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 2, WaitMs);

    const QString kept = Own() + QLatin1Char('/') + KeepFolderName;
    QCOMPARE(TreeOf(kept),
             (TTree{{QStringLiteral("obr/0/3.jpg"), drawings.at(QStringLiteral("0/3.jpg"))},
                    {QStringLiteral("obr/0/5.jpg"), drawings.at(QStringLiteral("0/5.jpg"))}}));
    int told = 0;
    for (const QList<QVariant>& m : messages)
        told += m.first().toString().contains(QDir::toNativeSeparators(kept));
    QCOMPARE(told, 1);

    document.Undo();
    document.Undo();
    QCOMPARE(TreeOf(Own() + QStringLiteral("/obr")), drawings);
    // the photographs undone are kept too, beside the drawings they replaced
    QCOMPARE(TreeOf(kept).size(), size_t(4));
    WaitSettled(model);
}

void TstSetModel::ChangeOfSeveralFilesIsWholeOrNothing_data()
{
    QTest::addColumn<bool>("undoing");   // else the change is being made
    QTest::newRow("made: the file written first goes back when the second is refused") << false;
    QTest::newRow("undone: the file put back first is made again when the second is refused")
        << true;
}

void TstSetModel::ChangeOfSeveralFilesIsWholeOrNothing()
{
    QFETCH(bool, undoing);
    if (const char* why = WhyNoRefusingFolder())
        QSKIP(why);
    if (const char* why = WhyNoReplacing(false))
        QSKIP(why);
    const QString photos = Root(QStringLiteral("photos"));
    Write(photos + QStringLiteral("/0-1.jpg"), Photo(900, 600, 0xc02020));
    Write(photos + QStringLiteral("/3-4.jpg"), Photo(600, 900, 0x2020c0));
    TSetDocument document;
    TSetModel& model = document.Model();
    model.Open(Own());
    WaitSettled(model);
    // the seed 0 file is written first, then the seed 3 one, whose folder refuses
    const TImportPlan plan = PlanImport({photos});
    QCOMPARE(int(plan.Placed.size()), 2);
    QCOMPARE(plan.Placed.front().Seed, 0);
    QSignalSpy refused(&document, &TSetDocument::changeRefused);
    if (undoing) {
        document.Import(plan.Placed, plan.Left);
        QTRY_COMPARE_WITH_TIMEOUT(model.Changes().index(), 1, WaitMs);
    }
    const TTree before = TreeOf(Own());
    refusing_ = Own() + QStringLiteral("/obr/3");
    if (!SetRefusing(refusing_, true)) {
        refusing_.clear();
        QSKIP("running as root without the right to make a folder immutable");
    }
    if (undoing)
        document.Undo();
    else
        document.Import(plan.Placed, plan.Left);
    QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, WaitMs);
    QVERIFY2(refused.first().first().toString().contains(QStringLiteral("obr/3/3.jpg")),
             qPrintable(refused.first().first().toString()));
    QCOMPARE(TreeOf(Own()), before);
    QCOMPARE(model.Changes().index(), undoing ? 1 : 0);
    QCOMPARE(model.Changes().count(), undoing ? 1 : 0);
    WaitSettled(model);
}

void TstSetModel::SmallPhotographIsAskedAbout_data()
{
    QTest::addColumn<bool>("use");
    QTest::newRow("the teacher keeps the drawing") << false;
    QTest::newRow("the teacher uses it, warned how it looks") << true;
}

void TstSetModel::SmallPhotographIsAskedAbout()
{
    QFETCH(bool, use);
    if (const char* why = use ? WhyNoReplacing(false) : nullptr)
        QSKIP(why);
    const QString photo = Root(QStringLiteral("photos/tiny.jpg"));
    Write(photo, Photo(80, 60, 0xc02020));
    TSetDocument document;
    TSetModel& model = document.Model();
    QStringList asked;
    document.SetAsker([&](const QString&, const QString& text, const QString&) {
        asked << text;
        return use;
    });
    QList<std::pair<QString, TTone>> said;
    connect(&document, &TSetDocument::message, this, [&](const QString& text, TTone tone) {
        said.push_back({text, tone});
    });
    model.Open(Own());
    WaitSettled(model);
    const TTree before = TreeOf(Own());
    document.Replace(12, psSlot1, photo);
    QTRY_VERIFY_WITH_TIMEOUT(model.JobsRunning() == 0 && said.size() >= 2, WaitMs);
    QCOMPARE(asked.size(), 1);
    // it says how the quiz will draw it, in each look where it is smaller than the slot
    QVERIFY2(asked.first().contains(QStringLiteral("80 × 60 px")) &&
                 asked.first().contains(QStringLiteral("black around it")),
             qPrintable(asked.first()));
    QCOMPARE(said.back().second, TTone::Warning);   // never a plain "Done"
    if (use) {
        QCOMPARE(model.Changes().count(), 1);
        QVERIFY2(said.back().first.contains(QStringLiteral("smaller than the slot")),
                 qPrintable(said.back().first));
        QVERIFY(TreeOf(Own()) != before);
    } else {
        QCOMPARE(model.Changes().count(), 0);
        QCOMPARE(TreeOf(Own()), before);
    }
    WaitSettled(model);
}

void TstSetModel::HeldWorkWaitsForRelease()
{
    TSetModel model;
    model.Pictures().Hold();
    model.Open(Own());
    TCellPicture picture;
    picture.Source = "obr/0/0.jpg";
    picture.Control = QRect(0, 0, 160, 120);
    QVERIFY(!model.Pictures().Picture(picture));
    QSignalSpy ready(&model.Pictures(), &TSetPictures::pictureReady);
    QTest::qWait(500);
    QCOMPARE(ready.count(), 0);
    QCOMPARE(model.Pictures().Checked(), 0);
    QCOMPARE(model.Pictures().PicturesWaiting(), 1);
    model.Pictures().Release();
    QVERIFY(ready.wait(WaitMs));
    QVERIFY(model.Pictures().Picture(picture));
    WaitSettled(model);
}

QTEST_MAIN(TstSetModel)
#include "tst_setmodel.moc"
