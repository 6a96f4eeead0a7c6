#include "WorkspaceWindow.h"

#include "CheckText.h"
#include "Form.h"
#include "ImportPlaces.h"
#include "PhotoChooser.h"
#include "SetFolders.h"
#include "SetOverview.h"
#include "SheetPrint.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// The quiz program beside this one, as installed, else the first on the PATH.
QString QuizProgram(const QString& name)
{
#ifdef Q_OS_WIN
    const QString file = name + QStringLiteral(".exe");
#else
    const QString& file = name;
#endif
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + file;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(name);
}

// The settings of the teacher's tools; the quiz keeps none.
QSettings ToolSettings()
{
    return QSettings(QStringLiteral("seedquiz"), QStringLiteral("seedquiz-pictures"));
}

}   // namespace

TWorkspaceWindow::TWorkspaceWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(tr("seedquiz pictures"));
    // nothing is decoded beside the first frame, not even the editions' backgrounds (half a
    // second at most, should the window not be drawn at all)
    model_.Pictures().Hold();
    QTimer::singleShot(500, this, [this] { ReleasePictures(); });
    model_.SetAsker([this](const QString& title, const QString& text, const QString& proceed) {
        return Ask(title, text, proceed);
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
    edition_->addItem(EditionText("themed"));
    edition_->addItem(EditionText("plain"));
    showAs->setBuddy(edition_);
    top->addWidget(edition_);
    auto* only = new QLabel(tr("S&eeds:"));
    top->addWidget(only);
    filter_ = new QComboBox;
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
    view_ = new TSetView(model_);
    auto* beside = new QHBoxLayout;
    beside->addWidget(new TSetOverview(*view_));
    beside->addWidget(view_, 1);
    column->addLayout(beside, 1);
    details_ = new QLabel;
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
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

    BuildActions();

    connect(edition_, &QComboBox::currentIndexChanged, this, &TWorkspaceWindow::ShowEdition);
    connect(filter_, &QComboBox::currentIndexChanged, this, &TWorkspaceWindow::ShowOnly);
    connect(view_, &TSetView::currentChanged, this, &TWorkspaceWindow::UpdateDetails);
    connect(view_, &TSetView::replaceRequested, this, &TWorkspaceWindow::ChoosePhoto);
    connect(view_, &TSetView::restoreRequested, this, &TWorkspaceWindow::RestoreSlot);
    connect(view_, &TSetView::photosDropped, this,
            [this](int seed, TPictureSlot slot, const QStringList& files) {
                if (files.size() == 1 && QFileInfo(files.first()).isFile())
                    ReplaceSlot(seed, slot, files.first());
                else
                    ImportPhotos(files);
            });
    connect(&model_, &TSetModel::message, this, &TWorkspaceWindow::ShowMessage);
    connect(&model_, &TSetModel::changeRefused, this, &TWorkspaceWindow::changeRefused);
    connect(&model_, &TSetModel::slotChanged, this, [this](const QString& path) {
        view_->Redraw(path.toStdString());
        UpdateSummary();
        UpdateDetails();
        emit slotChanged(path);
    });
    connect(&model_, &TSetModel::showPlace, this, [this](int seed, TPictureSlot slot) {
        if (!view_->Shows(seed))
            filter_->setCurrentIndex(0);
        view_->SetCurrent(seed, slot);
    });
    connect(&model_, &TSetModel::opened, this, [this] {
        view_->RedrawAll();
        where_->setText(model_.IsOwn() ? tr("Your own picture set, in %1").arg(Native(SetFolder()))
                                       : tr("Picture set in %1").arg(Native(SetFolder())));
        UpdateEnabled();
        UpdateSummary();
        UpdateDetails();
    });
    connect(&model_, &TSetModel::countsChanged, this, &TWorkspaceWindow::UpdateSummary);
    connect(&model_.Pictures(), &TSetPictures::findingsReady, this, [this] {
        UpdateSummary();
        UpdateDetails();
    });

    QSettings settings = ToolSettings();
    ShowEdition(std::clamp(settings.value(QStringLiteral("edition"), 0).toInt(), 0, 1));
    // never larger than the screen; 1366 x 768 shows everything
    const QRect screen = this->screen()->availableGeometry();
    QSize size = settings.value(QStringLiteral("size"), QSize(1280, 860)).toSize();
    size = size.boundedTo(screen.size() - QSize(16, 48)).expandedTo(QSize(640, 480));
    resize(size);
    UpdateEnabled();
}

TWorkspaceWindow::~TWorkspaceWindow() = default;

bool TWorkspaceWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && !firstFrame_) {
        firstFrame_ = true;
        QTimer::singleShot(0, this, [this] { ReleasePictures(); });
    }
    return QMainWindow::event(event);
}

