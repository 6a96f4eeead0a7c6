#pragma once

#include "SeedCatalogue.h"

#include <QWidget>

class TSetView;

// All 39 seeds at a glance, one row per seed and a small square per slot: grey for a drawing,
// green for the teacher's photograph, framed red or orange for a finding. A click shows the
// slot in the view.
class TSetOverview : public QWidget {
    Q_OBJECT

public:
    explicit TSetOverview(TSetView& view, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The square of a slot, in the widget's coordinates.
    QRect SquareOf(int seed, TPictureSlot slot) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int RowHeight() const;

    TSetView& view_;
};
