// seedquiz-photo [--force] SEED SLOT PHOTO | --folder FOLDER
// Prepares a photograph for one picture slot of one seed, or every photograph of a folder for
// the place its name says, and checks the result.

#include "CheckText.h"
#include "FileWrite.h"
#include "ImportPlan.h"
#include "PhotoPreparer.h"
#include "PictureFolderCheck.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"
#include "ToolArguments.h"
#include "ToolLanguage.h"
#include "ToolMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Holds the tool's entry points as static members and gives them tr() under the context PhotoMain.
class PhotoMain {
    Q_DECLARE_TR_FUNCTIONS(PhotoMain)

public:
    static int Run(const QStringList& arguments);
    static QString Usage();

private:
    static int RunFolder(const QString& folder, bool force);
    // What was written for a slot, from which photograph, turned or kept at its own size.
    static QString WrittenText(const QString& targetName, TPictureSlot slot, int seed,
                               const QString& seedName, QSize size, QSize box, const TPhoto& photo);
    // Fails when there is no obr in the working folder.
    static std::optional<int> NoPictureFolder();
    // Prints the message after the tool's name and returns the status, so callers can end with
    // return Fail(...); the status defaults to exFailed.
    static int Fail(const QString& message, int status = exFailed)
    {
        PrintLine(QStringLiteral("seedquiz-photo: ") + message, true);
        return status;
    }
};

// Its exit statuses are the values Run and RunFolder return: exSuccess, exFailed, and exMisuse for
// wrong usage or a slot without a picture of its own.
QString PhotoMain::Usage()
{
    return tr(
        "Usage: seedquiz-photo [--force] SEED SLOT PHOTO\n"
        "       seedquiz-photo [--force] --folder FOLDER\n"
        "\n"
        "Prepares the photograph PHOTO (JPEG, HEIC, AVIF, PNG, TIFF, WebP or another format\n"
        "this computer reads) as picture SLOT (1 to 4) of seed number SEED (0 to 38): turns it\n"
        "upright as the camera marked it, makes it smaller (for slot 3 to fit 460 × 260 px\n"
        "whole, for the others to twice the largest size the slot is drawn at; a smaller\n"
        "photograph keeps its own size, as it would only blur), saves it as a JPEG under the\n"
        "exact name the quiz reads, and checks the result as seedquiz-check does.\n"
        "\n"
        "It writes into the folder obr in the working folder, the folder the quiz reads when\n"
        "it is started here: slot 1 is obr/0/SEED.jpg, slot 2 obr/1/SEED.jpg, slot 3\n"
        "obr/2/SEED.jpg, slot 4 obr/3/SEED.jpg. Slots that show a placeholder shared by\n"
        "several seeds (obr/neni.jpg, obr/neni2.jpg) are refused.\n"
        "\n"
        "With --folder, every photograph in FOLDER and its subfolders goes where its name\n"
        "says: 5-1.jpg or 05_1.heic to slot 1 of seed 5, 1.jpg in a folder named by its seed\n"
        "(5, or Cizrna beraní) to slot 1 of that seed; photographs named by the seed's Czech\n"
        "name, with or without diacritics and with a number or other words after it\n"
        "(Cizrna beraní 2.jpg, cizrna-berani_3.HEIC), or in its folder, fill the seed's own\n"
        "slots in name order. Each placement is listed, and each file left with the reason\n"
        "(a name that could mean several seeds names them). The photographs are all written\n"
        "or, when one cannot be written, none.\n"
        "\n"
        "  --folder FOLDER  places every photograph of FOLDER as its name says\n"
        "  --force          replaces a picture that is already there (without it, nothing is\n"
        "                   replaced)\n"
        "  --help           shows this help\n"
        "\n"
        "Exit status:\n"
        "  0  the pictures are written and the quiz can show them (warnings, if any, are\n"
        "     listed)\n"
        "  1  a photograph cannot be read, the picture is there already, it cannot be\n"
        "     written, or a file of the folder was left\n"
        "  2  wrong usage, or a seed and slot without a picture of their own\n");
}

