// The picture workspace in an offscreen window, on sets in a temporary XDG_DATA_HOME with the
// bundled drawings installed in a temporary XDG_DATA_DIRS: beginning the teacher's own set,
// replacing a slot by dropping a photograph, undoing it byte for byte with the trash holding
// what was replaced, refusing photographs it cannot read, and moving with the keyboard.

#include "CheckText.h"
#include "HeifFixture.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "PhoneExif.h"
#include "SetFolders.h"
#include "ToolLanguage.h"
#include "TrashHere.h"
#ifdef SEEDQUIZ_READS_PDF
#include "PrintedPages.h"
#endif
#include "WorkspaceWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Drives a TWorkspaceWindow as a teacher would and checks, byte for byte, the files it leaves in
// the own set's folder and in the trash. init gives each test function a fresh temporary root
// holding the home, the photographs and the bundled drawings, and cleanup drops it. On Windows, a
// named mutex with the same name as the set model test's mutex keeps the machine's own and bundled
// folders to one test function at a time, from init to cleanup. Most functions begin with
// OpenOwnSet, which answers every question yes and records it in asked_. Modal dialogs are
// answered by a QTimer that polls every 20 ms for the active modal widget, because the call that
// opens a dialog does not return until the dialog closes.
constexpr int WaitMs = 20000;

// Copies the encoder's bytes into a QByteArray, so they can be written with Write or cut with
// left() to make a half-copied file.
QByteArray ToBytes(const std::vector<uint8_t>& v)
{
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// A stored photograph whose top half is red and bottom half blue: turned right as the phone
// asks (orientation 6), red is on the right.
QImage StoredPhoto(int w, int h)
{
    // Format_RGB32 makes pixel() return opaque 0xffRRGGBB values. For 1200 × 800, rows 0 to 399
    // are red (y < 400) and rows 400 to 799 are blue.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, y < h / 2 ? qRgb(220, 30, 30) : qRgb(30, 30, 220));
    return image;
}

std::vector<uint32_t> PixelsOf(const QImage& image)
{
    // Fills row by row from the top, left to right within each row, so pixel (x, y) lands at index
    // y * width + x. Callers pass EncodeJpeg the same width and height.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels.push_back(image.pixel(x, y));
    return pixels;
}

// The bounds are loose so the colours survive JPEG coding: red 220, 30, 30 can drift a long way
// and still pass red > 150 and blue < 100. Blue is the mirror test.
bool Red(QRgb c)
{
    return qRed(c) > 150 && qBlue(c) < 100;
}
bool Blue(QRgb c)
{
    return qBlue(c) > 150 && qRed(c) < 100;
}

// Makes no parent folders, so callers write only into photos (made in init) or into folders of the
// open set.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every file under the folder, as its bytes.
QList<QByteArray> FilesIn(const QString& folder)
{
    // Lists files in the iterator's order, without their names. Where the layouts differ, as
    // between the trash and obr, callers sort the lists before comparing them.
    QList<QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << *FileBytes(it.next());
    return files;
}

// What a screen reader is told of the widget.
QString Said(QWidget* widget, QAccessible::Text text = QAccessible::Name)
{
    // Returns an empty string when Qt has no accessible interface for the widget, so a check on
    // the text fails instead of crashing.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QString();
}

// Fakes a drag and drop of local files onto the widget's centre without a real mouse. The drop is
// sent only after the enter event has been accepted, just as a real drag drops only on a widget
// that accepted it.
void Drop(QWidget* target, const QStringList& files)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& file : files)
        urls << QUrl::fromLocalFile(file);
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY2(enter.isAccepted(), "the slot does not take the drag");
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
}

}   // namespace

// Each test function gets a fresh root_ through init and cleanup. config_ lives for the whole run,
// so the tools' settings carry over from one function to the next; RemembersTheLookAndSize depends
// on this.
class TstWorkspace : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // the tools' settings, for the whole run: Qt finds their folder once per process
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        InstallToolLanguage(*qApp);
        // a dialog the test does not answer must not wait for a user: Qt's own, never the system's
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
#ifdef _WIN32
        // Windows names the data folders itself, whatever the variables say: Qt's test mode puts
        // the teacher's own set in a folder apart (qttest in the local application data)
        QStandardPaths::setTestModeEnabled(true);
#endif
    }
    void init();
    void cleanup();
    void FirstFrameComesBeforeAnyDecoding();
    void FirstStartCopiesTheBundledSet();
    void DroppedPhotographReplacesTheSlot_data();
    void DroppedPhotographReplacesTheSlot();
    void UndoBringsBackTheOldFileByteForByte();
    void RestoreTakesTheBundledDrawing();
    void UnreadablePhotographChangesNothing_data();
    void UnreadablePhotographChangesNothing();
    void KeyboardMovesReplacesAndRestores();
    void EveryActionHasAKeyboardPath();
    void SlotsKeepTheirNamesAcrossEditions();
    void ContactSheetPrintsAsPdf();
    void RemembersTheLookAndSize();
    void DroppedPhotographsGoToTheirPlaces();
    void SlotsTellScreenReadersTheirFindings();

