/*
 * Drives the local advertisement stage once a frame and copies its state onto the widgets. Update
 * advances the stage, then Present reads which kind shows, the countdown and the banner flag, and
 * repaints what changed. Button presses go the other way, straight to the stage, and their effect
 * is seen at the next Present. The stage is held weakly, and its end takes this screen down too.
 */
#include "game/ads/local/local_ad_screen.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

using ads::local::AdKind;

const char* KindName(AdKind kind) {
    switch (kind) {
        case AdKind::AppOpen:
            return "Welcome screen";
        case AdKind::Interstitial:
            return "Between battles";
        case AdKind::Rewarded:
            return "Rewarded";
        case AdKind::RewardedVideo:
            // It pays a price: the player reads what a skip costs before the count starts.
            return "Rewarded video: skipping forfeits the reward";
        case AdKind::Video:
            return "Video";
    }
    // Reached by a value outside the enumerators; with no default case, compilers can warn when a
    // new kind lacks a name.
    return "";
}

bool Rewards(AdKind kind) {
    return kind == AdKind::Rewarded || kind == AdKind::RewardedVideo;
}

const char* Footer(AdKind kind, bool counting) {
    if (Rewards(kind))
        return counting ? "Watch to the end for your reward" : "Reward earned: close to collect";
    return counting ? "You can close it when the count ends" : "Thanks for watching";
}

}  // namespace

// The countdown badge is this same button, so a press during the count is passed on as well; the
// stage decides what it does.
void LocalAdScreen::InteractCloseAd() {
    if (auto held = stage.lock()) held->Close();
}

void LocalAdScreen::InteractSkipAd() {
    if (auto held = stage.lock()) held->Skip();
}

void LocalAdScreen::Update() {
    // The lock keeps the stage alive through both calls below.
    auto held = stage.lock();
    if (!held) {
        // The provider was uninstalled: its screen goes with it.
        hold_.Set(false);
        engine::Destroy(&gameObject());
        return;
    }
    held->Update(engine::Time::deltaTime());
    Present(*held);
}

void LocalAdScreen::OnDestroy() {
    hold_.Set(false);
}

void LocalAdScreen::Present(const ads::local::LocalAdStage& held) {
    const std::optional<AdKind> kind = held.Showing();
    hold_.Set(kind.has_value());
    // Handled ahead of the returns below, so the strip follows the stage whether or not a sample
    // shows.
    if (engine::GameObject* strip = banner.get())
        if (strip->activeSelf() != held.BannerShown()) strip->SetActive(held.BannerShown());
    engine::GameObject* shown = screen.get();
    if (!shown) return;
    if (shown->activeSelf() != kind.has_value()) shown->SetActive(kind.has_value());
    if (!kind) {
        // Forgotten so that the next sample repaints in full, even one of the same kind at the
        // same second.
        kind_shown_.reset();
        return;
    }

    // Texts change only when the second shown or the sample does, so a frame writes nothing.
    const float left = held.CountdownLeft();
    // Rounded up, so 0.3 s left still reads 1 and 0 comes only when the count is over.
    const int seconds = static_cast<int>(std::ceil(left));
    if (kind == kind_shown_ && seconds == seconds_shown_) {
        // The bar moves every frame: with 1.5 s left of 5 it is at 0.7. The lower bound on the
        // divisor keeps a zero countdown from dividing by zero.
        if (engine::Image* bar = img_progress.get())
            bar->fillAmount = 1 - left / std::max(held.settings().countdown_seconds, 0.001f);
        return;
    }
    const bool counting = seconds > 0;
    if (kind != kind_shown_) {
        if (engine::Text* text = text_kind.get()) text->text = KindName(*kind);
        if (engine::GameObject* skip = button_skip.get()) skip->SetActive(kind == AdKind::Video);
    }
    // Stored only after the comparison above, which needs the previous kind.
    kind_shown_ = kind;
    seconds_shown_ = seconds;
    if (engine::Text* text = text_footer.get()) text->text = Footer(*kind, counting);
    if (engine::Image* badge = img_close.get())
        badge->sprite = counting ? sprite_countdown : sprite_close;
    if (engine::Text* text = text_countdown.get()) {
        text->enabled = counting;
        text->text = std::to_string(seconds);
    }
    if (engine::Image* bar = img_progress.get())
        bar->fillAmount = 1 - left / std::max(held.settings().countdown_seconds, 0.001f);
}

// Reads the widgets, not the stage: Present disables the countdown text at zero, and that marks
// the close button.
bool LocalAdCloseShown() {
    const LocalAdScreen* view = engine::FindObjectOfType<LocalAdScreen>();
    if (!view || !view->screen || !view->screen->activeInHierarchy()) return false;
    const engine::Text* countdown = view->text_countdown.get();
    return countdown && !countdown->enabled;
}
