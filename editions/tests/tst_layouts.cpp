/*
 * A Qt Test suite that builds every window of both editions from its layout through TForm and
 * checks the result against values written here by hand. One data-driven test walks a row per
 * control. Other tests check each window's own properties and Tab chain, the drawing order of
 * children, a long label in the wrong-answer panel, the two icons, and the themed start page's
 * premade strip. Each test builds its form afresh after init() re-initialises the shared
 * application object. In a row, a null caption, null font family or Unset shade means that
 * property is not checked.
 */
#include "Application.h"
#include "Form.h"
#include "FormBuilder.h"
#include "PictureControl.h"
#include "PlainLayout.h"
#include "ThemedLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <string_view>
#include <vector>

// Every window of both editions is built from its layout and compared, control by control,
// with values written down here on their own, so a slip in a layout table shows as a failure.

namespace {

// ClassOf maps each kind to the widget class expected, and RolesOf maps it to the palette roles
// its colours are read from.
enum TKind { Picture, Label, GroupBox, Button, Radio, Edit, Combo };
// Unset means the colour is not checked. The Desktop shades are read from the application palette
// at the moment of comparison, so they follow whatever desktop the tests run on.
enum TShade {
    Unset,
    Black,
    Navy,
    White,
    Red,
    DesktopWindowText,
    DesktopButtonText,
    DesktopButtonFace
};

struct TFace {
    const char* Family = nullptr;   // nullptr: nothing to check (pictures)
    int Pixels = 0;
    bool Bold = false, Italic = false;
};

// These match the layout fonts: every Times face and the Arial face are bold italic, and MS Sans
// Serif is regular.
constexpr TFace Times16{"Times New Roman", 16, true, true};
constexpr TFace Times15{"Times New Roman", 15, true, true};
constexpr TFace Times13{"Times New Roman", 13, true, true};
constexpr TFace Arial21{"Arial", 21, true, true};
constexpr TFace Sans11{"MS Sans Serif", 11, false, false};

// One expected control. Visible is always compared. BuiltInPicture and Mode are compared for
// pictures, Default for push buttons, Checked for radio buttons and Rows for combo boxes.
struct TExpected {
    const char* Edition;
    const char* Window;
    const char* Name;
    TKind Kind;
    const char* Parent;   // object name of the parent widget
    QRect Place;
    bool SizedToText = false;        // only Place's top-left is fixed; the size follows the text
    const char* Caption = nullptr;   // nullptr: no caption to check
    TFace Face = {};
    TShade Text = Unset, Back = Unset;
    bool Visible = true;
    const char* Mode = nullptr;   // pictures: S, P, PC or N
    bool BuiltInPicture = false;
    bool Default = false, Checked = false;
    int Rows = 0;   // lists: rows shown when open
};

// The tables are laid out by hand, a control a row.
// clang-format off
const TExpected QuizWindowControls[] = {
    // Themed quiz window.
    {.Edition = "themed", .Window = "Form1", .Name = "Image5", .Kind = Picture, .Parent = "Form1",
     .Place = {0, 0, 769, 585}, .Mode = "S", .BuiltInPicture = true},
    {.Edition = "themed", .Window = "Form1", .Name = "Image3", .Kind = Picture, .Parent = "Form1",
     .Place = {8, 304, 460, 260}, .Mode = "N"},
    {.Edition = "themed", .Window = "Form1", .Name = "Image1", .Kind = Picture, .Parent = "Form1",
     .Place = {192, 328, 233, 233}, .Mode = "PC"},
    {.Edition = "themed", .Window = "Form1", .Name = "Image4", .Kind = Picture, .Parent = "Form1",
     .Place = {584, 264, 169, 297}, .Mode = "P"},
    {.Edition = "themed", .Window = "Form1", .Name = "Label1", .Kind = Label, .Parent = "Form1",
     .Place = {584, 8, 40, 19}, .SizedToText = true, .Caption = "Název", .Face = Times16,
     .Text = White, .Back = Navy},
    {.Edition = "themed", .Window = "Form1", .Name = "Label6", .Kind = Label, .Parent = "Form1",
     .Place = {576, 80, 0, 0}, .SizedToText = true, .Caption = "", .Face = Times16,
     .Text = White, .Back = Navy},
    {.Edition = "themed", .Window = "Form1", .Name = "Image2", .Kind = Picture, .Parent = "Form1",
     .Place = {344, 328, 233, 233}, .Mode = "PC"},
    {.Edition = "themed", .Window = "Form1", .Name = "GroupBox3", .Kind = GroupBox,
     .Parent = "Form1", .Place = {8, 528, 753, 49}, .Caption = "", .Face = Times16,
     .Text = White, .Back = Navy, .Visible = false},
    {.Edition = "themed", .Window = "Form1", .Name = "Label3", .Kind = Label,
     .Parent = "GroupBox3", .Place = {8, 24, 0, 0}, .SizedToText = true, .Caption = "",
     .Face = Times16, .Text = White, .Back = Navy},
    {.Edition = "themed", .Window = "Form1", .Name = "Label7", .Kind = Label,
     .Parent = "GroupBox3", .Place = {8, 0, 0, 0}, .SizedToText = true, .Caption = "  Chyb: ",
     .Face = Times16, .Text = White, .Back = Navy},
    {.Edition = "themed", .Window = "Form1", .Name = "Edit1", .Kind = Edit, .Parent = "Form1",
     .Place = {584, 32, 169, 25}, .Caption = "", .Face = Times16, .Text = Black, .Back = White,
     .Visible = false},
    {.Edition = "themed", .Window = "Form1", .Name = "ComboBox1", .Kind = Combo,
     .Parent = "Form1", .Place = {584, 32, 169, 26}, .Face = Times15, .Text = White,
     .Back = Navy, .Visible = false, .Rows = 30},
    {.Edition = "themed", .Window = "Form1", .Name = "BitBtn1", .Kind = Button, .Parent = "Form1",
     .Place = {680, 72, 75, 25}, .Caption = "OK", .Face = Times16, .Text = Navy,
     .Back = DesktopButtonFace, .Default = true},

    // Plain quiz window.
    {.Edition = "plain", .Window = "Form1", .Name = "GroupBox1", .Kind = GroupBox,
     .Parent = "Form1", .Place = {24, 32, 505, 513}, .Caption = "  Externí zdroje   ",
     .Face = Times16, .Text = White, .Back = Black},
    {.Edition = "plain", .Window = "Form1", .Name = "Image1", .Kind = Picture,
     .Parent = "GroupBox1", .Place = {16, 16, 233, 233}, .Mode = "PC"},
    {.Edition = "plain", .Window = "Form1", .Name = "Image2", .Kind = Picture,
     .Parent = "GroupBox1", .Place = {256, 16, 233, 233}, .Mode = "PC"},
    {.Edition = "plain", .Window = "Form1", .Name = "Image3", .Kind = Picture,
     .Parent = "GroupBox1", .Place = {24, 240, 460, 260}, .Mode = "N"},
    {.Edition = "plain", .Window = "Form1", .Name = "GroupBox2", .Kind = GroupBox,
     .Parent = "Form1", .Place = {560, 32, 185, 177}, .Caption = "        ", .Face = Times16,
     .Text = DesktopWindowText, .Back = Black},
    {.Edition = "plain", .Window = "Form1", .Name = "Label1", .Kind = Label,
     .Parent = "GroupBox2", .Place = {16, 16, 40, 19}, .SizedToText = true, .Caption = "Název",
     .Face = Times16, .Text = White, .Back = Black},
    {.Edition = "plain", .Window = "Form1", .Name = "Label6", .Kind = Label,
     .Parent = "GroupBox2", .Place = {16, 136, 0, 0}, .SizedToText = true, .Caption = "",
     .Face = Times16, .Text = White, .Back = Black},
    {.Edition = "plain", .Window = "Form1", .Name = "ComboBox1", .Kind = Combo,
     .Parent = "GroupBox2", .Place = {8, 40, 169, 24}, .Face = Times13, .Text = White,
     .Back = Black, .Visible = false, .Rows = 30},
    {.Edition = "plain", .Window = "Form1", .Name = "Edit1", .Kind = Edit, .Parent = "GroupBox2",
     .Place = {8, 40, 169, 24}, .Caption = "", .Face = Times13, .Text = Black, .Back = White,
     .Visible = false},
    {.Edition = "plain", .Window = "Form1", .Name = "BitBtn1", .Kind = Button,
     .Parent = "GroupBox2", .Place = {96, 128, 75, 25}, .Caption = "OK", .Face = Times16,
     // its white cannot be read on the light button face the tests run with
     .Text = DesktopButtonText, .Back = DesktopButtonFace, .Default = true},
    {.Edition = "plain", .Window = "Form1", .Name = "GroupBox3", .Kind = GroupBox,
     .Parent = "Form1", .Place = {8, 240, 537, 89}, .Caption = "", .Face = Times16,
     .Text = White, .Back = Black, .Visible = false},
    {.Edition = "plain", .Window = "Form1", .Name = "Label3", .Kind = Label,
     .Parent = "GroupBox3", .Place = {8, 24, 0, 0}, .SizedToText = true, .Caption = "",
     .Face = Times16, .Text = White, .Back = Black},
    {.Edition = "plain", .Window = "Form1", .Name = "Label7", .Kind = Label,
     .Parent = "GroupBox3", .Place = {8, 0, 0, 0}, .SizedToText = true, .Caption = "  Chyb: ",
     .Face = Times16, .Text = White, .Back = Black},
    {.Edition = "plain", .Window = "Form1", .Name = "GroupBox4", .Kind = GroupBox,
     .Parent = "Form1", .Place = {560, 224, 185, 321}, .Caption = "        ", .Face = Times16,
     .Text = DesktopWindowText, .Back = Black},
    {.Edition = "plain", .Window = "Form1", .Name = "Image4", .Kind = Picture,
     .Parent = "GroupBox4", .Place = {8, 16, 169, 300}, .Mode = "PC"},
};

// The start page is one table for both editions; they differ in where its two views sit, in
// their face colour and in the themed picture strip beneath them.
std::vector<TExpected> StartPageControls(const char* edition, int left, TShade face)
{
    std::vector<TExpected> rows;
    // Comparing through string_view compares the characters, not the pointers. Only the themed
    // page has the picture strip, and it comes first because it is drawn beneath the two views.
    if (edition == std::string_view("themed"))
        rows.push_back({.Edition = edition, .Window = "Form2", .Name = "Image1", .Kind = Picture,
                        .Parent = "Form2", .Place = {360, 0, 121, 161}, .Mode = "S",
                        .BuiltInPicture = true});
    // Both views share one rectangle at (left, 24). AllControls passes 48 for the themed page and
    // 24 for the plain one. The result label is expected to be empty, since nothing sets its text
    // before the test looks.
    rows.insert(rows.end(), {
        {.Edition = edition, .Window = "Form2", .Name = "GroupBox1", .Kind = GroupBox,
         .Parent = "Form2", .Place = {left, 24, 337, 105}, .Caption = "   Obtížnost   ",
         .Face = Times16, .Text = White, .Back = face},
        {.Edition = edition, .Window = "Form2", .Name = "RadioButton1", .Kind = Radio,
         .Parent = "GroupBox1", .Place = {16, 32, 113, 17}, .Caption = "Začátečník",
         .Face = Times16, .Text = White, .Back = face, .Checked = true},
        {.Edition = edition, .Window = "Form2", .Name = "RadioButton2", .Kind = Radio,
         .Parent = "GroupBox1", .Place = {16, 72, 113, 17}, .Caption = "Pokročilý",
         .Face = Times16, .Text = White, .Back = face},
        {.Edition = edition, .Window = "Form2", .Name = "Button1", .Kind = Button,
         .Parent = "GroupBox1", .Place = {248, 72, 75, 25}, .Caption = "OK", .Face = Times16,
         .Text = DesktopButtonText, .Back = DesktopButtonFace, .Default = true},
        {.Edition = edition, .Window = "Form2", .Name = "GroupBox2", .Kind = GroupBox,
         .Parent = "Form2", .Place = {left, 24, 337, 105}, .Caption = "        ",
         .Face = Times16, .Text = White, .Back = face, .Visible = false},
        {.Edition = edition, .Window = "Form2", .Name = "Label1", .Kind = Label,
         .Parent = "GroupBox2", .Place = {24, 32, 0, 0}, .SizedToText = true, .Caption = "",
         .Face = Arial21, .Text = Red, .Back = face},
        {.Edition = edition, .Window = "Form2", .Name = "Button2", .Kind = Button,
         .Parent = "GroupBox2", .Place = {248, 72, 75, 25}, .Caption = "Konec",
         .Face = Times16, .Text = DesktopButtonText, .Back = DesktopButtonFace},
        {.Edition = edition, .Window = "Form2", .Name = "Button3", .Kind = Button,
         .Parent = "GroupBox2", .Place = {160, 72, 75, 25}, .Caption = "Znovu",
         .Face = Times16, .Text = DesktopButtonText, .Back = DesktopButtonFace,
         .Default = true},
    });
    return rows;
}
// clang-format on

const std::vector<TExpected>& AllControls()
{
    static const std::vector<TExpected> rows = [] {
        // Quiz-window rows come first, then the themed and the plain start pages. The vector is
        // static, so the row pointers handed to QTest stay valid for the whole run.
        std::vector<TExpected> all(std::begin(QuizWindowControls), std::end(QuizWindowControls));
        for (const auto& page :
             {StartPageControls("themed", 48, Navy), StartPageControls("plain", 24, Black)})
            all.insert(all.end(), page.begin(), page.end());
        return all;
    }();
    return rows;
}

const TEdition& EditionNamed(const QString& edition)
{
    // Any name other than themed gives the plain edition.
    return edition == QLatin1String("themed") ? ThemedEdition() : PlainEdition();
}

// Through the edition, so an edition that pairs the wrong windows fails too.
const TFormSpec& WindowOf(const QString& edition, const QString& window)
{
    const TEdition& e = EditionNamed(edition);
    // Any window name other than Form1 gives the start page.
    return window == QLatin1String("Form1") ? e.QuizWindow : e.StartPage;
}

QString IconOf(const QString& edition)
{
    // For example, plain gives :/plain/icon.xpm, the same path the plain layout gives its windows.
    return QStringLiteral(":/%1/icon.xpm").arg(edition);
}

QColor ColourOf(TShade shade)
{
    // Read on every call, so the Desktop shades follow the palette in force when the comparison
    // runs.
    const QPalette desktop = QApplication::palette();
    switch (shade) {
    case Black:
        return QColor(0, 0, 0);
    case Navy:
        return QColor(0, 0, 128);
    case White:
        return QColor(255, 255, 255);
    case Red:
        return QColor(255, 0, 0);
    case DesktopWindowText:
        return desktop.color(QPalette::WindowText);
    case DesktopButtonText:
        return desktop.color(QPalette::ButtonText);
    case DesktopButtonFace:
        return desktop.color(QPalette::Button);
    case Unset:
        break;
    }
    // Unset gives an invalid QColor; the test never compares an Unset shade.
    return {};
}

const char* ClassOf(TKind kind)
{
    // Compared with metaObject()->className(), so the name must be the exact most-derived class.
    // QPushButton and QRadioButton are Qt's own classes; the others come from the program.
    switch (kind) {
    case Picture:
        return "TPictureControl";
    case Label:
        return "TLabel";
    case GroupBox:
        return "TGroupBox";
    case Button:
        return "QPushButton";
    case Radio:
        return "QRadioButton";
    case Edit:
        return "TEdit";
    case Combo:
        return "TComboBox";
    }
    return "";
}

// The palette roles a control of that kind shows its text and its background in.
std::pair<QPalette::ColorRole, QPalette::ColorRole> RolesOf(TKind kind)
{
    // Buttons and combo boxes use the button roles and edits use Text and Base. Labels, group
    // boxes, radio buttons and pictures use the window roles.
    switch (kind) {
    case Button:
    case Combo:
        return {QPalette::ButtonText, QPalette::Button};
    case Edit:
        return {QPalette::Text, QPalette::Base};
    default:
        return {QPalette::WindowText, QPalette::Window};
    }
}

QString CaptionOf(QWidget* control)
{
    // QLabel is tried before QAbstractButton. Any other widget, such as a combo box or a picture,
    // gives an empty string; combo rows set no caption, so this never decides a test.
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* group = qobject_cast<QGroupBox*>(control))
        return group->title();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return {};
}

