/*
 * Paints the quiz's pictures of a seed from its look: a heap on a tray, two seeds close up with a
 * scale bar, five upright seeds over a millimetre ruler, a column of face, side and cut views, and
 * grey notices where a picture is missing. Each painter starts a TDrawing sized from the themed
 * window's picture slots, lays a neutral ground picked by the seed's brightness, and draws its
 * specimens from a TSeedRandom keyed by the seed number and the picture's purpose. Notices keep
 * their sign and words inside the part of a slot that later-drawn slots leave in view.
 */
#include "PictureViews.h"

#include "SeedPainter.h"
#include "SeedRandom.h"
#include "ThemedLayout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Sizes come from the themed window's slot places; times scales both sides, as the column and the
// photograph notice are drawn at twice their slot's size.
QSize SizeOf(TPictureSlot slot, int times = 1)
{
    const TSlotPlace& place = QuizPlaces().Slots[slot];
    return QSize(times * place.Width, times * place.Height);
}

// Purposes mixed into the random seed, so each picture of a seed draws its own specimens.
enum : int32_t { rpHandful = 1, rpCloseUp = 2, rpRow = 3, rpColumn = 4 };

QColor Rgb(uint32_t rgb)
{
    return QColor::fromRgb(QRgb(0xff000000u | rgb));
}

// Weighted brightness from 0 to 1 with channel weights 0.3, 0.59 and 0.11: white gives 1.0, and
// mid grey 0x808080 gives about 0.5.
double Luminance(uint32_t rgb)
{
    const QColor c = Rgb(rgb);
    return 0.3 * c.redF() + 0.59 * c.greenF() + 0.11 * c.blueF();
}

// Neutral grounds: pale seeds lie on slate, the rest on light grey, so every seed stands out.
struct TGround {
    QColor Near, Far, Ink;
};

TGround GroundFor(const TSeedLook& look)
{
    // Above 0.62 the seed counts as pale and lies on dark slate with light ink, otherwise on light
    // grey with dark ink; the ink draws scale bars, column labels and separators.
    if (Luminance(look.Colour) > 0.62)
        return {QColor(104, 107, 112), QColor(72, 74, 78), QColor(236, 236, 232)};
    return {QColor(226, 224, 218), QColor(190, 188, 182), QColor(40, 40, 38)};
}

