// The template builders by family, and what the scenes need to know of them.
#pragma once

#include <string>
#include <vector>

void RegisterCharacterTemplates();
void RegisterItemTemplates();
void RegisterEffectTemplates();
void RegisterLandscapeTemplates();

// The normal enemies' art names that have a template, and the number of boss templates.
std::vector<std::string> EnemyLooks();
int BossCount();
// Levels with a visible weapon or shield template (level 1 up to these).
int WeaponLevels();
int ShieldLevels();
// The landscapes' names, in order.
std::vector<std::string> LandscapeNames();