private:
    // A window on the teacher's own set, begun from the drawings, every picture drawn and checked.
    std::unique_ptr<TWorkspaceWindow> OpenOwnSet();
    void WaitUntilSettled(TWorkspaceWindow& window);
    QString Photo(const QString& name) const
    {
        return root_->filePath(QStringLiteral("photos/") + name);
    }
    QString Own(const QString& relative) const
    {
        return OwnSetFolder() + QLatin1Char('/') + relative;
    }
    QString Trash() const
    {
        return root_->filePath(QStringLiteral("home/Trash/files"));
    }

    std::unique_ptr<QTemporaryDir> root_;
    QStringList asked_;   // the questions the window asked, each answered yes
    // Holds the XDG_CONFIG_HOME for the whole run and is removed only when the test object is
    // destroyed at the end.
    QTemporaryDir config_;
#ifdef _WIN32
    // The own set's folder and the bundled one are the computer's: a second run of this program
    // (tst_workspace_keys_cs) takes turns with them, one test function at a time.
    HANDLE sets_ = CreateMutexW(nullptr, FALSE, L"seedquiz tst_workspace sets");
    // Index 1 of the generic data locations. init fills it and cleanup empties it, both while the
    // mutex is held.
    QString Bundled() const
    {
        return QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).value(1) +
               QStringLiteral("/seedquiz");
    }
#endif
};

void TstWorkspace::init()
{
    // A new temporary root for each function, so no photograph, set or trash from one function is
    // seen by the next. The previous root was deleted in cleanup.
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    // the home and the sets on one file system, as on a teacher's computer
    qputenv("HOME", root_->path().toUtf8());
    qputenv("XDG_DATA_HOME", root_->filePath(QStringLiteral("home")).toUtf8());
    // Two data folders: "local" first and "sys" second. Only sys gets the drawings here, so the
    // bundled set is found through the later entry.
    qputenv("XDG_DATA_DIRS", (root_->filePath(QStringLiteral("local")) + QLatin1Char(':') +
                              root_->filePath(QStringLiteral("sys")))
                                 .toUtf8());
    // photos holds every photograph a test drops or picks. Write makes no folders, so this one
    // must exist first.
    QVERIFY(QDir().mkpath(root_->filePath(QStringLiteral("photos"))));
#ifdef _WIN32
    // installed for all users (ProgramData, the first data folder after the own one), copied, as
    // Qt makes a shortcut file, not a link, on Windows
    QCOMPARE(WaitForSingleObject(sets_, 240000), DWORD(WAIT_OBJECT_0));
    // After the mutex wait of up to 240 s, both folders are wiped so the own set begins missing,
    // which FirstStartCopiesTheBundledSet needs.
    QVERIFY(QDir(OwnSetFolder()).removeRecursively());
    QVERIFY(QDir(Bundled()).removeRecursively());
    QVERIFY(QDir().mkpath(Bundled() + QStringLiteral("/obr")));
    // Copies each drawing while keeping its path relative to SEEDQUIZ_PICTURES, so a drawing at
    // 0/12.jpg there lands at obr/0/12.jpg in the bundled set.
    QDirIterator drawings(QStringLiteral(SEEDQUIZ_PICTURES), QDir::Files,
                          QDirIterator::Subdirectories);
    while (drawings.hasNext()) {
        const QString from = drawings.next();
        const QString to = Bundled() + QStringLiteral("/obr/") +
                           QDir(QStringLiteral(SEEDQUIZ_PICTURES)).relativeFilePath(from);
        QVERIFY(QDir().mkpath(QFileInfo(to).path()));
        QVERIFY(QFile::copy(from, to));
    }
#else
    QVERIFY(QDir().mkpath(root_->filePath(QStringLiteral("sys/seedquiz"))));
    // The bundled set's obr is a symbolic link to the build's drawings, so nothing is copied.
    // Every own-set copy is later compared against those build drawings.
    QVERIFY(QFile::link(QStringLiteral(SEEDQUIZ_PICTURES),
                        root_->filePath(QStringLiteral("sys/seedquiz/obr"))));
#endif
}

void TstWorkspace::cleanup()
{
    // asked_ belongs to one function: DroppedPhotographReplacesTheSlot reads its first entry,
    // which must be that function's question.
    asked_.clear();
    // Deleting the root removes the photographs, and the own set and trash under its home. On
    // Windows the own and bundled folders lie elsewhere, so they are wiped by hand before the
    // mutex is released.
    root_.reset();
#ifdef _WIN32
    QDir(OwnSetFolder()).removeRecursively();
    QDir(Bundled()).removeRecursively();
    // Released last, so the other program takes the folders only once they are empty.
    ReleaseMutex(sets_);
#endif
}

void TstWorkspace::WaitUntilSettled(TWorkspaceWindow& window)
{
    // Settled means no picture is waiting to be made and every named picture has been checked.
    // QTRY runs the event loop while polling, so the workers' results can arrive.
    QTRY_VERIFY_WITH_TIMEOUT(window.Pictures().PicturesWaiting() == 0 &&
                                 window.Pictures().Checked() == window.Pictures().Named(),
                             WaitMs);
}

std::unique_ptr<TWorkspaceWindow> TstWorkspace::OpenOwnSet()
{
    auto window = std::make_unique<TWorkspaceWindow>();
    // Every question the window asks is answered yes and kept in asked_ for the test to read.
    window->Document().SetAsker([this](const QString&, const QString& text, const QString&) {
        asked_ << text;
        return true;
    });
    window->show();
    // A null window tells the caller that BeginOwnSet failed; each caller checks with
    // QVERIFY(window).
    if (!window->BeginOwnSet())
        return nullptr;
    // opened anew, so its history begins with the test
    window->OpenSet(OwnSetFolder());
    // Waits so the test begins with every picture checked and none waiting while it makes its
    // changes.
    WaitUntilSettled(*window);
    return window;
}

