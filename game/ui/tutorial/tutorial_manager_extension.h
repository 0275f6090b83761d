// The tutorials' names, and the static entry points the rest of the game reaches the tutorial
// through; each does nothing (or answers from the save alone) when there is no tutorial.
#pragma once

#include <cstdint>
#include <string_view>

struct TutorialEnums {
    enum class TutorialId : int32_t {
        None = 0,
        HowToPlayGame = 1,
        HowToTouchBox = 2,
        HowToMerge = 3,
        HowToCallBoss = 4,
        HowToEquipItem = 5,
    };
    // "HowToMerge" …; "None" for a value outside the list.
    static std::string_view GetName(TutorialId id);
};

struct TutorialManagerExtension {
    static void ExecuteTutorial(TutorialEnums::TutorialId id);
    // From the save; true for the two recorded tutorials once they are turned off for the run.
    static bool IsTutorialCompleted(TutorialEnums::TutorialId id);
    static void PostTapAnyWhere();
    // A message bubble is up: it takes every touch, so nothing below reacts.
    static bool IsShowingMessage();
    // For this run only: the first-play and boss tutorials count as done and no idle hint
    // shows. Nothing of it reaches the save.
    static void TurnOffForThisRun();
};
