/*
 * Checks the picture set that WritePictureSet produces from the seed catalogue. initTestCase
 * writes the whole set twice, into two temporary directories, before any test runs. Every other
 * test reads those files: it compares them with the paths the catalogue names, decodes each
 * picture and checks its size against its place, looks at how much of the placeholder the window
 * covers, and compares the two runs byte for byte. No test writes files, so the tests can run in
 * any order.
 */
#include "JpegPicture.h"
#include "PictureFit.h"
#include "PicturePlaces.h"
#include "PictureSet.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

// Every file under `root`, relative and '/'-separated, as the catalogue spells paths.
std::set<std::string> FilesUnder(const QString& root)
{
    std::set<std::string> files;
    // Hidden and system files are listed too, so a stray file of any kind fails the comparison
    // with the catalogue's names.
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(root).relativeFilePath(it.next()).toStdString());
    return files;
}

QByteArray Contents(const QString& file)
{
    QFile f(file);
    // A file that cannot be opened reads as empty, and generatingTwiceGivesTheSameBytes rejects an
    // empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}   // namespace

class TestPictureSet : public QObject {
    Q_OBJECT

    const TSeedCatalogue catalogue{};
    // Two independent runs of the writer: every test reads first, and only the byte comparison
    // also reads second.
    QTemporaryDir first, second;

    QString In(const QTemporaryDir& dir, const std::string& path) const
    {
        return dir.filePath(QString::fromStdString(path));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(first.isValid() && second.isValid());
        // Written once for the whole test case; a failure of either directory above stops every
        // test.
        WritePictureSet(catalogue, first.path().toStdString());
        WritePictureSet(catalogue, second.path().toStdString());
    }

    void holdsExactlyTheNamedFiles()
    {
        std::set<std::string> named;
        for (int32_t n = 0; n < TSeedCatalogue::Count; ++n)
            for (const std::string& path : catalogue.PicturePaths(n))
                named.insert(path);
        // Comparing sets fails both on a file the catalogue does not name and on a named file that
        // was never written.
        QCOMPARE(FilesUnder(first.path()), named);
    }

    // What each place of the quiz window needs of its picture: the square places and the tall
    // one shrink their picture, so it must be at least as large; the wide place shows it as is.
    void everyPictureDecodesAtTheSizeOfItsPlace_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QSize>("least");
        QTest::addColumn<QSize>("most");
        QTest::addColumn<double>("aspect");   // width / height, 0 for any
        // Used as an upper bound that no picture reaches, so the row sets only a lower bound.
        const QSize any(100000, 100000);
        // 234 is one pixel more than the 233 place, so the window always shrinks the picture and
        // never enlarges it.
        QTest::newRow("handfuls are square and shrink into 233 × 233")
            << 0 << true << QSize(234, 234) << any << 1.0;
        QTest::newRow("close-ups are square and shrink into 233 × 233")
            << 1 << true << QSize(234, 234) << any << 1.0;
        QTest::newRow("rows along the ruler fit 460 × 260 unscaled")
            << 2 << true << QSize(200, 120) << QSize(460, 260) << 0.0;
        QTest::newRow("columns keep the proportions of 169 × 297 and are not enlarged")
            << 3 << true << QSize(169, 297) << any << 169.0 / 297.0;
        QTest::newRow("the photograph placeholder is square and shrinks into 233 × 233")
            << 0 << false << QSize(234, 234) << any << 1.0;
        QTest::newRow("the picture placeholder fits 460 × 260 unscaled")
            << 2 << false << QSize(200, 120) << QSize(460, 260) << 0.0;
    }

    void everyPictureDecodesAtTheSizeOfItsPlace()
    {
        QFETCH(int, slot);
        QFETCH(bool, own);
        QFETCH(QSize, least);
        QFETCH(QSize, most);
        QFETCH(double, aspect);
        std::set<std::string> checked;
        for (int32_t n = 0; n < TSeedCatalogue::Count; ++n) {
            const std::string path = catalogue.PicturePaths(n)[PictureSlots[size_t(slot)]];
            // A seed's own picture ends in "/<n>.jpg", and any other path counts as a placeholder;
            // for seed 1, "/1.jpg" does not match ".../12.jpg".
            const bool isOwn = path.find("/" + std::to_string(n) + ".jpg") != std::string::npos;
            // insert fails on a path already seen, so a placeholder shared by many seeds is
            // decoded once.
            if (isOwn != own || !checked.insert(path).second)
                continue;
            const std::string file = In(first, path).toStdString();
            const TJpegPicture picture = TJpegPicture::LoadFromFile(file);
            const TDecodedPicture decoded = picture.Decode();
            QVERIFY2(decoded.Error.empty(), (path + ": " + decoded.Error).c_str());
            // A picture that decodes without an error but stops early would show fewer rows than
            // its height.
            QCOMPARE(decoded.RowsDecoded, decoded.Height);
            const QSize size(decoded.Width, decoded.Height);
            QVERIFY2(
                size.width() >= least.width() && size.height() >= least.height() &&
                    size.width() <= most.width() && size.height() <= most.height(),
                qPrintable(QString::fromStdString(path) +
                           QStringLiteral(" is %1 × %2").arg(size.width()).arg(size.height())));
            // 0.01 tolerates rounding: a 338 × 594 picture gives 0.5690 against 169 / 297 =
            // 0.5690.
            if (aspect > 0)
                QVERIFY2(std::abs(double(size.width()) / size.height() - aspect) < 0.01,
                         path.c_str());
        }
        // Keeps a row from passing with nothing checked, for example when no path of that kind
        // exists for the slot.
        QVERIFY2(!checked.empty(), "the catalogue names no such picture");
    }

    // The photograph placeholder as the pupil sees it in slot 1: drawn into the slot as the
    // quiz fits it, with the pictures the window draws later laid over it. Its sign and words
    // lose nothing to them in the themed window, and show whole in the plain one.
    void thePlaceholderReadsWhereTheWindowLeavesItInView_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::newRow("themed, where slot 2 covers part of slot 1") << "themed";
        QTest::newRow("plain, where all of slot 1 shows") << "plain";
    }

    void thePlaceholderReadsWhereTheWindowLeavesItInView()
    {
        QFETCH(QString, edition);
        const TEditionPlaces places = edition == "themed"
                                          ? PicturePlacesOf("themed", ThemedQuizWindow())
                                          : PicturePlacesOf("plain", PlainQuizWindow());
        const TDecodedPicture decoded =
            TJpegPicture::LoadFromFile(In(first, "obr/neni.jpg").toStdString()).Decode();
        QVERIFY(decoded.Error.empty());
        // The image wraps the decoded pixels without copying them, 4 bytes per pixel, so decoded
        // must stay alive while picture is used.
        const QImage picture(reinterpret_cast<const uchar*>(decoded.Pixels.data()), decoded.Width,
                             decoded.Height, decoded.Width * 4, QImage::Format_RGB32);
        const TSlotPlace& slot1 = places.Slots[psSlot1];
        // The picture is placed in slot 1 by the same fitting and switches that the window uses.
        const TFitRect fit =
            FitPicture(decoded.Width, decoded.Height, slot1.Width, slot1.Height, slot1.Switches);
        QImage shown(slot1.Width, slot1.Height, QImage::Format_RGB32);
        shown.fill(Qt::black);
        {
            QPainter p(&shown);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRect(fit.Left, fit.Top, fit.Width, fit.Height), picture);
        }
        // the ink of the sign and the words: far darker than the card
        const auto ink = [](const QImage& image) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 130 && qGray(image.pixel(x, y)) > 40;
            return dark;
        };
        const int whole = ink(shown);
        // Requires enough ink that the equality below cannot pass on a nearly blank placeholder.
        QVERIFY2(whole > 2000, qPrintable(QStringLiteral("only %1 pixels of ink").arg(whole)));
        QImage seen = shown;
        {
            QPainter p(&seen);
            // Each slot drawn after slot 1 is painted black over it, moved into slot 1's
            // coordinates. Black is not ink, so any covered ink lowers the count.
            for (TPictureSlot other : PictureSlots) {
                const TSlotPlace& o = places.Slots[other];
                if (other != psSlot1 && o.DrawOrder > slot1.DrawOrder)
                    p.fillRect(QRect(o.Left - slot1.Left, o.Top - slot1.Top, o.Width, o.Height),
                               Qt::black);
            }
        }
        QCOMPARE(ink(seen), whole);
    }

    void generatingTwiceGivesTheSameBytes()
    {
        // A file missing from second reads as empty there and fails the equality.
        for (const std::string& path : FilesUnder(first.path())) {
            const QByteArray a = Contents(In(first, path)), b = Contents(In(second, path));
            QVERIFY2(!a.isEmpty(), path.c_str());
            QVERIFY2(a == b, path.c_str());
        }
    }

    // A seed drawn with another's look, or a view drawn twice, would show up as equal files.
    void noTwoPicturesAreAlike()
    {
        QSet<QByteArray> seen;
        const std::set<std::string> files = FilesUnder(first.path());
        for (const std::string& path : files)
            seen.insert(
                QCryptographicHash::hash(Contents(In(first, path)), QCryptographicHash::Sha1));
        // Two files with the same contents hash alike and make the set smaller than the file
        // count.
        QCOMPARE(size_t(seen.size()), files.size());
    }
};

QTEST_MAIN(TestPictureSet)
#include "tst_pictureset.moc"
