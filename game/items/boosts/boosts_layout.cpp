// A boost row: its icon on the left; name, description and the countdown in the middle; the
// price on the buy button and the watch button on the right.

#include "game/items/boosts/boosts_layout.h"

#include "engine/core/guard.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/core/flow/app_manager.h"
#include "game/core/texts/app_languages.h"
#include "game/framework/pools/pool_global.h"
#include "game/items/boosts/boost.h"
#include "game/items/boosts/boost_clock.h"
#include "game/items/boosts/boost_property.h"
#include "game/items/upgrade_row/upgrade_row_layout.h"
#include "game/kit/dialogs/scroll_list_layout.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

using engine::Color;

// Four lines tall: the name, the description on two (the longer ones wrap) and the countdown,
// inside the taller frame's border (3 pixels of its 27 at the top, 2 at the bottom and sides);
// the two buttons stand one above the other beside them.
constexpr float kLine = ScreenLayout::kMinTextSize;
constexpr float kBorderTop = 0.3f, kBorderBottom = 0.2f;
constexpr engine::Vector2 kRowSize{8.4f, kBorderTop + kBorderBottom + 4 * kLine};
constexpr float kTextTop = kRowSize.y / 2 - kBorderTop;
constexpr float kTextLeft = -2.65f, kTextWidth = 4.5f;  // from the icon to the buttons
constexpr engine::Vector2 kButtonSize{1.95f, 0.64f};
constexpr float kButtonX = 2.9f, kBuyY = 0.3f, kFreeY = -0.4f;
const Color kNameColor = Color::FromHex("#FFF3D6");
const Color kTextColor = Color::FromHex("#E8DCC4");
const Color kTimeLabelColor = Color::FromHex("#B8AA92");
// On the purple advertisement pill: white reads at 5.2:1.
const Color kOnWatch = Color::FromHex("#FFFFFF");
constexpr Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};

// A text whose box starts at `left` and hangs `lines` lines from `top`.
engine::Text& MakeLeftText(const char* name, engine::Transform& parent, float left, float top,
                           float width, int lines, bool bold, Color color) {
    const float height = static_cast<float>(lines) * kLine;
    engine::Text& text = UIBuild::MakeText(name, parent, {left + width / 2, top - height / 2},
                                           {width, height}, "", kLine, bold, color);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

// Greyed when the boost runs or rests, darker when pressed.
engine::Button& MakeRowButton(const char* name, engine::Transform& parent, engine::Vector2 position,
                              engine::Vector2 size, const char* sprite,
                              std::function<void()> on_click) {
    engine::Button& button = UIBuild::MakeButton(
        name, parent, position, size, ArtLibrary::GetSprite(sprite), std::move(on_click));
    button.disabledColor = kDisabledTint;
    return button;
}

}  // namespace

engine::GameObject& BuildBoostRow(engine::Transform* parent) {
    engine::GameObject& row = engine::CreateGameObject("Boost_property", parent);
    row.AddComponent<engine::RectTransform>().sizeDelta = kRowSize;
    row.AddComponent<PoolGlobalComponent>().id = PoolEnums::PoolGlobalId::Boost_property;
    auto& property = row.AddComponent<BoostProperty>();
    property.atlas = ArtLibrary::Atlas();
    engine::Transform& root = row.transform();

    UIBuild::MakeImage("Frame", root, {0, 0}, kRowSize, ArtLibrary::GetSprite("row_frame_tall"));
    engine::Image& icon = UIBuild::MakeImage("Icon", root, {-3.3f, 0}, {1.2f, 1.2f}, nullptr);
    icon.preserveAspect = true;
    property.icon_boost = &icon;

    property.labelName =
        &MakeLeftText("Name", root, kTextLeft, kTextTop, kTextWidth, 1, true, kNameColor);
    property.txt_description_boost = &MakeLeftText("Description", root, kTextLeft, kTextTop - kLine,
                                                   kTextWidth, 2, false, kTextColor);
    property.txt_description_boost->wrap = true;
    // "Time Remaining:" and the clock after it.
    const float time_top = kTextTop - 3 * kLine;
    property.txt_label_time =
        &MakeLeftText("TimeLabel", root, kTextLeft, time_top, 2.35f, 1, false, kTimeLabelColor);
    property.txt_time =
        &MakeLeftText("Time", root, kTextLeft + 2.4f, time_top, 1.3f, 1, true, kTextColor);

    engine::Button& buy =
        MakeRowButton("InteractBuyBoost", root, {kButtonX, kBuyY}, kButtonSize, "button_buy",
                      engine::Guarded(&property, &BoostProperty::InteractBuy));
    engine::Image& currency =
        UIBuild::MakeImage("Currency", buy.transform(), {-0.55f, 0.02f}, {0.44f, 0.44f}, nullptr);
    currency.preserveAspect = true;
    property.icon_currency = &currency;
    property.txt_price = &UIBuild::MakeText("Price", buy.transform(), {0.25f, 0.02f}, {1.2f, 0.5f},
                                            "", kLine, true, kTextColor);
    property.btn_buy = &buy;

    // The free button asks the rewarded advertisement, which hands its reward back to the row.
    engine::Button& free =
        MakeRowButton("InteractFreeBoost", root, {kButtonX, kFreeY}, kButtonSize, "button_watch",
                      engine::Guarded(&property, &BoostProperty::InteractFreeAds2));
    UIBuild::MakeImage("Ads", free.transform(), {-0.55f, 0}, {0.42f, 0.42f},
                       ArtLibrary::GetSprite("icon_ads"))
        .preserveAspect = true;
    UIBuild::MakeText("Label", free.transform(), {0.25f, 0}, {1.2f, 0.45f},
                      std::string(AppLanguages::Text_watch_ads), kLine, true, kOnWatch);
    property.btn_free = &free;

    row.SetActive(false);
    return row;
}

// Sizes the pool with the same count that Boost::Init loops over, so there is a row for each
// index.
DialogBase& BuildBoostDialog(engine::GameObject& holder, engine::Transform& panel) {
    // The rows' pool first, so its copies are there when the dialog builds its list.
    MakeUpgradeRowPool(PoolEnums::PoolGlobalId::Boost_property, BuildBoostRow,
                       AppManager::GetSizeBoostData(), holder.transform());
    auto& dialog = holder.AddComponent<Boost>();
    // Has to be set before Boost::Init runs, which adds no rows while it is null.
    dialog.transform_content_boost = &BuildScrollList(panel).gameObject();
    return dialog;
}

void BuildBoostClock() {
    engine::CreateGameObject("BoostClock").AddComponent<BoostClock>();
}
