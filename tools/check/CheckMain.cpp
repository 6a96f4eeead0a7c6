// seedquiz-check [FOLDER] [--sheet FILE.png [--edition themed|plain]]
// Run where the quiz runs (or name that folder): says what the quiz will do with each picture
// in obr, and can draw the folder as the quiz shows it.

#include "CheckText.h"
#include "ContactSheet.h"
#include "PictureFolderCheck.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"
#include "ToolArguments.h"
#include "ToolLanguage.h"
#include "ToolMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <unistd.h>

#include <cerrno>
#include <string>

namespace {

class CheckMain {
    Q_DECLARE_TR_FUNCTIONS(CheckMain)

public:
    static int Run(const QStringList& arguments);
    static QString Usage();
};

QString CheckMain::Usage()
{
    return tr(
        "Usage: seedquiz-check [FOLDER] [--sheet FILE.png [--edition themed|plain]]\n"
        "\n"
        "Checks the pictures in FOLDER/obr (FOLDER is the working directory when not given),\n"
        "the folder the quiz reads when it is started in FOLDER. One line for each finding,\n"
        "then a summary line.\n"
        "\n"
        "Errors are pictures the quiz cannot show: it answers them with an error box\n"
        "(missing, unreadable, not a JPEG picture, damaged beyond its header, too large).\n"
        "Warnings are pictures it shows, but not as they should look: cut off, small, rotated,\n"
        "damaged (only part of it shows), slow. Notes concern files the quiz never reads.\n"
        "\n"
        "  --sheet FILE.png   also draws the folder as the quiz shows it: every seed's four\n"
        "                     pictures with its number and name, slots with a finding marked\n"
        "  --edition NAME     the quiz window the sheet follows: themed (seedquiz, the default)\n"
        "                     or plain (seedquiz-plain)\n"
        "  --help             shows this text\n"
        "\n"
        "Exit status:\n"
        "  0  every picture the quiz names can be shown (there may be warnings and notes)\n"
        "  1  at least one cannot, or the check or the sheet could not be finished\n"
        "  2  wrong usage, or FOLDER cannot be entered\n");
}

int CheckMain::Run(const QStringList& arguments)
{
    const QString name = QStringLiteral("seedquiz-check");
    const QCommandLineOption sheetOption(QStringLiteral("sheet"), QString(), QStringLiteral("FILE"));
    const QCommandLineOption editionOption(QStringLiteral("edition"), QString(),
        QStringLiteral("NAME"), QStringLiteral("themed"));
    QCommandLineParser parser;
    if (const auto done = ParseToolArguments(parser, {sheetOption, editionOption}, arguments,
            name, Usage()))
        return *done;
    const QStringList folders = parser.positionalArguments();
    if (folders.size() > 1)
        return Misuse(name, tr("give one folder at most, not %1").arg(folders.join(QStringLiteral(" "))));
    const QString folder = folders.value(0);
    QString sheet = parser.value(sheetOption);
    const QString edition = parser.value(editionOption);
    if (edition != QLatin1String("themed") && edition != QLatin1String("plain"))
        return Misuse(name, tr("there is no edition %1; it is themed or plain").arg(edition));
    if (parser.isSet(editionOption) && !parser.isSet(sheetOption))
        return Misuse(name, tr("--edition chooses the window of the sheet; give --sheet FILE.png too"));
    if (parser.isSet(sheetOption) && sheet.isEmpty())
        return Misuse(name, tr("--sheet needs the name of the file to draw"));
    // the sheet's path is the teacher's, from where the check was started
    if (!sheet.isEmpty())
        sheet = QDir::current().absoluteFilePath(sheet);
    if (!folder.isEmpty()) {
        const std::string path = LocalFileName(folder);
        if (path.empty() || ::chdir(path.c_str()) != 0) {
            PrintLine(tr("%1: cannot enter %2: %3")
                          .arg(name, folder, SystemReason(path.empty() ? ENOENT : errno)),
                true);
            return exMisuse;
        }
    }
    const std::vector<TEditionPlaces> editions = {
        PicturePlacesOf("themed", ThemedQuizWindow()),
        PicturePlacesOf("plain", PlainQuizWindow()),
    };
    const TSeedCatalogue catalogue;
    const TFolderReport report = CheckPictureFolder(catalogue, editions);
    for (const TFinding& finding : report.Findings)
        PrintLine(FindingText(finding));
    PrintLine(SummaryText(report));
    int status = report.Passed() ? exSuccess : exFailed;

    if (!sheet.isEmpty()) {
        const TEditionPlaces& places = editions[edition == QLatin1String("plain") ? 1 : 0];
        const QString title = tr("%1 as %2 shows it: %n error(s), ", nullptr,
                                  report.Count(TSeverity::Error))
                                  .arg(QString::fromUtf8(PictureFolder.data(),
                                           qsizetype(PictureFolder.size())),
                                      EditionText(places.Name)) +
            tr("%n warning(s)", nullptr, report.Count(TSeverity::Warning));
        const QImage image = DrawContactSheet(catalogue, places, report, title);
        if (image.isNull() || !image.save(sheet, "PNG")) {
            PrintLine(tr("seedquiz-check: cannot write the sheet %1").arg(sheet), true);
            return exFailed;
        }
        PrintLine(tr("sheet: %1").arg(sheet));
    }
    return status;
}

}   // namespace

int main(int argc, char** argv)
{
    // the sheet draws text, which needs a GUI application
    return RunTool(argc, argv, QStringLiteral("seedquiz-check"), HasOption(argc, argv, "--sheet"),
        CheckMain::Run);
}
