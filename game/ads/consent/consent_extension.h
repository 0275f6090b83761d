// Static entry point of the ad-personalisation question for the settings dialog's reset control;
// it does nothing when the game has no question to ask.
#pragma once

struct ConsentExtension {
    // Forgets the player's answer and asks again.
    static void ClearAllPreferences();
};
