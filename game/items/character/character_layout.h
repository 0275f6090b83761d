// The character dialog in its frame: the four worn items in a row, the statistics in two columns
// of labelled lines below them.
#pragma once

#include "engine/core/game_object.h"

class CharInformation;

CharInformation& BuildCharInformation(engine::Transform& canvas);
