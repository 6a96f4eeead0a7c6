#include "SetView.h"

#include "FormBuilder.h"
#include "SetPictures.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int Margin = 16;       // around and between cells
constexpr int NameHeight = 26;   // the seed's number and name above its window part
const QColor Backdrop(48, 48, 48);

// The part of the quiz window a cell shows: the slots with a little of the window around.
QRect ShownPart(const TEditionPlaces& edition)
{
    return SheetGeometryFor(edition).Shown;
}

// The one local file a drag carries, or empty.
QString DraggedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1)
        return {};
    const QUrl url = mime->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}   // namespace

TSlotSpot::TSlotSpot(int seed, TPictureSlot slot, QWidget* parent)
    : QWidget(parent),
      seed_(seed),
      slot_(slot)
{
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TSlotSpot::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        emit moveRequested(0, -1);
        break;
    case Qt::Key_Right:
        emit moveRequested(0, 1);
        break;
    case Qt::Key_Up:
        emit moveRequested(-1, 0);
        break;
    case Qt::Key_Down:
        emit moveRequested(1, 0);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit replaceRequested();
        break;
    case Qt::Key_Delete:
        emit restoreRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TSlotSpot::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focused();
    parentWidget()->update();
}

void TSlotSpot::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    parentWidget()->update();
}

void TSlotSpot::mouseDoubleClickEvent(QMouseEvent*)
{
    emit replaceRequested();
}

void TSlotSpot::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TSlotSpot::dropEvent(QDropEvent* event)
{
    const QString file = DraggedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    setFocus(Qt::OtherFocusReason);
    emit dropped(file);
}

TSeedCell::TSeedCell(int seed, const TEditionPlaces& edition, TSetPictures& pictures,
                     QWidget* parent)
    : QWidget(parent),
      seed_(seed),
      edition_(edition),
      pictures_(pictures),
      shown_(ShownPart(edition))
{
    setFixedSize(SizeFor(edition));
    const QPoint origin = QPoint(0, NameHeight) - shown_.topLeft();
    // made in the order the window draws them, so the one drawn on top takes the click
    for (const TCellPicture& picture : Pictures())
        if (picture.Slot) {
            auto* spot = new TSlotSpot(seed, *picture.Slot, this);
            spot->setGeometry(SlotRect(edition, *picture.Slot).translated(origin) & rect());
            spots_[*picture.Slot] = spot;
        }
}

QSize TSeedCell::SizeFor(const TEditionPlaces& edition)
{
    const QRect shown = ShownPart(edition);
    return QSize(shown.width(), NameHeight + shown.height());
}

std::vector<TCellPicture> TSeedCell::Pictures() const
{
    const TSeedCatalogue catalogue;
    return CellPictures(edition_, catalogue.PicturePaths(seed_));
}

void TSeedCell::paintEvent(QPaintEvent*)
{
    const TSeedCatalogue catalogue;
    const TSeedEntry& seed = catalogue.Entry(seed_);
    const TPicturePaths paths = catalogue.PicturePaths(seed_);
    QPainter painter(this);
    painter.fillRect(rect(), Backdrop);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, width(), NameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1. %2")
                         .arg(seed.Number)
                         .arg(QString::fromUtf8(seed.Name.data(), qsizetype(seed.Name.size()))));

    const QRect windowPart(0, NameHeight, shown_.width(), shown_.height());
    painter.setClipRect(windowPart);
    painter.fillRect(windowPart, ColorOf(edition_.Window ? edition_.Window->Color : clBlack));
    painter.translate(QPoint(0, NameHeight) - shown_.topLeft());
    for (const TCellPicture& picture : CellPictures(edition_, paths))
        if (const TKeptPicture* kept = pictures_.Picture(picture))
            PaintKeptPicture(painter, picture.Control, *kept);

    for (TPictureSlot slot : PictureSlots) {
        const std::vector<TFinding>* findings = pictures_.Findings(paths[slot]);
        if (!findings)
            continue;
        std::vector<const TFinding*> all;
        for (const TFinding& f : *findings)
            all.push_back(&f);
        if (const TFinding* worst = WorstFinding(all, slot, edition_.Name))
            DrawMark(painter, SlotRect(edition_, slot), *worst);
    }
    for (TPictureSlot slot : PictureSlots)
        if (spots_[slot] && spots_[slot]->hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 4, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(SlotRect(edition_, slot).adjusted(2, 2, -2, -2));
        }
}

