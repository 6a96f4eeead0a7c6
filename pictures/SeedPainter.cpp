/*
 * Draws one seed, whole or cut through, with QPainter in the seed's own millimetres. ProfileFor
 * picks a shaper for the look's outline and turns the look, the specimen's size and variant, and
 * the view into a TProfile. TShape maps axis and flank coordinates onto that profile to give the
 * outline and the lines that traits follow. PaintSeed layers shadow, shaded body, surface traits
 * clipped to the outline and taken from the SurfaceTraits table, gloss, an edge line and
 * appendages; PaintCut instead layers a coat and the inner tissues chosen by the look's TCut.
 * MakeSpecimen draws one specimen's variation from a caller's generator and TypicalSpecimen fixes
 * one per look; later marks come from generators seeded by the specimen's Texture, so repainting a
 * specimen repeats its marks.
 */
#include "SeedPainter.h"

#include <QBrush>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

bool Has(const TSeedLook& look, uint32_t trait)
{
    return (look.Traits & trait) != 0;
}

QColor Rgb(uint32_t rgb)
{
    // Table colours carry no alpha byte, so the top byte is set to make them opaque: 0xa8895e
    // becomes 0xffa8895e.
    return QColor::fromRgb(QRgb(0xff000000u | rgb));
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // t is clamped, so callers may pass amounts beyond 0..1: Mix(a, b, 1.5) returns b. Alpha is
    // blended like the colour channels.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Towards white for amount > 0, towards black below: works on near-black coats too, where
// QColor::lighter has nothing to multiply.
QColor Shade(const QColor& c, double amount)
{
    // Example: Shade(QColor(100, 100, 100), 0.5) moves each channel halfway to (255, 252, 244) and
    // gives about (178, 176, 172).
    return amount >= 0 ? Mix(c, QColor(255, 252, 244), amount) : Mix(c, QColor(10, 8, 6), -amount);
}

QColor Alpha(QColor c, double alpha)
{
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QPen Pen(const QColor& c, double width)
{
    QPen pen(c, width);
    // Round caps and joins keep short strokes such as hairs, wrinkles and awns from ending in
    // square stubs.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

double SmoothStep(double e0, double e1, double x)
{
    // A smooth step: 0 up to e0, 1 from e1, and an S-curve between; e0 must differ from e1.
    // Example: SmoothStep(0.3, 1.0, 0.65) gives t = 0.5 and a result of 0.5.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// An outline as a half-width profile along the long axis, with the deformations real seeds
// have: a shifted widest point, blunt or pointed ends, a bent axis, a notched crown, a hook.
struct TProfile {
    double Length = 1, Width = 1;   // mm
    double Peak = 0;                // where the widest point lies, -1 (base) .. 1 (tip)
    double TipEnd = 0.5;            // 0.5 round end, 1 pointed, above 1 drawn out
    double BaseEnd = 0.5;
    double Box = 2;     // superellipse exponent: 2 oval, higher boxy, lower diamond
    double Bend = 0;    // the axis rises this share of the width at mid-length
    // These multiply the half-width below the axis (f > 0) and above it (f < 0). A value of 0.12
    // makes one flank almost flat.
    double Lower = 1;   // the lower flank against the upper
    double Upper = 1;
    double Notch = 0;   // the crown (tip) pulled in by this share of the length
    double Hook = 0;    // the tip hooks upwards by this share of the width
    // The amplitude of the four sine ripples that At adds to the radius; 0 skips them.
    double Lumpy = 0;   // irregularity of the outline
};

class TShape {
public:
    // Keeps its profile by value but the specimen by reference, so the specimen must outlive the
    // shape. Points come out in millimetres centred on the seed, with x running along the length
    // towards the tip and y running across, the lower flank positive.
    TShape(const TProfile& profile, const TSeedSpecimen& specimen) : p_(profile), s_(specimen) {}

    const TProfile& Profile() const { return p_; }
    double L() const { return p_.Length; }
    double W() const { return p_.Width; }

    // Half-width at t (-1 base .. 1 tip), 0..1.
    double Half(double t) const
    {
        // Maps t onto s so that each side of the widest point is normalised on its own: −1 at the
        // base, 0 at Peak, 1 at the tip. Example: Peak −0.25 and t 0.375 give s = 0.625 / 1.25 =
        // 0.5.
        const double s =
            t > p_.Peak ? (t - p_.Peak) / (1 - p_.Peak) : (t - p_.Peak) / (1 + p_.Peak);
        const double e = s > 0 ? p_.TipEnd : p_.BaseEnd;
        // A superellipse of exponent Box, then raised to that end's exponent; a larger end
        // exponent narrows the flank near that end. Example: Box 2 and s 0.5 give inner 0.75,
        // which is a half-width of 0.87 with an end exponent of 0.5 and 0.75 with one of 1. Past
        // either end inner is 0, so the half-width is 0.
        const double inner = 1 - std::pow(std::min(1.0, std::abs(s)), p_.Box);
        return std::pow(std::max(0.0, inner), e);
    }

    // The point at t along the axis, f across (-1 upper edge .. 1 lower edge).
    QPointF At(double t, double f) const
    {
        const double h = Half(t);
        // A Variant specimen also has its upper flank scaled by its Lean and its axis bent by its
        // own Bend, on top of the profile's; other specimens use the profile alone.
        const bool crooked = s_.Variant;
        // The sign of f picks the flank: positive f is scaled by Lower, negative by Upper.
        // Example: f 1, half-width 0.5, Width 4 mm and Lower 0.7 give y = 0.7 mm.
        double y = f * h * p_.Width / 2 * (f > 0 ? p_.Lower : p_.Upper * (crooked ? s_.Lean : 1));
        double x = t * p_.Length / 2;
        // The notch pulls the crown back along the axis. It is strongest on the axis and fades to
        // nothing once h·|f| reaches 0.6, where g²/0.36 = 1, and it acts only from t 0.3 towards
        // the tip. Example: Notch 0.05 on a 10 mm seed moves the axis point at t 1 from 5 mm to
        // 4.5 mm.
        if (p_.Notch > 0 && t > 0) {
            const double g = h * std::abs(f);
            x -= p_.Notch * p_.Length * std::max(0.0, 1 - g * g / 0.36) * SmoothStep(0.3, 1.0, t);
        }
        // The bend is a parabola in t: full at mid-length and zero at both ends. It moves every
        // point towards negative y, so the lower flank hollows and the upper one arches.
        y -= (p_.Bend + (crooked ? s_.Bend : 0)) * p_.Width * (1 - t * t);
        // The hook grows with t cubed and only on the tip side, so at t 0.5 it is an eighth of its
        // value at the tip.
        y -= p_.Hook * p_.Width * std::pow(std::max(0.0, t), 3);
        if (p_.Lumpy > 0) {
            // The ripple angle is measured in length- and width-normalised coordinates, so on a
            // long seed the lumps spread round the outline instead of crowding at the flanks.
            // Harmonics 2 to 5 use the specimen's amplitudes and phases, each weaker than the
            // last. x and y are scaled together, so a point moves only along its radius.
            const double phi = std::atan2(y / p_.Width, x / p_.Length);
            double r = 1;
            for (int k = 0; k < 4; ++k)
                r +=
                    p_.Lumpy * s_.Lumps[k] * std::sin((k + 2) * phi + s_.Phases[k]) / (1 + 0.3 * k);
            x *= r;
            y *= r;
        }
        return {x, y};
    }

    // `points` per side: a few dozen for a seed a few pixels across, more only where they show.
    QPainterPath Outline(int points = 72) const
    {
        const int N = points;
        QPainterPath path;
        // The upper edge runs from the tip (t 1) to the base (t −1) with cosine spacing, which
        // crowds points at the ends where the outline bends most. The lower edge then comes back,
        // leaving out the two end points already placed. Example: 72 points per side give 73 upper
        // points and 71 lower ones.
        for (int i = 0; i <= N; ++i) {
            const QPointF pt = At(std::cos(Pi * i / N), -1);
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        for (int i = 1; i < N; ++i)
            path.lineTo(At(-std::cos(Pi * i / N), 1));
        path.closeSubpath();
        return path;
    }

    // A line along the seed at fraction f of the half-width, from t0 to t1, wandering by `wander`.
    QPainterPath Lengthwise(double f, double t0, double t1, double wander, TSeedRandom& rnd) const
    {
        QPainterPath path;
        constexpr int N = 24;
        double drift = 0;
        for (int i = 0; i <= N; ++i) {
            const double t = t0 + (t1 - t0) * i / N;
            // Drift is a random walk held to ±0.25 of the half-width, so a line can wander but not
            // cross the seed. rnd is drawn at every point even when wander is 0, so each call
            // advances the shared generator by 25 draws.
            drift = std::clamp(drift + wander * rnd.Signed(), -0.25, 0.25);
            const QPointF pt = At(t, std::clamp(f + drift, -1.0, 1.0));
            i == 0 ? path.moveTo(pt) : path.lineTo(pt);
        }
        return path;
    }

private:
    TProfile p_;
    const TSeedSpecimen& s_;
};

// What an outline's profile depends on besides the outline: the seed's look and the view.
struct TProfileView {
    const TSeedLook& Look;
    bool Face;      // seen from the face or the back
    bool End;       // seen from the end
    double Width;   // mm across the face, this specimen
    double Ratio;   // the look's length over its width
};

void ShapeSphere(TProfile& p, const TProfileView& v)
{
    // Only the outline's roughness changes: wrinkled seeds get three times the lumpiness of smooth
    // ones.
    p.Lumpy = Has(v.Look, trWrinkled) ? 0.06 : 0.02;
}

// An oval bent round the hilum: the hilum side hollow, the back arched.
void ShapeKidney(TProfile& p, const TProfileView& v)
{
    // Only face and back views are bent; side and end views keep the plain oval. The face narrows
    // to 85% of its width and its axis bends by 26% of the width, which hollows the lower flank
    // where PaintHilum puts a kidney's scar.
    if (!v.Face)
        return;
    p.Width = 0.85 * v.Width;
    p.Bend = 0.26;
    p.Box = 2.5;
}

void ShapeOblong(TProfile& p, const TProfileView& v)
{
    p.Box = 2.3;
    // Seen from the end the seed is symmetric, so the widest point stays centred; in other views
    // it lies slightly towards the base.
    p.Peak = v.End ? 0 : -0.08;
    p.BaseEnd = 0.55;
    p.Lumpy = 0.015;
}

void ShapeLens(TProfile& p, const TProfileView& v)
{
    // Only side and end views change: end exponents of 0.95 bring both ends almost to a point,
    // giving the thin, sharp-edged lens.
    if (!v.Face)
        p.TipEnd = p.BaseEnd = 0.95;
}

void ShapeHalfLens(TProfile& p, const TProfileView& v)
{
    // In side and end views the lower flank is cut to 12% of the upper, which gives the flat back
    // of a half.
    if (v.Face)
        return;
    p.TipEnd = p.BaseEnd = 0.8;
    p.Lower = 0.12;
}

void ShapeSquareDisc(TProfile& p, const TProfileView& v)
{
    // Higher exponents square the oval, more so edge-on. The notch is added in face and back
    // views.
    p.Box = v.Face ? 3.0 : 3.6;
    if (v.Face && !v.End)
        p.Notch = 0.05;
    p.Lumpy = 0.02;
}

void ShapeRamsHead(TProfile& p, const TProfileView& v)
{
    // End-on it is a plain oval. In other views it is broad at the base, drawn out past a point at
    // the tip (1.25) and hooked, more strongly in the face view.
    p.Peak = v.End ? 0 : -0.25;
    p.TipEnd = v.End ? 0.5 : 1.25;
    p.Hook = v.End ? 0 : (v.Face ? 0.24 : 0.1);
    p.Lumpy = 0.06;
}

void ShapeDrop(TProfile& p, const TProfileView& v)
{
    // There are three cases. End-on it is a nearly pointed oval. A ridged seed is obovoid with a
    // blunter tip. Otherwise it is a drop heavy at the base, whose tip is sharper edge-on and
    // hooked when the look has a beak.
    if (v.End) {
        p.TipEnd = p.BaseEnd = 0.8;
    } else if (Has(v.Look, trRidges)) {   // obovoid, blunt-angled achene
        p.Peak = -0.3;
        p.BaseEnd = 0.45;
        p.TipEnd = 0.85;
        p.Box = 2.4;
    } else {
        p.Peak = -0.3;
        p.BaseEnd = 0.55;
        p.TipEnd = v.Face ? 1.05 : 1.2;
        p.Hook = Has(v.Look, trBeak) ? (v.Face ? 0.13 : 0.05) : 0;
    }
}

// The length over width of a typical grain and of a typical husked grain: their ends are drawn
// blunter the longer the look is beside them.
constexpr double TypicalGrainRatio = 1.9, TypicalHuskedGrainRatio = 2.2;

void ShapeGrain(TProfile& p, const TProfileView& v)
{
    // End-on a grain is an oval whose lower flank is cut to 85%.
    if (v.End) {
        p.Lower = 0.85;
        return;
    }
    p.Peak = -0.05;
    // The end exponents rise as the look's length-to-width ratio goes beyond the typical value.
    // Example: a look 8.0 by 2.6 mm has a ratio of 3.08, giving BaseEnd 0.64 and TipEnd 0.54; a
    // look at ratio 1.9 keeps 0.5 and 0.45.
    p.BaseEnd = 0.5 + 0.12 * (v.Ratio - TypicalGrainRatio);
    p.TipEnd = 0.45 + 0.08 * (v.Ratio - TypicalGrainRatio);
    p.Box = 2.1;
    if (!v.Face)
        p.Lower = 0.7;   // ventral side flat, dorsal side humped
}

void ShapeHuskedGrain(TProfile& p, const TProfileView& v)
{
    if (v.End) {
        p.Lower = 0.85;
    } else if (Has(v.Look, trRough)) {
        p.Box = 2.3;
        p.TipEnd = 0.72;
        p.BaseEnd = 0.62;
    } else {
        // Example: a look 12.5 by 3.3 mm has a ratio of 3.79, giving TipEnd 1.36, BaseEnd 1.01 and
        // Peak −0.13, towards the base.
        p.TipEnd = 0.85 + 0.32 * (v.Ratio - TypicalHuskedGrainRatio);
        p.BaseEnd = 0.85 + 0.1 * (v.Ratio - TypicalHuskedGrainRatio);
        p.Peak = -0.08 * (v.Ratio - TypicalHuskedGrainRatio);
        if (!v.Face)
            p.Lower = 0.8;
    }
}

void ShapeTooth(TProfile& p, const TProfileView& v)
{
    // There are four cases: end-on, pointed crown, dent and flint. Each then gets the same slight
    // lumpiness. The dent case adds a small notch, which At applies only on the tip side.
    if (v.End) {
        p.Box = 2.4;
    } else if (Has(v.Look, trPointed)) {
        p.Peak = 0.0;
        p.TipEnd = 1.15;
        p.BaseEnd = 0.8;
    } else if (Has(v.Look, trDent)) {   // a tooth: straight flanks, broad flat crown
        p.Peak = v.Face ? 0.35 : 0.4;
        p.TipEnd = 0.22;
        p.BaseEnd = v.Face ? 0.7 : 1.1;
        p.Box = v.Face ? 3.0 : 2.2;
        p.Notch = 0.035;
    } else {   // flint: rounded all over, broadest at the crown
        p.Peak = 0.25;
        p.TipEnd = 0.5;
        p.BaseEnd = v.Face ? 0.7 : 1.0;
        p.Box = v.Face ? 2.4 : 2.0;
    }
    p.Lumpy = 0.02;
}

void ShapePyramid(TProfile& p, const TProfileView& v)
{
    // End-on, Box 1 makes a diamond and Lower 0.3 flattens one half of it, leaving a three-sided
    // shape. In other views it is a drop drawn out to a point at the tip.
    if (v.End) {
        p.Box = 1.0;
        p.TipEnd = p.BaseEnd = 1.0;
        p.Lower = 0.3;
    } else {
        p.Peak = -0.25;
        p.BaseEnd = 0.55;
        p.TipEnd = 1.35;
        p.Box = 1.8;
    }
}

void ShapeAngular(TProfile& p, const TProfileView&)
{
    // The strongest lumpiness of any shaper, on a slightly boxy oval.
    p.Lumpy = 0.09;
    p.Box = 2.2;
}

using TShaper = void (*)(TProfile&, const TProfileView&);

// How each outline deforms the plain oval of the seed's size.
TShaper ShaperOf(TOutline outline)
{
    using enum TOutline;
    // Each outline has its own shaper. A value outside the enumeration falls through to
    // ShapeAngular.
    switch (outline) {
    case Sphere:
        return ShapeSphere;
    case Kidney:
        return ShapeKidney;
    case Oblong:
        return ShapeOblong;
    case Lens:
        return ShapeLens;
    case HalfLens:
        return ShapeHalfLens;
    case SquareDisc:
        return ShapeSquareDisc;
    case RamsHead:
        return ShapeRamsHead;
    case Drop:
        return ShapeDrop;
    case Grain:
        return ShapeGrain;
    case HuskedGrain:
        return ShapeHuskedGrain;
    case Tooth:
        return ShapeTooth;
    case Pyramid:
        return ShapePyramid;
    case Angular:
        return ShapeAngular;
    }
    return ShapeAngular;
}

TProfile ProfileFor(const TSeedLook& look, const TSeedSpecimen& specimen, TSeedView view)
{
    // The specimen's Size scales all three dimensions alike, so a specimen keeps the look's
    // proportions.
    const double length = look.Length * specimen.Size, width = look.Width * specimen.Size,
                 thickness = look.Thickness * specimen.Size;
    const bool face = view == TSeedView::Face || view == TSeedView::Back;
    const bool end = view == TSeedView::End;
    TProfile p;
    // The profile's length and width are whatever the view sees. The end view looks down the long
    // axis, so its length is the seed's width; face and back views see the width across, side and
    // end views the thickness. Example: a 10.5 × 7.8 × 5.5 mm look at Size 1 gives 10.5 × 7.8
    // face, 10.5 × 5.5 side and 7.8 × 5.5 end.
    p.Length = end ? width : length;
    p.Width = face ? width : thickness;
    // The ratio passed to the shapers uses the look's unscaled sizes, so a specimen's size does
    // not change its shape.
    ShaperOf(look.Outline)(p, {look, face, end, width, look.Length / look.Width});
    // Twisted variants get an extra hook in face and back views only; side views add 0.
    if (Has(look, trTwisted) && specimen.Variant && !end)
        p.Hook += face ? 0.12 : 0;
    return p;
}

// The light comes from the top left of the picture; this is its direction in the seed's frame.
QPointF LightIn(double degrees)
{
    // The fixed light direction, up and to the left, is turned by the negative of the seed's
    // rotation. Once the painter rotates by `degrees`, the highlight still falls top left on the
    // picture.
    const double a = -degrees * Pi / 180;
    const double lx = -0.55, ly = -0.78;
    return {lx * std::cos(a) - ly * std::sin(a), lx * std::sin(a) + ly * std::cos(a)};
}

// A brush whose gradient is laid out on the unit circle and stretched over the seed's box, so
// the shading follows an elongated seed instead of a circle.
QBrush Stretched(const QGradient& gradient, const TShape& shape)
{
    QBrush brush(gradient);
    brush.setTransform(QTransform::fromScale(shape.L() / 2, shape.W() / 2));
    return brush;
}

void PaintShadow(QPainter& p, const QPainterPath& outline, double degrees, double ppm,
                 double depthMm)
{
    // The shadow's offset in pixels is 7% of the depth in pixels, held between 1 and 7. Example: a
    // depth of 4 mm at 9 px/mm gives 2.52 px.
    const double px = std::clamp(0.07 * depthMm * ppm, 1.0, 7.0);
    const double a = -degrees * Pi / 180;
    // The offset is converted back to millimetres and turned like the light, so the shadow falls
    // down and to the right on the picture whatever the rotation.
    const double ix = 0.55 * px / ppm, iy = 0.8 * px / ppm;
    const QPointF offset(ix * std::cos(a) - iy * std::sin(a), ix * std::sin(a) + iy * std::cos(a));
    const QPainterPath shadow = outline.translated(offset);
    QTransform grow;
    const QRectF box = shadow.boundingRect();
    // The halo grows the shadow about its centre so that its larger side gains 1.6 times the
    // offset. Example: an offset of 2.52 px at 9 px/mm on a 10 mm box gives g = 1.045.
    const double g = 1 + 1.6 * px / ppm / std::max(box.width(), box.height());
    grow.translate(box.center().x(), box.center().y());
    grow.scale(g, g);
    grow.translate(-box.center().x(), -box.center().y());
    // The fainter, grown shadow goes down first and the darker exact one over it. Both lie under
    // the body, which PaintSeed paints next.
    p.fillPath(grow.map(shadow), QColor(20, 16, 10, 30));
    p.fillPath(shadow, QColor(20, 16, 10, 60));
}

void PaintBody(QPainter& p, const TShape& shape, const QPainterPath& outline, const QColor& colour,
               QPointF light, double relief)
{
    // Relief below 0.5 means the seed is thin in the view's depth, as Relief measures it, so it
    // gets an almost even face instead of a rounded highlight.
    if (relief < 0.5) {
        // a flat seed seen from above: an even face that darkens only towards its thin edge
        QRadialGradient g(light * 0.12, 1.05);
        g.setColorAt(0.0, Shade(colour, 0.1));
        g.setColorAt(0.7, colour);
        g.setColorAt(0.9, Shade(colour, -0.18));
        g.setColorAt(1.0, Shade(colour, -0.4));
        p.fillPath(outline, Stretched(g, shape));
        return;
    }
    // For a rounded seed, the gradient's centre and its brighter focal point move towards the
    // light. Relief scales how far the colour is lit and shaded, so shallower seeds look flatter.
    QRadialGradient g(light * 0.35, 1.25, light * 0.5);
    g.setColorAt(0.0, Shade(colour, 0.32 * relief));
    g.setColorAt(0.45, colour);
    g.setColorAt(0.85, Shade(colour, -0.3 * relief));
    g.setColorAt(1.0, Shade(colour, -0.55 * relief));
    p.fillPath(outline, Stretched(g, shape));
}

void PaintGloss(QPainter& p, const TShape& shape, const QPainterPath& outline, double gloss,
                QPointF light, double relief)
{
    const QColor white(255, 255, 252);
    // The broad sheen is always drawn. Higher gloss makes it smaller and brighter, and flatter
    // seeds get as little as half of it.
    QRadialGradient broad(light * 0.42, 0.62 - 0.25 * gloss);
    broad.setColorAt(0, Alpha(white, (0.12 + 0.45 * gloss) * (0.5 + 0.5 * relief)));
    broad.setColorAt(0.5, Alpha(white, (0.04 + 0.2 * gloss) * (0.5 + 0.5 * relief)));
    broad.setColorAt(1, Alpha(white, 0));
    p.fillPath(outline, Stretched(broad, shape));
    // A sharp specular spot is added only above gloss 0.4, and its radius shrinks as gloss rises.
    // Example: gloss 0.95 gives a radius of 0.086 of the half-sizes and a peak alpha of 0.9.
    if (gloss > 0.4) {
        QRadialGradient sharp(light * 0.5, 0.08 + 0.12 * (1 - gloss));
        sharp.setColorAt(0, Alpha(white, 0.95 * gloss));
        sharp.setColorAt(0.6, Alpha(white, 0.4 * gloss));
        sharp.setColorAt(1, Alpha(white, 0));
        p.fillPath(outline, Stretched(sharp, shape));
    }
}

// A small ellipse centred on `at`, long axis at `angle` radians.
QPainterPath Spot(QPointF at, double length, double width, double angle)
{
    QPainterPath spot;
    // The ellipse is built round the origin, so the rotation turns it about its own centre before
    // it is moved to `at`.
    spot.addEllipse(QPointF(0, 0), length / 2, width / 2);
    QTransform t;
    t.translate(at.x(), at.y());
    t.rotateRadians(angle);
    return t.map(spot);
}

void PaintHilum(QPainter& p, const TSeedLook& look, const TSeedSpecimen& specimen,
                const TShape& shape, TSeedView view)
{
    const QColor colour = Rgb(look.HilumColour);
    const double L = shape.L(), W = shape.W();
    QPainterPath spot;
    // The scar's place and size depend on the hilum kind, the view and the outline. An end hilum
    // is hidden in the end view and otherwise sits at the tip. In side and end views a side hilum
    // sits on the lower edge. In face and back views kidneys and ram's heads have fixed places,
    // and other outlines are placed by the specimen's HilumAt.
    if (look.Hilum == THilum::End) {
        if (view == TSeedView::End)
            return;
        spot = Spot(shape.At(0.93, 0), 0.09 * L, 0.5 * W, 0);
    } else if (view == TSeedView::Side) {
        spot = Spot(QPointF(0, W / 2 * 0.9), 0.3 * L, 0.22 * W, 0);
    } else if (view == TSeedView::End) {
        spot = Spot(QPointF(0, W / 2 * 0.9), 0.16 * L, 0.2 * W, 0);
    } else if (look.Outline == TOutline::Kidney) {
        spot = Spot(shape.At(0, 0.8), 0.2 * L, 0.14 * W, 0);
    } else if (look.Outline == TOutline::RamsHead) {
        spot = Spot(shape.At(0.55, -0.55), 0.14 * L, 0.1 * L, 0.6);
    } else {
        const double a = specimen.HilumAt;
        // HilumAt picks a point round the outline through t = cos a. Where |sin a| is under 0.3
        // that point lies near an end, and the spot, whose width scales with |sin a|, would be
        // under 0.036 of the seed's size, so none is drawn.
        if (std::abs(std::sin(a)) < 0.3)
            return;
        const QPointF edge = shape.At(std::cos(a), std::sin(a) > 0 ? 1 : -1);
        // The spot is pulled 20% towards the centre so it lies within the outline, and it is
        // turned to follow the edge's tangent.
        const QPointF at = edge * 0.8;
        const double tangent = std::atan2(edge.y(), edge.x()) + Pi / 2;
        const double size = std::max(L, W);
        spot = Spot(at, 0.26 * size, 0.12 * size * std::abs(std::sin(a)), tangent);
    }
    // Three layers are drawn: the whole spot lightened, the same spot shrunk to 70% about its
    // centre in the plain colour, then a thin dark ring 2.5% of the larger extent wide.
    const double ring = 0.025 * std::max(L, W);
    p.fillPath(spot, Shade(colour, 0.25));
    QTransform inner;
    const QPointF c = spot.boundingRect().center();
    inner.translate(c.x(), c.y());
    inner.scale(0.7, 0.7);
    inner.translate(-c.x(), -c.y());
    p.fillPath(inner.map(spot), colour);
    p.strokePath(spot, Pen(Alpha(Shade(colour, -0.4), 0.5), ring));
    // the scar's lengthwise slit
    const QRectF box = spot.boundingRect();
    // The slit is the spot squeezed about its centre to 55% in x and 12% in y. An empty spot is
    // skipped.
    const QPainterPath slit = QTransform::fromTranslate(c.x(), c.y())
                                  .scale(0.55, 0.12)
                                  .translate(-c.x(), -c.y())
                                  .map(spot);
    if (box.width() * box.height() > 0)
        p.fillPath(slit, Alpha(Shade(colour, -0.55), 0.6));
}

// What a surface trait is drawn with: the seed in its view, its colours, and the one generator
// every trait draws from in turn, so each trait's marks depend on those drawn before it.
struct TSurface {
    // Holds references to the caller's painter, look, shape, outline and generator, so a TSurface
    // lives only for one PaintSurface call. Marks are drawn in the seed's millimetres and clipped
    // to its outline.
    QPainter& P;
    const TSeedLook& Look;
    const TSeedSpecimen& Specimen;
    const TShape& Shape;
    const QPainterPath& Outline;
    TSeedView View;
    double Ppm;
    QPointF Light;
    TSeedRandom& Random;
    double Length, Width, Size;   // mm: along, across, the larger of the two
    QColor Coat, Second;          // the specimen's colour, the look's second colour
    QColor Dark, Lit;             // the coat in shadow and in the light
    QPointF LightStep;            // how far a ridge's lit edge lies from its line
};

void PaintCrown(const TSurface& s)
{
    // A gradient along the axis fades Colour2 in towards the tip. It starts at 0.05 of the length
    // for dent maize and 0.15 for others, and reaches alpha 0.95 for dent and 0.5 otherwise. The
    // crown is drawn first, so every later trait lies on top of it.
    const double L = s.Length;
    const bool dent = Has(s.Look, trDent);
    QLinearGradient g(QPointF((dent ? 0.05 : 0.15) * L, 0), QPointF(0.5 * L, 0));
    const double strength = dent ? 0.95 : 0.5;
    g.setColorAt(0, Alpha(s.Second, 0));
    g.setColorAt(0.55, Alpha(s.Second, strength * 0.85));
    g.setColorAt(1, Alpha(s.Second, strength));
    s.P.fillPath(s.Outline, g);
}

void PaintMarbling(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    const double L = s.Length, W = s.Width;
    // The blotch count grows with Amount: 0.12 gives 6 + 2 = 8. Centres fall anywhere in the
    // seed's box; parts outside the outline are clipped by PaintSeed.
    const int blotches = 6 + int(18 * s.Look.Amount);
    for (int i = 0; i < blotches; ++i) {
        const QPointF at(rnd.Signed() * L / 2, rnd.Signed() * W / 2);
        const double r = rnd.Between(0.05, 0.16) * (L + W) / 2;
        s.P.fillPath(Spot(at, r * rnd.Between(1.2, 2.6), r, rnd.Between(0, Pi)),
                     Alpha(s.Second, rnd.Between(0.25, 0.55)));
    }
}

void PaintSpeckles(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    const double L = s.Length, W = s.Width;
    // Example: Amount 0.35 gives 20 + 56 = 76 speckles, each 0.8% to 2.8% of the seed's larger
    // size across.
    const int speckles = 20 + int(160 * s.Look.Amount);
    for (int i = 0; i < speckles; ++i) {
        const QPointF at(rnd.Signed() * L / 2, rnd.Signed() * W / 2);
        const double r = rnd.Between(0.008, 0.028) * s.Size;
        s.P.fillPath(Spot(at, r * rnd.Between(1, 1.8), r, rnd.Between(0, Pi)),
                     Alpha(s.Second, rnd.Between(0.45, 0.9)));
    }
}

void PaintStripes(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    // There are nine stripes above Amount 0.5 and six otherwise; Amount also widens them and
    // strengthens their colour. Each band is a closed strip, with one ragged edge running out
    // along the axis and the other coming back, both following the outline through At.
    const int stripes = s.Look.Amount > 0.5 ? 9 : 6;
    for (int i = 0; i < stripes; ++i) {
        const double across = -0.85 + 1.7 * (i + 0.5) / stripes + 0.06 * rnd.Signed();
        const double halfWidth = (0.04 + 0.09 * s.Look.Amount) * rnd.Between(0.6, 1.4);
        const double from = -0.95 + 0.15 * rnd.Unit(), to = 0.95 - 0.25 * rnd.Unit();
        QPainterPath band;
        constexpr int Steps = 16;
        for (int k = 0; k <= Steps; ++k) {
            const double t = from + (to - from) * k / Steps;
            const QPointF pt =
                s.Shape.At(t, std::clamp(across - halfWidth * rnd.Between(0.6, 1.2), -1.0, 1.0));
            k == 0 ? band.moveTo(pt) : band.lineTo(pt);
        }
        for (int k = Steps; k >= 0; --k) {
            const double t = from + (to - from) * k / Steps;
            band.lineTo(
                s.Shape.At(t, std::clamp(across + halfWidth * rnd.Between(0.6, 1.2), -1.0, 1.0)));
        }
        band.closeSubpath();
        s.P.fillPath(band, Alpha(s.Second, 0.35 + 0.6 * s.Look.Amount));
    }
}

void PaintVeins(const TSurface& s)
{
    const double W = s.Width;
    // There are nine veins on looks more than three times as long as wide and five otherwise: a
    // 9.2 × 4.1 mm look gets 5 and a 12.5 × 3.3 mm look gets 9. Each vein is stroked twice, a lit
    // copy shifted towards the light under a dark one, so it reads as a raised line.
    const int veins = s.Look.Length / s.Look.Width > 3 ? 9 : 5;
    for (int i = 0; i < veins; ++i) {
        const double across = -0.75 + 1.5 * i / (veins - 1);
        const QPainterPath vein = s.Shape.Lengthwise(across, -0.92, 0.97, 0.004, s.Random);
        s.P.strokePath(vein.translated(s.LightStep), Pen(Alpha(s.Lit, 0.35), 0.02 * W));
        s.P.strokePath(vein, Pen(Alpha(s.Dark, 0.3), 0.022 * W));
    }
}

void PaintFurrows(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    const double W = s.Width, amount = s.Look.Amount;
    // Furrows are spread evenly across with some jitter and stop short of the ends by random
    // amounts. Amount sets both how far they wander and how strongly they show.
    const int furrows = s.Look.Outline == TOutline::RamsHead ? 7 : 6;
    for (int i = 0; i < furrows; ++i) {
        const double across = -0.8 + 1.6 * (i + 0.5) / furrows + 0.08 * rnd.Signed();
        const double from = -0.85 + 0.2 * rnd.Unit(), to = 0.85 - 0.2 * rnd.Unit();
        const QPainterPath line = s.Shape.Lengthwise(across, from, to, 0.03 * amount, rnd);
        s.P.strokePath(line.translated(s.LightStep * 1.5),
                       Pen(Alpha(s.Lit, 0.15 + 0.3 * amount), 0.035 * W));
        s.P.strokePath(line, Pen(Alpha(s.Dark, 0.12 + 0.35 * amount), 0.03 * W));
    }
}

void PaintWrinkles(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    const double L = s.Length, W = s.Width, size = s.Size;
    // Example: Amount 0.95 gives 9 + 8 = 17 wrinkles, each made of two cubic segments in random
    // directions. The dark stroke is shifted away from the light and the lit one towards it, so
    // each reads as a groove.
    const int wrinkles = 9 + int(9 * s.Look.Amount);
    for (int i = 0; i < wrinkles; ++i) {
        QPointF a(rnd.Signed() * L * 0.5, rnd.Signed() * W * 0.5);
        QPainterPath wrinkle(a);
        for (int k = 0; k < 2; ++k) {
            const QPointF b = a + QPointF(rnd.Signed(), rnd.Signed()) * size * 0.3;
            const QPointF c1 = a + QPointF(rnd.Signed(), rnd.Signed()) * size * 0.2;
            const QPointF c2 = b + QPointF(rnd.Signed(), rnd.Signed()) * size * 0.2;
            wrinkle.cubicTo(c1, c2, b);
            a = b;
        }
        const double w = 0.05 * size * rnd.Between(0.6, 1.3);
        s.P.strokePath(wrinkle.translated(-s.LightStep * 2.5),
                       Pen(Alpha(Shade(s.Coat, -0.55), 0.45), w));
        s.P.strokePath(wrinkle.translated(s.LightStep * 1.5), Pen(Alpha(s.Lit, 0.4), w * 0.7));
    }
}

// Cells smaller than this many pixels would blur into an even grey.
constexpr double SmallestNetCellPixels = 3.5;

void PaintNet(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    const double amount = s.Look.Amount;
    // Cells shrink as Amount rises. Example: Amount 0.3 on a 2.1 mm seed gives cells of 2.1 / 13 =
    // 0.16 mm, which is 1.45 px at 9 px/mm, so no net is drawn.
    const double cell = s.Size / (6 + 10 * (1 - amount));
    if (cell * s.Ppm < SmallestNetCellPixels)
        return;
    const QRectF box = s.Outline.boundingRect();
    // Rows 0.87 of a cell apart, with jittered centres, give a honeycomb-like net. Cells whose
    // centre falls outside the outline are skipped.
    for (double y = box.top(); y < box.bottom(); y += cell * 0.87)
        for (double x = box.left(); x < box.right(); x += cell) {
            const QPointF at(x + cell * 0.25 * rnd.Signed(), y + cell * 0.25 * rnd.Signed());
            if (!s.Outline.contains(at))
                continue;
            const QPainterPath c = Spot(at, cell * 0.85, cell * 0.8, rnd.Between(0, Pi));
            s.P.fillPath(c.translated(s.LightStep), Alpha(s.Lit, 0.12 + 0.12 * amount));
            s.P.strokePath(c, Pen(Alpha(s.Dark, 0.2 + 0.25 * amount), cell * 0.13));
        }
}

// The husk's checks, in steps of the half-width across and of the half-length along.
constexpr double RoughStepAcross = 0.13, RoughStepAlong = 0.045;

void PaintRoughHusk(const TSurface& s)
{
    // This is a checkerboard: the parity of each point's rounded grid index picks lit or dark.
    // Rounding the indices keeps the pattern regular even though f and t build up floating-point
    // error as they are stepped.
    for (double f = -0.92; f <= 0.92; f += RoughStepAcross)
        for (double t = -0.94; t <= 0.94; t += RoughStepAlong) {
            const QPointF at = s.Shape.At(t, f);
            const double side = 0.018 * s.Length;
            const bool raised = (int(std::lround((f + 1) / RoughStepAcross)) +
                                 int(std::lround((t + 1) / RoughStepAlong))) %
                                2;
            s.P.fillRect(QRectF(at.x() - side / 2, at.y() - side / 2, side, side),
                         raised ? Alpha(s.Lit, 0.28) : Alpha(s.Dark, 0.3));
        }
}

void PaintHairs(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    const double L = s.Length;
    // The hair count uses the look's unscaled area: Amount 0.8 on 8.0 × 2.6 mm gives int(99.84) =
    // 99 hairs. Hairs point along the axis and fan out a little more past t 0.6.
    const int hairs = int(s.Look.Amount * s.Look.Length * s.Look.Width * 6);
    for (int i = 0; i < hairs; ++i) {
        const double t = rnd.Signed(), f = rnd.Signed() * 0.95;
        const QPointF at = s.Shape.At(t, f);
        const double angle = (t > 0.6 ? 0.3 : 0.15) * rnd.Signed();
        const double length = rnd.Between(0.04, 0.08) * L;
        QPainterPath hair(at);
        hair.lineTo(at + QPointF(std::cos(angle), std::sin(angle)) * length);
        s.P.strokePath(hair, Pen(Alpha(s.Second, rnd.Between(0.15, 0.4)), 0.008 * L));
    }
}

void PaintRim(const TSurface& s)
{
    const double W = s.Width, amount = s.Look.Amount;
    // The outline shrunk about the seed's centre to 84% along and 80% across marks a ridge inside
    // the edge. It is stroked lit and shifted first, then dark in place.
    QTransform in = QTransform::fromScale(0.84, 0.8);
    const QPainterPath rim = in.map(s.Outline);
    s.P.strokePath(rim.translated(s.LightStep * 2),
                   Pen(Alpha(s.Lit, 0.3 + 0.3 * amount), 0.04 * W));
    s.P.strokePath(rim, Pen(Alpha(s.Dark, 0.15 + 0.25 * amount), 0.03 * W));
}

void PaintRidges(const TSurface& s)
{
    const double W = s.Width;
    const bool threeSided = s.Look.Outline == TOutline::Pyramid;
    // A three-sided seed has one ridge along its axis; others have two, at ±0.42 of the
    // half-width. With wander 0 the lines run straight along the profile.
    const double edges[2] = {threeSided ? 0.0 : -0.42, 0.42};
    for (int e = 0; e < (threeSided ? 1 : 2); ++e) {
        const QPainterPath ridge = s.Shape.Lengthwise(edges[e], -0.92, 0.98, 0, s.Random);
        s.P.strokePath(ridge.translated(-s.LightStep * 2), Pen(Alpha(s.Lit, 0.55), 0.05 * W));
        s.P.strokePath(ridge.translated(s.LightStep * 2), Pen(Alpha(s.Dark, 0.35), 0.05 * W));
    }
}

// The flat inner face of a split half, with the radicle's notch at the edge.
void PaintSplitFace(const TSurface& s)
{
    // Only Variant specimens show the split's inner face, with the radicle's notch near the tip.
    if (!s.Specimen.Variant)
        return;
    QPainterPath notch(s.Shape.At(0.78, -0.55));
    notch.quadTo(s.Shape.At(0.92, -0.25), s.Shape.At(0.84, 0.05));
    s.P.strokePath(notch, Pen(Alpha(s.Dark, 0.45), 0.03 * s.Width));
}

void PaintCrease(const TSurface& s)
{
    const TOutline outline = s.Look.Outline;
    // Only grains have a crease. In the face view a dark crease runs along the axis between two
    // lit lines, drawn narrower on a husked grain. In the end view it is a notch from the lower
    // edge to just below the centre. Other views show none.
    if (outline != TOutline::Grain && outline != TOutline::HuskedGrain)
        return;
    const double L = s.Length, W = s.Width;
    if (s.View == TSeedView::Face) {
        const double w = outline == TOutline::Grain ? 0.09 : 0.05;
        const QPainterPath crease = s.Shape.Lengthwise(0, -0.82, 0.9, 0, s.Random);
        for (double f : {-0.2, 0.2})
            s.P.strokePath(s.Shape.Lengthwise(f, -0.78, 0.86, 0, s.Random),
                           Pen(Alpha(s.Lit, 0.32), 0.07 * W));
        s.P.strokePath(crease, Pen(Alpha(Shade(s.Coat, -0.45), 0.8), w * W));
    } else if (s.View == TSeedView::End) {
        QPainterPath crease(QPointF(0, W / 2));
        crease.lineTo(QPointF(0, W * 0.05));
        s.P.strokePath(crease, Pen(Alpha(Shade(s.Coat, -0.5), 0.85), 0.06 * L));
    }
}

void PaintGerm(const TSurface& s)
{
    const double L = s.Length, W = s.Width;
    const QColor& base = s.Coat;
    // The germ shows only on a maize kernel's face, a grain's back and a sphere's face; other
    // views and outlines draw none, even when the look has the trait.
    if (s.Look.Outline == TOutline::Tooth && s.View == TSeedView::Face) {
        QPainterPath germ;
        germ.moveTo(-0.45 * L, 0);
        germ.cubicTo(QPointF(-0.35 * L, -0.32 * W), QPointF(0.12 * L, -0.3 * W),
                     QPointF(0.2 * L, 0));
        germ.cubicTo(QPointF(0.12 * L, 0.3 * W), QPointF(-0.35 * L, 0.32 * W),
                     QPointF(-0.45 * L, 0));
        s.P.fillPath(germ, Alpha(Shade(Mix(base, QColor(240, 225, 170), 0.5), 0.08), 0.6));
        s.P.strokePath(germ, Pen(Alpha(Shade(base, -0.3), 0.25), 0.015 * W));
    } else if (s.Look.Outline == TOutline::Grain && s.View == TSeedView::Back) {
        const QPainterPath germ = Spot(s.Shape.At(-0.8, 0), 0.26 * L, 0.5 * W, 0);
        s.P.fillPath(germ, Alpha(Mix(Shade(base, 0.15), QColor(235, 205, 130), 0.35), 0.85));
        s.P.strokePath(germ, Pen(Alpha(Shade(base, -0.4), 0.55), 0.03 * W));
    } else if (s.Look.Outline == TOutline::Sphere && s.View == TSeedView::Face) {
        // sorghum: the embryo shows as a pale oval on one face
        const QPainterPath germ = Spot(s.Shape.At(-0.45, 0), 0.42 * L, 0.32 * W, 0);
        s.P.fillPath(germ, Alpha(Shade(base, 0.28), 0.6));
    }
}

// The dent: the soft crown shrank as it dried, leaving a wrinkled hollow across it.
void PaintDent(const TSurface& s)
{
    TSeedRandom& rnd = s.Random;
    const double L = s.Length, W = s.Width;
    const QColor& second = s.Second;
    // The pit sits at 0.36 of the length towards the crown. Its dark gradient is shifted away from
    // the light and its pale rim towards it, and six short wavy strokes 0.07 of the width apart
    // cross it.
    const QPointF at(0.36 * L, 0);
    const QPainterPath pit = Spot(at, 0.13 * L, 0.5 * W, 0);
    QRadialGradient g(at - s.Light * 0.04 * L, 0.26 * W);
    g.setColorAt(0, Alpha(Shade(second, -0.45), 0.8));
    g.setColorAt(0.7, Alpha(Shade(second, -0.25), 0.45));
    g.setColorAt(1, Alpha(Shade(second, 0), 0));
    s.P.fillPath(pit, g);
    s.P.strokePath(Spot(at + s.Light * 0.015 * L, 0.13 * L, 0.5 * W, 0),
                   Pen(Alpha(Shade(second, 0.5), 0.5), 0.012 * L));
    for (int i = 0; i < 6; ++i) {
        const double y = (i - 2.5) * 0.07 * W;
        QPainterPath w(at + QPointF(-0.05 * L + 0.02 * L * rnd.Signed(), y));
        w.quadTo(at + QPointF(0, y + 0.03 * W * rnd.Signed()),
                 at + QPointF(0.05 * L, y + 0.02 * W * rnd.Signed()));
        s.P.strokePath(w, Pen(Alpha(Shade(second, -0.55), 0.45), 0.012 * L));
    }
}

// The views a surface trait shows in.
enum class TShownIn { AllViews, AllButEnd, FaceAndBack };

// Every surface trait, in the order they are drawn (later ones on top), with the least size
// at which its marks still read: the seed's smaller extent must exceed that many pixels.
struct TSurfaceTrait {
    TTrait Trait;
    double MorePixelsThan;
    TShownIn Views;
    void (*Paint)(const TSurface&);
};

// Below this many pixels across its smaller extent a seed is a dot: its surface is not drawn.
constexpr double SmallestSurfacePixels = 4;
// For traits drawn on every seed whose surface is drawn at all.
constexpr double AnySize = 0;

// Order matters in two ways. Later entries paint over earlier ones, and all of them draw from one
// generator in this order, so moving or inserting an entry changes the marks of later traits on
// seeds that have both. Example: a 1.3 × 1.25 mm look in face view at 9 px/mm is 11.25 px at its
// smaller extent, more than the rim's 8.
constexpr TSurfaceTrait SurfaceTraits[] = {
    {trCrown, AnySize, TShownIn::AllButEnd, PaintCrown},
    {trMarbled, 6, TShownIn::AllViews, PaintMarbling},
    {trSpeckled, 10, TShownIn::AllViews, PaintSpeckles},
    {trStriped, 5, TShownIn::AllButEnd, PaintStripes},
    {trVeins, 8, TShownIn::AllButEnd, PaintVeins},
    {trFurrowed, 8, TShownIn::AllButEnd, PaintFurrows},
    {trWrinkled, 6, TShownIn::AllViews, PaintWrinkles},
    {trNet, AnySize, TShownIn::AllViews, PaintNet},
    {trRough, 10, TShownIn::AllButEnd, PaintRoughHusk},
    {trHairy, 8, TShownIn::AllViews, PaintHairs},
    {trRim, 8, TShownIn::FaceAndBack, PaintRim},
    {trRidges, 6, TShownIn::AllButEnd, PaintRidges},
    {trSplit, 8, TShownIn::FaceAndBack, PaintSplitFace},
    {trCrease, 5, TShownIn::AllViews, PaintCrease},
    {trGerm, 5, TShownIn::AllViews, PaintGerm},
    {trDent, AnySize, TShownIn::FaceAndBack, PaintDent},
};

bool ShowsIn(TShownIn views, TSeedView view)
{
    // A value outside the enumeration shows in no view.
    switch (views) {
    case TShownIn::AllViews:
        return true;
    case TShownIn::AllButEnd:
        return view != TSeedView::End;
    case TShownIn::FaceAndBack:
        return view == TSeedView::Face || view == TSeedView::Back;
    }
    return false;
}

// The seed's surface traits, as its look lists them, then its hilum.
void PaintSurface(QPainter& p, const TSeedLook& look, const TSeedSpecimen& specimen,
                  const TShape& shape, const QPainterPath& outline, TSeedView view, double ppm,
                  QPointF light)
{
    // A fresh generator is seeded by the specimen's Texture, so repainting one specimen repeats
    // its marks.
    TSeedRandom random(specimen.Texture);
    const double length = shape.L(), width = shape.W();
    // The smaller extent in pixels is compared with each entry's MorePixelsThan to decide which
    // traits are big enough to read.
    const double smallerPixels = std::min(length, width) * ppm;
    const QColor coat = specimen.Colour;
    const TSurface surface{.P = p,
                           .Look = look,
                           .Specimen = specimen,
                           .Shape = shape,
                           .Outline = outline,
                           .View = view,
                           .Ppm = ppm,
                           .Light = light,
                           .Random = random,
                           .Length = length,
                           .Width = width,
                           .Size = std::max(length, width),
                           .Coat = coat,
                           .Second = Rgb(look.Colour2),
                           .Dark = Shade(coat, -0.5),
                           .Lit = Shade(coat, 0.45),
                           .LightStep = light * (0.018 * width)};
    for (const TSurfaceTrait& trait : SurfaceTraits)
        if (Has(look, trait.Trait) && smallerPixels > trait.MorePixelsThan &&
            ShowsIn(trait.Views, view))
            trait.Paint(surface);
    // The hilum goes last, over every trait.
    if (look.Hilum != THilum::None)
        PaintHilum(p, look, specimen, shape, view);
}

void PaintAwn(QPainter& p, const TShape& shape, const QColor& coat)
{
    const double L = shape.L(), W = shape.W();
    // The awn continues the axis's direction from t 0.9 to the tip, so it follows any bend or
    // hook. It starts slightly inside the tip so no gap shows. If the two points coincide, the
    // direction falls back to +x.
    const QPointF tip = shape.At(0.995, 0);
    const QPointF dir = tip - shape.At(0.9, 0);
    const double n = std::hypot(dir.x(), dir.y());
    const QPointF u = n > 0 ? dir / n : QPointF(1, 0);
    QPainterPath awn(tip - u * 0.02 * L);
    awn.lineTo(tip + u * 0.13 * L);
    p.strokePath(awn, Pen(Shade(coat, -0.1), 0.05 * W));
}

void PaintStalk(QPainter& p, const TSeedLook& look, const TShape& shape)
{
    const double L = shape.L(), W = shape.W();
    // The stub starts just inside the base and reaches 7% of the length beyond it. PaintSeed draws
    // appendages after lifting the clip, so the stub shows outside the outline. Round seeds get a
    // thicker stub.
    const QPointF base = shape.At(-1, 0);
    QPainterPath stalk(base + QPointF(0.03 * L, 0));
    stalk.lineTo(base - QPointF(0.07 * L, 0));
    p.strokePath(stalk, Pen(Shade(Rgb(look.Colour2), -0.1),
                            look.Outline == TOutline::Sphere ? 0.12 * W : 0.09 * W));
}

// The tuft of hairs at a grain's tip.
void PaintBrush(QPainter& p, const TSeedLook& look, const TShape& shape, TSeedRandom& rnd)
{
    const double L = shape.L();
    // Sixteen hairs are rooted near the tip, further back towards the edges. Each fans out
    // according to its place across, so the tuft spreads.
    for (int i = 0; i < 16; ++i) {
        const double f = rnd.Signed() * 0.8;
        const QPointF from = shape.At(0.9 + 0.08 * (1 - std::abs(f)), f);
        const double a = f * 1.1 + 0.2 * rnd.Signed();
        QPainterPath hair(from);
        hair.lineTo(from + QPointF(std::cos(a), std::sin(a)) * rnd.Between(0.04, 0.08) * L);
        p.strokePath(hair, Pen(Alpha(Shade(Rgb(look.Colour2), 0.2), 0.8), 0.011 * L));
    }
}

// The grain still sits in its glossy glumes: a cup over the lower half whose two pointed lobes
// clasp the sides, leaving the rounded top bare.
void PaintGlumes(QPainter& p, const TSeedLook& look, const TShape& shape, double ppm, QPointF light)
{
    const double L = shape.L(), W = shape.W();
    const QColor second = Rgb(look.Colour2);
    QPainterPath lobes;
    constexpr int Steps = 24;
    // The lobe region lies on the base side of the curve x = (−0.08 + 0.42·u^1.6)·L. On the axis
    // it reaches −0.08 L, and from half the width outwards it reaches 0.34 L, so it climbs further
    // up the sides than in the middle.
    lobes.moveTo(-L, -W);
    for (int i = 0; i <= Steps; ++i) {
        const double y = -0.6 * W + 1.2 * W * i / Steps;
        const double u = std::min(1.0, std::abs(y) / (0.5 * W));
        lobes.lineTo((-0.08 + 0.42 * std::pow(u, 1.6)) * L, y);
    }
    lobes.lineTo(-L, W);
    lobes.closeSubpath();
    // Intersecting that region with the outline grown to 107% × 110% gives a cup slightly larger
    // than the grain, which is then painted as a glossy body in Colour2.
    const QPainterPath cup =
        QTransform::fromScale(1.07, 1.1).map(shape.Outline(40)).intersected(lobes);
    PaintBody(p, shape, cup, second, light, 0.9);
    PaintGloss(p, shape, cup, 0.8, light, 0.9);
    p.strokePath(cup, Pen(Alpha(Shade(second, -0.6), 0.7), 0.8 / ppm));
    QPainterPath seam(QPointF(-0.5 * L, 0));
    seam.lineTo(QPointF(-0.1 * L, 0));
    p.strokePath(seam, Pen(Alpha(Shade(second, -0.7), 0.8), 0.025 * W));
}

// A tuft is drawn only on seeds whose smaller extent is more pixels than this; on smaller ones
// its hairs would merge into the tip.
constexpr double SmallestBrushPixels = 8;

// Parts that stand out of the outline: awns, tufts, stalks, glumes.
void PaintAppendages(QPainter& p, const TSeedLook& look, const TSeedSpecimen& specimen,
                     const TShape& shape, TSeedView view, double ppm, QPointF light)
{
    // Appendages are not drawn in the end view.
    if (view == TSeedView::End)
        return;
    // This generator is separate from the surface's and seeded differently, so the brush's draws
    // do not depend on how many draws the traits took.
    TSeedRandom rnd(specimen.Texture ^ 0x5151);
    if (Has(look, trAwn))
        PaintAwn(p, shape, specimen.Colour);
    if (Has(look, trStalk))
        PaintStalk(p, look, shape);
    if (Has(look, trBrush) && look.Outline == TOutline::Grain &&
        std::min(shape.L(), shape.W()) * ppm > SmallestBrushPixels)
        PaintBrush(p, look, shape, rnd);
    // Glumes appear only on Variant specimens, whose share MakeSpecimen sets from Amount.
    if (Has(look, trGlumes) && specimen.Variant)
        PaintGlumes(p, look, shape, ppm, light);
}

double Relief(const TSeedLook& look, const TSeedSpecimen& specimen, TSeedView view)
{
    // A split half seen from its face is flat whatever its sizes; PaintBody draws any relief below
    // 0.5 as a flat face.
    if (Has(look, trSplit) && specimen.Variant && (view == TSeedView::Face))
        return 0.12;
    // Relief is the seed's depth in the view over the smaller of the two sizes seen, held to
    // 0.25..1. Example: a 6.2 × 6.0 × 2.4 mm look in face view gives 2.4 / 6.0 = 0.4 and is drawn
    // flat; a 7.0 × 6.8 × 6.4 mm one gives 0.94.
    const double depth = view == TSeedView::Face || view == TSeedView::Back ? look.Thickness
                         : view == TSeedView::Side                          ? look.Width
                                                                            : look.Length;
    const double across = view == TSeedView::End    ? std::min(look.Width, look.Thickness)
                          : view == TSeedView::Side ? std::min(look.Length, look.Thickness)
                                                    : std::min(look.Length, look.Width);
    return std::clamp(depth / across, 0.25, 1.0);
}

}   // namespace

TSeedSpecimen MakeSpecimen(const TSeedLook& look, TSeedRandom& random)
{
    TSeedSpecimen s;
    // The colour moves towards Colour2 by up to 1.5 × Spread, so Spread 0.10 allows up to 15%.
    QColor c = Mix(Rgb(look.Colour), Rgb(look.Colour2), random.Unit() * look.Spread * 1.5);
    float h, sat, v;
    c.getHsvF(&h, &sat, &v);
    // Achromatic colours report hue −1 and keep it; other hues are moved and wrapped back into
    // 0..1. The −1 becomes 0 when the colour is rebuilt, and with zero saturation that has no
    // effect.
    if (h >= 0)
        h = float(std::fmod(h + look.Spread * 0.05 * random.Signed() + 1.0, 1.0));
    sat = float(std::clamp(sat * (1 + look.Spread * 0.6 * random.Signed()), 0.0, 1.0));
    v = float(std::clamp(v * (1 + look.Spread * 0.5 * random.Signed()), 0.0, 1.0));
    s.Colour = QColor::fromHsvF(std::max(h, 0.0f), sat, v);
    // Size varies around 1 by 0.06 × Bell.
    s.Size = 1 + 0.06 * random.Bell();
    // The order of the random draws is fixed, so changing it changes every specimen made from the
    // same generator. Twisted looks make two thirds of their specimens variant; other looks use
    // Amount as the share.
    s.Variant = random.Chance(Has(look, trTwisted) ? 0.67 : look.Amount);
    if (Has(look, trTwisted)) {
        s.Bend = (random.Chance(0.5) ? 1 : -1) * random.Between(0.18, 0.28);
        s.Lean = random.Between(0.55, 0.75);
    }
    for (int k = 0; k < 4; ++k) {
        s.Lumps[k] = random.Signed();
        s.Phases[k] = random.Between(0, 2 * Pi);
    }
    s.HilumAt = random.Between(0, 2 * Pi);
    // Texture seeds the surface marks that PaintSurface draws later.
    s.Texture = random.Next();
    return s;
}

TSeedSpecimen TypicalSpecimen(const TSeedLook& look, bool variant)
{
    TSeedSpecimen s;
    // A fixed specimen: the look's own colour, a set bend and lean for twisted looks, lumps
    // derived from the look number and a Texture offset by it, so each look has its own repeatable
    // picture.
    s.Colour = Rgb(look.Colour);
    s.Variant = variant;
    if (Has(look, trTwisted)) {
        s.Bend = 0.24;
        s.Lean = 0.65;
    }
    for (int k = 0; k < 4; ++k) {
        s.Lumps[k] = 0.5 * std::sin(1.7 * k + look.Number);
        s.Phases[k] = 1.3 * k;
    }
    s.HilumAt = Pi * 1.4;
    s.Texture = 0x9E3779B9u + uint64_t(look.Number);
    return s;
}

QPainterPath SeedOutline(const TSeedLook& look, const TSeedSpecimen& specimen, TSeedView view)
{
    // The outline uses the full 72 points per side.
    return TShape(ProfileFor(look, specimen, view), specimen).Outline();
}

QSizeF SeedExtent(const TSeedLook& look, TSeedView view)
{
    // Sizes are the look's own, unscaled, in the outline's frame before any rotation. A view
    // outside the enumeration gives an empty size.
    switch (view) {
    case TSeedView::Face:
    case TSeedView::Back:
        return {look.Length, look.Width};
    case TSeedView::Side:
        return {look.Length, look.Thickness};
    case TSeedView::End:
        return {look.Width, look.Thickness};
    }
    return {};
}

void PaintSeed(QPainter& painter, const TSeedLook& look, const TSeedSpecimen& specimen,
               TSeedView view, QPointF centre, double degrees, double ppm)
{
    const TShape shape(ProfileFor(look, specimen, view), specimen);
    // The smaller extent in pixels decides whether the surface is drawn at all.
    const double px = std::min(shape.L(), shape.W()) * ppm;
    const QPainterPath outline =
        shape.Outline(std::clamp(int(std::max(shape.L(), shape.W()) * ppm / 3), 16, 72));
    const QPointF light = LightIn(degrees);
    const double relief = Relief(look, specimen, view);

    painter.save();
    // The translation comes first so that centre is in pixels; after the rotation and scale,
    // everything is drawn in the seed's millimetres about its centre.
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(ppm, ppm);
    // The shadow is drawn first so the body covers all of it except its offset edge.
    PaintShadow(painter, outline, degrees, ppm, std::min(shape.L(), shape.W()));
    PaintBody(painter, shape, outline, specimen.Colour, light, relief);
    // Surface marks are clipped to the outline inside a nested save, so the clip is lifted again
    // before the gloss, the edge line and the appendages.
    if (px > SmallestSurfacePixels) {
        painter.save();
        painter.setClipPath(outline, Qt::IntersectClip);
        PaintSurface(painter, look, specimen, shape, outline, view, ppm, light);
        painter.restore();
    }
    PaintGloss(painter, shape, outline, look.Gloss, light, relief);
    // A width of 0.8 / ppm millimetres is 0.8 pixel at any scale.
    painter.strokePath(outline, Pen(Alpha(Shade(specimen.Colour, -0.5), 0.55), 0.8 / ppm));
    PaintAppendages(painter, look, specimen, shape, view, ppm, light);
    painter.restore();
}

namespace {

// The view a cut is seen in: legumes and maize cut lengthwise, grains across, the rest along
// their face.
TSeedView CutView(TCut cut)
{
    switch (cut) {
    case TCut::Cotyledons:
    case TCut::Maize:
        return TSeedView::Side;
    case TCut::Creased:
    case TCut::InHusk:
    case TCut::Triangular:
        return TSeedView::End;
    case TCut::Hull:
    case TCut::Folded:
    case TCut::Starchy:
        break;
    }
    return TSeedView::Face;
}

// A seed cut through, on a painter already moved, turned and scaled to the seed's millimetres.
class TCutFace {
public:
    // Members are initialised in declaration order: Shape comes before Outline, Length and Width,
    // which read it, so the fields must stay in this order. The shape uses the view that CutView
    // picks for the look's cut.
    TCutFace(QPainter& painter, const TSeedLook& look, const TSeedSpecimen& specimen,
             double degrees, double ppm)
        : P(painter),
          Look(look),
          Specimen(specimen),
          Shape(ProfileFor(look, specimen, CutView(look.Cut)), specimen),
          Outline(Shape.Outline()),
          Length(Shape.L()),
          Width(Shape.W()),
          Coat(specimen.Colour),
          Inside(Rgb(look.Inside)),
          Light(LightIn(degrees)),
          Thin(0.5 / ppm)
    {
    }

    // The outline shrunk by `mm` all round, never below a tenth of its size.
    QPainterPath Inset(double mm) const
    {
        // Insetting scales the outline about the seed's centre instead of offsetting its edge.
        // Example: 0.5 mm on a 10 mm length keeps 90% of it.
        return QTransform::fromScale(std::max(0.1, 1 - 2 * mm / Length),
                                     std::max(0.1, 1 - 2 * mm / Width))
            .map(Outline);
    }

    // A cut surface: flat, lit a little more on the light's side.
    void Flat(const QPainterPath& path, const QColor& c) const
    {
        // The surface is lit 12% on the light's side and shaded 12% at the far edge.
        QRadialGradient g(Light * 0.3, 1.3);
        g.setColorAt(0, Shade(c, 0.12));
        g.setColorAt(1, Shade(c, -0.12));
        P.fillPath(path, Stretched(g, Shape));
    }

    QPainter& P;
    const TSeedLook& Look;
    const TSeedSpecimen& Specimen;
    const TShape Shape;
    const QPainterPath Outline;
    const double Length, Width;   // mm
    const QColor Coat, Inside;
    const QPointF Light;
    const double Thin;   // half a pixel, so hair-fine coats still show
};

// Seed coat round two cotyledons, the seam between them and the embryo at one end.
void PaintCotyledonsCut(const TCutFace& cut)
{
    const double L = cut.Length, W = cut.Width;
    const bool split = Has(cut.Look, trSplit);
    // A split cut has no coat and no seam. Otherwise the coat is at least a pixel wide, two Thins.
    const double coat = split ? 0 : std::max(cut.Thin * 2, 0.035 * W);
    cut.P.fillPath(cut.Outline, Shade(cut.Coat, -0.05));
    cut.Flat(cut.Inset(coat), cut.Inside);
    if (split)
        return;
    QPainterPath seam(QPointF(-0.44 * L, 0));
    seam.lineTo(QPointF(0.4 * L, 0));
    cut.P.strokePath(seam,
                     Pen(Alpha(Shade(cut.Inside, -0.45), 0.6), std::max(cut.Thin, 0.012 * L)));
    cut.P.fillPath(Spot(QPointF(0.36 * L, 0.1 * W), 0.14 * L, 0.16 * W, 0.4),
                   Shade(Mix(cut.Inside, QColor(235, 220, 160), 0.5), 0.1));
}

// A grain cut across: husk (if any), bran, endosperm, and the crease or the folded embryo.
void PaintGrainCut(const TCutFace& cut)
{
    const double L = cut.Length, W = cut.Width;
    const TCut kind = cut.Look.Cut;
    QPainterPath body = cut.Outline;
    double husk = 0;
    // A husk is drawn as a coat-coloured rim with a darker band inside it at 60% of its depth, and
    // then the grain body is inset by the full husk.
    if (kind == TCut::InHusk) {
        husk = 0.12 * W;
        cut.P.fillPath(cut.Outline, cut.Coat);
        cut.P.fillPath(cut.Inset(husk * 0.6), Shade(cut.Coat, -0.45));
        body = cut.Inset(husk);
    }
    const double bran = kind == TCut::Triangular ? 0.09 * W : std::max(cut.Thin * 2, 0.05 * W);
    cut.P.fillPath(body,
                   kind == TCut::InHusk ? Mix(cut.Coat, QColor(170, 120, 70), 0.5) : cut.Coat);
    // The endosperm is inset by husk and bran together. Unlike Inset, this scale is not held above
    // a tenth.
    const QTransform in =
        QTransform::fromScale(1 - 2 * (husk + bran) / L, 1 - 2 * (husk + bran) / W);
    cut.Flat(in.map(cut.Outline), cut.Inside);
    if (kind == TCut::Triangular) {
        QPainterPath embryo(QPointF(-0.22 * L, 0.1 * W));
        embryo.cubicTo(QPointF(-0.05 * L, -0.45 * W), QPointF(0.05 * L, 0.45 * W),
                       QPointF(0.22 * L, -0.1 * W));
        cut.P.strokePath(embryo, Pen(QColor(214, 206, 140), 0.07 * W));
    } else {
        // The crease runs from the lower edge to just below the centre, as a wide lighter stroke
        // under a narrow dark one.
        QPainterPath crease(QPointF(0, W / 2));
        crease.lineTo(QPointF(0, 0.02 * W));
        cut.P.strokePath(crease, Pen(Shade(cut.Coat, -0.3), 0.1 * L));
        cut.P.strokePath(crease, Pen(Shade(cut.Coat, -0.6), 0.03 * L));
    }
}

// A maize kernel cut lengthwise: horny endosperm round a floury core, the germ on one face.
void PaintMaizeCut(const TCutFace& cut)
{
    QPainter& painter = cut.P;
    const double L = cut.Length, W = cut.Width;
    painter.fillPath(cut.Outline, Shade(cut.Coat, -0.1));
    // The horny layer is inset 3% of the width and darkens towards its edge.
    QRadialGradient horny(QPointF(0, 0), 1.2);
    horny.setColorAt(0, Shade(cut.Inside, 0.1));
    horny.setColorAt(1, Shade(cut.Inside, -0.15));
    painter.fillPath(cut.Inset(0.03 * W), Stretched(horny, cut.Shape));
    const double f = cut.Look.Floury;
    // The floury core moves towards the crown and grows as Floury rises. Example: Floury 0.8 on a
    // 12.5 × 4.2 mm cut puts it 0.8 mm along, with radii of 4.78 and 1.31 mm.
    const QPointF core((-0.2 + 0.33 * f) * L, -0.04 * W);
    QRadialGradient floury(core, 1.0);
    floury.setColorAt(0, QColor(250, 247, 238));
    floury.setColorAt(0.75, QColor(248, 243, 228, 235));
    floury.setColorAt(1, QColor(248, 243, 228, 0));
    QBrush brush(floury);
    QTransform stretch;
    stretch.translate(core.x(), core.y());
    stretch.scale((0.11 + 0.34 * f) * L, (0.2 + 0.14 * f) * W);
    stretch.translate(-core.x(), -core.y());
    // The brush's unit gradient is stretched about the core. Filling the outline's box under a
    // clip paints only inside the seed.
    brush.setTransform(stretch);
    painter.save();
    painter.setClipPath(cut.Outline);
    painter.fillRect(cut.Outline.boundingRect(), brush);
    painter.restore();
    const QPainterPath germ = Spot(QPointF(-0.18 * L, 0.24 * W), 0.58 * L, 0.42 * W, 0.12);
    painter.save();
    // The germ is clipped to the coat's inner edge, so it never covers the coat.
    painter.setClipPath(cut.Inset(0.03 * W));
    painter.fillPath(germ, QColor(242, 232, 186));
    painter.strokePath(germ, Pen(Alpha(QColor(180, 150, 80), 0.6), 0.015 * L));
    QPainterPath axis(QPointF(-0.4 * L, 0.3 * W));
    axis.lineTo(QPointF(0.0, 0.22 * W));
    painter.strokePath(axis, Pen(QColor(214, 196, 120), 0.04 * W));
    painter.restore();
}

// A hull or coat round a kernel cut along its face, and what the kernel holds.
void PaintKernelCut(const TCutFace& cut)
{
    QPainter& painter = cut.P;
    const TSeedLook& look = cut.Look;
    const double L = cut.Length, W = cut.Width;
    // A hull counts as thick when the look is more than half as thick as it is wide. Example: 3.6
    // / 4.6 = 0.78 gives an 8% hull with a dark gap inside it; 0.8 / 2.0 = 0.4 gives a 4% hull.
    const bool hulled = look.Cut == TCut::Hull && look.Thickness / look.Width > 0.5;
    const double coat =
        look.Cut == TCut::Hull ? (hulled ? 0.08 * W : 0.04 * W) : std::max(cut.Thin * 2, 0.07 * W);
    painter.fillPath(cut.Outline, cut.Coat);
    // Stripes are painted before the kernel is filled over them, so they remain only on the coat.
    if (Has(look, trStriped)) {
        TSeedRandom rnd(cut.Specimen.Texture);
        for (int i = 0; i < 5; ++i) {
            const QPainterPath band = cut.Shape.Lengthwise(-0.9 + 0.45 * i, -0.9, 0.9, 0, rnd);
            painter.strokePath(band, Pen(Alpha(Rgb(look.Colour2), 0.6), 0.05 * W));
        }
    }
    if (hulled) {
        painter.fillPath(cut.Inset(coat), QColor(70, 62, 52));
        cut.Flat(cut.Inset(coat * 1.6), cut.Inside);
    } else {
        cut.Flat(cut.Inset(coat), cut.Inside);
    }
    const QPainterPath kernel = cut.Inset(hulled ? coat * 1.6 : coat);
    // What the kernel shows depends on the cut: a seam for a hull, a fold and a radicle for a
    // folded embryo, a ring embryo for starchy lens and kidney outlines, and otherwise a germ spot
    // clipped to the kernel.
    if (look.Cut == TCut::Hull) {
        QPainterPath seam(cut.Shape.At(-0.8, 0) * 0.85);
        seam.lineTo(cut.Shape.At(0.85, 0) * 0.85);
        painter.strokePath(seam,
                           Pen(Alpha(Shade(cut.Inside, -0.35), 0.6), std::max(cut.Thin, 0.02 * W)));
    } else if (look.Cut == TCut::Folded) {
        QPainterPath fold;
        fold.arcMoveTo(QRectF(-0.3 * L, -0.3 * W, 0.6 * L, 0.6 * W), 40);
        fold.arcTo(QRectF(-0.3 * L, -0.3 * W, 0.6 * L, 0.6 * W), 40, 280);
        painter.strokePath(fold,
                           Pen(Alpha(Shade(cut.Inside, -0.4), 0.7), std::max(cut.Thin, 0.03 * W)));
        const QPainterPath radicle = Spot(QPointF(0.2 * L, 0), 0.22 * L, 0.22 * W, 0);
        painter.fillPath(radicle, Shade(cut.Inside, 0.1));
        painter.strokePath(radicle,
                           Pen(Alpha(Shade(cut.Inside, -0.4), 0.7), std::max(cut.Thin, 0.02 * W)));
    } else if (look.Outline == TOutline::Lens || look.Outline == TOutline::Kidney) {
        const QPainterPath ring = QTransform::fromScale(0.72, 0.68).map(cut.Outline);
        painter.strokePath(ring, Pen(QColor(232, 214, 140), 0.12 * W));
    } else {
        painter.save();
        painter.setClipPath(kernel);
        painter.fillPath(Spot(QPointF(-0.38 * L, 0.12 * W), 0.35 * L, 0.35 * W, 0.3),
                         QColor(230, 210, 120));
        painter.restore();
    }
}

}   // namespace

QSizeF CutExtent(const TSeedLook& look)
{
    return SeedExtent(look, CutView(look.Cut));
}

void PaintCut(QPainter& painter, const TSeedLook& look, const TSeedSpecimen& specimen,
              QPointF centre, double degrees, double ppm)
{
    // The cut face is built before the painter moves; nothing in it depends on the painter's
    // transform.
    const TCutFace cut(painter, look, specimen, degrees, ppm);
    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(ppm, ppm);
    // A cut piece lies lower than a whole seed, so its shadow uses 0.6 of its smaller extent as
    // depth.
    PaintShadow(painter, cut.Outline, degrees, ppm, 0.6 * std::min(cut.Length, cut.Width));
    switch (look.Cut) {
    case TCut::Cotyledons:
        PaintCotyledonsCut(cut);
        break;
    case TCut::Creased:
    case TCut::InHusk:
    case TCut::Triangular:
        PaintGrainCut(cut);
        break;
    case TCut::Maize:
        PaintMaizeCut(cut);
        break;
    case TCut::Hull:
    case TCut::Folded:
    case TCut::Starchy:
        PaintKernelCut(cut);
        break;
    }
    // the cut face is flat and catches the light evenly; only the rim is shaded
    painter.strokePath(cut.Outline, Pen(Alpha(Shade(cut.Coat, -0.5), 0.7), 0.8 / ppm));
    painter.restore();
}
