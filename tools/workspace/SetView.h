#pragma once

#include "ContactSheet.h"
#include "SeedCatalogue.h"

#include <QScrollArea>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class TSetModel;
class TSetView;

// One slot of one seed in the view: takes the keyboard focus, a click and dropped files, and
// tells screen readers what the model knows of it. It paints nothing: its seed's cell draws it.
class TSlotSpot : public QWidget {
    Q_OBJECT

public:
    TSlotSpot(int seed, TPictureSlot slot, TSetView& view, QWidget* parent);
    int Seed() const { return seed_; }
    TPictureSlot Slot() const { return slot_; }
    TSetView& View() const { return view_; }

signals:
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
    TSetView& view_;
};

// One seed as the quiz window shows it, drawn by the contact sheet's cell; the slot in focus
// framed, placeholders shared with other seeds marked.
class TSeedCell : public QWidget {
    Q_OBJECT

public:
    TSeedCell(int seed, TSetView& view, QWidget* parent);
    int Seed() const { return seed_; }
    TSlotSpot* Spot(TPictureSlot slot) const { return spots_[slot]; }
    // The pictures it draws in the view's edition, relative to the set.
    std::vector<TCellPicture> Pictures() const;
    // Places the slots where the view's edition draws them.
    void Arrange();
    static QSize SizeFor(const TEditionPlaces& edition);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int seed_;
    TSetView& view_;
    TSlotTable<TSlotSpot*> spots_{};
};

// All 39 seeds, as many side by side as the width allows, scrolling down; what is drawn and
// said comes from the model, the view only passes on what the teacher does.
class TSetView : public QScrollArea {
    Q_OBJECT

public:
    explicit TSetView(TSetModel& model, QWidget* parent = nullptr);

    TSetModel& Model() const { return model_; }
    // Draws the seeds as this edition's quiz window shows them; the slot in focus stays.
    void SetEdition(int index);
    int EditionIndex() const { return edition_; }
    const TEditionPlaces& Edition() const;
    int Columns() const { return columns_; }
    // What the slot is for, as its tooltip says it; the same in every edition.
    QString Purpose(TPictureSlot slot) const;

    TSeedCell* Cell(int seed) const { return cells_.at(size_t(seed)); }
    TSlotSpot* Spot(int seed, TPictureSlot slot) const { return Cell(seed)->Spot(slot); }
    int CurrentSeed() const { return seed_; }
    TPictureSlot CurrentSlot() const { return slot_; }
    void SetCurrent(int seed, TPictureSlot slot);
    // Shows only the seeds for which `shown` is true; all when it is empty.
    void SetFilter(std::function<bool(int seed)> shown);
    bool Shows(int seed) const;
    // Redraws every cell that shows the file (a placeholder stands in several).
    void Redraw(const std::string& path);
    void RedrawAll();
    // What a key on a slot does; false when the view does not take it.
    bool Key(int key);

signals:
    void currentChanged(int seed, TPictureSlot slot);
    void replaceRequested(int seed, TPictureSlot slot);
    void restoreRequested(int seed, TPictureSlot slot);
    void photosDropped(int seed, TPictureSlot slot, const QStringList& files);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Arrange();
    void Announce(int seed, TPictureSlot slot);
    // The slots of a cell from left to right on the screen.
    std::vector<TPictureSlot> ScreenOrder() const;
    void MoveTo(int seed, TPictureSlot slot);

    TSetModel& model_;
    int edition_ = 0;
    QWidget* canvas_;
    std::vector<TSeedCell*> cells_;
    std::function<bool(int)> filter_;
    mutable TSlotTable<QString> purposes_;
    int columns_ = 1;
    int seed_ = 0;
    TPictureSlot slot_ = psSlot1;
};
