/*
 * Builds real TForm windows from the Sample layout and checks how a TFormSpec becomes widgets:
 * geometry, captions, parents by name, visibility, fonts, palettes, stacking, tab order, Enter
 * handling, centring and a fixed window that cannot be maximised. Every test builds its own form,
 * from Sample or from a copy with its control list replaced. Controls are looked up by name
 * through Find or Control, which throw std::logic_error for an unknown name or the wrong widget
 * type. A test that changes the application palette restores it before comparing, so later tests
 * see the desktop's colours.
 */
#include "Application.h"
#include "Form.h"
#include "FormBuilder.h"
#include "PictureControl.h"

#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// White bold italic Times at 16; that family may be missing, so the font test accepts any serif
// family in its place.
constexpr TFontSpec T16W{"Times New Roman", 16, fsBoldItalic, clWhite};
constexpr TFontSpec Sans11{"MS Sans Serif", 11, fsRegular, clWindowText};

// Has a group box that parents two radio buttons and two buttons by name, a picture, an auto-sized
// label, a hidden edit and a combo box in the edit's place. Button1 has TabOrder 3 and Button2 has
// 2, the reverse of their list order, which the tab test relies on.
const TFormSpec Sample{
    .Name = "Form7",
    .Caption = "Sample",
    .ClientWidth = 400,
    .ClientHeight = 200,
    .Color = clNavy,
    .Font = Sans11,
    .Icon = {},
    .Controls =
        {
            {.Kind = ckGroupBox,
             .Name = "GroupBox1",
             .Parent = {},
             .Left = 10,
             .Top = 20,
             .Width = 300,
             .Height = 150,
             .Caption = "   Obtížnost   ",
             .Font = T16W,
             .Background = clBlack},
            {.Kind = ckRadioButton,
             .Name = "RadioButton1",
             .Parent = "GroupBox1",
             .Left = 16,
             .Top = 32,
             .Width = 113,
             .Height = 17,
             .Caption = "Začátečník",
             .Font = T16W,
             .Checked = true,
             .TabOrder = 0},
            {.Kind = ckRadioButton,
             .Name = "RadioButton2",
             .Parent = "GroupBox1",
             .Left = 16,
             .Top = 72,
             .Width = 113,
             .Height = 17,
             .Caption = "Pokročilý",
             .Font = T16W,
             .TabOrder = 1},
            {.Kind = ckButton,
             .Name = "Button1",
             .Parent = "GroupBox1",
             .Left = 200,
             .Top = 72,
             .Width = 75,
             .Height = 25,
             .Caption = "OK",
             .Font = {"Times New Roman", 16, fsBoldItalic, clBtnText},
             .Default = true,
             .TabOrder = 3},
            {.Kind = ckButton,
             .Name = "Button2",
             .Parent = "GroupBox1",
             .Left = 120,
             .Top = 72,
             .Width = 75,
             .Height = 25,
             .Caption = "Konec",
             .TabOrder = 2},
            {.Kind = ckPicture,
             .Name = "Image1",
             .Parent = {},
             .Left = 0,
             .Top = 0,
             .Width = 50,
             .Height = 60,
             .Proportional = true,
             .Center = true},
            {.Kind = ckLabel,
             .Name = "Label1",
             .Parent = {},
             .Left = 320,
             .Top = 8,
             .Width = 40,
             .Height = 19,
             .Caption = "Název",
             .Font = T16W,
             .Background = clNavy,
             .AutoSize = true},
            {.Kind = ckEdit,
             .Name = "Edit1",
             .Parent = {},
             .Left = 320,
             .Top = 40,
             .Width = 70,
             .Height = 25,
             .Font = {"Times New Roman", 16, fsBoldItalic, clBlack},
             .Background = clWhite,
             .Visible = false,
             .TabOrder = 4},
            {.Kind = ckComboBox,
             .Name = "ComboBox1",
             .Parent = {},
             .Left = 320,
             .Top = 40,
             .Width = 70,
             .Height = 26,
             .Font = {"Times New Roman", 15, fsBoldItalic, clWhite},
             .Background = clNavy,
             .DropDownRows = 30,
             .TabOrder = 5},
        },
};

}   // namespace

class TestFormBuilder : public QObject {
    Q_OBJECT

    TApplication app;

private slots:
    void init() { app.Initialize(); }

