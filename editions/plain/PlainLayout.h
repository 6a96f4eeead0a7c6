#pragma once

#include "Edition.h"
#include "FormLayout.h"

// The plain edition: the quiz window's controls grouped in framed boxes on black, the start
// page black.
const TFormSpec& PlainQuizWindow();
const TFormSpec& PlainStartPage();
const TEdition& PlainEdition();
