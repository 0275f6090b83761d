// Our own advertisement provider on a real world's frames: loads wait their game time, a sample
// counts down and ends as the player or a script answers it, an unattended one closes itself,
// and the banner strip leaves the counters and the boss button free.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event_system.h"
#include "game/ads/local/local_ad_services.h"
#include "game/framework/events/action_event_dispatcher.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/dialogs/dialog_base.h"
#include "game/scenes/main_screen_layout.h"
#include "tests/game/contrast.h"
#include "tests/game/find_named.h"
#include "tests/game/game_state_fixture.h"

namespace {

using ads::ShowResult;
using ads::local::AdEnd;
using ads::local::AdKind;

// Drives the local provider through the same service interfaces the game uses, on a world ticked
// by hand. Install puts a provider with short fixed times in place and keeps its stage, through
// which a test answers a sample as a script would; Tap presses the sample's own buttons instead.
// The handlers set by LoadedRewarded and ListenToVideo write into one list, heard, so a test
// compares what was reported and in which order. Loads and countdowns move on with frames, so a
// test must call Run before it looks.
class LocalAdsTest : public GameStateTest {
  protected:
    void SetUp() override {
        engine::Screen::SetSize(540, 960);
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("Camera").AddComponent<engine::Camera>().orthographicSize = 8;
    }
    void TearDown() override { ads::AdServices::Uninstall(); }

    // May be called again inside one test: the loops below install a new provider for each case,
    // and stage then points at the new one.
    void Install(bool closes_itself = false) {
        stage = ads::local::InstallLocalAds({.load_seconds = kLoad,
                                             .countdown_seconds = kCountdown,
                                             .closes_itself = closes_itself});
    }
    static ads::AdvertisingService& Advertising() { return *ads::AdServices::advertising(); }
    static ads::VideoAdService& Video() { return *ads::AdServices::video(); }

    void Run(float seconds) {
        // Rounds to whole frames. For the 1.5 second load, running 1.4 seconds gives 84 frames and
        // 0.2 more gives 12, so the checks fall at 1.4 and 1.6 seconds.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame)
            world.Tick(kFrame);
    }
    engine::Rect RectOf(const std::string& name) {
        engine::GameObject* object = FindNamedInScenes(name);
        EXPECT_NE(object, nullptr) << name;
        // A missing object fails the test but still returns an empty rectangle, so the remaining
        // checks run without a null access.
        return object ? object->GetComponent<engine::RectTransform>()->WorldRect() : engine::Rect{};
    }
    // Takes a world point, as RectOf gives it, and turns it into screen pixels for the input.
    // Press and release get a frame each, so a tap moves the world on by two frames, and with it
    // any countdown.
    void Tap(engine::Vector2 point) {
        const engine::Vector2 screen =
            engine::Camera::main()->WorldToScreenPoint({point.x, point.y, 0}).xy();
        engine::Input::InjectPointer(true, screen);
        world.Tick(kFrame);
        engine::Input::InjectPointer(false, screen);
        world.Tick(kFrame);
    }

    // A rewarded advertisement, loaded, whose handlers write what they hear.
    std::unique_ptr<ads::RewardedAd> LoadedRewarded() {
        auto ad = Advertising().CreateRewarded("rewarded");
        ad->OnUserEarnedReward = [this] { heard.push_back("earned"); };
        ad->OnAdClosed = [this] { heard.push_back("closed"); };
        ad->LoadAd({});
        Run(kLoad + 0.1f);
        return ad;
    }
    void ListenToVideo() {
        ads::VideoAdListener listener;
        listener.OnFinished = [this](std::string_view placement, ShowResult result) {
            heard.push_back(std::string(placement) + (result == ShowResult::Finished  ? " finished"
                                                      : result == ShowResult::Skipped ? " skipped"
                                                                                      : " failed"));
        };
        // On a repeated call the new listener is added first and the old handle is released by the
        // assignment, when its service may already have been replaced. This relies on a handle
        // being allowed to outlive its service.
        listening = Video().AddListener(std::move(listener));
        Video().Initialize("game", true);
        Run(kLoad + 0.1f);
    }

