#pragma once

#include "ContactSheet.h"
#include "SeedCatalogue.h"

#include <QScrollArea>
#include <QWidget>

#include <array>
#include <vector>

class TSetPictures;
class TSetView;

// One slot of one seed in the view: takes the keyboard focus, a click and a dropped file, and
// tells screen readers what it is. It paints nothing: its seed's cell draws the slot.
class TSlotSpot : public QWidget {
    Q_OBJECT

public:
    TSlotSpot(int seed, TPictureSlot slot, QWidget* parent);
    int Seed() const { return seed_; }
    TPictureSlot Slot() const { return slot_; }

signals:
    void moveRequested(int seedStep, int slotStep);
    void replaceRequested();
    void restoreRequested();
    void dropped(const QString& file);
    void focused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    int seed_;
    TPictureSlot slot_;
};

// One seed as the quiz window shows it: its number and name above the part of the window
// with its four pictures, each slot's worst finding marked on it, the slot in focus framed.
class TSeedCell : public QWidget {
    Q_OBJECT

public:
    TSeedCell(int seed, const TEditionPlaces& edition, TSetPictures& pictures, QWidget* parent);
    int Seed() const { return seed_; }
    TSlotSpot* Spot(TPictureSlot slot) const { return spots_[slot]; }
    // The pictures it draws, relative to the set.
    std::vector<TCellPicture> Pictures() const;
    static QSize SizeFor(const TEditionPlaces& edition);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int seed_;
    const TEditionPlaces& edition_;
    TSetPictures& pictures_;
    QRect shown_;   // the part of the quiz window drawn, in window coordinates
    TSlotTable<TSlotSpot*> spots_{};
};

// All 39 seeds, as many side by side as the width allows, scrolling down.
class TSetView : public QScrollArea {
    Q_OBJECT

public:
    TSetView(TSetPictures& pictures, QWidget* parent = nullptr);

    // Draws the seeds as this edition's quiz window shows them; the slot in focus stays.
    void SetEdition(const TEditionPlaces& edition);
    const TEditionPlaces* Edition() const { return edition_; }
    int Columns() const { return columns_; }

    TSeedCell* Cell(int seed) const { return cells_.at(size_t(seed)); }
    TSlotSpot* Spot(int seed, TPictureSlot slot) const { return Cell(seed)->Spot(slot); }
    int CurrentSeed() const { return seed_; }
    TPictureSlot CurrentSlot() const { return slot_; }
    void SetCurrent(int seed, TPictureSlot slot);
    // Redraws every cell that shows the file (a placeholder stands in several).
    void Redraw(const std::string& path);
    // Draws every cell again, from a set opened anew.
    void RedrawAll();

signals:
    void currentChanged(int seed, TPictureSlot slot);
    void replaceRequested(int seed, TPictureSlot slot);
    void restoreRequested(int seed, TPictureSlot slot);
    void photoDropped(int seed, TPictureSlot slot, const QString& file);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void Move(int seedStep, int slotStep);

    TSetPictures& pictures_;
    const TEditionPlaces* edition_ = nullptr;
    QWidget* canvas_;
    std::vector<TSeedCell*> cells_;
    int columns_ = 1;
    int seed_ = 0;
    TPictureSlot slot_ = psSlot1;
};
