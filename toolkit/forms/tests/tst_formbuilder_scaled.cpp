/*
 * Checks that a layout given in 96-dpi units is scaled when Qt runs at a device pixel ratio of 2:
 * the 479 by 160 form grabs as 958 by 320 device pixels, and its 75 by 25 button as 150 by 50.
 */
#include "Application.h"
#include "Form.h"

#include <QPushButton>
#include <QTest>

// Layouts are given at 96 dpi; Qt's high-DPI scaling sizes everything in proportion.
class TestScaledForm : public QObject {
    Q_OBJECT

private slots:
    void windowAtScaleFactorTwoIsTwiceTheSize()
    {
        TApplication app;
        app.Initialize();
        const TFormSpec layout{.Name = "Form8",
                               .Caption = "Scaled",
                               .ClientWidth = 479,
                               .ClientHeight = 160,
                               .Color = clNavy,
                               .Font = {"MS Sans Serif", 11, fsRegular, clWindowText},
                               .Icon = {},
                               .Controls = {{.Kind = ckButton,
                                             .Name = "Button1",
                                             .Parent = {},
                                             .Left = 248,
                                             .Top = 72,
                                             .Width = 75,
                                             .Height = 25,
                                             .Caption = "OK"}}};
        TForm form(layout);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The ratio of 2 comes from the environment the test runs in, such as Qt's
        // QT_SCALE_FACTOR, and the size checks below hold only with it.
        QCOMPARE(form.devicePixelRatioF(), 2.0);
        // grab() returns a pixmap in device pixels, so each logical size comes out doubled.
        QCOMPARE(form.grab().size(), QSize(958, 320));
        QCOMPARE(form.Find<QPushButton>("Button1")->grab().size(), QSize(150, 50));
    }
};

QTEST_MAIN(TestScaledForm)
#include "tst_formbuilder_scaled.moc"
