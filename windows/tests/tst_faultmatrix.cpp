/*
 * Tries every kind of bad picture file in each of the four slots, at three moments of a themed
 * beginner game. Each run checks for the expected error box text exactly once, or no box for a
 * truncated file. It also checks that the failed slot paints nothing while the others show their
 * own files, and that the game still ends as "Začátečník: Skore: 0 / 39" with exit status 0. The
 * draw script {5} puts seed 0 first and seed 5 second. For the game's end, the bad file is written
 * after the first game is under way and is met when "Znovu" loads seed 0 again.
 */
#include "Application.h"
#include "BadPictures.h"
#include "PictureControl.h"
#include "PictureFolder.h"
#include "QuizDriver.h"
#include "SeedCatalogue.h"
#include "ThemedLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <jerror.h>
#include <jpeglib.h>

namespace {

enum TMoment { mmStart, mmNextQuestion, mmGameEnd };

// The seed whose pictures are loaded at the moment: seed 0 at start and at a game's end,
// seed 5 as the second question.
int32_t SeedAt(TMoment moment)
{
    return moment == mmNextQuestion ? 5 : 0;
}

// The error box text for each kind of bad file. Missing and unreadable files, and files too large
// to load, name the path with the platform's separators. An empty file gives libjpeg's empty-input
// error number, and garbage or a PNG give its missing start-of-image number.
QString Expected(TBadPicture kind, const QString& path)
{
    switch (kind) {
    case bpMissing:
    case bpUnreadable:
        return "Cannot open file " + QDir::toNativeSeparators(path) + ".";
    case bpEmpty:
        return QStringLiteral("JPEG error #%1.").arg(int(JERR_INPUT_EMPTY));
    case bpGarbage:
    case bpPng:
        return QStringLiteral("JPEG error #%1.").arg(int(JERR_NO_SOI));
    case bpHugeHeader:
    case bpOversized:
        return "Picture too large: " + QDir::toNativeSeparators(path) + ".";
    case bpTruncated:   // the decoder only warns and pads what is missing
        break;
    }
    // An empty text makes the expected box list empty.
    return {};
}

// Whether the control paints anything of its own (its parent's background left out).
bool ShowsSomething(TPictureControl* control)
{
    // Renders into a transparent image with no render flags, which leaves out the window
    // background and the child widgets. Any pixel with non-zero alpha then counts as the control's
    // own painting.
    QImage image(control->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    control->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)))
                return true;
    return false;
}

void Answer()
{
    const QString name = TQuizDriver::RightName();
    // The beginner level's way of answering: selecting the right name in ComboBox1 and pressing
    // Return.
    Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(name));
    TQuizDriver::Press(Qt::Key_Return);
}

void OkFromTheStartPage()
{
    // Waits until the quiz window is active, then repaint() paints it at once instead of waiting
    // for the event loop.
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), Form1);
    Form1->repaint();
}

}   // namespace

Q_DECLARE_METATYPE(TBadPicture)
Q_DECLARE_METATYPE(TMoment)

