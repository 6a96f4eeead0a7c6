/*
 * Describes the themed edition's two forms as data and bundles them into one edition. Each
 * function builds its layout once, in a function-local static, and returns a reference that stays
 * valid for the rest of the run. The quiz window puts every control straight onto a full-window
 * background picture. The start page takes the shared start-page controls and adds one picture
 * control showing a strip of that same background. ThemedEdition builds both layouts, quiz window
 * first, on its own first call.
 */
#include "ThemedLayout.h"

#include "CommonLayout.h"

namespace {

// Shared by both forms.
constexpr std::string_view Icon = ":/themed/icon.xpm";
// Shown by the quiz window's full-window picture and, stretched, by the start page's strip
// control. make-strip redraws strip.png from this picture and from that control's size and fit
// flags, so changing either means redrawing the strip.
constexpr std::string_view Background = ":/themed/background.jpg";
// The start page's strip of it, drawn beforehand (make-strip).
constexpr std::string_view Strip = ":/themed/strip.png";

}   // namespace

// The layouts are laid out by hand, a control a row.
// clang-format off
const TFormSpec& ThemedQuizWindow()
{
    // Built on the first call only; later calls return the same object. The four seed pictures
    // carry reading orders 1 to 4 and the background is marked decorative. Edit1 and ComboBox1
    // take tab orders 0 and 1, ahead of the OK button at 2.
    static const TFormSpec layout{
        .Name = "Form1",
        .Caption = "Verdilo",
        .ClientWidth = 768,
        .ClientHeight = 579,
        .Color = clBlack,
        .Font = QuizWindowFont,
        .Icon = Icon,
        .Controls = {
            // A pixel wider and six taller than the client area; the window cuts it off.
            {.Kind = ckPicture, .Name = "Image5", .Parent = {}, .Left = 0, .Top = 0,
             .Width = 769, .Height = 585, .Stretch = true, .Picture = Background,
             .AccessibleName = "Pozadí", .Decorative = true},
            {.Kind = ckPicture, .Name = "Image3", .Parent = {}, .Left = 8, .Top = 304,
             .Width = 460, .Height = 260,
             .AccessibleName = "Obrázek semínka 3", .ReadingOrder = 3},
            {.Kind = ckPicture, .Name = "Image1", .Parent = {}, .Left = 192, .Top = 328,
             .Width = 233, .Height = 233, .Proportional = true, .Center = true,
             .AccessibleName = "Obrázek semínka 1", .ReadingOrder = 1},
            {.Kind = ckPicture, .Name = "Image4", .Parent = {}, .Left = 584, .Top = 264,
             .Width = 169, .Height = 297, .Proportional = true,
             .AccessibleName = "Obrázek semínka 4", .ReadingOrder = 4},
            {.Kind = ckLabel, .Name = "Label1", .Parent = {}, .Left = 584, .Top = 8,
             .Width = 40, .Height = 19, .Caption = "Název", .Font = T16W,
             .Background = clNavy, .AutoSize = true},
            {.Kind = ckLabel, .Name = "Label6", .Parent = {}, .Left = 576, .Top = 80,
             .Width = 0, .Height = 0, .Font = T16W, .Background = clNavy, .AutoSize = true},
            {.Kind = ckPicture, .Name = "Image2", .Parent = {}, .Left = 344, .Top = 328,
             .Width = 233, .Height = 233, .Proportional = true, .Center = true,
             .AccessibleName = "Obrázek semínka 2", .ReadingOrder = 2},
            // The wrong-answer panel: an empty caption, but the frame is drawn.
            {.Kind = ckGroupBox, .Name = "GroupBox3", .Parent = {}, .Left = 8, .Top = 528,
             .Width = 753, .Height = 49, .Caption = "", .Font = T16W, .Background = clNavy,
             .Visible = false,
             .AccessibleName = "Chybná odpověď"},
            {.Kind = ckLabel, .Name = "Label3", .Parent = "GroupBox3", .Left = 8, .Top = 24,
             .Width = 0, .Height = 0, .Font = T16W, .Background = clNavy, .AutoSize = true},
            {.Kind = ckLabel, .Name = "Label7", .Parent = "GroupBox3", .Left = 8, .Top = 0,
             .Width = 0, .Height = 0, .Caption = "  Chyb: ", .Font = T16W,
             .Background = clNavy, .AutoSize = true},
            // Edit1 and ComboBox1 share one place; the level decides which one shows.
            {.Kind = ckEdit, .Name = "Edit1", .Parent = {}, .Left = 584, .Top = 32,
             .Width = 169, .Height = 25, .Font = T16B, .Background = clWhite,
             .Visible = false, .Border = bdFlat, .TabOrder = 0,
             .AccessibleName = "Název semínka"},
            {.Kind = ckComboBox, .Name = "ComboBox1", .Parent = {}, .Left = 584, .Top = 32,
             .Width = 169, .Height = 26, .Font = T15W, .Background = clNavy,
             .Visible = false, .Border = bdSunken, .DropDownRows = 30, .TabOrder = 1,
             .AccessibleName = "Název semínka"},
            {.Kind = ckButton, .Name = "BitBtn1", .Parent = {}, .Left = 680, .Top = 72,
             .Width = 75, .Height = 25, .Caption = "OK", .Font = T16N, .Default = true,
             .TabOrder = 2},
        },
    };
    return layout;
}

const TFormSpec& ThemedStartPage()
{
    // With Stretch set, the whole background, 1024 by 768 as make-background draws it, is squeezed
    // into the 121 by 161 control. make-strip computes the same fit to draw Strip.
    static const TFormSpec layout{
        .Name = "Form2",
        .Caption = "Start page",
        .ClientWidth = 479,
        .ClientHeight = 160,
        .Color = clNavy,
        .Font = StartPageFont,
        .Icon = Icon,
        // The strip runs two pixels past the right edge and one past the bottom, cut off there.
        .Controls = StartPageControls(48, clNavy,
            {{.Kind = ckPicture, .Name = "Image1", .Parent = {}, .Left = 360, .Top = 0,
              .Width = 121, .Height = 161, .Stretch = true, .Picture = Background,
              .Drawn = Strip, .AccessibleName = "Pozadí", .Decorative = true}}),
    };
    return layout;
}

const TEdition& ThemedEdition()
// clang-format on
{
    // The braced arguments are evaluated left to right, so the quiz window's static is built
    // before the start page's.
    static const TEdition edition{ThemedQuizWindow(), ThemedStartPage()};
    return edition;
}
