/*
 * Turns the folder check's findings and report into the translated sentences shown in the terminal
 * and in the quiz window. Finding chooses its text by the finding's kind and then by its flags:
 * whether a folder or a file is meant, whether seedquiz-photo's verdict is known, and the
 * audience, where the window's wording names its own keys and the terminal's names seedquiz-photo.
 * Helpers build the shared pieces: slot lists, turn descriptions, JPEG variants, format names and
 * the closing advice. The free functions at the end are the only public entry points and call
 * straight into the class, which keeps every string under one translation context.
 */
#include "CheckText.h"

#include "ToolLanguage.h"

#include <QCoreApplication>

#include <cerrno>
#include <filesystem>

namespace {

// A class with only static members, so Q_DECLARE_TR_FUNCTIONS gives every sentence the CheckText
// context for translators.
class CheckText {
    Q_DECLARE_TR_FUNCTIONS(CheckText)

public:
    static QString Finding(const TFinding& f, TAudience audience);
    static QString Summary(const TFolderReport& report);
    static QString Label(TFindingKind kind);
    static QString Edition(const std::string& edition);
    static QString InEdition(const std::string& edition);

private:
    static QString Where(const TFinding& f);
    static QString Turned(long orientation);

public:
    static QString Variant(TJpegVariant variant);
    static QString FormatName(const std::string& format);

private:
    static QString Reason(const TFinding& f);
    static QString Replace(TAudience audience, bool missing = false);
    static QString Misnamed(const TFinding& f, TAudience audience);
};

// Converts a std::string with QString::fromStdString, which reads the bytes as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Borrows the CheckText context, so 640 by 480 reads "640 × 480 px" in the same translation as the
// sentences around it.
QString Size(int w, int h)
{
    return CheckText::tr("%1 × %2 px").arg(w).arg(h);
}

// A name that is neither themed nor plain is shown as it stands, untranslated.
QString CheckText::InEdition(const std::string& edition)
{
    if (edition == "themed")
        return tr("in the themed edition (seedquiz)");
    if (edition == "plain")
        return tr("in the plain edition (seedquiz-plain)");
    return Q(edition);
}

QString CheckText::Edition(const std::string& edition)
{
    if (edition == "themed")
        return tr("the themed edition (seedquiz)");
    if (edition == "plain")
        return tr("the plain edition (seedquiz-plain)");
    return Q(edition);
}

// "in slot 3", "in slots 1 and 2", "in slot 4 of the plain edition (seedquiz-plain)"
QString CheckText::Where(const TFinding& f)
{
    QString numbers;
    for (size_t i = 0; i < f.Slots.size(); ++i) {
        if (i > 0)
            numbers += i + 1 == f.Slots.size() ? tr(" and ") : QStringLiteral(", ");
        numbers += QString::number(int(f.Slots[i]));
    }
    QString where =
        f.Slots.size() > 1 ? tr("in slots %1").arg(numbers) : tr("in slot %1").arg(numbers);
    for (const std::string& edition : f.Editions)
        where += edition == "themed"  ? tr(" of the themed edition (seedquiz)")
                 : edition == "plain" ? tr(" of the plain edition (seedquiz-plain)")
                                      : QStringLiteral(" (%1)").arg(Q(edition));
    return where;
}

// Values 5 and 7 share one wording; every value not listed, 6 and 8 among them, reads "on its
// side".
QString CheckText::Turned(long orientation)
{
    switch (orientation) {
    case 2:
        return tr("mirrored");
    case 3:
        return tr("upside down");
    case 4:
        return tr("mirrored and upside down");
    case 5:
    case 7:
        return tr("mirrored and on its side");
    default:
        return tr("on its side");
    }
}

// jvNone and jvOther fall through to the general wording, as would any value outside the switch.
QString CheckText::Variant(TJpegVariant variant)
{
    switch (variant) {
    case jvTwelveBit:
        return tr("a 12-bit JPEG");
    case jvLossless:
        return tr("a lossless JPEG");
    case jvHierarchical:
        return tr("a hierarchical JPEG");
    case jvArithmetic:
        return tr("a JPEG with arithmetic coding");
    case jvJpegLs:
        return tr("a JPEG-LS file");
    case jvDnl:
        return tr("a JPEG that gives its height only after the picture data (a DNL marker)");
    case jvNone:
    case jvOther:
        break;
    }
    return tr("an unusual kind of JPEG");
}

// Names are matched exactly and case-sensitively; any other name is quoted inside a general
// sentence.
QString CheckText::FormatName(const std::string& format)
{
    if (format == "PNG")
        return tr("a PNG picture");
    if (format == "GIF")
        return tr("a GIF picture");
    if (format == "TIFF")
        return tr("a TIFF picture");
    if (format == "WebP")
        return tr("a WebP picture");
    if (format == "BMP")
        return tr("a BMP picture");
    if (format == "HEIC")
        return tr("a HEIC picture");
    if (format == "AVIF")
        return tr("an AVIF picture");
    if (format == "HEIF")
        return tr("a HEIF picture");
    return tr("a picture in the %1 format").arg(Q(format));
}

// A SystemError of 0 means no system call failed, so the file itself is not an ordinary one.
QString CheckText::Reason(const TFinding& f)
{
    if (f.SystemError != 0)
        return SystemReason(f.SystemError);
    return tr("it is not an ordinary file");
}

// The next step for a picture that has to go, or for one that is not there: in the window,
// its own keys
QString CheckText::Replace(TAudience audience, bool missing)
{
    if (missing)
        return audience == TAudience::Window
                   ? tr("add a photograph in its place (press Enter) or restore the drawing "
                        "(Delete)")
                   : tr("add a photograph in its place, prepared by seedquiz-photo");
    return audience == TAudience::Window
               ? tr("replace it with a photograph (press Enter) or restore the drawing (Delete)")
               : tr("replace it with a photograph prepared by seedquiz-photo");
}

// A file under a wrong name: renamed only when that makes a picture the quiz reads, prepared
// anew when it is another kind of picture; never over a picture already there.
QString CheckText::Misnamed(const TFinding& f, TAudience audience)
{
    const QString path = LocalText(f.Path);
    const QString wanted = Q(f.Message);
    const bool window = audience == TAudience::Window;
    const QString kind = f.Format.empty() ? tr("a file of another kind") : FormatName(f.Format);
    if (f.RenameShows && f.NameTaken)
        return tr("%1 is misnamed: the quiz never reads it, it reads %2, which is there "
                  "already; delete %1, or replace %2 with it")
            .arg(path, wanted);
    if (f.RenameShows)
        return (window ? tr("%1 is misnamed: the quiz never reads it, it reads %2; rename it in "
                            "the file manager")
                       : tr("%1 is misnamed: the quiz never reads it, it reads %2; rename it"))
            .arg(path, wanted);
    if (f.NameTaken)
        return tr("%1 is misnamed and is %3: the quiz never reads it, it reads %2, which is there "
                  "already; delete %1 if it is not needed")
            .arg(path, wanted, kind);
    return (window ? tr("%1 is misnamed and is %3: the quiz never reads it, and renamed to %2 it "
                        "would show an error; choose it as the photograph for %2 (press Enter "
                        "there), then delete %1")
                   : tr("%1 is misnamed and is %3: the quiz never reads it, and renamed to %2 it "
                        "would show an error; prepare %2 from it with seedquiz-photo, then "
                        "delete %1"))
        .arg(path, wanted, kind);
}

// Every kind returns from inside the switch; the bare path at the end is reached only for a value
// outside the enumeration.
QString CheckText::Finding(const TFinding& f, TAudience audience)
{
    const QString path = LocalText(f.Path);
    const QString says = Q(f.Message);
    const bool window = audience == TAudience::Window;
    switch (f.Kind) {
    case TFindingKind::Missing:
        // A finding on the picture folder itself means no pictures at all; its Message holds the
        // folder where the check looked.
        if (f.Path == PictureFolder)
            return tr("there is no folder %1 in %2: the quiz will show no pictures at all; run the "
                      "check in the folder the quiz is started from")
                .arg(path, LocalText(f.Message));
        // For a missing folder, Number carries how many pictures it should hold, which drives the
        // %n plural.
        if (f.Folder)
            return tr("the folder %1 is missing: the quiz will show an error instead of each of "
                      "its %n picture(s); copy it from the drawings, or add its pictures one by "
                      "one",
                      nullptr, int(f.Number))
                .arg(path);
        // a misnamed file beside it is its picture: one piece of advice for both
        if (!f.NearMiss.empty() && f.RenameShows)
            return (window ? tr("%1 is missing, but %2 is there: rename it to %3 in the file "
                                "manager")
                           : tr("%1 is missing, but %2 is there: rename it to %3"))
                .arg(path, LocalText(f.NearMiss),
                     Q(std::filesystem::path(f.Path).filename().string()));
        if (!f.NearMiss.empty())
            return (window ? tr("%1 is missing, and %2 beside it is %3, which the quiz cannot "
                                "show even renamed: press Enter and choose %2 as the photograph "
                                "for the place, then delete %2")
                           : tr("%1 is missing, and %2 beside it is %3, which the quiz cannot "
                                "show even renamed: prepare %1 from it with seedquiz-photo, then "
                                "delete %2"))
                .arg(path, LocalText(f.NearMiss),
                     f.Format.empty() ? tr("a file of another kind") : FormatName(f.Format));
        // The message is the error the quiz will show, quoted so the teacher can recognise it on
        // the screen.
        return tr("%1 is missing: the quiz will show the error “%2” instead; %3")
            .arg(path, says, Replace(audience, true));
    case TFindingKind::Unreadable:
        // The same plural on Number as for a missing folder; the window's text sends the teacher
        // to the administrator, while the terminal's assumes they can change the permissions
        // themselves.
        if (f.Folder)
            return (window ? tr("the folder %1 cannot be read (%2): the quiz will show an error "
                                "instead of each of its %n picture(s); ask the computer "
                                "administrator to let everyone read it",
                                nullptr, int(f.Number))
                           : tr("the folder %1 cannot be read (%2): the quiz will show an error "
                                "instead of each of its %n picture(s); let everyone read it",
                                nullptr, int(f.Number)))
                .arg(path, Reason(f));
        // a folder or a device in a picture's place: being allowed to read it would not help
        if (f.SystemError == 0 || f.SystemError == EISDIR)
            return (window ? tr("in the place of %1 there is a folder or another kind of file, "
                                "not a picture: the quiz will show the error “%2” instead; first "
                                "move it elsewhere in the file manager, then %3")
                           : tr("in the place of %1 there is a folder or another kind of file, "
                                "not a picture: the quiz will show the error “%2” instead; first "
                                "move it elsewhere, then %3"))
                .arg(path, says, Replace(audience, true));
        // Reason gives the system's own words, or says it is not an ordinary file when no error
        // code is set.
        return (window ? tr("%1 cannot be read (%2): the quiz will show the error “%3” instead; "
                            "ask the computer administrator to let everyone read it, or %4")
                       : tr("%1 cannot be read (%2): the quiz will show the error “%3” instead; "
                            "let everyone read it, or %4"))
            .arg(path, Reason(f), says, Replace(audience));
    case TFindingKind::Empty:
        return tr("%1 is an empty file (0 bytes): the quiz will show the error “%2” instead; %3")
            .arg(path, says, Replace(audience));
    // Outside the window the advice is to save the picture again in a picture program, not
    // seedquiz-photo.
    case TFindingKind::Unsupported:
        if (window)
            return tr("%1 is %2, which the quiz cannot show: it will show the error “%3” "
                      "instead; %4")
                .arg(path, Variant(f.Variant), says, Replace(audience));
        return tr("%1 is %2, which the quiz cannot show: it will show the error “%3” instead; "
                  "save the picture again as an ordinary JPEG in a picture program")
            .arg(path, Variant(f.Variant), says);
    case TFindingKind::NotJpeg:
        // seedquiz-photo's verdict on this very file, when it was asked (the window's own
        // step, choosing a photograph, holds for any file)
        if (!f.Format.empty() && window)
            return tr("%1 is %2, not a JPEG: the quiz will show the error “%3” instead; %4")
                .arg(path, FormatName(f.Format), says, Replace(audience));
        // PhotoTurns is tested before PhotoTakes because it promises more, the right orientation
        // as well as the conversion.
        if (!f.Format.empty() && f.PhotoTurns)
            return tr("%1 is %2, not a JPEG: the quiz will show the error “%3” instead; "
                      "seedquiz-photo turns it into a JPEG and saves it the right way round")
                .arg(path, FormatName(f.Format), says);
        if (!f.Format.empty() && f.PhotoTakes)
            return tr("%1 is %2, not a JPEG: the quiz will show the error “%3” instead; "
                      "seedquiz-photo turns it into a JPEG")
                .arg(path, FormatName(f.Format), says);
        if (!f.Format.empty() && !f.PhotoRefusal.empty())
            return tr("%1 is %2, not a JPEG: the quiz will show the error “%3” instead, and "
                      "seedquiz-photo cannot turn it into a JPEG either: %4")
                .arg(path, FormatName(f.Format), says, Q(f.PhotoRefusal));
        if (!f.Format.empty())
            return tr("%1 is %2, not a JPEG: the quiz will show the error “%3” instead; try "
                      "turning it into a JPEG with seedquiz-photo")
                .arg(path, FormatName(f.Format), says);
        // With no format recognised the file is not treated as a picture at all.
        return tr("%1 is not a picture: the quiz will show the error “%2” instead; %3")
            .arg(path, says, Replace(audience));
    // The window always offers replacing; in the terminal the advice depends on whether
    // seedquiz-photo's verdict is known and what it was.
    case TFindingKind::TooLarge:
        if (window)
            return tr("%1 is too large: the quiz will show the error “%2” instead; %3")
                .arg(path, says, Replace(audience));
        if (f.PhotoTakes)
            return tr("%1 is too large: the quiz will show the error “%2” instead; seedquiz-photo "
                      "makes it smaller")
                .arg(path, says);
        if (!f.PhotoRefusal.empty())
            return tr("%1 is too large: the quiz will show the error “%2” instead, and "
                      "seedquiz-photo cannot take it either; make it smaller in a picture program")
                .arg(path, says);
        // without seedquiz-photo's verdict, only a new photograph is advised
        return tr("%1 is too large: the quiz will show the error “%2” instead; make it smaller "
                  "in a picture program, or %3")
            .arg(path, says, Replace(audience));
    // The message "memory" is the only reason given a wording of its own; any other gives the
    // short sentence.
    case TFindingKind::Unchecked:
        if (f.Message == "memory")
            return tr("%1 could not be checked: there was not enough memory").arg(path);
        return tr("%1 could not be checked").arg(path);
    // PartShown picks between the top part of the picture and none of it for a damaged picture the
    // quiz will show with an error.
    case TFindingKind::Damaged:
        if (f.Severity == TSeverity::Error && f.PartShown)
            return (window ? tr("%1 is damaged: the quiz will show the error “%2” and only the "
                                "top part of the picture; %3")
                           : tr("%1 is damaged: the quiz will show the error “%2” and only the "
                                "top part of the picture; copy it again, or %3"))
                .arg(path, says, Replace(audience));
        if (f.Severity == TSeverity::Error)
            return (window ? tr("%1 is damaged: the quiz will show the error “%2” and nothing "
                                "of the picture; %3")
                           : tr("%1 is damaged: the quiz will show the error “%2” and nothing "
                                "of the picture; copy it again, or %3"))
                .arg(path, says, Replace(audience));
        // the copy stopped early: how much of the bottom is grey is what the pupils miss
        if (f.GreyPercent > 0)
            return (window ? tr("%1 is damaged: its data stops early, and the quiz will show the "
                                "bottom %2 % of it grey; %3")
                           : tr("%1 is damaged: its data stops early, and the quiz will show the "
                                "bottom %2 % of it grey; copy it again, or %3"))
                .arg(path)
                .arg(f.GreyPercent)
                .arg(Replace(audience));
        return (window ? tr("%1 is damaged: the quiz will show part of it smeared or grey; %2")
                       : tr("%1 is damaged: the quiz will show part of it smeared or grey; copy "
                            "it again, or %2"))
            .arg(path, Replace(audience));
    // The args fill the placeholders in number order: %1 the path, %2 the slots, %3 the file's
    // size, %4 the drawn size, though the text shows %3 before %2.
    case TFindingKind::Line:
        // a photograph of such a shape stays a line however it is prepared
        return tr("%1 (%3) is a mere strip: %2 the quiz will draw it %4, a line at most, and the "
                  "pupils will see nothing of it; use a photograph of the seed, not a strip")
            .arg(path, Where(f), Size(f.Width, f.Height), Size(f.ShownWidth, f.ShownHeight));
    // Here %3 is the size that will be seen and %4 the file's own size, and %5 the advice, added
    // only when seedquiz-photo would take the file.
    case TFindingKind::CutOff:
        // a picture seedquiz-photo would refuse for its damage is promised nothing
        if (!f.PhotoTakes)
            return (f.Middle ? tr("%1 (%4) is cut off: only its middle %3 will be seen %2")
                             : tr("%1 (%4) is cut off: only its top left corner %3 will be seen "
                                  "%2"))
                .arg(path, Where(f), Size(f.ShownWidth, f.ShownHeight), Size(f.Width, f.Height));
        return (f.Middle ? tr("%1 (%4) is cut off: only its middle %3 will be seen %2; %5")
                         : tr("%1 (%4) is cut off: only its top left corner %3 will be seen %2; "
                              "%5"))
            .arg(path, Where(f), Size(f.ShownWidth, f.ShownHeight), Size(f.Width, f.Height),
                 window ? tr("replace it with a photograph (press Enter): it is made to fit")
                        : tr("seedquiz-photo makes it fit"));
    // %3 is the size drawn and %4 the slot's size, so the teacher sees how much room is left
    // empty.
    case TFindingKind::Small:
        return (window ? tr("%1 (%3) is small %2, a slot of %4: the quiz never enlarges a "
                            "picture; replace it with a larger photograph (press Enter)")
                       : tr("%1 (%3) is small %2, a slot of %4: the quiz never enlarges a "
                            "picture; use a larger photograph"))
            .arg(path, Where(f), Size(f.ShownWidth, f.ShownHeight),
                 Size(f.SlotWidth, f.SlotHeight));
    // For a rotated picture Number carries the orientation value that Turned describes.
    case TFindingKind::Rotated:
        if (!f.PhotoTakes)
            return tr("%1 is rotated: the quiz will show it %2").arg(path, Turned(f.Number));
        return (window ? tr("%1 is rotated: the quiz will show it %2; replace it with the same "
                            "photograph (press Enter): it is saved the right way round")
                       : tr("%1 is rotated: the quiz will show it %2; seedquiz-photo saves it "
                            "the right way round"))
            .arg(path, Turned(f.Number));
    // Without seedquiz-photo's verdict the text only describes the wait and gives no advice.
    case TFindingKind::Slow:
        if (!f.PhotoTakes)
            return tr("%1 is slow: it is very large (%2), and each question that shows it will "
                      "make the pupils wait a moment")
                .arg(path, Size(f.Width, f.Height));
        return (window ? tr("%1 is slow: it is very large (%2), and each question that shows it "
                            "will make the pupils wait a moment; replace it with a photograph "
                            "(press Enter): it is made smaller")
                       : tr("%1 is slow: it is very large (%2), and each question that shows it "
                            "will make the pupils wait a moment; seedquiz-photo makes it "
                            "smaller"))
            .arg(path, Size(f.Width, f.Height));
    // A Message equal to the picture folder marks the folder itself as misnamed; its Message then
    // holds the name the quiz reads.
    case TFindingKind::Misnamed:
        if (f.Message == PictureFolder)
            return tr("the folder %1 is misnamed: the quiz reads only %2; rename it")
                .arg(path, says);
        return Misnamed(f, audience);
    // Extra files are notes: the quiz never reads them, so the only advice is to move them out.
    case TFindingKind::Extra:
        return tr("%1 is never read: it is not one of the names the quiz reads; move it out of "
                  "the folder %2 if it is not needed")
            .arg(path, Q(std::string(PictureFolder)));
    }
    return path;
}

// A missing folder takes precedence over every other outcome; otherwise a failing report names
// Named minus Good, so 40 named with 37 good reads "3 of the 40".
QString CheckText::Summary(const TFolderReport& report)
{
    QString line;
    if (report.FolderMissing)
        line = tr("FAILED: there is no folder %1, so the quiz will show none of the %n "
                  "picture(s) it reads",
                  nullptr, report.Named)
                   .arg(Q(std::string(PictureFolder)));
    else if (report.Passed())
        line = tr("OK: the quiz will show all %n picture(s) it reads", nullptr, report.Named);
    else
        line = tr("FAILED: the quiz will show an error instead of %1 of the %n picture(s) it "
                  "reads",
                  nullptr, report.Named)
                   .arg(report.Named - report.Good);
    // Warnings and notes are appended only when they exist, so a clean folder gets a single short
    // line.
    if (const int warnings = report.Count(TSeverity::Warning))
        line += tr("; %n warning(s)", nullptr, warnings);
    if (const int notes = report.Count(TSeverity::Note))
        line += tr("; %n note(s)", nullptr, notes);
    return line;
}

// One or two words for each kind; "never read" stands for Extra, matching the help's wording for
// notes.
QString CheckText::Label(TFindingKind kind)
{
    switch (kind) {
    case TFindingKind::Missing:
        return tr("missing");
    case TFindingKind::Unreadable:
        return tr("unreadable");
    case TFindingKind::Empty:
        return tr("empty");
    case TFindingKind::Unsupported:
        return tr("not supported");
    case TFindingKind::NotJpeg:
        return tr("not a JPEG");
    case TFindingKind::TooLarge:
        return tr("too large");
    case TFindingKind::Unchecked:
        return tr("not checked");
    case TFindingKind::Damaged:
        return tr("damaged");
    case TFindingKind::Line:
        return tr("a line");
    case TFindingKind::CutOff:
        return tr("cut off");
    case TFindingKind::Small:
        return tr("small");
    case TFindingKind::Rotated:
        return tr("rotated");
    case TFindingKind::Slow:
        return tr("slow");
    case TFindingKind::Misnamed:
        return tr("misnamed");
    case TFindingKind::Extra:
        return tr("never read");
    }
    return {};
}

}   // namespace

// These wrappers are the only names outside this file; everything above sits in an anonymous
// namespace.
QString FindingText(const TFinding& finding, TAudience audience)
{
    return CheckText::Finding(finding, audience);
}

QString SummaryText(const TFolderReport& report)
{
    return CheckText::Summary(report);
}

QString FindingLabel(TFindingKind kind)
{
    return CheckText::Label(kind);
}

QString PictureFormatText(const std::string& format)
{
    return CheckText::FormatName(format);
}

QString JpegVariantText(TJpegVariant variant)
{
    return CheckText::Variant(variant);
}

QString InEditionText(const std::string& edition)
{
    return CheckText::InEdition(edition);
}

QString EditionText(const std::string& edition)
{
    return CheckText::Edition(edition);
}
