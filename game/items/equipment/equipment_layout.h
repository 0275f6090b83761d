// The equipment panel above the tab bar: what the hero wears, and the delete icon.
#pragma once

#include "engine/core/game_object.h"

class UIMid;

UIMid& BuildEquipmentPanel(engine::Transform& canvas);
