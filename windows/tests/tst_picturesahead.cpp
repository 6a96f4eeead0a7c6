#include "Application.h"
#include "BackgroundJobs.h"
#include "BadPictures.h"
#include "JpegWriter.h"
#include "PictureControl.h"
#include "PictureFolder.h"
#include "QuizDriver.h"
#include "SeedCatalogue.h"
#include "ThemedLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QTest>

#include <jerror.h>

#include <stdexcept>

namespace {

// What happens to seed 5's files between its question being drawn ahead and NEXT.
enum TChange {
    chNone,
    chReplaced,      // another file of another size under the name
    chSamePicture,   // written again with other pixels, the same size and length
    chRemoved,
    chEmptied,         // slots 2 and 4: the decoder finds nothing while painting
    chEmptiedBefore,   // slots 2 and 4, before the question that draws seed 5 ahead
};

// How far the drawing ahead got before the change.
enum TAheadAt { atDone, atNotBegun };

constexpr int32_t Seed = 5;

QString PathOf(TPictureSlot slot)
{
    return QString::fromStdString(TSeedCatalogue().PicturePaths(Seed)[slot]);
}

std::vector<TPictureSlot> Changed(TChange change)
{
    if (change == chNone)
        return {};
    if (change == chEmptied || change == chEmptiedBefore)
        return {psSlot2, psSlot4};
    return {psSlot2};
}

void Apply(TChange change, const TPictureFolder& folder)
{
    for (TPictureSlot slot : Changed(change)) {
        const QString path = PathOf(slot);
        const QSize size = TPictureFolder::SizeOf(path);
        switch (change) {
        case chReplaced: {
            // written over, as a teacher's copy does (Windows has no links to rename over it)
            QFile other(folder.Path(QStringLiteral("obr/3/7.jpg")));
            QFile file(folder.Path(path));
            if (!other.open(QIODevice::ReadOnly) ||
                !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(other.readAll()) != other.size())
                throw std::runtime_error("cannot write over " + path.toStdString());
            break;
        }
        case chSamePicture:
            WriteJpegFile(folder.Path(path).toStdString(), size.width(), size.height(),
                          std::vector<uint32_t>(size_t(size.width() * size.height()), 0xff10e0a0u));
            break;
        case chRemoved:
            folder.Remove(path);
            break;
        case chEmptied:
        case chEmptiedBefore:
            MakeBadPicture(folder.Path(path).toStdString(), bpEmpty);
            break;
        case chNone:
            break;
        }
    }
}

QStringList BoxesFor(TChange change)
{
    QStringList boxes;
    for (TPictureSlot slot : Changed(change))
        if (change == chRemoved)
            boxes << "Cannot open file " + QDir::toNativeSeparators(PathOf(slot)) + ".";
        else if (change == chEmptied || change == chEmptiedBefore)
            boxes << QStringLiteral("JPEG error #%1.").arg(int(JERR_INPUT_EMPTY));
    return boxes;
}

QImage Rendered(QWidget& control)
{
    QImage image(control.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The slot as a control of its own shows the file loaded afresh.
QImage AsLoadedAfresh(const TPictureControl& slot, const QString& path)
{
    TPictureControl fresh;
    fresh.resize(slot.size());
    fresh.SetStretch(slot.Stretch());
    fresh.SetProportional(slot.Proportional());
    fresh.SetCenter(slot.Center());
    fresh.LoadFromFile(path.toStdString());
    return Rendered(fresh);
}

bool ShowsItsFile(TPictureControl& slot, const QString& path)
{
    const QImage shown = Rendered(slot);
    return shown == AsLoadedAfresh(slot, path) &&
           qAlpha(shown.pixel(slot.FittedRect().intersected(slot.rect()).center())) != 0;
}

bool ShowsNothing(QWidget& control)
{
    QImage nothing(control.size(), QImage::Format_ARGB32_Premultiplied);
    nothing.fill(Qt::transparent);
    return Rendered(control) == nothing;
}

// The four slots of the quiz window show the files of the seed on show.
bool ShowsTheSeedOnShow()
{
    const TPicturePaths paths = TSeedCatalogue().PicturePaths(Form1->Game().CurrentSeed());
    for (TPictureSlot slot : PictureSlots)
        if (!ShowsItsFile(*Form1->PictureOf(slot), QString::fromStdString(paths[slot])))
            return false;
    return true;
}

void OkFromTheStartPage()
{
    QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    Form1->repaint();
}

// Every thread of the pool kept busy, so what is queued now is not begun; let go at the latest
// after a few seconds, so a slip never hangs the test.
class THeldPool {
public:
    THeldPool()
    {
        WaitForBackgroundJobs();
        for (int i = 0; i < threads_; ++i)
            BackgroundPool().start([this] { release_.tryAcquire(1, 5000); });
    }
    ~THeldPool() { Release(); }
    void Release() { release_.release(std::exchange(threads_, 0)); }

private:
    int threads_ = BackgroundPool().maxThreadCount();
    QSemaphore release_;
};

}   // namespace

Q_DECLARE_METATYPE(TChange)
Q_DECLARE_METATYPE(TAheadAt)

class TestPicturesAhead : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    void nextQuestionShowsItsFilesAsTheyAreAtNext_data()
    {
        QTest::addColumn<TChange>("change");
        QTest::addColumn<TAheadAt>("at");
        QTest::newRow("unchanged: drawn ahead") << chNone << atDone;
        QTest::newRow("unchanged, not begun: drawn at NEXT") << chNone << atNotBegun;
        QTest::newRow("replaced by another file") << chReplaced << atDone;
        QTest::newRow("replaced, not begun") << chReplaced << atNotBegun;
        QTest::newRow("same size and length, other pixels") << chSamePicture << atDone;
        QTest::newRow("removed: its box, the later slots keep theirs") << chRemoved << atDone;
        QTest::newRow("emptied meanwhile: one box a slot, in slot order") << chEmptied << atDone;
        QTest::newRow("empty before: one box a slot, in slot order") << chEmptiedBefore << atDone;
    }

    void nextQuestionShowsItsFilesAsTheyAreAtNext()
    {
        QFETCH(TChange, change);
        QFETCH(TAheadAt, at);
        TPictureFolder folder;
        if (change == chEmptiedBefore)
            Apply(change, folder);
        TQuizDriver driver(ThemedEdition(), {Seed});
        driver.Run([&] {
            OkFromTheStartPage();
            std::optional<THeldPool> held;
            if (at == atNotBegun)
                held.emplace();
            TQuizDriver::Press(Qt::Key_Return);   // nothing chosen: wrong
            QVERIFY(Form1->GroupBox3->isVisible());
            if (at == atDone)
                WaitForBackgroundJobs();
            if (change != chEmptiedBefore)
                Apply(change, folder);
            TQuizDriver::Press(Qt::Key_Return);   // NEXT
            held.reset();
            Form1->repaint();

            QCOMPARE(Form1->Game().CurrentSeed(), Seed);
            QTRY_COMPARE(driver.Boxes().Texts(), BoxesFor(change));
            const std::vector<TPictureSlot> changed = Changed(change);
            for (TPictureSlot slot : PictureSlots) {
                TPictureControl* picture = Form1->PictureOf(slot);
                const bool isChanged =
                    std::find(changed.begin(), changed.end(), slot) != changed.end();
                const QString name = QString::fromStdString(ControlNameOf(slot));
                if (isChanged && change != chReplaced && change != chSamePicture)
                    QVERIFY2(ShowsNothing(*picture), qPrintable(name));
                else
                    QVERIFY2(ShowsItsFile(*picture, PathOf(slot)), qPrintable(name));
                const bool ahead = at == atDone && (!isChanged || change == chEmptiedBefore);
                QCOMPARE(picture->DrawnAhead(), ahead);
            }
        });
    }

    // Work about a question that is gone finishes unseen: nothing of it reaches the next
    // question or a window that is gone (the sanitizer build runs this too).
    void nothingOfAQuestionGoneIsLeftBehind_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("every NEXT at once, a whole game") << "next at once";
        QTest::newRow("game over and Znovu, OK with the pictures in flight") << "game over";
        QTest::newRow("program ended while drawing ahead") << "closed";
    }

    void nothingOfAQuestionGoneIsLeftBehind()
    {
        QFETCH(QString, moment);
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition());
        const int status = driver.Run([&] {
            OkFromTheStartPage();
            if (moment == QLatin1String("closed")) {
                TQuizDriver::Press(Qt::Key_Return);   // wrong: the next one is drawn ahead
                return;
            }
            while (Form1->isVisible()) {
                QVERIFY(ShowsTheSeedOnShow());
                TQuizDriver::AnswerRight();
            }
            if (moment == QLatin1String("game over")) {
                TQuizDriver::PlayAgain();
                Form1->repaint();
                QCOMPARE(Form1->Game().CurrentSeed(), 0);
                QVERIFY(ShowsTheSeedOnShow());
            }
        });
        QCOMPARE(status, 0);
        WaitForBackgroundJobs();
        QCOMPARE(driver.Boxes().Texts(), QStringList());
    }
};

QTEST_MAIN(TestPicturesAhead)
#include "tst_picturesahead.moc"
