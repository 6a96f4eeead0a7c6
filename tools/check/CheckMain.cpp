// seedquiz-check [FOLDER] [--sheet FILE.png|FILE.pdf [--edition themed|plain]]
// Run where the quiz runs (or name that folder): says what the quiz will do with each picture
// in obr, and can draw the folder as the quiz shows it.

#include "CheckText.h"
#include "ContactSheet.h"
#include "FileWrite.h"
#include "PhotoPreparer.h"
#include "PictureFolderCheck.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"
#include "ToolArguments.h"
#include "ToolLanguage.h"
#include "ToolMain.h"

#include "JpegWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Holds the command's entry point and its help text in a class only so that tr has a translation
// context of its own.
class CheckMain {
    Q_DECLARE_TR_FUNCTIONS(CheckMain)

public:
    // Returns the process's exit status, using the values the help text lists: 0, 1 or 2.
    static int Run(const QStringList& arguments);
    static QString Usage();
};

// The help is one translated block, returned when it is asked for and handed to argument parsing,
// which shows it.
QString CheckMain::Usage()
{
    return tr(
        "Usage: seedquiz-check [FOLDER] [--sheet FILE.png|FILE.pdf [--edition themed|plain]]\n"
        "\n"
        "Checks the pictures in FOLDER/obr (FOLDER is the working folder when not given),\n"
        "the folder the quiz reads when it is started in FOLDER, and says what the quiz will\n"
        "do with each of them: one line for each finding, then a summary line.\n"
        "\n"
        "Errors are pictures the quiz will not show: it will show an error box instead\n"
        "(missing, unreadable, empty, not a JPEG, not supported, too large, damaged). Warnings\n"
        "are pictures it will show, but not as they should look (damaged, a line, cut off,\n"
        "small, rotated, slow), and pictures it will not find because of how they are named\n"
        "(misnamed). Notes are files the quiz never reads (never read).\n"
        "\n"
        "  --sheet FILE.png   also draws the contact sheet: the folder as the quiz shows it,\n"
        "                     every seed's four pictures with its number and name, slots with\n"
        "                     a finding marked; a PNG picture, a JPEG one when FILE ends in\n"
        "                     .jpg, or A4 pages to print, dark on white, when it ends in .pdf\n"
        "  --edition NAME     the quiz window the sheet follows: themed (seedquiz, the default)\n"
        "                     or plain (seedquiz-plain)\n"
        "  --help             shows this help\n"
        "\n"
        "Exit status:\n"
        "  0  the quiz will show every picture it reads (there may be warnings and notes)\n"
        "  1  at least one it will not, or the check or the sheet could not be finished\n"
        "  2  wrong usage, or FOLDER cannot be entered\n");
}

// The sheet as the file's bytes; empty when it could not be drawn or encoded.
QByteArray SheetBytes(const QImage& image, const char* format)
{
    // An empty result here ends up reported as a failure to write, since the caller treats no
    // bytes as a failed sheet.
    if (image.isNull())
        return {};
    // JPEG goes through EncodeJpeg rather than QImage::save; other formats go through Qt below.
    if (std::strcmp(format, "JPEG") == 0) {
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        // Copied row by row so the vector is packed as width × height words whatever the image's
        // line stride.
        std::vector<uint32_t> pixels(size_t(rgb.width()) * size_t(rgb.height()));
        for (int y = 0; y < rgb.height(); ++y)
            std::memcpy(pixels.data() + size_t(y) * size_t(rgb.width()), rgb.constScanLine(y),
                        size_t(rgb.width()) * 4);
        // Quality 90 with full chroma, so the coloured marks on the sheet keep sharp edges.
        const std::vector<uint8_t> jpeg = EncodeJpeg(rgb.width(), rgb.height(), pixels,
                                                     {.Quality = 90, .Chroma = TJpegChroma::Full});
        return QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
    }
    // Encoded into memory first, so nothing reaches the disk unless the whole picture was encoded.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format))
        return {};
    return bytes;
}

