// Static entry point of the ad-personalisation question for the settings dialog's reset control;
// with advertisements off the answer is forgotten but nothing is asked.
#pragma once

struct ConsentExtension {
    // Forgets the player's answer and asks again.
    static void ClearAllPreferences();
};
