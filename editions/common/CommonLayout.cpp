/*
 * Builds the start-page control list both editions share. The caller's controls come first, then
 * the difficulty view and the result view. Both views are group boxes at (left, 24) with the same
 * 337×105 size, filled with the page's face colour, so one lies exactly over the other. The result
 * view starts hidden. Two fonts kept local to this file serve only this page: the push-button
 * captions and the red result text.
 */
#include "CommonLayout.h"

namespace {

// Standard push buttons keep the desktop's button-text colour whatever their font says.
constexpr TFontSpec T16Button{"Times New Roman", 16, fsBoldItalic, clBtnText};
// The only Arial face and the only red text in the layouts; the start page's result label uses it.
constexpr TFontSpec Result{"Arial", 21, fsBoldItalic, clRed};

}   // namespace

// The layout is laid out by hand, a control a row.
// clang-format off
std::vector<TControlSpec> StartPageControls(int left, TColor face,
                                            std::initializer_list<TControlSpec> beneath)
{
    // Controls passed in as beneath come ahead of both views in the list. The layout tests expect
    // this order when they check the start page's children from bottom to top.
    std::vector<TControlSpec> controls(beneath);
    // Button1 and Button3 are both Default, but they sit in different views, and GroupBox2 starts
    // hidden. Tab orders 0 to 4 run across both views. Label1 has zero width and height with
    // AutoSize set, so its size comes from whatever text it is given later.
    controls.insert(controls.end(), {
        {.Kind = ckGroupBox, .Name = "GroupBox1", .Parent = {}, .Left = left, .Top = 24,
         .Width = 337, .Height = 105, .Caption = "   Obtížnost   ", .Font = T16W,
         .Background = face},
        {.Kind = ckRadioButton, .Name = "RadioButton1", .Parent = "GroupBox1", .Left = 16,
         .Top = 32, .Width = 113, .Height = 17, .Caption = "Začátečník", .Font = T16W,
         .Checked = true, .TabOrder = 0},
        {.Kind = ckRadioButton, .Name = "RadioButton2", .Parent = "GroupBox1", .Left = 16,
         .Top = 72, .Width = 113, .Height = 17, .Caption = "Pokročilý", .Font = T16W,
         .TabOrder = 1},
        {.Kind = ckButton, .Name = "Button1", .Parent = "GroupBox1", .Left = 248, .Top = 72,
         .Width = 75, .Height = 25, .Caption = "OK", .Font = T16Button, .Default = true,
         .TabOrder = 2},
        {.Kind = ckGroupBox, .Name = "GroupBox2", .Parent = {}, .Left = left, .Top = 24,
         .Width = 337, .Height = 105, .Caption = "        ", .Font = T16W, .Background = face,
         .Visible = false,
         .AccessibleName = "Výsledek"},
        {.Kind = ckLabel, .Name = "Label1", .Parent = "GroupBox2", .Left = 24, .Top = 32,
         .Width = 0, .Height = 0, .Font = Result, .AutoSize = true},
        {.Kind = ckButton, .Name = "Button2", .Parent = "GroupBox2", .Left = 248, .Top = 72,
         .Width = 75, .Height = 25, .Caption = "Konec", .Font = T16Button, .TabOrder = 3},
        {.Kind = ckButton, .Name = "Button3", .Parent = "GroupBox2", .Left = 160, .Top = 72,
         .Width = 75, .Height = 25, .Caption = "Znovu", .Font = T16Button, .Default = true,
         .TabOrder = 4},
    });
    return controls;
}
// clang-format on
