/*
 * Runs the check program and seedquiz-photo on a picture folder written by WriteGoodFolder, in
 * which one file is replaced by a damaged, unusual or misnamed one, and compares each program's
 * output and exit code with the parts expected in English and in Czech. AddRows turns each TRow
 * case into two data rows, one per TLanguage, and the language's environment is passed to both
 * programs. For each data row, BothToolsSayTheirRow fills a fresh temporary folder and runs the
 * check. Unless photoExit is -1, it then hands the same file to seedquiz-photo for the slot that
 * the path implies. A separate test builds a Czech Latin-2 locale and reads the programs' bytes
 * back through iconv.
 */
#include "ToolFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include <iconv.h>
#include <jerror.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// These macros name the two programs that RunProgram starts: Check is the checker of a whole
// folder, and Photo is seedquiz-photo.
const std::string Check = SEEDQUIZ_CHECK_PROGRAM;
const std::string Photo = SEEDQUIZ_PHOTO_PROGRAM;

// Rebuilds the text the quiz is expected to show for a libjpeg error code, so rows can quote it by
// JERR_ name. For example, JERR_NO_SOI gives "JPEG error #" followed by that code's number.
QString JpegError(int code)
{
    return QStringLiteral("JPEG error #%1").arg(code);
}

// Every line holds `must` (each of its parts, split at "|"), none holds `mustNot`.
QString Mismatch(const QString& output, const QString& must, const QString& mustNot)
{
    // The output is searched as one whole text, not line by line. SkipEmptyParts means an empty
    // pattern or a trailing "|" adds no part to look for, so "" forbids nothing.
    for (const QString& part : must.split('|', Qt::SkipEmptyParts))
        if (!output.contains(part))
            return "lacks \"" + part + "\" in:\n" + output;
    // The forbidden parts are searched only after every required part has been found, so a failure
    // reports the first missing part before any forbidden one.
    for (const QString& part : mustNot.split('|', Qt::SkipEmptyParts))
        if (output.contains(part))
            return "holds \"" + part + "\" in:\n" + output;
    // An empty result means the output matched; callers pass any non-empty result to QVERIFY2 as
    // the failure message.
    return {};
}

// The two languages a teacher reads, with what each row must say in them.
struct TLanguage {
    // Goes into every data row's name after a comma, for example "an empty file is named as empty,
    // Czech".
    const char* Name;
    // Is passed unchanged to both programs as their environment, so this one variable picks the
    // language they speak.
    QStringList Environment;
};
// Uses C.UTF-8, so English is the output when no language is chosen, yet the bytes are still UTF-8
// for QString::fromUtf8 to read.
const TLanguage English{"English", {"LANG=C.UTF-8"}};
const TLanguage Czech{"Czech", {"LANG=cs_CZ.UTF-8"}};

