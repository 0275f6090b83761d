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
#include "game/kit/ui_build.h"

namespace {

using engine::Color;

// A little taller than the upgrade rows: two buttons fit one above the other inside the frame's
// border (at this height 0.33 at the top, 0.22 at the bottom, 0.2 at the sides).
constexpr engine::Vector2 kRowSize{8.4f, 2.0f};
constexpr engine::Vector2 kButtonSize{1.95f, 0.64f};
constexpr float kButtonX = 2.9f, kBuyY = 0.3f, kFreeY = -0.4f;
const Color kNameColor = Color::FromHex("#FFF3D6");
const Color kTextColor = Color::FromHex("#E8DCC4");
const Color kTimeLabelColor = Color::FromHex("#B8AA92");
// On the purple advertisement pill: white reads at 5.2:1.
const Color kOnWatch = Color::FromHex("#FFFFFF");
constexpr Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};

engine::Text& MakeLeftText(const char* name, engine::Transform& parent, engine::Vector2 position,
                           engine::Vector2 size, float font_size, bool bold, Color color) {
    engine::Text& text =
        UIBuild::MakeText(name, parent, position, size, "", font_size, bold, color);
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

    UIBuild::MakeImage("Frame", root, {0, 0}, kRowSize, ArtLibrary::GetSprite("row_frame"));
    engine::Image& icon = UIBuild::MakeImage("Icon", root, {-3.3f, 0}, {1.2f, 1.2f}, nullptr);
    icon.preserveAspect = true;
    property.icon_boost = &icon;

    property.labelName =
        &MakeLeftText("Name", root, {-0.75f, 0.55f}, {3.8f, 0.45f}, 0.36f, true, kNameColor);
    property.txt_description_boost =
        &MakeLeftText("Description", root, {-0.75f, 0.02f}, {3.8f, 0.4f}, 0.28f, false, kTextColor);
    property.txt_label_time = &MakeLeftText("TimeLabel", root, {-1.6f, -0.55f}, {2.1f, 0.36f},
                                            0.28f, false, kTimeLabelColor);
    property.txt_time =
        &MakeLeftText("Time", root, {0.25f, -0.55f}, {1.5f, 0.36f}, 0.3f, true, kTextColor);

    engine::Button& buy =
        MakeRowButton("InteractBuyBoost", root, {kButtonX, kBuyY}, kButtonSize, "button_buy",
                      engine::Guarded(&property, &BoostProperty::InteractBuy));
    engine::Image& currency =
        UIBuild::MakeImage("Currency", buy.transform(), {-0.55f, 0.02f}, {0.44f, 0.44f}, nullptr);
    currency.preserveAspect = true;
    property.icon_currency = &currency;
    property.txt_price = &UIBuild::MakeText("Price", buy.transform(), {0.25f, 0.02f}, {1.2f, 0.5f},
                                            "", 0.34f, true, kTextColor);
    property.btn_buy = &buy;

    // The free button asks the rewarded advertisement, which hands its reward back to the row.
    engine::Button& free =
        MakeRowButton("InteractFreeBoost", root, {kButtonX, kFreeY}, kButtonSize, "button_watch",
                      engine::Guarded(&property, &BoostProperty::InteractFreeAds2));
    UIBuild::MakeImage("Ads", free.transform(), {-0.55f, 0}, {0.42f, 0.42f},
                       ArtLibrary::GetSprite("icon_ads"))
        .preserveAspect = true;
    UIBuild::MakeText("Label", free.transform(), {0.25f, 0}, {1.2f, 0.45f},
                      std::string(AppLanguages::Text_watch_ads), 0.3f, true, kOnWatch);
    property.btn_free = &free;

    row.SetActive(false);
    return row;
}

DialogBase& BuildBoostDialog(engine::GameObject& holder, engine::Transform& panel) {
    // The rows' pool first, so its copies are there when the dialog builds its list.
    MakeUpgradeRowPool(PoolEnums::PoolGlobalId::Boost_property, BuildBoostRow,
                       AppManager::GetSizeBoostData(), holder.transform());
    auto& dialog = holder.AddComponent<Boost>();
    dialog.transform_content_boost = &BuildScrollList(panel).gameObject();
    return dialog;
}

void BuildBoostClock() {
    engine::CreateGameObject("BoostClock").AddComponent<BoostClock>();
}
