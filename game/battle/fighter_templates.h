// Templates of the fighters: the hero, one per normal enemy look and one per boss record.
#pragma once

#include <string>
#include <vector>

void RegisterCharacterTemplates();

// The normal enemies' art names that have a template, and the number of boss templates.
std::vector<std::string> EnemyLooks();
int BossCount();
