/*
 * Runs the check program as a separate process on a temporary folder of generated JPEGs and
 * inspects the contact sheet it draws. WriteFolder writes every picture the seed catalogue names,
 * each in its folder's fixture colour and size. DrawSheet then runs the program with --sheet and
 * loads the result. The placement test predicts each slot's painted rectangle from hand-written
 * places and FitPicture, shifts it by the seed's origin on the sheet, and samples corners and
 * just-outside points by colour. The other tests check the coloured frames marking findings and,
 * where PDF reading is built in, the printed text.
 */
#include "ContactSheet.h"
#include "JpegWriter.h"
#include "PictureFit.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"
#ifdef SEEDQUIZ_READS_PDF
#include "PrintedPages.h"
#endif

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// Each slot's pictures in one colour and one size that the slot fits in its own way: shrunk
// with a margin, at its own size off-centre, pinned top-left, shrunk to the full height.
struct TSlotFixture {
    // ARGB packed as 0xAARRGGBB, as Near unpacks it.
    uint32_t Color;
    int Width, Height;
};
// Indexes 0 to 3 follow the folder digit in obr/D; the last two belong to the placeholder files.
const TSlotFixture Fixtures[6] = {
    {0xffd02020u, 466, 233},   // obr/0: red
    {0xff20c020u, 233, 100},   // obr/1: green
    {0xffe0e020u, 460, 200},   // obr/2: yellow
    {0xff20d0d0u, 338, 600},   // obr/3: cyan
    {0xffd020d0u, 300, 300},   // neni.jpg: magenta
    {0xffb0b0b0u, 400, 260},   // neni2.jpg: grey
};

const TSlotFixture& FixtureOf(const std::string& path)
{
    // neni2 is tested first because "neni" also occurs inside it.
    if (path.find("neni2") != std::string::npos)
        return Fixtures[5];
    if (path.find("neni") != std::string::npos)
        return Fixtures[4];
    // Uses the fifth character as the folder digit, so obr/2/5.jpg maps to Fixtures[2].
    return Fixtures[path[4] - '0'];   // obr/D/N.jpg
}

bool Write(const QString& file, int w, int h, uint32_t color)
{
    // Parent folders are created first. A failure there surfaces as a failed open.
    QDir().mkpath(QFileInfo(file).path());
    const std::vector<uint8_t> bytes =
        EncodeJpeg(w, h, std::vector<uint32_t>(size_t(w) * size_t(h), color));
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(reinterpret_cast<const char*>(bytes.data()),
                                                   qint64(bytes.size())) == qint64(bytes.size());
}

bool WriteFolder(const QTemporaryDir& dir)
{
    // A set, because seeds share paths; each file is written once.
    std::set<std::string> named;
    for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
        for (const std::string& path : TSeedCatalogue().PicturePaths(n))
            named.insert(path);
    for (const std::string& path : named) {
        const TSlotFixture& f = FixtureOf(path);
        if (!Write(dir.filePath(QString::fromStdString(path)), f.Width, f.Height, f.Color))
            return false;
    }
    return true;
}

QImage DrawSheet(const QString& folder, const QString& edition, int* exitCode = nullptr)
{
    const QString sheet = folder + "/sheet.png";
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(SEEDQUIZ_CHECK_PROGRAM), {"--sheet", sheet, "--edition", edition});
    // Gives up after 60 s and returns a null image, leaving exitCode as the caller set it.
    if (!process.waitForFinished(60000))
        return {};
    if (exitCode)
        *exitCode = process.exitCode();
    // A missing sheet file yields a null QImage, which every caller checks.
    return QImage(sheet);
}

bool Near(QRgb a, uint32_t b)
{
    // Each channel must be within 23 of the fixture to absorb JPEG error, and alpha is ignored.
    // Example: red 0xd0 = 208 accepts 186 to 230.
    return std::abs(qRed(a) - int((b >> 16) & 0xff)) < 24 &&
           std::abs(qGreen(a) - int((b >> 8) & 0xff)) < 24 &&
           std::abs(qBlue(a) - int(b & 0xff)) < 24;
}