// Not even the editions' backgrounds are decoded while the window is being made: their jobs
// wait for its first frame.
void TstWorkspace::FirstFrameComesBeforeAnyDecoding()
{
    TWorkspaceWindow window;
    // Before show, decoding jobs are held, and every waiting picture is a held one, so none has
    // begun.
    QVERIFY(window.Pictures().JobsHeld() > 0);
    QCOMPARE(window.Pictures().PicturesWaiting(), window.Pictures().JobsHeld());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Once the window is exposed the held jobs are released and run, so both counts fall to zero
    // within QTRY_COMPARE's default timeout.
    QTRY_COMPARE(window.Pictures().JobsHeld(), 0);
    QTRY_COMPARE(window.Pictures().PicturesWaiting(), 0);
}

void TstWorkspace::FirstStartCopiesTheBundledSet()
{
    // The own set begins absent: the fresh root provides a new home, and on Windows init wiped the
    // folder.
    QVERIFY(!HoldsPictures(OwnSetFolder()));
    TWorkspaceWindow window;
    window.show();
    bool offered = false;
    // Start asks in a modal box, and that box's nested event loop keeps this timer firing. Every
    // 20 ms the timer looks for the box; once found, it stops, records whether the informative
    // text names the own set's folder, and answers with Return.
    QTimer answer;
    connect(&answer, &QTimer::timeout, &window, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        offered = box->informativeText().contains(QDir::toNativeSeparators(OwnSetFolder()));
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(20);
    window.Start();
    // Waits until the box has been seen naming the folder and a set folder is open.
    QTRY_VERIFY_WITH_TIMEOUT(offered && !window.SetFolder().isEmpty(), WaitMs);

    QCOMPARE(window.SetFolder(), OwnSetFolder());
    // The copy holds the build's drawings byte for byte, compared list against list.
    QCOMPARE(FilesIn(Own(QStringLiteral("obr"))), FilesIn(QStringLiteral(SEEDQUIZ_PICTURES)));
    QVERIFY(!QFileInfo::exists(Own(QStringLiteral(".obr.part"))));
    WaitUntilSettled(window);
    // The summary must report every picture as showable once the copy has been checked.
    QCOMPARE(window.Summary(), QStringLiteral("All 129 pictures can be shown"));
    // Every cell is visible, and every picture in it has been made into a non-null image.
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        TSeedCell* cell = window.View().Cell(n);
        QVERIFY(cell->isVisible());
        for (const TCellPicture& picture : cell->Pictures())
            QVERIFY2(window.Pictures().Picture(picture) &&
                         !window.Pictures().Picture(picture)->Image.isNull(),
                     qPrintable(QString::fromStdString(picture.Source)));
    }

    // beginning is one change: undone, the copy goes to the trash whole and no set is open;
    // made again, the same copy is open
    if (!WhyNoReplacing(true)) {
        // Returns sorted copies, since the trash and obr need not list their files in the same
        // order.
        const auto sorted = [](QList<QByteArray> files) {
            std::sort(files.begin(), files.end());
            return files;
        };
        const QList<QByteArray> drawings = sorted(FilesIn(QStringLiteral(SEEDQUIZ_PICTURES)));
        window.Document().Undo();
        // After the undo, the own folder holds no pictures, no set is open, and the trash holds
        // exactly the drawings.
        QVERIFY(!HoldsPictures(OwnSetFolder()));
        QVERIFY(window.SetFolder().isEmpty());
        QCOMPARE(sorted(FilesIn(Trash())), drawings);
        window.Document().Redo();
        QCOMPARE(window.SetFolder(), OwnSetFolder());
        QCOMPARE(sorted(FilesIn(Own(QStringLiteral("obr")))), drawings);
        WaitUntilSettled(window);
    }

    // the next start opens it without asking
    TWorkspaceWindow again;
    // No timer answers here, so a question from this Start would wait for a user. Reaching the
    // check shows the set was opened without asking.
    again.Start();
    QCOMPARE(again.SetFolder(), OwnSetFolder());
}

void TstWorkspace::DroppedPhotographReplacesTheSlot_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // note is a text the window's message must contain. Only the shared placeholder row sets it,
    // and that row also checks the question and the accessible name.
    QTest::addColumn<QString>("note");
    // 1200 x 800 stored, turned right: 800 x 1200 upright
    QTest::newRow("phone JPEG turned by its Exif, slot 1")
        << "jpeg" << 12 << 1 << "obr/0/12.jpg" << QSize(311, 466) << "";
    // The expected sizes keep the upright photograph's 2:3 shape: 311/466, 338/507 and 173/260 all
    // come to about 0.667, as 800/1200 does.
    QTest::newRow("HEIC turned by its irot, slot 4")
        << "heic" << 5 << 4 << "obr/3/5.jpg" << QSize(338, 507) << "";
    // This row's file is not in a numbered folder and is shown by more than one seed.
    QTest::newRow("the shared placeholder of slot 3, asked about first")
        << "jpeg" << 21 << 3 << "obr/neni2.jpg" << QSize(173, 260) << "stands in for";
}

