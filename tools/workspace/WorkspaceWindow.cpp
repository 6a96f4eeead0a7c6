/*
 * Builds the workspace window and wires it to the set document and its model. The constructor lays
 * out the folder label and the two combos, the set view beside its overview, and the details and
 * status labels. It hands the document the dialogs it asks through, then builds the menus and
 * toolbar and connects the signals. The teacher's actions go to the document. The model's signals
 * redraw the view and refresh the summary, the details and the folder label. Picture decoding is
 * held until the first paint or half a second, and the edition and window size are kept on close
 * for the next start.
 */
#include "WorkspaceWindow.h"

#include "CheckText.h"
#include "Form.h"
#include "ImportPlaces.h"
#include "PhotoChooser.h"
#include "SetFolders.h"
#include "SetOverview.h"
#include "SetSummary.h"
#include "SheetPrint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

TWorkspaceWindow::TWorkspaceWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("seedquiz pictures"));
    // nothing is decoded beside the first frame, not even the editions' backgrounds (half a
    // second at most, should the window not be drawn at all)
    Pictures().Hold();
    // The fallback release, for a window that is never painted; event() releases earlier on the
    // first paint.
    QTimer::singleShot(500, this, [this] { ReleasePictures(); });
    // The document has no widgets of its own: it asks through these callbacks, each a modal dialog
    // over this window.
    document_.SetAsker([this](const QString& title, const QString& text, const QString& proceed) {
        return Ask(title, text, proceed);
    });
    document_.SetChooser([this](const TSetDocument::TChoice& choice) { return Choose(choice); });
    document_.SetFolderChooser([this](const QString& title, const QString& from) {
        return QFileDialog::getExistingDirectory(this, title, from);
    });

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(6, 2, 6, 2);
    column->setSpacing(2);
    auto* top = new QHBoxLayout;
    where_ = new QLabel;
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(where_, 1);
    auto* showAs = new QLabel(tr("Ed&ition:"));
    top->addWidget(showAs);
    edition_ = new QComboBox;
    // Item order matters: index 0 is themed and 1 is plain, the indices ShowEdition and the View
    // menu use.
    edition_->addItem(EditionText("themed"));
    edition_->addItem(EditionText("plain"));
    showAs->setBuddy(edition_);
    top->addWidget(edition_);
    auto* only = new QLabel(tr("S&eeds:"));
    top->addWidget(only);
    filter_ = new QComboBox;
    // Indices 0 to 2 follow TSetModel::TSeedFilter, since ShowOnly casts the index to it.
    filter_->addItems({tr("all"), tr("only drawings"), tr("with findings")});
    only->setBuddy(filter_);
    top->addWidget(filter_);
    column->addLayout(top);
    message_ = new QLabel;
    message_->setWordWrap(true);
    message_->setMargin(4);
    message_->hide();
    // shown anew with every message: the notification screen readers speak
    MarkAnnounced(*message_);
    column->addWidget(message_);
    // The view comes before the overview, which is built on it.
    view_ = new TSetView(Model());
    auto* beside = new QHBoxLayout;
    beside->addWidget(new TSetOverview(*view_));
    beside->addWidget(view_, 1);
    column->addLayout(beside, 1);
    details_ = new QLabel;
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three lines are reserved so that details of different lengths do not push the view up and
    // down.
    details_->setMinimumHeight(details_->fontMetrics().lineSpacing() * 3);
    details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(details_);
    setCentralWidget(central);
    summary_ = new QLabel;
    QFont bold = summary_->font();
    bold.setBold(true);
    summary_->setFont(bold);
    statusBar()->addWidget(summary_, 1);
    count_ = new QLabel;
    statusBar()->addPermanentWidget(count_);

    // UpdateEnabled below relies on needSet_ and useAsMine_ being filled here; Connect needs the
    // combos and view built above.
    BuildActions();
    Connect();

    // Setting the combo emits currentIndexChanged, which enters ShowEdition again through Connect;
    // the index checks there keep this from repeating.
    ShowEdition(TSetDocument::KeptEdition());
    // never larger than the screen; 1366 x 768 shows everything
    const QRect screen = this->screen()->availableGeometry();
    const QSize size = TSetDocument::KeptSize(QSize(1280, 860));
    // Example: a kept 1280 × 860 on a 1366 × 768 screen is bounded to 1350 × 720 and gives 1280 ×
    // 720; 640 × 480 is the floor.
    resize(size.boundedTo(screen.size() - QSize(16, 48)).expandedTo(QSize(640, 480)));
    UpdateEnabled();
}

