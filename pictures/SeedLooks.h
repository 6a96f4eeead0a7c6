#pragma once

#include <cstdint>

// What each seed looks like, as a botanist would describe it to an illustrator: one row per
// seed number, read by a single drawing code. Sizes are real (mm), so pictures at a common
// scale show the seeds' true sizes relative to each other.

// The seed's outline when it lies in its most stable position (the "face" view).
enum class TOutline {
    Sphere,        // round both ways (peas, brassicas, millet)
    Kidney,        // oblong, one side hollowed at the hilum (bean, poppy)
    Oblong,        // flattened oval (faba bean, false flax, hemp)
    Lens,          // round face, thin sharp-edged side (lentil, amaranth)
    HalfLens,      // a lens split in two: round face, flat back (hulled lentil)
    SquareDisc,    // flat, rounded square with a notch (lupin)
    RamsHead,      // angular, beaked, ridged (chickpea)
    Drop,          // flattened, one end pointed (flax, sesame, sunflower, safflower)
    Grain,         // cereal grain with a crease on one side and the germ at the base
    HuskedGrain,   // grain wrapped in its husk, pointed both ends (barley, hulled oats, rice)
    Tooth,         // maize kernel: wedge, wide at the crown
    Pyramid,       // three-sided (buckwheat)
    Angular,       // irregular, lumpy (oil radish)
};

// Surface and structure traits; a seed has any combination.
enum TTrait : uint32_t {
    trWrinkled = 1u << 0,   // deep irregular wrinkles (marrow pea)
    trFurrowed = 1u << 1,   // fine lengthwise wrinkles (rye, triticale, chickpea ridges)
    trNet = 1u << 2,        // fine network of cells (poppy, rape, mustard, crambe)
    trHairy = 1u << 3,      // fine hairs all over (naked oats)
    trRough = 1u << 4,      // checkered husk (rice)
    trStriped = 1u << 5,    // lengthwise stripes in the second colour (sunflower, proso šedé)
    trSpeckled = 1u << 6,   // dots in the second colour
    trMarbled = 1u << 7,    // blotches in the second colour
    trCrease = 1u << 8,     // ventral crease (wheat, rye...)
    trGerm = 1u << 9,       // germ visible at the base of the dorsal side / maize face
    trBrush = 1u << 10,     // tuft of hairs at the tip
    trVeins = 1u << 11,     // husk veins lengthwise
    trAwn = 1u << 12,       // stub of the awn at the tip
    trDent = 1u << 13,      // pale, pitted crown (dent maize)
    trGlumes = 1u << 14,    // some grains still held in glossy dark glumes (sorghum)
    trTwisted = 1u << 15,   // two of three grains crooked (lateral grains of six-row barley)
    trRim = 1u << 16,       // a ridge along the edge (amaranth, sesame, hemp)
    trRidges = 1u << 17,    // sharp lengthwise edges (buckwheat, safflower)
    trStalk = 1u << 18,     // stub of a stalk at the base (crambe pods, oats)
    trBeak = 1u << 19,      // hooked tip (flax, chickpea)
    trCrown = 1u << 20,     // crown of a different colour (maize)
    trPointed = 1u << 21,   // crown drawn out to a point (popcorn)
    trSplit = 1u << 22,     // most seeds split in halves (hulled lentil)
};

// Where the hilum (the scar where the seed was attached) shows.
enum class THilum {
    None,
    Side,   // on the edge at mid-length (beans, peas, soy)
    End,    // at the narrow end (faba bean, lupin notch)
};

// What the cut through the seed shows.
enum class TCut {
    Cotyledons,   // seed coat around two cotyledons (legumes)
    Creased,      // cross-section of a creased grain: bran around white endosperm
    InHusk,       // the same wrapped in husk
    Maize,        // lengthwise: horny endosperm around a floury core, germ on one face
    Hull,         // hull around a loose kernel (sunflower, safflower, hemp, flax)
    Folded,       // coat around cotyledons folded over the radicle (brassicas)
    Starchy,      // small round grain: white endosperm, ring-shaped embryo (millet, amaranth)
    Triangular,   // three-sided hull, white endosperm, S-folded embryo (buckwheat)
};

struct TSeedLook {
    int32_t Number = 0;
    TOutline Outline = TOutline::Sphere;
    double Length = 1;      // mm, along the seed's long axis
    double Width = 1;       // mm, across the face
    double Thickness = 1;   // mm, the side view
    uint32_t Colour = 0;    // 0xRRGGBB, the typical seed
    double Spread = 0;      // how much colour varies from seed to seed (0 uniform .. 0.3 mixed)
    uint32_t Colour2 = 0;   // speckles, stripes, blotches, glumes, crown, hairs
    double Gloss = 0;       // 0 matte .. 1 mirror-like
    uint32_t Traits = 0;    // TTrait bits
    double Amount = 0;      // strength of wrinkles, density of speckles, share of variants
    THilum Hilum = THilum::None;
    uint32_t HilumColour = 0;
    TCut Cut = TCut::Cotyledons;
    uint32_t Inside = 0;   // colour of the cut surface
    double Floury = 0;     // maize: how far the floury core reaches, 0..1
};

const TSeedLook& SeedLook(int32_t number);
