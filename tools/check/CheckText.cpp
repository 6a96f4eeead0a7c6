#include "CheckText.h"

#include "ToolLanguage.h"

#include <QCoreApplication>

namespace {

class CheckText {
    Q_DECLARE_TR_FUNCTIONS(CheckText)

public:
    static QString Finding(const TFinding& f);
    static QString Summary(const TFolderReport& report);
    static QString Label(TFindingKind kind);
    static QString Edition(const std::string& edition);

private:
    static QString Where(const TFinding& f);
    static QString Turned(long orientation);
    static QString Variant(TJpegVariant variant);
};

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString Size(int w, int h)
{
    return CheckText::tr("%1 × %2").arg(w).arg(h);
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
    QString where = f.Slots.size() > 1 ? tr("in slots %1").arg(numbers) : tr("in slot %1").arg(numbers);
    for (const std::string& edition : f.Editions)
        where += edition == "themed"  ? tr(" of the themed edition (seedquiz)")
            : edition == "plain"      ? tr(" of the plain edition (seedquiz-plain)")
                                      : QStringLiteral(" (%1)").arg(Q(edition));
    return where;
}

QString CheckText::Turned(long orientation)
{
    switch (orientation) {
    case 2: return tr("mirrored");
    case 3: return tr("upside down");
    case 4: return tr("mirrored and upside down");
    case 5:
    case 7: return tr("mirrored and on its side");
    default: return tr("on its side");
    }
}

QString CheckText::Variant(TJpegVariant variant)
{
    switch (variant) {
    case jvTwelveBit: return tr("a 12-bit JPEG");
    case jvLossless: return tr("a lossless JPEG");
    case jvHierarchical: return tr("a hierarchical JPEG");
    case jvArithmetic: return tr("an arithmetic-coded JPEG");
    case jvJpegLs: return tr("a JPEG-LS file");
    case jvNone:
    case jvOther: break;
    }
    return tr("a kind of JPEG");
}

QString CheckText::Finding(const TFinding& f)
{
    const QString path = Q(f.Path);
    const QString says = Q(f.Message);
    switch (f.Kind) {
    case TFindingKind::Missing:
        if (f.Path == PictureFolder)
            return tr("missing: %1 (no picture folder in %2)").arg(path, says);
        return tr("missing: %1 (the quiz says: %2)").arg(path, says);
    case TFindingKind::Unreadable:
        return tr("unreadable: %1 (the quiz says: %2)").arg(path, says);
    case TFindingKind::Empty:
        return tr("empty: %1 has no bytes at all (the quiz says: %2)").arg(path, says);
    case TFindingKind::Unsupported:
        return tr("cannot be shown: %1 is %2, which the quiz cannot decode (the quiz says: %3)")
            .arg(path, Variant(f.Variant), says);
    case TFindingKind::NotJpeg:
        if (!f.Format.empty())
            return tr("not a JPEG picture: %1 is a %2 picture (the quiz says: %3); "
                      "seedquiz-photo turns it into a JPEG")
                .arg(path, Q(f.Format), says);
        return tr("not a JPEG picture: %1 (the quiz says: %2)").arg(path, says);
    case TFindingKind::TooLarge:
        return tr("too large: %1 (the quiz says: %2)").arg(path, says);
    case TFindingKind::Unchecked:
        if (f.Message == "memory")
            return tr("not checked: %1 (there was not enough memory to decode it)").arg(path);
        return tr("not checked: %1 (the check failed on it)").arg(path);
    case TFindingKind::Damaged:
        if (f.Severity == TSeverity::Error)
            return tr("damaged: %1 (the quiz says: %2)").arg(path, says);
        return tr("damaged: %1 has truncated or corrupt data (%n decoder warning(s)); "
                  "the quiz shows only part of it", nullptr, int(f.Number))
            .arg(path);
    case TFindingKind::CutOff:
        return tr("cut off: %1 %2 shows %3 of %4")
            .arg(path, Where(f), Size(f.ShownWidth, f.ShownHeight), Size(f.Width, f.Height));
    case TFindingKind::Small:
        return tr("small: %1 %2 is drawn at %3 in a slot of %4; the quiz never enlarges a "
                  "picture")
            .arg(path, Where(f), Size(f.ShownWidth, f.ShownHeight),
                Size(f.SlotWidth, f.SlotHeight));
    case TFindingKind::Rotated:
        return tr("rotated: %1 carries the EXIF orientation %2, which the quiz does not apply: "
                  "it shows the picture %3")
            .arg(path)
            .arg(f.Number)
            .arg(Turned(f.Number));
    case TFindingKind::Slow:
        return tr("slow: %1 has %2 megapixels (%3); every question that shows it waits while "
                  "it is decoded (more than %4 megapixels is slow)")
            .arg(path,
                ToolLocale().toString(double(f.Width) * f.Height / 1e6, 'f', 1),
                Size(f.Width, f.Height), ToolLocale().toString(SlowPixels / 1'000'000));
    case TFindingKind::Misnamed:
        return tr("misnamed: %1 (the quiz reads only %2)").arg(path, says);
    case TFindingKind::Extra:
        return tr("note: %1 is never read by the quiz").arg(path);
    }
    return path;
}

QString CheckText::Summary(const TFolderReport& report)
{
    int misnamed = 0, extra = 0;
    for (const TFinding& f : report.Findings) {
        misnamed += f.Kind == TFindingKind::Misnamed;
        extra += f.Kind == TFindingKind::Extra;
    }
    QString line;
    if (report.FolderMissing)
        line = tr("FAILED: no %1 folder, so none of the %n named pictures can be shown", nullptr,
            report.Named)
                   .arg(Q(std::string(PictureFolder)));
    else if (report.Passed())
        line = tr("OK: all %n named pictures can be shown", nullptr, report.Named);
    else
        line = tr("FAILED: %1 of %n named pictures cannot be shown", nullptr, report.Named)
                   .arg(report.Named - report.Good);
    if (const int warnings = report.Count(TSeverity::Warning))
        line += tr("; %n warning(s) (the quiz shows those pictures, but not as they should look)",
            nullptr, warnings);
    if (misnamed + extra > 0)
        line += tr("; %1 misnamed, %2 never read (notes only: they do not fail the check)")
                    .arg(misnamed)
                    .arg(extra);
    return line;
}

QString CheckText::Label(TFindingKind kind)
{
    switch (kind) {
    case TFindingKind::Missing: return tr("missing");
    case TFindingKind::Unreadable: return tr("unreadable");
    case TFindingKind::Empty: return tr("empty");
    case TFindingKind::Unsupported: return tr("cannot be shown");
    case TFindingKind::NotJpeg: return tr("not a JPEG");
    case TFindingKind::TooLarge: return tr("too large");
    case TFindingKind::Unchecked: return tr("not checked");
    case TFindingKind::Damaged: return tr("damaged");
    case TFindingKind::CutOff: return tr("cut off");
    case TFindingKind::Small: return tr("small");
    case TFindingKind::Rotated: return tr("rotated");
    case TFindingKind::Slow: return tr("slow");
    case TFindingKind::Misnamed: return tr("misnamed");
    case TFindingKind::Extra: return tr("never read");
    }
    return {};
}

}   // namespace

QString FindingText(const TFinding& finding)
{
    return CheckText::Finding(finding);
}

QString SummaryText(const TFolderReport& report)
{
    return CheckText::Summary(report);
}

QString FindingLabel(TFindingKind kind)
{
    return CheckText::Label(kind);
}

QString EditionText(const std::string& edition)
{
    return CheckText::Edition(edition);
}