void TWorkspaceWindow::Connect()
{
    connect(edition_, &QComboBox::currentIndexChanged, this, &TWorkspaceWindow::ShowEdition);
    connect(filter_, &QComboBox::currentIndexChanged, this, &TWorkspaceWindow::ShowOnly);
    connect(view_, &TSetView::currentChanged, this, &TWorkspaceWindow::UpdateDetails);
    connect(view_, &TSetView::replaceRequested, this, &TWorkspaceWindow::ChoosePhoto);
    connect(view_, &TSetView::restoreRequested, this, &TWorkspaceWindow::RestoreSlot);
    connect(view_, &TSetView::photosDropped, this,
            [this](int seed, TPictureSlot slot, const QStringList& files) {
                // One regular file replaces the slot it was dropped on; several files, or a
                // folder, go through import planning and the drop slot is not used.
                if (files.size() == 1 && QFileInfo(files.first()).isFile())
                    ReplaceSlot(seed, slot, files.first());
                else
                    ImportPhotos(files);
            });
    connect(&document_, &TSetDocument::message, this, &TWorkspaceWindow::ShowMessage);
    connect(&document_, &TSetDocument::changeRefused, this, &TWorkspaceWindow::changeRefused);
    connect(&document_, &TSetDocument::showPlace, this, [this](int seed, TPictureSlot slot) {
        // When the filter hides the seed, it goes back to all seeds so SetCurrent can show it.
        if (!view_->Shows(seed))
            filter_->setCurrentIndex(0);
        view_->SetCurrent(seed, slot);
    });
    TSetModel& model = Model();
    connect(&model, &TSetModel::pictureChanged, this, [this](const QString& path) {
        view_->Redraw(path.toStdString());
        UpdateSummary();
        UpdateDetails();
        // Passed on for listeners outside the window.
        emit pictureChanged(path);
    });
    // Shared by moved and opened: redraws everything and names the set's folder, or clears the
    // label when no set is open.
    const auto shown = [this] {
        view_->RedrawAll();
        if (!Model().IsOpen())
            where_->clear();
        else if (Model().IsOwn())
            where_->setText(tr("Your own picture set, in %1").arg(NativePath(SetFolder())));
        else
            where_->setText(tr("Picture set in %1").arg(NativePath(SetFolder())));
        UpdateEnabled();
        UpdateSummary();
        UpdateDetails();
    };
    connect(&model, &TSetModel::moved, this, [this, shown] {
        // the slot in focus stays, in the set's new place
        view_->SetCurrent(view_->CurrentSeed(), view_->CurrentSlot());
        shown();
    });
    connect(&model, &TSetModel::opened, this, [this, shown] {
        message_->hide();
        // A newly opened set starts at seed 0, slot 1, and the previous set's message is hidden.
        view_->SetCurrent(0, psSlot1);
        shown();
    });
    connect(&model, &TSetModel::countsChanged, this, &TWorkspaceWindow::UpdateSummary);
    connect(&model.Pictures(), &TSetPictures::findingsReady, this, [this] {
        UpdateSummary();
        UpdateDetails();
    });
}

TWorkspaceWindow::~TWorkspaceWindow() = default;

bool TWorkspaceWindow::event(QEvent* event)
{
    // On the first paint only; the zero timer lets this paint finish before decoding starts.
    if (event->type() == QEvent::Paint && !firstFrame_) {
        firstFrame_ = true;
        QTimer::singleShot(0, this, [this] { ReleasePictures(); });
    }
    return QMainWindow::event(event);
}

void TWorkspaceWindow::ReleasePictures()
{
    // Set here too, so a paint after the timer's release does not queue another one.
    firstFrame_ = true;
    Pictures().Release();
}

