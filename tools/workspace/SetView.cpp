/*
 * Shows every seed of the set as a cell in a scrolled grid. A cell paints through the contact
 * sheet's DrawSeedCell, taking pictures and findings from TSetPictures, which starts decoding on a
 * miss and signals when a picture is ready. Inside each cell, one unpainted TSlotSpot widget per
 * slot takes focus, keys, double-clicks and dropped files, and gives screen readers the model's
 * texts. Focus on a spot makes it the view's current seed and slot. Keys go to TSetView::Key,
 * which moves between slots in screen order and between seeds by grid columns.
 */
#include "SetView.h"

#include "SetModel.h"
#include "SlotSpeech.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int Margin = 16;   // around and between cells
const QColor Backdrop(48, 48, 48);

// The local files a drag carries.
QStringList DraggedFiles(const QMimeData* mime)
{
    // Urls that are not local files are left out, so a drag of only web links yields an empty list
    // and is refused.
    QStringList files;
    if (!mime || !mime->hasUrls())
        return files;
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}

// A slot as screen readers meet it: a picture whose name and description the model gives, so
// they are right after any redraw or switch of the edition.
class TSlotAccessible : public QAccessibleWidget {
public:
    explicit TSlotAccessible(TSlotSpot* spot) : QAccessibleWidget(spot, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        // The name and description are asked of the model each time, for the current edition, so
        // nothing cached can go stale.
        const auto* spot = static_cast<const TSlotSpot*>(widget());
        const TSetView& view = spot->View();
        switch (t) {
        case QAccessible::Name:
            return SlotName(view.Model(), spot->Seed(), spot->Slot(), view.EditionIndex());
        case QAccessible::Description:
            return SlotDescription(view.Model(), spot->Seed(), spot->Slot(), view.EditionIndex());
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* SlotAccessible(const QString& className, QObject* object)
{
    // Qt asks each installed factory for every object. Returning null for any other class leaves
    // those to the default interfaces.
    if (className != QLatin1String("TSlotSpot") || !object)
        return nullptr;
    return new TSlotAccessible(static_cast<TSlotSpot*>(object));
}

}   // namespace

TSlotSpot::TSlotSpot(int seed, TPictureSlot slot, TSetView& view, QWidget* parent)
    : QWidget(parent),
      seed_(seed),
      slot_(slot),
      view_(view)
{
    // A function-local static, so the factory is installed once, when the first spot is built.
    static const bool accessible = (QAccessible::installFactory(SlotAccessible), true);
    Q_UNUSED(accessible);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // The spot paints nothing, so the cell's drawing under it stays visible.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TSlotSpot::keyPressEvent(QKeyEvent* event)
{
    // Any modifier other than Shift or Keypad, such as Ctrl+Left, and any key the view does not
    // take, goes to QWidget's handling.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier) ||
        !view_.Key(event->key())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TSlotSpot::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    emit focused();
    // The focus frame is drawn by the cell, so the cell must repaint when focus arrives or leaves.
    parentWidget()->update();
}

void TSlotSpot::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    parentWidget()->update();
}

void TSlotSpot::mouseDoubleClickEvent(QMouseEvent*)
{
    // A double-click does what Return does: it asks for the slot to be replaced.
    view_.Key(Qt::Key_Return);
}

void TSlotSpot::dragEnterEvent(QDragEnterEvent* event)
{
    if (!DraggedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TSlotSpot::dropEvent(QDropEvent* event)
{
    const QStringList files = DraggedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // Focus moves to the target first, so the current seed and slot follow the drop before the
    // signal goes out.
    setFocus(Qt::OtherFocusReason);
    emit view_.photosDropped(seed_, slot_, files);
}

TSeedCell::TSeedCell(int seed, TSetView& view, QWidget* parent)
    : QWidget(parent),
      seed_(seed),
      view_(view)
{
    for (TPictureSlot slot : PictureSlots)
        spots_[slot] = new TSlotSpot(seed, slot, view, this);
}

void TSeedCell::Arrange()
{
    const TEditionPlaces& edition = view_.Edition();
    setFixedSize(SizeFor(edition));
    const QRect shown = SheetGeometryFor(edition).Shown;
    // Maps edition coordinates into the cell, with the shown part at the cell's bottom. For
    // example, cell height 300, shown height 260 and top-left (10,20) give origin (0,40)-(10,20) =
    // (-10,20).
    const QPoint origin =
        QPoint(0, SheetGeometryFor(edition).Cell.height() - shown.height()) - shown.topLeft();
    // raised in the order the window draws them, so the one drawn on top takes the click
    std::vector<TPictureSlot> order(PictureSlots.begin(), PictureSlots.end());
    // stable_sort keeps slots with equal DrawOrder in slot order. Raising each in turn leaves the
    // last drawn on top.
    std::stable_sort(order.begin(), order.end(), [&](TPictureSlot a, TPictureSlot b) {
        return edition.Slots[a].DrawOrder < edition.Slots[b].DrawOrder;
    });
    for (TPictureSlot slot : order) {
        // Clipped to the cell, so a slot reaching past the edge takes clicks only where it is
        // visible.
        spots_[slot]->setGeometry(SlotRect(edition, slot).translated(origin) & rect());
        spots_[slot]->raise();
        spots_[slot]->setToolTip(view_.Purpose(slot));
    }
}

QSize TSeedCell::SizeFor(const TEditionPlaces& edition)
{
    return SheetGeometryFor(edition).Cell;
}

std::vector<TCellPicture> TSeedCell::Pictures() const
{
    return CellPictures(view_.Edition(), TSeedCatalogue().PicturePaths(seed_));
}

void TSeedCell::paintEvent(QPaintEvent*)
{
    const TEditionPlaces& edition = view_.Edition();
    const TSeedCatalogue catalogue;
    const TPicturePaths paths = catalogue.PicturePaths(seed_);
    TSetPictures& pictures = view_.Model().Pictures();
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), Backdrop);
    // The lookups return null or no findings while decoding or checking, and start the work.
    // pictureReady and findingsReady then repaint.
    DrawSeedCell(
        painter, QPoint(0, 0), edition, catalogue.Entry(seed_), paths,
        [&pictures](const TCellPicture& p) { return pictures.Picture(p); },
        [&pictures](const std::string& path) { return pictures.FindingsOf(path); });

    const QRect shown = SheetGeometryFor(edition).Shown;
    // The same origin as in Arrange, so badges and the focus frame land on the spots' rectangles.
    painter.translate(QPoint(0, height() - shown.height()) - shown.topLeft());
    QFont font = painter.font();
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    for (TPictureSlot slot : PictureSlots) {
        const QRect r = SlotRect(edition, slot);
        if (const int seeds = int(TSetModel::SeedsShowing(paths[slot]).size()); seeds > 1) {
            // a placeholder other seeds show too: replacing it changes them all
            const QString text = TSetModel::tr("shared by %n seed(s)", nullptr, seeds);
            const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
            // Placed inside the slot's bottom-left corner, 3 pixels in from both edges.
            const QRect badge(r.bottomLeft() + QPoint(3, -3 - box.height()), box.size());
            painter.fillRect(badge, QColor(40, 90, 200));
            painter.setPen(Qt::white);
            painter.drawText(badge, Qt::AlignCenter, text);
        }
        if (spots_[slot]->hasFocus()) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 4, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(2, 2, -2, -2));
        }
    }
}

