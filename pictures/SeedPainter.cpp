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
    return QColor::fromRgb(QRgb(0xff000000u | rgb));
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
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
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

double SmoothStep(double e0, double e1, double x)
{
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
    double Lower = 1;   // the lower flank against the upper
    double Upper = 1;
    double Notch = 0;   // the crown (tip) pulled in by this share of the length
    double Hook = 0;    // the tip hooks upwards by this share of the width
    double Lumpy = 0;   // irregularity of the outline
};

class TShape {
public:
    TShape(const TProfile& profile, const TSeedSpecimen& specimen) : p_(profile), s_(specimen) { }

    const TProfile& Profile() const { return p_; }
    double L() const { return p_.Length; }
    double W() const { return p_.Width; }

    // Half-width at t (-1 base .. 1 tip), 0..1.
    double Half(double t) const
    {
        const double s =
            t > p_.Peak ? (t - p_.Peak) / (1 - p_.Peak) : (t - p_.Peak) / (1 + p_.Peak);
        const double e = s > 0 ? p_.TipEnd : p_.BaseEnd;
        const double inner = 1 - std::pow(std::min(1.0, std::abs(s)), p_.Box);
        return std::pow(std::max(0.0, inner), e);
    }

    // The point at t along the axis, f across (-1 upper edge .. 1 lower edge).
    QPointF At(double t, double f) const
    {
        const double h = Half(t);
        const bool crooked = s_.Variant;
        double y = f * h * p_.Width / 2 * (f > 0 ? p_.Lower : p_.Upper * (crooked ? s_.Lean : 1));
        double x = t * p_.Length / 2;
        if (p_.Notch > 0 && t > 0) {
            const double g = h * std::abs(f);
            x -= p_.Notch * p_.Length * std::max(0.0, 1 - g * g / 0.36) * SmoothStep(0.3, 1.0, t);
        }
        y -= (p_.Bend + (crooked ? s_.Bend : 0)) * p_.Width * (1 - t * t);
        y -= p_.Hook * p_.Width * std::pow(std::max(0.0, t), 3);
        if (p_.Lumpy > 0) {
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

TProfile ProfileFor(const TSeedLook& look, const TSeedSpecimen& specimen, TSeedView view)
{
    const double L = look.Length * specimen.Size, W = look.Width * specimen.Size,
                 T = look.Thickness * specimen.Size;
    const bool face = view == TSeedView::Face || view == TSeedView::Back;
    const bool end = view == TSeedView::End;
    TProfile p;
    p.Length = end ? W : L;
    p.Width = face ? W : T;
    const double ratio = look.Length / look.Width;
    using enum TOutline;
    switch (look.Outline) {
    case Sphere:
        p.Lumpy = Has(look, trWrinkled) ? 0.06 : 0.02;
        break;
    case Kidney:
        if (face) {   // an oval bent round the hilum: the hilum side hollow, the back arched
            p.Width = 0.85 * W;
            p.Bend = 0.26;
            p.Box = 2.5;
        }
        break;
    case Oblong:
        p.Box = 2.3;
        p.Peak = end ? 0 : -0.08;
        p.BaseEnd = 0.55;
        p.Lumpy = 0.015;
        break;
    case Lens:
        if (!face)
            p.TipEnd = p.BaseEnd = 0.95;
        break;
    case HalfLens:
        if (!face) {
            p.TipEnd = p.BaseEnd = 0.8;
            p.Lower = 0.12;
        }
        break;
    case SquareDisc:
        p.Box = face ? 3.0 : 3.6;
        if (face && !end)
            p.Notch = 0.05;
        p.Lumpy = 0.02;
        break;
    case RamsHead:
        p.Peak = end ? 0 : -0.25;
        p.TipEnd = end ? 0.5 : 1.25;
        p.Hook = end ? 0 : (face ? 0.24 : 0.1);
        p.Lumpy = 0.06;
        break;
    case Drop:
        if (end) {
            p.TipEnd = p.BaseEnd = 0.8;
        } else if (Has(look, trRidges)) {   // obovoid, blunt-angled achene
            p.Peak = -0.3;
            p.BaseEnd = 0.45;
            p.TipEnd = 0.85;
            p.Box = 2.4;
        } else {
            p.Peak = -0.3;
            p.BaseEnd = 0.55;
            p.TipEnd = face ? 1.05 : 1.2;
            p.Hook = Has(look, trBeak) ? (face ? 0.13 : 0.05) : 0;
        }
        break;
    case Grain:
        if (end) {
            p.Lower = 0.85;
        } else {
            p.Peak = -0.05;
            p.BaseEnd = 0.5 + 0.12 * (ratio - 1.9);
            p.TipEnd = 0.45 + 0.08 * (ratio - 1.9);
            p.Box = 2.1;
            if (!face)
                p.Lower = 0.7;   // ventral side flat, dorsal side humped
        }
        break;
    case HuskedGrain:
        if (end) {
            p.Lower = 0.85;
        } else if (Has(look, trRough)) {
            p.Box = 2.3;
            p.TipEnd = 0.72;
            p.BaseEnd = 0.62;
        } else {
            p.TipEnd = 0.85 + 0.32 * (ratio - 2.2);
            p.BaseEnd = 0.85 + 0.1 * (ratio - 2.2);
            p.Peak = -0.08 * (ratio - 2.2);
            if (!face)
                p.Lower = 0.8;
        }
        break;
    case Tooth:
        if (end) {
            p.Box = 2.4;
        } else if (Has(look, trPointed)) {
            p.Peak = 0.0;
            p.TipEnd = 1.15;
            p.BaseEnd = 0.8;
        } else if (Has(look, trDent)) {   // a tooth: straight flanks, broad flat crown
            p.Peak = face ? 0.35 : 0.4;
            p.TipEnd = 0.22;
            p.BaseEnd = face ? 0.7 : 1.1;
            p.Box = face ? 3.0 : 2.2;
            p.Notch = 0.035;
        } else {   // flint: rounded all over, broadest at the crown
            p.Peak = 0.25;
            p.TipEnd = 0.5;
            p.BaseEnd = face ? 0.7 : 1.0;
            p.Box = face ? 2.4 : 2.0;
        }
        p.Lumpy = 0.02;
        break;
    case Pyramid:
        if (end) {
            p.Box = 1.0;
            p.TipEnd = p.BaseEnd = 1.0;
            p.Lower = 0.3;
        } else {
            p.Peak = -0.25;
            p.BaseEnd = 0.55;
            p.TipEnd = 1.35;
            p.Box = 1.8;
        }
        break;
    case Angular:
        p.Lumpy = 0.09;
        p.Box = 2.2;
        break;
    }
    if (Has(look, trTwisted) && specimen.Variant && !end)
        p.Hook += face ? 0.12 : 0;
    return p;
}

// The light comes from the top left of the picture; this is its direction in the seed's frame.
QPointF LightIn(double degrees)
{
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

void PaintShadow(
    QPainter& p, const QPainterPath& outline, double degrees, double ppm, double depthMm)
{
    const double px = std::clamp(0.07 * depthMm * ppm, 1.0, 7.0);
    const double a = -degrees * Pi / 180;
    const double ix = 0.55 * px / ppm, iy = 0.8 * px / ppm;
    const QPointF offset(ix * std::cos(a) - iy * std::sin(a), ix * std::sin(a) + iy * std::cos(a));
    const QPainterPath shadow = outline.translated(offset);
    QTransform grow;
    const QRectF box = shadow.boundingRect();
    const double g = 1 + 1.6 * px / ppm / std::max(box.width(), box.height());
    grow.translate(box.center().x(), box.center().y());
    grow.scale(g, g);
    grow.translate(-box.center().x(), -box.center().y());
    p.fillPath(grow.map(shadow), QColor(20, 16, 10, 30));
    p.fillPath(shadow, QColor(20, 16, 10, 60));
}

void PaintBody(QPainter& p, const TShape& shape, const QPainterPath& outline, const QColor& colour,
    QPointF light, double relief)
{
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
    QRadialGradient broad(light * 0.42, 0.62 - 0.25 * gloss);
    broad.setColorAt(0, Alpha(white, (0.12 + 0.45 * gloss) * (0.5 + 0.5 * relief)));
    broad.setColorAt(0.5, Alpha(white, (0.04 + 0.2 * gloss) * (0.5 + 0.5 * relief)));
    broad.setColorAt(1, Alpha(white, 0));
    p.fillPath(outline, Stretched(broad, shape));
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
        if (std::abs(std::sin(a)) < 0.3)
            return;
        const QPointF edge = shape.At(std::cos(a), std::sin(a) > 0 ? 1 : -1);
        const QPointF at = edge * 0.8;
        const double tangent = std::atan2(edge.y(), edge.x()) + Pi / 2;
        const double size = std::max(L, W);
        spot = Spot(at, 0.26 * size, 0.12 * size * std::abs(std::sin(a)), tangent);
    }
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
    const QPainterPath slit = QTransform::fromTranslate(c.x(), c.y())
                                  .scale(0.55, 0.12)
                                  .translate(-c.x(), -c.y())
                                  .map(spot);
    if (box.width() * box.height() > 0)
        p.fillPath(slit, Alpha(Shade(colour, -0.55), 0.6));
}

void PaintTexture(QPainter& p, const TSeedLook& look, const TSeedSpecimen& specimen,
    const TShape& shape, const QPainterPath& outline, TSeedView view, double ppm, QPointF light)
{
    TSeedRandom rnd(specimen.Texture);
    const double L = shape.L(), W = shape.W(), size = std::max(L, W);
    const double px = std::min(L, W) * ppm;   // the seed's smaller extent in pixels
    const QColor base = specimen.Colour, second = Rgb(look.Colour2);
    const QColor dark = Shade(base, -0.5), light_ = Shade(base, 0.45);
    const QPointF lightStep = light * (0.018 * W);
    const bool face = view == TSeedView::Face || view == TSeedView::Back;

    if (Has(look, trCrown) && view != TSeedView::End) {
        const bool dent = Has(look, trDent);
        QLinearGradient g(QPointF((dent ? 0.05 : 0.15) * L, 0), QPointF(0.5 * L, 0));
        const double strength = dent ? 0.95 : 0.5;
        g.setColorAt(0, Alpha(second, 0));
        g.setColorAt(0.55, Alpha(second, strength * 0.85));
        g.setColorAt(1, Alpha(second, strength));
        p.fillPath(outline, g);
    }
    if (Has(look, trMarbled) && px > 6) {
        const int n = 6 + int(18 * look.Amount);
        for (int i = 0; i < n; ++i) {
            const QPointF at(rnd.Signed() * L / 2, rnd.Signed() * W / 2);
            const double r = rnd.Between(0.05, 0.16) * (L + W) / 2;
            p.fillPath(Spot(at, r * rnd.Between(1.2, 2.6), r, rnd.Between(0, Pi)),
                Alpha(second, rnd.Between(0.25, 0.55)));
        }
    }
    if (Has(look, trSpeckled) && px > 10) {
        const int n = 20 + int(160 * look.Amount);
        for (int i = 0; i < n; ++i) {
            const QPointF at(rnd.Signed() * L / 2, rnd.Signed() * W / 2);
            const double r = rnd.Between(0.008, 0.028) * size;
            p.fillPath(Spot(at, r * rnd.Between(1, 1.8), r, rnd.Between(0, Pi)),
                Alpha(second, rnd.Between(0.45, 0.9)));
        }
    }
    if (Has(look, trStriped) && px > 5 && view != TSeedView::End) {
        const int n = look.Amount > 0.5 ? 9 : 6;
        for (int i = 0; i < n; ++i) {
            const double f = -0.85 + 1.7 * (i + 0.5) / n + 0.06 * rnd.Signed();
            const double w = (0.04 + 0.09 * look.Amount) * rnd.Between(0.6, 1.4);
            const double t0 = -0.95 + 0.15 * rnd.Unit(), t1 = 0.95 - 0.25 * rnd.Unit();
            QPainterPath band;
            constexpr int N = 16;
            for (int k = 0; k <= N; ++k) {
                const double t = t0 + (t1 - t0) * k / N;
                const QPointF pt =
                    shape.At(t, std::clamp(f - w * rnd.Between(0.6, 1.2), -1.0, 1.0));
                k == 0 ? band.moveTo(pt) : band.lineTo(pt);
            }
            for (int k = N; k >= 0; --k) {
                const double t = t0 + (t1 - t0) * k / N;
                band.lineTo(shape.At(t, std::clamp(f + w * rnd.Between(0.6, 1.2), -1.0, 1.0)));
            }
            band.closeSubpath();
            p.fillPath(band, Alpha(second, 0.35 + 0.6 * look.Amount));
        }
    }
    if (Has(look, trVeins) && px > 8 && view != TSeedView::End) {
        const int n = look.Length / look.Width > 3 ? 9 : 5;
        for (int i = 0; i < n; ++i) {
            const double f = -0.75 + 1.5 * i / (n - 1);
            const QPainterPath vein = shape.Lengthwise(f, -0.92, 0.97, 0.004, rnd);
            p.strokePath(vein.translated(lightStep), Pen(Alpha(light_, 0.35), 0.02 * W));
            p.strokePath(vein, Pen(Alpha(dark, 0.3), 0.022 * W));
        }
    }
    if (Has(look, trFurrowed) && px > 8 && view != TSeedView::End) {
        const int n = look.Outline == TOutline::RamsHead ? 7 : 6;
        for (int i = 0; i < n; ++i) {
            const double f = -0.8 + 1.6 * (i + 0.5) / n + 0.08 * rnd.Signed();
            const double t0 = -0.85 + 0.2 * rnd.Unit(), t1 = 0.85 - 0.2 * rnd.Unit();
            const QPainterPath line = shape.Lengthwise(f, t0, t1, 0.03 * look.Amount, rnd);
            p.strokePath(line.translated(lightStep * 1.5),
                Pen(Alpha(light_, 0.15 + 0.3 * look.Amount), 0.035 * W));
            p.strokePath(line, Pen(Alpha(dark, 0.12 + 0.35 * look.Amount), 0.03 * W));
        }
    }
    if (Has(look, trWrinkled) && px > 6) {
        const int n = 9 + int(9 * look.Amount);
        for (int i = 0; i < n; ++i) {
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
            p.strokePath(
                wrinkle.translated(-lightStep * 2.5), Pen(Alpha(Shade(base, -0.55), 0.45), w));
            p.strokePath(wrinkle.translated(lightStep * 1.5), Pen(Alpha(light_, 0.4), w * 0.7));
        }
    }
    if (Has(look, trNet)) {
        const double cell = size / (6 + 10 * (1 - look.Amount));
        if (cell * ppm >= 3.5) {
            const QRectF box = outline.boundingRect();
            for (double y = box.top(); y < box.bottom(); y += cell * 0.87)
                for (double x = box.left(); x < box.right(); x += cell) {
                    const QPointF at(
                        x + cell * 0.25 * rnd.Signed(), y + cell * 0.25 * rnd.Signed());
                    if (!outline.contains(at))
                        continue;
                    const QPainterPath c = Spot(at, cell * 0.85, cell * 0.8, rnd.Between(0, Pi));
                    p.fillPath(c.translated(lightStep), Alpha(light_, 0.12 + 0.12 * look.Amount));
                    p.strokePath(c, Pen(Alpha(dark, 0.2 + 0.25 * look.Amount), cell * 0.13));
                }
        }
    }
    if (Has(look, trRough) && px > 10 && view != TSeedView::End) {
        for (double f = -0.92; f <= 0.92; f += 0.13)
            for (double t = -0.94; t <= 0.94; t += 0.045) {
                const QPointF at = shape.At(t, f);
                const double s = 0.018 * L;
                const bool up =
                    (int(std::lround((f + 1) / 0.13)) + int(std::lround((t + 1) / 0.045))) % 2;
                p.fillRect(QRectF(at.x() - s / 2, at.y() - s / 2, s, s),
                    up ? Alpha(light_, 0.28) : Alpha(dark, 0.3));
            }
    }
    if (Has(look, trHairy) && px > 8) {
        const int n = int(look.Amount * look.Length * look.Width * 6);
        for (int i = 0; i < n; ++i) {
            const double t = rnd.Signed(), f = rnd.Signed() * 0.95;
            const QPointF at = shape.At(t, f);
            const double a = (t > 0.6 ? 0.3 : 0.15) * rnd.Signed();
            const double len = rnd.Between(0.04, 0.08) * L;
            QPainterPath hair(at);
            hair.lineTo(at + QPointF(std::cos(a), std::sin(a)) * len);
            p.strokePath(hair, Pen(Alpha(second, rnd.Between(0.15, 0.4)), 0.008 * L));
        }
    }
    if (Has(look, trRim) && face && px > 8) {
        QTransform in = QTransform::fromScale(0.84, 0.8);
        const QPainterPath rim = in.map(outline);
        p.strokePath(
            rim.translated(lightStep * 2), Pen(Alpha(light_, 0.3 + 0.3 * look.Amount), 0.04 * W));
        p.strokePath(rim, Pen(Alpha(dark, 0.15 + 0.25 * look.Amount), 0.03 * W));
    }
    if (Has(look, trRidges) && view != TSeedView::End && px > 6) {
        const bool three = look.Outline == TOutline::Pyramid;
        const double edges[2] = {three ? 0.0 : -0.42, 0.42};
        for (int e = 0; e < (three ? 1 : 2); ++e) {
            const double f = edges[e];
            const QPainterPath ridge = shape.Lengthwise(f, -0.92, 0.98, 0, rnd);
            p.strokePath(ridge.translated(-lightStep * 2), Pen(Alpha(light_, 0.55), 0.05 * W));
            p.strokePath(ridge.translated(lightStep * 2), Pen(Alpha(dark, 0.35), 0.05 * W));
        }
    }
    if (Has(look, trSplit) && specimen.Variant && face && px > 8) {
        // the flat inner face of a split half, with the radicle's notch at the edge
        QPainterPath notch(shape.At(0.78, -0.55));
        notch.quadTo(shape.At(0.92, -0.25), shape.At(0.84, 0.05));
        p.strokePath(notch, Pen(Alpha(dark, 0.45), 0.03 * W));
    }

    const bool grain = look.Outline == TOutline::Grain || look.Outline == TOutline::HuskedGrain;
    if (Has(look, trCrease) && grain && px > 5) {
        if (view == TSeedView::Face) {
            const double w = look.Outline == TOutline::Grain ? 0.09 : 0.05;
            const QPainterPath crease = shape.Lengthwise(0, -0.82, 0.9, 0, rnd);
            for (double f : {-0.2, 0.2})
                p.strokePath(
                    shape.Lengthwise(f, -0.78, 0.86, 0, rnd), Pen(Alpha(light_, 0.32), 0.07 * W));
            p.strokePath(crease, Pen(Alpha(Shade(base, -0.45), 0.8), w * W));
        } else if (view == TSeedView::End) {
            QPainterPath crease(QPointF(0, W / 2));
            crease.lineTo(QPointF(0, W * 0.05));
            p.strokePath(crease, Pen(Alpha(Shade(base, -0.5), 0.85), 0.06 * L));
        }
    }
    if (Has(look, trGerm) && px > 5) {
        if (look.Outline == TOutline::Tooth && view == TSeedView::Face) {
            QPainterPath germ;
            germ.moveTo(-0.45 * L, 0);
            germ.cubicTo(
                QPointF(-0.35 * L, -0.32 * W), QPointF(0.12 * L, -0.3 * W), QPointF(0.2 * L, 0));
            germ.cubicTo(
                QPointF(0.12 * L, 0.3 * W), QPointF(-0.35 * L, 0.32 * W), QPointF(-0.45 * L, 0));
            p.fillPath(germ, Alpha(Shade(Mix(base, QColor(240, 225, 170), 0.5), 0.08), 0.6));
            p.strokePath(germ, Pen(Alpha(Shade(base, -0.3), 0.25), 0.015 * W));
        } else if (look.Outline == TOutline::Grain && view == TSeedView::Back) {
            const QPainterPath germ = Spot(shape.At(-0.8, 0), 0.26 * L, 0.5 * W, 0);
            p.fillPath(germ, Alpha(Mix(Shade(base, 0.15), QColor(235, 205, 130), 0.35), 0.85));
            p.strokePath(germ, Pen(Alpha(Shade(base, -0.4), 0.55), 0.03 * W));
        } else if (look.Outline == TOutline::Sphere && view == TSeedView::Face) {
            // sorghum: the embryo shows as a pale oval on one face
            const QPainterPath germ = Spot(shape.At(-0.45, 0), 0.42 * L, 0.32 * W, 0);
            p.fillPath(germ, Alpha(Shade(base, 0.28), 0.6));
        }
    }
    if (Has(look, trDent) && face) {
        // the dent: the soft crown shrank as it dried, leaving a wrinkled hollow across it
        const QPointF at(0.36 * L, 0);
        const QPainterPath pit = Spot(at, 0.13 * L, 0.5 * W, 0);
        QRadialGradient g(at - light * 0.04 * L, 0.26 * W);
        g.setColorAt(0, Alpha(Shade(second, -0.45), 0.8));
        g.setColorAt(0.7, Alpha(Shade(second, -0.25), 0.45));
        g.setColorAt(1, Alpha(Shade(second, 0), 0));
        p.fillPath(pit, g);
        p.strokePath(Spot(at + light * 0.015 * L, 0.13 * L, 0.5 * W, 0),
            Pen(Alpha(Shade(second, 0.5), 0.5), 0.012 * L));
        for (int i = 0; i < 6; ++i) {
            const double y = (i - 2.5) * 0.07 * W;
            QPainterPath w(at + QPointF(-0.05 * L + 0.02 * L * rnd.Signed(), y));
            w.quadTo(at + QPointF(0, y + 0.03 * W * rnd.Signed()),
                at + QPointF(0.05 * L, y + 0.02 * W * rnd.Signed()));
            p.strokePath(w, Pen(Alpha(Shade(second, -0.55), 0.45), 0.012 * L));
        }
    }
    if (look.Hilum != THilum::None)
        PaintHilum(p, look, specimen, shape, view);
}

// Parts that stand out of the outline: awns, tufts, stalks, glumes.
void PaintAppendages(QPainter& p, const TSeedLook& look, const TSeedSpecimen& specimen,
    const TShape& shape, TSeedView view, double ppm, QPointF light)
{
    const double L = shape.L(), W = shape.W();
    if (view == TSeedView::End)
        return;
    const QColor base = specimen.Colour, second = Rgb(look.Colour2);
    TSeedRandom rnd(specimen.Texture ^ 0x5151);
    if (Has(look, trAwn)) {
        const QPointF tip = shape.At(0.995, 0);
        const QPointF dir = tip - shape.At(0.9, 0);
        const double n = std::hypot(dir.x(), dir.y());
        const QPointF u = n > 0 ? dir / n : QPointF(1, 0);
        QPainterPath awn(tip - u * 0.02 * L);
        awn.lineTo(tip + u * 0.13 * L);
        p.strokePath(awn, Pen(Shade(base, -0.1), 0.05 * W));
    }
    if (Has(look, trStalk)) {
        const QPointF base0 = shape.At(-1, 0);
        QPainterPath stalk(base0 + QPointF(0.03 * L, 0));
        stalk.lineTo(base0 - QPointF(0.07 * L, 0));
        p.strokePath(stalk,
            Pen(Shade(second, -0.1), look.Outline == TOutline::Sphere ? 0.12 * W : 0.09 * W));
    }
    if (Has(look, trBrush) && look.Outline == TOutline::Grain && std::min(L, W) * ppm > 8) {
        for (int i = 0; i < 16; ++i) {
            const double f = rnd.Signed() * 0.8;
            const QPointF from = shape.At(0.9 + 0.08 * (1 - std::abs(f)), f);
            const double a = f * 1.1 + 0.2 * rnd.Signed();
            QPainterPath hair(from);
            hair.lineTo(from + QPointF(std::cos(a), std::sin(a)) * rnd.Between(0.04, 0.08) * L);
            p.strokePath(hair, Pen(Alpha(Shade(second, 0.2), 0.8), 0.011 * L));
        }
    }
    if (Has(look, trGlumes) && specimen.Variant) {
        // the grain still sits in its glossy glumes: a cup over the lower half whose two
        // pointed lobes clasp the sides, leaving the rounded top bare
        QPainterPath lobes;
        constexpr int N = 24;
        lobes.moveTo(-L, -W);
        for (int i = 0; i <= N; ++i) {
            const double y = -0.6 * W + 1.2 * W * i / N;
            const double u = std::min(1.0, std::abs(y) / (0.5 * W));
            lobes.lineTo((-0.08 + 0.42 * std::pow(u, 1.6)) * L, y);
        }
        lobes.lineTo(-L, W);
        lobes.closeSubpath();
        const QPainterPath cup =
            QTransform::fromScale(1.07, 1.1).map(shape.Outline(40)).intersected(lobes);
        PaintBody(p, shape, cup, second, light, 0.9);
        PaintGloss(p, shape, cup, 0.8, light, 0.9);
        p.strokePath(cup, Pen(Alpha(Shade(second, -0.6), 0.7), 0.8 / ppm));
        QPainterPath seam(QPointF(-0.5 * L, 0));
        seam.lineTo(QPointF(-0.1 * L, 0));
        p.strokePath(seam, Pen(Alpha(Shade(second, -0.7), 0.8), 0.025 * W));
    }
}

double Relief(const TSeedLook& look, const TSeedSpecimen& specimen, TSeedView view)
{
    if (Has(look, trSplit) && specimen.Variant && (view == TSeedView::Face))
        return 0.12;
    const double depth = view == TSeedView::Face || view == TSeedView::Back ? look.Thickness
        : view == TSeedView::Side                                           ? look.Width
                                                                            : look.Length;
    const double across = view == TSeedView::End ? std::min(look.Width, look.Thickness)
        : view == TSeedView::Side                ? std::min(look.Length, look.Thickness)
                                                 : std::min(look.Length, look.Width);
    return std::clamp(depth / across, 0.25, 1.0);
}

}   // namespace

TSeedSpecimen MakeSpecimen(const TSeedLook& look, TSeedRandom& random)
{
    TSeedSpecimen s;
    QColor c = Mix(Rgb(look.Colour), Rgb(look.Colour2), random.Unit() * look.Spread * 1.5);
    float h, sat, v;
    c.getHsvF(&h, &sat, &v);
    if (h >= 0)
        h = float(std::fmod(h + look.Spread * 0.05 * random.Signed() + 1.0, 1.0));
    sat = float(std::clamp(sat * (1 + look.Spread * 0.6 * random.Signed()), 0.0, 1.0));
    v = float(std::clamp(v * (1 + look.Spread * 0.5 * random.Signed()), 0.0, 1.0));
    s.Colour = QColor::fromHsvF(std::max(h, 0.0f), sat, v);
    s.Size = 1 + 0.06 * random.Bell();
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
    s.Texture = random.Next();
    return s;
}

TSeedSpecimen TypicalSpecimen(const TSeedLook& look, bool variant)
{
    TSeedSpecimen s;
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
    return TShape(ProfileFor(look, specimen, view), specimen).Outline();
}

QSizeF SeedExtent(const TSeedLook& look, TSeedView view)
{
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
    const double px = std::min(shape.L(), shape.W()) * ppm;
    const QPainterPath outline =
        shape.Outline(std::clamp(int(std::max(shape.L(), shape.W()) * ppm / 3), 16, 72));
    const QPointF light = LightIn(degrees);
    const double relief = Relief(look, specimen, view);

    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(ppm, ppm);
    PaintShadow(painter, outline, degrees, ppm, std::min(shape.L(), shape.W()));
    PaintBody(painter, shape, outline, specimen.Colour, light, relief);
    if (px > 4) {
        painter.save();
        painter.setClipPath(outline, Qt::IntersectClip);
        PaintTexture(painter, look, specimen, shape, outline, view, ppm, light);
        painter.restore();
    }
    PaintGloss(painter, shape, outline, look.Gloss, light, relief);
    painter.strokePath(outline, Pen(Alpha(Shade(specimen.Colour, -0.5), 0.55), 0.8 / ppm));
    PaintAppendages(painter, look, specimen, shape, view, ppm, light);
    painter.restore();
}

QSizeF CutExtent(const TSeedLook& look)
{
    switch (look.Cut) {
    case TCut::Cotyledons:
    case TCut::Maize:
        return SeedExtent(look, TSeedView::Side);
    case TCut::Creased:
    case TCut::InHusk:
    case TCut::Triangular:
        return SeedExtent(look, TSeedView::End);
    case TCut::Hull:
    case TCut::Folded:
    case TCut::Starchy:
        return SeedExtent(look, TSeedView::Face);
    }
    return {};
}

void PaintCut(QPainter& painter, const TSeedLook& look, const TSeedSpecimen& specimen,
    QPointF centre, double degrees, double ppm)
{
    using enum TCut;
    const TSeedView view = look.Cut == Cotyledons || look.Cut == Maize        ? TSeedView::Side
        : look.Cut == Creased || look.Cut == InHusk || look.Cut == Triangular ? TSeedView::End
                                                                              : TSeedView::Face;
    const TShape shape(ProfileFor(look, specimen, view), specimen);
    const QPainterPath outline = shape.Outline();
    const double L = shape.L(), W = shape.W();
    const QColor coat = specimen.Colour, inside = Rgb(look.Inside);
    const QPointF light = LightIn(degrees);
    auto inset = [&](double mm) {
        return QTransform::fromScale(std::max(0.1, 1 - 2 * mm / L), std::max(0.1, 1 - 2 * mm / W))
            .map(outline);
    };
    auto flat = [&](const QPainterPath& path, const QColor& c) {
        QRadialGradient g(light * 0.3, 1.3);
        g.setColorAt(0, Shade(c, 0.12));
        g.setColorAt(1, Shade(c, -0.12));
        painter.fillPath(path, Stretched(g, shape));
    };

    painter.save();
    painter.translate(centre);
    painter.rotate(degrees);
    painter.scale(ppm, ppm);
    PaintShadow(painter, outline, degrees, ppm, 0.6 * std::min(L, W));
    const double thin = 0.5 / ppm;   // half a pixel, so hair-fine coats still show

    switch (look.Cut) {
    case Cotyledons: {
        const double c = Has(look, trSplit) ? 0 : std::max(thin * 2, 0.035 * W);
        painter.fillPath(outline, Shade(coat, -0.05));
        flat(inset(c), inside);
        if (!Has(look, trSplit)) {
            QPainterPath seam(QPointF(-0.44 * L, 0));
            seam.lineTo(QPointF(0.4 * L, 0));
            painter.strokePath(
                seam, Pen(Alpha(Shade(inside, -0.45), 0.6), std::max(thin, 0.012 * L)));
            painter.fillPath(Spot(QPointF(0.36 * L, 0.1 * W), 0.14 * L, 0.16 * W, 0.4),
                Shade(Mix(inside, QColor(235, 220, 160), 0.5), 0.1));
        }
        break;
    }
    case Creased:
    case InHusk:
    case Triangular: {
        QPainterPath body = outline;
        double husk = 0;
        if (look.Cut == InHusk) {
            husk = 0.12 * W;
            painter.fillPath(outline, coat);
            painter.fillPath(inset(husk * 0.6), Shade(coat, -0.45));
            body = inset(husk);
        }
        const double bran = look.Cut == Triangular ? 0.09 * W : std::max(thin * 2, 0.05 * W);
        painter.fillPath(body, look.Cut == InHusk ? Mix(coat, QColor(170, 120, 70), 0.5) : coat);
        const QTransform in =
            QTransform::fromScale(1 - 2 * (husk + bran) / L, 1 - 2 * (husk + bran) / W);
        flat(in.map(outline), inside);
        if (look.Cut == Triangular) {
            QPainterPath s(QPointF(-0.22 * L, 0.1 * W));
            s.cubicTo(QPointF(-0.05 * L, -0.45 * W), QPointF(0.05 * L, 0.45 * W),
                QPointF(0.22 * L, -0.1 * W));
            painter.strokePath(s, Pen(QColor(214, 206, 140), 0.07 * W));
        } else {
            QPainterPath crease(QPointF(0, W / 2));
            crease.lineTo(QPointF(0, 0.02 * W));
            painter.strokePath(crease, Pen(Shade(coat, -0.3), 0.1 * L));
            painter.strokePath(crease, Pen(Shade(coat, -0.6), 0.03 * L));
        }
        break;
    }
    case Maize: {
        painter.fillPath(outline, Shade(coat, -0.1));
        QRadialGradient horny(QPointF(0, 0), 1.2);
        horny.setColorAt(0, Shade(inside, 0.1));
        horny.setColorAt(1, Shade(inside, -0.15));
        painter.fillPath(inset(0.03 * W), Stretched(horny, shape));
        const double f = look.Floury;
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
        brush.setTransform(stretch);
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(outline.boundingRect(), brush);
        painter.restore();
        const QPainterPath germ = Spot(QPointF(-0.18 * L, 0.24 * W), 0.58 * L, 0.42 * W, 0.12);
        painter.save();
        painter.setClipPath(inset(0.03 * W));
        painter.fillPath(germ, QColor(242, 232, 186));
        painter.strokePath(germ, Pen(Alpha(QColor(180, 150, 80), 0.6), 0.015 * L));
        QPainterPath axis(QPointF(-0.4 * L, 0.3 * W));
        axis.lineTo(QPointF(0.0, 0.22 * W));
        painter.strokePath(axis, Pen(QColor(214, 196, 120), 0.04 * W));
        painter.restore();
        break;
    }
    case Hull:
    case Folded:
    case Starchy: {
        const bool hulled = look.Cut == Hull && look.Thickness / look.Width > 0.5;
        const double c =
            look.Cut == Hull ? (hulled ? 0.08 * W : 0.04 * W) : std::max(thin * 2, 0.07 * W);
        painter.fillPath(outline, coat);
        if (Has(look, trStriped)) {
            TSeedRandom rnd(specimen.Texture);
            for (int i = 0; i < 5; ++i) {
                const QPainterPath band = shape.Lengthwise(-0.9 + 0.45 * i, -0.9, 0.9, 0, rnd);
                painter.strokePath(band, Pen(Alpha(Rgb(look.Colour2), 0.6), 0.05 * W));
            }
        }
        if (hulled) {
            painter.fillPath(inset(c), QColor(70, 62, 52));
            flat(inset(c * 1.6), inside);
        } else {
            flat(inset(c), inside);
        }
        const QPainterPath kernel = inset(hulled ? c * 1.6 : c);
        if (look.Cut == Hull) {
            QPainterPath seam(shape.At(-0.8, 0) * 0.85);
            seam.lineTo(shape.At(0.85, 0) * 0.85);
            painter.strokePath(
                seam, Pen(Alpha(Shade(inside, -0.35), 0.6), std::max(thin, 0.02 * W)));
        } else if (look.Cut == Folded) {
            QPainterPath fold;
            fold.arcMoveTo(QRectF(-0.3 * L, -0.3 * W, 0.6 * L, 0.6 * W), 40);
            fold.arcTo(QRectF(-0.3 * L, -0.3 * W, 0.6 * L, 0.6 * W), 40, 280);
            painter.strokePath(
                fold, Pen(Alpha(Shade(inside, -0.4), 0.7), std::max(thin, 0.03 * W)));
            const QPainterPath radicle = Spot(QPointF(0.2 * L, 0), 0.22 * L, 0.22 * W, 0);
            painter.fillPath(radicle, Shade(inside, 0.1));
            painter.strokePath(
                radicle, Pen(Alpha(Shade(inside, -0.4), 0.7), std::max(thin, 0.02 * W)));
        } else if (look.Outline == TOutline::Lens || look.Outline == TOutline::Kidney) {
            const QPainterPath ring = QTransform::fromScale(0.72, 0.68).map(outline);
            painter.strokePath(ring, Pen(QColor(232, 214, 140), 0.12 * W));
        } else {
            painter.save();
            painter.setClipPath(kernel);
            painter.fillPath(
                Spot(QPointF(-0.38 * L, 0.12 * W), 0.35 * L, 0.35 * W, 0.3), QColor(230, 210, 120));
            painter.restore();
        }
        break;
    }
    }
    // the cut face is flat and catches the light evenly; only the rim is shaded
    painter.strokePath(outline, Pen(Alpha(Shade(coat, -0.5), 0.7), 0.8 / ppm));
    painter.restore();
}