void TWorkspaceWindow::ReleasePictures()
{
    firstFrame_ = true;
    model_.Pictures().Release();
}

void TWorkspaceWindow::closeEvent(QCloseEvent* event)
{
    QSettings settings = ToolSettings();
    settings.setValue(QStringLiteral("edition"), edition_->currentIndex());
    settings.setValue(QStringLiteral("size"), size());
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

    const auto add = [this](QMenu* menu, const QString& text, auto slot, bool needsSet) {
        QAction* a = menu->addAction(text, this, slot);
        if (needsSet)
            needSet_ << a;
        return a;
    };
    QAction* own =
        add(set, tr("&Begin again from the drawings…"), &TWorkspaceWindow::OfferOwnSet, false);
    own->setToolTip(tr("The first-start offer again: a copy of the bundled drawings as your own "
                       "set"));
    QAction* open = add(set, tr("&Open another set…"), &TWorkspaceWindow::ChooseOtherSet, false);
    open->setShortcut(QKeySequence::Open);
    open->setToolTip(tr("Work on the pictures in another folder, for example on a USB stick"));
    QAction* copy = add(set, tr("&Copy the set to…"), &TWorkspaceWindow::CopySet, true);
    copy->setToolTip(tr("Copy this set into a folder of your choice, for other computers"));
    useAsMine_ = add(set, tr("&Use this set as mine…"), &TWorkspaceWindow::UseAsMine, true);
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

    QAction* undo = model_.Changes().createUndoAction(this, tr("&Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = model_.Changes().createRedoAction(this, tr("&Redo"));
    redo->setShortcuts(QKeySequence::Redo);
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

    QAction* themed = view->addAction(tr("&Themed edition"), this, [this] { ShowEdition(0); });
    themed->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_1));
    QAction* plain = view->addAction(tr("&Plain edition"), this, [this] { ShowEdition(1); });
    plain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_2));
    view->addSeparator();
    view->addAction(tr("&All seeds"), this, [this] { ShowOnly(0); });
    view->addAction(tr("Only seeds with &drawings"), this, [this] { ShowOnly(1); });
    view->addAction(tr("Only seeds with &findings"), this, [this] { ShowOnly(2); });
    view->addSeparator();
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
        a->setEnabled(model_.IsOpen());
    if (useAsMine_)
        useAsMine_->setEnabled(model_.IsOpen() && !model_.IsOwn());
}

