/*
 * Holds the plain edition's two window layouts as function-local statics, built on the first call
 * and then returned by reference, and pairs them into the edition object. The quiz window nests
 * everything in four group boxes, so each control's position is relative to its box. The start
 * page is only the shared start-page controls at left 24, with nothing beneath them.
 */
#include "PlainLayout.h"

#include "CommonLayout.h"

namespace {

// Both windows use this icon resource. The layout test loads the same path and compares it pixel
// for pixel with each window's icon.
constexpr std::string_view Icon = ":/plain/icon.xpm";

}   // namespace

// The layouts are laid out by hand, a control a row.
// clang-format off
const TFormSpec& PlainQuizWindow()
{
    // Built once on the first call and kept for the life of the program, so every caller gets the
    // same object. Image3 sets no fit switches, while Image1, Image2 and Image4 are proportional
    // and centred. Image3 sits in GroupBox1 at (24, 240), which puts it at (48, 272) in the client
    // area. GroupBox3 sits at y 240 in the client area, inside GroupBox1's span, and is hidden at
    // first. The tab orders 0, 1, 2 give the Tab chain ComboBox1, Edit1, BitBtn1. Label6 starts
    // empty and sizes itself to its text.
    static const TFormSpec layout{
        .Name = "Form1",
        .Caption = "Verdilo",
        .ClientWidth = 770,
        .ClientHeight = 579,
        .Color = clBlack,
        .Font = QuizWindowFont,
        .Icon = Icon,
        .Controls = {
            {.Kind = ckGroupBox, .Name = "GroupBox1", .Parent = {}, .Left = 24, .Top = 32,
             .Width = 505, .Height = 513, .Caption = "  Externí zdroje   ", .Font = T16W,
             .Background = clBlack},
            {.Kind = ckPicture, .Name = "Image1", .Parent = "GroupBox1", .Left = 16, .Top = 16,
             .Width = 233, .Height = 233, .Proportional = true, .Center = true,
             .AccessibleName = "Obrázek semínka 1"},
            {.Kind = ckPicture, .Name = "Image2", .Parent = "GroupBox1", .Left = 256, .Top = 16,
             .Width = 233, .Height = 233, .Proportional = true, .Center = true,
             .AccessibleName = "Obrázek semínka 2"},
            {.Kind = ckPicture, .Name = "Image3", .Parent = "GroupBox1", .Left = 24, .Top = 240,
             .Width = 460, .Height = 260,
             .AccessibleName = "Obrázek semínka 3"},
            // The answer group: a caption of eight spaces, in the quiz window's own font and
            // colour.
            {.Kind = ckGroupBox, .Name = "GroupBox2", .Parent = {}, .Left = 560, .Top = 32,
             .Width = 185, .Height = 177, .Caption = "        ", .Background = clBlack,
             .AccessibleName = "Odpověď"},
            {.Kind = ckLabel, .Name = "Label1", .Parent = "GroupBox2", .Left = 16, .Top = 16,
             .Width = 40, .Height = 19, .Caption = "Název", .Font = T16W,
             .Background = clBlack, .AutoSize = true},
            {.Kind = ckLabel, .Name = "Label6", .Parent = "GroupBox2", .Left = 16, .Top = 136,
             .Width = 0, .Height = 0, .Font = T16W, .Background = clBlack, .AutoSize = true},
            // ComboBox1 and Edit1 share one place; the level decides which one shows.
            {.Kind = ckComboBox, .Name = "ComboBox1", .Parent = "GroupBox2", .Left = 8,
             .Top = 40, .Width = 169, .Height = 24, .Font = T13W, .Background = clBlack,
             .Visible = false, .Border = bdSunken, .DropDownRows = 30, .TabOrder = 0,
             .AccessibleName = "Název semínka"},
            {.Kind = ckEdit, .Name = "Edit1", .Parent = "GroupBox2", .Left = 8, .Top = 40,
             .Width = 169, .Height = 24, .Font = T13B, .Background = clWhite,
             .Visible = false, .Border = bdSunken, .TabOrder = 1,
             .AccessibleName = "Název semínka"},
            {.Kind = ckButton, .Name = "BitBtn1", .Parent = "GroupBox2", .Left = 96, .Top = 128,
             .Width = 75, .Height = 25, .Caption = "OK", .Font = T16W, .Default = true,
             .TabOrder = 2},
            // The wrong-answer panel, across the middle of the picture group when shown.
            {.Kind = ckGroupBox, .Name = "GroupBox3", .Parent = {}, .Left = 8, .Top = 240,
             .Width = 537, .Height = 89, .Caption = "", .Font = T16W, .Background = clBlack,
             .Visible = false,
             .AccessibleName = "Chybná odpověď"},
            {.Kind = ckLabel, .Name = "Label3", .Parent = "GroupBox3", .Left = 8, .Top = 24,
             .Width = 0, .Height = 0, .Font = T16W, .Background = clBlack, .AutoSize = true},
            {.Kind = ckLabel, .Name = "Label7", .Parent = "GroupBox3", .Left = 8, .Top = 0,
             .Width = 0, .Height = 0, .Caption = "  Chyb: ", .Font = T16W,
             .Background = clBlack, .AutoSize = true},
            {.Kind = ckGroupBox, .Name = "GroupBox4", .Parent = {}, .Left = 560, .Top = 224,
             .Width = 185, .Height = 321, .Caption = "        ", .Background = clBlack,
             .AccessibleName = "Obrázek na výšku"},
            {.Kind = ckPicture, .Name = "Image4", .Parent = "GroupBox4", .Left = 8, .Top = 16,
             .Width = 169, .Height = 300, .Proportional = true, .Center = true,
             .AccessibleName = "Obrázek semínka 4"},
        },
    };
    return layout;
}

const TFormSpec& PlainStartPage()
{
    // The window's black also goes to StartPageControls as the face colour, so both views are
    // black. No controls are passed beneath, unlike a page that puts a picture under the views.
    static const TFormSpec layout{
        .Name = "Form2",
        .Caption = "Start page",
        .ClientWidth = 386,
        .ClientHeight = 157,
        .Color = clBlack,
        .Font = StartPageFont,
        .Icon = Icon,
        .Controls = StartPageControls(24, clBlack),
    };
    return layout;
}

const TEdition& PlainEdition()
// clang-format on
{
    // The quiz window comes first and the start page second. The layout tests read them back
    // through the edition, so pairing the windows the wrong way round fails there. Function-local
    // static initialisation runs only once, even when first calls happen at the same time.
    static const TEdition edition{PlainQuizWindow(), PlainStartPage()};
    return edition;
}
