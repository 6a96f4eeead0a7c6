/*
 * Turns a window's layout data into live Qt widgets, and supplies the colour, font and picture
 * lookups those widgets use. BuildForm walks the layout rows in order and has Make create each
 * control under its already-made parent. It then names, places, hides and records each control,
 * and after the loop it raises the framed controls and links the tab chain. ColorOf and FontOf
 * read the application palette or the font spec on every call, so controls made later see the
 * current desktop colours. Pictures come from built-in resources, with a pre-scaled drawing handed
 * over only when its size matches.
 */
#include "FormBuilder.h"

#include "Application.h"
#include "Form.h"
#include "JpegPicture.h"
#include "PictureControl.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

QString Text(std::string_view s)
{
    // The size is passed explicitly because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

bool IsFramed(TControlKind kind)
{
    // Pictures and labels are the only kinds left out, so they end up beneath the framed siblings
    // that BuildForm raises.
    return kind != ckPicture && kind != ckLabel;
}

// The control's font colour on its own background; clNone keeps the parent's background.
void Paint(QWidget& w, const TFontSpec& font, TColor background, QPalette::ColorRole textRole,
           QPalette::ColorRole backRole)
{
    QPalette palette = w.palette();
    palette.setColor(textRole, ColorOf(font.Color));
    // With clNone only the text colour changes and the inherited background stays; auto-fill is
    // switched on only for the Window role, which Qt paints only when asked.
    if (background != clNone) {
        palette.setColor(backRole, ColorOf(background));
        if (backRole == QPalette::Window)
            w.setAutoFillBackground(true);
    }
    w.setPalette(palette);
}

// A greyed input keeps its own background and shows its text in the desktop's disabled-text
// colour; the font colour set above stands for the enabled groups only.
void GreyWhenDisabled(QWidget& w)
{
    QPalette palette = w.palette();
    // Taken from the application palette, so the font colour Paint set cannot reach the disabled
    // group; three roles are set because edits and lists draw their text through different ones.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::Text);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, grey);
    w.setPalette(palette);
}

// How far apart two colours are in brightness, as 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            // Example: white has luminance 1 and black 0, giving (1 + 0.05) / (0 + 0.05) = 21;
            // equal colours give 1.
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The brighter value always goes on top, so the order of a and b does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A button's caption in its font's colour where that can be read on the desktop's button face
// (navy can, white on Windows' light grey cannot: 1.1 against the 4.5 ordinary text needs);
// otherwise in the desktop's button-text colour, which is made for that face.
QColor CaptionColour(TColor fontColour)
{
    const QPalette desktop = QApplication::palette();
    const QColor wanted = ColorOf(fontColour);
    // Example: navy (0,0,128) has a luminance of about 0.016, so against a white face it scores
    // about 16 and is kept.
    return Contrast(wanted, desktop.color(QPalette::Button)) >= 4.5
               ? wanted
               : desktop.color(QPalette::ButtonText);
}

// Creates one control of the row's kind with its font and colours; only labels are placed here,
// and BuildForm places the rest.
QWidget* Make(const TControlSpec& c, QWidget* parent, const TFontSpec& font)
{
    switch (c.Kind) {
    case ckPicture: {
        auto* picture = new TPictureControl(parent);
        picture->SetStretch(c.Stretch);
        picture->SetProportional(c.Proportional);
        picture->SetCenter(c.Center);
        // The picture is the connection's context, so the handler goes away with the control.
        QObject::connect(picture, &TPictureControl::decodeFailed, picture,
                         [](const QString& message) {
                             if (Application)
                                 Application->PostError(message);
                         });
        // BuiltInPicture throws TPictureError when the resource cannot be opened, and nothing here
        // catches it; the drawing is matched against the picture just set.
        if (!c.Picture.empty()) {
            picture->SetPicture(BuiltInPicture(c.Picture));
            picture->UseDrawn(BuiltInDrawing(c, *picture->SharedPicture()));
        }
        return picture;
    }
    case ckLabel: {
        auto* label = new TLabel(parent);
        label->setFont(FontOf(font));
        Paint(*label, font, c.Background, QPalette::WindowText, QPalette::Window);
        // Placed before SetAutoSize and SetCaption so that Fit grows the label from the layout's
        // corner; BuildForm then skips auto-size labels so this fitted size stays.
        label->setGeometry(c.Left, c.Top, c.Width, c.Height);
        label->SetAutoSize(c.AutoSize);
        label->SetCaption(Text(c.Caption));
        return label;
    }
    case ckGroupBox: {
        auto* group = new TGroupBox(Text(c.Caption), parent);
        group->setFont(FontOf(font));
        Paint(*group, font, c.Background, QPalette::WindowText, QPalette::Window);
        return group;
    }
    case ckButton: {
        auto* button = new QPushButton(Text(c.Caption), parent);
        // With autoDefault off, focusing a button does not make it the default;
        // DefaultButtonProperty carries which buttons Enter presses instead.
        button->setAutoDefault(false);
        button->setFont(FontOf(font));
        // Starts from the application palette rather than the inherited one, so the window's
        // colours do not reach the button face.
        QPalette palette = QApplication::palette();
        palette.setColor(QPalette::ButtonText, CaptionColour(font.Color));
        button->setPalette(palette);
        button->setProperty(DefaultButtonProperty, c.Default);
        return button;
    }
    case ckRadioButton: {
        auto* radio = new QRadioButton(Text(c.Caption), parent);
        radio->setFont(FontOf(font));
        radio->setChecked(c.Checked);
        Paint(*radio, font, c.Background, QPalette::WindowText, QPalette::Window);
        return radio;
    }
    case ckEdit: {
        auto* edit = new TEdit(parent);
        edit->setFont(FontOf(font));
        // Text and Base are the roles a line edit draws its text and face with.
        Paint(*edit, font, c.Background, QPalette::Text, QPalette::Base);
        GreyWhenDisabled(*edit);
        if (c.Border == bdFlat) {
            // A style sheet's colour holds in every state unless the disabled one has its own.
            edit->setStyleSheet(
                QStringLiteral("QLineEdit { border: 1px solid %1; background: %2; color: %3; }"
                               " QLineEdit:disabled { color: %4; }")
                    .arg(ColorOf(clBlack).name(), ColorOf(c.Background).name(),
                         ColorOf(font.Color).name(),
                         QApplication::palette().color(QPalette::Disabled, QPalette::Text).name()));
        }
        return edit;
    }
    case ckComboBox: {
        auto* combo = new TComboBox(parent);
        combo->setEditable(false);
        combo->setFont(FontOf(font));
        // A zero or negative row count falls back to 10 rows.
        combo->setMaxVisibleItems(c.DropDownRows > 0 ? c.DropDownRows : 10);
        QPalette palette = combo->palette();
        // Background goes to all three roles, so the closed face and the open list agree.
        for (QPalette::ColorRole role : {QPalette::Button, QPalette::Base, QPalette::Window})
            palette.setColor(role, ColorOf(c.Background));
        for (QPalette::ColorRole role :
             {QPalette::ButtonText, QPalette::Text, QPalette::WindowText})
            palette.setColor(role, ColorOf(font.Color));
        combo->setPalette(palette);
        // The open list is given the palette and font explicitly, so it matches the closed face.
        combo->view()->setPalette(palette);
        // This must come after setPalette, because setColor above wrote every colour group and
        // this call replaces the disabled one.
        GreyWhenDisabled(*combo);
        combo->view()->setFont(FontOf(font));
        return combo;
    }
    }
    return nullptr;
}

// The icon read by the reader its file name names, so that Qt does not load every image format
// plugin on the system to ask each whether it knows the file: that alone was a fifth of the
// start-up.
QIcon IconOf(const QString& resource)
{
    // The format is the lower-cased suffix, for example "app.ICO" gives "ico"; with detection off,
    // a file whose content does not match its suffix reads as a null image and gives an empty
    // icon.
    QImageReader reader(resource, QFileInfo(resource).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}

}   // namespace

TJpegPicture BuiltInPicture(std::string_view resource)
{
    QFile file(Text(resource));
    if (!file.open(QIODevice::ReadOnly))
        throw TPictureError(pfCannotOpen, "Cannot open file " + std::string(resource));
    const QByteArray data = file.readAll();
    // The whole resource is read into memory and copied into a byte vector for the decoder.
    return TJpegPicture::LoadFromBytes(std::vector<uint8_t>(data.begin(), data.end()),
                                       std::string(resource));
}

TDrawnPicture BuiltInDrawing(const TControlSpec& control, const TJpegPicture& picture)
{
    if (control.Drawn.empty())
        return {};
    // Computes where the picture lands under the control's own switches, so the stored drawing can
    // be checked against it.
    const TFitRect fit =
        FitPicture(picture.Width(), picture.Height(), control.Width, control.Height,
                   {control.Stretch, control.Proportional, control.Center});
    TKeptPicture kept;
    // By its format's name, so no image reader is asked what the file is.
    kept.Image = QImage(Text(control.Drawn), "PNG").convertToFormat(QImage::Format_RGB32);
    kept.At = QPoint(fit.Left, fit.Top);
    // A drawing made for another size is refused: if the fit comes out as 320×240, only a 320×240
    // PNG is used.
    if (kept.Image.size() != QSize(fit.Width, fit.Height))
        return {};
    TDrawnPicture drawn;
    drawn.Fitted = QRect(fit.Left, fit.Top, fit.Width, fit.Height);
    drawn.Bounds = QRect(0, 0, control.Width, control.Height);
    drawn.Ratio = 1;
    // The future is already complete, so the control has nothing to wait for.
    drawn.Kept = QtFuture::makeReadyFuture(std::move(kept));
    return drawn;
}

QColor ColorOf(TColor color)
{
    const QPalette desktop = QApplication::palette();
    // Fixed colours are literal RGB; clBtnFace and clBtnText follow the desktop palette at call
    // time; clWindowText, clNone and any value outside the enum fall through to WindowText.
    switch (color) {
    case clBlack:
        return QColor(0, 0, 0);
    case clNavy:
        return QColor(0, 0, 128);
    case clWhite:
        return QColor(255, 255, 255);
    case clRed:
        return QColor(255, 0, 0);
    case clBtnFace:
        return desktop.color(QPalette::Button);
    case clBtnText:
        return desktop.color(QPalette::ButtonText);
    case clWindowText:
    case clNone:
        break;
    }
    return desktop.color(QPalette::WindowText);
}

QFont FontOf(const TFontSpec& layout)
{
    const QString family = Text(layout.Family);
    // "Times New Roman" counts as serif and "Sans Serif" as sans-serif; a family naming neither
    // "Times" nor "Serif" is sans-serif.
    const bool serif =
        family.contains(QLatin1String("Times")) || family.contains(QLatin1String("Serif"))
            ? !family.contains(QLatin1String("Sans"))
            : false;
    QFont font;
    // The named family is tried first, then the matching Liberation family, then the style hint.
    font.setFamilies(
        {family, serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans")});
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(layout.PixelSize);
    // fsBoldItalic (3) sets both bits, so it makes the font bold and italic.
    font.setBold(layout.Style & fsBold);
    font.setItalic(layout.Style & fsItalic);
    return font;
}

void BuildForm(QWidget& form, const TFormSpec& layout)
{
    form.setObjectName(Text(layout.Name));
    // No maximise hint is given, and CustomizeWindowHint limits the title bar to the hints that
    // are listed.
    form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    form.setWindowTitle(Text(layout.Caption));
    form.setFixedSize(layout.ClientWidth, layout.ClientHeight);
    if (!layout.Icon.empty())
        form.setWindowIcon(IconOf(Text(layout.Icon)));
    form.setFont(FontOf(layout.Font));
    QPalette palette = form.palette();
    palette.setColor(QPalette::Window, ColorOf(layout.Color));
    palette.setColor(QPalette::WindowText, ColorOf(layout.Font.Color));
    form.setPalette(palette);
    form.setAutoFillBackground(true);

    // Maps row names to the widgets made so far; its keys point into the layout data.
    std::map<std::string_view, QWidget*> made;
    std::vector<QWidget*> framed;
    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const TControlSpec& c : layout.Controls) {
        // at() throws std::out_of_range when a parent row does not come earlier, so parents must
        // precede their children.
        QWidget* parent = c.Parent.empty() ? &form : made.at(c.Parent);
        // A row with no font family takes the window's whole font spec, its size and colour
        // included.
        const TFontSpec& font = c.Font.Family.empty() ? layout.Font : c.Font;
        QWidget* w = Make(c, parent, font);
        w->setObjectName(Text(c.Name));
        // An explicit name wins; labels, buttons and radio buttons are otherwise read by their own
        // text; other kinds take the trimmed caption, and an edit whose caption is only spaces
        // takes its Name.
        if (!c.AccessibleName.empty())
            w->setAccessibleName(Text(c.AccessibleName));
        else if (c.Kind != ckLabel && c.Kind != ckButton && c.Kind != ckRadioButton)
            w->setAccessibleName(Text(c.Caption).trimmed().isEmpty() ? Text(c.Name)
                                                                     : Text(c.Caption).trimmed());
        if (c.Decorative)
            MarkDecorative(*w);
        if (c.ReadingOrder > 0)
            SetReadingOrder(*w, c.ReadingOrder);
        if (c.Kind != ckLabel || !c.AutoSize)
            w->setGeometry(c.Left, c.Top, c.Width, c.Height);
        if (!c.Visible)
            w->setVisible(false);
        // A duplicate name replaces the earlier entry, so later rows attach to the later control.
        made[c.Name] = w;
        if (IsFramed(c.Kind))
            framed.push_back(w);
        // A focusable kind with no tab order loses focus entirely; pictures, labels and group
        // boxes keep their default policy.
        if (c.TabOrder >= 0)
            tabStops.emplace_back(c.TabOrder, w);
        else if (c.Kind != ckPicture && c.Kind != ckLabel && c.Kind != ckGroupBox)
            w->setFocusPolicy(Qt::NoFocus);
    }
    // Pictures and labels lie beneath every framed sibling; framed ones keep creation order.
    for (QWidget* w : framed)
        w->raise();
    // The sort is stable, so tab orders 2, 0, 2 give the 0 row first and then the two 2 rows in
    // creation order.
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each pair is linked in turn, which builds one chain through the sorted stops.
    for (size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
}
