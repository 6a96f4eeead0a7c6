// What assistive technology is told about both windows, read through QAccessible as a screen
// reader's bridge reads it: roles, names and descriptions, labels, and what each panel holds at
// the moment it appears.

#include "Application.h"
#include "PictureControl.h"
#include "PictureFolder.h"
#include "PlainLayout.h"
#include "QuizDriver.h"
#include "SeedCatalogue.h"
#include "SpokenText.h"
#include "ThemedLayout.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>

// Registers the edition pointer with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before a data row can carry one.
Q_DECLARE_METATYPE(const TEdition*)

namespace {

// The moment a row checks: the second question left unanswered, the panel after a wrong answer, or
// the start page's result view after a whole game of right answers.
enum TView { vwQuestion, vwWrongAnswer, vwResult };

// A panel that appeared, as assistive technology saw it then: its role, its name and the texts
// of its labels. The bridge reads a panel when it is told that the panel shows, which Qt does
// together with the show event.
struct TAnnouncement {
    QAccessible::Role Role;
    QString Panel;
    // Only the panel's direct children in the StaticText role, in child order, each name trimmed
    // of surrounding spaces.
    QStringList Labels;
};

// Records each watched panel at the moment it shows, in the order the panels appear. A test that
// expects one announcement therefore expects exactly one Show event among the watched panels.
class TAppearanceWatcher : public QObject {
public:
    explicit TAppearanceWatcher(std::initializer_list<QWidget*> panels)
    {
        for (QWidget* panel : panels)
            panel->installEventFilter(this);
    }
    QList<TAnnouncement> Seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // The interface is read during the Show event itself, so the name and labels are what
            // the panel holds as it appears, not what it holds later.
            QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(watched);
            TAnnouncement seen{panel->role(), panel->text(QAccessible::Name), {}};
            for (int i = 0; i < panel->childCount(); ++i)
                if (QAccessibleInterface* child = panel->child(i);
                    child && child->role() == QAccessible::StaticText)
                    seen.Labels << child->text(QAccessible::Name).trimmed();
            Seen << seen;
        }
        // Returning false passes every event on, so watching never changes what the panel does.
        return false;
    }
};

// Every object of the tree below the interface, in the order a screen reader walks it.
void Walk(QAccessibleInterface* iface, QList<QAccessibleInterface*>& seen)
{
    // Depth first, each object before its children and children in index order; a null child is
    // skipped along with everything below it. A window holding panel A, with pictures 1 and 2, and
    // then panel B gives window, A, 1, 2, B.
    seen << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* child = iface->child(i))
            Walk(child, seen);
}

QAccessibleInterface* Accessible(QObject* object)
{
    // Ends the whole run through qFatal instead of returning null, so callers can chain calls such
    // as ->role() on the result.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

QObject* LabelOf(QWidget* control)
{
    // The first object that labels the control, or nullptr when no label relation exists; each
    // relation is a pair whose first member is the labelling interface.
    const auto labels = Accessible(control)->relations(QAccessible::Label);
    return labels.isEmpty() ? nullptr : labels.front().first->object();
}

// The advanced level types the name into Edit1; the beginner level selects the matching ComboBox1
// entry, where findText gives -1 for an unlisted name and so leaves nothing selected. Return then
// goes to whichever control has the focus.
void Answer(bool advanced, const QString& name)
{
    if (advanced)
        Form1->Edit1->setText(name);
    else
        Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(name));
    TQuizDriver::Press(Qt::Key_Return);
}

QString WrongName()
{
    // A name that differs from the answer: "Sezam", or "Lupina" when "Sezam" is the answer.
    return TQuizDriver::RightName() == QStringLiteral("Sezam") ? QStringLiteral("Lupina")
                                                               : QStringLiteral("Sezam");
}

// The seed on show after the first, right answer: it has neither photographs nor a wide picture.
constexpr int32_t NoPhotographs = 21;

