/*
 * Tests how the program reports failures that come from outside its own logic: a window layout
 * that cannot be built, a picture file that memory cannot hold, and a picture whose pixels memory
 * cannot hold when drawn. The global allocation operators are replaced so that a test can set a
 * byte threshold in FailFrom. Each test arms the threshold only around the step under test and
 * clears it afterwards, so Qt and the test framework can go on allocating. The checks cover the
 * boxes an error-box watcher collected, the windows left on screen and what each picture control
 * holds.
 */
#include "Application.h"
#include "ErrorBoxWatcher.h"
#include "JpegPicture.h"
#include "JpegWriter.h"
#include "PictureControl.h"
#include "PictureFolder.h"
#include "QuizDriver.h"
#include "ScriptedDraw.h"
#include "SeedCatalogue.h"
#include "ThemedLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

// Out of memory on demand: while armed, every allocation of at least this many bytes fails, as
// it would for a large picture file on a machine short of memory; smaller ones still succeed.
namespace {
// Atomic because allocations can happen on any thread. Relaxed loads are enough because only the
// threshold itself is read, with no other data ordered against it.
std::atomic<size_t> FailFrom{0};   // 0: nothing fails

// Throws std::bad_alloc for any request at or above an armed threshold, and otherwise uses malloc.
// A zero-byte request is raised to one byte so new(0) still returns a distinct non-null pointer.
// Example: with FailFrom at 64 MiB, 80 MiB throws, while 1 KiB and 70 bytes succeed.
void* Allocate(size_t size)
{
    const size_t limit = FailFrom.load(std::memory_order_relaxed);
    if (limit != 0 && size >= limit)
        throw std::bad_alloc();
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Backs the nothrow forms: the same threshold applies, but the failure comes back as nullptr
// instead of an exception.
void* AllocateOrNull(size_t size) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
}   // namespace

// Every replaced form of new, plain and array, throwing and nothrow, goes through Allocate, so an
// armed threshold reaches every operator-new allocation in the process.
void* operator new(size_t size)
{
    return Allocate(size);
}
void* operator new[](size_t size)
{
    return Allocate(size);
}
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    return AllocateOrNull(size);
}
// All delete forms use free because every block came from malloc. The size and nothrow arguments
// are ignored.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, size_t) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept
{
    std::free(memory);
}

namespace {

// 1 << 20 = 1,048,576 bytes. The thresholds and file sizes below are multiples of it.
constexpr size_t MiB = size_t{1} << 20;

// An edition's layouts, changed so that making a window fails.
struct TBrokenEdition {
    // These two specs must stay declared above Edition, because members are initialised in
    // declaration order and Edition is built from them.
    TFormSpec QuizWindow = ThemedQuizWindow();
    TFormSpec StartPage = ThemedStartPage();
    TEdition Edition{QuizWindow, StartPage};

    // Removes every control with that name. If none matches, the form is left unchanged.
    static void Drop(TFormSpec& form, std::string_view control)
    {
        std::erase_if(form.Controls, [&](const TControlSpec& c) { return c.Name == control; });
    }
};

// Picks the right name in the list and presses Enter. If findText returns -1, setCurrentIndex(-1)
// clears the choice, and the answer counts as nothing chosen.
void Answer()
{
    const QString name = TQuizDriver::RightName();
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(name));
    TQuizDriver::Press(Qt::Key_Return);
}

}   // namespace