// Child widgets of a parent, bottom to top as they are drawn.
QStringList DrawingOrder(const QWidget* parent)
{
    QStringList order;
    // For widgets, children() is in stacking order, with the last child on top. Child top-level
    // windows are left out because they are not drawn inside the parent.
    for (QObject* child : parent->children())
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            order << child->objectName();
    return order;
}

QSet<QRgb> ColoursIn(const QImage& image)
{
    // Collects the distinct pixel values; the icon test counts them.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours;
}

}   // namespace

// Lets a pointer to a row travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(const TExpected*)

class TestLayouts : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    // QTest calls init() before every test function runs, so each test starts from a freshly
    // initialised application.
    void init() { app.Initialize(); }

    void controlMatchesItsLayoutRow_data()
    {
        QTest::addColumn<const TExpected*>("row");
        // Each row is named after edition, window and control, for example "plain Form1 Image4".
        // That name is what a failure report shows.
        for (const TExpected& row : AllControls())
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2 %3").arg(row.Edition, row.Window, row.Name)))
                << &row;
    }

    void controlMatchesItsLayoutRow()
    {
        QFETCH(const TExpected*, row);
        const TForm form(WindowOf(row->Edition, row->Window));
        QWidget* control = form.Control(row->Name);

        QCOMPARE(control->metaObject()->className(), ClassOf(row->Kind));
        QCOMPARE(control->parentWidget()->objectName(), QString::fromUtf8(row->Parent));
        // For a label sized to its text, only its top-left is compared. It must have AutoSize set,
        // and its size must equal its sizeHint, so the zero size in the table is never compared.
        if (row->SizedToText) {
            QCOMPARE(control->pos(), row->Place.topLeft());
            QVERIFY(qobject_cast<TLabel*>(control)->AutoSize());
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->geometry(), row->Place);
        }
        // isVisibleTo(parent) looks at the control's own hidden state relative to its parent, so
        // it works even though the form is never shown.
        QCOMPARE(control->isVisibleTo(control->parentWidget()), row->Visible);
        if (row->Caption)
            QCOMPARE(CaptionOf(control), QString::fromUtf8(row->Caption));

        // Pictures leave Family null, so their font is not checked.
        if (row->Face.Family) {
            const QFont font = control->font();
            QCOMPARE(font.family(), QString::fromUtf8(row->Face.Family));
            QCOMPARE(font.pixelSize(), row->Face.Pixels);
            QCOMPARE(font.bold(), row->Face.Bold);
            QCOMPARE(font.italic(), row->Face.Italic);
        }
        const auto [textRole, backRole] = RolesOf(row->Kind);
        if (row->Text != Unset)
            QCOMPARE(control->palette().color(textRole), ColourOf(row->Text));
        if (row->Back != Unset)
            QCOMPARE(control->palette().color(backRole), ColourOf(row->Back));

        if (auto* picture = qobject_cast<TPictureControl*>(control)) {
            // Builds the fit mode from the three switches: Proportional with Center gives "PC",
            // Stretch alone gives "S", and no switch at all is written "N".
            const QString mode = QString(picture->Stretch() ? "S" : "") +
                                 (picture->Proportional() ? "P" : "") +
                                 (picture->Center() ? "C" : "");
            QCOMPARE(mode.isEmpty() ? QStringLiteral("N") : mode, QString::fromUtf8(row->Mode));
            QCOMPARE(picture->HasPicture(), row->BuiltInPicture);
            // A built-in picture is expected to fill its whole control, from the origin to the
            // row's size. Image5 is an example: it is stretched over 769×585.
            if (row->BuiltInPicture)
                QCOMPARE(picture->FittedRect(), QRect(QPoint(0, 0), row->Place.size()));
        }
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->property(DefaultButtonProperty).toBool(), row->Default);
        if (auto* radio = qobject_cast<QRadioButton*>(control))
            QCOMPARE(radio->isChecked(), row->Checked);
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QCOMPARE(combo->maxVisibleItems(), row->Rows);
            // Answer lists must be pick-only; an editable combo would let free text in.
            QVERIFY(!combo->isEditable());
        }
    }

    void windowMatchesItsLayout_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("fontFamily");
        QTest::addColumn<int>("fontPixels");
        QTest::addColumn<bool>("boldItalic");
        QTest::addColumn<QStringList>("tabOrder");

        const QColor black(0, 0, 0), navy(0, 0, 128);
        // Both start pages share this Tab chain, which runs across both views.
        const QStringList startTabs{"RadioButton1", "RadioButton2", "Button1", "Button2",
                                    "Button3"};
        // The quiz windows differ in Tab order: the themed one starts at Edit1, the plain one at
        // ComboBox1, matching each layout's tab orders.
        QTest::newRow("themed quiz window")
            << "themed"
            << "Form1"
            << "Verdilo" << QSize(768, 579) << black << Times16.Family << 16 << true
            << QStringList{"Edit1", "ComboBox1", "BitBtn1"};
        QTest::newRow("themed start page")
            << "themed"
            << "Form2"
            << "Start page" << QSize(479, 160) << navy << Sans11.Family << 11 << false << startTabs;
        QTest::newRow("plain quiz window")
            << "plain"
            << "Form1"
            << "Verdilo" << QSize(770, 579) << black << Times16.Family << 16 << true
            << QStringList{"ComboBox1", "Edit1", "BitBtn1"};
        QTest::newRow("plain start page") << "plain"
                                          << "Form2"
                                          << "Start page" << QSize(386, 157) << black
                                          << Sans11.Family << 11 << false << startTabs;
    }

    void windowMatchesItsLayout()
    {
        QFETCH(QString, edition);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QSize, clientSize);
        QFETCH(QColor, colour);
        QFETCH(QString, fontFamily);
        QFETCH(int, fontPixels);
        QFETCH(bool, boldItalic);
        QFETCH(QStringList, tabOrder);

        const TForm form(WindowOf(edition, window));
        QCOMPARE(form.objectName(), window);
        QCOMPARE(form.windowTitle(), caption);
        // The form widget's own size is compared with the layout's client width and height.
        QCOMPARE(form.size(), clientSize);
        QCOMPARE(form.palette().color(QPalette::Window), colour);
        QCOMPARE(form.font().family(), fontFamily);
        QCOMPARE(form.font().pixelSize(), fontPixels);
        QCOMPARE(form.font().bold(), boldItalic);
        QCOMPARE(form.font().italic(), boldItalic);
        // The window's text colour stays the desktop's, even though the window font carries a
        // colour.
        QCOMPARE(form.palette().color(QPalette::WindowText),
                 QApplication::palette().color(QPalette::WindowText));

        // Both images are brought to ARGB32, so a difference in format alone cannot fail the
        // comparison.
        const QImage icon = QImage(IconOf(edition)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!icon.isNull());
        // The window icon is drawn at 32×32, the size the icon test requires of the resource.
        const QImage shown = form.windowIcon().pixmap(QSize(32, 32)).toImage();
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), icon);

        // Round the focus chain once from the window itself, which is where Tab starts, keeping
        // the controls Tab stops at.
        QStringList chain;
        // Goes round the chain until it comes back to the form. It keeps only widgets that take
        // Tab focus, so labels, group boxes and pictures drop out, and visibility is not
        // considered.
        for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
        QCOMPARE(chain, tabOrder);
    }

    void childrenAreDrawnPicturesAndLabelsBeneath_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QStringList>("bottomToTop");

        const QStringList difficulty{"RadioButton1", "RadioButton2", "Button1"};
        const QStringList result{"Label1", "Button2", "Button3"};
        // The themed quiz window keeps almost every control at top level. Its pictures and labels
        // come first, in that listed order, and the inputs are drawn above them.
        QTest::newRow("themed quiz window")
            << "themed"
            << "Form1"
            << "Form1"
            << QStringList{"Image5", "Image3",    "Image1", "Image4",    "Label1", "Label6",
                           "Image2", "GroupBox3", "Edit1",  "ComboBox1", "BitBtn1"};
        QTest::newRow("themed wrong-answer panel")
            << "themed"
            << "Form1"
            << "GroupBox3" << QStringList{"Label3", "Label7"};
        QTest::newRow("themed start page")
            << "themed"
            << "Form2"
            << "Form2" << QStringList{"Image1", "GroupBox1", "GroupBox2"};
        QTest::newRow("themed difficulty view") << "themed"
                                                << "Form2"
                                                << "GroupBox1" << difficulty;
        QTest::newRow("themed result view") << "themed"
                                            << "Form2"
                                            << "GroupBox2" << result;
        // The plain quiz window has only its four group boxes at top level; their contents are
        // checked in the rows that follow.
        QTest::newRow("plain quiz window")
            << "plain"
            << "Form1"
            << "Form1" << QStringList{"GroupBox1", "GroupBox2", "GroupBox3", "GroupBox4"};
        QTest::newRow("plain picture group")
            << "plain"
            << "Form1"
            << "GroupBox1" << QStringList{"Image1", "Image2", "Image3"};
        QTest::newRow("plain answer group")
            << "plain"
            << "Form1"
            << "GroupBox2" << QStringList{"Label1", "Label6", "ComboBox1", "Edit1", "BitBtn1"};
        QTest::newRow("plain wrong-answer panel") << "plain"
                                                  << "Form1"
                                                  << "GroupBox3" << QStringList{"Label3", "Label7"};
        QTest::newRow("plain tall picture group") << "plain"
                                                  << "Form1"
                                                  << "GroupBox4" << QStringList{"Image4"};
        QTest::newRow("plain start page") << "plain"
                                          << "Form2"
                                          << "Form2" << QStringList{"GroupBox1", "GroupBox2"};
        QTest::newRow("plain difficulty view") << "plain"
                                               << "Form2"
                                               << "GroupBox1" << difficulty;
        QTest::newRow("plain result view") << "plain"
                                           << "Form2"
                                           << "GroupBox2" << result;
    }

    void childrenAreDrawnPicturesAndLabelsBeneath()
    {
        QFETCH(QString, edition);
        QFETCH(QString, window);
        QFETCH(QString, parent);
        QFETCH(QStringList, bottomToTop);

        const TForm form(WindowOf(edition, window));
        // When the parent is the window's own name, the form itself is the host.
        const QWidget* host = parent == window ? &form : form.Control(parent.toStdString());
        QCOMPARE(DrawingOrder(host), bottomToTop);
    }

    void longRightNameStaysInsideThePanel_data()
    {
        QTest::addColumn<QString>("edition");
        QTest::newRow("themed") << "themed";
        QTest::newRow("plain") << "plain";
    }

    void longRightNameStaysInsideThePanel()
    {
        QFETCH(QString, edition);
        const TForm form(WindowOf(edition, "Form1"));
        auto* name = form.Find<TLabel>("Label3");
        // The width before the caption is set, which the growth check compares against.
        const int before = name->width();
        name->SetCaption(QStringLiteral("Hrách setý polní zelenosemenný"));
        // The label must stay at (8, 24) and grow only to the right, and its right edge must stay
        // inside the panel. The panel is 753 wide in the themed layout and 537 in the plain one.
        // On failure, the message shows the right edge reached.
        QCOMPARE(name->pos(), QPoint(8, 24));
        QVERIFY(name->width() > before);
        QVERIFY2(name->geometry().right() < form.Find<QGroupBox>("GroupBox3")->width(),
                 qPrintable(QString::number(name->geometry().right())));
    }

    void iconsAreSmallSixteenColourPicturesOfTheirOwn()
    {
        const QImage themed(IconOf("themed")), plain(IconOf("plain"));
        // Each icon must load, be 32×32, and hold between 3 and 16 distinct colours. The two
        // editions' icons must also differ from each other.
        for (const QImage& icon : {themed, plain}) {
            QVERIFY(!icon.isNull());
            QCOMPARE(icon.size(), QSize(32, 32));
            QVERIFY(ColoursIn(icon).size() <= 16);
            QVERIFY(ColoursIn(icon).size() > 2);
        }
        QVERIFY(themed.convertToFormat(QImage::Format_ARGB32) !=
                plain.convertToFormat(QImage::Format_ARGB32));
    }

    // The strip made beforehand is the background as the control scales it, pixel for pixel,
    // and the start page shows it without a decode.
    void startPageStripIsTheBackgroundAsItsControlScalesIt()
    {
        const TFormSpec& page = ThemedStartPage();
        // The strip is the first control whose Drawn is not empty.
        const auto stripRow = std::find_if(page.Controls.begin(), page.Controls.end(),
                                           [](const TControlSpec& c) { return !c.Drawn.empty(); });
        QVERIFY(stripRow != page.Controls.end());
        // The reference image: the built-in picture is fitted into the control with the row's own
        // switches, and then passed through KeepDrawnPart at scale 1.
        const TJpegPicture background = BuiltInPicture(stripRow->Picture);
        const QRect control(0, 0, stripRow->Width, stripRow->Height);
        const TFitRect fit =
            FitPicture(background.Width(), background.Height(), stripRow->Width, stripRow->Height,
                       {stripRow->Stretch, stripRow->Proportional, stripRow->Center});
        const QRect fitted(fit.Left, fit.Top, fit.Width, fit.Height);
        const QImage scaled = KeepDrawnPart(background, fitted, control, 1).Image;
        // Drawn is read as the path of the premade PNG. It is loaded and converted to RGB32 so it
        // can be compared with the reference.
        const QImage made =
            QImage(QString::fromUtf8(stripRow->Drawn.data(), stripRow->Drawn.size()), "PNG")
                .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(made.size(), scaled.size());
        // The failure message says which build target remakes the strip.
        QVERIFY2(made == scaled,
                 "strip.png is out of date: cmake --build BUILD --target themed-strip");

        TForm form(page);
        auto* strip = form.Find<TPictureControl>(stripRow->Name);
        // Rendering into an RGB32 image of the control's size shows exactly what the start page
        // draws. DrawnAhead must be true, so the control is showing the premade image.
        QImage shown(strip->size(), QImage::Format_RGB32);
        strip->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
        QCOMPARE(strip->DrawnAhead(), true);
        QCOMPARE(shown, scaled);
    }
};

// QTEST_MAIN supplies main and the application object. The moc include is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
