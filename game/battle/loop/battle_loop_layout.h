// The battle's own objects: the bundle of every fighter and held item it spawns, and the game
// manager that runs the fight.
#pragma once

class GameManager;
class UIPlay;

void BuildGameBundle();
// Made last in a scene: it starts the fight as it wakes, so everything it calls must exist.
GameManager& BuildGameManager(UIPlay& play);