TSetView::TSetView(TSetModel& model, QWidget* parent)
    : QScrollArea(parent),
      model_(model),
      canvas_(new QWidget)
{
    canvas_->setAutoFillBackground(true);
    QPalette p = canvas_->palette();
    p.setColor(QPalette::Window, Backdrop);
    canvas_->setPalette(p);
    setWidget(canvas_);
    // The canvas is sized by Arrange itself, not stretched to the viewport.
    setWidgetResizable(false);
    // Focus goes to the spots, never to the scroll area itself.
    setFocusPolicy(Qt::NoFocus);
    TSetPictures& pictures = model_.Pictures();
    connect(&pictures, &TSetPictures::pictureReady, canvas_, qOverload<>(&QWidget::update));
    connect(&pictures, &TSetPictures::findingsReady, this,
            [this](const QString& path) { Redraw(path.toStdString()); });
    connect(&model_, &TSetModel::countsChanged, canvas_, qOverload<>(&QWidget::update));

    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        auto* cell = new TSeedCell(n, *this, canvas_);
        cells_.push_back(cell);
        for (TPictureSlot slot : PictureSlots) {
            TSlotSpot* spot = cell->Spot(slot);
            connect(spot, &TSlotSpot::focused, this, [this, spot] {
                seed_ = spot->Seed();
                slot_ = spot->Slot();
                // Keeps the slot reached by Tab or a click in view. The zero margins scroll no
                // further than needed.
                ensureWidgetVisible(spot, 0, 0);
                emit currentChanged(seed_, slot_);
            });
        }
    }
    // Tab goes through the slots in the order of seeds and slots
    QWidget* previous = nullptr;
    for (TSeedCell* cell : cells_)
        for (TPictureSlot slot : PictureSlots) {
            if (previous)
                setTabOrder(previous, cell->Spot(slot));
            previous = cell->Spot(slot);
        }
    // Lays out the cells and starts decoding the first edition's pictures.
    SetEdition(0);
}

