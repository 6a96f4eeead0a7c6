#pragma once

#include "FormLayout.h"
#include "JpegPicture.h"
#include "PictureControl.h"

#include <QColor>
#include <QFont>

class QWidget;

// Marks the buttons that Enter presses.
inline constexpr char DefaultButtonProperty[] = "seedquizDefault";

// The colour a name stands for; the desktop's colours come from the application palette.
QColor ColorOf(TColor color);
// The font with its em size in pixels; a named family that is not installed gives way to one
// of the same kind (serif or sans-serif).
QFont FontOf(const TFontSpec& font);

// A picture stored in the program, by its resource path; throws TPictureError like a file.
TJpegPicture BuiltInPicture(std::string_view resource);
// What a picture control of `control`'s layout row draws of `picture` at one device pixel a
// logical one, as made beforehand in its Drawn resource; nothing when it has none or it does not
// fit the row.
TDrawnPicture BuiltInDrawing(const TControlSpec& control, const TJpegPicture& picture);

// Makes the window's controls from its layout: creation order, parents, places, captions,
// fonts, colours, visibility, the drawing order among siblings and the tab order.
void BuildForm(QWidget& form, const TFormSpec& layout);
