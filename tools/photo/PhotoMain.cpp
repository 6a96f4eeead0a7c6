// seedquiz-photo [--force] SEED SLOT PHOTO
// Prepares a photograph for one picture slot of one seed and checks the result.

#include "CheckText.h"
#include "FileWrite.h"
#include "PhotoPreparer.h"
#include "PictureFolderCheck.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"
#include "ToolArguments.h"
#include "ToolLanguage.h"
#include "ToolMain.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <new>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

class PhotoMain {
    Q_DECLARE_TR_FUNCTIONS(PhotoMain)

public:
    static int Run(const QStringList& arguments);
    static QString Usage();

private:
    static int Fail(const QString& message, int status = exFailed)
    {
        PrintLine(QStringLiteral("seedquiz-photo: ") + message, true);
        return status;
    }
};

QString PhotoMain::Usage()
{
    return tr(
        "Usage: seedquiz-photo [--force] SEED SLOT PHOTO\n"
        "\n"
        "Prepares the photograph PHOTO (JPEG, HEIC, AVIF, PNG, TIFF, WebP or another format\n"
        "this computer reads) as picture SLOT (1 to 4) of seed number SEED (0 to 38): turns it\n"
        "upright as the camera marked it, makes it smaller (for slot 3 to fit 460 × 260\n"
        "whole, for the others to twice the largest size the slot is drawn at; a smaller\n"
        "photograph keeps its own size, as it would only blur), saves it as a JPEG under the\n"
        "exact name the quiz reads, and checks the result as seedquiz-check does.\n"
        "\n"
        "It writes into the folder obr in the working folder, the folder the quiz reads when\n"
        "it is started here: slot 1 is obr/0/SEED.jpg, slot 2 obr/1/SEED.jpg, slot 3\n"
        "obr/2/SEED.jpg, slot 4 obr/3/SEED.jpg. Slots that show a placeholder shared by\n"
        "several seeds (obr/neni.jpg, obr/neni2.jpg) are refused.\n"
        "\n"
        "  --force   replaces a picture that is already there (without it, nothing is replaced)\n"
        "  --help    shows this text\n"
        "\n"
        "Exit status:\n"
        "  0  the picture is written and the quiz can show it (warnings, if any, are listed)\n"
        "  1  the photograph cannot be read, the picture is there already, or it cannot be\n"
        "     written\n"
        "  2  wrong usage, or a seed and slot without a picture of their own\n");
}

bool ParseNumber(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok && !text.startsWith(QLatin1Char('+')) && value >= low && value <= high;
}

