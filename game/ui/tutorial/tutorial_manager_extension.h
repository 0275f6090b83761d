// Static entry points of the tutorial. The game has no tutorial yet, so each call does nothing
// and every tutorial reads as completed, as it would in a scene without one.
#pragma once

#include <cstdint>

struct TutorialEnums {
    enum class TutorialId : int32_t {
        None = 0,
        HowToPlayGame = 1,
        HowToTouchBox = 2,
        HowToMerge = 3,
        HowToCallBoss = 4,
        HowToEquipItem = 5,
    };
};

struct TutorialManagerExtension {
    static void ExecuteTutorial(TutorialEnums::TutorialId /*id*/) {}
    static bool IsTutorialCompleted(TutorialEnums::TutorialId /*id*/) { return true; }
    static void PostTapAnyWhere() {}
};
