/*
 * Moves the samples along one update at a time. Calls from the game and the player's presses only
 * record what should happen; Update then advances the clock, ends an answered showing and runs the
 * waits that are due. Each call that starts something also makes sure a screen exists, because
 * Update is driven from there.
 */
#include "game/ads/local/local_ad_stage.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/ads/local/local_ad_screen.h"
#include "game/ads/local/local_ad_screen_layout.h"

namespace ads::local {

void LocalAdStage::After(float seconds, std::function<void()> done) {
    // A negative wait counts as 0.
    waiting_.push_back({now_ + std::max(seconds, 0.0f), std::move(done)});
    EnsureScreen();
}

bool LocalAdStage::Show(AdKind kind, std::function<void(AdEnd)> on_end) {
    // The running showing keeps its own end callback and countdown.
    if (showing_) return false;
    showing_ = kind;
    on_end_ = std::move(on_end);
    countdown_left_ = settings_.countdown_seconds;
    answer_.reset();
    EnsureScreen();
    return true;
}

std::optional<AdKind> LocalAdStage::Showing() const {
    return showing_;
}

void LocalAdStage::Close() {
    if (!showing_ || answer_) return;
    // The outcome is fixed at the press, so a countdown that runs out afterwards cannot turn
    // Skipped into Finished.
    answer_ = countdown_left_ <= 0 ? AdEnd::Finished : AdEnd::Skipped;
}

void LocalAdStage::Skip() {
    if (showing_ == AdKind::Video && !answer_) answer_ = AdEnd::Skipped;
}

bool LocalAdStage::Answer(AdEnd end) {
    if (!showing_) return false;
    // Replaces an answer already given but not yet acted on.
    answer_ = end;
    return true;
}

int LocalAdStage::AddBanner() {
    banners_.push_back({++next_banner_, LoadedAt()});
    EnsureScreen();
    return next_banner_;
}

void LocalAdStage::RemoveBanner(int banner) {
    std::erase_if(banners_, [banner](const Banner& held) { return held.id == banner; });
}

bool LocalAdStage::BannerShown() const {
    return std::any_of(banners_.begin(), banners_.end(),
                       [now = now_](const Banner& held) { return held.loaded_at <= now; });
}

void LocalAdStage::Update(float seconds) {
    now_ += seconds;
    if (showing_ && !answer_) {
        countdown_left_ = std::max(countdown_left_ - seconds, 0.0f);
        if (countdown_left_ <= 0 && settings_.closes_itself) answer_ = AdEnd::Finished;
    }
    if (showing_ && answer_) {
        // Cleared first: the game's reaction may well show the next advertisement.
        const AdEnd end = *answer_;
        std::function<void(AdEnd)> on_end = std::move(on_end_);
        on_end_ = nullptr;
        showing_.reset();
        answer_.reset();
        if (on_end) on_end(end);
    }
    // Due loads are taken out before any runs, since a load's callback may start another.
    size_t kept = 0;
    // Moves the due entries out and closes the gaps in one pass, keeping the order. With entries
    // A, B, C and only B due, C moves to slot 1 and kept ends at 2.
    for (size_t i = 0; i < waiting_.size(); ++i) {
        if (waiting_[i].due <= now_)
            due_.push_back(std::move(waiting_[i]));
        else if (kept++ != i)
            waiting_[kept - 1] = std::move(waiting_[i]);
    }
    waiting_.resize(kept);
    // A callback that calls After adds to waiting_, not to the list being walked; its entry is
    // looked at in the next update at the earliest.
    for (Waiting& waiting : due_) waiting.done();
    due_.clear();
}

void LocalAdStage::EnsureScreen() {
    // Without a world nothing is built, and the next call tries again.
    if (screen_ || !engine::World::Exists()) return;
    screen_ = &BuildLocalAdScreen(weak_from_this());
}

}  // namespace ads::local
