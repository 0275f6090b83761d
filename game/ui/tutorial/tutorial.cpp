// The tutorial's routines: message sequences, the pointers, the first-play and boss tutorials
// and the idle hints.
#include "game/ui/tutorial/tutorial.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/tween/component_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/battle/loop/game_manager.h"
#include "game/core/motion/vector.h"
#include "game/core/save/save_game.h"
#include "game/core/save/user_data.h"
#include "game/core/state/game_state.h"
#include "game/core/texts/app_languages.h"
#include "game/items/equipment/ui_mid.h"
#include "game/items/inventory/inventory.h"
#include "game/items/inventory/inventory_touch.h"
#include "game/ui/desktop_keys/desktop_keys.h"
#include "game/ui/main_screen/ui_game.h"
#include "game/ui/tutorial/tutorial_cover.h"

namespace {

// The hand hangs below its fingertip: at the craft box's middle it would hide the charge count
// under it, so it points at the box's right-hand side, clear of the count.
constexpr engine::Vector3 kCraftBoxTouchOffset{0.75f, 0.25f};

// Null is accepted, and an object already in the wanted state is left alone; Hide does the same.
void Show(engine::GameObject* object) {
    if (object && !object->activeSelf()) object->SetActive(true);
}

void Hide(engine::GameObject* object) {
    if (object && object->activeSelf()) object->SetActive(false);
}

// Built outside the routines: a braced list inside a coroutine body trips the compiler.
template <class... Words>
std::vector<std::string> Texts(Words... texts) {
    // Each text is copied into a string of its own, so the list can outlive the arguments while a
    // routine holds it.
    return {std::string(texts)...};
}

}  // namespace

void Tutorial::Awake() {
    Singleton<Tutorial>::Awake();
    // When another instance holds the singleton, this one stops here and starts no hint loop.
    if (Instance.get() != this) return;
    // The flag governs the idle hints alone: ExecuteTutorial does not read it.
    if (game_state.is_tutorial_off) IsAutoTutorials = false;
    if (IsAutoTutorials) InitSystem();
}

// The "Paused" veil lies over the hand, which would show through it.
void Tutorial::LateUpdate() {
    engine::Image* hand = _ImageHand.get();
    if (!hand) return;
    const bool paused = DesktopKeys::Instance && DesktopKeys::Instance->IsPaused();
    // Equal values mean the picture is in the wrong state, drawn while paused or hidden while
    // playing.
    if (hand->enabled == paused) hand->enabled = !paused;
}

void Tutorial::OnDestroy() {
    // Clearing the flag makes the loop condition in RoutineIdleHints false.
    IsAutoTutorials = false;
    Singleton<Tutorial>::OnDestroy();
}

void Tutorial::InitSystem() {
    StartCoroutine(RoutineIdleHints());
}

void Tutorial::Listen(GameManager& battle) {
    on_battle_started_ =
        battle.on_started.Subscribe(engine::Callback<>::Bind(this, &Tutorial::OnBattleStarted));
    on_boss_ready_ =
        battle.on_boss_ready.Subscribe(engine::Callback<bool>::Bind(this, &Tutorial::OnBossReady));
}

void Tutorial::OnBattleStarted() {
    if (!TutorialManagerExtension::IsTutorialCompleted(TutorialId::HowToPlayGame))
        TutorialManagerExtension::ExecuteTutorial(TutorialId::HowToPlayGame);
}

void Tutorial::OnBossReady(bool ready) {
    if (ready && !TutorialManagerExtension::IsTutorialCompleted(TutorialId::HowToCallBoss))
        TutorialManagerExtension::ExecuteTutorial(TutorialId::HowToCallBoss);
}

