// The tutorial: message bubbles over a dimmed screen and a hand that points at what to touch or
// along what to drag. The first-play and boss tutorials are recorded in the save once finished;
// the same pointers serve as idle hints after a while without a touch. The battle's signals start
// the first-play tutorial and the boss tutorial. One runs at a time: one started while another
// runs waits for it. Nothing shows while something covers the tutorial (tutorial_cover.h), and a
// press on such a cover is no tap.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/core/callback_chain.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/singleton.h"
#include "game/items/inventory/inventory_press.h"
#include "game/ui/tutorial/tutorial_manager_extension.h"

class GameManager;

class Tutorial : public Singleton<Tutorial> {
  public:
    using TutorialId = TutorialEnums::TutorialId;

    // Scene data.
    engine::Ref<engine::Animation> _AnimationHand;
    std::string _AnimationPress = "press";
    std::string _AnimationNormal = "idle";
    engine::Ref<engine::GameObject> _TransformHand;
    // The hand's picture: hidden while the game is paused, the hand keeping its place and clip.
    engine::Ref<engine::Image> _ImageHand;
    bool IsAutoTutorials = true;
    float _TimeForRecallBack = 8;
    engine::Ref<engine::GameObject> _TransformCanvasMessage;
    engine::Ref<engine::CanvasGroup> _PanelMaskMessage;
    engine::Ref<engine::GameObject> _TransformMessagePanel;
    engine::Ref<engine::Text> _TextMessageDisplay;
    // Shown once a tap counts, so the player knows the bubble waits for one.
    engine::Ref<engine::GameObject> _TapToContinue;

    // State.
    TutorialId _TutorialId = TutorialId::None;
    bool IsTapAnyWhere = false;
    float _TimeRecall = 0;
    bool _IsShowingMessage = false;

    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kMaskFadeInSeconds = 0.35f;
    static constexpr float kPopSeconds = 0.1f;
    static constexpr float kTapIgnoredSeconds = 0.5f;
    static constexpr float kHandDelaySeconds = 0.3f;
    static constexpr float kHandMoveSeconds = 1;

    void ExecuteTutorial(TutorialId id);
    void ExecuteMessage(std::vector<std::string> message);
    void SetHandPress(engine::Vector3 position);
    void SetHandNormal(engine::Vector3 position);
    void SetHandMoving(engine::Vector3 start_position, engine::Vector3 end_position);
    void DisableHand();
    void PostTapAnyWhere();
    // The inventory's presses: a bubble takes them while it shows, and each one heard is a tap
    // unless it landed on something covering the tutorial.
    void HearInventory(engine::CallbackChain<InventoryPress&>& presses,
                       engine::CallbackChain<>& taps);
    // A craft refused in a full tab where nothing merges: the hand drags the lowest item to the
    // trash, unless a tutorial or hint has the hand already.
    void HearDeadEnd(engine::CallbackChain<std::optional<engine::Vector3>>& dead_ends);
    // Records `id` as completed and saves; the current id goes back to None if it is `id`.
    void OnCompletedTutorial(TutorialId id);
    void InitSystem();
    // From now on the battle's first set-up starts the first-play tutorial and the boss's first
    // readiness the boss tutorial, each while it is not completed.
    void Listen(GameManager& battle);

    // For the dump: the bubble's text while it shows, whether a step waits for a tap, whether the
    // hand is drawn and where it is going while it moves.
    bool IsMessageShown() const;
    bool IsWaitingTap() const { return waiting_tap_; }
    bool IsHandShown() const;
    const engine::Vector3* HandMovingTo() const { return hand_moving_ ? &hand_end_ : nullptr; }

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Routine RoutineMessage(std::vector<std::string> message);
    engine::Routine RoutinePlayGame();
    engine::Routine RoutineTouchBox();
    engine::Routine RoutineMerge();
    engine::Routine RoutineEquipItem();
    engine::Routine RoutineCallBoss();
    engine::Routine RoutineIdleHints();
    engine::Routine RoutineToTrash(engine::Vector3 item);
    engine::Routine Settle();
    engine::Routine WaitUncovered();
    engine::Routine WaitForTap();
    // A first-play or boss tutorial, or an idle hint, runs alone: it waits for the one running.
    engine::Routine TakeTurn();
    // The hand's last step in every pointer: a moment, a tap, then it goes.
    engine::Routine HoldHandUntilTap();

    void ShowHand(engine::Vector3 position, const std::string& clip);
    bool IsCovered() const;
    void TakePressUnderBubble(InventoryPress& press);
    void HearTap();
    void OnBattleStarted();
    void OnBossReady(bool ready);
    void OnDeadEnd(std::optional<engine::Vector3> lowest);

    bool waiting_tap_ = false;
    bool turn_taken_ = false;
    bool hand_moving_ = false;
    engine::Vector3 hand_end_;
    engine::Subscription on_inventory_press_, on_inventory_tap_;
    engine::Subscription on_battle_started_, on_boss_ready_, on_dead_end_;
};
