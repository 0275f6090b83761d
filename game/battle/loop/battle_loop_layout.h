// The battle's own objects: the bundle of every fighter and held item it spawns, the effect
// services, and the game manager that runs the fight.
#pragma once

class GameManager;

void BuildGameBundle();
void BuildBattleEffects();
// Made last in a scene: it starts the fight as it wakes, so everything it calls must exist, and
// its listeners connect to it before then.
GameManager& BuildGameManager();