class TestFaultMatrix : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    void badFileInOneSlot_data()
    {
        QTest::addColumn<int>("slotNumber");
        QTest::addColumn<TBadPicture>("kind");
        QTest::addColumn<TMoment>("moment");
        const std::pair<TBadPicture, const char*> kinds[] = {{bpMissing, "missing"},
                                                             {bpUnreadable, "unreadable"},
                                                             {bpEmpty, "empty"},
                                                             {bpTruncated, "truncated"},
                                                             {bpGarbage, "garbage"},
                                                             {bpPng, "png named jpg"},
                                                             {bpHugeHeader, "65500 x 65500 header"},
                                                             {bpOversized, "3 GiB file"}};
        const std::pair<TMoment, const char*> moments[] = {{mmStart, "at start"},
                                                           {mmNextQuestion, "at the next question"},
                                                           {mmGameEnd, "at the game's end"}};
        // Four slots, eight kinds and three moments give 96 rows.
        for (int slot = 1; slot <= 4; ++slot)
            for (const auto& [kind, kindName] : kinds)
                for (const auto& [moment, momentName] : moments)
                    QTest::addRow("slot %d, %s, %s", slot, kindName, momentName)
                        << slot << kind << moment;
    }

    void badFileInOneSlot()
    {
        QFETCH(int, slotNumber);
        const TPictureSlot slot = *PictureSlotOf(slotNumber);
        QFETCH(TBadPicture, kind);
        QFETCH(TMoment, moment);
        const int32_t seed = SeedAt(moment);
        // The catalogue path is relative, as the error text expects; folder.Path turns it into the
        // file inside the temporary folder.
        const QString path = QString::fromStdString(TSeedCatalogue().PicturePaths(seed)[slot]);
        const QString expected = Expected(kind, path);
        const QStringList once = expected.isEmpty() ? QStringList() : QStringList{expected};

        TPictureFolder folder;
        // For the game's end, the file stays intact here so that the first game loads seed 0
        // without a fault.
        if (moment != mmGameEnd)
            MakeBadPicture(folder.Path(path).toStdString(), kind);
        TQuizDriver driver(ThemedEdition(), {5});
        const int status = driver.Run([&] {
            QTest::mouseClick(Form2->RadioButton1, Qt::LeftButton);
            OkFromTheStartPage();
            if (moment == mmNextQuestion) {
                // Seed 0 loaded without a fault, so no box may have come up before the bad second
                // seed.
                QVERIFY(driver.Boxes().Seen().isEmpty());
                Answer();
                Form1->repaint();
            }
            if (moment == mmGameEnd) {
                MakeBadPicture(folder.Path(path).toStdString(), kind);
                // At most 39 right answers, stopping as soon as the quiz window hides.
                for (int press = 0; press < 39 && Form1->isVisible(); ++press)
                    Answer();
                QTRY_COMPARE(QApplication::activeWindow(), Form2);
                QTest::mouseClick(Form2->Button3, Qt::LeftButton);   // Znovu
                OkFromTheStartPage();
            }
            QCOMPARE(Form1->Game().CurrentSeed(), seed);
            // QTRY_COMPARE keeps processing events until the recorded texts match or it times out.
            QTRY_COMPARE(driver.Boxes().Texts(), once);
            if (!once.isEmpty())
                QCOMPARE(driver.Boxes().Seen().front().Title, app.Title());

            // The failed slot shows nothing; the others show the seed on show.
            const QList<QSize> sizes = TQuizDriver::ExpectedSizes(seed);
            for (TPictureSlot s : PictureSlots) {
                TPictureControl* picture = Form1->PictureOf(s);
                if (s == slot) {
                    // A truncated file still decodes, padded, so only that kind paints in the
                    // failed slot.
                    QCOMPARE(ShowsSomething(picture), kind == bpTruncated);
                } else {
                    // Each other slot must show the tiny file of its own index for the seed; the
                    // sizes tell the files apart.
                    QCOMPARE(TQuizDriver::ShownSize(picture), sizes[qsizetype(IndexOf(s))]);
                    QVERIFY(ShowsSomething(picture));
                }
            }
            QCOMPARE(Form1->Label6->text(),
                     QStringLiteral("%1. semínko").arg(Form1->Game().QuestionNo()));

            // The game goes on and ends normally.
            for (int press = 0; press < 39 && Form1->isVisible(); ++press)
                Answer();
            QTRY_COMPARE(QApplication::activeWindow(), Form2);
            QCOMPARE(Form2->Label1->text(), QStringLiteral("Začátečník: Skore: 0 / 39"));
        });
        // Zero means the start-up ended normally after the scenario, with no failed window.
        QCOMPARE(status, 0);
    }
};

QTEST_MAIN(TestFaultMatrix)
#include "tst_faultmatrix.moc"