// Where each edition's quiz window shows its pictures, in window coordinates, as its design
// gives them (the plain window's group boxes' offsets added: GroupBox1 at 24,32, GroupBox4 at
// 560,224), how each fits its picture, and the order the window paints them in.
struct TPlace {
    QRect Rect;
    TFitSwitches Switches;
    int Order;
};
// Braces follow the order PicturePlacesOf fills them in: Stretch, Proportional, Center.
constexpr TFitSwitches Shrunk{false, true, true}, ShrunkPinned{false, true, false}, AsItIs{};
// Order is the painting order: a higher value paints over a lower one.
const TPlace ThemedPlaces[4] = {
    {QRect(192, 328, 233, 233), Shrunk, 1},         // Image1
    {QRect(344, 328, 233, 233), Shrunk, 3},         // Image2, over Image1
    {QRect(8, 304, 460, 260), AsItIs, 0},           // Image3, under Image1 and Image2
    {QRect(584, 264, 169, 297), ShrunkPinned, 2},   // Image4
};
// Example: Image1 lies at 24+16, 32+16, that is 40,48.
const TPlace PlainPlaces[4] = {
    {QRect(24 + 16, 32 + 16, 233, 233), Shrunk, 0},
    {QRect(24 + 256, 32 + 16, 233, 233), Shrunk, 1},
    {QRect(24 + 24, 32 + 240, 460, 260), AsItIs, 2},
    {QRect(560 + 8, 224 + 16, 169, 300), Shrunk, 3},
};

const TPlace& PlaceOf(const QString& edition, TPictureSlot slot)
{
    // Any edition other than "plain" gets the themed places.
    return (edition == "plain" ? PlainPlaces : ThemedPlaces)[IndexOf(slot)];
}

// Where the quiz paints the slot's fixture: by the quiz's fitting rules inside its place.
QRect PaintedInWindow(const QString& edition, int seed, TPictureSlot slot)
{
    const TPlace& place = PlaceOf(edition, slot);
    const TSlotFixture& f = FixtureOf(TSeedCatalogue().PicturePaths(seed)[slot]);
    const TFitRect fit =
        FitPicture(f.Width, f.Height, place.Rect.width(), place.Rect.height(), place.Switches);
    // Intersected with the place, so only the part inside the control is expected to show.
    return QRect(place.Rect.left() + fit.Left, place.Rect.top() + fit.Top, fit.Width, fit.Height) &
           place.Rect;
}

const TFormSpec& WindowOf(const QString& edition)
{
    return edition == "plain" ? PlainQuizWindow() : ThemedQuizWindow();
}

}   // namespace

