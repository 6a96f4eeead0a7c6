#pragma once

#include "Edition.h"
#include "FormLayout.h"

// The themed edition: the quiz window's controls loose on the black-and-navy background
// picture, the start page navy with a strip of the same picture.
const TFormSpec& ThemedQuizWindow();
const TFormSpec& ThemedStartPage();
const TEdition& ThemedEdition();
