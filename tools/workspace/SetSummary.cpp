/*
 * Builds the status bar and detail-line texts for the open set from TSetModel and its
 * TSetPictures. Each function returns an empty string while no set is open. While the check is
 * still running, the texts report that instead of a result.
 */
#include "SetSummary.h"

#include "SetModel.h"

#include <QCoreApplication>

namespace {

// Gives these texts one translation context; the class exists only for tr.
class SetSummaryText {
    Q_DECLARE_TR_FUNCTIONS(SetSummaryText)
};

}   // namespace

QString CountText(const TSetModel& model)
{
    if (!model.IsOpen())
        return {};
    // The %n form picks the plural from the count of own pictures, and %1 is the number of named
    // files.
    return SetSummaryText::tr("%n of %1 pictures are your photograph(s)", nullptr,
                              model.OwnPictures())
        .arg(model.Pictures().Named());
}

QString SummaryText(const TSetModel& model)
{
    if (!model.IsOpen())
        return {};
    const TSetPictures& pictures = model.Pictures();
    const int named = pictures.Named(), checked = pictures.Checked();
    // While any named file is unchecked, the text shows progress, for example 12 of 40. Failing
    // and Warnings would count only part of the set.
    if (checked < named)
        return SetSummaryText::tr("Checking the pictures: %1 of %2…").arg(checked).arg(named);
    const int failing = pictures.Failing(), warnings = pictures.Warnings();
    // With no failures, the text counts all named files; otherwise it counts only the failing
    // ones.
    QString text = failing == 0
                       ? SetSummaryText::tr("All %n picture(s) can be shown", nullptr, named)
                       : SetSummaryText::tr("%n picture(s) cannot be shown", nullptr, failing);
    if (warnings > 0)
        text += SetSummaryText::tr(", %n warning(s)", nullptr, warnings);
    return text;
}

QString DetailsText(const TSetModel& model, int seed, TPictureSlot slot, int edition)
{
    if (!model.IsOpen())
        return {};
    const std::string path = TSetModel::Path(seed, slot);
    QString text = SetSummaryText::tr("%1: file %2")
                       .arg(TSetModel::SlotTitle(seed, slot), QString::fromStdString(path));
    if (const int seeds = int(TSetModel::SeedsShowing(path).size()); seeds > 1)
        text += SetSummaryText::tr(", shared by %n seed(s)", nullptr, seeds);
    // Null findings mean the file is still being checked, which is different from an empty list,
    // meaning it was checked and has no findings.
    if (!model.Pictures().Findings(path))
        return text + QLatin1Char('\n') + SetSummaryText::tr("Being checked…");
    const QStringList lines = model.FindingTexts(seed, slot, edition);
    return text + QLatin1Char('\n') +
           (lines.isEmpty() ? SetSummaryText::tr("The quiz shows it as it should.")
                            : lines.join(QLatin1Char('\n')));
}
