/*
 * Paints one row per seed, with its number and a square per slot coloured from the model, and
 * turns a click on a square into the view's current slot. SquareOf is the single geometry that
 * both painting and hit testing use, so changing it moves both. The widget repaints whenever the
 * counts, the findings or the current slot change.
 */
#include "SetOverview.h"

#include "SetModel.h"
#include "SetView.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The width of the seed-number column at the left, and the space between squares and between rows.
constexpr int NumberWidth = 22;
constexpr int Gap = 2;

}   // namespace

TSetOverview::TSetOverview(TSetView& view, QWidget* parent) : QWidget(parent), view_(view)
{
    setFocusPolicy(Qt::NoFocus);
    setToolTip(tr("Grey: a drawing; green: your photograph; a red or orange frame: a finding. "
                  "Click a square to show its picture."));
    TSetModel& model = view_.Model();
    connect(&model, &TSetModel::countsChanged, this, qOverload<>(&QWidget::update));
    connect(&model.Pictures(), &TSetPictures::findingsReady, this, qOverload<>(&QWidget::update));
    connect(&view_, &TSetView::currentChanged, this, qOverload<>(&QWidget::update));
    // Fixed width, but as tall as the layout allows; the rows grow with the height.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

int TSetOverview::RowHeight() const
{
    // Example: rows that would be 30 pixels are cut to 18, and rows of 5 are raised to 8, in which
    // case the lowest rows lie below the widget's bottom edge.
    return std::clamp(height() / TSeedCatalogue::Count, 8, 18);
}

QSize TSetOverview::sizeHint() const
{
    return QSize(NumberWidth + 4 * (16 + Gap), TSeedCatalogue::Count * 16);
}

QSize TSetOverview::minimumSizeHint() const
{
    return QSize(NumberWidth + 4 * (16 + Gap), TSeedCatalogue::Count * 8);
}

QRect TSetOverview::SquareOf(int seed, TPictureSlot slot) const
{
    const int row = RowHeight();
    const int side = row - Gap;
    // Slots are counted from 1, and the first square starts at x 22. At a row height of 12 a
    // square is 14 wide and 10 high; at 18 it is 16 by 16.
    return QRect(NumberWidth + (int(slot) - 1) * (16 + Gap), seed * row, std::min(16, side + 4),
                 side);
}

void TSetOverview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    QFont font = painter.font();
    font.setPixelSize(std::max(7, RowHeight() - 4));
    painter.setFont(font);
    const TSetModel& model = view_.Model();
    const int edition = view_.EditionIndex();
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, n * RowHeight(), NumberWidth - 3, RowHeight()),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(n));
        for (TPictureSlot slot : PictureSlots) {
            const QRect square = SquareOf(n, slot);
            const std::string path = TSetModel::Path(n, slot);
            const bool known = model.Pictures().Findings(path) != nullptr;
            // Light grey while no findings are known for the file, dark grey for the bundled
            // drawing, green otherwise.
            painter.fillRect(square, !known                  ? QColor(200, 200, 200)
                                     : model.IsDrawing(path) ? QColor(130, 130, 130)
                                                             : QColor(40, 160, 60));
            const QStringList findings = model.FindingTexts(n, slot, edition);
            if (!findings.isEmpty()) {
                // Red when the pictures say the file is not shown, orange when it is shown despite
                // its findings.
                const bool error = !model.Pictures().Shown(path);
                painter.setPen(QPen(error ? QColor(230, 30, 30) : QColor(255, 150, 0), 2));
                painter.drawRect(square.adjusted(1, 1, -1, -1));
            }
            if (n == view_.CurrentSeed() && slot == view_.CurrentSlot()) {
                painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
                // The highlight is drawn one pixel further out than a finding's frame.
                painter.drawRect(square.adjusted(-1, -1, 0, 0));
            }
        }
    }
}

void TSetOverview::mousePressEvent(QMouseEvent* event)
{
    // Clicks on the gaps or the number column hit no square and are ignored.
    for (int n = 0; n < TSeedCatalogue::Count; ++n)
        for (TPictureSlot slot : PictureSlots)
            if (SquareOf(n, slot).contains(event->position().toPoint())) {
                view_.SetCurrent(n, slot);
                return;
            }
}