class TestForeignErrors : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    // Rows 0 and 1 each remove one named control and expect the generic internal-error text. Row 2
    // keeps the layout whole and expects the file-specific text instead.
    void windowThatCannotBeMadeEndsTheProgramAfterTheErrorBox_data()
    {
        QTest::addColumn<int>("breakage");
        QTest::addColumn<QString>("expected");
        const QString internal =
            QStringLiteral("Internal error while trying to start the program.");
        QTest::newRow("the quiz window's layout lacks a picture control") << 0 << internal;
        QTest::newRow("the start page's layout lacks its OK button") << 1 << internal;
        QTest::newRow("the start page's built-in picture is missing: our own text is kept")
            << 2 << "Cannot open file :/themed/none.jpg.";
    }

    void windowThatCannotBeMadeEndsTheProgramAfterTheErrorBox()
    {
        QFETCH(int, breakage);
        QFETCH(QString, expected);
        TPictureFolder folder;
        TBrokenEdition broken;
        if (breakage == 0)
            TBrokenEdition::Drop(broken.QuizWindow, "Image3");
        if (breakage == 1)
            TBrokenEdition::Drop(broken.StartPage, "Button1");
        // Only controls that already name a picture are redirected to the missing resource.
        // Controls with an empty Picture keep it empty.
        if (breakage == 2)
            for (TControlSpec& c : broken.StartPage.Controls)
                if (!c.Picture.empty())
                    c.Picture = ":/themed/none.jpg";

        // Initialized before the watcher and StartUp, so any box raised during start-up is
        // recorded.
        app.Initialize();
        TErrorBoxWatcher boxes;
        TScriptedDraw draw({5});
        // A failed start-up must return 1, leave exactly one box titled with the program's title,
        // leave both form pointers null, and leave no top-level widget visible.
        QCOMPARE(StartUp(broken.Edition, &draw), 1);
        QCOMPARE(boxes.Texts(), QStringList{expected});
        QCOMPARE(boxes.Seen().front().Title, app.Title());
        QCOMPARE(Form1, nullptr);
        QCOMPARE(Form2, nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName() + " is still on screen"));
    }

    // A picture file well under the size limit that memory cannot hold: the box names the file,
    // the slot stays empty and the game goes on.
    void outOfMemoryForAPictureNamesItsFile_data()
    {
        // atNextQuestion picks seed 5, which is reached by answering the first question, or seed
        // 0, shown at start. memoryShort decides whether the threshold is armed.
        QTest::addColumn<bool>("atNextQuestion");
        QTest::addColumn<bool>("memoryShort");
        QTest::newRow("memory short at start") << false << true;
        QTest::newRow("memory short at the next question") << true << true;
        QTest::newRow("with memory to spare the same file loads") << false << false;
    }

    void outOfMemoryForAPictureNamesItsFile()
    {
        QFETCH(bool, atNextQuestion);
        QFETCH(bool, memoryShort);
        const int32_t seed = atNextQuestion ? 5 : 0;
        const std::string path = TSeedCatalogue().PicturePaths(seed)[psSlot4];
        const QString expected = QStringLiteral("Not enough memory to load %1.")
                                     .arg(QDir::toNativeSeparators(QString::fromStdString(path)));
        // One box naming the file when memory is short, and no box otherwise.
        const QStringList once = memoryShort ? QStringList{expected} : QStringList();

        TPictureFolder folder;
        // The real picture, then zeros up to 80 MiB without taking room on disk.
        std::filesystem::resize_file(folder.Path(QString::fromStdString(path)).toStdString(),
                                     80 * MiB);
        // Keeps the enlarged file under the picture size limit, so the failure comes from memory
        // and not from the size check.
        static_assert(80 * MiB < TJpegPicture::MaxFileBytes);
        TQuizDriver driver(ThemedEdition(), {5});
        // Armed before the start-up, so the first question's pictures meet the shortage too.
        FailFrom = memoryShort ? 64 * MiB : 0;
        const int status = driver.Run([&] {
            QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
            QTest::mouseClick(Form2->Button1, Qt::LeftButton);
            QTRY_COMPARE(QApplication::activeWindow(), Form1);
            if (atNextQuestion)
                Answer();
            QCOMPARE(Form1->Game().CurrentSeed(), seed);
            QTRY_COMPARE(driver.Boxes().Texts(), once);
            QCOMPARE(Form1->Image4->HasPicture(), !memoryShort);
            QVERIFY(Form1->Image3->HasPicture());

            // Cleared before playing the game out, so no later picture fails. The 39-press bound
            // ends the loop even if the window never closes. Skore counts wrong answers, so an
            // all-right game gives 0 / 39.
            FailFrom = 0;
            for (int press = 0; press < 39 && Form1->isVisible(); ++press)
                Answer();
            QTRY_COMPARE(QApplication::activeWindow(), Form2);
            QCOMPARE(Form2->Label1->text(), QStringLiteral("Začátečník: Skore: 0 / 39"));
        });
        // Cleared again here because a failing QCOMPARE returns from the lambda before the reset
        // inside it.
        FailFrom = 0;
        QCOMPARE(status, 0);
    }

    // A picture that loads but whose pixels memory cannot hold when it is first drawn: the
    // failure names the file in our words, and the control draws nothing.
    void outOfMemoryWhileDrawingNamesTheFile()
    {
        QTemporaryDir dir;
        const std::string path = dir.filePath("big.jpg").toStdString();
        constexpr int Side = 3000;
        // 3000 × 3000 pixels at 4 bytes each is 36,000,000 bytes, about 34 MiB. That is well above
        // the 16 MiB threshold armed only for the drawing.
        WriteJpegFile(path, Side, Side, std::vector<uint32_t>(size_t(Side) * Side, 0xff808080u));

        TPictureControl control;
        control.SetStretch(true);
        control.resize(Side, Side);
        control.LoadFromFile(path);
        QStringList failures;
        connect(&control, &TPictureControl::decodeFailed, this,
                [&](const QString& message) { failures << message; });
        // Armed after LoadFromFile, so loading succeeds and only the first draw meets the
        // shortage.
        FailFrom = 16 * MiB;
        const QImage drawn = control.grab().toImage();
        FailFrom = 0;
        QCOMPARE(failures,
                 QStringList{QString::fromStdString("Not enough memory to show " + path)});
        // After the failure no image is kept, while grab itself still returned an image.
        QVERIFY(control.KeptImageSize().isEmpty());
        QVERIFY(!drawn.isNull());
    }
};

// QTEST_MAIN supplies main(), which runs every private slot in declaration order. Each slot named
// with a _data suffix supplies the rows for the slot of the same name without it.
QTEST_MAIN(TestForeignErrors)
#include "tst_foreignerrors.moc"