TSetView::TSetView(TSetPictures& pictures, QWidget* parent)
    : QScrollArea(parent),
      pictures_(pictures),
      canvas_(new QWidget)
{
    canvas_->setAutoFillBackground(true);
    QPalette p = canvas_->palette();
    p.setColor(QPalette::Window, Backdrop);
    canvas_->setPalette(p);
    setWidget(canvas_);
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
    connect(&pictures_, &TSetPictures::pictureReady, canvas_, qOverload<>(&QWidget::update));
    connect(&pictures_, &TSetPictures::findingsReady, this,
            [this](const QString& path) { Redraw(path.toStdString()); });
}

void TSetView::SetEdition(const TEditionPlaces& edition)
{
    const bool hadFocus = !cells_.empty() && Spot(seed_, slot_)->hasFocus();
    edition_ = &edition;
    for (TSeedCell* cell : cells_)
        delete cell;
    cells_.clear();
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        auto* cell = new TSeedCell(n, edition, pictures_, canvas_);
        cells_.push_back(cell);
        for (TPictureSlot slot : PictureSlots) {
            TSlotSpot* spot = cell->Spot(slot);
            connect(spot, &TSlotSpot::moveRequested, this, &TSetView::Move);
            connect(spot, &TSlotSpot::focused, this, [this, spot] {
                seed_ = spot->Seed();
                slot_ = spot->Slot();
                ensureWidgetVisible(spot, 0, 0);
                emit currentChanged(seed_, slot_);
            });
            connect(spot, &TSlotSpot::replaceRequested, this,
                    [this, spot] { emit replaceRequested(spot->Seed(), spot->Slot()); });
            connect(spot, &TSlotSpot::restoreRequested, this,
                    [this, spot] { emit restoreRequested(spot->Seed(), spot->Slot()); });
            connect(spot, &TSlotSpot::dropped, this, [this, spot](const QString& file) {
                emit photoDropped(spot->Seed(), spot->Slot(), file);
            });
        }
        pictures_.Prepare(cell->Pictures());
    }
    // Tab goes through the slots in the order of seeds and slots
    QWidget* previous = nullptr;
    for (TSeedCell* cell : cells_)
        for (TPictureSlot slot : PictureSlots) {
            if (previous)
                setTabOrder(previous, cell->Spot(slot));
            previous = cell->Spot(slot);
        }
    Arrange();
    for (TSeedCell* cell : cells_)
        cell->show();
    if (hadFocus)
        Spot(seed_, slot_)->setFocus(Qt::OtherFocusReason);
}

void TSetView::SetCurrent(int seed, TPictureSlot slot)
{
    Spot(seed, slot)->setFocus(Qt::OtherFocusReason);
    seed_ = seed;
    slot_ = slot;
}

void TSetView::Redraw(const std::string& path)
{
    const TSeedCatalogue catalogue;
    for (TSeedCell* cell : cells_) {
        const TPicturePaths paths = catalogue.PicturePaths(cell->Seed());
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) {
            pictures_.Prepare(cell->Pictures());
            cell->update();
        }
    }
}

void TSetView::RedrawAll()
{
    for (TSeedCell* cell : cells_) {
        pictures_.Prepare(cell->Pictures());
        cell->update();
    }
}

void TSetView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Arrange();
}

void TSetView::Arrange()
{
    if (!edition_)
        return;
    const QSize cell = TSeedCell::SizeFor(*edition_);
    const int available = viewport()->width() - Margin;
    columns_ = std::max(1, available / (cell.width() + Margin));
    const int rows = (TSeedCatalogue::Count + columns_ - 1) / columns_;
    const int used = Margin + columns_ * (cell.width() + Margin);
    canvas_->resize(std::max(used, viewport()->width()), Margin + rows * (cell.height() + Margin));
    const int left = std::max(0, (canvas_->width() - used) / 2);
    for (TSeedCell* c : cells_) {
        const int n = c->Seed();
        c->move(left + Margin + (n % columns_) * (cell.width() + Margin),
                Margin + (n / columns_) * (cell.height() + Margin));
    }
}

void TSetView::Move(int seedStep, int slotStep)
{
    int seed = seed_;
    int slot = int(slot_) + slotStep;
    if (slot < 1 && seed > 0) {
        --seed;
        slot = 4;
    } else if (slot > 4 && seed < TSeedCatalogue::Count - 1) {
        ++seed;
        slot = 1;
    }
    slot = std::clamp(slot, 1, 4);
    seed += seedStep * columns_;
    if (seed < 0 || seed >= TSeedCatalogue::Count)
        return;
    SetCurrent(seed, *PictureSlotOf(slot));
}