// A picture being drawn: the image and its painter, set up for smooth drawing.
struct TDrawing {
    explicit TDrawing(QSize size) : Image(size, QImage::Format_RGB32)
    {
        // A new RGB32 QImage holds uninitialised pixels, so it starts black; painting begins here
        // in the constructor, and Finish ends it before the image is handed out.
        Image.fill(Qt::black);
        P.begin(&Image);
        P.setRenderHint(QPainter::Antialiasing);
        P.setRenderHint(QPainter::TextAntialiasing);
        P.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    QImage Finish()
    {
        P.end();
        return Image;
    }

    // Image is declared before P, so it exists before the constructor body starts painting on it
    // and is destroyed after the painter.
    QImage Image;
    QPainter P;
};

void PaintGround(QPainter& p, QRectF area, const TGround& ground, QPointF focus)
{
    // The radius is three quarters of the longer side: for a 480-px-wide area the Far colour is
    // reached 360 px from the focus.
    QRadialGradient g(focus, 0.75 * std::max(area.width(), area.height()));
    g.setColorAt(0, ground.Near);
    g.setColorAt(1, ground.Far);
    p.fillRect(area, g);
}

QFont LabelFont(int pixels, bool bold = false)
{
    // Sizes are set in pixels, so labels keep the same size in the image whatever the screen's
    // resolution.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// A length in millimetres that gives a bar of a readable length at this scale.
double BarMillimetres(double ppm, double minPx, double maxPx)
{
    // Takes the first candidate whose bar falls within minPx..maxPx: at 40 px/mm with 60..150, 1
    // mm gives 40 px and 2 mm gives 80 px, so 2 mm. When none fits, 10 mm if that reaches minPx,
    // else 20 mm.
    for (double mm : {0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0})
        if (mm * ppm >= minPx && mm * ppm <= maxPx)
            return mm;
    return ppm * 10 >= minPx ? 10.0 : 20.0;
}

QString MmText(double mm)
{
    // Below 1 mm one decimal with a decimal comma, so 0.5 gives "0,5 mm"; from 1 mm whole numbers,
    // so 2.0 gives "2 mm".
    return (mm < 1 ? QString::number(mm, 'f', 1).replace('.', ',') : QString::number(int(mm))) +
           QStringLiteral(" mm");
}

void PaintScaleBar(QPainter& p, QPointF leftEnd, double ppm, const QColor& ink, double minPx = 60,
                   double maxPx = 150)
{
    const double mm = BarMillimetres(ppm, minPx, maxPx);
    const double len = mm * ppm;
    // The bar is 6 px thick around leftEnd's y with 14-px end ticks and its label in the 18 px
    // above; save and restore hand back the caller's pen, brush and font.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(leftEnd.x(), leftEnd.y() - 3, len, 6));
    p.drawRect(QRectF(leftEnd.x(), leftEnd.y() - 7, 2, 14));
    p.drawRect(QRectF(leftEnd.x() + len - 2, leftEnd.y() - 7, 2, 14));
    p.setPen(ink);
    p.setFont(LabelFont(14));
    p.drawText(QRectF(leftEnd.x(), leftEnd.y() - 28, len, 18), Qt::AlignCenter, MmText(mm));
    p.restore();
}

TSeedView RandomRestingView(const TSeedLook& look, TSeedRandom& rnd)
{
    using enum TOutline;
    // Flat seeds, thinner than 0.6 of their width, rest on their edge 4% of the time; round and
    // angular ones 25%, others 12%. The remainder splits evenly, so with side 0.12 a draw under
    // 0.12 is Side, under 0.56 Face, else Back.
    const bool flat = look.Thickness < 0.6 * look.Width;
    const double side =
        flat ? 0.04 : (look.Outline == Sphere || look.Outline == Angular ? 0.25 : 0.12);
    const double u = rnd.Unit();
    if (u < side)
        return TSeedView::Side;
    return u < side + (1 - side) / 2 ? TSeedView::Face : TSeedView::Back;
}

// A small stock of seeds drawn once each in every turn, for heaps of many small seeds.
class TSprites {
public:
    // Ten specimens in 24 turns of 15 degrees: at most 240 sprites, each painted on first use and
    // reused after that.
    static constexpr int Specimens = 10, Turns = 24;

    TSprites(const TSeedLook& look, double ppm, TSeedRandom random) : look_(look), ppm_(ppm)
    {
        for (auto& s : specimens_) {
            // Shapes and resting views come from the stream passed in at construction, not from
            // the one each Stamp call draws its choice from.
            static_cast<TSeedSpecimen&>(s) = MakeSpecimen(look, random);
            s.View = RandomRestingView(look, random);
        }
        // The sprite square is 1.3 times the seed's longer dimension plus 6 px, rounded up, so a
        // seed turned any way fits: a 5 mm seed at 8 px/mm gives 58 px.
        const double extent = 1.3 * std::max(look.Length, look.Width) * ppm + 6;
        side_ = int(std::ceil(extent));
    }

    void Stamp(QPainter& p, QPointF at, TSeedRandom& random)
    {
        const int which = random.Below(Specimens), turn = random.Below(Turns);
        QImage& sprite = cache_[which][turn];
        if (sprite.isNull()) {
            sprite = QImage(side_, side_, QImage::Format_ARGB32_Premultiplied);
            sprite.fill(Qt::transparent);
            QPainter sp(&sprite);
            sp.setRenderHint(QPainter::Antialiasing);
            const TSpecimen& s = specimens_[which];
            PaintSeed(sp, look_, s, s.View, QPointF(side_ / 2.0, side_ / 2.0), turn * 360.0 / Turns,
                      ppm_);
        }
        // The corner is rounded so the sprite's pixels land on whole pixels of the picture.
        p.drawImage(QPointF(std::round(at.x() - side_ / 2.0), std::round(at.y() - side_ / 2.0)),
                    sprite);
    }

private:
    struct TSpecimen : TSeedSpecimen {
        TSeedView View = TSeedView::Face;
    };
    // look_ is only a reference: a TSprites must not outlive the look it was made from.
    const TSeedLook& look_;
    double ppm_;
    int side_;
    std::array<TSpecimen, Specimens> specimens_;
    std::array<std::array<QImage, Turns>, Specimens> cache_;
};

}   // namespace

QImage PaintHandful(const TSeedLook& look)
{
    TDrawing drawing(HandfulSize);
    QPainter& p = drawing.P;
    const TGround ground = GroundFor(look);
    const QRectF area(QPointF(0, 0), QSizeF(HandfulSize));
    PaintGround(p, area, ground, QPointF(200, 160));
    // the tray: a shallow dish a shade lighter than the table, with a soft rim
    const QRectF tray = area.adjusted(16, 16, -16, -16);
    QLinearGradient rim(tray.topLeft(), tray.bottomRight());
    rim.setColorAt(0, ground.Near.lighter(104));
    rim.setColorAt(1, ground.Far.darker(110));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(tray, 28, 28);
    QRadialGradient floor(QPointF(210, 200), 330);
    floor.setColorAt(0, ground.Near.lighter(106));
    floor.setColorAt(1, ground.Far);
    p.setBrush(floor);
    p.drawRoundedRect(tray.adjusted(8, 8, -8, -8), 22, 22);

    TSeedRandom rnd(look.Number, rpHandful);
    const double ppm = HandfulPixelsPerMm;
    // A seed's footprint in square pixels, taken as an ellipse: pi/4 times length times width.
    const double seedArea = 0.785 * look.Length * look.Width * ppm * ppm;
    const double radius = 170;
    const double heap = seedArea < 600 ? 1.9 : seedArea < 2500 ? 1.2 : 0.8;   // small seeds pile up
    // Count fills the disc of radius 170 heap times over: at 400 px² a seed gets heap 1.9 and
    // 1.9·π·170²/400 ≈ 431 seeds, above 150 and so stamped; the clamp keeps 9..2800.
    const int count = std::clamp(int(heap * 3.1416 * radius * radius / seedArea), 9, 2800);
    const QPointF middle(240, 244);
    // Large heaps repeat a few dozen pre-drawn seeds; at a few pixels each nobody can tell,
    // and drawing thousands of seeds one by one would take most of the generation time.
    const bool stamped = count > 150;
    TSprites sprites(look, ppm, rnd.Fork());
    for (int i = 0; i < count; ++i) {
        const double a = rnd.Between(0, 6.2832);
        // An exponent of 0.5 spreads seeds evenly over the disc; 0.65 favours smaller radii,
        // piling small seeds towards the middle. The disc is then stretched to 1.08 wide and 0.95
        // high.
        const double r = radius * std::pow(rnd.Unit(), heap > 1 ? 0.65 : 0.5);
        const QPointF at = middle + QPointF(std::cos(a) * r * 1.08, std::sin(a) * r * 0.95);
        // Each seed draws its shape, view and turn from its own fork, whether stamped or painted.
        TSeedRandom own = rnd.Fork();
        if (stamped) {
            sprites.Stamp(p, at, own);
            continue;
        }
        const TSeedSpecimen specimen = MakeSpecimen(look, own);
        PaintSeed(p, look, specimen, RandomRestingView(look, own), at, own.Between(0, 360), ppm);
    }
    return drawing.Finish();
}

QImage PaintCloseUp(const TSeedLook& look)
{
    TDrawing drawing(CloseUpSize);
    QPainter& p = drawing.P;
    const TGround ground = GroundFor(look);
    PaintGround(p, QRectF(0, 0, CloseUpSize.width(), CloseUpSize.height()), ground,
                QPointF(170, 150));

    TSeedRandom rnd(look.Number, rpCloseUp);
    // Pixels per millimetre are set so that the seed's longer dimension spans 200 px.
    const double ppm = 200 / std::max(look.Length, look.Width);
    TSeedSpecimen first = MakeSpecimen(look, rnd);
    TSeedSpecimen second = MakeSpecimen(look, rnd);
    first.Size = second.Size = 1;
    first.HilumAt = 1.3;   // the hilum, where there is one, faces the viewer on the first seed
    using enum TOutline;
    const bool round = look.Outline == Sphere || look.Outline == Angular || look.Outline == Lens;
    // the second seed shows what the first hides: the other face, or the edge of a round seed
    // (for six-row barley: a crooked lateral grain beside a straight one, both crease up)
    const TSeedView other = look.Traits & trTwisted ? TSeedView::Face
                            : round || look.Outline == Kidney || look.Outline == Oblong
                                ? TSeedView::Side
                                : TSeedView::Back;
    // Looks with one of these traits show both forms: the first seed plain, the second its
    // variant.
    if (look.Traits & (trTwisted | trGlumes | trSplit)) {
        first.Variant = false;
        second.Variant = true;
    }
    // The first seed sits upper left turned -32 degrees, the second lower right turned 24, leaving
    // the lower left for the scale bar at y 448.
    PaintSeed(p, look, first, TSeedView::Face, QPointF(160, 170), -32, ppm);
    PaintSeed(p, look, second, other, QPointF(330, 318), 24, ppm);
    PaintScaleBar(p, QPointF(28, 448), ppm, ground.Ink);
    return drawing.Finish();
}

const TEditionPlaces& QuizPlaces()
{
    // A function-local static: built once on first use, even when several pool threads call it at
    // the same time, and shared afterwards.
    static const TEditionPlaces places = PicturePlacesOf("themed", ThemedQuizWindow());
    return places;
}

QSize RowSize()
{
    return SizeOf(psSlot3);
}

QSize ColumnSize()
{
    return SizeOf(psSlot4, 2);
}

QSize NoPhotographSize()
{
    return SizeOf(psSlot1, 2);
}

QSize NoPictureSize()
{
    return SizeOf(psSlot3);
}

QImage PaintRow(const TSeedLook& look)
{
    const QSize size = RowSize();
    TDrawing drawing(size);
    QPainter& p = drawing.P;
    const TGround ground = GroundFor(look);
    // The bottom 46 px are the ruler; the ground covers only what lies above it.
    const double rulerTop = size.height() - 46;
    PaintGround(p, QRectF(0, 0, size.width(), rulerTop), ground, QPointF(150, 60));

    // five seeds standing upright, tip up, each showing another side
    const QRectF face = SeedOutline(look, TypicalSpecimen(look), TSeedView::Face).boundingRect();
    const double across = std::max({face.height(), look.Width, look.Thickness});
    // The scale is the smallest of three: the upright seed's length within 165 px, its largest
    // cross dimension within 72 px so that neighbours 92 px apart keep a gap, and at most 60
    // px/mm.
    const double ppm = std::min({165 / face.width(), 72 / across, 60.0});
    TSeedRandom rnd(look.Number, rpRow);
    const TSeedView views[5] = {TSeedView::Face, TSeedView::Back, TSeedView::Side, TSeedView::End,
                                TSeedView::Face};
    for (int i = 0; i < 5; ++i) {
        TSeedSpecimen s = MakeSpecimen(look, rnd);
        s.HilumAt = 1.4;
        if (look.Traits & trTwisted)
            s.Variant = i != 0 && i != 3;   // lateral grains outnumber the straight middle ones
        else if (look.Traits & (trGlumes | trSplit))
            s.Variant = i == 4;
        // Centres fall at x 46, 138, 230, 322 and 414, halfway down the ground plus 4 px.
        const QPointF at(46 + 92 * i, rulerTop / 2 + 4);
        // The end view is drawn unturned; the others stand tip up at -90 degrees with a small
        // random tilt.
        if (views[i] == TSeedView::End)
            PaintSeed(p, look, s, views[i], at, 0, ppm);
        else
            PaintSeed(p, look, s, views[i], at, -90 + 8 * rnd.Signed(), ppm);
    }

    // the ruler: millimetres, with the readings far enough apart to be read
    const QRectF ruler(0, rulerTop, size.width(), 46);
    QLinearGradient paper(ruler.topLeft(), ruler.bottomLeft());
    paper.setColorAt(0, QColor(246, 242, 228));
    paper.setColorAt(1, QColor(222, 216, 198));
    p.fillRect(ruler, paper);
    p.setPen(QPen(QColor(40, 38, 34), 1));
    p.drawLine(QPointF(0, rulerTop + 0.5), QPointF(size.width(), rulerTop + 0.5));
    // Labels come every 10 mm below 12 px/mm, every 5 mm below 30, and otherwise every millimetre
    // with half-millimetre ticks; at 40 px/mm a half millimetre is 20 px.
    const double major = ppm < 12 ? 10 : ppm < 30 ? 5 : 1;
    const double minorStep = ppm >= 30 ? 0.5 : 1;
    p.setFont(LabelFont(12));
    const double start = 14;
    for (int k = 0;; ++k) {
        const double mm = k * minorStep;
        const double x = start + mm * ppm;
        if (x > size.width() - 4)
            break;
        // The 1e-9 nudge keeps fmod from missing a mark that k·step puts just below a multiple.
        // Ticks are 16 px at labelled marks, 11 halfway between them, 7 at other whole millimetres
        // and 4 at half millimetres.
        const bool isMajor = std::fmod(mm + 1e-9, major) < 1e-6;
        const bool isHalf = !isMajor && std::fmod(mm + 1e-9, major / 2) < 1e-6 && major > 1;
        const double len = isMajor ? 16 : isHalf ? 11 : (std::fmod(mm, 1.0) > 0.1 ? 4 : 7);
        p.drawLine(QPointF(x, rulerTop + 1), QPointF(x, rulerTop + 1 + len));
        // Numbers stop 40 px short of the right edge, which leaves room for the unit label drawn
        // there.
        if (isMajor && x < size.width() - 40)
            p.drawText(QRectF(x - 20, rulerTop + 18, 40, 16), Qt::AlignCenter,
                       QString::number(int(mm)));
    }
    p.drawText(QRectF(size.width() - 40, rulerTop + 26, 34, 16), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("mm"));
    return drawing.Finish();
}

QImage PaintColumn(const TSeedLook& look)
{
    const QSize size = ColumnSize();
    TDrawing drawing(size);
    QPainter& p = drawing.P;
    const TGround ground = GroundFor(look);
    // Three panels of 186 px are stacked from the top; the height left below them holds the scale
    // bar.
    const double w = size.width(), panel = 186, barStrip = size.height() - 3 * panel;
    PaintGround(p, QRectF(0, 0, w, size.height()), ground, QPointF(110, 120));

    const QSizeF face = SeedExtent(look, TSeedView::Face), side = SeedExtent(look, TSeedView::Side),
                 cut = CutExtent(look);
    const double longest = std::max({face.width(), side.width(), cut.width()});
    const double widest = std::max({face.height(), side.height(), cut.height()});
    // One scale serves all three panels: the longest view fits 270 px and the widest 140 px, so
    // the face, side and cut compare directly.
    const double ppm = std::min(270 / longest, 140 / widest);
    TSeedRandom rnd(look.Number, rpColumn);
    TSeedSpecimen s = MakeSpecimen(look, rnd);
    s.Size = 1;
    s.HilumAt = 1.4;
    s.Variant = (look.Traits & trTwisted) != 0;   // the crooked grain, the bare sorghum grain

    const QString labels[3] = {QStringLiteral("shora"), QStringLiteral("z\u00a0boku"),
                               QStringLiteral("v\u00a0řezu")};
    p.setFont(LabelFont(13));
    for (int i = 0; i < 3; ++i) {
        const double top = i * panel;
        if (i > 0) {
            // Every panel after the first gets a thin separator in the ink at alpha 70.
            p.setPen(QPen(QColor(ground.Ink.red(), ground.Ink.green(), ground.Ink.blue(), 70), 1));
            p.drawLine(QPointF(12, top + 0.5), QPointF(w - 12, top + 0.5));
        }
        p.setPen(ground.Ink);
        p.drawText(QRectF(12, top + 6, 120, 18), Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
        const QPointF at(w / 2, top + panel / 2 + 8);
        if (i == 0)
            PaintSeed(p, look, s, TSeedView::Face, at, 0, ppm);
        else if (i == 1)
            PaintSeed(p, look, s, TSeedView::Side, at, 0, ppm);
        else
            PaintCut(p, look, s, at, 0, ppm);
    }
    // The bar starts 50 px left of the middle, 10 px above the bottom, and may run 40..120 px to
    // fit the narrower column.
    PaintScaleBar(p, QPointF(w / 2 - 50, 3 * panel + barStrip - 10), ppm, ground.Ink, 40, 120);
    return drawing.Finish();
}

namespace {

// How much of the slot, from its left edge, the themed window leaves in view: a picture drawn
// later over its right part hides the rest. The whole width when nothing covers it.
double VisibleFraction(TPictureSlot slot)
{
    const TEditionPlaces& places = QuizPlaces();
    const TSlotPlace& own = places.Slots[slot];
    // Starts with the full width and keeps the nearest left edge of any later-drawn slot that
    // shares rows with it and starts inside it: a 400-px slot with such a slot 250 px further
    // right keeps 250/400 = 0.625.
    int visible = own.Width;
    for (TPictureSlot other : PictureSlots) {
        const TSlotPlace& p = places.Slots[other];
        const bool overlapsRows = p.Top < own.Top + own.Height && own.Top < p.Top + p.Height;
        if (other != slot && p.DrawOrder > own.DrawOrder && overlapsRows && p.Left > own.Left &&
            p.Left < own.Left + own.Width)
            visible = std::min(visible, p.Left - own.Left);
    }
    return double(visible) / own.Width;
}

// A grey card with a sign and its words, both inside the part of the card the pupil sees: the
// left `visible` fraction of it.
QImage PaintNotice(QSize size, const QStringList& lines, bool camera, double visible)
{
    TDrawing drawing(size);
    QPainter& p = drawing.P;
    const QRectF area(QPointF(0, 0), QSizeF(size));
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, QColor(206, 206, 202));
    g.setColorAt(1, QColor(176, 176, 172));
    p.fillRect(area, g);
    const QColor ink(92, 92, 90);
    const QRectF seen(0, 0, area.width() * visible, area.height());
    const QPointF c(seen.center().x(), area.height() * 0.36);
    // u scales a sign designed for a 466-px card, limited by the seen width and the card's height;
    // the picture sign is drawn at 1.4 times the camera's scale.
    const double u = std::min(seen.width() * 1.4, area.height()) / 466.0 * (camera ? 1.0 : 1.4);
    p.setPen(QPen(ink, 6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (camera) {
        p.drawRoundedRect(QRectF(c.x() - 80 * u, c.y() - 50 * u, 160 * u, 105 * u), 14 * u, 14 * u);
        p.drawRect(QRectF(c.x() - 30 * u, c.y() - 66 * u, 60 * u, 16 * u));
        p.drawEllipse(c + QPointF(0, 3 * u), 33 * u, 33 * u);
        p.drawLine(c + QPointF(-95 * u, 70 * u), c + QPointF(95 * u, -75 * u));
    } else {
        const QRectF frame(c.x() - 80 * u, c.y() - 55 * u, 160 * u, 110 * u);
        p.drawRect(frame);
        QPainterPath hills(frame.bottomLeft() + QPointF(8 * u, -8 * u));
        hills.lineTo(frame.left() + 60 * u, frame.top() + 50 * u);
        hills.lineTo(frame.left() + 95 * u, frame.top() + 80 * u);
        hills.lineTo(frame.left() + 118 * u, frame.top() + 62 * u);
        hills.lineTo(frame.right() - 8 * u, frame.bottom() - 8 * u);
        p.drawPath(hills);
        p.drawEllipse(QPointF(frame.right() - 38 * u, frame.top() + 30 * u), 12 * u, 12 * u);
    }
    p.setPen(ink);
    // the largest size at which every line fits the seen part with a margin
    const double margin = seen.width() * 0.06;
    // The font size steps down from 34 px for the camera or 24 px otherwise until every line fits;
    // if no size above 10 fits, 10 px is used anyway.
    int pixels = camera ? 34 : 24;
    for (; pixels > 10; --pixels) {
        const QFontMetricsF metrics(LabelFont(pixels, true));
        if (std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
                return metrics.horizontalAdvance(line) <= seen.width() - 2 * margin;
            }))
            break;
    }
    p.setFont(LabelFont(pixels, true));
    const double lineHeight = QFontMetricsF(p.font()).lineSpacing();
    const double top = area.height() * (camera ? 0.64 : 0.74);
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRectF(seen.left() + margin, top + i * lineHeight, seen.width() - 2 * margin,
                          lineHeight),
                   Qt::AlignCenter, lines[i]);
    return drawing.Finish();
}

}   // namespace

QImage PaintNoPhotograph()
{
    // slot 1 and slot 2 both show it; in the themed window slot 2 covers slot 1's right part
    return PaintNotice(NoPhotographSize(),
                       {QStringLiteral("Fotografie"), QStringLiteral("není k\u00a0dispozici")},
                       true, VisibleFraction(psSlot1));
}

QImage PaintNoPicture()
{
    // Slots 3 and 4 both use this notice, at slot 3's size and with slot 3's visible fraction.
    return PaintNotice(NoPictureSize(), {QStringLiteral("Obrázek není k\u00a0dispozici")}, false,
                       VisibleFraction(psSlot3));
}
