#include "WorkspaceWindow.h"

#include "CheckText.h"
#include "PhotoPreparer.h"
#include "PictureSet.h"
#include "PlainLayout.h"
#include "SlotChange.h"
#include "ThemedLayout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <new>

namespace {

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString SeedName(int seed)
{
    const TSeedEntry& entry = TSeedCatalogue().Entry(seed);
    return QString::fromUtf8(entry.Name.data(), qsizetype(entry.Name.size()));
}

// How many seeds show the file in any slot.
int SeedsShowing(const std::string& path)
{
    const TSeedCatalogue catalogue;
    int seeds = 0;
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        seeds += std::find(paths.begin(), paths.end(), path) != paths.end() ? 1 : 0;
    }
    return seeds;
}

// The quiz program beside this one, as installed, else the first on the PATH.
QString QuizProgram(const QString& name)
{
    const QString beside = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(name);
}

// Photographs as phones, cameras and scanners save them, in either case.
QString PhotoFilter()
{
    QStringList patterns;
    for (const char* ext : {"jpg", "jpeg", "heic", "heif", "avif", "png", "tif", "tiff", "webp"})
        patterns << QStringLiteral("*.%1").arg(QLatin1String(ext))
                 << QStringLiteral("*.%1").arg(QLatin1String(ext).toString().toUpper());
    return TWorkspaceWindow::tr("Photographs (%1)").arg(patterns.join(QLatin1Char(' '))) +
           QStringLiteral(";;") + TWorkspaceWindow::tr("All files (*)");
}

}   // namespace

