// The tutorial's entry points: they find the tutorial among the scene's objects when none has
// registered yet, and answer from the save when there is none at all.
#include "game/ui/tutorial/tutorial_manager_extension.h"

#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/ui/tutorial/tutorial.h"

using Id = TutorialEnums::TutorialId;

// The views point at string literals, which last for the whole program, so callers may keep them.
std::string_view TutorialEnums::GetName(TutorialId id) {
    switch (id) {
        case Id::HowToPlayGame:
            return "HowToPlayGame";
        case Id::HowToTouchBox:
            return "HowToTouchBox";
        case Id::HowToMerge:
            return "HowToMerge";
        case Id::HowToCallBoss:
            return "HowToCallBoss";
        case Id::HowToEquipItem:
            return "HowToEquipItem";
        default:
            return "None";
    }
}

void TutorialManagerExtension::ExecuteTutorial(Id id) {
    if (Tutorial* tutorial = Tutorial::InstanceAwake()) tutorial->ExecuteTutorial(id);
}

bool TutorialManagerExtension::IsTutorialCompleted(Id id) {
    const bool recorded = id == Id::HowToPlayGame || id == Id::HowToCallBoss;
    // The run's switch wins over the save for these two ids. With it on, HowToPlayGame answers
    // true even if the save says false, while HowToMerge still gets the save's answer.
    if (recorded && game_state.is_tutorial_off) return true;
    return UserData::Instance.IsTutorialCompleted(static_cast<int32_t>(id));
}

void TutorialManagerExtension::PostTapAnyWhere() {
    if (Tutorial* tutorial = Tutorial::InstanceAwake()) tutorial->PostTapAnyWhere();
}

bool TutorialManagerExtension::IsShowingMessage() {
    const Tutorial* tutorial = Tutorial::Instance.get();
    // Tests the layer, not the bubble, so it is already true while the mask fades in before the
    // first text.
    return tutorial && tutorial->_TransformCanvasMessage &&
           tutorial->_TransformCanvasMessage->activeInHierarchy();
}

void TutorialManagerExtension::TurnOffForThisRun() {
    // The flag is for a Tutorial that has yet to wake and reads it in Awake; the next line reaches
    // one already running, whose idle loop then ends at its next check.
    game_state.is_tutorial_off = true;
    if (Tutorial* tutorial = Tutorial::Instance.get()) tutorial->IsAutoTutorials = false;
}