// The id becomes current at once, even if its routine must still wait in TakeTurn. A repeated
// request for the current id therefore starts nothing, and a hint ending meanwhile can see that
// the id is no longer its own.
void Tutorial::ExecuteTutorial(TutorialId id) {
    if (id == _TutorialId) return;
    _TutorialId = id;
    switch (id) {
        case TutorialId::HowToPlayGame:
            StartCoroutine(RoutinePlayGame());
            return;
        case TutorialId::HowToTouchBox:
            StartCoroutine(RoutineTouchBox());
            return;
        case TutorialId::HowToMerge:
            StartCoroutine(RoutineMerge());
            return;
        case TutorialId::HowToCallBoss:
            StartCoroutine(RoutineCallBoss());
            return;
        case TutorialId::HowToEquipItem:
            StartCoroutine(RoutineEquipItem());
            return;
        default:
            // No routine runs for such an id, so it must not stay current: the idle hints and the
            // trash pointer need None.
            _TutorialId = TutorialId::None;
            return;
    }
}

// A message that comes while another shows is dropped, not queued.
void Tutorial::ExecuteMessage(std::vector<std::string> message) {
    if (_IsShowingMessage) return;
    StartCoroutine(RoutineMessage(std::move(message)));
}

// One tap does two jobs: it restarts the idle count and releases whichever routine is in
// WaitForTap.
void Tutorial::PostTapAnyWhere() {
    _TimeRecall = 0;
    IsTapAnyWhere = true;
}

void Tutorial::OnCompletedTutorial(TutorialId id) {
    UserData::Instance.SaveTutorial(static_cast<int32_t>(id), true);
    // Another tutorial may have been requested while this one ran; its id then stays current. If
    // the boss tutorial is waiting when the first-play one ends, the id remains HowToCallBoss.
    if (_TutorialId == id) _TutorialId = TutorialId::None;
    SaveGame::Save();
}

void Tutorial::HearInventory(engine::CallbackChain<InventoryPress&>& presses,
                             engine::CallbackChain<>& taps) {
    on_inventory_press_ = presses.Subscribe(
        engine::Callback<InventoryPress&>::Bind(this, &Tutorial::TakePressUnderBubble));
    on_inventory_tap_ = taps.Subscribe(engine::Callback<>::Bind(this, &Tutorial::HearTap));
}

// A press over the inventory while a bubble shows is the bubble's.
void Tutorial::TakePressUnderBubble(InventoryPress& press) {
    if (TutorialManagerExtension::IsShowingMessage()) press.taken = true;
}

// A press on what covers the tutorial is the cover's: it only tells that the player is there.
void Tutorial::HearTap() {
    // Only the idle count restarts here. IsTapAnyWhere stays as it was, so a bubble or hand
    // waiting for a tap goes on waiting.
    if (TutorialCover::IsPressCovered(gameObject().GetComponent<engine::Canvas>()))
        _TimeRecall = 0;
    else
        PostTapAnyWhere();
}

bool Tutorial::IsCovered() const {
    // Without a bubble panel, the point tested is the origin.
    const engine::Vector2 bubble = _TransformMessagePanel
                                       ? _TransformMessagePanel->transform().position().xy()
                                       : engine::Vector2{};
    return TutorialCover::IsCovered(gameObject().GetComponent<engine::Canvas>(), bubble);
}

// Hand.

void Tutorial::ShowHand(engine::Vector3 position, const std::string& clip) {
    engine::GameObject* hand = _TransformHand.get();
    if (!hand) return;
    Show(hand);
    // An earlier SetHandMoving loops without end, so its tween must go before the hand is placed,
    // or it would pull the hand away from the new position.
    engine::Tweens::Kill(&hand->transform());
    hand_moving_ = false;
    hand->transform().SetPosition(position);
    if (_AnimationHand) _AnimationHand->Play(clip);
}

void Tutorial::SetHandPress(engine::Vector3 position) {
    ShowHand(position, _AnimationPress);
}

void Tutorial::SetHandNormal(engine::Vector3 position) {
    ShowHand(position, _AnimationNormal);
}

// ShowHand has to come first: it kills the hand's tweens and clears `hand_moving_`, which would
// undo the move if it ran later. The drag from start to end takes one second and repeats until
// ShowHand or DisableHand kills it.
void Tutorial::SetHandMoving(engine::Vector3 start_position, engine::Vector3 end_position) {
    ShowHand(start_position, _AnimationNormal);
    engine::GameObject* hand = _TransformHand.get();
    if (!hand) return;
    engine::DOMove(hand->transform(), end_position, kHandMoveSeconds).SetLoops(-1);
    hand_moving_ = true;
    hand_end_ = end_position;
}