void TstWorkspace::DroppedPhotographReplacesTheSlot()
{
    if (const char* why = WhyNoReplacing(false))
        QSKIP(why);
    QFETCH(QString, kind);
    QFETCH(int, seed);
    QFETCH(int, slot);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(QString, note);
    // Both kinds use the same stored image with orientation 6, so both must come out upright in
    // the same way.
    const QImage stored = StoredPhoto(1200, 800);
    QByteArray photo;
    if (kind == QLatin1String("heic")) {
        photo = ToBytes(EncodeHeif(stored, 6));
        if (photo.isEmpty())
            QSKIP("no HEVC encoder on this computer");
    } else {
        // The JPEG carries orientation 6 in its Exif; the HEIC row carries it in its irot.
        photo = ToBytes(WithExifOrientation(EncodeJpeg(1200, 800, PixelsOf(stored)), 6));
    }
    // Phone-style names; the message checked later must name IMG_0001.
    const QString photoPath = Photo(kind == QLatin1String("heic") ? QStringLiteral("IMG_0001.HEIC")
                                                                  : QStringLiteral("IMG_0001.JPG"));
    Write(photoPath, photo);

    const auto window = OpenOwnSet();
    QVERIFY(window);
    TSeedCell* cell = window->View().Cell(seed);
    const QImage before = cell->grab().toImage();
    QSignalSpy changed(window.get(), &TWorkspaceWindow::pictureChanged);
    // PictureSlotOf(slot) is dereferenced, so slots 1, 3 and 4 from the rows must each map to a
    // picture slot.
    Drop(window->View().Spot(seed, *PictureSlotOf(slot)), {photoPath});
    QVERIFY(changed.wait(WaitMs));
    // The signal's first argument is the written file's path relative to the set, e.g.
    // obr/0/12.jpg for seed 12, slot 1.
    QCOMPARE(changed.first().first().toString(), file);

    const TJpegPicture written = TJpegPicture::LoadFromFile(Own(file).toStdString());
    QCOMPARE(QSize(written.Width(), written.Height()), size);
    const TDecodedPicture pixels = written.Decode();
    QVERIFY(pixels.Error.empty());
    // Wraps the decoded buffer without copying it, so pixels must outlive upright, which it does
    // in this scope. Format_RGB32 reads four bytes per pixel, row after row.
    const QImage upright(reinterpret_cast<const uchar*>(pixels.Pixels.data()), pixels.Width,
                         pixels.Height, QImage::Format_RGB32);
    // After turning, the red top half lies on the right: the point three quarters across at mid
    // height is red, and the point one quarter across is blue.
    QVERIFY2(Red(upright.pixel(upright.width() * 3 / 4, upright.height() / 2)),
             "not turned upright");
    QVERIFY(Blue(upright.pixel(upright.width() / 4, upright.height() / 2)));
    // No dot file may be left directly in obr once the write is done.
    QVERIFY(!QDir(Own(QStringLiteral("obr")))
                 .entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden)
                 .size());

    WaitUntilSettled(*window);
    // Compares a fresh grab of the cell with the one taken before the drop.
    QVERIFY2(cell->grab().toImage() != before, "the slot was not drawn again");
    QVERIFY(window->Message().contains(QStringLiteral("IMG_0001")));
    if (!note.isEmpty()) {
        QVERIFY2(window->Message().contains(note), qPrintable(window->Message()));
        QVERIFY2(!asked_.isEmpty() && asked_.first().contains(QStringLiteral("21. Proso šedé")),
                 qPrintable(asked_.join(QLatin1Char('\n'))));
        // Counts the seeds showing this file; the slot's accessible name must give exactly that
        // count.
        const int sharing = int(TSetModel::SeedsShowing(file.toStdString()).size());
        QVERIFY(sharing > 1);
        QVERIFY(Said(window->View().Spot(seed, *PictureSlotOf(slot)))
                    .endsWith(QStringLiteral(", shared by %1 seeds").arg(sharing)));
    }
    // One drop makes one change in the history, even when a question was asked first.
    QCOMPARE(window->Changes().count(), 1);
}

void TstWorkspace::UndoBringsBackTheOldFileByteForByte()
{
    if (const char* why = WhyNoReplacing(true))
        QSKIP(why);
    // Stored as 900 × 600 with no Exif, so nothing is turned.
    const QImage stored = StoredPhoto(900, 600);
    Write(Photo(QStringLiteral("seeds.jpg")), ToBytes(EncodeJpeg(900, 600, PixelsOf(stored))));
    const auto window = OpenOwnSet();
    QVERIFY(window);
    // As the replace below shows, seed 0, slot 2 is written to this file.
    const QString target = Own(QStringLiteral("obr/1/0.jpg"));
    const QByteArray original = *FileBytes(target);

    QSignalSpy changed(window.get(), &TWorkspaceWindow::pictureChanged);
    window->ReplaceSlot(0, psSlot2, Photo(QStringLiteral("seeds.jpg")));
    QVERIFY(changed.wait(WaitMs));
    const QByteArray prepared = *FileBytes(target);
    QVERIFY(prepared != original);
    // After the replace, the trash holds only the drawing that was replaced.
    QCOMPARE(FilesIn(Trash()), QList<QByteArray>{original});

    window->Document().Undo();
    QCOMPARE(*FileBytes(target), original);
    // Undo puts the drawing back and sends the photograph to the trash, so the trash holds two
    // files, the drawing's bytes still among them.
    QList<QByteArray> trashed = FilesIn(Trash());
    QCOMPARE(trashed.size(), 2);
    QVERIFY(trashed.contains(original) && trashed.contains(prepared));

    window->Document().Redo();
    QCOMPARE(*FileBytes(target), prepared);
    // Redo trashes the drawing again, giving three files. Replace, undo and redo each emitted
    // pictureChanged once, three in all.
    QCOMPARE(FilesIn(Trash()).size(), 3);
    WaitUntilSettled(*window);
    QCOMPARE(changed.size(), 3);
}