// The slot names when a seed's own files show.
const QStringList OwnPictures{
    QStringLiteral("Obrázek semínka 1: fotografie"),
    QStringLiteral("Obrázek semínka 2: fotografie"),
    QStringLiteral("Obrázek semínka 3: obrázek na šířku"),
    QStringLiteral("Obrázek semínka 4: obrázek na výšku"),
};
// The slot names for a seed without photographs or a wide picture: slots 1 to 3 say their picture
// is not available, and slot 4 still shows its portrait picture.
const QStringList Placeholders{
    QStringLiteral("Obrázek semínka 1: fotografie není k dispozici"),
    QStringLiteral("Obrázek semínka 2: fotografie není k dispozici"),
    QStringLiteral("Obrázek semínka 3: obrázek na šířku není k dispozici"),
    QStringLiteral("Obrázek semínka 4: obrázek na výšku"),
};

}   // namespace

// The TApplication member is built together with the test object, before any slot runs.
class TestAccessibility : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    void whatAScreenReaderGets_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        QTest::addColumn<bool>("advanced");
        QTest::addColumn<int>("view");
        QTest::addColumn<QStringList>("pictures");
        const std::pair<const char*, const TEdition*> editions[] = {{"themed", &ThemedEdition()},
                                                                    {"plain", &PlainEdition()}};
        const std::pair<const char*, TView> views[] = {
            {"question", vwQuestion}, {"wrong answer", vwWrongAnswer}, {"result view", vwResult}};
        // Two editions, two levels and three views give twelve rows, named like
        // "plain/advanced/wrong answer".
        for (const auto& [editionName, edition] : editions)
            for (const bool advanced : {false, true})
                for (const auto& [viewName, view] : views)
                    QTest::addRow("%s/%s/%s", editionName, advanced ? "advanced" : "beginner",
                                  viewName)
                        << edition << advanced
                        << int(view)
                        // The result view has the next game's first seed behind it.
                        << (view == vwResult ? OwnPictures : Placeholders);
    }
    void whatAScreenReaderGets()
    {
        QFETCH(const TEdition*, edition);
        QFETCH(bool, advanced);
        QFETCH(int, view);
        QFETCH(QStringList, pictures);
        // The folder is declared before the driver, so it becomes the working directory before
        // start-up looks for the pictures, and it is destroyed last.
        TPictureFolder folder;
        // With a script of {NoPhotographs}, seed 21 is the one on show after the first right
        // answer.
        TQuizDriver driver(*edition, {NoPhotographs});
        driver.Run([&] {
            // Installed only once both windows exist, so only panels that show from here on are
            // recorded.
            const TAppearanceWatcher panels{Form1->GroupBox3, Form2->GroupBox2};
            const QList<TAnnouncement>& announced = panels.Seen;
            QCOMPARE(Accessible(Form2)->role(), QAccessible::Dialog);
            QCOMPARE(Accessible(Form2)->text(QAccessible::Name), QStringLiteral("Start page"));
            // The level is picked on the start page before the game begins; the radio buttons
            // decide which input the quiz window uses.
            QTest::mouseClick(advanced ? Form2->RadioButton2 : Form2->RadioButton1, Qt::LeftButton);
            TQuizDriver::Begin();
            QCOMPARE(Accessible(Form1)->role(), QAccessible::Window);
            QCOMPARE(Accessible(Form1)->text(QAccessible::Name), QStringLiteral("Verdilo"));
            QWidget* input = advanced ? static_cast<QWidget*>(Form1->Edit1) : Form1->ComboBox1;
            QCOMPARE(LabelOf(input), Form1->Label1);
            QCOMPARE(Accessible(Form1->Label1)->text(QAccessible::Name), QStringLiteral("Název"));
            // The focus lands on the button, which tells the first question.
            const QString task = advanced ? QStringLiteral("Napište název.")
                                          : QStringLiteral("Vyberte název ze seznamu.");
            // The first question is described on BitBtn1, which holds the focus, instead of being
            // announced.
            QCOMPARE(Form1->focusWidget(), Form1->BitBtn1);
            QCOMPARE(Accessible(Form1->BitBtn1)->text(QAccessible::Description),
                     QStringLiteral("1. semínko ze 39. Čtyři obrázky semínka. ") + task);

            // The announcement joins the verdict on the answer with the next question's task.
            Answer(advanced, TQuizDriver::RightName());
            QCOMPARE(Form1->Game().CurrentSeed(), NoPhotographs);
            QCOMPARE(Accessible(Form1->Announcer)->role(), QAccessible::Notification);
            QCOMPARE(Accessible(Form1->Announcer)->text(QAccessible::Name),
                     QStringLiteral("Správně. 2. semínko ze 39. Čtyři obrázky semínka. ") + task);
            // Both inputs are set even though only one is in use. This shows that neither a choice
            // nor typed text changes the input's label or name. No panel appears, so nothing is
            // recorded.
            if (view == vwQuestion) {
                // Choosing or typing a name leaves the input labelled "Název" and named as
                // before; the list's choice is its value.
                Form1->ComboBox1->setCurrentIndex(Form1->ComboBox1->findText(WrongName()));
                Form1->Edit1->setText(WrongName());
                QCOMPARE(LabelOf(input), Form1->Label1);
                QCOMPARE(Accessible(Form1->ComboBox1)->text(QAccessible::Name),
                         QStringLiteral("Název semínka"));
                QCOMPARE(Accessible(Form1->ComboBox1)->text(QAccessible::Value), WrongName());
                QCOMPARE(Accessible(Form1->Label6)->text(QAccessible::Name),
                         QStringLiteral("2. semínko"));
                QVERIFY(announced.isEmpty());
            }
            if (view == vwWrongAnswer) {
                // Read before the wrong answer is given, because the wrong-answer panel names the
                // right one.
                const QString right = TQuizDriver::RightName();
                Answer(advanced, WrongName());
                QVERIFY(Form1->GroupBox3->isVisible());
                // Exactly one Show: the wrong-answer panel. The first answer was right, so the
                // tally is 1 error out of 2 questions.
                QCOMPARE(announced.size(), 1);
                QCOMPARE(announced.front().Role, QAccessible::Notification);
                QCOMPARE(announced.front().Panel, QStringLiteral("Chybná odpověď"));
                // The screen shows " Chyb: 1/2 "; it is read in words, with what Enter does.
                QCOMPARE(Form1->Label7->text(), QStringLiteral(" Chyb: 1/2 "));
                QCOMPARE(
                    announced.front().Labels,
                    (QStringList{right + QStringLiteral(". Enterem přejdete na další semínko."),
                                 QStringLiteral("1 chyba ze 2 otázek, správně je:")}));
                QCOMPARE(LabelOf(input), Form1->Label1);
            }
            if (view == vwResult) {
                // Gives right answers until the quiz window hides at the game's end, so the score
                // is 0 errors out of 39.
                while (Form1->isVisible())
                    Answer(advanced, TQuizDriver::RightName());
                QVERIFY(Form2->GroupBox2->isVisible());
                const QString result = advanced ? QStringLiteral("Pokročilý: Skore: 0 / 39")
                                                : QStringLiteral("Začátečník: Skore: 0 / 39");
                QCOMPARE(Form2->Label1->text(), result);
                // Exactly one Show: the start page's result panel.
                QCOMPARE(announced.size(), 1);
                QCOMPARE(announced.front().Role, QAccessible::Notification);
                QCOMPARE(announced.front().Panel, QStringLiteral("Výsledek"));
                QCOMPARE(announced.front().Labels, QStringList{result});
                // The label is labelled by the blank group caption, which screen readers pass
                // over: the panel's description says the score, after the last right answer
                // that it was right.
                QCOMPARE(
                    Accessible(Form2->GroupBox2)->text(QAccessible::Description),
                    QStringLiteral("Správně. ") +
                        (advanced ? QStringLiteral("Pokročilý") : QStringLiteral("Začátečník")) +
                        QStringLiteral(": 0 chyb ze 39. Enterem hrajete znovu, tabulátorem "
                                       "přejdete na tlačítka Konec a Znovu."));
            }

            // Which slot and what it shows, and never the answer.
            QStringList names;
            // Each slot must have the Graphic role and end its description with "Obrázek N ze 4.".
            // Neither its name nor its description may contain any name from the catalogue's
            // choice list, ignoring case, so the pictures never give the answer away.
            for (TPictureSlot slot : PictureSlots) {
                QAccessibleInterface* picture = Accessible(Form1->PictureOf(slot));
                QCOMPARE(picture->role(), QAccessible::Graphic);
                names << picture->text(QAccessible::Name);
                const QString description = picture->text(QAccessible::Description);
                QVERIFY2(description.endsWith(QStringLiteral("Obrázek %1 ze 4.").arg(int(slot))),
                         qPrintable(description));
                for (std::string_view seed : TSeedCatalogue().ChoiceList()) {
                    const QString name = QString::fromUtf8(seed.data(), qsizetype(seed.size()));
                    QVERIFY(!names.back().contains(name, Qt::CaseInsensitive));
                    QVERIFY(!description.contains(name, Qt::CaseInsensitive));
                }
            }
            // Matches the row's expectation: placeholders for seed 21, own pictures for the next
            // game's first seed.
            QCOMPARE(names, pictures);
            // The first slot also says in its description whether a photograph or a placeholder is
            // shown.
            QCOMPARE(Accessible(Form1->Image1)->text(QAccessible::Description),
                     view == vwResult
                         ? QStringLiteral("Fotografie semínka. Obrázek 1 ze 4.")
                         : QStringLiteral("Fotografie není k dispozici; zobrazen je zástupný "
                                          "obrázek. Obrázek 1 ze 4."));
        });
    }

    void aSlotThatCouldNotBeLoadedSaysSo()
    {
        // Removing obr/2/0.jpg makes the third slot of the first seed on show fail to load.
        TPictureFolder folder;
        folder.Remove(QStringLiteral("obr/2/0.jpg"));
        TQuizDriver driver(ThemedEdition());
        driver.Run([&] {
            // The load failure brings up exactly one error box, which the driver records and
            // closes.
            QCOMPARE(driver.Boxes().Seen().size(), 1);
            QCOMPARE(Accessible(Form1->Image3)->text(QAccessible::Name),
                     QStringLiteral("Obrázek semínka 3: obrázek se nepodařilo načíst"));
            QCOMPARE(Accessible(Form1->Image3)->text(QAccessible::Description),
                     QStringLiteral("Obrázek se nepodařilo načíst; místo je prázdné. "
                                    "Obrázek 3 ze 4."));
            // The slots after it loaded and say what they show.
            QCOMPARE(Accessible(Form1->Image4)->text(QAccessible::Name), OwnPictures[3]);
        });
    }

    void picturesComeInSlotOrderWithoutTheBackground_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        QTest::newRow("themed") << &ThemedEdition();
        QTest::newRow("plain") << &PlainEdition();
    }
    void picturesComeInSlotOrderWithoutTheBackground()
    {
        QFETCH(const TEdition*, edition);
        TPictureFolder folder;
        TQuizDriver driver(*edition);
        driver.Run([&] {
            // Walks each whole window the way a screen reader does. Graphic objects are cut at the
            // first colon, so "Obrázek semínka 1: fotografie" becomes "Obrázek semínka 1". The
            // quiz window must list exactly the four slots in order 1 to 4, and the start page
            // none, so no background picture may appear as a graphic.
            for (TForm* window : {static_cast<TForm*>(Form1), static_cast<TForm*>(Form2)}) {
                QList<QAccessibleInterface*> seen;
                Walk(Accessible(window), seen);
                QStringList pictures;
                for (QAccessibleInterface* iface : seen)
                    if (iface->role() == QAccessible::Graphic)
                        pictures << iface->text(QAccessible::Name).section(QLatin1Char(':'), 0, 0);
                const QStringList inSlotOrder{
                    QStringLiteral("Obrázek semínka 1"), QStringLiteral("Obrázek semínka 2"),
                    QStringLiteral("Obrázek semínka 3"), QStringLiteral("Obrázek semínka 4")};
                QCOMPARE(pictures, window == Form1 ? inSlotOrder : QStringList());
            }
        });
    }

    // Each row pairs an error count and a question count with the Czech wording the count takes.
    // For example, 3 and 4 give "3 chyby ze 4 otázek", while 4 and 5 give "4 chyby z 5 otázek".
    void numbersAreSaidAsCzechPrintsThem_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("questions");
        QTest::addColumn<QString>("tally");
        QTest::newRow("one of one") << 1 << 1 << QStringLiteral("1 chyba z 1 otázky");
        QTest::newRow("one of two") << 1 << 2 << QStringLiteral("1 chyba ze 2 otázek");
        QTest::newRow("three of four") << 3 << 4 << QStringLiteral("3 chyby ze 4 otázek");
        QTest::newRow("four of five") << 4 << 5 << QStringLiteral("4 chyby z 5 otázek");
        QTest::newRow("five of seven") << 5 << 7 << QStringLiteral("5 chyb ze 7 otázek");
        QTest::newRow("none of eleven") << 0 << 11 << QStringLiteral("0 chyb z 11 otázek");
        QTest::newRow("ten of seventeen") << 10 << 17 << QStringLiteral("10 chyb ze 17 otázek");
        QTest::newRow("eighteen of nineteen") << 18 << 19 << QStringLiteral("18 chyb z 19 otázek");
        QTest::newRow("twenty-two of thirty") << 22 << 30 << QStringLiteral("22 chyb ze 30 otázek");
        QTest::newRow("all of the last") << 39 << 39 << QStringLiteral("39 chyb ze 39 otázek");
    }
    void numbersAreSaidAsCzechPrintsThem()
    {
        QFETCH(int, errors);
        QFETCH(int, questions);
        QFETCH(QString, tally);
        // Calls TallySpoken directly, with no window involved.
        QCOMPARE(TallySpoken(errors, questions), tally);
    }

    // After "Znovu" the level choice is back, and a screen reader is told which level is chosen.
    void znovuSaysTheLevelChoiceIsBack()
    {
        TPictureFolder folder;
        TQuizDriver driver(ThemedEdition());
        driver.Run([&] {
            // Advanced is picked and then the game is played through with right answers until the
            // quiz window hides.
            QTest::mouseClick(Form2->RadioButton2, Qt::LeftButton);
            TQuizDriver::Begin();
            while (Form1->isVisible())
                Answer(true, TQuizDriver::RightName());
            // Button3Click hides the result view and shows the level choice again. It announces
            // Beginner only while RadioButton1 is checked and Advanced otherwise, so this run must
            // say "Pokročilý".
            Form2->Button3->click();
            QVERIFY(Form2->GroupBox1->isVisible());
            QCOMPARE(Accessible(Form2->Announcer)->role(), QAccessible::Notification);
            QCOMPARE(Accessible(Form2->Announcer)->text(QAccessible::Name),
                     QStringLiteral("Znovu výběr obtížnosti, vybrán je Pokročilý. Enterem "
                                    "začnete hru."));
        });
    }

    // A group box reads as the caption it shows; one with a blank caption has a name of its own.
    void groupBoxesReadAsTheirCaptions_data()
    {
        QTest::addColumn<const TEdition*>("edition");
        QTest::newRow("themed") << &ThemedEdition();
        QTest::newRow("plain") << &PlainEdition();
    }
    void groupBoxesReadAsTheirCaptions()
    {
        QFETCH(const TEdition*, edition);
        TPictureFolder folder;
        TQuizDriver driver(*edition);
        driver.Run([&] {
            const std::pair<TForm*, const TFormSpec*> windows[] = {{Form1, &edition->QuizWindow},
                                                                   {Form2, &edition->StartPage}};
            int captioned = 0;
            // Goes over the layout rows of both windows and looks each group box up by its row
            // name.
            for (const auto& [window, layout] : windows)
                for (const TControlSpec& row : layout->Controls) {
                    if (row.Kind != ckGroupBox)
                        continue;
                    const QString caption =
                        QString::fromUtf8(row.Caption.data(), qsizetype(row.Caption.size()));
                    const QString name =
                        Accessible(window->Control(row.Name))->text(QAccessible::Name);
                    // A caption that is blank after trimming must still leave the box a non-empty
                    // name; otherwise the name must equal the trimmed caption, and that box is
                    // counted.
                    if (caption.trimmed().isEmpty()) {
                        QVERIFY2(!name.trimmed().isEmpty(), row.Name.data());
                    } else {
                        QCOMPARE(name, caption.trimmed());
                        ++captioned;
                    }
                }
            // "Obtížnost", and in the plain edition "Externí zdroje".
            QCOMPARE(captioned, edition == &PlainEdition() ? 2 : 1);
        });
    }
};

// QTEST_MAIN creates the QApplication before the test object, so the TApplication member is built
// with Qt already running.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
