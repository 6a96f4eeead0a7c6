#pragma once

#include "FormLayout.h"

#include <initializer_list>
#include <vector>

// What both editions' layouts share: the named fonts, and the start page, whose editions
// differ only in where its two views sit and in its face colour.

inline constexpr TFontSpec T16W{"Times New Roman", 16, fsBoldItalic, clWhite};
inline constexpr TFontSpec T15W{"Times New Roman", 15, fsBoldItalic, clWhite};
inline constexpr TFontSpec T13W{"Times New Roman", 13, fsBoldItalic, clWhite};
inline constexpr TFontSpec T16B{"Times New Roman", 16, fsBoldItalic, clBlack};
inline constexpr TFontSpec T13B{"Times New Roman", 13, fsBoldItalic, clBlack};
inline constexpr TFontSpec T16N{"Times New Roman", 16, fsBoldItalic, clNavy};

inline constexpr TFontSpec QuizWindowFont{"Times New Roman", 16, fsBoldItalic, clWindowText};
inline constexpr TFontSpec StartPageFont{"MS Sans Serif", 11, fsRegular, clWindowText};

// The start page's controls: those beneath, then the difficulty view and the result view laid
// over the same rectangle at (left, 24), their group boxes in the page's face colour.
std::vector<TControlSpec> StartPageControls(int left, TColor face,
                                            std::initializer_list<TControlSpec> beneath = {});