void TstWorkspace::RestoreTakesTheBundledDrawing()
{
    if (const char* why = WhyNoReplacing(true))
        QSKIP(why);
    Write(Photo(QStringLiteral("seeds.jpg")),
          ToBytes(EncodeJpeg(600, 400, PixelsOf(StoredPhoto(600, 400)))));
    const auto window = OpenOwnSet();
    QVERIFY(window);
    const QString target = Own(QStringLiteral("obr/3/7.jpg"));
    const QByteArray drawing = *FileBytes(target);
    QSignalSpy changed(window.get(), &TWorkspaceWindow::pictureChanged);
    window->ReplaceSlot(7, psSlot4, Photo(QStringLiteral("seeds.jpg")));
    QVERIFY(changed.wait(WaitMs));
    const QByteArray photo = *FileBytes(target);

    // RestoreSlot brings back the bundled drawing and sends the photograph to the trash.
    window->RestoreSlot(7, psSlot4);
    QCOMPARE(*FileBytes(target), drawing);
    QVERIFY(FilesIn(Trash()).contains(photo));
    // Undoing the restore brings the photograph back.
    window->Document().Undo();
    QCOMPARE(*FileBytes(target), photo);

    // restoring what is the drawing already changes nothing
    window->Document().Undo();
    // Counted after the second undo, which left the drawing in place at history index 0.
    const int trashed = int(FilesIn(Trash()).size());
    window->RestoreSlot(7, psSlot4);
    // A restore that would write the same bytes adds no change: the index stays at 0 and nothing
    // more reaches the trash.
    QCOMPARE(window->Changes().index(), 0);
    QCOMPARE(int(FilesIn(Trash()).size()), trashed);
}

void TstWorkspace::UnreadablePhotographChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");   // none: the name is a folder
    QTest::addColumn<QString>("says");
    const QByteArray jpeg = ToBytes(EncodeJpeg(640, 480, PixelsOf(StoredPhoto(640, 480))));
    // says is a piece of text the refusal must contain for that row.
    QTest::newRow("JPEG copied halfway") << "half.jpg" << jpeg.left(jpeg.size() / 2) << "damaged";
    // QByteArray("") is empty but not null, so this row writes a zero-byte file. Only the folder
    // row's default-constructed QByteArray is null.
    QTest::newRow("empty file") << "empty.jpg" << QByteArray("") << "empty.jpg";
    QTest::newRow("text named like a photograph")
        << "notes.jpg" << QByteArray("shopping list\n") << "notes.jpg";
    QTest::newRow("a folder") << "Camera" << QByteArray() << "folder";
    // A 64 × 64 HEIC with orientation 1; the row is added only when the encoder produced bytes.
    const QByteArray heic = ToBytes(EncodeHeif(StoredPhoto(64, 64), 1));
    if (!heic.isEmpty())
        QTest::newRow("HEIC copied halfway")
            << "IMG_0002.HEIC" << heic.left(heic.size() / 2) << "copy it from the phone again";
}

void TstWorkspace::UnreadablePhotographChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    // A null value makes a folder named like a photograph instead of writing a file.
    if (bytes.isNull())
        QVERIFY(QDir().mkpath(Photo(name)));
    else
        Write(Photo(name), bytes);
    const auto window = OpenOwnSet();
    QVERIFY(window);
    const QList<QByteArray> before = FilesIn(Own(QStringLiteral("obr")));
    QSignalSpy refused(window.get(), &TWorkspaceWindow::changeRefused);
    window->ReplaceSlot(3, psSlot1, Photo(name));
    QVERIFY(refused.wait(WaitMs));
    QVERIFY2(refused.first().first().toString().contains(says),
             qPrintable(refused.first().first().toString()));
    // The refusal leaves obr as it was, the trash empty because nothing was replaced, and the
    // history empty.
    QVERIFY(window->Message().startsWith(QStringLiteral("Nothing was changed")));
    QCOMPARE(FilesIn(Own(QStringLiteral("obr"))), before);
    QVERIFY(FilesIn(Trash()).isEmpty());
    QCOMPARE(window->Changes().count(), 0);
}