    static constexpr float kFrame = 1.0f / 60, kLoad = 1.5f, kCountdown = 5;
    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::shared_ptr<ads::local::LocalAdStage> stage;
    std::vector<std::string> heard;
    engine::Subscription listening;
};

TEST_F(LocalAdsTest, EveryKindLoadsAfterItsDelayOfGameTimeAndAShownOneIsUsedUp) {
    Install();
    auto interstitial = Advertising().CreateInterstitial("inter");
    auto rewarded = Advertising().CreateRewarded("rewarded");
    auto banner = Advertising().CreateBanner("banner");
    std::unique_ptr<ads::AppOpenAd> app_open;
    // An app open advertisement has no object to ask before it is loaded: it arrives through the
    // callback, so a null pointer here means that it is still loading.
    Advertising().LoadAppOpenAd(
        "open", {}, [&app_open](std::unique_ptr<ads::AppOpenAd> ad, std::optional<ads::AdError>) {
            app_open = std::move(ad);
        });
    interstitial->LoadAd({});
    rewarded->LoadAd({});
    banner->LoadAd({});
    Video().Initialize("game", true);

    Run(kLoad - 0.1f);
    EXPECT_FALSE(interstitial->IsLoaded());
    EXPECT_FALSE(rewarded->IsLoaded());
    EXPECT_FALSE(banner->IsLoaded());
    EXPECT_EQ(app_open, nullptr);
    EXPECT_FALSE(Video().IsReady("rewardedVideo"));
    Run(0.2f);
    EXPECT_TRUE(interstitial->IsLoaded());
    EXPECT_TRUE(rewarded->IsLoaded());
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_NE(app_open, nullptr);
    EXPECT_TRUE(Video().IsReady("rewardedVideo"));
    EXPECT_TRUE(Video().IsReady("video"));
    // A placement the provider does not know stays unready even after the load time has passed.
    EXPECT_FALSE(Video().IsReady("elsewhere"));

    interstitial->Show();
    EXPECT_EQ(Advertising().Showing(), ads::FullScreenAd::Interstitial);
    EXPECT_FALSE(interstitial->IsLoaded());
    // One at a time: the rewarded one stays loaded for later.
    rewarded->Show();
    EXPECT_TRUE(rewarded->IsLoaded());
    // Answer returns true because a sample was there to end. The interstitial is still unloaded
    // afterwards, so ending a showing does not reload it.
    EXPECT_TRUE(stage->Answer(AdEnd::Finished));
    Run(kFrame);
    EXPECT_EQ(Advertising().Showing(), std::nullopt);
    EXPECT_FALSE(interstitial->IsLoaded());  // one load per advertisement
}

TEST_F(LocalAdsTest, TheCloseControlCountsDownAndOnlyAWatchedRewardedAdEarns) {
    struct Case {
        const char* name;
        float watch;  // seconds before the close control is pressed
        std::vector<std::string> heard;
    };
    // The countdown is 5 seconds: the first case closes after 4, with about one still to go, and
    // the second after 5.2, when nothing is left.
    const Case cases[] = {
        {"closed early", kCountdown - 1, {"closed"}},
        {"closed after the countdown", kCountdown + 0.2f, {"earned", "closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Install();
        heard.clear();
        auto ad = LoadedRewarded();
        ad->Show();
        Run(kFrame);
        EXPECT_EQ(FindNamedInScenes("InteractCloseAd")->activeInHierarchy(), true);
        // A reward is never skipped.
        EXPECT_FALSE(FindNamedInScenes("InteractSkipAd")->activeInHierarchy());
        Run(c.watch);
        // The extra kFrame is the frame run after Show. Closing early leaves 5 - 4 - 1/60, about
        // 0.98 seconds; in the late case the difference is negative and max makes it 0. The
        // tolerance of 0.05 allows three frames of drift.
        EXPECT_NEAR(stage->CountdownLeft(), std::max(kCountdown - c.watch - kFrame, 0.0f), 0.05f);
        Tap(RectOf("InteractCloseAd").center());
        EXPECT_EQ(heard, c.heard);
        // The screen is hidden, not destroyed, so it can still be found by name after the sample
        // has ended.
        EXPECT_FALSE(FindNamedInScenes("AdScreen")->activeSelf());
        EXPECT_FALSE(ad->IsLoaded());
    }
}

TEST_F(LocalAdsTest, VideoPlacementsEndAsTheyAreAnswered) {
    struct Case {
        const char* placement;
        std::string press;  // a button, or empty for the script's answer
        AdEnd answer;
        std::string heard;
    };
    // The answer column is read just for rows with an empty press; in the others it is a filler.
    // An empty heard means that the press must change nothing and the sample must stay up.
    const Case cases[] = {
        {"video", "InteractSkipAd", AdEnd::Finished, "video skipped"},
        {"rewardedVideo", "InteractSkipAd", AdEnd::Finished, ""},  // no skip button on it
        {"rewardedVideo", "InteractCloseAd", AdEnd::Finished, "rewardedVideo skipped"},
        {"rewardedVideo", "", AdEnd::Finished, "rewardedVideo finished"},
        {"video", "", AdEnd::Skipped, "video skipped"},
        {"rewardedVideo", "", AdEnd::Failed, "rewardedVideo failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + " " + c.press);
        Install();
        heard.clear();
        ListenToVideo();
        Video().Show(c.placement);
        Run(kFrame);
        EXPECT_EQ(Video().Showing(), std::string(c.placement));
        // A placement stops being ready while its own video is on the screen.
        EXPECT_FALSE(Video().IsReady(c.placement));
        if (c.press.empty())
            EXPECT_TRUE(stage->Answer(c.answer));
        else
            Tap(RectOf(c.press).center());
        Run(kFrame);
        // Compares the whole list, so a result reported twice fails as surely as a missing one.
        EXPECT_EQ(heard, c.heard.empty() ? std::vector<std::string>() : std::vector(1, c.heard));
        // Nothing ended in this case, so there is no fresh load to wait for; the next case's
        // Install replaces the provider with the sample still showing.
        if (c.heard.empty()) continue;
        // A fresh one loads as the last one ends.
        EXPECT_FALSE(Video().IsReady(c.placement));
        Run(kLoad + 0.1f);
        EXPECT_TRUE(Video().IsReady(c.placement));
    }
}

TEST_F(LocalAdsTest, ADroppedListenerIsToldNothingMoreAndAHandleMayOutliveTheService) {
    Install();
    ListenToVideo();
    Video().Show("video");
    Run(kFrame);
    // Dropped while the video is on the screen, so the answer that follows ends the showing with
    // nobody left to tell.
    listening = {};
    EXPECT_TRUE(stage->Answer(AdEnd::Finished));
    Run(kFrame);
    EXPECT_TRUE(heard.empty());

    listening = Video().AddListener({});
    ads::AdServices::Uninstall();
    listening = {};  // the service is gone: nothing to remove, nothing touched
}

TEST_F(LocalAdsTest, AnUnansweredAdClosesItselfWatchedOnlyInAnUnattendedRun) {
    for (const bool unattended : {false, true}) {
        SCOPED_TRACE(unattended ? "unattended" : "watched by a player");
        Install(unattended);
        heard.clear();
        auto ad = LoadedRewarded();
        ad->Show();
        // Looks at 4.8 seconds, just before the countdown ends, and then at 5.8. By then the
        // unattended sample has closed itself and paid, while the one left to a player is still up
        // and has reported nothing.
        Run(kCountdown - 0.2f);
        EXPECT_TRUE(heard.empty());
        Run(1);
        const std::vector<std::string> watched = {"earned", "closed"};
        EXPECT_EQ(heard, unattended ? watched : std::vector<std::string>());
        EXPECT_EQ(stage->Showing().has_value(), !unattended);
    }
}

// The kind label reads at 4.5:1 on the card at least, and a rewarded video, which pays a
// price, says from its first frame what skipping it costs.
TEST_F(LocalAdsTest, TheKindLabelIsReadableAndARewardedVideoSaysWhatASkipCosts) {
    Install();
    ListenToVideo();
    Video().Show("rewardedVideo");
    Run(kFrame);
    engine::GameObject* kind = FindNamedInScenes("Kind");
    engine::GameObject* card = FindNamedInScenes("Card");
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(card, nullptr);
    const engine::Text& label = *kind->GetComponent<engine::Text>();
    EXPECT_EQ(label.text, "Rewarded video: skipping forfeits the reward");
    EXPECT_GE(ContrastRatio(label.color, ColourUnder(label, *card->GetComponent<engine::Image>())),
              4.5f);
}

TEST_F(LocalAdsTest, ASampleTakesEveryPressAndHoldsTheInventoryUntilItEnds) {
    {
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
        // The real main screen lies under the sample, so the rays below would hit its buttons if
        // the sample let them through.
        BuildMainScreen();
    }
    Install();
    auto ad = LoadedRewarded();
    // Loading alone must not hold the inventory; the flag may change when the sample is shown, not
    // before.
    ASSERT_FALSE(Dialog::IsEnabled);
    ad->Show();
    Run(kFrame);
    EXPECT_TRUE(Dialog::IsEnabled);
    for (const char* covered : {"InteractCoins", "InteractReleaseBoss", "InteractShop"}) {
        // The topmost object at the button's centre must be the backdrop, which belongs to the
        // sample's screen, and not the button beneath it.
        engine::GameObject* hit = engine::UIEventSystem::RaycastAt(RectOf(covered).center());
        ASSERT_NE(hit, nullptr) << covered;
        EXPECT_EQ(hit->name, "Backdrop") << covered;
        EXPECT_EQ(hit->parent()->name, "AdScreen") << covered;
    }
    ASSERT_TRUE(stage->Answer(AdEnd::Skipped));
    Run(kFrame);
    EXPECT_FALSE(Dialog::IsEnabled);
    EXPECT_FALSE(stage->Answer(AdEnd::Finished));  // nothing left to answer
}

// However a sample ends, the inventory takes presses again exactly when no dialog is open then,
// whatever happened to the dialogs while it showed.
struct HoldCase {
    const char* name;
    bool open_before;   // a dialog is open as the sample starts
    bool closed_under;  // and is closed while it shows (as Escape once did)
};

class LocalAdHold : public LocalAdsTest, public ::testing::WithParamInterface<HoldCase> {};

// Runs four endings for each dialog case. While the sample shows, Dialog::IsEnabled must be true
// even with no dialog open; afterwards it must agree with the dialog itself. ADialogClosedUnderIt
// guards against putting back the value from before the sample, which would leave the inventory
// held with nothing open.
TEST_P(LocalAdHold, IsReleasedToWhatTheDialogsSayHoweverTheSampleEnds) {
    const HoldCase& c = GetParam();
    DialogBase* dialog = nullptr;
    {
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("Dialog").AddComponent<Dialog>();
        engine::GameObject& holder = engine::CreateGameObject("ShopDialog");
        dialog = &holder.AddComponent<DialogBase>();
        dialog->dialog_id = DialogEnum::DialogId::Shop;
    }
    enum class End { Finished, Skipped, Failed, ProviderGone };
    for (const End end : {End::Finished, End::Skipped, End::Failed, End::ProviderGone}) {
        SCOPED_TRACE(static_cast<int>(end));
        Install();
        if (c.open_before) DialogExtension::EnableDialog(DialogEnum::DialogId::Shop);
        auto ad = LoadedRewarded();
        ad->Show();
        Run(kFrame);
        ASSERT_TRUE(Dialog::IsEnabled);
        // Closes the shop dialog under the sample. The flag has to stay true on the next frame,
        // since the sample itself still holds it.
        if (c.closed_under) DialogExtension::RefreshDialog();
        Run(kFrame);
        EXPECT_TRUE(Dialog::IsEnabled) << "held while it shows";
        if (end == End::ProviderGone) {
            // Removes the provider in the middle of a showing. The stage is shared, so the
            // fixture's own pointer has to go as well, or it would keep the stage alive after
            // Uninstall.
            ad.reset();
            ads::AdServices::Uninstall();
            stage.reset();
        } else {
            ASSERT_TRUE(stage->Answer(end == End::Finished  ? AdEnd::Finished
                                      : end == End::Skipped ? AdEnd::Skipped
                                                            : AdEnd::Failed));
        }
        Run(kFrame);
        // True for one of the three cases, ADialogStaysOpen: there the dialog was opened and
        // nothing closed it during the sample.
        const bool open_after = c.open_before && !c.closed_under;
        EXPECT_EQ(dialog->IsEnabled(), open_after);
        EXPECT_EQ(Dialog::IsEnabled, open_after);
        Run(kFrame);
        EXPECT_EQ(Dialog::IsEnabled, open_after) << "released once";
        // Closes what is still open and removes the provider, so the next ending starts from the
        // same state as the first.
        DialogExtension::RefreshDialog();
        ads::AdServices::Uninstall();
        Run(kFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LocalAdHold,
                         ::testing::Values(HoldCase{"NoDialog", false, false},
                                           HoldCase{"ADialogStaysOpen", true, false},
                                           HoldCase{"ADialogClosedUnderIt", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalAdsTest, TheBannerStripShowsOnceLoadedAndCoversNeitherCountersNorTheBossButton) {
    {
        engine::World::BuildScope scope(world);
        engine::CreateGameObject("Events").AddComponent<ActionEventDispatcher>();
        BuildMainScreen();
    }
    Install();
    auto banner = Advertising().CreateBanner("banner");
    banner->LoadAd({});
    // The strip already exists but stays hidden until the load is done, here at 1.4 of 1.5
    // seconds.
    Run(kLoad - 0.1f);
    EXPECT_FALSE(FindNamedInScenes("AdBanner")->activeSelf());
    Run(0.2f);
    ASSERT_TRUE(FindNamedInScenes("AdBanner")->activeSelf());

    const engine::Rect strip = RectOf("AdBanner");
    EXPECT_GT(strip.center().x, 0);  // the right half
    EXPECT_GT(strip.center().y, 5);  // the top of the screen
    for (const char* free :
         {"InteractCoins", "InteractDiamonds", "InteractReleaseBoss", "KillBarFrame", "Boosts"})
        EXPECT_FALSE(strip.Overlaps(RectOf(free))) << free;
    // The label has a rectangle of its own, and the button's being free does not prove that the
    // label is free too.
    const engine::Rect boss_label = FindNamed(*FindNamedInScenes("InteractReleaseBoss"), "Label")
                                        ->GetComponent<engine::RectTransform>()
                                        ->WorldRect();
    EXPECT_FALSE(strip.Overlaps(boss_label));

    // The strip lives as long as the banner object: destroying the banner hides it by the next
    // frame.
    banner.reset();
    Run(kFrame);
    EXPECT_FALSE(FindNamedInScenes("AdBanner")->activeSelf());
}

}  // namespace
