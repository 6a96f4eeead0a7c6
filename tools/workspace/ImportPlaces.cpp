/*
 * Shows a modal dialog that lists the plan's unplaced photographs, each with a thumbnail, the
 * reason it waits and boxes to choose its seed and slot, and on Import passes each choice to
 * PlaceChosen. Cancel returns false before anything reaches PlaceChosen. The inner block destroys
 * the dialog, and with it every combo box, before true is returned.
 */
#include "ImportPlaces.h"

#include "PhotoChooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Exists only to give tr() a translation context for this file's strings.
class TImportPlaces {
    Q_DECLARE_TR_FUNCTIONS(TImportPlaces)
};

}   // namespace

bool PlaceTheRest(QWidget* parent, TImportPlan& plan)
{
    {
        QDialog dialog(parent);
        dialog.setWindowTitle(TImportPlaces::tr("Place the photographs"));
        auto* layout = new QVBoxLayout(&dialog);
        // %n takes the count of photographs already placed; the table rows are the unplaced ones.
        auto* intro = new QLabel(TImportPlaces::tr(
            "%n photograph(s) go straight to their place. Choose the seed and slot of "
            "these, or leave them out:",
            nullptr, int(plan.Placed.size())));
        intro->setWordWrap(true);
        layout->addWidget(intro);
        auto* table = new QTableWidget(int(plan.Unplaced.size()), 3);
        table->setHorizontalHeaderLabels({TImportPlaces::tr("Photograph"),
                                          TImportPlaces::tr("Seed"), TImportPlaces::tr("Slot")});
        table->verticalHeader()->hide();
        table->setIconSize(QSize(96, 96));
        std::vector<QComboBox*> seedBoxes, slotBoxes;
        for (int row = 0; row < table->rowCount(); ++row) {
            const TImportItem& item = plan.Unplaced[size_t(row)];
            // the reason it waits for the teacher, under its name: the seeds it could mean
            auto* name = new QTableWidgetItem(QFileInfo(item.Photo).fileName() + QLatin1Char('\n') +
                                              item.Why);
            const QImage small = Thumbnail(item.Photo, 96);
            if (!small.isNull())
                name->setIcon(QIcon(QPixmap::fromImage(small)));
            name->setToolTip(QDir::toNativeSeparators(item.Photo));
            table->setItem(row, 0, name);
            auto* seed = new QComboBox;
            // -1 is the data for leaving the photograph out, and it is passed on to PlaceChosen as
            // the seed.
            seed->addItem(TImportPlaces::tr("leave out"), -1);
            for (int n = 0; n < TSeedCatalogue::Count; ++n)
                seed->addItem(QStringLiteral("%1. %2").arg(n).arg(TSetModel::SeedName(n)), n);
            // Index 0 is "leave out", so seed n sits at index n + 1 and a Seed of -1 selects
            // "leave out".
            seed->setCurrentIndex(item.Seed + 1);
            // whole names: the three "Hrách setý …" differ only at their ends
            seed->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            seed->setAccessibleName(
                TImportPlaces::tr("Seed for %1").arg(QFileInfo(item.Photo).fileName()));
            auto* slot = new QComboBox;
            for (int s = 1; s <= 4; ++s)
                slot->addItem(TImportPlaces::tr("slot %1").arg(s), s);
            slot->setAccessibleName(
                TImportPlaces::tr("Slot for %1").arg(QFileInfo(item.Photo).fileName()));
            table->setCellWidget(row, 1, seed);
            table->setCellWidget(row, 2, slot);
            table->setRowHeight(row, 100);
            seedBoxes.push_back(seed);
            slotBoxes.push_back(slot);
        }
        table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        table->setWordWrap(true);
        layout->addWidget(table, 1);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        buttons->button(QDialogButtonBox::Ok)->setText(TImportPlaces::tr("&Import"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        // Capped at the screen's available size, so on a small screen the dialog is never larger
        // than the screen.
        dialog.resize(QSize(960, 600).boundedTo(dialog.screen()->availableGeometry().size()));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        for (size_t i = 0; i < plan.Unplaced.size(); ++i) {
            // Works on a copy, so plan.Unplaced keeps its entries as they were; seedBoxes and
            // slotBoxes line up with it row by row.
            TImportItem item = plan.Unplaced[i];
            item.Seed = seedBoxes[i]->currentData().toInt();
            item.Slot = slotBoxes[i]->currentData().toInt();
            PlaceChosen(plan, item);
        }
    }
    return true;
}
