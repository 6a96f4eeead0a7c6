/*
 * Holds the quiz's fixed data as two compile-time arrays: the seed rows, indexed by seed number,
 * and the names in drop-down order. Entry looks up a row. PicturePaths uses the row's two flags to
 * choose, for slots 1 and 2 and for slot 3, between the seed's own file and a shared placeholder.
 * OwnPicturePath joins the picture folder, the slot's folder and the seed number. Nothing is
 * stored per object, so every TSeedCatalogue gives the same answers.
 */
#include "SeedCatalogue.h"

#include <cassert>

namespace {

// Row k must hold Number k, because Entry indexes by the number; the two flags are HasPhotoPair,
// then HasPicture2.
constexpr std::array<TSeedEntry, TSeedCatalogue::Count> Seeds{{
    {0, "Bob koňský", true, true},
    {1, "Cizrna beraní", true, true},
    {2, "Čirok cukrový", true, true},
    {3, "Čočka jedlá", true, true},
    {4, "Čočka loupaná", false, true},
    {5, "Fazol obecný", true, true},
    {6, "Hrách dřeňový", false, true},
    {7, "Hrách setý polní zelenosemenný", false, true},
    {8, "Hrách setý polní žlutosemenný", false, true},
    {9, "Hrách setý rolní peluška", true, true},
    {10, "Ječmen dvouřadý", true, true},
    {11, "Ječmen víceřadý", true, true},
    {12, "Kukuřice koňský zub", true, true},
    {13, "Kukuřice obecná", true, true},
    {14, "Kukuřice pukancová", true, true},
    {15, "Laskavec", true, true},
    {16, "Lupina", true, true},
    {17, "Oves pluchatý", true, false},
    {18, "Oves nahý", true, true},
    {19, "Pohanka jedlá", true, true},
    {20, "Proso seté", true, true},
    {21, "Proso šedé", false, false},
    {22, "Pšenice obecná", true, true},
    {23, "Rýže setá", false, false},
    {24, "Sezam", false, false},
    {25, "Sója luštinatá", true, false},
    {26, "Tritikale", false, true},
    {27, "Vikev setá", true, false},
    {28, "Žito seté", true, false},
    {29, "Lenička setá", true, true},
    {30, "Řepka olejná", true, false},
    {31, "Světlice barvířská", true, false},
    {32, "Hořčice bílá", true, true},
    {33, "Len setý", true, true},
    {34, "Mák setý", true, true},
    {35, "Ředkev olejná", false, false},
    {36, "Slunečnice", true, false},
    {37, "Konopí seté", true, true},
    {38, "Krambe", true, true},
}};

// The same 39 names in another order, so a position here is not a seed number: position 6 is
// Hořčice bílá, which is seed 32.
constexpr std::array<std::string_view, TSeedCatalogue::Count> Choices{
    "Bob koňský",
    "Cizrna beraní",
    "Čirok cukrový",
    "Čočka jedlá",
    "Čočka loupaná",
    "Fazol obecný",
    "Hořčice bílá",
    "Hrách dřeňový",
    "Hrách setý polní zelenosemenný",
    "Hrách setý polní žlutosemenný",
    "Hrách setý rolní peluška",
    "Ječmen dvouřadý",
    "Ječmen víceřadý",
    "Konopí seté",
    "Krambe",
    "Kukuřice koňský zub",
    "Kukuřice obecná",
    "Kukuřice pukancová",
    "Laskavec",
    "Len setý",
    "Lenička setá",
    "Lupina",
    "Mák setý",
    "Oves nahý",
    "Oves pluchatý",
    "Pohanka jedlá",
    "Proso seté",
    "Proso šedé",
    "Pšenice obecná",
    "Rýže setá",
    "Ředkev olejná",
    "Řepka olejná",
    "Sezam",
    "Slunečnice",
    "Sója luštinatá",
    "Světlice barvířská",
    "Tritikale",
    "Vikev setá",
    "Žito seté",
};

// An empty sub leaves a single separator: InFolder({}, "neni.jpg") gives "obr/neni.jpg", while
// InFolder("2", "7.jpg") gives "obr/2/7.jpg".
std::string InFolder(std::string_view sub, std::string_view file)
{
    std::string path(PictureFolder);
    path += '/';
    if (!sub.empty()) {
        path += sub;
        path += '/';
    }
    path += file;
    return path;
}

}   // namespace

const TSeedEntry& TSeedCatalogue::Entry(int32_t number) const
{
    // Callers must pass 0..Count-1; the check runs only when assertions are enabled.
    assert(number >= 0 && number < Count);
    return Seeds[static_cast<size_t>(number)];
}

const std::array<std::string_view, TSeedCatalogue::Count>& TSeedCatalogue::ChoiceList() const
{
    return Choices;
}

TPicturePaths TSeedCatalogue::PicturePaths(int32_t number) const
{
    const TSeedEntry& seed = Entry(number);
    const std::string placeholder = InFolder({}, "neni.jpg");
    TPicturePaths paths;
    // Slots 1 and 2 share the HasPhotoPair flag, so they are either both the seed's own files or
    // both neni.jpg.
    paths[psSlot1] = seed.HasPhotoPair ? OwnPicturePath(number, psSlot1) : placeholder;
    paths[psSlot2] = seed.HasPhotoPair ? OwnPicturePath(number, psSlot2) : placeholder;
    paths[psSlot3] = seed.HasPicture2 ? OwnPicturePath(number, psSlot3) : InFolder({}, "neni2.jpg");
    // Slot 4 has no flag and never falls back; its path is built whether or not the file exists,
    // e.g. obr/3/21.jpg for seed 21.
    paths[psSlot4] = OwnPicturePath(number, psSlot4);
    return paths;
}

std::string TSeedCatalogue::OwnPicturePath(int32_t number, TPictureSlot slot) const
{
    // std::to_string writes no leading zeros, so seed 7 names 7.jpg; Number equals number by the
    // table's row invariant.
    return InFolder(FolderOf(slot), std::to_string(Entry(number).Number) + ".jpg");
}