bool TWorkspaceWindow::Ask(const QString& title, const QString& text, const QString& proceed)
{
    QMessageBox box(this);
    box.setWindowTitle(title);
    box.setIcon(QMessageBox::Question);
    box.setText(text);
    QPushButton* yes = box.addButton(proceed, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void TWorkspaceWindow::Start()
{
    // a window that is not shown has no first frame to wait for
    if (!isVisible())
        ReleasePictures();
    if (HoldsPictures(OwnSetFolder()))
        OpenSet(OwnSetFolder());
    else
        QTimer::singleShot(0, this, &TWorkspaceWindow::OfferOwnSet);
}

void TWorkspaceWindow::OfferOwnSet()
{
    QMessageBox box(this);
    box.setWindowTitle(tr("Your own picture set"));
    box.setIcon(QMessageBox::Question);
    if (InstalledSetFolders().isEmpty()) {
        box.setText(tr("The bundled drawings are not installed on this computer, so there is "
                       "nothing to begin your own set from."));
        box.setInformativeText(tr("Open a set you already have (a folder that holds obr), for "
                                  "example on a USB stick."));
        QPushButton* other = box.addButton(tr("&Open another set…"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Close);
        box.setDefaultButton(other);
        box.exec();
        if (box.clickedButton() == other)
            ChooseOtherSet();
        return;
    }
    if (HoldsPictures(OwnSetFolder())) {
        box.setText(
            tr("You have a picture set of your own already, in %1.").arg(Native(OwnSetFolder())));
        box.setInformativeText(tr("Open it, or another set?"));
        QPushButton* mine = box.addButton(tr("Open &your set"), QMessageBox::AcceptRole);
        QPushButton* other = box.addButton(tr("&Open another set…"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Close);
        box.setDefaultButton(mine);
        box.exec();
        if (box.clickedButton() == mine)
            OpenSet(OwnSetFolder());
        else if (box.clickedButton() == other)
            ChooseOtherSet();
        return;
    }
    box.setText(tr("You do not have a picture set of your own yet."));
    box.setInformativeText(
#ifdef Q_OS_WIN
        tr("Begin with a copy of the bundled drawings? You then replace them one by one with "
           "photographs of your own seed samples.\n\nYour set will be kept in %1, where the "
           "quiz started from the Start menu finds it.")
#else
        tr("Begin with a copy of the bundled drawings? You then replace them one by one with "
           "photographs of your own seed samples.\n\nYour set will be kept in %1, where the "
           "quiz started from the application menu finds it.")
#endif
            .arg(Native(OwnSetFolder())));
    QPushButton* begin = box.addButton(tr("&Begin from the drawings"), QMessageBox::AcceptRole);
    QPushButton* other = box.addButton(tr("&Open another set…"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Close);
    box.setDefaultButton(begin);
    box.exec();
    if (box.clickedButton() == begin)
        BeginOwnSet();
    else if (box.clickedButton() == other)
        ChooseOtherSet();
    else if (!model_.IsOpen())
        ShowMessage(tr("No set is open. \"Begin again from the drawings…\" in the Set menu offers "
                       "it again."),
                    toInfo);
}

bool TWorkspaceWindow::BeginOwnSet()
{
    const QStringList installed = InstalledSetFolders();
    if (installed.isEmpty()) {
        ShowMessage(tr("The bundled drawings are not installed on this computer."), toError);
        return false;
    }
    QString error;
    if (!QDir().mkpath(OwnSetFolder()) ||
        !CopyPictures(installed.first(), OwnSetFolder(), &error)) {
        ShowMessage(tr("Your own set could not be made in %1: %2")
                        .arg(Native(OwnSetFolder()),
                             error.isEmpty() ? tr("the folder cannot be made") : error),
                    toError);
        return false;
    }
    OpenSet(OwnSetFolder());
    ShowMessage(tr("Your own set is ready in %1, a copy of the bundled drawings. Replace any "
                   "picture with a photograph: select it and press Enter, or drag a photograph "
                   "onto it.")
                    .arg(Native(OwnSetFolder())),
                toDone);
    return true;
}

void TWorkspaceWindow::OpenSet(const QString& folder)
{
    message_->hide();
    model_.Open(folder);
    view_->SetCurrent(0, psSlot1);
    UpdateDetails();
}

void TWorkspaceWindow::ShowEdition(int index)
{
    if (edition_->currentIndex() != index)
        edition_->setCurrentIndex(index);
    if (view_->EditionIndex() != index || !view_->Cell(0)->isVisible())
        view_->SetEdition(index);
    UpdateDetails();
}

void TWorkspaceWindow::ShowOnly(int filter)
{
    if (filter_->currentIndex() != filter)
        filter_->setCurrentIndex(filter);
    if (filter == 0) {
        view_->SetFilter({});
        return;
    }
    view_->SetFilter([this, filter](int seed) {
        for (TPictureSlot slot : PictureSlots) {
            const std::string path = TSetModel::Path(seed, slot);
            if (filter == 1 && model_.IsDrawing(path))
                return true;
            if (filter == 2 && !model_.FindingTexts(seed, slot, view_->EditionIndex()).isEmpty())
                return true;
        }
        return false;
    });
}

void TWorkspaceWindow::ChoosePhoto(int seed, TPictureSlot slot)
{
    if (!model_.IsOpen())
        return;
    const QString photo = ChoosePhotograph(
        this, tr("Replace %1 with a photograph").arg(TSetModel::SlotTitle(seed, slot)));
    if (!photo.isEmpty())
        ReplaceSlot(seed, slot, photo);
}

void TWorkspaceWindow::ReplaceSlot(int seed, TPictureSlot slot, const QString& photo)
{
    model_.Replace(seed, slot, photo);
}

void TWorkspaceWindow::RestoreSlot(int seed, TPictureSlot slot)
{
    model_.Restore(seed, slot);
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
    if (!model_.IsOpen())
        return;
    TImportPlan plan = PlanImport(files);
    // the teacher places the rest before anything is written
    if (!plan.Unplaced.empty() && !PlaceTheRest(this, plan)) {
        ShowMessage(tr("Nothing was changed: the import was cancelled."), toWarning);
        return;
    }
    model_.Import(plan.Placed, plan.Left);
}

qint64 TWorkspaceWindow::TryInQuiz()
{
    if (!model_.IsOpen())
        return 0;
    const QString name = edition_->currentIndex() == 1 ? QStringLiteral("seedquiz-plain")
                                                       : QStringLiteral("seedquiz");
    const QString program = QuizProgram(name);
    qint64 pid = 0;
    if (program.isEmpty() || !QProcess::startDetached(program, {}, SetFolder(), &pid)) {
        ShowMessage(tr("%1 could not be started; is it installed?").arg(name), toError);
        return 0;
    }
    ShowMessage(tr("%1 started on this set.").arg(name), toDone);
    return pid;
}

void TWorkspaceWindow::ChooseOtherSet()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Open a picture set: choose the folder that holds obr"), SetFolder());
    if (chosen.isEmpty())
        return;
    const QString folder = SetFolderOf(chosen);
    if (folder.isEmpty()) {
        ShowMessage(tr("%1 is not a picture set: it holds no folder obr.").arg(Native(chosen)),
                    toError);
        return;
    }
    OpenSet(folder);
}

void TWorkspaceWindow::CopySet()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Copy the set into a folder (the copy is made in it as obr)"));
    if (chosen.isEmpty())
        return;
    QString error;
    if (!CopyPictures(SetFolder(), chosen, &error)) {
        ShowMessage(tr("The set was not copied: %1. Choose a folder without obr in it.").arg(error),
                    toError);
        return;
    }
    ShowMessage(tr("The set is copied to %1. On another computer, open it with \"Open another "
                   "set…\" and choose \"Use this set as mine…\" in the Set menu.")
                    .arg(Native(chosen + QStringLiteral("/obr"))),
                toDone);
}

void TWorkspaceWindow::UseAsMine()
{
    if (!model_.IsOpen() || model_.IsOwn())
        return;
    bool keep = false;
    if (HoldsPictures(OwnSetFolder())) {
        QMessageBox box(this);
        box.setWindowTitle(tr("Use this set as mine"));
        box.setIcon(QMessageBox::Question);
        box.setText(tr("You have a set of your own already, in %1. What becomes of it?")
                        .arg(Native(OwnSetFolder())));
        box.setInformativeText(tr("Either way Undo (Ctrl+Z) brings it back."));
        QPushButton* trash = box.addButton(tr("Move it to the &trash"), QMessageBox::AcceptRole);
        QPushButton* beside = box.addButton(tr("&Keep it beside"), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(beside);
        box.exec();
        if (box.clickedButton() != trash && box.clickedButton() != beside)
            return;
        keep = box.clickedButton() == beside;
    }
    model_.UseAsMine(keep);
}

void TWorkspaceWindow::PrintSheet(QPrinter& printer)
{
    PrintContactSheet(printer, view_->Edition(), SetFolder(), model_.Pictures());
}

void TWorkspaceWindow::Print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("seedquiz contact sheet"));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintSheet(printer);
    ShowMessage(tr("The contact sheet went to the printer."), toDone);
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
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    PrintSheet(printer);
    if (QFileInfo(file).size() > 0)
        ShowMessage(tr("The contact sheet is saved in %1.").arg(Native(file)), toDone);
    else
        ShowMessage(tr("The contact sheet could not be saved in %1.").arg(Native(file)), toError);
}

void TWorkspaceWindow::ShowMessage(const QString& text, TTone tone)
{
    static const char* const styles[] = {
        "background: #e8eef8; color: black;",
        "background: #e2f3e2; color: black;",
        "background: #fff1d6; color: black;",
        "background: #fbe3e3; color: #7a0000;",
    };
    message_->setStyleSheet(QString::fromLatin1(styles[tone]));
    message_->setText(text);
    message_->setAccessibleName(text);
    // shown anew, so screen readers speak it
    message_->hide();
    message_->show();
}

QString TWorkspaceWindow::Message() const
{
    return message_->isVisible() ? message_->text() : QString();
}
QString TWorkspaceWindow::Summary() const
{
    return summary_->text();
}
QString TWorkspaceWindow::Details() const
{
    return details_->text();
}
QString TWorkspaceWindow::Count() const
{
    return count_->text();
}

void TWorkspaceWindow::UpdateSummary()
{
    if (!model_.IsOpen()) {
        summary_->clear();
        count_->clear();
        return;
    }
    const TSetPictures& pictures = model_.Pictures();
    const int named = pictures.Named(), checked = pictures.Checked();
    count_->setText(
        tr("%n of %1 pictures are your photograph(s)", nullptr, model_.OwnPictures()).arg(named));
    if (checked < named) {
        summary_->setText(tr("Checking the pictures: %1 of %2…").arg(checked).arg(named));
        return;
    }
    const int failing = pictures.Failing(), warnings = pictures.Warnings();
    QString text = failing == 0 ? tr("All %n picture(s) can be shown", nullptr, named)
                                : tr("%n picture(s) cannot be shown", nullptr, failing);
    if (warnings > 0)
        text += tr(", %n warning(s)", nullptr, warnings);
    summary_->setText(text);
}

void TWorkspaceWindow::UpdateDetails()
{
    if (!model_.IsOpen()) {
        details_->clear();
        return;
    }
    const int seed = view_->CurrentSeed();
    const TPictureSlot slot = view_->CurrentSlot();
    const std::string path = TSetModel::Path(seed, slot);
    QString text =
        tr("%1: file %2").arg(TSetModel::SlotTitle(seed, slot), QString::fromStdString(path));
    if (const int seeds = int(TSetModel::SeedsShowing(path).size()); seeds > 1)
        text += tr(", shared by %n seed(s)", nullptr, seeds);
    if (model_.Pictures().Findings(path)) {
        const QStringList lines = model_.FindingTexts(seed, slot, view_->EditionIndex());
        text += QLatin1Char('\n') + (lines.isEmpty() ? tr("The quiz shows it as it should.")
                                                     : lines.join(QLatin1Char('\n')));
    } else {
        text += QLatin1Char('\n') + tr("Being checked…");
    }
    details_->setText(text);
}
