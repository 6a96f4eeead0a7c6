#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <vector>

// One line of a chart: its name, colour, pen and a value for each point of the x axis.
struct TPlotSeries {
    QString Name;
    unsigned Rgb;
    Qt::PenStyle Style;
    std::vector<double> Values;
};

// Draws a line chart with QPainter and saves it as PNG; x positions are numbers (labelled by
// their own labels), y starts at 0. Throws when the file cannot be written.
void SaveLineChart(const QString& path, const QString& title, const QString& xTitle,
                   const QString& yTitle, const std::vector<double>& x, const QStringList& xLabels,
                   const std::vector<TPlotSeries>& series);