    void controlsTakeTheirPlacesCaptionsAndVisibility()
    {
        TForm form(Sample);
        QCOMPARE(form.objectName(), QStringLiteral("Form7"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Sample"));
        QCOMPARE(form.size(), QSize(400, 200));
        // A fixed size: the minimum and maximum both equal the 400 by 200 client size.
        QCOMPARE(form.minimumSize(), form.maximumSize());
        const Qt::WindowFlags flags = form.windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

        auto* group = form.Find<QGroupBox>("GroupBox1");
        QCOMPARE(group->title(), QStringLiteral("   Obtížnost   "));
        QCOMPARE(group->geometry(), QRect(10, 20, 300, 150));
        auto* radio = form.Find<QRadioButton>("RadioButton1");
        // A parent given by name puts the radio inside the group, and its geometry is relative to
        // the group: (16,32), not (26,52) on the form.
        QCOMPARE(radio->parentWidget(), group);
        QCOMPARE(radio->geometry(), QRect(16, 32, 113, 17));
        QVERIFY(radio->isChecked());
        QVERIFY(!form.Find<QRadioButton>("RadioButton2")->isChecked());
        // isVisibleTo is used because the form itself is never shown here.
        QVERIFY(!form.Find<QLineEdit>("Edit1")->isVisibleTo(&form));
        QVERIFY(form.Find<QComboBox>("ComboBox1")->isVisibleTo(&form));
        QCOMPARE(form.Find<QComboBox>("ComboBox1")->maxVisibleItems(), 30);
        // An unknown name and a known name asked for as the wrong widget type both throw
        // std::logic_error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Control("Label9"));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, form.Find<QPushButton>("Label1"));
    }

    void fontsAreGivenByTheirEmSizeAndStandInWhenMissing()
    {
        TForm form(Sample);
        const QFont font = form.Find<TLabel>("Label1")->font();
        // The spec's 16 comes out as a pixel size of 16, not as a point size.
        QCOMPARE(font.pixelSize(), 16);
        QVERIFY(font.bold() && font.italic());
        // Times New Roman may not be installed, so Times New Roman or any family whose name
        // contains Serif passes.
        const QFontInfo serif(font);
        QVERIFY2(serif.family().contains("Serif") || serif.family() == "Times New Roman",
                 qPrintable(serif.family()));
        // Button2 has no font of its own and takes the form's 11-pixel font. The check passes a
        // family without Serif, or one with Sans even if it also says Serif.
        const QFontInfo sans(form.Find<QPushButton>("Button2")->font());
        QCOMPARE(sans.pixelSize(), 11);
        QVERIFY2(!sans.family().contains("Serif") || sans.family().contains("Sans"),
                 qPrintable(sans.family()));
    }

    void coloursAreTheNamedOnesOrTheDesktops()
    {
        TForm form(Sample);
        // clNavy comes out as (0,0,128), clWhite as (255,255,255) and clBlack as (0,0,0).
        QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 0, 128));
        auto* label = form.Find<TLabel>("Label1");
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 0, 128));
        // The label's Window colour is painted only because its background fills automatically.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(form.Find<QGroupBox>("GroupBox1")->palette().color(QPalette::Window),
                 QColor(0, 0, 0));
        QCOMPARE(form.Find<QLineEdit>("Edit1")->palette().color(QPalette::Base),
                 QColor(255, 255, 255));
        QCOMPARE(form.Find<QLineEdit>("Edit1")->palette().color(QPalette::Text), QColor(0, 0, 0));
        const QPalette desktop = QApplication::palette();
        // Button1 has no Background and its font colour is clBtnText, so its face and caption must
        // match the desktop palette.
        auto* button = form.Find<QPushButton>("Button1");
        QCOMPARE(button->palette().color(QPalette::Button), desktop.color(QPalette::Button));
        QCOMPARE(button->palette().color(QPalette::ButtonText),
                 desktop.color(QPalette::ButtonText));
    }

    // The answer button's caption keeps its font's colour only where it can be read on the
    // desktop's button face.
    void buttonCaptionIsReadableOnTheDesktopsFace_data()
    {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<int>("font");
        QTest::addColumn<QColor>("caption");
        // The desktop text of (20,20,20) is what the test puts into the palette; the first row
        // expects it because white is unreadable on light grey.
        const QColor light(240, 240, 240);
        const QColor desktopText(20, 20, 20);
        QTest::newRow("white on Windows' light grey: the desktop's button text")
            << light << int(clWhite) << desktopText;
        QTest::newRow("navy on light grey stays navy") << light << int(clNavy) << QColor(0, 0, 128);
        QTest::newRow("white on a dark face stays white")
            << QColor(40, 40, 40) << int(clWhite) << QColor(255, 255, 255);
    }
    void buttonCaptionIsReadableOnTheDesktopsFace()
    {
        QFETCH(QColor, face);
        QFETCH(int, font);
        QFETCH(QColor, caption);
        // The application palette is global. It is saved here and put back before QCOMPARE,
        // because a failed comparison returns from the function and would otherwise leave the
        // changed palette to later tests.
        const QPalette before = QApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::Button, face);
        desktop.setColor(QPalette::ButtonText, QColor(20, 20, 20));
        QApplication::setPalette(desktop);
        TFormSpec layout = Sample;
        layout.Controls = {{.Kind = ckButton,
                            .Name = "BitBtn1",
                            .Parent = {},
                            .Left = 0,
                            .Top = 0,
                            .Width = 75,
                            .Height = 25,
                            .Caption = "OK",
                            .Font = {"Times New Roman", 16, fsBoldItalic, TColor(font)}}};
        // The form is built and destroyed inside the lambda, so it is gone before the palette is
        // restored.
        const QColor shown = [&] {
            TForm form(layout);
            return form.Find<QPushButton>("BitBtn1")->palette().color(QPalette::ButtonText);
        }();
        QApplication::setPalette(before);
        QCOMPARE(shown, caption);
    }

    void labelSizedToTextGrowsFromItsTopLeftCorner()
    {
        TForm form(Sample);
        auto* label = form.Find<TLabel>("Label1");
        // An auto-sized label grows from its top-left corner: after a much longer caption it stays
        // at (320,8), ends up over four times its former width, and matches its size hint exactly.
        const QRect before = label->geometry();
        QCOMPARE(before.topLeft(), QPoint(320, 8));
        label->SetCaption(QStringLiteral("Hrách setý polní zelenosemenný"));
        QCOMPARE(label->pos(), QPoint(320, 8));
        QVERIFY(label->width() > before.width() * 4);
        QCOMPARE(label->width(), label->sizeHint().width());
    }

    void picturesAndLabelsLieBeneathFramedSiblings()
    {
        TForm form(Sample);
        QList<QString> order;
        // children() lists siblings from bottom to top. In Sample, Image1 and Label1 come after
        // GroupBox1, but they must end up below it, with the framed controls keeping their list
        // order. The radio buttons and buttons are the group's children, so they do not appear
        // here.
        for (QObject* child : form.children())
            if (child->isWidgetType())
                order << child->objectName();
        // Bottom to top.
        QCOMPARE(order, (QList<QString>{"Image1", "Label1", "GroupBox1", "Edit1", "ComboBox1"}));
    }

    void tabOrderFollowsTheLayout()
    {
        TForm form(Sample);
        QStringList chain;
        // Walks the focus chain once round from the form back to itself, keeping widgets that take
        // Tab focus. The expected order follows TabOrder, so Button2 (2) comes before Button1 (3),
        // and the hidden Edit1 still has its place.
        for (QWidget* w = form.nextInFocusChain(); w != &form; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                chain << w->objectName();
        QCOMPARE(chain, (QStringList{"RadioButton1", "RadioButton2", "Button2", "Button1", "Edit1",
                                     "ComboBox1"}));
    }

    void enterPressesTheFocusedButtonElseTheVisibleDefaultOne()
    {
        TForm form(Sample);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* ok = form.Find<QPushButton>("Button1");
        auto* konec = form.Find<QPushButton>("Button2");
        QSignalSpy okSpy(ok, &QPushButton::clicked), konecSpy(konec, &QPushButton::clicked);

        form.Find<QRadioButton>("RadioButton1")->setFocus();
        // Return on a radio button presses the default button, Button1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(okSpy.size(), 1);
        konec->setFocus();
        // With Konec focused, Enter presses Konec and not the default button.
        QTest::keyClick(konec, Qt::Key_Enter);
        QCOMPARE(konecSpy.size(), 1);
        QCOMPARE(okSpy.size(), 1);
        // Escape presses neither button, so the two counts still add up to 2.
        QTest::keyClick(konec, Qt::Key_Escape);
        QCOMPARE(konecSpy.size() + okSpy.size(), 2);

        // Hiding the group hides Button1, the only default button. EnterButton is then null, and
        // Return on the combo box presses nothing.
        form.Find<QGroupBox>("GroupBox1")->hide();
        form.Find<QComboBox>("ComboBox1")->setFocus();
        QCOMPARE(form.EnterButton(), nullptr);
        QTest::keyClick(form.Find<QComboBox>("ComboBox1"), Qt::Key_Return);
        QCOMPARE(okSpy.size(), 1);
    }

    void windowIsCentredAtItsFirstShowOnly()
    {
        TForm form(Sample);
        form.show();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint offset = form.frameGeometry().center() - area.center();
        // The frame's centre must lie within 2 pixels (Manhattan distance) of the available area's
        // centre, which allows for rounding.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QString("off by %1,%2").arg(offset.x()).arg(offset.y())));
        // After a hide and a move, showing again keeps (5,7): the form is centred at its first
        // show only.
        form.hide();
        form.move(5, 7);
        form.show();
        QCOMPARE(form.pos(), QPoint(5, 7));
    }

    // A title bar that offers maximising anyway (Qt's own on Wayland) leaves the window as it is.
    void windowIsNeverMaximised_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }
    void windowIsNeverMaximised()
    {
        QFETCH(int, state);
        TForm form(Sample);
        form.show();
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
        const QSize size = form.size();
        // The window flags never offer maximising, but a platform's own title bar may still ask
        // for it; setting the state directly does the same. QTRY waits until the form has returned
        // to the normal state, and its size must not change.
        form.setWindowState(Qt::WindowStates(state));
        QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
        QCOMPARE(form.size(), size);
    }

    void builtInPictureThatCannotBeFoundIsAnError()
    {
        TFormSpec layout = Sample;
        layout.Controls = {{.Kind = ckPicture,
                            .Name = "Image5",
                            .Parent = {},
                            .Left = 0,
                            .Top = 0,
                            .Width = 10,
                            .Height = 10,
                            .Stretch = true,
                            .Picture = ":/nowhere.jpg"}};
        // A resource path that does not exist makes building the form throw TPictureError.
        QVERIFY_THROWS_EXCEPTION(TPictureError, TForm{layout});
    }
};

QTEST_MAIN(TestFormBuilder)
#include "tst_formbuilder.moc"
