#pragma once

// Where a picture lands inside its control: the size it is drawn at and its offset from the
// control's top-left corner. Pure arithmetic, shared by the control and its tests.

struct TFitSwitches {
    bool Stretch = false;        // always resize to the control
    bool Proportional = false;   // resize keeping the aspect ratio, but only to shrink
    bool Center = false;         // centre the drawn picture instead of pinning it top-left
};

struct TFitRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const TFitRect&) const = default;
};

// The rectangle, in control coordinates, where a pictureWidth x pictureHeight picture is drawn
// in a controlWidth x controlHeight control. May reach past the control's edges (a large picture
// neither stretched nor shrunk); painting clips it.
TFitRect FitPicture(int pictureWidth, int pictureHeight, int controlWidth, int controlHeight,
                    TFitSwitches switches);
