/*
 * Builds what screen readers and tooltips say of one slot. SlotName joins the seed number, the
 * seed's name and the slot number with a state. That state is "being checked" until findings
 * exist, otherwise the worst finding for the chosen edition or "can be shown", plus drawing or
 * photograph. SlotDescription stacks the path, the findings' texts and SlotPurpose on separate
 * lines. SlotPurpose adds the themed size and, through CoverOf, how much of the slot that edition
 * hides.
 */
#include "SlotSpeech.h"

#include "CheckText.h"
#include "SetModel.h"
#include "SlotGeometry.h"

#include <QCoreApplication>

namespace {

class SlotSpeechText {
    Q_DECLARE_TR_FUNCTIONS(SlotSpeechText)
};

QString PurposeOf(TPictureSlot slot)
{
    switch (slot) {
    case psSlot1:
        return SlotSpeechText::tr(
            "Slot 1: a close photograph, for example a handful of seeds on a dish.");
    case psSlot2:
        return SlotSpeechText::tr(
            "Slot 2: a second close photograph, for example two seeds with a scale.");
    case psSlot3:
        return SlotSpeechText::tr("Slot 3: a wide picture, for example a row of seeds.");
    case psSlot4:
        return SlotSpeechText::tr(
            "Slot 4: a tall picture, for example the seed from the top, from the side and "
            "cut.");
    }
    // Reached only for a value outside the four slots: the purpose is then empty.
    return {};
}

QString SideText(TSlotCover::TSide side)
{
    switch (side) {
    case TSlotCover::LeftPart:
        return SlotSpeechText::tr("its left part");
    case TSlotCover::RightPart:
        return SlotSpeechText::tr("its right part");
    case TSlotCover::Top:
        return SlotSpeechText::tr("its top");
    case TSlotCover::Bottom:
        return SlotSpeechText::tr("its bottom");
    case TSlotCover::Nothing:
    case TSlotCover::Inside:
        break;
    }
    // Nothing and Inside both fall to this vague phrase, as there is no single side to name.
    return SlotSpeechText::tr("part of it");
}

}   // namespace

QString SlotName(const TSetModel& model, int seed, TPictureSlot slot, int edition)
{
    const std::string path = TSetModel::Path(seed, slot);
    QString state = SlotSpeechText::tr("being checked");
    // Until the pictures have findings for this path, neither a finding nor the picture's kind is
    // named.
    if (model.Pictures().Findings(path)) {
        const TFinding* worst = WorstFinding(model.Pictures().FindingsOf(path), slot,
                                             model.Editions()[size_t(edition)].Name);
        state = worst ? FindingLabel(worst->Kind) : SlotSpeechText::tr("can be shown");
        state += QStringLiteral(", ") + (model.IsDrawing(path) ? SlotSpeechText::tr("drawing")
                                                               : SlotSpeechText::tr("photograph"));
    }
    QString name = SlotSpeechText::tr("%1. %2, slot %3: %4")
                       .arg(seed)
                       .arg(TSetModel::SeedName(seed))
                       .arg(int(slot))
                       .arg(state);
    // Appended only when more than one seed shows the same file; %n chooses the plural form.
    if (const int seeds = int(TSetModel::SeedsShowing(path).size()); seeds > 1)
        name += SlotSpeechText::tr(", shared by %n seed(s)", nullptr, seeds);
    return name;
}

QString SlotDescription(const TSetModel& model, int seed, TPictureSlot slot, int edition)
{
    QStringList lines{QString::fromStdString(TSetModel::Path(seed, slot))};
    lines << model.FindingTexts(seed, slot, edition);
    // The purpose is always measured in the first edition, the one SlotPurpose treats as themed,
    // whatever `edition` is.
    lines << SlotPurpose(model.Editions().front(), slot);
    return lines.join(QLatin1Char('\n'));
}

QString SlotPurpose(const TEditionPlaces& themed, TPictureSlot slot)
{
    const TSlotPlace& place = themed.Slots[slot];
    QString what = PurposeOf(slot) + QLatin1Char(' ') +
                   SlotSpeechText::tr("It is drawn %1 × %2 px in the themed edition.")
                       .arg(place.Width)
                       .arg(place.Height);
    // a sliver the window covers is not worth the teacher's care
    if (const TSlotCover cover = CoverOf(themed, slot); cover.HiddenPercent >= 5)
        what += QLatin1Char(' ') +
                SlotSpeechText::tr(
                    "The themed edition hides %1 (about %2 %): keep the seeds out of it.")
                    .arg(SideText(cover.Side))
                    .arg(cover.HiddenPercent);
    return what;
}
