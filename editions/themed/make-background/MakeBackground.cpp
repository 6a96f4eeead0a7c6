// Draws the themed edition's background picture: black fading into navy, faint outlines of
// grains and leaves, and a fine grain over all. Deterministic, so the committed picture can be
// made again byte for byte: every random choice comes from one fixed-seed generator.

#include "JpegWriter.h"
#include "SeedRandom.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <tuple>
#include <vector>

namespace {

constexpr int Width = 1024;
constexpr int Height = 768;

void PaintGround(QPainter& p)
{
    QLinearGradient ground(0, 0, Width, Height);
    ground.setColorAt(0.0, QColor(0, 0, 0));
    ground.setColorAt(0.55, QColor(0, 0, 56));
    ground.setColorAt(1.0, QColor(0, 0, 112));
    p.fillRect(0, 0, Width, Height, ground);

    // A soft glow behind where the pictures sit, and a darker pool behind the answer corner.
    QRadialGradient glow(QPointF(330, 430), 420);
    glow.setColorAt(0.0, QColor(10, 20, 128, 110));
    glow.setColorAt(1.0, QColor(0, 0, 60, 0));
    p.fillRect(0, 0, Width, Height, glow);
    QRadialGradient pool(QPointF(880, 90), 300);
    pool.setColorAt(0.0, QColor(0, 0, 0, 150));
    pool.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(0, 0, Width, Height, pool);
}

// A grain lying along its x axis: an oval with the crease down its length.
void DrawGrain(QPainter& p, double length)
{
    const double half = length / 2, thick = length * 0.3;
    p.drawEllipse(QPointF(0, 0), half, thick);
    QPainterPath crease;
    crease.moveTo(-half * 0.75, 0);
    crease.cubicTo(-half * 0.3, thick * 0.25, half * 0.3, -thick * 0.25, half * 0.75, 0);
    p.drawPath(crease);
}

// A leaf from its base at the origin to its tip along the x axis, with midrib and veins.
void DrawLeaf(QPainter& p, double length)
{
    const double width = length * 0.22;
    QPainterPath blade;
    blade.moveTo(0, 0);
    blade.cubicTo(length * 0.3, -width, length * 0.7, -width * 0.8, length, 0);
    blade.cubicTo(length * 0.7, width * 0.8, length * 0.3, width, 0, 0);
    p.drawPath(blade);
    QPainterPath veins;
    veins.moveTo(-length * 0.08, 0);
    veins.quadTo(length * 0.5, -width * 0.12, length * 0.96, 0);
    for (int i = 1; i <= 4; ++i) {
        const double x = length * 0.16 * i;
        const double reach = width * (0.55 - 0.08 * i);
        veins.moveTo(x, 0);
        veins.lineTo(x + length * 0.1, -reach);
        veins.moveTo(x, 0);
        veins.lineTo(x + length * 0.1, reach);
    }
    p.drawPath(veins);
}

void DrawOutlines(QPainter& p, TSeedRandom& random)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // Jittered cells keep the motifs spread out without a visible grid.
    constexpr int Columns = 6, Rows = 4;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const double cellW = double(Width) / Columns, cellH = double(Height) / Rows;
            const QPointF at(cellW * (column + random.Between(0.2, 0.8)),
                             cellH * (row + random.Between(0.2, 0.8)));
            const int alpha = int(random.Between(28, 64));
            p.setPen(QPen(QColor(70, 96, 220, alpha), random.Between(1.2, 2.4)));
            p.save();
            p.translate(at);
            p.rotate(random.Between(0, 360));
            if (random.Next() % 3 == 0)
                DrawLeaf(p, random.Between(90, 170));
            else
                DrawGrain(p, random.Between(40, 90));
            p.restore();
        }
    }
    // Two large leaves reaching in from the corners frame the whole.
    p.setPen(QPen(QColor(80, 110, 230, 38), 3.0));
    for (const auto& [base, angle, length] : {std::tuple{QPointF(-20, 780), -38.0, 520.0},
                                              std::tuple{QPointF(1050, -10), 150.0, 460.0}}) {
        p.save();
        p.translate(base);
        p.rotate(angle);
        DrawLeaf(p, length);
        p.restore();
    }
}

// Film-like grain: the same small offset on all three channels keeps the hue.
std::vector<uint32_t> GrainedPixels(const QImage& image, TSeedRandom& random)
{
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(Width) * Height);
    for (int y = 0; y < Height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < Width; ++x) {
            const int offset = int(random.Next() % 5) - 2;
            auto channel = [offset](int value) {
                return uint32_t(std::clamp(value + offset, 0, 255));
            };
            pixels.push_back(0xff000000u | channel(qRed(line[x])) << 16 |
                             channel(qGreen(line[x])) << 8 | channel(qBlue(line[x])));
        }
    }
    return pixels;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-background OUTPUT.jpg\n");
        return 2;
    }
    QImage image(Width, Height, QImage::Format_RGB32);
    TSeedRandom random(0x5eed2024u);
    {
        QPainter p(&image);
        PaintGround(p);
        DrawOutlines(p, random);
    }
    try {
        WriteJpegFile(argv[1], Width, Height, GrainedPixels(image, random), {.Quality = 85});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-background: %s\n", error.what());
        return 1;
    }
    return 0;
}