void TstWorkspace::KeyboardMovesReplacesAndRestores()
{
    if (const char* why = WhyNoReplacing(false))
        QSKIP(why);
    const auto window = OpenOwnSet();
    QVERIFY(window);
    window->activateWindow();
    TSetView& view = window->View();
    // the slots of a cell from left to right as the themed edition shows them
    std::vector<TPictureSlot> order(PictureSlots.begin(), PictureSlots.end());
    // Orders the slots by the x of their centres in the current edition, and by y where two share
    // an x. Left and Right move through the slots in this order.
    std::sort(order.begin(), order.end(), [&](TPictureSlot a, TPictureSlot b) {
        const QRect ra = SlotRect(view.Edition(), a), rb = SlotRect(view.Edition(), b);
        return ra.center().x() != rb.center().x() ? ra.center().x() < rb.center().x()
                                                  : ra.center().y() < rb.center().y();
    });
    view.SetCurrent(0, order.front());
    // Focus must follow the current slot, because press sends keys to whichever widget has focus.
    QTRY_VERIFY(view.Spot(0, order.front())->hasFocus());
    const auto press = [](Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); };
    press(Qt::Key_Left);   // the leftmost slot of seed 0: stays
    QCOMPARE(view.CurrentSlot(), order.front());
    for (size_t i = 1; i < order.size(); ++i) {
        press(Qt::Key_Right);
        // Each Right press moves one slot on, in that order, within seed 0.
        QCOMPARE(view.CurrentSlot(), order[i]);
    }
    press(Qt::Key_Right);   // on to the next seed's leftmost
    QCOMPARE(view.CurrentSeed(), 1);
    QCOMPARE(view.CurrentSlot(), order.front());
    // Left from a seed's leftmost slot goes back to the previous seed's rightmost slot.
    press(Qt::Key_Left);
    QCOMPARE(view.CurrentSeed(), 0);
    QCOMPARE(view.CurrentSlot(), order.back());
    // Down moves one row of the grid, Columns() seeds on, and keeps the slot; from seed 0 it lands
    // on seed Columns().
    press(Qt::Key_Down);
    QCOMPARE(view.CurrentSeed(), view.Columns());
    QVERIFY(view.Spot(view.Columns(), order.back())->hasFocus());
    press(Qt::Key_End);
    QCOMPARE(view.CurrentSeed(), TSeedCatalogue::Count - 1);
    press(Qt::Key_PageUp);
    // PageUp from the last seed moves at least one whole row up.
    QVERIFY(view.CurrentSeed() < TSeedCatalogue::Count - 1);
    QVERIFY(view.CurrentSeed() <= TSeedCatalogue::Count - 1 - view.Columns());
    press(Qt::Key_PageDown);
    QCOMPARE(view.CurrentSeed(), TSeedCatalogue::Count - 1);
    press(Qt::Key_Home);
    QCOMPARE(view.CurrentSeed(), 0);
    // Seed 0, slot 1 is the file obr/0/0.jpg, which the details must name.
    view.SetCurrent(0, psSlot1);
    QVERIFY(window->Details().contains(QStringLiteral("obr/0/0.jpg")));

    // Enter asks for a photograph of the slot in focus
    QString asked;
    QTimer answer;
    // Enter opens a modal file dialog. This timer reads the dialog's title and rejects it, so
    // nothing is replaced.
    connect(&answer, &QTimer::timeout, window.get(), [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            answer.stop();
            asked = dialog->windowTitle();
            dialog->reject();
        }
    });
    answer.start(20);
    press(Qt::Key_Return);
    QVERIFY2(asked.contains(QStringLiteral("seed 0")) && asked.contains(QStringLiteral("slot 1")),
             qPrintable(asked));

    // Delete puts the drawing back after a replacement
    Write(Photo(QStringLiteral("seeds.jpg")),
          ToBytes(EncodeJpeg(600, 400, PixelsOf(StoredPhoto(600, 400)))));
    const QByteArray drawing = *FileBytes(Own(QStringLiteral("obr/0/0.jpg")));
    QSignalSpy changed(window.get(), &TWorkspaceWindow::pictureChanged);
    window->ReplaceSlot(0, psSlot1, Photo(QStringLiteral("seeds.jpg")));
    QVERIFY(changed.wait(WaitMs));
    view.SetCurrent(0, psSlot1);
    // Delete is sent to the slot widget itself and brings back the drawing, as RestoreSlot does.
    QTest::keyClick(view.Spot(0, psSlot1), Qt::Key_Delete);
    QCOMPARE(*FileBytes(Own(QStringLiteral("obr/0/0.jpg"))), drawing);
    // the shortcuts go through the window, as a key press from the desktop does; Undo goes
    // back to the slot it changed
    QApplication::setActiveWindow(window.get());
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Moves the current slot far away first, to show that undo returns it to seed 0, slot 1.
    view.SetCurrent(38, psSlot4);
    // Ctrl+Z undoes the restore, so the photograph's bytes are back.
    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(*FileBytes(Own(QStringLiteral("obr/0/0.jpg"))) != drawing);
    QCOMPARE(view.CurrentSeed(), 0);
    QCOMPARE(view.CurrentSlot(), psSlot1);
    // Ctrl+Shift+Z redoes the restore, bringing the drawing back again.
    QTest::keyClick(window->windowHandle(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(*FileBytes(Own(QStringLiteral("obr/0/0.jpg"))), drawing);
}

void TstWorkspace::EveryActionHasAKeyboardPath()
{
    const auto window = OpenOwnSet();
    QVERIFY(window);
    // every menu item has a mnemonic, unique in its menu; the menus' own too
    QStringList menuKeys;
    for (QAction* menu : window->menuBar()->actions()) {
        // The mnemonic is the character after the first '&', lowercased; for example, a title
        // "&Edit" gives e.
        const QString title = menu->text();
        QVERIFY2(title.contains(QLatin1Char('&')), qPrintable(title));
        menuKeys << title.mid(title.indexOf(QLatin1Char('&')) + 1, 1).toLower();
        QStringList keys;
        for (QAction* a : menu->menu()->actions()) {
            // Separators carry no text and are skipped.
            if (a->isSeparator())
                continue;
            const QString text = a->text();
            const int amp = text.indexOf(QLatin1Char('&'));
            QVERIFY2(amp >= 0, qPrintable(title + QStringLiteral(": ") + text));
            const QString key = text.mid(amp + 1, 1).toLower();
            QVERIFY2(!keys.contains(key), qPrintable(title + QStringLiteral(": ") + text));
            keys << key;
        }
    }
    QStringList unique = menuKeys;
    unique.removeDuplicates();
    // removeDuplicates keeps the first of each, so the two lists match only when no menu title's
    // letter repeats.
    QCOMPARE(unique, menuKeys);
    // and the undo actions are Qt's, on the standard keys
    QAction* undo = nullptr;
    // Keeps the last action whose shortcuts include the platform's standard Undo key.
    for (QAction* a : window->findChildren<QAction*>())
        if (a->shortcuts().contains(QKeySequence(QKeySequence::Undo)))
            undo = a;
    QVERIFY(undo);
    // Disabled because OpenOwnSet reopened the set, leaving its history empty.
    QVERIFY(!undo->isEnabled());
}

void TstWorkspace::SlotsKeepTheirNamesAcrossEditions()
{
    const auto window = OpenOwnSet();
    QVERIFY(window);
    QWidget* first = window->View().Spot(0, psSlot1);
    // Switches to editions 1, 0 and 1 in turn. Getting the same widget pointer for seed 0, slot 1
    // each time shows the spots are moved, not rebuilt.
    for (int edition : {1, 0, 1}) {
        window->ShowEdition(edition);
        QCOMPARE(window->View().Spot(0, psSlot1), first);   // the same widgets, placed anew
        for (int n = 0; n < TSeedCatalogue::Count; ++n)
            for (TPictureSlot slot : PictureSlots) {
                QWidget* spot = window->View().Spot(n, slot);
                const QString name = Said(spot);
                // Each name begins "n. seed name, slot k: ", with k as the slot's int value; for
                // example, "0. Bob koňský, slot 1: " for seed 0, slot 1.
                QVERIFY2(name.startsWith(QStringLiteral("%1. %2, slot %3: ")
                                             .arg(n)
                                             .arg(TSetModel::SeedName(n))
                                             .arg(int(slot))),
                         qPrintable(name));
                QCOMPARE(QAccessible::queryAccessibleInterface(spot)->role(), QAccessible::Graphic);
                // the path once, in the description
                const QString path = QString::fromStdString(TSetModel::Path(n, slot));
                // The file path is kept out of the name and appears exactly once in the
                // description.
                QVERIFY2(!name.contains(path), qPrintable(name));
                QCOMPARE(Said(spot, QAccessible::Description).count(path), 1);
                QVERIFY(spot->isVisible() && spot->width() > 0);
            }
    }
}

void TstWorkspace::ContactSheetPrintsAsPdf()
{
    const auto window = OpenOwnSet();
    QVERIFY(window);
    const QString file = root_->filePath(QStringLiteral("sheet.pdf"));
    // Prints the sheet as a high-resolution PDF into the temporary root, so no real printer is
    // involved.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    window->PrintSheet(printer);
    const QByteArray pdf = *FileBytes(file);
    QVERIFY(pdf.startsWith("%PDF"));
    // 39 cells three a row: more than one page, with the pictures in it
    const qsizetype pages = pdf.count("/Type /Page") - pdf.count("/Type /Pages");
    QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    QVERIFY(pdf.contains("/Image"));
#ifdef SEEDQUIZ_READS_PDF
    // every seed's number and name on the paper, dark on white, and as text
    QStringList names, words;
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        // Builds each seed's "n. name" line, plus every word of it split at spaces, for the
        // reader.
        names << QStringLiteral("%1. %2").arg(n).arg(TSetModel::SeedName(n));
        words << names.back().split(QLatin1Char(' '));
    }
    const TPrintedPages printed = ReadPrintedPages(file, words);
    QVERIFY2(printed.Error.isEmpty(), qPrintable(printed.Error));
    for (const QString& name : names)
        QVERIFY2(printed.Text.contains(name), qPrintable(name));
    // Unreadable lists what the reader could not read, and it must be empty.
    QVERIFY2(printed.Unreadable.isEmpty(),
             qPrintable(printed.Unreadable.join(QStringLiteral(", "))));
#endif
}