TWorkspaceWindow::TWorkspaceWindow(QWidget* parent)
    : QMainWindow(parent),
      editions_{PicturePlacesOf("themed", ThemedQuizWindow()),
                PicturePlacesOf("plain", PlainQuizWindow())},
      pictures_(editions_)
{
    setWindowTitle(tr("seedquiz pictures"));
    preparing_.setMaxThreadCount(1);

    auto* tools = addToolBar(tr("Pictures"));
    tools->setObjectName(QStringLiteral("tools"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    replace_ = tools->addAction(tr("Replace with a photograph…"), this, [this] {
        ChoosePhoto(view_->CurrentSeed(), view_->CurrentSlot());
    });
    replace_->setToolTip(tr("Replace the chosen picture with a photograph (Enter); you can also "
                            "drag a photograph from the file manager onto a picture"));
    restore_ = tools->addAction(tr("Restore the drawing"), this, [this] {
        RestoreSlot(view_->CurrentSeed(), view_->CurrentSlot());
    });
    restore_->setToolTip(tr("Put the bundled drawing back in place of the chosen picture "
                            "(Delete)"));
    tools->addSeparator();
    // the buttons keep their short captions; what they would take back is in their tips
    QAction* undo = tools->addAction(tr("Undo"), &changes_, &QUndoStack::undo);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = tools->addAction(tr("Redo"), &changes_, &QUndoStack::redo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(&changes_, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
    connect(&changes_, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
    connect(&changes_, &QUndoStack::undoTextChanged, undo, [undo](const QString& text) {
        undo->setToolTip(text.isEmpty() ? tr("Nothing to undo")
                                        : tr("Undo: %1 (Ctrl+Z)").arg(text));
    });
    connect(&changes_, &QUndoStack::redoTextChanged, redo, [redo](const QString& text) {
        redo->setToolTip(text.isEmpty() ? tr("Nothing to redo")
                                        : tr("Redo: %1 (Ctrl+Shift+Z)").arg(text));
    });
    tools->addSeparator();
    auto* showAs = new QLabel(tr("Show as in:"));
    showAs->setContentsMargins(6, 0, 4, 0);
    tools->addWidget(showAs);
    edition_ = new QComboBox;
    edition_->addItem(EditionText("themed"));
    edition_->addItem(EditionText("plain"));
    edition_->setAccessibleName(tr("Show as in"));
    showAs->setBuddy(edition_);
    tools->addWidget(edition_);
    tryQuiz_ = tools->addAction(tr("Try in the quiz"), this, [this] { TryInQuiz(); });
    tryQuiz_->setShortcut(QKeySequence(Qt::Key_F5));
    tryQuiz_->setToolTip(tr("Start the quiz on this set, as the students will see it (F5)"));
    tools->addSeparator();
    tools->addAction(tr("Open another set…"), this, &TWorkspaceWindow::ChooseOtherSet)
        ->setToolTip(tr("Work on the pictures in another folder, for example on a USB stick"));
    copy_ = tools->addAction(tr("Copy the set to…"), this, &TWorkspaceWindow::CopySet);
    copy_->setToolTip(tr("Copy this set into a folder of your choice, for other computers"));

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(8, 4, 8, 4);
    where_ = new QLabel;
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(where_);
    message_ = new QLabel;
    message_->setWordWrap(true);
    message_->setMargin(6);
    message_->hide();
    column->addWidget(message_);
    view_ = new TSetView(pictures_);
    column->addWidget(view_, 1);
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

    connect(edition_, &QComboBox::currentIndexChanged, this, &TWorkspaceWindow::ShowEdition);
    connect(view_, &TSetView::currentChanged, this, &TWorkspaceWindow::UpdateDetails);
    connect(view_, &TSetView::replaceRequested, this, &TWorkspaceWindow::ChoosePhoto);
    connect(view_, &TSetView::restoreRequested, this, &TWorkspaceWindow::RestoreSlot);
    connect(view_, &TSetView::photoDropped, this, &TWorkspaceWindow::ReplaceSlot);
    connect(&pictures_, &TSetPictures::findingsReady, this, [this](const QString& path) {
        UpdateNames(path.toStdString());
        UpdateSummary();
        UpdateDetails();
    });

    view_->SetEdition(editions_[0]);
    const bool open = !SetFolder().isEmpty();
    for (QAction* a : {replace_, restore_, tryQuiz_, copy_})
        a->setEnabled(open);
    resize(1280, 860);
}

TWorkspaceWindow::~TWorkspaceWindow()
{
    preparing_.clear();
    preparing_.waitForDone();
}

void TWorkspaceWindow::Start()
{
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
        QPushButton* other = box.addButton(tr("Open another set…"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Close);
        box.setDefaultButton(other);
        box.exec();
        if (box.clickedButton() == other)
            ChooseOtherSet();
        return;
    }
    box.setText(tr("You do not have a picture set of your own yet."));
    box.setInformativeText(
        tr("Begin with a copy of the bundled drawings? You then replace them one by one with "
           "photographs of your own seed samples.\n\nYour set will be kept in %1, where the "
           "quiz started from its desktop icon finds it.")
            .arg(Native(OwnSetFolder())));
    QPushButton* begin = box.addButton(tr("Begin from the drawings"), QMessageBox::AcceptRole);
    QPushButton* other = box.addButton(tr("Open another set…"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Close);
    box.setDefaultButton(begin);
    box.exec();
    if (box.clickedButton() == begin)
        BeginOwnSet();
    else if (box.clickedButton() == other)
        ChooseOtherSet();
    else
        ShowMessage(tr("No set is open. Use \"Open another set…\" to choose one."), toInfo);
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
                        .arg(Native(OwnSetFolder()), error.isEmpty() ? tr("the folder cannot be "
                                                                          "made")
                                                                     : error),
                    toError);
        return false;
    }
    OpenSet(OwnSetFolder());
    ShowMessage(tr("Your own set is ready in %1, a copy of the bundled drawings. Replace any "
                   "picture with a photograph: choose it and press Enter, or drag a photograph "
                   "onto it.")
                    .arg(Native(OwnSetFolder())),
                toDone);
    return true;
}

void TWorkspaceWindow::OpenSet(const QString& folder)
{
    preparing_.clear();
    changes_.clear();
    pictures_.SetFolder(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    view_->RedrawAll();
    const bool own = QFileInfo(SetFolder()) == QFileInfo(OwnSetFolder());
    where_->setText(own ? tr("Your own picture set, in %1").arg(Native(SetFolder()))
                        : tr("Picture set in %1").arg(Native(SetFolder())));
    for (QAction* a : {replace_, restore_, tryQuiz_, copy_})
        a->setEnabled(true);
    message_->hide();
    UpdateSummary();
    view_->SetCurrent(0, psSlot1);
    UpdateDetails();
}

void TWorkspaceWindow::ShowEdition(int index)
{
    if (edition_->currentIndex() != index)
        edition_->setCurrentIndex(index);
    view_->SetEdition(editions_[size_t(index)]);
    for (int n = 0; n < TSeedCatalogue::Count; ++n)
        UpdateNames(TSeedCatalogue().PicturePaths(n)[psSlot4]);
    UpdateDetails();
}

void TWorkspaceWindow::ChoosePhoto(int seed, TPictureSlot slot)
{
    if (SetFolder().isEmpty())
        return;
    QFileDialog dialog(this, tr("Replace %1 with a photograph").arg(SlotName(seed, slot)));
    dialog.setOption(QFileDialog::DontUseNativeDialog);   // the preview needs Qt's own dialog
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(PhotoFilter().split(QStringLiteral(";;")));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));

    auto* preview = new QLabel(tr("No photograph chosen"));
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedSize(260, 260);
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setWordWrap(true);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
    const std::vector<TEditionPlaces> editions = editions_;
    auto shown = std::make_shared<int>(0);
    connect(&dialog, &QFileDialog::currentChanged, preview, [preview, shown](const QString& path) {
        const int mine = ++*shown;
        if (!QFileInfo(path).isFile()) {
            preview->setText(tr("No photograph chosen"));
            return;
        }
        preview->setText(tr("Reading…"));
        QThreadPool::globalInstance()->start([preview = QPointer<QLabel>(preview), shown, mine,
                                              path] {
            const TPhoto photo = ReadPhoto(path.toStdString(), QFileInfo(path).fileName());
            const QImage small =
                photo.Image.isNull()
                    ? QImage()
                    : photo.Image.scaled(250, 250, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            const QString error = photo.Error;
            QMetaObject::invokeMethod(
                qApp,
                [preview, shown, mine, small, error] {
                    if (!preview || *shown != mine)
                        return;
                    if (small.isNull())
                        preview->setText(error);
                    else
                        preview->setPixmap(QPixmap::fromImage(small));
                },
                Qt::QueuedConnection);
        });
    });
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ReplaceSlot(seed, slot, dialog.selectedFiles().first());
}

void TWorkspaceWindow::ReplaceSlot(int seed, TPictureSlot slot, const QString& photo)
{
    if (SetFolder().isEmpty())
        return;
    ShowMessage(tr("Preparing %1…").arg(QFileInfo(photo).fileName()), toInfo);
    const std::vector<TEditionPlaces> editions = editions_;
    const QString folder = SetFolder();
    preparing_.start([this, seed, slot, photo, editions, folder] {
        auto prepared = std::make_shared<TPrepared>();
        try {
            const TPhoto read = ReadPhoto(photo.toStdString(), QFileInfo(photo).fileName());
            if (read.Image.isNull()) {
                prepared->Error = read.Error;
            } else {
                prepared->From = read.Image.size();
                prepared->Size = PreparedSize(read.Image, slot, editions);
                const std::vector<uint8_t> jpeg = PreparedJpeg(read.Image, prepared->Size);
                prepared->Jpeg =
                    QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
            }
        } catch (const std::bad_alloc&) {
            prepared->Error = tr("there was not enough memory for the photograph");
        } catch (const std::exception&) {
            prepared->Error = tr("the photograph could not be prepared");
        }
        QMetaObject::invokeMethod(
            this,
            [this, seed, slot, photo, folder, prepared] {
                if (folder != SetFolder())
                    return;
                if (!prepared->Error.isEmpty()) {
                    const QString text = tr("Nothing was changed: %1").arg(prepared->Error);
                    ShowMessage(text, toError);
                    emit changeRefused(text);
                    return;
                }
                Put(seed, slot, prepared->Jpeg,
                    tr("%1 from %2 (%3 × %4)")
                        .arg(SlotName(seed, slot), QFileInfo(photo).fileName())
                        .arg(prepared->Size.width())
                        .arg(prepared->Size.height()));
            },
            Qt::QueuedConnection);
    });
}

void TWorkspaceWindow::RestoreSlot(int seed, TPictureSlot slot)
{
    if (SetFolder().isEmpty())
        return;
    const QString path = QString::fromStdString(TSeedCatalogue().PicturePaths(seed)[slot]);
    const QString bundled = BundledPicture(path);
    const std::optional<QByteArray> bytes = bundled.isEmpty() ? std::nullopt : FileBytes(bundled);
    if (!bytes) {
        const QString text = tr("There is no bundled drawing of %1 on this computer, so it was "
                                "left as it is.")
                                 .arg(path);
        ShowMessage(text, toError);
        emit changeRefused(text);
        return;
    }
    if (FileBytes(SetFolder() + QLatin1Char('/') + path) == bytes) {
        ShowMessage(tr("%1 is the bundled drawing already.").arg(path), toInfo);
        return;
    }
    Put(seed, slot, *bytes, tr("%1: the bundled drawing").arg(SlotName(seed, slot)));
}

void TWorkspaceWindow::Put(int seed, TPictureSlot slot, const QByteArray& bytes,
                           const QString& what)
{
    const std::string relative = TSeedCatalogue().PicturePaths(seed)[slot];
    const QString path = SetFolder() + QLatin1Char('/') + QString::fromStdString(relative);
    const std::optional<QByteArray> before = FileBytes(path);
    QString error;
    if (!TSlotChange::Put(path, bytes, &error)) {
        const QString text = tr("Nothing was changed: %1.").arg(error);
        ShowMessage(text, toError);
        emit changeRefused(text);
        return;
    }
    const QString folder = SetFolder();
    changes_.push(new TSlotChange(
        path, before, bytes, what,
        [this, folder, what](const QString& changed, const QString& failure, bool undone) {
            if (folder != SetFolder())
                return;
            AfterChange(QDir(folder).relativeFilePath(changed).toStdString());
            if (!failure.isEmpty())
                ShowMessage(failure, toError);
            else
                ShowMessage(undone ? tr("Undone: %1. The file is back as it was.").arg(what)
                                   : tr("Done again: %1.").arg(what),
                            toDone);
        }));
    AfterChange(relative);
    QString text = tr("Done: %1. The replaced file is in the trash; Undo (Ctrl+Z) takes the "
                      "change back.")
                       .arg(what);
    if (const int seeds = SeedsShowing(relative); seeds > 1)
        text += QLatin1Char(' ') +
                tr("Note: %1 stands in for %n seed(s) without a picture of their own, and all of "
                   "them now show it.",
                   nullptr, seeds)
                    .arg(QString::fromStdString(relative));
    ShowMessage(text, toDone);
}

void TWorkspaceWindow::AfterChange(const std::string& path)
{
    pictures_.Refresh(path);
    view_->Redraw(path);
    UpdateNames(path);
    UpdateSummary();
    UpdateDetails();
    emit slotChanged(QString::fromStdString(path));
}

qint64 TWorkspaceWindow::TryInQuiz()
{
    if (SetFolder().isEmpty())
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
                   "set…\" or copy it into that user's own set; the guide says how to make it "
                   "every user's set.")
                    .arg(Native(chosen + QStringLiteral("/obr"))),
                toDone);
}

void TWorkspaceWindow::ShowMessage(const QString& text, TTone tone)
{
    static const char* const styles[] = {
        "background: #e8eef8; color: black;",
        "background: #e2f3e2; color: black;",
        "background: #fbe3e3; color: #7a0000;",
    };
    message_->setStyleSheet(QString::fromLatin1(styles[tone]));
    message_->setText(text);
    message_->setAccessibleName(text);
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

QString TWorkspaceWindow::SlotName(int seed, TPictureSlot slot) const
{
    return tr("seed %1 (%2), slot %3").arg(seed).arg(SeedName(seed)).arg(int(slot));
}

void TWorkspaceWindow::UpdateSummary()
{
    if (SetFolder().isEmpty()) {
        summary_->clear();
        return;
    }
    const int named = pictures_.Named(), checked = pictures_.Checked();
    if (checked < named) {
        summary_->setText(tr("Checking the pictures: %1 of %2…").arg(checked).arg(named));
        return;
    }
    const int failing = pictures_.Failing(), warnings = pictures_.Warnings();
    QString text = failing == 0 ? tr("All %n picture(s) can be shown", nullptr, named)
                                : tr("%n cannot be shown", nullptr, failing);
    if (warnings > 0)
        text += tr(", %n warning(s)", nullptr, warnings);
    summary_->setText(text);
}

void TWorkspaceWindow::UpdateDetails()
{
    if (SetFolder().isEmpty()) {
        details_->clear();
        return;
    }
    const int seed = view_->CurrentSeed();
    const TPictureSlot slot = view_->CurrentSlot();
    const std::string path = TSeedCatalogue().PicturePaths(seed)[slot];
    QString text = tr("%1: file %2").arg(SlotName(seed, slot), QString::fromStdString(path));
    if (const int seeds = SeedsShowing(path); seeds > 1)
        text += tr(", shared by %n seed(s)", nullptr, seeds);
    const std::string& edition = editions_[size_t(edition_->currentIndex())].Name;
    if (const std::vector<TFinding>* findings = pictures_.Findings(path)) {
        QStringList lines;
        for (const TFinding& f : *findings)
            if (f.Concerns(slot, edition))
                lines << FindingText(f, TAudience::Window);
        text += QLatin1Char('\n') + (lines.isEmpty() ? tr("The quiz shows it as it should.")
                                                     : lines.join(QLatin1Char('\n')));
    } else {
        text += QLatin1Char('\n') + tr("Being checked…");
    }
    details_->setText(text);
}

void TWorkspaceWindow::UpdateNames(const std::string& path)
{
    const TSeedCatalogue catalogue;
    const std::string& edition = editions_[size_t(edition_->currentIndex())].Name;
    for (int n = 0; n < TSeedCatalogue::Count; ++n) {
        const TPicturePaths paths = catalogue.PicturePaths(n);
        for (TPictureSlot slot : PictureSlots) {
            if (paths[slot] != path)
                continue;
            QString state = tr("being checked");
            QString description;
            if (const std::vector<TFinding>* findings = pictures_.Findings(path)) {
                std::vector<const TFinding*> all;
                QStringList texts;
                for (const TFinding& f : *findings) {
                    all.push_back(&f);
                    if (f.Concerns(slot, edition))
                        texts << FindingText(f, TAudience::Window);
                }
                const TFinding* worst = WorstFinding(all, slot, edition);
                state = worst ? FindingLabel(worst->Kind) : tr("can be shown");
                description = texts.join(QLatin1Char('\n'));
            }
            TSlotSpot* spot = view_->Spot(n, slot);
            spot->setAccessibleName(
                tr("%1. %2, slot %3: %4").arg(n).arg(SeedName(n)).arg(int(slot)).arg(state));
            spot->setAccessibleDescription(
                QString::fromStdString(path) +
                (description.isEmpty() ? QString() : QLatin1Char('\n') + description));
        }
    }
}
