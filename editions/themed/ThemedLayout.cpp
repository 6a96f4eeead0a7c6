#include "ThemedLayout.h"

namespace {

constexpr std::string_view Icon = ":/themed/icon.xpm";
constexpr std::string_view Background = ":/themed/background.jpg";

constexpr TFontSpec T16W{"Times New Roman", 16, fsBoldItalic, clWhite};
constexpr TFontSpec T15W{"Times New Roman", 15, fsBoldItalic, clWhite};
constexpr TFontSpec T16B{"Times New Roman", 16, fsBoldItalic, clBlack};
constexpr TFontSpec T16N{"Times New Roman", 16, fsBoldItalic, clNavy};
// Standard push buttons keep the desktop's button-text colour whatever their font says.
constexpr TFontSpec T16Button{"Times New Roman", 16, fsBoldItalic, clBtnText};
constexpr TFontSpec Result{"Arial", 21, fsBoldItalic, clRed};

} // namespace

const TFormSpec& ThemedQuizWindow()
{
    static const TFormSpec spec{
        .Name = "Form1",
        .Caption = "Verdilo",
        .ClientWidth = 768,
        .ClientHeight = 579,
        .Color = clBlack,
        .Font = {"Times New Roman", 16, fsBoldItalic, clWindowText},
        .Icon = Icon,
        .Controls = {
            // A pixel wider and six taller than the client area; the window cuts it off.
            {.Kind = ckPicture, .Name = "Image5", .Parent = {}, .Left = 0, .Top = 0,
             .Width = 769, .Height = 585, .Stretch = true, .Picture = Background},
            {.Kind = ckPicture, .Name = "Image3", .Parent = {}, .Left = 8, .Top = 304,
             .Width = 460, .Height = 260},
            {.Kind = ckPicture, .Name = "Image1", .Parent = {}, .Left = 192, .Top = 328,
             .Width = 233, .Height = 233, .Proportional = true, .Center = true},
            {.Kind = ckPicture, .Name = "Image4", .Parent = {}, .Left = 584, .Top = 264,
             .Width = 169, .Height = 297, .Proportional = true},
            {.Kind = ckLabel, .Name = "Label1", .Parent = {}, .Left = 584, .Top = 8,
             .Width = 40, .Height = 19, .Caption = "Název", .Font = T16W,
             .Background = clNavy, .AutoSize = true},
            {.Kind = ckLabel, .Name = "Label6", .Parent = {}, .Left = 576, .Top = 80,
             .Width = 0, .Height = 0, .Font = T16W, .Background = clNavy, .AutoSize = true},
            {.Kind = ckPicture, .Name = "Image2", .Parent = {}, .Left = 344, .Top = 328,
             .Width = 233, .Height = 233, .Proportional = true, .Center = true},
            // The wrong-answer panel: an empty caption, but the frame is drawn.
            {.Kind = ckGroupBox, .Name = "GroupBox3", .Parent = {}, .Left = 8, .Top = 528,
             .Width = 753, .Height = 49, .Caption = "", .Font = T16W, .Background = clNavy,
             .Visible = false},
            {.Kind = ckLabel, .Name = "Label3", .Parent = "GroupBox3", .Left = 8, .Top = 24,
             .Width = 0, .Height = 0, .Font = T16W, .Background = clNavy, .AutoSize = true},
            {.Kind = ckLabel, .Name = "Label7", .Parent = "GroupBox3", .Left = 8, .Top = 0,
             .Width = 0, .Height = 0, .Caption = "  Chyb: ", .Font = T16W,
             .Background = clNavy, .AutoSize = true},
            // Edit1 and ComboBox1 share one place; the level decides which one shows.
            {.Kind = ckEdit, .Name = "Edit1", .Parent = {}, .Left = 584, .Top = 32,
             .Width = 169, .Height = 25, .Font = T16B, .Background = clWhite,
             .Visible = false, .Border = bdFlat, .TabOrder = 0},
            {.Kind = ckComboBox, .Name = "ComboBox1", .Parent = {}, .Left = 584, .Top = 32,
             .Width = 169, .Height = 26, .Font = T15W, .Background = clNavy,
             .Visible = false, .Border = bdSunken, .DropDownRows = 30, .TabOrder = 1},
            {.Kind = ckButton, .Name = "BitBtn1", .Parent = {}, .Left = 680, .Top = 72,
             .Width = 75, .Height = 25, .Caption = "OK", .Font = T16N, .Default = true,
             .TabOrder = 2},
        },
    };
    return spec;
}

const TFormSpec& ThemedStartPage()
{
    static const TFormSpec spec{
        .Name = "Form2",
        .Caption = "Start page",
        .ClientWidth = 479,
        .ClientHeight = 160,
        .Color = clNavy,
        .Font = {"MS Sans Serif", 11, fsRegular, clWindowText},
        .Icon = Icon,
        .Controls = {
            // Reaches two pixels past the right edge and one past the bottom, cut off there.
            {.Kind = ckPicture, .Name = "Image1", .Parent = {}, .Left = 360, .Top = 0,
             .Width = 121, .Height = 161, .Stretch = true, .Picture = Background},
            // The difficulty view and the result view lie over the same rectangle.
            {.Kind = ckGroupBox, .Name = "GroupBox1", .Parent = {}, .Left = 48, .Top = 24,
             .Width = 337, .Height = 105, .Caption = "   Obtížnost   ", .Font = T16W,
             .Background = clNavy},
            {.Kind = ckRadioButton, .Name = "RadioButton1", .Parent = "GroupBox1", .Left = 16,
             .Top = 32, .Width = 113, .Height = 17, .Caption = "Začátečník", .Font = T16W,
             .Checked = true, .TabOrder = 0},
            {.Kind = ckRadioButton, .Name = "RadioButton2", .Parent = "GroupBox1", .Left = 16,
             .Top = 72, .Width = 113, .Height = 17, .Caption = "Pokročilý", .Font = T16W,
             .TabOrder = 1},
            {.Kind = ckButton, .Name = "Button1", .Parent = "GroupBox1", .Left = 248,
             .Top = 72, .Width = 75, .Height = 25, .Caption = "OK", .Font = T16Button,
             .Default = true, .TabOrder = 2},
            {.Kind = ckGroupBox, .Name = "GroupBox2", .Parent = {}, .Left = 48, .Top = 24,
             .Width = 337, .Height = 105, .Caption = "        ", .Font = T16W,
             .Background = clNavy, .Visible = false},
            {.Kind = ckLabel, .Name = "Label1", .Parent = "GroupBox2", .Left = 24, .Top = 32,
             .Width = 0, .Height = 0, .Font = Result, .AutoSize = true},
            {.Kind = ckButton, .Name = "Button2", .Parent = "GroupBox2", .Left = 248,
             .Top = 72, .Width = 75, .Height = 25, .Caption = "Konec", .Font = T16Button,
             .TabOrder = 3},
            {.Kind = ckButton, .Name = "Button3", .Parent = "GroupBox2", .Left = 160,
             .Top = 72, .Width = 75, .Height = 25, .Caption = "Znovu", .Font = T16Button,
             .Default = true, .TabOrder = 4},
        },
    };
    return spec;
}

const TEdition& ThemedEdition()
{
    static const TEdition edition{ThemedQuizWindow(), ThemedStartPage()};
    return edition;
}
