// The battle's screen: the canvas with its safe zone, the top bar, the play overlay, the
// inventory and its bars, the dialogs, the messages, and the transition fade above them all.
#pragma once

class UIGame;

UIGame& BuildMainScreen();