QString TSetView::Purpose(TPictureSlot slot) const
{
    // Computed once per slot from the first edition, then cached. An empty string is taken to mean
    // not yet computed.
    if (purposes_[slot].isEmpty())
        purposes_[slot] = SlotPurpose(model_.Editions().front(), slot);
    return purposes_[slot];
}

const TEditionPlaces& TSetView::Edition() const
{
    // edition_ indexes the model's editions as set by SetEdition.
    return model_.Editions()[size_t(edition_)];
}

void TSetView::SetEdition(int index)
{
    edition_ = index;
    for (TSeedCell* cell : cells_) {
        // Cell sizes and slot places depend on the edition, so each cell is rearranged before the
        // grid is laid out again.
        cell->Arrange();
        model_.Pictures().Prepare(cell->Pictures());
        cell->update();
    }
    Arrange();
    // what a screen reader says of the slot in focus changed with the edition
    Announce(seed_, slot_);
    // Scrolls only if the spot has focus, so switching editions does not pull the view to an
    // unfocused slot.
    if (Spot(seed_, slot_)->hasFocus())
        ensureWidgetVisible(Spot(seed_, slot_), 0, 0);
}

void TSetView::Announce(int seed, TPictureSlot slot)
{
    QAccessibleEvent event(Spot(seed, slot), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TSetView::SetCurrent(int seed, TPictureSlot slot)
{
    seed_ = seed;
    slot_ = slot;
    Spot(seed, slot)->setFocus(Qt::OtherFocusReason);
    ensureWidgetVisible(Spot(seed, slot), 0, 0);
}

void TSetView::SetFilter(std::function<bool(int)> shown)
{
    filter_ = std::move(shown);
    Arrange();
}

bool TSetView::Shows(int seed) const
{
    // With no filter set, every seed is shown.
    return !filter_ || filter_(seed);
}

void TSetView::Redraw(const std::string& path)
{
    const TSeedCatalogue catalogue;
    for (TSeedCell* cell : cells_) {
        const TPicturePaths paths = catalogue.PicturePaths(cell->Seed());
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) {
            model_.Pictures().Prepare(cell->Pictures());
            cell->update();
        }
    }
    // Screen readers hear about the change only if it touches the current slot.
    if (TSetModel::Path(seed_, slot_) == path)
        Announce(seed_, slot_);
    // With a filter set, the grid is laid out again, so a seed the filter now keeps or drops
    // appears or leaves.
    if (filter_)
        Arrange();
}

void TSetView::RedrawAll()
{
    for (TSeedCell* cell : cells_) {
        model_.Pictures().Prepare(cell->Pictures());
        cell->update();
    }
    Arrange();
}

void TSetView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Arrange();
}