void TstWorkspace::DroppedPhotographsGoToTheirPlaces()
{
    if (const char* why = WhyNoReplacing(false))
        QSKIP(why);
    const QByteArray jpeg = ToBytes(EncodeJpeg(900, 600, PixelsOf(StoredPhoto(900, 600))));
    // Three photographs with the same bytes: two named for their place and one not.
    for (const char* name : {"5-1.jpg", "05_3.jpg", "holiday.jpg"})
        Write(Photo(QLatin1String(name)), jpeg);
    Write(Photo(QStringLiteral("list.txt")), "not a photograph");
    // named for its place, but only half copied from the phone
    Write(Photo(QStringLiteral("9-2.jpg")), jpeg.left(jpeg.size() / 2));
    const auto window = OpenOwnSet();
    QVERIFY(window);
    // The drawings as they were before the drop, compared again after the undo.
    const QList<QByteArray> before = FilesIn(Own(QStringLiteral("obr")));
    // the unnamed one is placed in the list: seed 12, slot 2
    bool listed = false;
    QTimer answer;
    // Waits for the placing dialog and passes over message boxes. The dialog must hold exactly two
    // combo boxes, both named for holiday.jpg; they are set by their data to seed 12, slot 2
    // before the dialog is accepted.
    connect(&answer, &QTimer::timeout, window.get(), [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || qobject_cast<QMessageBox*>(dialog))
            return;
        answer.stop();
        const auto boxes = dialog->findChildren<QComboBox*>();
        QComboBox* seed = nullptr;
        QComboBox* slot = nullptr;
        for (QComboBox* box : boxes) {
            if (box->accessibleName() == QStringLiteral("Seed for holiday.jpg"))
                seed = box;
            if (box->accessibleName() == QStringLiteral("Slot for holiday.jpg"))
                slot = box;
        }
        listed = seed && slot && boxes.size() == 2;
        if (seed && slot) {
            seed->setCurrentIndex(seed->findData(12));
            slot->setCurrentIndex(slot->findData(2));
        }
        dialog->accept();
    });
    answer.start(20);
    QSignalSpy changed(window.get(), &TWorkspaceWindow::pictureChanged);
    // All five files are dropped on seed 0, slot 1, yet the named ones go where their names say,
    // not to the drop target.
    Drop(window->View().Spot(0, psSlot1),
         {Photo(QStringLiteral("5-1.jpg")), Photo(QStringLiteral("05_3.jpg")),
          Photo(QStringLiteral("holiday.jpg")), Photo(QStringLiteral("list.txt")),
          Photo(QStringLiteral("9-2.jpg"))});
    // The whole batch is one change.
    QTRY_COMPARE_WITH_TIMEOUT(window->Changes().count(), 1, WaitMs);
    QVERIFY(listed);
    // Three files are written: 5-1.jpg to obr/0/5.jpg, 05_3.jpg to seed 5's slot 3, and
    // holiday.jpg to obr/1/12.jpg. The text file and the half-copied 9-2.jpg write nothing.
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, WaitMs);
    QStringList paths;
    for (const QList<QVariant>& c : changed)
        paths << c.first().toString();
    QStringList wanted{QString::fromStdString(TSetModel::Path(5, psSlot3)),
                       QStringLiteral("obr/0/5.jpg"), QStringLiteral("obr/1/12.jpg")};
    // Both lists are sorted, as the order of the writes is not part of the check.
    paths.sort();
    wanted.sort();
    QCOMPARE(paths, wanted);
    QVERIFY2(window->Message().contains(QStringLiteral("list.txt (not a photograph)")),
             qPrintable(window->Message()));
    // the reader's own sentence, which names the file once
    QVERIFY2(window->Message().count(QStringLiteral("9-2.jpg")) == 1,
             qPrintable(window->Message()));
    // one undo takes the whole batch back
    window->Document().Undo();
    QCOMPARE(FilesIn(Own(QStringLiteral("obr"))), before);
    WaitUntilSettled(*window);
}