void Tutorial::DisableHand() {
    engine::GameObject* hand = _TransformHand.get();
    if (!hand) return;
    Hide(hand);
    engine::Tweens::Kill(&hand->transform());
    if (_AnimationHand) _AnimationHand->Stop();
    hand_moving_ = false;
}

// A hand without a picture reference counts as drawn while its object is active; with one, a pause
// makes this false.
bool Tutorial::IsHandShown() const {
    return _TransformHand && _TransformHand->activeSelf() && (!_ImageHand || _ImageHand->enabled);
}

bool Tutorial::IsMessageShown() const {
    return _TransformMessagePanel && _TransformMessagePanel->activeInHierarchy() &&
           _TextMessageDisplay && !_TextMessageDisplay->text.empty();
}

// The two recurring steps.

engine::Routine Tutorial::Settle() {
    // Covers are checked on both sides of the pause, because one may appear during the half
    // second.
    co_await WaitUncovered();
    co_await engine::Seconds{kSettleSeconds};
    co_await WaitUncovered();
}

engine::Routine Tutorial::WaitUncovered() {
    while (IsCovered()) co_await engine::NextFrame{};
}

engine::Routine Tutorial::WaitForTap() {
    // A tap from before this moment does not count.
    IsTapAnyWhere = false;
    waiting_tap_ = true;
    while (!IsTapAnyWhere) co_await engine::NextFrame{};
    waiting_tap_ = false;
}

// WaitForTap clears the tap flag when it begins, so a tap in the first 0.3 seconds does not
// dismiss the hand.
engine::Routine Tutorial::HoldHandUntilTap() {
    co_await engine::Seconds{kHandDelaySeconds};
    co_await WaitForTap();
    DisableHand();
}

// Nothing suspends between the last test of the flag and setting it, so two waiting routines
// cannot both get the turn. Whoever takes it must clear `turn_taken_` on every way out, or later
// tutorials wait forever and hints stop.
engine::Routine Tutorial::TakeTurn() {
    while (turn_taken_) co_await engine::NextFrame{};
    turn_taken_ = true;
}

// Message sequence.

engine::Routine Tutorial::RoutineMessage(std::vector<std::string> message) {
    // Raised before Settle, so ExecuteMessage already refuses a second sequence while this one
    // waits for a cover to go. The texts are taken by value because the routine outlives the call
    // that started it.
    _IsShowingMessage = true;
    co_await Settle();

    engine::Transform* bubble =
        _TransformMessagePanel ? &_TransformMessagePanel->transform() : nullptr;
    // The bubble starts from nothing, so the first text pops in like the later ones.
    if (bubble) bubble->localScale = engine::Vector3::zero();
    if (engine::GameObject* layer = _TransformCanvasMessage.get()) {
        // The last sequence shrank the layer away; every sequence shows at full size.
        engine::Tweens::Complete(&layer->transform());
        layer->transform().localScale = engine::Vector3::one();
        Show(layer);
    }
    Hide(_TapToContinue.get());
    if (engine::CanvasGroup* mask = _PanelMaskMessage.get()) {
        // A fade still running from the last sequence is finished first; otherwise it could
        // overwrite the alpha set next.
        engine::Tweens::Complete(mask);
        mask->alpha = 0;
        engine::DOFade(*mask, 1, kMaskFadeInSeconds);
    }
    co_await engine::Seconds{kMaskFadeInSeconds};
    Show(_TransformMessagePanel.get());

    // Each text pops in, ignores taps for 0.5 seconds, waits for one, then shrinks for 0.1
    // seconds, so it takes at least 0.6 seconds. An empty list shows no text but still fades the
    // mask in and out.
    for (std::string& text : message) {
        if (bubble) {
            engine::Tweens::Complete(bubble);
            engine::DOScale(*bubble, 1, kPopSeconds).SetEase(engine::Ease::OutBack);
        }
        if (_TextMessageDisplay) _TextMessageDisplay->text = std::move(text);
        co_await engine::Seconds{kTapIgnoredSeconds};
        Show(_TapToContinue.get());
        co_await WaitForTap();
        Hide(_TapToContinue.get());
        if (bubble) {
            engine::Tweens::Complete(bubble);
            engine::DOScale(*bubble, 0, kPopSeconds).SetEase(engine::Ease::InBack);
        }
        // The shrink must end before the loop puts in the next text, or that text would appear in
        // the closing bubble.
        co_await engine::Seconds{kPopSeconds};
    }

    // Closing goes in steps: the layer shrinks, the panel is hidden, the mask fades, and only then
    // is the layer switched off. Hiding the layer sooner would cut the fade short.
    if (engine::GameObject* layer = _TransformCanvasMessage.get())
        engine::DOScale(layer->transform(), 0, kPopSeconds).SetEase(engine::Ease::InBack);
    co_await engine::Seconds{kPopSeconds};
    Hide(_TransformMessagePanel.get());
    if (engine::CanvasGroup* mask = _PanelMaskMessage.get()) engine::DOFade(*mask, 0, kPopSeconds);
    co_await engine::Seconds{kPopSeconds};
    Hide(_TransformCanvasMessage.get());
    if (_TextMessageDisplay) _TextMessageDisplay->text.clear();
    // Lowered last, so no new sequence can start through ExecuteMessage while this one is still
    // closing.
    _IsShowingMessage = false;
}

