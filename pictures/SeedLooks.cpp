/*
 * Holds the fixed description of every seed the pictures draw: one TSeedLook row per seed number
 * in a constant table sized by the catalogue's count, handed out by number through SeedLook. The
 * painter reads each row in several places. The sizes set the outline and, at a common scale, the
 * seeds' sizes relative to each other; Colour and Spread set each specimen's colour; Traits,
 * Amount and Colour2 choose and tune the surface marks; Hilum, Cut, Inside and Floury set the scar
 * and the cut face. Fields a row leaves out keep the struct's defaults, so a row without Traits
 * draws no surface marks and one without Hilum has no scar. Some rows share every size, as 7 and 8
 * or 20 and 21 do, so their pictures differ only in colour and, for 20 and 21, in how many stripes
 * are drawn and how strong they are.
 */
#include "SeedLooks.h"

#include "SeedCatalogue.h"

#include <array>
#include <cassert>
#include <cstddef>

namespace {

using enum TOutline;
using enum TCut;
// These are short names for the two hilum positions, because the table brings TOutline and TCut in
// with using enum but not THilum. Rows that give no .Hilum keep THilum::None, and their
// HilumColour is then never read, because the painter draws a scar only when Hilum is not None.
constexpr THilum SideHilum = THilum::Side, EndHilum = THilum::End;

// Sizes are typical seed-lot values; colours are those of the seeds in daylight.
// The rows of look-alikes differ by what a grader would point at: colour of the coat for the
// field peas, the wrinkles for marrow pea, crown and endosperm for the maize types, crooked
// lateral grains for six-row barley, husk or hairs for the oats, hull colour for the millets.
// The look table is laid out by hand, a seed a row.
// clang-format off
const std::array<TSeedLook, TSeedCatalogue::Count> Looks{{
    {.Number = 0, .Outline = Oblong, .Length = 10.5, .Width = 7.8, .Thickness = 5.5,
     .Colour = 0xa8895e, .Spread = 0.10, .Colour2 = 0x7a5c3a, .Gloss = 0.25,
     .Traits = trMarbled | trFurrowed, .Amount = 0.12, .Hilum = EndHilum, .HilumColour = 0x1c1714,
     .Cut = Cotyledons, .Inside = 0xe9dca6},
    {.Number = 1, .Outline = RamsHead, .Length = 9.0, .Width = 7.6, .Thickness = 7.2,
     .Colour = 0xd6b07a, .Spread = 0.05, .Colour2 = 0xb58c56, .Gloss = 0.08,
     .Traits = trFurrowed | trBeak, .Amount = 0.7, .Hilum = SideHilum, .HilumColour = 0x9c7446,
     .Cut = Cotyledons, .Inside = 0xecd79a},
    {.Number = 2, .Outline = Sphere, .Length = 4.3, .Width = 3.9, .Thickness = 3.2,
     .Colour = 0xa44a26, .Spread = 0.10, .Colour2 = 0x231611, .Gloss = 0.6,
     .Traits = trGlumes | trGerm, .Amount = 0.35, .Cut = Starchy, .Inside = 0xf3eee2},
    {.Number = 3, .Outline = Lens, .Length = 6.2, .Width = 6.0, .Thickness = 2.4,
     .Colour = 0x8f8a55, .Spread = 0.12, .Colour2 = 0x554a2c, .Gloss = 0.25, .Traits = trSpeckled,
     .Amount = 0.35, .Cut = Cotyledons, .Inside = 0xe2c95e},
    {.Number = 4, .Outline = HalfLens, .Length = 5.0, .Width = 4.9, .Thickness = 1.3,
     .Colour = 0xe0602c, .Spread = 0.06, .Colour2 = 0xc84a22, .Gloss = 0.15, .Traits = trSplit,
     .Amount = 0.8, .Cut = Cotyledons, .Inside = 0xe86a34},
    {.Number = 5, .Outline = Kidney, .Length = 14.0, .Width = 8.2, .Thickness = 6.2,
     .Colour = 0xf0ebdf, .Spread = 0.03, .Colour2 = 0xd8ccb4, .Gloss = 0.55, .Hilum = SideHilum,
     .HilumColour = 0xcdbb94, .Cut = Cotyledons, .Inside = 0xf4eed9},
    {.Number = 6, .Outline = Sphere, .Length = 7.4, .Width = 6.6, .Thickness = 6.0,
     .Colour = 0x9aa56a, .Spread = 0.08, .Colour2 = 0x6f7a44, .Gloss = 0.06, .Traits = trWrinkled,
     .Amount = 0.95, .Hilum = SideHilum, .HilumColour = 0xc5c09a, .Cut = Cotyledons,
     .Inside = 0xa9ba66},
    {.Number = 7, .Outline = Sphere, .Length = 7.0, .Width = 6.8, .Thickness = 6.4,
     .Colour = 0x7c9a48, .Spread = 0.06, .Colour2 = 0x5e7a34, .Gloss = 0.3, .Hilum = SideHilum,
     .HilumColour = 0xbdb88e, .Cut = Cotyledons, .Inside = 0x9db65a},
    {.Number = 8, .Outline = Sphere, .Length = 7.0, .Width = 6.8, .Thickness = 6.4,
     .Colour = 0xe2c47a, .Spread = 0.06, .Colour2 = 0xc9a85e, .Gloss = 0.3, .Hilum = SideHilum,
     .HilumColour = 0xd9cfa4, .Cut = Cotyledons, .Inside = 0xeed27a},
    {.Number = 9, .Outline = Sphere, .Length = 5.6, .Width = 5.2, .Thickness = 4.8,
     .Colour = 0x857b5c, .Spread = 0.12, .Colour2 = 0x3f2d38, .Gloss = 0.15,
     .Traits = trSpeckled | trMarbled, .Amount = 0.8, .Hilum = SideHilum, .HilumColour = 0x2a221e,
     .Cut = Cotyledons, .Inside = 0xdcc070},
    {.Number = 10, .Outline = HuskedGrain, .Length = 9.2, .Width = 4.1, .Thickness = 3.2,
     .Colour = 0xdcc080, .Spread = 0.05, .Colour2 = 0xb89a5a, .Gloss = 0.15,
     .Traits = trVeins | trAwn | trCrease, .Amount = 0.5, .Cut = InHusk, .Inside = 0xf4f0e4},
    {.Number = 11, .Outline = HuskedGrain, .Length = 8.6, .Width = 3.5, .Thickness = 2.7,
     .Colour = 0xd4b676, .Spread = 0.06, .Colour2 = 0xae9052, .Gloss = 0.15,
     .Traits = trVeins | trAwn | trCrease | trTwisted, .Amount = 0.5, .Cut = InHusk,
     .Inside = 0xf4f0e4},
    {.Number = 12, .Outline = Tooth, .Length = 12.5, .Width = 8.2, .Thickness = 4.2,
     .Colour = 0xe9ae2c, .Spread = 0.05, .Colour2 = 0xf6e6b0, .Gloss = 0.12,
     .Traits = trCrown | trDent | trGerm, .Amount = 0.8, .Cut = Maize, .Inside = 0xf2c24c,
     .Floury = 0.8},
    {.Number = 13, .Outline = Tooth, .Length = 9.6, .Width = 9.2, .Thickness = 5.2,
     .Colour = 0xe8901c, .Spread = 0.06, .Colour2 = 0xf0a630, .Gloss = 0.55,
     .Traits = trCrown | trGerm, .Amount = 0.2, .Cut = Maize, .Inside = 0xef9c26, .Floury = 0.3},
    {.Number = 14, .Outline = Tooth, .Length = 7.0, .Width = 4.8, .Thickness = 3.9,
     .Colour = 0xf0c244, .Spread = 0.05, .Colour2 = 0xf3cf60, .Gloss = 0.75,
     .Traits = trCrown | trGerm | trPointed, .Amount = 0.1, .Cut = Maize, .Inside = 0xf2c650,
     .Floury = 0.1},
    {.Number = 15, .Outline = Lens, .Length = 1.3, .Width = 1.25, .Thickness = 0.75,
     .Colour = 0xe2c99a, .Spread = 0.05, .Colour2 = 0xc9a874, .Gloss = 0.65, .Traits = trRim,
     .Amount = 0.3, .Cut = Starchy, .Inside = 0xf6f2e8},
    {.Number = 16, .Outline = SquareDisc, .Length = 10.5, .Width = 9.5, .Thickness = 4.0,
     .Colour = 0xe8ddc4, .Spread = 0.04, .Colour2 = 0xcdbb98, .Gloss = 0.25, .Hilum = EndHilum,
     .HilumColour = 0xb09c78, .Cut = Cotyledons, .Inside = 0xf0e0a6},
    {.Number = 17, .Outline = HuskedGrain, .Length = 12.5, .Width = 3.3, .Thickness = 2.8,
     .Colour = 0xe4d29c, .Spread = 0.06, .Colour2 = 0xc4ae74, .Gloss = 0.35,
     .Traits = trVeins | trStalk | trCrease, .Amount = 0.6, .Cut = InHusk, .Inside = 0xf3efe2},
    {.Number = 18, .Outline = Grain, .Length = 8.0, .Width = 2.6, .Thickness = 2.2,
     .Colour = 0xc8a870, .Spread = 0.06, .Colour2 = 0xf2ead0, .Gloss = 0.05,
     .Traits = trHairy | trCrease | trGerm | trBrush, .Amount = 0.8, .Cut = Creased,
     .Inside = 0xf4efe0},
    {.Number = 19, .Outline = Pyramid, .Length = 5.6, .Width = 4.2, .Thickness = 3.8,
     .Colour = 0x4e4036, .Spread = 0.10, .Colour2 = 0x8a7866, .Gloss = 0.35, .Traits = trRidges,
     .Amount = 0.5, .Cut = Triangular, .Inside = 0xf2eee2},
    {.Number = 20, .Outline = Sphere, .Length = 3.1, .Width = 2.5, .Thickness = 2.1,
     .Colour = 0xe6c26a, .Spread = 0.08, .Colour2 = 0xc89a40, .Gloss = 0.75, .Traits = trStriped,
     .Amount = 0.15, .Cut = Starchy, .Inside = 0xf5efd8},
    {.Number = 21, .Outline = Sphere, .Length = 3.1, .Width = 2.5, .Thickness = 2.1,
     .Colour = 0x8e8c84, .Spread = 0.08, .Colour2 = 0x4a4a46, .Gloss = 0.7, .Traits = trStriped,
     .Amount = 0.6, .Cut = Starchy, .Inside = 0xf2ecd8},
    {.Number = 22, .Outline = Grain, .Length = 6.6, .Width = 3.5, .Thickness = 3.1,
     .Colour = 0xb47a44, .Spread = 0.06, .Colour2 = 0xe2c89a, .Gloss = 0.15,
     .Traits = trCrease | trGerm | trBrush, .Amount = 0.2, .Cut = Creased, .Inside = 0xf6f2e6},
    {.Number = 23, .Outline = HuskedGrain, .Length = 8.2, .Width = 3.6, .Thickness = 2.3,
     .Colour = 0xc89c4c, .Spread = 0.07, .Colour2 = 0x8e6a32, .Gloss = 0.1,
     .Traits = trRough | trVeins | trStalk, .Amount = 0.6, .Cut = InHusk, .Inside = 0xf7f5ee},
    {.Number = 24, .Outline = Drop, .Length = 3.3, .Width = 2.0, .Thickness = 0.8,
     .Colour = 0xe9dcbc, .Spread = 0.05, .Colour2 = 0xcbb88e, .Gloss = 0.3, .Traits = trRim,
     .Amount = 0.5, .Cut = Hull, .Inside = 0xf8f4e6},
    {.Number = 25, .Outline = Sphere, .Length = 7.6, .Width = 6.6, .Thickness = 5.6,
     .Colour = 0xe6cf98, .Spread = 0.05, .Colour2 = 0xcdb37a, .Gloss = 0.35, .Hilum = SideHilum,
     .HilumColour = 0x5a3c26, .Cut = Cotyledons, .Inside = 0xeed8a0},
    {.Number = 26, .Outline = Grain, .Length = 8.4, .Width = 3.4, .Thickness = 3.0,
     .Colour = 0xae8658, .Spread = 0.07, .Colour2 = 0xd9c096, .Gloss = 0.1,
     .Traits = trCrease | trGerm | trBrush | trFurrowed, .Amount = 0.55, .Cut = Creased,
     .Inside = 0xf4f0e4},
    {.Number = 27, .Outline = Sphere, .Length = 4.6, .Width = 4.4, .Thickness = 3.4,
     .Colour = 0x433833, .Spread = 0.10, .Colour2 = 0x7c705e, .Gloss = 0.2, .Traits = trMarbled,
     .Amount = 0.6, .Hilum = SideHilum, .HilumColour = 0xa89878, .Cut = Cotyledons,
     .Inside = 0xd8b060},
    {.Number = 28, .Outline = Grain, .Length = 7.6, .Width = 2.5, .Thickness = 2.3,
     .Colour = 0x8f967a, .Spread = 0.10, .Colour2 = 0xc6bfa0, .Gloss = 0.1,
     .Traits = trCrease | trGerm | trBrush | trFurrowed, .Amount = 0.35, .Cut = Creased,
     .Inside = 0xf0ede2},
    {.Number = 29, .Outline = Oblong, .Length = 1.9, .Width = 1.0, .Thickness = 0.8,
     .Colour = 0xb86e2e, .Spread = 0.07, .Colour2 = 0x8a4c1e, .Gloss = 0.08, .Traits = trFurrowed,
     .Amount = 0.15, .Hilum = EndHilum, .HilumColour = 0x6e3a16, .Cut = Folded, .Inside = 0xeadb9a},
    {.Number = 30, .Outline = Sphere, .Length = 2.1, .Width = 2.0, .Thickness = 1.9,
     .Colour = 0x2a2b36, .Spread = 0.12, .Colour2 = 0x4a2e26, .Gloss = 0.3, .Traits = trNet,
     .Amount = 0.3, .Hilum = SideHilum, .HilumColour = 0x1a1a20, .Cut = Folded, .Inside = 0xe6d670},
    {.Number = 31, .Outline = Drop, .Length = 7.4, .Width = 4.6, .Thickness = 3.6,
     .Colour = 0xf2eee2, .Spread = 0.03, .Colour2 = 0xd6d0bc, .Gloss = 0.7, .Traits = trRidges,
     .Amount = 0.6, .Cut = Hull, .Inside = 0xf6f1dc},
    {.Number = 32, .Outline = Sphere, .Length = 2.4, .Width = 2.3, .Thickness = 2.2,
     .Colour = 0xe4c97e, .Spread = 0.05, .Colour2 = 0xc9ac60, .Gloss = 0.15, .Traits = trNet,
     .Amount = 0.2, .Hilum = SideHilum, .HilumColour = 0xbfa060, .Cut = Folded, .Inside = 0xeedc86},
    {.Number = 33, .Outline = Drop, .Length = 4.6, .Width = 2.3, .Thickness = 0.9,
     .Colour = 0x8c4a22, .Spread = 0.06, .Colour2 = 0x6a3414, .Gloss = 0.95, .Traits = trBeak,
     .Amount = 0.5, .Cut = Hull, .Inside = 0xeee2a8},
    {.Number = 34, .Outline = Kidney, .Length = 1.15, .Width = 0.95, .Thickness = 0.8,
     .Colour = 0x6a7486, .Spread = 0.06, .Colour2 = 0x4a5262, .Gloss = 0.1, .Traits = trNet,
     .Amount = 0.7, .Cut = Starchy, .Inside = 0xf4f0e2},
    {.Number = 35, .Outline = Angular, .Length = 3.8, .Width = 3.1, .Thickness = 2.6,
     .Colour = 0x7e5634, .Spread = 0.14, .Colour2 = 0x5a3c24, .Gloss = 0.08, .Traits = trNet,
     .Amount = 0.5, .Hilum = SideHilum, .HilumColour = 0x4a3020, .Cut = Folded, .Inside = 0xe8d890},
    {.Number = 36, .Outline = Drop, .Length = 12.5, .Width = 6.2, .Thickness = 3.6,
     .Colour = 0x1d1d1f, .Spread = 0.04, .Colour2 = 0xa9a8a2, .Gloss = 0.3, .Traits = trStriped,
     .Amount = 0.7, .Cut = Hull, .Inside = 0xf2eee0},
    {.Number = 37, .Outline = Oblong, .Length = 4.6, .Width = 3.6, .Thickness = 3.0,
     .Colour = 0x8e927a, .Spread = 0.08, .Colour2 = 0x5e4c38, .Gloss = 0.45,
     .Traits = trMarbled | trRim, .Amount = 0.55, .Hilum = EndHilum, .HilumColour = 0x6a5a44,
     .Cut = Hull, .Inside = 0xe6e2c4},
    {.Number = 38, .Outline = Sphere, .Length = 3.6, .Width = 3.5, .Thickness = 3.4,
     .Colour = 0xb5a77a, .Spread = 0.08, .Colour2 = 0x8a7c54, .Gloss = 0.1,
     .Traits = trNet | trStalk, .Amount = 0.8, .Cut = Hull, .Inside = 0xd8cc98},
}};
// clang-format on

}   // namespace

// Returns the row for a seed number by indexing the table directly, so the table's order is the
// lookup. The reference stays valid for the whole run because the table is a namespace-scope
// constant. Callers hand the row to MakeSpecimen, TypicalSpecimen, PaintSeed and PaintCut.
// Designated initialisers in the table must follow the struct's field order, so a new row must
// list its fields in that order and may skip any it wants to leave at their defaults.
const TSeedLook& SeedLook(int32_t number)
{
    // The number must lie in 0..Count−1. This is checked only where assert is active; with NDEBUG
    // defined the index goes straight into the array.
    assert(number >= 0 && number < int32_t(Looks.size()));
    // Guards the table's layout: each row's Number must equal its position. Inserting or
    // reordering rows without renumbering trips this check on the first lookup of a shifted row.
    // Example: a new row placed between rows 4 and 5 leaves Looks[5] holding that row's number
    // instead of 5, so SeedLook(5) fails here.
    assert(Looks[size_t(number)].Number == number);
    // The row is returned by reference, not copied, so the painter's views and cut faces can hold
    // on to it.
    return Looks[size_t(number)];
}