void TstWorkspace::RemembersTheLookAndSize()
{
    QSize kept;
    {
        TWorkspaceWindow window;
        window.show();
        window.ShowEdition(1);
        window.resize(660, 500);
        // Reads back the size after the resize, since the layout may keep the window larger than
        // asked; the next window must come back to this size.
        kept = window.size();   // as large as its layout allows
        // Closing in its own scope stores the look and size in the run's settings before the next
        // window is made.
        QVERIFY(window.close());
    }
    TWorkspaceWindow again;
    // The next window, never shown, already has edition 1 and the kept size.
    QCOMPARE(again.View().EditionIndex(), 1);
    QCOMPARE(again.size(), kept);
    // never larger than the screen, whatever was kept
    {
        TWorkspaceWindow window;
        // 5000 × 4000 is kept on close, yet the next window must still fit the available screen.
        window.resize(5000, 4000);
        QVERIFY(window.close());
    }
    TWorkspaceWindow large;
    const QSize screen = large.screen()->availableGeometry().size();
    QVERIFY(large.width() <= screen.width() && large.height() <= screen.height());
    // Shows edition 0 and closes. As the first window's close kept edition 1, this leaves the
    // run's shared settings on edition 0 for later functions.
    large.ShowEdition(0);
    QVERIFY(large.close());
}

void TstWorkspace::SlotsTellScreenReadersTheirFindings()
{
    const auto window = OpenOwnSet();
    QVERIFY(window);
    // a picture the quiz cannot show, and one it shows cut off
    Write(Own(QStringLiteral("obr/3/2.jpg")), QByteArray("not a picture"));
    Write(Own(QStringLiteral("obr/2/0.jpg")),
          ToBytes(EncodeJpeg(900, 600, PixelsOf(StoredPhoto(900, 600)))));
    // Reopens the set so the files written behind the model's back are checked again.
    window->OpenSet(OwnSetFolder());
    WaitUntilSettled(*window);

    const auto nameOf = [&](int seed, TPictureSlot slot) {
        return Said(window->View().Spot(seed, slot));
    };
    QCOMPARE(nameOf(2, psSlot4), QStringLiteral("2. Čirok cukrový, slot 4: ") +
                                     FindingLabel(TFindingKind::NotJpeg) +
                                     QStringLiteral(", photograph"));
    QCOMPARE(nameOf(0, psSlot3), QStringLiteral("0. Bob koňský, slot 3: ") +
                                     FindingLabel(TFindingKind::CutOff) +
                                     QStringLiteral(", photograph"));
    QCOMPARE(nameOf(0, psSlot1), QStringLiteral("0. Bob koňský, slot 1: can be shown, drawing"));
    // Both rewritten files now count as the teacher's photographs, which is also what their
    // accessible names end with.
    QCOMPARE(window->Count(), QStringLiteral("2 of 129 pictures are your photographs"));
    QVERIFY(Said(window->View().Spot(2, psSlot4), QAccessible::Description)
                .contains(QStringLiteral("JPEG error")));
    // One picture cannot be shown (the file that is not a JPEG), and the cut-off photograph gives
    // the one warning.
    QCOMPARE(window->Summary(), QStringLiteral("1 picture cannot be shown, 1 warning"));
}

// QTEST_MAIN builds the QApplication the widgets need and runs the private slots in declaration
// order, calling init and cleanup around each data row.
QTEST_MAIN(TstWorkspace)
#include "tst_workspace.moc"
