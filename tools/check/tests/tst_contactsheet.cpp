#include "ContactSheet.h"
#include "JpegWriter.h"
#include "PictureFit.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"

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
    uint32_t Color;
    int Width, Height;
};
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
    if (path.find("neni2") != std::string::npos)
        return Fixtures[5];
    if (path.find("neni") != std::string::npos)
        return Fixtures[4];
    return Fixtures[path[4] - '0'];   // obr/D/N.jpg
}

bool Write(const QString& file, int w, int h, uint32_t color)
{
    QDir().mkpath(QFileInfo(file).path());
    const std::vector<uint8_t> bytes =
        EncodeJpeg(w, h, std::vector<uint32_t>(size_t(w) * size_t(h), color));
    QFile f(file);
    return f.open(QIODevice::WriteOnly) &&
        f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) ==
        qint64(bytes.size());
}

bool WriteFolder(const QTemporaryDir& dir)
{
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
    if (!process.waitForFinished(60000))
        return {};
    if (exitCode)
        *exitCode = process.exitCode();
    return QImage(sheet);
}

bool Near(QRgb a, uint32_t b)
{
    return std::abs(qRed(a) - int((b >> 16) & 0xff)) < 24 &&
        std::abs(qGreen(a) - int((b >> 8) & 0xff)) < 24 && std::abs(qBlue(a) - int(b & 0xff)) < 24;
}

// Straight from the layout: the control's rectangle in the window, parents' offsets added.
QRect ControlInWindow(const TFormSpec& window, std::string_view name, int* order = nullptr)
{
    for (size_t i = 0; i < window.Controls.size(); ++i) {
        const TControlSpec& c = window.Controls[i];
        if (c.Name != name)
            continue;
        if (order)
            *order = int(i);
        const QRect own(c.Left, c.Top, c.Width, c.Height);
        return c.Parent.empty() ? own : own.translated(ControlInWindow(window, c.Parent).topLeft());
    }
    return {};
}

// Where the quiz paints slot `slot`'s fixture: the control's rectangle and FitPicture's.
QRect PaintedInWindow(const TFormSpec& window, int seed, int slot, int* order = nullptr)
{
    const std::string name = "Image" + std::to_string(slot);
    const QRect control = ControlInWindow(window, name, order);
    const TControlSpec* c = nullptr;
    for (const TControlSpec& each : window.Controls)
        if (each.Name == name)
            c = &each;
    const TSlotFixture& f = FixtureOf(TSeedCatalogue().PicturePaths(seed)[*PictureSlotOf(slot)]);
    const TFitRect fit = FitPicture(f.Width, f.Height, control.width(), control.height(),
        {c->Stretch, c->Proportional, c->Center});
    return QRect(control.left() + fit.Left, control.top() + fit.Top, fit.Width, fit.Height) &
        control;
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
        QTest::newRow("the themed window, a seed with placeholders in a later row") << "themed" << 24;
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
        QCOMPARE(exitCode, 0);

        const TFormSpec& window = WindowOf(edition);
        const QPoint origin =
            SheetGeometryFor(PicturePlacesOf(edition.toStdString(), window)).WindowOrigin(seed);
        int orders[5] = {};
        QRect painted[5];
        for (int slot = 1; slot <= 4; ++slot)
            painted[slot] = PaintedInWindow(window, seed, slot, &orders[slot]).translated(origin);
        const TPicturePaths paths = TSeedCatalogue().PicturePaths(seed);
        for (int slot = 1; slot <= 4; ++slot) {
            const QRect r = painted[slot];
            const uint32_t color = FixtureOf(paths[*PictureSlotOf(slot)]).Color;
            const auto coveredByLater = [&](QPoint p) {
                for (int other = 1; other <= 4; ++other)
                    if (orders[other] > orders[slot] && painted[other].contains(p))
                        return true;
                return false;
            };
            // a placeholder shown in two overlapping slots meets itself
            const auto sameFileAt = [&](QPoint p) {
                for (int other = 1; other <= 4; ++other)
                    if (other != slot && paths[*PictureSlotOf(other)] == paths[*PictureSlotOf(slot)] &&
                        painted[other].contains(p))
                        return true;
                return false;
            };
            for (QPoint inside : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
                if (!coveredByLater(inside))
                    QVERIFY2(Near(sheet.pixel(inside), color),
                        qPrintable(QString("slot %1 at %2,%3").arg(slot).arg(inside.x()).arg(inside.y())));
            const QPoint centre = r.center();
            for (QPoint outside : {QPoint(r.left() - 1, centre.y()), QPoint(r.right() + 1, centre.y()),
                     QPoint(centre.x(), r.top() - 1), QPoint(centre.x(), r.bottom() + 1)})
                if (!sameFileAt(outside))
                    QVERIFY2(!Near(sheet.pixel(outside), color),
                    qPrintable(QString("slot %1 beyond at %2,%3").arg(slot).arg(outside.x()).arg(outside.y())));
        }
    }

    // A slot with a finding is marked, in the warning's or the error's colour; a good one is not.
    void marksTheSlotsWithFindings()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteFolder(dir));
        QVERIFY(Write(dir.filePath("obr/2/0.jpg"), 600, 400, Fixtures[2].Color));   // cut off
        QVERIFY(QFile::remove(dir.filePath("obr/3/1.jpg")));                           // missing
        int exitCode = -1;
        const QImage sheet = DrawSheet(dir.path(), "plain", &exitCode);
        QVERIFY(!sheet.isNull());
        QCOMPARE(exitCode, 1);

        const TFormSpec& window = PlainQuizWindow();
        const TSheetGeometry g = SheetGeometryFor(PicturePlacesOf("plain", window));
        const auto frameOf = [&](int seed, int slot) {   // middle of the control's left edge
            const QRect control =
                ControlInWindow(window, "Image" + std::to_string(slot)).translated(g.WindowOrigin(seed));
            return sheet.pixel(control.left() + 1, control.center().y());
        };
        const uint32_t warning = 0xffff9600u, error = 0xffe61e1eu;
        QVERIFY(Near(frameOf(0, 3), warning));
        QVERIFY(!Near(frameOf(1, 3), warning));
        QVERIFY(Near(frameOf(1, 4), error));
        QVERIFY(!Near(frameOf(0, 4), error));
    }
};

QTEST_GUILESS_MAIN(TestContactSheet)
#include "tst_contactsheet.moc"