// Parses in base 10 and also rejects a leading "+" that toInt accepts, e.g. "+5" for a seed. The
// value is written even when the result is false.
bool ParseNumber(const QString& text, int low, int high, int& value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok && !text.startsWith(QLatin1Char('+')) && value >= low && value <= high;
}

// Returns no status when PictureFolder is a folder. Otherwise it prints why and returns exFailed
// for the caller to end with; a failed check counts as missing.
std::optional<int> PhotoMain::NoPictureFolder()
{
    std::error_code ec;
    const std::string folder(PictureFolder);
    if (fs::is_directory(folder, ec))
        return std::nullopt;
    return Fail(tr("there is no folder %1 in %2; run seedquiz-photo in the folder the quiz "
                   "is started from")
                    .arg(QString::fromStdString(folder), LocalText(fs::current_path(ec).string())));
}

// A prepared picture on its way to its place: written beside it, then renamed over it, the
// file it replaces kept aside until every picture of the batch is in place.
struct TBatchPicture {
    // Place is the final path, Part the temporary ".name.pid" beside it, and Aside
    // ".name.pid.old", which holds the file Place replaces until the batch is done.
    fs::path Place, Part, Aside;
    std::vector<uint8_t> Jpeg;
    // Placed turns true just before Part is renamed onto Place, so taking back knows which places
    // to restore. HadFile records whether anything stood at Place.
    bool Placed = false, HadFile = false;
};

// Puts every picture in its place, or none: on a failure the batch is taken back and the
// reason given (errno).
int PlaceAll(std::vector<TBatchPicture>& batch)
{
    std::error_code ec;
    // Undoes every picture marked Placed, putting the old file back or removing the new one, and
    // removes every temporary part. Its own errors go unreported so the first failure's reason is
    // kept.
    const auto takeBack = [&] {
        for (TBatchPicture& p : batch) {
            if (p.Placed) {
                if (p.HadFile)
                    fs::rename(p.Aside, p.Place, ec);
                else
                    fs::remove(p.Place, ec);
            }
            fs::remove(p.Part, ec);
        }
    };
    // All parts are written before any place is touched, so a failed write changes nothing at the
    // places.
    for (TBatchPicture& p : batch) {
        if (const int error =
                WriteWholeFile(p.Part.string(), p.Jpeg.data(), p.Jpeg.size(), wmNewOnly)) {
            takeBack();
            return error;
        }
    }
    for (TBatchPicture& p : batch) {
        // symlink_status does not follow a link, so a link at the place is itself set aside. A
        // folder or any other kind of entry stops the batch with EISDIR.
        const fs::file_type type = fs::symlink_status(p.Place, ec).type();
        p.HadFile = type != fs::file_type::not_found;
        if (p.HadFile && type != fs::file_type::regular && type != fs::file_type::symlink) {
            takeBack();
            return EISDIR;
        }
        if (p.HadFile) {
            fs::rename(p.Place, p.Aside, ec);
            if (ec) {
                const int error = ec.default_error_condition().value();
                takeBack();
                return error;
            }
        }
        // Set before the rename so that, if it fails, taking back moves the file set aside back
        // into its place.
        p.Placed = true;
        fs::rename(p.Part, p.Place, ec);
        if (ec) {
            const int error = ec.default_error_condition().value();
            takeBack();
            return error;
        }
    }
    // The replaced files are deleted only once every picture is in place.
    for (const TBatchPicture& p : batch)
        fs::remove(p.Aside, ec);
    return 0;
}

