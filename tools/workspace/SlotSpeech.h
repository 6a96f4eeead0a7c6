#pragma once

#include "PicturePlaces.h"

#include <QString>

class TSetModel;

// What a screen reader says of a slot in the edition: its name is the seed, the slot and its
// state; its description the file, the findings' texts and the slot's purpose, the path once.
QString SlotName(const TSetModel& model, int seed, TPictureSlot slot, int edition);
QString SlotDescription(const TSetModel& model, int seed, TPictureSlot slot, int edition);

// What the slot is for and how much of it the themed edition hides; its tooltip too.
QString SlotPurpose(const TEditionPlaces& themed, TPictureSlot slot);
