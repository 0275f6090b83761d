// Templates of what the hero holds: a weapon per weapon level and a shield per shield level.
#pragma once

void RegisterItemTemplates();

// Levels with a visible weapon or shield template (level 1 up to these).
int WeaponLevels();
int ShieldLevels();