int PhotoMain::RunFolder(const QString& folder, bool force)
{
    if (!QFileInfo(folder).isDir())
        return Fail(tr("there is no folder %1").arg(QDir::toNativeSeparators(folder)));
    if (const auto missing = NoPictureFolder())
        return *missing;
    // Planned by names alone; photographs are read only for the items in Placed.
    const TImportPlan plan = PlanImport({folder});
    QStringList left;
    // Every unplaced or left file is reported as left, and any of them makes the run exit with
    // exFailed.
    for (const auto* items : {&plan.Unplaced, &plan.Left})
        for (const TImportItem& item : *items)
            left << tr("%1 left: %2").arg(QDir::toNativeSeparators(item.Photo), item.Why);

    const TSeedCatalogue catalogue;
    // The picture places of the two quiz layouts, used to refuse, size and check each photograph.
    const std::vector<TEditionPlaces> editions = {
        PicturePlacesOf("themed", ThemedQuizWindow()),
        PicturePlacesOf("plain", PlainQuizWindow()),
    };
    std::vector<TBatchPicture> batch;
    QStringList placed;
    std::vector<std::pair<std::string, TPictureSlot>> written;
    std::error_code ec;
    // The process number in the temporary names keeps two runs from writing the same part.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // A photograph that fails any step joins the left lines and the loop goes on, so only the rest
    // are written.
    for (const TImportItem& item : plan.Placed) {
        const QString photoName = QDir::toNativeSeparators(item.Photo);
        // Items in Placed have slots 1 to 4 from PlanImport or PlaceChosen, so the dereference
        // expects PictureSlotOf to accept them.
        const TPictureSlot slot = *PictureSlotOf(item.Slot);
        const TSeedEntry& entry = catalogue.Entry(item.Seed);
        const QString seedName = QString::fromUtf8(entry.Name.data(), qsizetype(entry.Name.size()));
        // An empty path means the slot shows a placeholder several seeds share, which this tool
        // never writes.
        const std::string target = OwnPicturePath(catalogue, item.Seed, slot);
        if (target.empty()) {
            left << tr("%1 left: %2")
                        .arg(photoName,
                             tr("seed %1 (%2) has no picture of its own in slot %3: the quiz "
                                "shows %4 there, which stands in for several seeds")
                                 .arg(item.Seed)
                                 .arg(seedName)
                                 .arg(item.Slot)
                                 .arg(QString::fromStdString(
                                     catalogue.PicturePaths(item.Seed)[slot])));
            continue;
        }
        const QString targetName = QString::fromStdString(target);
        // Without --force, anything at the target, even a dangling link, leaves the photograph.
        // The check happens before reading, and PlaceAll replaces whatever is there when it runs.
        if (!force && fs::symlink_status(target, ec).type() != fs::file_type::not_found) {
            left << tr("%1 left: %2")
                        .arg(photoName,
                             tr("%1 is there already; give --force to replace it").arg(targetName));
            continue;
        }
        const TPhoto photo = ReadPhoto(LocalFileName(item.Photo), photoName);
        if (photo.Image.isNull()) {
            // the reader's sentence names the photograph
            left << tr("left: %1").arg(photo.Error);
            continue;
        }
        // A non-empty sentence is the reason the photograph cannot serve this slot.
        if (const QString line = LineRefusal(photo.Image.size(), slot, editions, photoName);
            !line.isEmpty()) {
            left << tr("left: %1").arg(line);
            continue;
        }
        const QSize box = TargetBox(slot, editions);
        const QSize size = PreparedSize(photo.Image.size(), slot, editions);
        const fs::path place(target);
        TBatchPicture picture;
        picture.Place = place;
        const std::string name = place.filename().string();
        // For obr/0/5.jpg and process 1234, the part is obr/0/.5.jpg.1234 and the file set aside
        // is obr/0/.5.jpg.1234.old, both in the slot's folder so the renames stay within it.
        picture.Part = place.parent_path() / ("." + name + "." + pid.toStdString());
        picture.Aside = place.parent_path() / ("." + name + "." + pid.toStdString() + ".old");
        // Any std::exception from preparing, such as running out of memory, leaves just this
        // photograph.
        try {
            picture.Jpeg = PreparedJpeg(photo.Image, size);
        } catch (const std::exception&) {
            left << tr("%1 left: %2").arg(photoName, tr("it could not be prepared"));
            continue;
        }
        // batch, written and placed grow together, so index i names the same picture in each when
        // the results are printed.
        batch.push_back(std::move(picture));
        written.push_back({target, slot});
        // a colon, not an arrow: Windows writes a file or pipe in its ANSI code page, which
        // has no arrow
        placed << tr("%1: %2").arg(
            photoName, WrittenText(targetName, slot, item.Seed, seedName, size, box, photo));
    }

    // Missing slot folders are created before anything is written. create_directory makes one
    // level, under the PictureFolder checked above.
    for (const TBatchPicture& p : batch)
        if (!fs::is_directory(p.Place.parent_path(), ec)) {
            fs::create_directory(p.Place.parent_path(), ec);
            if (ec)
                return Fail(tr("nothing was changed: cannot write %1: %2")
                                .arg(LocalText(p.Place.string()),
                                     WriteFailureText(ec.default_error_condition().value())));
        }
    // A nonzero result is the errno-style reason PlaceAll gives after taking the batch back.
    if (const int error = PlaceAll(batch))
        return Fail(
            tr("nothing was changed: cannot write the pictures: %1").arg(WriteFailureText(error)));

    bool allShown = true;
    // Each written file is checked with its slot's findings printed under its line. A picture the
    // quiz would not show makes the run exit with exFailed.
    for (size_t i = 0; i < written.size(); ++i) {
        PrintLine(placed[qsizetype(i)]);
        bool shown = false;
        for (const TFinding& f :
             CheckPictureFile(written[i].first, {written[i].second}, editions, shown))
            PrintLine(FindingText(f, TAudience::Terminal));
        allShown = allShown && shown;
    }
    for (const QString& line : left)
        PrintLine(line);
    PrintLine(tr("%n photograph(s) placed, ", nullptr, int(written.size())) +
              tr("%n file(s) left", nullptr, int(left.size())));
    // Success needs every picture shown and no file left; a folder with no photographs and nothing
    // left therefore succeeds with none placed.
    return allShown && left.isEmpty() ? exSuccess : exFailed;
}

