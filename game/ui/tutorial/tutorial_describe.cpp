// The tutorial as a script reads it: names for ids, world points for the hand.

#include "game/ui/tutorial/tutorial_describe.h"

#include <string>

#include "game/ui/tutorial/tutorial.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

namespace {

using Id = TutorialEnums::TutorialId;

// The order here is the order of the names under "completed". A new id has to be added to this
// list to be reported; None is left out because it is no tutorial.
constexpr Id kAll[] = {Id::HowToPlayGame, Id::HowToTouchBox, Id::HowToMerge, Id::HowToCallBoss,
                       Id::HowToEquipItem};

engine::json::Document Name(Id id) {
    return std::string(TutorialEnums::GetName(id));
}

engine::json::Document Hand(const Tutorial& tutorial) {
    // This also guards the dereference below, since IsHandShown is false when the hand is unset.
    if (!tutorial.IsHandShown()) return nullptr;
    const engine::Vector3 at = tutorial._TransformHand->transform().position();
    const engine::Vector3* to = tutorial.HandMovingTo();
    // During a drag x and y are wherever the hand is at this moment, and "moving_to" holds the end
    // of its path; for a press it is null.
    return {{"x", at.x},
            {"y", at.y},
            {"moving_to",
             to ? engine::json::Document::array({to->x, to->y}) : engine::json::Document(nullptr)}};
}

}  // namespace

engine::json::Document DescribeTutorial() {
    engine::json::Document completed = engine::json::Document::array();
    for (Id id : kAll)
        if (TutorialManagerExtension::IsTutorialCompleted(id)) completed.push_back(Name(id));
    const Tutorial* tutorial = Tutorial::Instance.get();
    // The same keys are written without a tutorial, so a script can read them either way.
    if (!tutorial)
        return {{"id", Name(Id::None)}, {"message", nullptr}, {"waiting_tap", false},
                {"hand", nullptr},      {"idle", 0},          {"completed", completed}};
    // True only when _TextMessageDisplay is set, so the text can be read below without a check.
    const bool shown = tutorial->IsMessageShown();
    return {{"id", Name(tutorial->_TutorialId)},
            {"message", shown ? engine::json::Document(tutorial->_TextMessageDisplay->text)
                              : engine::json::Document(nullptr)},
            {"waiting_tap", tutorial->IsWaitingTap()},
            {"hand", Hand(*tutorial)},
            {"idle", tutorial->_TimeRecall},
            {"completed", completed}};
}