int PhotoMain::Run(const QStringList& arguments)
{
    const QString name = QStringLiteral("seedquiz-photo");
    const QCommandLineOption forceOption(QStringLiteral("force"));
    QCommandLineParser parser;
    if (const auto done = ParseToolArguments(parser, {forceOption}, arguments, name, Usage()))
        return *done;
    const bool force = parser.isSet(forceOption);
    const QStringList operands = parser.positionalArguments();
    if (operands.size() < 3)
        return Misuse(name, operands.isEmpty() ? tr("give the seed, the slot and the photograph")
                            : operands.size() == 1
                                ? tr("give the slot and the photograph after the seed")
                                : tr("give the photograph after the seed and the slot"));
    if (operands.size() > 3)
        return Misuse(name, tr("give the seed, the slot and one photograph, not also %1")
                                .arg(operands.mid(3).join(QStringLiteral(" "))));
    int seed = 0, slotNumber = 0;
    if (!ParseNumber(operands[0], 0, TSeedCatalogue::Count - 1, seed))
        return Fail(tr("there is no seed %1; seeds are numbered 0 to 38").arg(operands[0]),
                    exMisuse);
    if (!ParseNumber(operands[1], 1, 4, slotNumber))
        return Fail(tr("there is no slot %1; the slots are 1 to 4").arg(operands[1]), exMisuse);
    const TPictureSlot slot = *PictureSlotOf(slotNumber);
    const QString photoName = operands[2];
    const std::string photoPath = LocalFileName(photoName);

    const TSeedCatalogue catalogue;
    const TSeedEntry& entry = catalogue.Entry(seed);
    const QString seedName = QString::fromUtf8(entry.Name.data(), qsizetype(entry.Name.size()));
    const std::string target = OwnPicturePath(catalogue, seed, slot);
    if (target.empty())
        return Fail(tr("seed %1 (%2) has no picture of its own in slot %3: the quiz shows %4 "
                       "there, which stands in for several seeds")
                        .arg(seed)
                        .arg(seedName)
                        .arg(int(slot))
                        .arg(QString::fromStdString(catalogue.PicturePaths(seed)[slot])),
                    exMisuse);

    std::error_code ec;
    const std::string folder(PictureFolder);
    if (!fs::is_directory(folder, ec))
        return Fail(
            tr("there is no folder %1 in %2; run seedquiz-photo in the folder the quiz "
               "is started from")
                .arg(QString::fromStdString(folder), LocalText(fs::current_path(ec).string())));
    const QString targetName = QString::fromStdString(target);
    if (!force && fs::symlink_status(target, ec).type() != fs::file_type::not_found)
        return Fail(tr("%1 is there already; give --force to replace it").arg(targetName));

    const TPhoto photo = ReadPhoto(photoPath, photoName);
    if (photo.Image.isNull())
        return Fail(photo.Error);

    const std::vector<TEditionPlaces> editions = {
        PicturePlacesOf("themed", ThemedQuizWindow()),
        PicturePlacesOf("plain", PlainQuizWindow()),
    };
    const QSize box = TargetBox(slot, editions);
    const QSize size = PreparedSize(photo.Image, slot, editions);

    // written beside its place and renamed, so a failed run never leaves half a picture
    const fs::path place(target);
    if (!fs::is_directory(place.parent_path(), ec)) {
        fs::create_directory(place.parent_path(), ec);
        if (ec)
            return Fail(
                tr("cannot write %1: %2")
                    .arg(targetName, WriteFailureText(ec.default_error_condition().value())));
    }
    std::string partName = ".";
    partName += place.filename().string();
    partName += '.';
    partName += std::to_string(QCoreApplication::applicationPid());
    const fs::path part = place.parent_path() / partName;
    const std::vector<uint8_t> jpeg = PreparedJpeg(photo.Image, size);
    if (const int error = WriteWholeFile(part.string(), jpeg.data(), jpeg.size(), wmNewOnly)) {
        fs::remove(part, ec);
        return Fail(tr("cannot write %1: %2").arg(targetName, WriteFailureText(error)));
    }
    if (!force && fs::symlink_status(target, ec).type() != fs::file_type::not_found) {
        fs::remove(part, ec);
        return Fail(tr("%1 is there already; give --force to replace it").arg(targetName));
    }
    // replaces a picture already there, on Windows too
    fs::rename(part, place, ec);
    if (ec) {
        const int error = ec.default_error_condition().value();
        fs::remove(part, ec);
        return Fail(tr("cannot write %1: %2").arg(targetName, WriteFailureText(error)));
    }

    QString done = tr("%1 written for slot %2 of seed %3 (%4): %5 × %6 from a photograph of "
                      "%7 × %8")
                       .arg(targetName)
                       .arg(int(slot))
                       .arg(seed)
                       .arg(seedName)
                       .arg(size.width())
                       .arg(size.height())
                       .arg(photo.StoredSize.width())
                       .arg(photo.StoredSize.height());
    if (photo.Turned)
        done += tr(", turned the right way as the camera had marked it");
    if (size == photo.Image.size() && size.width() < box.width() && size.height() < box.height())
        done += tr(", kept at its own size: a photograph is never enlarged");
    PrintLine(done);

    bool shown = false;
    const std::vector<TFinding> findings = CheckPictureFile(target, {slot}, editions, shown);
    for (const TFinding& f : findings)
        PrintLine(FindingText(f, TAudience::Terminal));
    if (!shown)
        return exFailed;
    if (findings.empty())
        PrintLine(tr("the quiz will show %1 as it should").arg(targetName));
    return exSuccess;
}

}   // namespace

int main(int argc, char** argv)
{
    // scaling and Qt's image readers need a GUI application
    return RunTool(argc, argv, QStringLiteral("seedquiz-photo"), true, PhotoMain::Run);
}