// The order matters: every argument is checked before the working folder changes, the sheet path
// is made absolute before the folder is entered, and the sheet is drawn only after the full check.
int CheckMain::Run(const QStringList& arguments)
{
    const QString name = QStringLiteral("seedquiz-check");
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QString(),
                                         QStringLiteral("FILE"));
    const QCommandLineOption editionOption(QStringLiteral("edition"), QString(),
                                           QStringLiteral("NAME"), QStringLiteral("themed"));
    QCommandLineParser parser;
    // When parsing returns a value the run is already over, and that value is the exit status.
    if (const auto done =
            ParseToolArguments(parser, {sheetOption, editionOption}, arguments, name, Usage()))
        return *done;
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return Misuse(name,
                      tr("give one folder at most, not %1").arg(folders.join(QStringLiteral(" "))));
    // With no folder given this is empty, and the check stays in the working folder.
    const QString folder = folders.value(0);
    QString sheet = parser.value(sheetOption);
    const QString edition = parser.value(editionOption);
    // The option defaults to themed, so only an explicitly given wrong name reaches this test.
    if (edition != QLatin1String("themed") && edition != QLatin1String("plain"))
        return Misuse(name, tr("there is no edition %1; it is themed or plain").arg(edition));
    // An edition only chooses the sheet's window, so giving it without a sheet is treated as
    // misuse rather than silently ignored.
    if (parser.isSet(editionOption) && !parser.isSet(sheetOption))
        return Misuse(name,
                      tr("--edition chooses the window of the sheet; give --sheet FILE.png too"));
    if (parser.isSet(sheetOption) && sheet.isEmpty())
        return Misuse(name, tr("--sheet needs the name of the file to draw"));
    // The suffix is lowercased, so "Seeds.JPEG" gives "jpeg" and picks the JPEG encoder.
    const QString suffix = QFileInfo(sheet).suffix().toLower();
    const char* sheetFormat = suffix == QLatin1String("png") ? "PNG"
                              : suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
                                  ? "JPEG"
                              : suffix == QLatin1String("pdf") ? "PDF"
                                                               : nullptr;
    // Checked here, before any work, so a bad extension is not discovered only after the whole
    // folder has been checked.
    if (!sheet.isEmpty() && !sheetFormat)
        return Misuse(name, tr("--sheet draws a PNG or a JPEG picture or a PDF: give the file "
                               "the extension .png, .jpg or .pdf (not %1)")
                                .arg(QFileInfo(sheet).fileName()));
    // the sheet's path is the teacher's, from where the check was started
    if (!sheet.isEmpty())
        sheet = QDir::cleanPath(QDir::current().absoluteFilePath(sheet));
    // Entering FOLDER makes obr resolve relative to it, exactly as it does when the quiz is
    // started there; an empty local name is reported as a folder that is not there.
    if (!folder.isEmpty()) {
        const std::string path = LocalFileName(folder);
        if (path.empty() || ::chdir(path.c_str()) != 0) {
            // the system's words bring in its own terms; a folder not there is said plainly
            const int error = path.empty() ? ENOENT : errno;
            PrintLine(error == ENOENT || error == ENOTDIR
                          ? tr("%1: there is no folder %2").arg(name, folder)
                          : tr("%1: cannot enter %2: %3").arg(name, folder, SystemReason(error)),
                      true);
            // A folder that cannot be entered counts as wrong usage, status 2, not as a failed
            // check.
            return exMisuse;
        }
    }
    // Both editions are always checked, because a finding can hold in one window's slots and not
    // the other's; the sheet below picks index 0 for themed and 1 for plain.
    const std::vector<TEditionPlaces> editions = {
        PicturePlacesOf("themed", ThemedQuizWindow()),
        PicturePlacesOf("plain", PlainQuizWindow()),
    };
    const TSeedCatalogue catalogue;
    // progress only for a person watching; it never mixes into what goes to a file or a pipe
    const bool showProgress = ::isatty(STDERR_FILENO) == 1;
    QString progress;
    // A carriage return with an erase-line escape wipes the progress line, and only when one is
    // showing, so the stream gets no stray control codes otherwise.
    const auto clearProgress = [&] {
        if (!progress.isEmpty())
            PrintText(QStringLiteral("\r\033[K"), true);
    };
    TCheckListener listener;
    // Findings go to standard output between clearing and redrawing the progress line, so a
    // finding never ends up printed on the same line as the progress.
    listener.Finding = [&](const TFinding& finding) {
        clearProgress();
        PrintLine(FindingText(finding, TAudience::Terminal));
        if (!progress.isEmpty())
            PrintText(progress, true);
    };
    // Without a terminal the progress callback is left unset, so the check reports no progress at
    // all.
    if (showProgress)
        listener.Progress = [&](int done, int total) {
            clearProgress();
            progress = tr("checking picture %1 of %2").arg(done).arg(total);
            PrintText(progress, true);
        };
    // For each photograph path and the slots it is shown in, the callback asks for
    // seedquiz-photo's verdict on that file against both editions.
    const TFolderReport report = CheckPictureFolder(
        catalogue, editions, listener,
        [&editions](const std::string& path, const std::vector<TPictureSlot>& served) {
            return PhotoVerdictOf(path, served, editions);
        });
    clearProgress();
    progress.clear();
    PrintLine(SummaryText(report));
    // Warnings and notes do not affect this; only the report's Passed decides between 0 and 1.
    int status = report.Passed() ? exSuccess : exFailed;

    if (!sheet.isEmpty()) {
        // Uses the same index order as the editions list above.
        const TEditionPlaces& places = editions[edition == QLatin1String("plain") ? 1 : 0];
        QStringList counts;
        // Only counts that are not zero make it into the title; with neither, the title says
        // everything is as it should be.
        if (const int errors = report.Count(TSeverity::Error))
            counts << tr("%n error(s)", nullptr, errors);
        if (const int warnings = report.Count(TSeverity::Warning))
            counts << tr("%n warning(s)", nullptr, warnings);
        const QString title =
            tr("The folder %1 %2: %3")
                .arg(QString::fromUtf8(PictureFolder.data(), qsizetype(PictureFolder.size())),
                     InEditionText(places.Name),
                     counts.isEmpty() ? tr("everything as it should be")
                                      : counts.join(QStringLiteral(", ")));
        // A PDF is drawn straight to bytes, while PNG and JPEG are drawn as an image first and
        // then encoded.
        const QByteArray bytes =
            std::strcmp(sheetFormat, "PDF") == 0
                ? DrawContactSheetPdf(places, report, title)
                : SheetBytes(DrawContactSheet(catalogue, places, report, title), sheetFormat);
        // An empty result is passed on as ENOMEM, so a sheet that could not be drawn is reported
        // through the same write-failure text.
        const int error = bytes.isEmpty() ? ENOMEM
                                          : WriteWholeFile(LocalFileName(sheet), bytes.constData(),
                                                           size_t(bytes.size()), wmReplace);
        if (error != 0) {
            PrintLine(
                tr("%1: cannot write the sheet %2: %3").arg(name, sheet, WriteFailureText(error)),
                true);
            // A sheet that cannot be written overrides a passing check with status 1.
            return exFailed;
        }
        PrintLine(tr("the sheet is drawn in %1").arg(sheet));
    }
    // The check's status holds even when the sheet was written.
    return status;
}

}   // namespace

// HasOption looks only for --sheet, so a plain check runs without a GUI application.
int main(int argc, char** argv)
{
    // the sheet draws text, which needs a GUI application
    return RunTool(argc, argv, QStringLiteral("seedquiz-check"), HasOption(argc, argv, "--sheet"),
                   CheckMain::Run);
}
