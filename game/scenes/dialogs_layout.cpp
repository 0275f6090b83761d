// The dialog manager and the dialog frames: each a dimmed band over the inventory region with a
// framed panel in it, an icon and a close button at its head.

#include "game/scenes/dialogs_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/core/data/game_data.h"
#include "game/core/flow/app_manager.h"
#include "game/core/rules/currency.h"
#include "game/core/texts/app_languages.h"
#include "game/items/boosts/boosts_layout.h"
#include "game/items/character/character_layout.h"
#include "game/items/gear/gear_layout.h"
#include "game/items/skills/skills_layout.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/dialogs/dialog_base.h"
#include "game/kit/dialogs/dialog_panel.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"
#include "game/kit/view_fit.h"
#include "game/ui/rebirth/rebirth_layout.h"
#include "game/ui/settings/settings_layout.h"
#include "game/ui/shop/shop_layout.h"

namespace {

using namespace ScreenLayout;

constexpr engine::Color kDim{0, 0, 0, 0.6f};
constexpr engine::Color kFrameEdge{0.55f, 0.42f, 0.2f, 1};
constexpr engine::Color kFrameColor{0.2f, 0.16f, 0.13f, 1};

// The region the frames cover: the tab bar and the placement region.
constexpr float kRegionBottom = kBottomBarTop, kRegionTop = kEquipmentBottom;
constexpr engine::Vector2 kRegionSize{2 * kHalfWidth, kRegionTop - kRegionBottom};
constexpr float kRegionMiddle = (kRegionTop + kRegionBottom) / 2;

// Inside the region, around its middle.
constexpr float kMargin = 0.1f, kEdge = 0.08f;
constexpr engine::Vector2 kFrameSize{kRegionSize.x - 2 * kMargin, kRegionSize.y - 2 * kMargin};
constexpr float kFrameTop = kFrameSize.y / 2;
constexpr float kHeadHeight = kDialogHeadHeight, kHeadButton = 0.8f;
constexpr float kHeadY = kFrameTop - kHeadHeight / 2;
// The note of a frame that sells for videos: the lower part of the head, under a title.
constexpr float kHeadNoteHeight = 0.44f, kHeadNoteDrop = kHeadHeight / 2 - kHeadNoteHeight / 2;
constexpr engine::Color kNoteColor{0.79f, 0.82f, 0.89f, 1};
constexpr float kPanelY = kFrameTop - kHeadHeight - kDialogPanelSize.y / 2;
static_assert(kPanelY - kDialogPanelSize.y / 2 >= -kFrameTop + kEdge, "the panel leaves the frame");
static_assert(kDialogPanelSize.x <= kFrameSize.x - 2 * kEdge, "the panel leaves the frame");

// A feature's dialog on the frame's holder, with its contents in the panel.
using FillFrame = DialogBase& (*)(engine::GameObject& holder, engine::Transform& panel);

DialogBase& EmptyFrame(engine::GameObject& holder, engine::Transform&) {
    return holder.AddComponent<DialogBase>();
}

bool SellsNoVideos(const GameData&) {
    return false;
}
// The gem packs are always paid by watching.
bool ShopSellsVideos(const GameData&) {
    return true;
}
bool IsVideo(int32_t currency_id) {
    return currency_id == static_cast<int32_t>(Currency::CurrencyId::Ads);
}
template <class Upgrade>
bool AnyStepForVideo(const std::vector<Upgrade>& upgrades) {
    // Plain iterator algorithms: the browser build's library has no ranges algorithms.
    return std::any_of(upgrades.begin(), upgrades.end(), [](const Upgrade& upgrade) {
        return std::any_of(upgrade.steps.begin(), upgrade.steps.end(),
                           [](const UpgradeStep& step) { return IsVideo(step.currency_id); });
    });
}
bool GearsSellVideos(const GameData& data) {
    return AnyStepForVideo(data.gear_skill_data);
}
bool SkillsSellVideos(const GameData& data) {
    return AnyStepForVideo(data.hero_skill_data);
}
bool BoostsSellVideos(const GameData& data) {
    return std::any_of(data.boost_data.begin(), data.boost_data.end(),
                       [](const BoostData& boost) { return IsVideo(boost.currency_id); });
}

struct Frame {
    DialogEnum::DialogId id;
    const char* name;  // object names: "DialogShop", "InteractCloseShop"
    const char* icon;  // the picture at the frame's head
    FillFrame fill = EmptyFrame;
    // Whether something in it is paid for with a video: then its head says what skipping costs.
    bool (*sells_for_videos)(const GameData&) = SellsNoVideos;
    // What another feature adds to its panel.
    void (*extend)(engine::Transform& panel) = nullptr;
};
constexpr Frame kFrames[] = {
    {DialogEnum::DialogId::Shop, "Shop", "icon_coin", BuildShopDialog, ShopSellsVideos},
    {DialogEnum::DialogId::Gears, "Gears", "bar_gears", BuildGearsDialog, GearsSellVideos},
    {DialogEnum::DialogId::Skills, "Skills", "bar_skills", BuildSkillsDialog, SkillsSellVideos},
    {DialogEnum::DialogId::Setting, "Setting", "button_settings", BuildSettingsDialog},
    {DialogEnum::DialogId::CharInfor, "CharInfor", "button_character", BuildCharInformation,
     SellsNoVideos, BuildRebirthEntry},
    {DialogEnum::DialogId::Boost, "Boost", "bar_boosts", BuildBoostDialog, BoostsSellVideos},
    {DialogEnum::DialogId::Rebirth, "Rebirth", "button_rebirth", BuildRebirthDialog},
};

void MakeFrame(engine::Transform& canvas, const Frame& frame) {
    engine::GameObject& holder = UIBuild::MakeRect(std::string("Dialog") + frame.name, canvas,
                                                   {0, kRegionMiddle}, kRegionSize);
    engine::GameObject& root = UIBuild::MakeRect("Root", holder.transform(), {0, 0}, kRegionSize);
    // Presses in the region end here, so nothing of the inventory under an open dialog moves.
    UIBuild::MakeImage("Backdrop", root.transform(), {0, 0}, kRegionSize, ArtLibrary::WhiteSprite(),
                       kDim)
        .raycastTarget = true;
    // A tall screen's inventory reaches lower than the region: its extra strip is dimmed too.
    engine::Image& below =
        UIBuild::MakeImage("BackdropBelow", root.transform(), {0, -kRegionSize.y / 2},
                           {kRegionSize.x, 0}, ArtLibrary::WhiteSprite(), kDim);
    below.raycastTarget = true;
    below.gameObject().GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
    below.gameObject().AddComponent<FillViewGrowth>();
    UIBuild::MakeImage("FrameEdge", root.transform(), {0, 0}, kFrameSize, ArtLibrary::WhiteSprite(),
                       kFrameEdge);
    UIBuild::MakeImage("Frame", root.transform(), {0, 0},
                       {kFrameSize.x - 2 * kEdge, kFrameSize.y - 2 * kEdge},
                       ArtLibrary::WhiteSprite(), kFrameColor);
    const float head_x = kFrameSize.x / 2 - kEdge - 0.15f - kHeadButton / 2;
    UIBuild::MakeImage("Icon", root.transform(), {-head_x, kHeadY}, {kHeadButton, kHeadButton},
                       ArtLibrary::GetSprite(frame.icon))
        .preserveAspect = true;
    engine::GameObject& panel =
        UIBuild::MakeRect("Panel", root.transform(), {0, kPanelY}, kDialogPanelSize);
    if (frame.sells_for_videos(AppManager::Data())) {
        UIBuild::MakeText("VideoNote", root.transform(), {0, kHeadY - kHeadNoteDrop},
                          {2 * head_x - kHeadButton - 0.2f, kHeadNoteHeight},
                          std::string(AppLanguages::Text_video_forfeit), ScreenLayout::kMinTextSize,
                          false, kNoteColor);
    }

    DialogBase& dialog = frame.fill(holder, panel.transform());
    if (frame.extend) frame.extend(panel.transform());
    dialog.dialog_id = frame.id;
    dialog.transform_ui = &root;
    UIBuild::MakeButton(std::string("InteractClose") + frame.name, root.transform(),
                        {head_x, kHeadY}, {kHeadButton, kHeadButton},
                        ArtLibrary::GetSprite("button_close"),
                        engine::Guarded(&dialog, &DialogBase::InteractClose));
    root.SetActive(false);
}

}  // namespace

Dialog& BuildDialogs(engine::Transform& canvas) {
    auto& dialogs = engine::CreateGameObject("Dialog", &canvas).AddComponent<Dialog>();
    for (const Frame& frame : kFrames) MakeFrame(canvas, frame);
    return dialogs;
}