// Tutorials.

engine::Routine Tutorial::RoutinePlayGame() {
    // The turn is held for the whole sequence. The steps are awaited directly rather than through
    // ExecuteTutorial, so the current id is not replaced by theirs.
    co_await TakeTurn();
    co_await RoutineMessage(Texts(AppLanguages::Text_tut_des_welcome,
                                  AppLanguages::Text_tut_des_start,
                                  AppLanguages::Text_tut_des_touch_box));
    co_await RoutineTouchBox();
    co_await RoutineMessage(Texts(AppLanguages::Text_tut_des_touch_box_second));
    co_await RoutineTouchBox();
    co_await RoutineMessage(Texts(AppLanguages::Text_tut_des_merge_box));
    co_await RoutineMerge();
    co_await RoutineMessage(Texts(AppLanguages::Text_tut_des_equip_item));
    co_await RoutineEquipItem();
    // Completion is saved only after the last step, so a run broken off earlier is not recorded. A
    // step that finds nothing to point at returns early, and the sequence still reaches this line.
    OnCompletedTutorial(TutorialId::HowToPlayGame);
    turn_taken_ = false;
}

engine::Routine Tutorial::RoutineTouchBox() {
    co_await Settle();
    // The hand waits for a box to craft, and does not show over what came meanwhile.
    while (!(UIGame::Instance && UIGame::Instance->IsHaveCraftItemAvailable()) || IsCovered())
        co_await engine::NextFrame{};
    // With a full tab the step ends without showing the hand.
    if (Inventory::Instance && Inventory::Instance->IsTabFullItem()) co_return;
    // UIGame::Instance needs no test here: the loop above ends only when it is set, and nothing
    // suspends in between.
    SetHandPress(UIGame::Instance->GetPositionCraftBox() + kCraftBoxTouchOffset);
    co_await HoldHandUntilTap();
}

engine::Routine Tutorial::RoutineMerge() {
    co_await Settle();
    Inventory* inventory = Inventory::Instance.get();
    if (!inventory) co_return;
    inventory->ForceUnboxInTab();
    // The two positions are read once, so the hand keeps dragging between them even if the items
    // move. Without a pair the step ends with no hand.
    const auto pair = inventory->GetRandomPositionTwoItemInTabWithSameLevel();
    if (!pair) co_return;
    SetHandMoving(pair->first, pair->second);
    co_await HoldHandUntilTap();
}

