// seedquiz-check [FOLDER] [--sheet FILE.png [--edition themed|plain]]
// Run where the quiz runs (or name that folder): says what the quiz will do with each picture
// in obr, and can draw the folder as the quiz shows it.

#include "CheckText.h"
#include "ContactSheet.h"
#include "PictureFolderCheck.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"
#include "ToolLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

namespace {

class CheckMain {
    Q_DECLARE_TR_FUNCTIONS(CheckMain)

public:
    static int Run();
    static QString Usage();
};

enum TExit { exPassed = 0, exFailed = 1, exMisuse = 2 };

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

int CheckMain::Run()
{
    QString folder, sheet, edition = QStringLiteral("themed");
    bool editionGiven = false;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            std::fputs(Usage().toUtf8().constData(), stdout);
            return exPassed;
        }
        if ((arg == QLatin1String("--sheet") || arg == QLatin1String("--edition")) &&
            i + 1 < args.size()) {
            (arg == QLatin1String("--sheet") ? sheet : edition) = args[++i];
            editionGiven |= arg == QLatin1String("--edition");
        } else if (!arg.startsWith(QLatin1Char('-')) && folder.isEmpty()) {
            folder = arg;
        } else {
            std::fputs(Usage().toUtf8().constData(), stderr);
            return exMisuse;
        }
    }
    if (edition != QLatin1String("themed") && edition != QLatin1String("plain")) {
        PrintLine(tr("seedquiz-check: there is no edition %1; it is themed or plain").arg(edition),
            true);
        return exMisuse;
    }
    if (editionGiven && sheet.isEmpty()) {
        PrintLine(tr("seedquiz-check: --edition chooses the window of the sheet; give --sheet "
                     "FILE.png too"),
            true);
        return exMisuse;
    }
    // the sheet's path is the teacher's, from where the check was started
    if (!sheet.isEmpty())
        sheet = QDir::current().absoluteFilePath(sheet);
    if (!folder.isEmpty()) {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::path(folder.toStdString()), ec);
        if (ec) {
            PrintLine(tr("seedquiz-check: cannot enter %1: %2")
                          .arg(folder, QString::fromLocal8Bit(ec.message().c_str())),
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
    int status = report.Passed() ? exPassed : exFailed;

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
    // the sheet draws text, which needs a GUI application, but never a screen
    bool drawing = false;
    for (int i = 1; i < argc; ++i)
        drawing |= std::string(argv[i]) == "--sheet";
    if (drawing && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QuietQtMessages();
    try {
        const std::unique_ptr<QCoreApplication> app(
            drawing ? new QGuiApplication(argc, argv) : new QCoreApplication(argc, argv));
        InstallToolLanguage(*app);
        try {
            return CheckMain::Run();
        } catch (const std::bad_alloc&) {
            PrintLine(QCoreApplication::translate("CheckMain",
                          "seedquiz-check: the check stopped: there was not enough memory"),
                true);
        } catch (...) {
            PrintLine(QCoreApplication::translate("CheckMain",
                          "seedquiz-check: the check stopped on an unexpected failure"),
                true);
        }
    } catch (...) {
        std::fputs("seedquiz-check: the check could not start\n", stderr);
    }
    return exFailed;
}
