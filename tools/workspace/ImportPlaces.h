#pragma once

#include "SetModel.h"

class QWidget;

// Lists the photographs of the plan whose names say no place, each with its thumbnail, for the
// teacher to give a seed and slot or leave out, before anything is written: those placed join
// Placed, the rest join Left with why. False when the teacher cancels.
bool PlaceTheRest(QWidget* parent, TImportPlan& plan);