engine::Routine Tutorial::RoutineEquipItem() {
    co_await Settle();
    Inventory* inventory = Inventory::Instance.get();
    if (!inventory || !inventory->IsTabHaveItem() || !UIGame::Instance) co_return;
    const engine::Vector3 item = inventory->GetPositionAnItem();
    // Vector3Null stands for no position; without this test the hand would start its drag there.
    if (item == Vector::Vector3Null) co_return;
    SetHandMoving(item, UIGame::Instance->GetBagEquipmentPosition(inventory->tab_inventory_id));
    co_await HoldHandUntilTap();
}

engine::Routine Tutorial::RoutineCallBoss() {
    co_await TakeTurn();
    co_await Settle();
    co_await RoutineMessage(Texts(AppLanguages::Text_tut_call_boss));
    // If the boss is already enabled once the message closes, the hand is skipped, but the
    // tutorial still counts as completed.
    if (UIGame::Instance && !UIGame::Instance->IsBossEnabled()) {
        SetHandPress(UIGame::Instance->GetPositionIconBoss());
        co_await HoldHandUntilTap();
    }
    OnCompletedTutorial(TutorialId::HowToCallBoss);
    turn_taken_ = false;
}

void Tutorial::HearDeadEnd(engine::CallbackChain<std::optional<engine::Vector3>>& dead_ends) {
    on_dead_end_ = dead_ends.Subscribe(
        engine::Callback<std::optional<engine::Vector3>>::Bind(this, &Tutorial::OnDeadEnd));
}

void Tutorial::OnDeadEnd(std::optional<engine::Vector3> lowest) {
    // An empty position leaves nothing to drag. The id is tested as well as the turn because a
    // requested tutorial may be current before it has taken its turn. In either case the pointer
    // is dropped, not postponed.
    if (!lowest || turn_taken_ || _TutorialId != TutorialId::None) return;
    // Taken before the routine starts, so a second dead end cannot start another; RoutineToTrash
    // gives it back.
    turn_taken_ = true;
    StartCoroutine(RoutineToTrash(*lowest));
}

engine::Routine Tutorial::RoutineToTrash(engine::Vector3 item) {
    const InventoryTouch* touch = InventoryTouch::Instance.get();
    if (touch && touch->ui_mid) {
        SetHandMoving(item, touch->ui_mid->GetDeletePosition());
        co_await HoldHandUntilTap();
    }
    // Released even when there was no trash position to point at, since OnDeadEnd took the turn in
    // any case.
    turn_taken_ = false;
}

engine::Routine Tutorial::RoutineIdleHints() {
    while (_TutorialId != TutorialId::None) co_await engine::NextFrame{};
    while (IsAutoTutorials) {
        _TimeRecall += 1;
        // The count rises once a second and a tap sets it to 0. With the default of 8, the eighth
        // step after a tap brings a hint, some 7 to 8 seconds later.
        if (_TimeRecall < _TimeForRecallBack) {
            co_await engine::Seconds{1};
            continue;
        }
        // Restarted even when something else is running, so the next attempt comes a full count
        // later.
        _TimeRecall = 0;
        if (_TutorialId == TutorialId::None && !turn_taken_) {
            turn_taken_ = true;
            // Merging is the rarer hint: only a draw of 1 picks it.
            const TutorialId hint = engine::Random::Range(0, 4) == 1 ? TutorialId::HowToMerge
                                                                     : TutorialId::HowToTouchBox;
            // Making the hint current keeps the trash pointer away and turns down a request for
            // the same id. Hints never pass through OnCompletedTutorial, so nothing is saved for
            // them.
            _TutorialId = hint;
            if (hint == TutorialId::HowToMerge)
                co_await RoutineMerge();
            else
                co_await RoutineTouchBox();
            // A tutorial started meanwhile is current now, and waits for this hint to end.
            if (_TutorialId == hint) _TutorialId = TutorialId::None;
            // From here a routine waiting in TakeTurn can go ahead.
            turn_taken_ = false;
        }
        co_await engine::Seconds{1};
    }
}
