#pragma once

#include <string_view>
#include <vector>

// A window described as data: every control with its kind, parent, place, size, caption, font,
// colours and visibility, in creation order. Each edition of the program is a set of these.

enum TControlKind { ckPicture, ckLabel, ckGroupBox, ckButton, ckRadioButton, ckEdit, ckComboBox };

// Named colours; clWindowText, clBtnFace and clBtnText are the desktop's current ones, clNone
// leaves the control transparent (labels) or the window default.
enum TColor { clNone, clBlack, clNavy, clWhite, clRed, clWindowText, clBtnFace, clBtnText };

enum TFontStyle { fsRegular = 0, fsBold = 1, fsItalic = 2, fsBoldItalic = 3 };

// A font by its em size in pixels ("character height without internal leading").
struct TFontSpec {
    std::string_view Family;
    int PixelSize = 0;
    TFontStyle Style = fsRegular;
    TColor Color = clWindowText;
};

enum TBorder { bdNone, bdFlat, bdSunken };

struct TControlSpec {
    TControlKind Kind;
    std::string_view Name;
    std::string_view Parent;   // empty: the window itself
    int Left, Top, Width, Height;
    std::string_view Caption = {};   // UTF-8, spaces exactly as shown
    TFontSpec Font = {};             // empty Family: the window's default font
    TColor Background = clNone;
    bool Visible = true;
    // Picture switches.
    bool Stretch = false, Proportional = false, Center = false;
    std::string_view Picture =
        {};   // a built-in JPEG resource path, e.g. ":/themed/background.jpg"
    // The picture as the control draws it at one device pixel a logical one, made beforehand
    // from Picture by the control's own scaling (a PNG resource): a start needs no decode of it.
    std::string_view Drawn = {};
    bool AutoSize = false;       // labels that grow with their text from their top-left corner
    bool Default = false;        // the button Enter presses
    bool Checked = false;        // radio buttons
    TBorder Border = bdSunken;   // text boxes and lists
    int DropDownRows = 0;        // lists: rows shown when open
    int TabOrder = -1;           // focusable controls, 0 first; -1 for none
    // What a screen reader calls the control; by default its caption, or for controls without
    // one their name. Labels and buttons are read by their current text.
    std::string_view AccessibleName = {};
    // Drawn only: assistive technology is not shown it (a background picture).
    bool Decorative = false;
    // Where a screen reader meets the control among its siblings, 1 first; 0 keeps the
    // creation order, after the numbered ones.
    int ReadingOrder = 0;
};

struct TFormSpec {
    std::string_view Name;   // object name of the window, e.g. "Form1"
    std::string_view Caption;
    int ClientWidth, ClientHeight;
    TColor Color;
    TFontSpec Font;                       // default font of every control without its own
    std::string_view Icon;                // resource path of the program icon
    std::vector<TControlSpec> Controls;   // back to front, in creation order
};