// Latin-2 bytes as text, the way a Latin-2 terminal shows them.
QString FromLatin2(const QByteArray& bytes)
{
    // iconv_open takes the target encoding first, so this converts from ISO-8859-2 into UTF-8. If
    // the converter cannot be made, the function returns an empty string, and any comparison with
    // expected Czech text fails.
    const iconv_t cd = iconv_open("UTF-8", "ISO-8859-2");
    if (cd == iconv_t(-1))
        return {};
    // In UTF-8, each Latin-2 character takes at most two bytes, so three bytes per input byte
    // always leave room and one iconv call is enough.
    QByteArray out(bytes.size() * 3, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = size_t(bytes.size()), outLeft = size_t(out.size());
    char* to = out.data();
    // iconv moves `in` and `to` forward and counts down `inLeft` and `outLeft`, so after the call
    // `outLeft` tells how much of the buffer is still unused.
    const size_t done = iconv(cd, &in, &inLeft, &to, &outLeft);
    iconv_close(cd);
    // A failed conversion returns a fixed marker instead of partial text, so a comparison shows
    // plainly that the bytes were not Latin-2.
    if (done == size_t(-1))
        return QStringLiteral("(not Latin-2)");
    // Drops the unused tail. For example, 10 input bytes give a 30-byte buffer; if 18 bytes are
    // left, the 12 written bytes are kept.
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

}   // namespace

// Each test creates its own QTemporaryDir, so no folder or file is shared between data rows or
// between tests.
class TestToolsOnTeachersFiles : public QObject {
    Q_OBJECT

private slots:
    // One file as a teacher's folder or camera gives it: what the check says of it in place of
    // a named picture, and what seedquiz-photo says when given it, in English and in Czech.
    void saysWhatTheStudentWillSee_data()
    {
        // The columns must be added before AddRows streams values into them, in the same order and
        // with the same types.
        AddColumns();
        // Is used both as forbidden text for the check and as forbidden text for seedquiz-photo.
        // It holds English and Czech words, because one CheckNot or PhotoNot serves both language
        // rows.
        const QString damage = "damaged|poškozen|only part|jen část";
        // Thirteen cases, which become twenty-six data rows. A photoExit of -1, as in the misnamed
        // and unreadable-folder cases, stops the test after the check.
        const TRow rows[] = {
            {"stray bytes before a marker show whole", "stray 320x240", "obr/1/0.jpg", 0,
             "OK: the quiz will show all 129 pictures it reads",
             "V\u00a0POŘÁDKU: kvíz ukáže všech 129 obrázků, které čte",
             damage + "|warning|varování", 0, "obr/1/0.jpg written for slot 2",
             "obr/1/0.jpg je zapsaný pro místo 2", damage},
            {"data cut short is damaged", "cut 338x600", "obr/3/5.jpg", 0,
             "obr/3/5.jpg is damaged: its data stops early, and the quiz will show the bottom |% "
             "of it grey; copy it again, or replace it with a photograph prepared by "
             "seedquiz-photo|; 1 warning",
             "obr/3/5.jpg je poškozený: jeho data končí předčasně a\u00a0kvíz ukáže spodních |% "
             "obrázku šedě; nahraďte ho fotografií připravenou programem seedquiz-photo, nebo ho "
             "zkopírujte znovu",
             "decoder|JPEG error", 1, "is incomplete or damaged; copy it from the camera again",
             "je poškozený (třeba se nezkopíroval celý); zkopírujte ho z\u00a0fotoaparátu znovu",
             "written|zapsaný"},
            {"corrupt entropy data is damaged", "corrupt 338x600", "obr/3/5.jpg", 0,
             "obr/3/5.jpg is damaged", "obr/3/5.jpg je poškozený", "decoder", 1,
             "is incomplete or damaged", "je poškozený", "written|zapsaný"},
            {"a 12-bit JPEG is named, with the quiz's own message", "12-bit", "obr/2/3.jpg", 1,
             "obr/2/3.jpg is a 12-bit JPEG, which the quiz cannot show: it will show the error “" +
                 JpegError(JERR_BAD_PRECISION) + "” instead",
             "obr/2/3.jpg je 12bitový JPEG, který kvíz nepodporuje: místo něj ukáže chybu „" +
                 JpegError(JERR_BAD_PRECISION) + "“",
             "not a JPEG|není JPEG|not a picture", 1,
             "is a 12-bit JPEG, which seedquiz-photo cannot read either",
             "je 12bitový JPEG, který neumí přečíst ani seedquiz-photo", "JPEG error"},
            {"a lossless JPEG is named", "lossless", "obr/2/3.jpg", 1,
             "obr/2/3.jpg is a lossless JPEG, which the quiz cannot show|“" +
                 JpegError(JERR_SOF_UNSUPPORTED) + "”",
             "obr/2/3.jpg je bezeztrátový JPEG, který kvíz nepodporuje", "not a JPEG", 1,
             "is a lossless JPEG", "je bezeztrátový JPEG", ""},
            {"a JPEG-LS file is named", "jpeg-ls", "obr/2/3.jpg", 1,
             "obr/2/3.jpg is a JPEG-LS file, which the quiz cannot show",
             "obr/2/3.jpg je soubor JPEG-LS, který kvíz nepodporuje", "not a JPEG", 1,
             "is a JPEG-LS file", "je soubor JPEG-LS", ""},
            {"an empty file is named as empty", "empty", "obr/0/0.jpg", 1,
             "obr/0/0.jpg is an empty file (0 bytes): the quiz will show the error “" +
                 JpegError(JERR_INPUT_EMPTY) +
                 "” instead; replace it with a photograph prepared by seedquiz-photo",
             "obr/0/0.jpg je prázdný soubor (0\u00a0bajtů): kvíz místo něj ukáže chybu „" +
                 JpegError(JERR_INPUT_EMPTY) + "“",
             "not a picture|není obrázek", 1, "is an empty file (0 bytes)",
             "je prázdný soubor (0\u00a0bajtů)", "not a picture"},
            {"the start of an AVIF is named, and seedquiz-photo is not promised", "avif",
             "obr/0/0.jpg", 1,
             "obr/0/0.jpg is an AVIF picture, not a JPEG: the quiz will show the error “" +
                 JpegError(JERR_NO_SOI) +
                 "” instead, and seedquiz-photo cannot turn it into a JPEG either",
             "obr/0/0.jpg je obrázek AVIF, ne JPEG: kvíz místo něj ukáže chybu „" +
                 JpegError(JERR_NO_SOI) + "“ a\u00a0ani seedquiz-photo ho na JPEG nepřevede",
             "turns it into a JPEG;|ho převede na JPEG", 1, "AVIF", "AVIF", "written|zapsán"},
            {"a broken PNG gets our words only", "broken-png", "obr/0/0.jpg", 1,
             "obr/0/0.jpg is a PNG picture, not a JPEG", "obr/0/0.jpg je obrázek PNG, ne JPEG",
             "libpng", 1, "is a PNG picture that this computer cannot read",
             "je obrázek PNG, který tento počítač neumí přečíst", "libpng|chunk"},
            {"a 32 × 32 photograph is kept small and called small", "jpeg 32x32", "obr/1/0.jpg", 0,
             "obr/1/0.jpg (32 × 32 px) is small in slot 2, a slot of 233 × 233 px",
             "obr/1/0.jpg (32\u00a0×\u00a032\u00a0px) je pro místo malý: na místě\u00a02 má "
             "místo 233\u00a0×\u00a0233\u00a0px",
             "as it should|tak, jak má", 0,
             "32 × 32 px from a photograph of 32 × 32 px, kept at its own size|obr/1/0.jpg "
             "(32 × 32 px) is small in slot 2",
             "32\u00a0×\u00a032\u00a0px z\u00a0fotografie 32\u00a0×\u00a032\u00a0px, ponechaný "
             "ve vlastní velikosti|"
             "obr/1/0.jpg (32\u00a0×\u00a032\u00a0px) je pro místo malý",
             "466|as it should|tak, jak má"},
            {"a picture named with a leading zero is misnamed", "jpeg 338x600", "obr/3/07.jpg", 1,
             "obr/3/7.jpg is missing, but obr/3/07.jpg is there: rename it to 7.jpg",
             "obr/3/7.jpg chybí, ale je tu obr/3/07.jpg: přejmenujte ho na 7.jpg", "note|misnamed",
             -1, "", "", ""},
            {"a doubled extension is misnamed", "jpeg 338x600", "obr/3/7.jpg.jpg", 1,
             "obr/3/7.jpg is missing, but obr/3/7.jpg.jpg is there: rename it to 7.jpg",
             "obr/3/7.jpg chybí, ale je tu obr/3/7.jpg.jpg: přejmenujte ho na 7.jpg",
             "note|misnamed", -1, "", "", ""},
            {"an unreadable folder is told once", "folder", "obr/3", 1,
             "the folder obr/3 cannot be read (permission denied): the quiz will show an error "
             "instead of each of its 39 pictures; let everyone read it|FAILED: the quiz will "
             "show an error instead of 39 of the 129 pictures it reads",
             "složka obr/3 je nečitelná (|kvíz místo každého z\u00a0jejích 39 obrázků ukáže "
             "chybu",
             "obr/3/0.jpg|obr/3/1.jpg|missing|chybí", -1, "", "", ""},
        };
        // The language is added to each row name, so the two rows made from one case have
        // different names.
        AddRows(rows);
    }

    // The work is shared with tellsTheTruthOfEachFile, because both tables use the same columns.
    void saysWhatTheStudentWillSee() { BothToolsSayTheirRow(); }

    // Files whose truth is easy to get wrong: what decodes decides, the quiz's own limits are
    // named as limits, every orientation is applied and told, and seedquiz-photo is promised
    // only what it then does.
    void tellsTheTruthOfEachFile_data()
    {
        AddColumns();
        // Unlike the first table's damage words, this list forbids "porušen" and leaves out the
        // "only part" wording. The rows below that must show a picture whole add "incomplete" and
        // "warning" to it where needed.
        const QString damage = "damaged|poškozen|porušen";
        // %1 is filled per row: either the quiz's own JPEG error text or its "Picture too large"
        // message.
        const QString tooLarge =
            "the quiz will show the error “%1” instead, and seedquiz-photo cannot take it either; "
            "make it smaller in a picture program";
        const QString tooLargeCs = "kvíz místo něj ukáže chybu „%1“ a\u00a0ani seedquiz-photo ho "
                                   "nepřijme; zmenšete ho v\u00a0programu na úpravu obrázků";
        // upright: the photograph stored as 640 × 480 stands as 350 × 466 in the square slot
        const QString turned = "obr/0/0.jpg written for slot 1|350 × 466|turned the right way|the "
                               "quiz will show obr/0/0.jpg as it should";
        // Differs from `turned` only in its Czech wording and its non-breaking spaces, so a Czech
        // row matches the same four facts.
        const QString turnedCs =
            "obr/0/0.jpg je zapsaný pro místo 1|350\u00a0×\u00a0466|otočený do "
            "správné polohy|kvíz ukáže obr/0/0.jpg tak, jak má";
        // Calling arg with two arguments fills %1 with the format name and %2 with the JERR_NO_SOI
        // text in a single pass. QLatin1String is enough here because the English format names are
        // plain ASCII.
        const auto converted = [](const char* format) {
            return QStringLiteral("obr/0/0.jpg is %1, not a JPEG: the quiz will show the error "
                                  "“%2” instead; seedquiz-photo turns it into a JPEG and saves it "
                                  "the right way round")
                .arg(QLatin1String(format), JpegError(JERR_NO_SOI));
        };
        // fromUtf8 is used because the Czech format names contain accented letters.
        const auto convertedCs = [](const char* format) {
            return QStringLiteral("obr/0/0.jpg je %1, ne JPEG: kvíz místo něj ukáže chybu „%2“; "
                                  "seedquiz-photo ho převede na JPEG a\u00a0uloží ve správné "
                                  "poloze")
                .arg(QString::fromUtf8(format), JpegError(JERR_NO_SOI));
        };
        // Fourteen cases, which become twenty-eight data rows. The first row splits its quote at
        // "#" so that any JPEG error code is accepted. In the rows for pictures lying on their
        // side, "466 × 350" is forbidden, which proves that seedquiz-photo turned the picture.
        const TRow rows[] = {
            {"a file that stops in its header shows nothing", "header-cut", "obr/3/5.jpg", 1,
             "obr/3/5.jpg is damaged: the quiz will show the error “JPEG error #|” and nothing of "
             "the picture; copy it again",
             "obr/3/5.jpg je poškozený: kvíz ukáže chybu „JPEG error #|“ a\u00a0z\u00a0obrázku "
             "nic; nahraďte ho fotografií připravenou programem seedquiz-photo, nebo ho "
             "zkopírujte znovu",
             "part|část", 1, "is incomplete or damaged",
             "je poškozený (třeba se nezkopíroval celý)", "written|zapsaný"},
            {"a scan that fails before its first row shows nothing", "no-table", "obr/3/5.jpg", 1,
             "obr/3/5.jpg is damaged: the quiz will show the error “" +
                 JpegError(JERR_NO_HUFF_TABLE) + "” and nothing of the picture",
             "obr/3/5.jpg je poškozený: kvíz ukáže chybu „" + JpegError(JERR_NO_HUFF_TABLE) +
                 "“ a\u00a0z\u00a0obrázku nic",
             "part|část", 1, "is incomplete or damaged",
             "je poškozený (třeba se nezkopíroval celý)", "written|zapsaný"},
            {"stray bytes before a restart marker show whole, and seedquiz-photo takes them",
             "stray-after-scan 466x466", "obr/1/0.jpg", 0,
             "OK: the quiz will show all 129 pictures it reads",
             "V\u00a0POŘÁDKU: kvíz ukáže všech 129 obrázků, které čte",
             damage + "|incomplete|neúplný|warning|varování", 0,
             "obr/1/0.jpg written for slot 2|the quiz will show obr/1/0.jpg as it should",
             "obr/1/0.jpg je zapsaný pro místo 2|kvíz ukáže obr/1/0.jpg tak, jak má",
             damage + "|incomplete|neúplný"},
            {"a height given in a DNL marker is not supported by the quiz", "dnl", "obr/2/3.jpg", 1,
             "obr/2/3.jpg is a JPEG that gives its height only after the picture data (a DNL "
             "marker), which the quiz cannot show: it will show the error “" +
                 JpegError(JERR_EMPTY_IMAGE) + "” instead",
             "obr/2/3.jpg je JPEG s\u00a0výškou udanou až za obrazovými daty (značkou DNL), "
             "který kvíz nepodporuje: místo něj ukáže chybu „" +
                 JpegError(JERR_EMPTY_IMAGE) + "“",
             damage, 1, "a DNL marker), which seedquiz-photo cannot read either",
             "(značkou DNL), který neumí přečíst ani seedquiz-photo", damage},
            {"65535 × 65535 is too large for the quiz and for seedquiz-photo", "sides-65535",
             "obr/0/0.jpg", 1,
             "obr/0/0.jpg is too large: " + tooLarge.arg(JpegError(JERR_IMAGE_TOO_BIG)),
             "obr/0/0.jpg je příliš velký: " + tooLargeCs.arg(JpegError(JERR_IMAGE_TOO_BIG)),
             damage + "|makes it smaller|zmenší", 1,
             "is too large to be prepared as a photograph (65535 × 65535 px, 4294 million "
             "pixels)",
             "je příliš velký, než aby šel připravit jako fotografie "
             "(65535\u00a0×\u00a065535\u00a0px, 4294\u00a0milionů pixelů)",
             damage},
            {"a 144-megapixel header is too large for the quiz and for seedquiz-photo",
             "header 12000x12000", "obr/0/0.jpg", 1,
             "obr/0/0.jpg is too large: " + tooLarge.arg("Picture too large: obr/0/0.jpg"),
             "obr/0/0.jpg je příliš velký: " + tooLargeCs.arg("Picture too large: obr/0/0.jpg"),
             damage + "|makes it smaller|zmenší", 1,
             "is too large to be prepared as a photograph (12000 × 12000 px, 144 million pixels)",
             "je příliš velký, než aby šel připravit jako fotografie "
             "(12000\u00a0×\u00a012000\u00a0px, 144\u00a0milionů pixelů)",
             damage},
            {"a WebP lying on its side is turned and told", "webp-phone 640x480", "obr/0/0.jpg", 1,
             converted("a WebP picture"), convertedCs("obrázek WebP"), "", 0, turned, turnedCs,
             "466 × 350|466\u00a0×\u00a0350"},
            {"a PNG with EXIF lying on its side is turned and told", "png-phone 640x480",
             "obr/0/0.jpg", 1, converted("a PNG picture"), convertedCs("obrázek PNG"), "", 0,
             turned, turnedCs, "466 × 350|466\u00a0×\u00a0350"},
            {"a TIFF lying on its side is turned and told", "tiff-phone 640x480", "obr/0/0.jpg", 1,
             converted("a TIFF picture"), convertedCs("obrázek TIFF"), "", 0, turned, turnedCs,
             "466 × 350|466\u00a0×\u00a0350"},
            {"a HEIC lying on its side is turned and told", "heic-phone 640x480", "obr/0/0.jpg", 1,
             converted("a HEIC picture"), convertedCs("obrázek HEIC"), "", 0, turned, turnedCs,
             "466 × 350|466\u00a0×\u00a0350"},
            {"an AVIF lying on its side is turned and told", "avif-phone 640x480", "obr/0/0.jpg", 1,
             converted("an AVIF picture"), convertedCs("obrázek AVIF"), "", 0, turned, turnedCs,
             "466 × 350|466\u00a0×\u00a0350"},
            {"a damaged HEIC is not promised to seedquiz-photo", "heic-damaged", "obr/0/0.jpg", 1,
             "obr/0/0.jpg is a HEIC picture, not a JPEG: the quiz will show the error “" +
                 JpegError(JERR_NO_SOI) +
                 "” instead, and seedquiz-photo cannot turn it into a JPEG either: obr/0/0.jpg (a "
                 "photograph in HEIC format) is damaged",
             "obr/0/0.jpg je obrázek HEIC, ne JPEG: kvíz místo něj ukáže chybu „" +
                 JpegError(JERR_NO_SOI) +
                 "“ a\u00a0ani seedquiz-photo ho na JPEG nepřevede: soubor obr/0/0.jpg (fotografie "
                 "ve formátu HEIC) je poškozený",
             "turns it into a JPEG;|ho převede na JPEG", 1,
             "(a photograph in HEIC format) is damaged",
             "(fotografie ve formátu HEIC) je poškozený", "written|zapsaný"},
            {"a file that is no picture is told the formats seedquiz-photo reads", "text",
             "obr/0/0.jpg", 1, "obr/0/0.jpg is not a picture", "obr/0/0.jpg není obrázek",
             "seedquiz-photo turns", 1,
             "is not a picture this computer can read (it reads JPEG, HEIC, AVIF, PNG, TIFF, "
             "WebP, BMP, GIF)",
             "JPEG, HEIC, AVIF, PNG, TIFF, WebP, BMP, GIF)", "ICO|CUR|ICNS|XBM|XPM|PBM"},
            {"an AVIF sequence is named as one, with no package to install", "avif-sequence",
             "obr/0/0.jpg", 1,
             "seedquiz-photo cannot turn it into a JPEG either: obr/0/0.jpg is a sequence of "
             "moving pictures in AVIF format, not a single photograph",
             "ani seedquiz-photo ho na JPEG nepřevede: obr/0/0.jpg je sled pohyblivých obrázků "
             "ve formátu AVIF, ne jedna fotografie",
             "package|balíč|libheif|damaged|poškozen", 1,
             "is a sequence of moving pictures in AVIF format",
             "je sled pohyblivých obrázků ve formátu AVIF",
             "package|balíč|libheif|damaged|poškozen|decoder|dekodér"},
        };
        // AddRows takes the array by reference, so N is known and every case is added.
        AddRows(rows);
    }

    // Uses the same steps as saysWhatTheStudentWillSee, with this test's own table.
    void tellsTheTruthOfEachFile() { BothToolsSayTheirRow(); }

private:
    // One case before it is split by language. The fields are in the brace order used in the
    // tables, with one check text and one photo text for each language, and each Not field shared
    // by both languages.
    struct TRow {
        const char* Name;
        QString File, Path;
        // This is the expected exit code of the check; the tables use 0 for a folder the quiz
        // shows whole and 1 otherwise.
        int CheckExit;
        QString CheckEn, CheckCs, CheckNot;
        // -1 means the file is never handed to seedquiz-photo, and its three photo fields are then
        // empty strings.
        int PhotoExit;
        QString PhotoEn, PhotoCs, PhotoNot;
    };

    static void AddColumns()
    {
        QTest::addColumn<QString>("file");   // see PictureFile; "folder" for obr/3 unreadable
        QTest::addColumn<QString>("path");   // where it goes in obr
        QTest::addColumn<int>("checkExit");
        QTest::addColumn<QString>(
            "checkSays");   // parts the check's output must hold, "|"-separated
        QTest::addColumn<QString>("checkNot");   // parts it must not hold
        QTest::addColumn<int>("photoExit");      // -1: not a photograph for seedquiz-photo
        QTest::addColumn<QString>("photoSays");
        QTest::addColumn<QString>("photoNot");
        // This column comes last, because AddRows streams the language's environment after the
        // row's own values.
        QTest::addColumn<QStringList>("environment");
    }

    template <size_t N>
    static void AddRows(const TRow (&rows)[N])
    {
        // The case's values are repeated for each language, and only the CheckCs/CheckEn and
        // PhotoCs/PhotoEn texts are chosen by language.
        for (const TRow& row : rows)
            for (const TLanguage* language : {&English, &Czech}) {
                // The pointers are compared, which works because the loop takes the addresses of
                // the two named constants.
                const bool czech = language == &Czech;
                QTest::addRow("%s, %s", row.Name, language->Name)
                    << row.File << row.Path << row.CheckExit << (czech ? row.CheckCs : row.CheckEn)
                    << row.CheckNot << row.PhotoExit << (czech ? row.PhotoCs : row.PhotoEn)
                    << row.PhotoNot << language->Environment;
            }
    }

    // The row's file in place of a named picture in a good folder, then handed to seedquiz-photo
    // for the slot it stood in: what each says.
    static void BothToolsSayTheirRow()
    {
        // QFETCH reads the data row that is current, so this helper works only when called from a
        // test slot whose _data function used AddColumns.
        QFETCH(QString, file);
        QFETCH(QString, path);
        QFETCH(int, checkExit);
        QFETCH(QString, checkSays);
        QFETCH(QString, checkNot);
        QFETCH(int, photoExit);
        QFETCH(QString, photoSays);
        QFETCH(QString, photoNot);
        QFETCH(QStringList, environment);

        // A fresh folder for every data row, so a file replaced or removed in one row never
        // reaches the next.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The folder must be complete first, so that the row's one file is the only fault the
        // check can find.
        QVERIFY(WriteGoodFolder(dir));
        // the tools may run as nobody, who must reach the folder
        QVERIFY(QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) |
                                                      QFileDevice::ExeOther |
                                                      QFileDevice::ReadOther));
        // The "folder" value takes away all permissions from the folder at `path` (obr/3 in the
        // table) instead of writing a picture file.
        const bool unreadable = file == "folder";
        if (unreadable) {
            // Mode 0 stops the folder from being read or listed, so each of its pictures becomes
            // unreadable at once.
            QCOMPARE(::chmod(QFile::encodeName(dir.filePath(path)).constData(), 0), 0);
        } else {
            // a misnamed picture stands for the named one it should have been
            if (path.contains("07") || path.endsWith(".jpg.jpg"))
                QVERIFY(QFile::remove(dir.filePath("obr/3/7.jpg")));
            // Is written after any removal, so for "obr/3/07.jpg" the folder holds 07.jpg and no
            // 7.jpg.
            QVERIFY(WriteFile(dir.filePath(path), PictureFile(file)));
        }

        // The fifth argument is true only in the unreadable-folder case.
        const TToolRun check = RunProgram(Check, {}, dir.path(), environment, unreadable);
        if (unreadable)
            ::chmod(QFile::encodeName(dir.filePath(path)).constData(), 0755);
        // stdout and stderr are joined so the expected parts can be found in either one, and the
        // joined bytes are read as UTF-8, which both language environments use.
        const QString checkOutput = QString::fromUtf8(check.Out + check.Err);
        // Both the required parts and the forbidden parts are checked against the joined output.
        const QString checkWrong = Mismatch(checkOutput, checkSays, checkNot);
        QVERIFY2(checkWrong.isEmpty(), qPrintable(checkWrong));
        // Even though stderr was included in the match, the check must write nothing there.
        QVERIFY2(check.Err.isEmpty(), check.Err.constData());
        QCOMPARE(check.ExitCode, checkExit);
        // Misnamed files and the unreadable folder have no single photograph to hand over, so the
        // test ends once the check has been compared.
        if (photoExit < 0)
            return;

        // the same file handed to seedquiz-photo for the slot it stood in
        const QString photo = dir.filePath("DCIM/photo");
        // The same bytes that replaced the picture are written to a separate file, DCIM/photo,
        // which seedquiz-photo is given.
        QVERIFY(WriteFile(photo, PictureFile(file)));
        // The slot is the folder number plus one: obr/0 gives slot 1 and obr/2/3.jpg gives slot 3.
        // Any other path, such as obr/3/5.jpg, gives slot 4.
        const int slot = path.startsWith("obr/0/")   ? 1
                         : path.startsWith("obr/1/") ? 2
                         : path.startsWith("obr/2/") ? 3
                                                     : 4;
        // baseName stops at the first dot, so "obr/3/5.jpg" gives the seed "5", and "obr/1/0.jpg"
        // gives "0".
        const std::string seed = QFileInfo(path).baseName().toStdString();
        // The arguments are --force, then the seed, the slot and the photograph, and the run uses
        // the same environment as the check.
        const TToolRun run =
            RunProgram(Photo, {"--force", seed, std::to_string(slot), photo.toStdString()},
                       dir.path(), environment);
        const QString photoOutput = QString::fromUtf8(run.Out + run.Err);
        // This is the same matching as for the check, with PhotoNot forbidding words in both
        // languages.
        const QString photoWrong = Mismatch(photoOutput, photoSays, photoNot);
        QVERIFY2(photoWrong.isEmpty(), qPrintable(photoWrong));
        QCOMPARE(run.ExitCode, photoExit);
        // a refusal is one line of our own on stderr and nothing else
        if (photoExit != 0) {
            // ErrLines must hold exactly one entry, so a second message or a trace on stderr fails
            // the row.
            QCOMPARE(run.ErrLines().size(), 1);
            // The program's own prefix marks the line as its own message, not text passed on from
            // a library.
            QVERIFY(run.ErrLines().first().startsWith("seedquiz-photo: "));
            QVERIFY(run.Out.isEmpty());
        } else {
            // A successful write may print only to stdout.
            QVERIFY2(run.Err.isEmpty(), run.Err.constData());
        }
    }