QString PhotoMain::WrittenText(const QString& targetName, TPictureSlot slot, int seed,
                               const QString& seedName, QSize size, QSize box, const TPhoto& photo)
{
    QString done = tr("%1 written for slot %2 of seed %3 (%4): %5 × %6 px from a photograph of "
                      "%7 × %8 px")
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
    // Notes the photograph kept its own size only when the prepared size equals the image and is
    // smaller than the slot's box both ways.
    if (size == photo.Image.size() && size.width() < box.width() && size.height() < box.height())
        done += tr(", kept at its own size: a photograph is never enlarged");
    return done;
}

int PhotoMain::Run(const QStringList& arguments)
{
    const QString name = QStringLiteral("seedquiz-photo");
    const QCommandLineOption forceOption(QStringLiteral("force"));
    const QCommandLineOption folderOption(QStringLiteral("folder"), QString(),
                                          QStringLiteral("FOLDER"));
    QCommandLineParser parser;
    // A value means the arguments were already dealt with, as help or as wrong usage, and the run
    // ends with that status.
    if (const auto done =
            ParseToolArguments(parser, {forceOption, folderOption}, arguments, name, Usage()))
        return *done;
    const bool force = parser.isSet(forceOption);
    const QStringList operands = parser.positionalArguments();
    if (parser.isSet(folderOption)) {
        // Folder mode takes no operands; mixing both forms is wrong usage.
        if (!operands.isEmpty())
            return Misuse(name, tr("give either --folder FOLDER or the seed, the slot and the "
                                   "photograph, not both"));
        if (parser.value(folderOption).isEmpty())
            return Misuse(name, tr("--folder needs the folder of the photographs"));
        return RunFolder(parser.value(folderOption), force);
    }
    // The message names what is missing after the operands given.
    if (operands.size() < 3)
        return Misuse(name, operands.isEmpty() ? tr("give the seed, the slot and the photograph")
                            : operands.size() == 1
                                ? tr("give the slot and the photograph after the seed")
                                : tr("give the photograph after the seed and the slot"));
    if (operands.size() > 3)
        return Misuse(name, tr("give the seed, the slot and one photograph, not also %1")
                                .arg(operands.mid(3).join(QStringLiteral(" "))));
    int seed = 0, slotNumber = 0;
    // The range comes from the catalogue's count, so only numbers it holds pass.
    if (!ParseNumber(operands[0], 0, TSeedCatalogue::Count - 1, seed))
        return Fail(tr("there is no seed %1; seeds are numbered 0 to 38").arg(operands[0]),
                    exMisuse);
    if (!ParseNumber(operands[1], 1, 4, slotNumber))
        return Fail(tr("there is no slot %1; the slots are 1 to 4").arg(operands[1]), exMisuse);
    // ParseNumber has limited the slot to 1 to 4, the values the dereference expects PictureSlotOf
    // to accept.
    const TPictureSlot slot = *PictureSlotOf(slotNumber);
    const QString photoName = operands[2];
    const std::string photoPath = LocalFileName(photoName);

    const TSeedCatalogue catalogue;
    const TSeedEntry& entry = catalogue.Entry(seed);
    const QString seedName = QString::fromUtf8(entry.Name.data(), qsizetype(entry.Name.size()));
    // A slot showing a shared placeholder is refused as wrong usage with exMisuse, before the
    // picture folder or the photograph is looked at.
    const std::string target = OwnPicturePath(catalogue, seed, slot);
    if (target.empty())
        return Fail(tr("seed %1 (%2) has no picture of its own in slot %3: the quiz shows %4 "
                       "there, which stands in for several seeds; a photograph for all of them "
                       "goes in the picture workspace (seedquiz-pictures), on that placeholder")
                        .arg(seed)
                        .arg(seedName)
                        .arg(int(slot))
                        .arg(QString::fromStdString(catalogue.PicturePaths(seed)[slot])),
                    exMisuse);

    std::error_code ec;
    // Checked after the arguments, so wrong usage is reported first.
    if (const auto missing = NoPictureFolder())
        return *missing;
    const QString targetName = QString::fromStdString(target);
    // Checked before the photograph is read, to refuse early; it is checked again just before the
    // rename.
    if (!force && fs::symlink_status(target, ec).type() != fs::file_type::not_found)
        return Fail(tr("%1 is there already; give --force to replace it").arg(targetName));

    const TPhoto photo = ReadPhoto(photoPath, photoName);
    if (photo.Image.isNull())
        return Fail(photo.Error);

    const std::vector<TEditionPlaces> editions = {
        PicturePlacesOf("themed", ThemedQuizWindow()),
        PicturePlacesOf("plain", PlainQuizWindow()),
    };
    if (const QString line = LineRefusal(photo.Image.size(), slot, editions, photoName);
        !line.isEmpty())
        return Fail(line);
    const QSize box = TargetBox(slot, editions);
    const QSize size = PreparedSize(photo.Image.size(), slot, editions);

    // written beside its place and renamed, so a failed run never leaves half a picture
    const fs::path place(target);
    if (!fs::is_directory(place.parent_path(), ec)) {
        fs::create_directory(place.parent_path(), ec);
        if (ec)
            return Fail(
                tr("cannot write %1: %2")
                    .arg(targetName, WriteFailureText(ec.default_error_condition().value())));
    }
    // The part is named ".NAME.PID" in the target's own folder, so the rename below stays within
    // that folder.
    std::string partName = ".";
    partName += place.filename().string();
    partName += '.';
    partName += std::to_string(QCoreApplication::applicationPid());
    const fs::path part = place.parent_path() / partName;
    const std::vector<uint8_t> jpeg = PreparedJpeg(photo.Image, size);
    // A failed write removes the partial part, so nothing is left beside the place.
    if (const int error = WriteWholeFile(part.string(), jpeg.data(), jpeg.size(), wmNewOnly)) {
        fs::remove(part, ec);
        return Fail(tr("cannot write %1: %2").arg(targetName, WriteFailureText(error)));
    }
    // A file may have appeared while the photograph was read and prepared, and the rename would
    // replace it, so without --force it is checked once more.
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

    PrintLine(WrittenText(targetName, slot, seed, seedName, size, box, photo));

    // shown comes back true when the quiz would show the picture; findings may still hold warnings
    // then.
    bool shown = false;
    const std::vector<TFinding> findings = CheckPictureFile(target, {slot}, editions, shown);
    for (const TFinding& f : findings)
        PrintLine(FindingText(f, TAudience::Terminal));
    // The findings already say why, so the run ends with exFailed without a further message.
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
