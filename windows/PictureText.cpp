/*
 * Builds the Czech accessible name and description of one of the four picture slots. KindOf gives
 * the word for the kind of picture a slot holds, LoadedContent decides from the seed's entry
 * whether that slot shows the seed's picture or a placeholder, and PictureText joins the kind, the
 * content and the slot's number into both texts. Capitalised lets a phrase that also sits mid-name
 * open the sentence.
 */
#include "PictureText.h"

namespace {

// What a slot holds when the seed has a picture of its kind, as a name ends with it.
QString KindOf(TPictureSlot slot)
{
    // Slots 1 and 2 are both photographs; psSlot4 breaks out of the switch and gets the tall
    // picture from the return below.
    switch (slot) {
    case psSlot1:
    case psSlot2:
        return QStringLiteral("fotografie");
    case psSlot3:
        return QStringLiteral("obrázek na šířku");
    case psSlot4:
        break;
    }
    return QStringLiteral("obrázek na výšku");
}

QString Capitalised(QString text)
{
    // The empty check keeps text[0] from indexing an empty string.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

}   // namespace

TPictureText PictureText(TPictureSlot slot, TSlotContent content)
{
    const QString kind = KindOf(slot);
    QString shows;
    QString sentence;
    switch (content) {
    case scSeedPicture:
        shows = kind;
        sentence = Capitalised(kind) + QStringLiteral(" semínka.");
        break;
    // For slot 3, for example, this gives the sentence "Obrázek na šířku není k dispozici;
    // zobrazen je zástupný obrázek."
    case scPlaceholder:
        shows = kind + QStringLiteral(" není k dispozici");
        sentence = Capitalised(shows) + QStringLiteral("; zobrazen je zástupný obrázek.");
        break;
    case scNotLoaded:
        shows = QStringLiteral("obrázek se nepodařilo načíst");
        sentence = Capitalised(shows) + QStringLiteral("; místo je prázdné.");
        break;
    }
    // The slot's enum value is printed as its number in both the name and the "ze 4" sentence.
    const int n = int(slot);
    return {QStringLiteral("Obrázek semínka %1: %2").arg(n).arg(shows),
            QStringLiteral("%1 Obrázek %2 ze 4.").arg(sentence).arg(n)};
}

// Slots 1 and 2 share one flag, HasPhotoPair; slot 4 never counts as a placeholder.
TSlotContent LoadedContent(const TSeedEntry& seed, TPictureSlot slot)
{
    switch (slot) {
    case psSlot1:
    case psSlot2:
        return seed.HasPhotoPair ? scSeedPicture : scPlaceholder;
    case psSlot3:
        return seed.HasPicture2 ? scSeedPicture : scPlaceholder;
    case psSlot4:
        break;
    }
    return scSeedPicture;
}