private slots:
    // Under a Czech Latin-2 locale the tools write Latin-2, quote the quiz as far as Latin-2
    // can, give the system's reasons in Czech, and open a photograph whose name is Latin-2.
    void speaksLatin2UnderALatin2Locale()
    {
        // This test has no data rows and builds its own folder and locale.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(WriteGoodFolder(dir));
        // Removing this file makes the check's first line report obr/3/12.jpg as missing, as
        // compared at the end.
        QVERIFY(QFile::remove(dir.filePath("obr/3/12.jpg")));
        // This is the place that the first seedquiz-photo run, seed 0 for slot 1 and the only run
        // without --force, writes.
        QVERIFY(QFile::remove(dir.filePath("obr/0/0.jpg")));
        // the locale made for this test alone, as a fresh system may lack it
        const QString locales = dir.filePath("locales");
        QVERIFY(QDir().mkpath(locales));
        // Builds the cs_CZ source with the ISO-8859-2 charmap into the temporary folder's locales
        // directory.
        QProcess localedef;
        localedef.start("localedef",
                        {"-i", "cs_CZ", "-f", "ISO-8859-2", locales + "/cs_CZ.ISO-8859-2"});
        // Waits up to 60000 ms. The test fails with the hint if localedef times out or exits with
        // anything but 0.
        QVERIFY2(localedef.waitForFinished(60000) && localedef.exitCode() == 0,
                 "localedef and the cs_CZ locale source are needed (Debian: locales)");
        // LOCPATH makes the C library look for locales in the temporary folder, so the programs
        // find cs_CZ.ISO-8859-2 there.
        const QStringList latin2{"LANG=cs_CZ.ISO-8859-2", "LOCPATH=" + locales};

        const std::string name = "sem\xednko.jpg";   // "semínko.jpg" in Latin-2
        {
            // by its bytes: Qt would spell the name in UTF-8
            std::ofstream photo(QFile::encodeName(dir.path()).toStdString() + "/" + name,
                                std::ios::binary);
            // The same picture bytes that the fixtures call "phone 640x480".
            const QByteArray bytes = PictureFile("phone 640x480");
            photo.write(bytes.constData(), bytes.size());
            // A failed open or write leaves the stream not good, which fails the test before the
            // program runs.
            QVERIFY(photo.good());
        }
        // Nothing may go to stderr. If something does, it is shown converted, so a Latin-2 message
        // can be read in the failure.
        const TToolRun written = RunProgram(Photo, {"0", "1", name}, dir.path(), latin2);
        QVERIFY2(written.Err.isEmpty(), qPrintable(FromLatin2(written.Err)));
        // The output is split at newlines with empty parts skipped, so the trailing newline adds
        // no line and exactly two lines are expected. The non-breaking spaces stay in the expected
        // text, because Latin-2 has a non-breaking space too.
        QCOMPARE(FromLatin2(written.Out).split('\n', Qt::SkipEmptyParts),
                 QStringList({"obr/0/0.jpg je zapsaný pro místo 1 semínka 0 (Bob koňský): "
                              "350\u00a0×\u00a0466\u00a0px z\u00a0fotografie "
                              "640\u00a0×\u00a0480\u00a0px, otočený do správné polohy, jak to "
                              "fotoaparát označil",
                              "kvíz ukáže obr/0/0.jpg tak, jak má"}));
        // Exit code 0 means seedquiz-photo wrote the picture.
        QCOMPARE(written.ExitCode, 0);

        // a link to itself: the system's own reason, a missing file being told in our words
        const std::string loop = QFile::encodeName(dir.path()).toStdString() + "/chyb\xed.jpg";
        QCOMPARE(::symlink(loop.c_str(), loop.c_str()), 0);
        const TToolRun looped =
            RunProgram(Photo, {"--force", "0", "1", "chyb\xed.jpg"}, dir.path(), latin2);
        // The comparison is exact, including the prefix and the trailing newline, so the system's
        // reason must come out in Latin-2 Czech.
        QCOMPARE(FromLatin2(looped.Err), "seedquiz-photo: nelze otevřít chybí.jpg: příliš mnoho "
                                         "úrovní symbolických odkazů\n");
        QCOMPARE(looped.ExitCode, 1);
        // This file was never created, so the run must report it with the program's own sentence,
        // not the system's reason.
        const TToolRun missing =
            RunProgram(Photo, {"--force", "0", "1", "ztracen\xe1.jpg"}, dir.path(), latin2);
        QCOMPARE(FromLatin2(missing.Err), "seedquiz-photo: fotografie ztracená.jpg neexistuje\n");
        QCOMPARE(missing.ExitCode, 1);

        // The check runs without --force or other arguments in the same folder, after
        // seedquiz-photo has written obr/0/0.jpg again.
        const TToolRun check = RunProgram(Check, {}, dir.path(), latin2);
        // value(0) yields an empty string when there is no output, so the comparison fails instead
        // of reading past the end. The quiz's quote uses ",," and a plain quote mark, because
        // Latin-2 has no „ or “.
        QCOMPARE(
            FromLatin2(check.Out).split('\n', Qt::SkipEmptyParts).value(0),
            "obr/3/12.jpg chybí: kvíz místo něj ukáže chybu ,,Cannot open file obr/3/12.jpg\"; "
            "doplňte ho fotografií připravenou programem seedquiz-photo");
        // Exit code 1 follows from the missing obr/3/12.jpg.
        QCOMPARE(check.ExitCode, 1);
    }
};

// Runs every private slot test with a core application and no GUI, since only the two programs and
// files are involved.
QTEST_GUILESS_MAIN(TestToolsOnTeachersFiles)
#include "tst_toolsonteachersfiles.moc"