void TSetView::Arrange()
{
    const QSize cell = TSeedCell::SizeFor(Edition());
    const int available = viewport()->width() - Margin;
    // For example, viewport width 1000 and cell width 300 give (1000-16)/316 = 3 columns, and
    // never fewer than 1.
    columns_ = std::max(1, available / (cell.width() + Margin));
    std::vector<TSeedCell*> shown;
    for (TSeedCell* c : cells_) {
        c->setVisible(Shows(c->Seed()));
        if (Shows(c->Seed()))
            shown.push_back(c);
    }
    // Rounds up, so 10 shown seeds in 3 columns take 4 rows.
    const int rows = (int(shown.size()) + columns_ - 1) / columns_;
    const int used = Margin + columns_ * (cell.width() + Margin);
    canvas_->resize(std::max(used, viewport()->width()), Margin + rows * (cell.height() + Margin));
    // Centres the grid: used = 16+3*316 = 964 on a 1000-wide canvas leaves left = 18.
    const int left = std::max(0, (canvas_->width() - used) / 2);
    for (size_t i = 0; i < shown.size(); ++i)
        shown[i]->move(left + Margin + int(i % size_t(columns_)) * (cell.width() + Margin),
                       Margin + int(i / size_t(columns_)) * (cell.height() + Margin));
}

std::vector<TPictureSlot> TSetView::ScreenOrder() const
{
    std::vector<TPictureSlot> order(PictureSlots.begin(), PictureSlots.end());
    const TEditionPlaces& edition = Edition();
    std::stable_sort(order.begin(), order.end(), [&](TPictureSlot a, TPictureSlot b) {
        const QPoint ca = SlotRect(edition, a).center(), cb = SlotRect(edition, b).center();
        // Slots are ordered by centre x, and those sharing an x by centre y, which is the order
        // Left and Right walk them.
        return ca.x() != cb.x() ? ca.x() < cb.x() : ca.y() < cb.y();
    });
    return order;
}

void TSetView::MoveTo(int seed, TPictureSlot slot)
{
    seed = std::clamp(seed, 0, TSeedCatalogue::Count - 1);
    // A hidden target is replaced by the next shown seed in the direction of travel from the
    // current seed. If none is left before the catalogue's end, the current slot stays.
    if (!Shows(seed)) {
        // the nearest seed shown in the same direction, else stay
        const int step = seed < seed_ ? -1 : 1;
        while (seed >= 0 && seed < TSeedCatalogue::Count && !Shows(seed))
            seed += step;
        if (seed < 0 || seed >= TSeedCatalogue::Count)
            return;
    }
    SetCurrent(seed, slot);
}

bool TSetView::Key(int key)
{
    const std::vector<TPictureSlot> order = ScreenOrder();
    // A slot missing from the order would give order.size().
    const int at = int(std::find(order.begin(), order.end(), slot_) - order.begin());
    // One page is the columns times the rows that fit, with at least one row. For example, 4
    // columns, viewport height 900 and cell height 300 give 12 seeds.
    const int page =
        std::max(columns_, columns_ * std::max(1, viewport()->height() /
                                                      TSeedCell::SizeFor(Edition()).height()));
    switch (key) {
    case Qt::Key_Left:
        // Past the first slot on screen, focus goes to the previous seed's last slot. Past the
        // last slot, focus goes to the next seed's first slot.
        if (at > 0)
            MoveTo(seed_, order[size_t(at - 1)]);
        else if (seed_ > 0)
            MoveTo(seed_ - 1, order.back());
        // Arrows are taken even at the ends of the set, so they never fall through to the spot's
        // default handling.
        return true;
    case Qt::Key_Right:
        if (at + 1 < int(order.size()))
            MoveTo(seed_, order[size_t(at + 1)]);
        else if (seed_ + 1 < TSeedCatalogue::Count)
            MoveTo(seed_ + 1, order.front());
        return true;
    case Qt::Key_Up:
        // Up and Down step by the column count in catalogue order, keeping the same slot.
        if (seed_ - columns_ >= 0)
            MoveTo(seed_ - columns_, slot_);
        return true;
    case Qt::Key_Down:
        if (seed_ + columns_ < TSeedCatalogue::Count)
            MoveTo(seed_ + columns_, slot_);
        return true;
    case Qt::Key_Home:
        MoveTo(0, slot_);
        return true;
    case Qt::Key_End:
        MoveTo(TSeedCatalogue::Count - 1, slot_);
        return true;
    case Qt::Key_PageUp:
        MoveTo(std::max(0, seed_ - page), slot_);
        return true;
    case Qt::Key_PageDown:
        MoveTo(std::min(TSeedCatalogue::Count - 1, seed_ + page), slot_);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit replaceRequested(seed_, slot_);
        return true;
    case Qt::Key_Delete:
        emit restoreRequested(seed_, slot_);
        return true;
    default:
        return false;
    }
}