class TestContactSheet : public QObject {
    Q_OBJECT

private slots:
    void putsEachSlotWhereTheQuizDoes_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<int>("seed");
        QTest::newRow("the themed window, seed 0 in the first cell") << "themed" << 0;
        QTest::newRow("the themed window, a seed with placeholders in a later row")
            << "themed" << 24;
        QTest::newRow("the plain window, its pictures inside group boxes") << "plain" << 0;
        QTest::newRow("the plain window, the last seed") << "plain" << 38;
    }

    void putsEachSlotWhereTheQuizDoes()
    {
        QFETCH(QString, edition);
        QFETCH(int, seed);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFolder(dir));
        int exitCode = -1;
        const QImage sheet = DrawSheet(dir.path(), edition, &exitCode);
        QVERIFY(!sheet.isNull());
        // A folder with every picture in place must give exit code 0.
        QCOMPARE(exitCode, 0);

        // Origin of this seed's window copy on the sheet, computed from the same layout the
        // program reads.
        const QPoint origin =
            SheetGeometryFor(PicturePlacesOf(edition.toStdString(), WindowOf(edition)))
                .WindowOrigin(seed);
        TSlotTable<QRect> painted;
        for (TPictureSlot slot : PictureSlots)
            painted[slot] = PaintedInWindow(edition, seed, slot).translated(origin);
        const TPicturePaths paths = TSeedCatalogue().PicturePaths(seed);
        for (TPictureSlot slot : PictureSlots) {
            const QRect r = painted[slot];
            const uint32_t color = FixtureOf(paths[slot]).Color;
            // Corners that a slot with a higher Order paints over are not checked.
            const auto coveredByLater = [&](QPoint p) {
                for (TPictureSlot other : PictureSlots)
                    if (PlaceOf(edition, other).Order > PlaceOf(edition, slot).Order &&
                        painted[other].contains(p))
                        return true;
                return false;
            };
            // a placeholder shown in two overlapping slots meets itself
            const auto sameFileAt = [&](QPoint p) {
                for (TPictureSlot other : PictureSlots)
                    if (other != slot && paths[other] == paths[slot] && painted[other].contains(p))
                        return true;
                return false;
            };
            // QRect's right() and bottom() are the last pixels inside, so all four corners lie
            // within the fitted picture.
            for (QPoint inside : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                if (!coveredByLater(inside))
                    QVERIFY2(Near(sheet.pixel(inside), color),
                             qPrintable(QString("slot %1 at %2,%3")
                                            .arg(int(slot))
                                            .arg(inside.x())
                                            .arg(inside.y())));
            const QPoint centre = r.center();
            // One pixel beyond the middle of each edge must not show the slot's colour, unless the
            // same file is painted there in another slot.
            for (QPoint outside :
                 {QPoint(r.left() - 1, centre.y()), QPoint(r.right() + 1, centre.y()),
                  QPoint(centre.x(), r.top() - 1), QPoint(centre.x(), r.bottom() + 1)})
                if (!sameFileAt(outside))
                    QVERIFY2(!Near(sheet.pixel(outside), color),
                             qPrintable(QString("slot %1 beyond at %2,%3")
                                            .arg(int(slot))
                                            .arg(outside.x())
                                            .arg(outside.y())));
        }
    }

    // A slot with a finding is marked, in the warning's or the error's colour; a good one is not.
    void marksTheSlotsWithFindings()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFolder(dir));
        // Seed 0's slot-3 picture becomes 600×400, larger than its 460×260 place, which is
        // expected to be a warning.
        QVERIFY(Write(dir.filePath("obr/2/0.jpg"), 600, 400, Fixtures[2].Color));   // cut off
        // Deleting seed 1's slot-4 picture makes an error, which is why the expected exit code is
        // 1.
        QVERIFY(QFile::remove(dir.filePath("obr/3/1.jpg")));                        // missing
        int exitCode = -1;
        const QImage sheet = DrawSheet(dir.path(), "plain", &exitCode);
        QVERIFY(!sheet.isNull());
        QCOMPARE(exitCode, 1);

        const TSheetGeometry g = SheetGeometryFor(PicturePlacesOf("plain", PlainQuizWindow()));
        const auto frameOf = [&](int seed, TPictureSlot slot) {   // middle of the place's left edge
            const QRect control = PlaceOf("plain", slot).Rect.translated(g.WindowOrigin(seed));
            // Samples one pixel inside the control's left edge, where the frame is expected.
            return sheet.pixel(control.left() + 1, control.center().y());
        };
        // ARGB colours of the warning and error frames, compared with Near's tolerance.
        const uint32_t warning = 0xffff9600u, error = 0xffe61e1eu;
        QVERIFY(Near(frameOf(0, psSlot3), warning));
        // Seed 1's slot 3 and seed 0's slot 4 are unchanged, so they must stay unmarked.
        QVERIFY(!Near(frameOf(1, psSlot3), warning));
        QVERIFY(Near(frameOf(1, psSlot4), error));
        QVERIFY(!Near(frameOf(0, psSlot4), error));
    }

    // On paper every seed's number and name is printed dark on white, as text a reader can
    // search and copy, Czech letters and all; the findings' labels are in it too.
    void printsEveryNameReadablyOnPaper()
    {
#ifndef SEEDQUIZ_READS_PDF
        QSKIP("no poppler here to read a PDF with");
#else
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFolder(dir));
        QVERIFY(Write(dir.filePath("obr/2/0.jpg"), 600, 400, Fixtures[2].Color));   // cut off
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(SEEDQUIZ_CHECK_PROGRAM), {"--sheet", "sheet.pdf"});
        QVERIFY(process.waitForFinished(60000));
        // Exit code 0 even with a cut-off picture, so a warning alone does not fail the run.
        QCOMPARE(process.exitCode(), 0);

        QStringList names, words;
        for (int n = 0; n < TSeedCatalogue::Count; ++n) {
            const std::string_view name = TSeedCatalogue().Entry(n).Name;
            // One expected line per seed: its number, a full stop, a space and its name.
            names << QStringLiteral("%1. %2").arg(n).arg(
                QString::fromUtf8(name.data(), qsizetype(name.size())));
            // Every word of every name is passed to the reader to check it separately.
            words << names.back().split(' ');
        }
        const TPrintedPages pages = ReadPrintedPages(dir.filePath("sheet.pdf"), words);
        QVERIFY2(pages.Error.isEmpty(), qPrintable(pages.Error));
        // At least two pages must come out of the PDF.
        QVERIFY2(pages.Pages >= 2, qPrintable(QString::number(pages.Pages)));
        for (const QString& name : names)
            QVERIFY2(pages.Text.contains(name), qPrintable(name + "\n" + pages.Text));
        QVERIFY2(pages.Unreadable.isEmpty(), qPrintable(pages.Unreadable.join(", ")));
        // "cut off" is the label expected for the obr/2/0.jpg finding written above.
        QVERIFY2(pages.Text.contains("cut off"), qPrintable(pages.Text));
#endif
    }
};

// Runs without a GUI; the sheet is drawn by the child process.
QTEST_GUILESS_MAIN(TestContactSheet)
#include "tst_contactsheet.moc"
