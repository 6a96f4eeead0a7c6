/*
 * Renders a fixed 900x540 line chart into an in-memory QImage with QPainter and writes it out as
 * PNG. SaveLineChart maps every series into a 780x400 plot area, with y running from zero to a
 * rounded top chosen by NiceStep and x from zero to 5% past the largest x value. It draws the
 * grid, axis labels and titles first, then each series as a path with dot markers and a legend
 * entry, and throws when the file cannot be saved.
 */
#include "Plot.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A round step for about `ticks` grid lines up to `top`.
double NiceStep(double top, int ticks)
{
    // Rounds the raw spacing up to 1, 2, 2.5, 5 or 10 times its power of ten; for example, top 105
    // and 6 ticks give raw 17.5 and magnitude 10, so the step is 20.
    const double raw = top / ticks;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (raw <= m * magnitude)
            return m * magnitude;
    return 10 * magnitude;
}

}   // namespace

void SaveLineChart(const QString& path, const QString& title, const QString& xTitle,
                   const QString& yTitle, const std::vector<double>& x, const QStringList& xLabels,
                   const std::vector<TPlotSeries>& series)
{
    QImage image(900, 540, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(14);
    p.setFont(font);

    const QRectF area(80, 50, 780, 400);
    double top = 0;
    for (const TPlotSeries& s : series)
        for (double v : s.Values)
            top = std::max(top, v);
    // The 5% headroom keeps the highest point below the frame; with top 100 the step is 20 and
    // yMax is ceil(105/20)*20 = 120.
    const double step = NiceStep(top * 1.05, 6);
    const double yMax = std::ceil(top * 1.05 / step) * step;
    // x must hold at least one value, since its maximum is read directly.
    const double xMin = 0, xMax = *std::max_element(x.begin(), x.end()) * 1.05;
    const auto at = [&](double xv, double yv) {
        return QPointF(area.left() + (xv - xMin) / (xMax - xMin) * area.width(),
                       area.bottom() - yv / yMax * area.height());
    };

    p.setPen(QColor(0xdd, 0xdd, 0xdd));
    // Half a step of slack lets the top grid line through even when repeated additions land a
    // little above yMax.
    for (double y = 0; y <= yMax + step / 2; y += step)
        p.drawLine(at(xMin, y), at(xMax, y));
    p.setPen(Qt::black);
    p.drawRect(area);
    for (double y = 0; y <= yMax + step / 2; y += step)
        p.drawText(QRectF(0, at(0, y).y() - 10, area.left() - 8, 20),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(y));
    for (size_t i = 0; i < x.size(); ++i) {
        const QPointF base = at(x[i], 0);
        p.drawLine(base, base + QPointF(0, 5));
        // Points without a matching entry in xLabels get an empty label.
        p.drawText(QRectF(base.x() - 60, base.y() + 6, 120, 36), Qt::AlignHCenter | Qt::AlignTop,
                   i < size_t(xLabels.size()) ? xLabels[qsizetype(i)] : QString());
    }
    QFont bold = font;
    bold.setBold(true);
    bold.setPixelSize(17);
    p.setFont(bold);
    p.drawText(QRectF(0, 8, image.width(), 30), Qt::AlignCenter, title);
    p.setFont(font);
    p.drawText(QRectF(area.left(), area.bottom() + 44, area.width(), 24), Qt::AlignCenter, xTitle);
    p.save();
    // Rotating the painter by -90 degrees about a point 18 px from the left edge draws the y title
    // upward along the frame.
    p.translate(18, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2, -10, area.height(), 22), Qt::AlignCenter, yTitle);
    p.restore();

    // Legend entries stack inside the top-left corner of the frame, 22 px apart, in series order.
    double legendY = area.top() + 14;
    for (const TPlotSeries& s : series) {
        const QColor colour = QColor::fromRgb(s.Rgb);
        QPainterPath line;
        // Only as many points as both the series and x have are drawn.
        for (size_t i = 0; i < s.Values.size() && i < x.size(); ++i)
            i == 0 ? line.moveTo(at(x[i], s.Values[i])) : line.lineTo(at(x[i], s.Values[i]));
        // Solid series get a thicker pen than dashed or dotted ones.
        p.setPen(QPen(colour, s.Style == Qt::SolidLine ? 2.5 : 1.8, s.Style));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        p.setBrush(colour);
        p.setPen(QPen(colour, 1));
        for (size_t i = 0; i < s.Values.size() && i < x.size(); ++i)
            p.drawEllipse(at(x[i], s.Values[i]), 4, 4);
        p.setPen(QPen(colour, 2, s.Style));
        p.drawLine(QPointF(area.left() + 16, legendY), QPointF(area.left() + 46, legendY));
        p.setPen(Qt::black);
        p.drawText(QPointF(area.left() + 54, legendY + 5), s.Name);
        legendY += 22;
    }
    // Painting has to end before the image is saved.
    p.end();
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}