void TWorkspaceWindow::closeEvent(QCloseEvent* event)
{
    // The edition and size are read back by KeptEdition and KeptSize at the next construction.
    TSetDocument::Keep(edition_->currentIndex(), size());
    QMainWindow::closeEvent(event);
}

void TWorkspaceWindow::BuildActions()
{
    QMenu* set = menuBar()->addMenu(tr("&Set"));
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QMenu* view = menuBar()->addMenu(tr("&View"));
    auto* tools = addToolBar(tr("Pictures"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Generic, so `slot` can be a member function or a lambda. Actions that need an open set are
    // collected for UpdateEnabled.
    const auto add = [this](QMenu* menu, const QString& text, auto slot, bool needsSet) {
        QAction* a = menu->addAction(text, this, slot);
        if (needsSet)
            needSet_ << a;
        return a;
    };
    QAction* own = add(
        set, tr("&Begin again from the drawings…"), [this] { document_.OfferOwnSet(); }, false);
    own->setToolTip(tr("The first-start offer again: a copy of the bundled drawings as your own "
                       "set"));
    QAction* open = add(
        set, tr("&Open another set…"), [this] { document_.OpenOther(); }, false);
    open->setShortcut(QKeySequence::Open);
    open->setToolTip(tr("Work on the pictures in another folder, for example on a USB stick"));
    QAction* copy = add(
        set, tr("&Copy the set to…"), [this] { document_.CopySet(); }, true);
    copy->setToolTip(tr("Copy this set into a folder of your choice, for other computers"));
    useAsMine_ = add(
        set, tr("&Use this set as mine…"), [this] { document_.UseAsMine(); }, true);
#ifdef Q_OS_WIN
    useAsMine_->setToolTip(
        tr("Make this set your own set, the one the quiz from the Start menu shows"));
#else
    useAsMine_->setToolTip(tr("Make this set your own set, the one the quiz from the application "
                              "menu shows"));
#endif
    set->addSeparator();
    QAction* print = add(set, tr("&Print the contact sheet…"), &TWorkspaceWindow::Print, true);
    print->setShortcut(QKeySequence::Print);
    add(set, tr("Save the contact sheet as P&DF…"), &TWorkspaceWindow::SaveAsPdf, true);
    set->addSeparator();
    QAction* tryQuiz = add(
        set, tr("&Try in the quiz"), [this] { TryInQuiz(); }, true);
    tryQuiz->setShortcut(QKeySequence(Qt::Key_F5));
    tryQuiz->setToolTip(tr("Start the quiz on this set, as the pupils will see it (F5)"));
    set->addSeparator();
    set->addAction(tr("&Quit"), QKeySequence::Quit, this, &QWidget::close);

    // Qt's actions, named and enabled by the history; the document takes their steps
    QAction* undo = Changes().createUndoAction(this, tr("&Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    // createUndoAction connects triggered to the stack's own undo. That connection is removed so
    // each step goes through the document, while the stack still sets the action's text and
    // enabled state.
    disconnect(undo, &QAction::triggered, &Changes(), nullptr);
    connect(undo, &QAction::triggered, this, [this] { document_.Undo(); });
    QAction* redo = Changes().createRedoAction(this, tr("&Redo"));
    redo->setShortcuts(QKeySequence::Redo);
    disconnect(redo, &QAction::triggered, &Changes(), nullptr);
    connect(redo, &QAction::triggered, this, [this] { document_.Redo(); });
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    QAction* replace = add(
        edit, tr("Replace with a &photograph…"),
        [this] { ChoosePhoto(view_->CurrentSeed(), view_->CurrentSlot()); }, true);
    replace->setToolTip(tr("Replace the chosen picture with a photograph (Enter); you can also "
                           "drag photographs from the file manager onto a picture"));
    QAction* folder = add(edit, tr("&Add photographs from a folder…"),
                          &TWorkspaceWindow::ChoosePhotoFolder, true);
    folder->setToolTip(tr("Photographs named by seed and slot, such as 5-1.jpg, or in a folder "
                          "per seed, go straight to their place; the rest you place in a list"));
    QAction* restore = add(
        edit, tr("Restore the &drawing"),
        [this] { RestoreSlot(view_->CurrentSeed(), view_->CurrentSlot()); }, true);
    restore->setToolTip(tr("Put the bundled drawing back in place of the chosen picture "
                           "(Delete)"));

    // The same indices as the edition combo: 0 themed, 1 plain.
    QAction* themed = view->addAction(tr("&Themed edition"), this, [this] { ShowEdition(0); });
    themed->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    QAction* plain = view->addAction(tr("&Plain edition"), this, [this] { ShowEdition(1); });
    plain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    view->addSeparator();
    view->addAction(tr("&All seeds"), this, [this] { ShowOnly(0); });
    view->addAction(tr("Only seeds with &drawings"), this, [this] { ShowOnly(1); });
    view->addAction(tr("Only seeds with &findings"), this, [this] { ShowOnly(2); });
    view->addSeparator();
    // Sets the current slot to itself, which brings it back into view.
    view->addAction(tr("&Go to the chosen picture"), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                    [this] { view_->SetCurrent(view_->CurrentSeed(), view_->CurrentSlot()); });

    for (QAction* a : {replace, folder, restore})
        tools->addAction(a);
    tools->addSeparator();
    tools->addAction(undo);
    tools->addAction(redo);
    tools->addSeparator();
    tools->addAction(tryQuiz);
    tools->addAction(useAsMine_);
}

void TWorkspaceWindow::UpdateEnabled()
{
    for (QAction* a : needSet_)
        a->setEnabled(Model().IsOpen());
    // Only an open set that is not already the teacher's own can be made their own.
    if (useAsMine_)
        useAsMine_->setEnabled(Model().IsOpen() && !Model().IsOwn());
}

bool TWorkspaceWindow::Ask(const QString& title, const QString& text, const QString& proceed)
{
    QMessageBox box(this);
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    QPushButton* yes = box.addButton(proceed, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(QMessageBox::Cancel);
    // Cancel is the default, so Enter does not proceed; Escape or closing the box also gives
    // false, since the clicked button is not `yes`.
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

int TWorkspaceWindow::Choose(const TSetDocument::TChoice& choice)
{
    QMessageBox box(this);
    box.setWindowTitle(choice.Title);
    box.setIcon(QMessageBox::Question);
    box.setText(choice.Text);
    box.setInformativeText(choice.Detail);
    QList<QPushButton*> answers;
    for (const QString& answer : choice.Answers)
        answers << box.addButton(answer, answers.isEmpty() ? QMessageBox::AcceptRole
                                                           : QMessageBox::ActionRole);
    box.addButton(choice.Cancel ? QMessageBox::Cancel : QMessageBox::Close);
    // A Default outside the answers gives a null button, so no answer is the default.
    box.setDefaultButton(answers.value(choice.Default));
    box.exec();
    // The answer's index, or -1 when Cancel or Close was clicked, since those are not in
    // `answers`.
    return int(answers.indexOf(qobject_cast<QPushButton*>(box.clickedButton())));
}

void TWorkspaceWindow::Start()
{
    // a window that is not shown has no first frame to wait for
    if (!isVisible())
        ReleasePictures();
    // With no own set opened, the offer waits for the event loop so the window appears before the
    // question.
    if (!document_.OpenOwnSet())
        QTimer::singleShot(0, this, [this] { document_.OfferOwnSet(); });
}

void TWorkspaceWindow::ShowEdition(int index)
{
    if (edition_->currentIndex() != index)
        edition_->setCurrentIndex(index);
    // The edition is also applied again while the first cell is not visible, even when the index
    // is already the view's.
    if (view_->EditionIndex() != index || !view_->Cell(0)->isVisible())
        view_->SetEdition(index);
    UpdateDetails();
}

void TWorkspaceWindow::ShowOnly(int filter)
{
    if (filter_->currentIndex() != filter)
        filter_->setCurrentIndex(filter);
    // All seeds: the view gets no filter at all.
    if (filter == int(TSetModel::TSeedFilter::All)) {
        view_->SetFilter({});
        return;
    }
    view_->SetFilter([this, filter](int seed) {
        // The edition is read when each seed is tested, so a later change of edition is taken into
        // account.
        return Model().Passes(seed, TSetModel::TSeedFilter(filter), view_->EditionIndex());
    });
}

void TWorkspaceWindow::ChoosePhoto(int seed, TPictureSlot slot)
{
    if (!Model().IsOpen())
        return;
    const QString photo = ChoosePhotograph(
        this, tr("Replace %1 with a photograph").arg(TSetModel::SlotTitle(seed, slot)));
    // An empty path means the chooser was cancelled.
    if (!photo.isEmpty())
        ReplaceSlot(seed, slot, photo);
}

void TWorkspaceWindow::ReplaceSlot(int seed, TPictureSlot slot, const QString& photo)
{
    document_.Replace(seed, slot, photo);
}

void TWorkspaceWindow::RestoreSlot(int seed, TPictureSlot slot)
{
    document_.Restore(seed, slot);
}

void TWorkspaceWindow::ChoosePhotoFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Add photographs from a folder"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    if (!chosen.isEmpty())
        ImportPhotos({chosen});
}

void TWorkspaceWindow::ImportPhotos(const QStringList& files)
{
    if (!Model().IsOpen())
        return;
    TImportPlan plan = PlanImport(files);
    // the teacher places the rest before anything is written
    if (!plan.Unplaced.empty() && !PlaceTheRest(this, plan)) {
        ShowMessage(tr("Nothing was changed: the import was cancelled."), TTone::Warning);
        return;
    }
    document_.Import(plan.Placed, plan.Left);
}

qint64 TWorkspaceWindow::TryInQuiz()
{
    return document_.TryInQuiz(edition_->currentIndex());
}

void TWorkspaceWindow::PrintSheet(QPrinter& printer)
{
    // The sheet shows the edition the view shows now.
    PrintContactSheet(printer, view_->Edition(), SetFolder(), Pictures());
}

void TWorkspaceWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("seedquiz contact sheet"));
    QPrintDialog dialog(&printer, this);
    // Nothing is printed unless the dialog is accepted.
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintSheet(printer);
    ShowMessage(tr("The contact sheet went to the printer."), TTone::Done);
}

void TWorkspaceWindow::SaveAsPdf()
{
    QString file = QFileDialog::getSaveFileName(
        this, tr("Save the contact sheet as PDF"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
            tr("/contact-sheet.pdf"),
        tr("PDF documents (*.pdf)"));
    if (file.isEmpty())
        return;
    // The check ignores case, so a name ending in ".PDF" keeps its own ending and is not doubled.
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    PrintSheet(printer);
    // Success is judged by a non-empty file at the chosen path.
    if (QFileInfo(file).size() > 0)
        ShowMessage(tr("The contact sheet is saved in %1.").arg(NativePath(file)), TTone::Done);
    else
        ShowMessage(tr("The contact sheet could not be saved in %1.").arg(NativePath(file)),
                    TTone::Refused);
}

void TWorkspaceWindow::ShowMessage(const QString& text, TTone tone)
{
    // One style per tone, indexed by the tone's value, so the tones must keep the order of these
    // four entries.
    static const char* const styles[] = {
        "background: #e8eef8; color: black;",
        "background: #e2f3e2; color: black;",
        "background: #fff1d6; color: black;",
        "background: #fbe3e3; color: #7a0000;",
    };
    message_->setStyleSheet(QString::fromLatin1(styles[int(tone)]));
    message_->setText(text);
    message_->setAccessibleName(text);
    // shown anew, so screen readers speak it
    message_->hide();
    message_->show();
}

void TWorkspaceWindow::UpdateSummary()
{
    summary_->setText(SummaryText(Model()));
    count_->setText(CountText(Model()));
}

void TWorkspaceWindow::UpdateDetails()
{
    // The details follow the view's current seed, slot and edition.
    details_->setText(
        DetailsText(Model(), view_->CurrentSeed(), view_->CurrentSlot(), view_->EditionIndex()));
}
