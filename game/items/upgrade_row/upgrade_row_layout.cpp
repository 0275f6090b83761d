// An upgrade row, 8.4 × 1.8 units: the icon on the left; the name, what the owned level gives
// (wrapped on two lines) and the next level's value in the middle; the level and the buy button
// with its price, or the highest level's star, on the right.

#include "game/items/upgrade_row/upgrade_row_layout.h"

#include "engine/assets/templates.h"
#include "engine/core/guard.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/framework/pools/pool_global.h"
#include "game/framework/template_keys.h"
#include "game/items/upgrade_row/upgrade_row.h"
#include "game/kit/ui_build.h"

namespace {

constexpr engine::Vector2 kRowSize{8.4f, 1.8f};
constexpr float kTextX = -0.55f, kTextWidth = 4.3f;  // from the icon to the button
constexpr float kRightX = 2.9f;
constexpr float kTextSize = 0.28f;
const engine::Color kNameColor = engine::Color::FromHex("#FFF3D6");
const engine::Color kLineColor = engine::Color::FromHex("#E8DCC4");
// A greyed button at the highest level; pressed is the engine's darker tint.
constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};

engine::Text& MakeLine(const char* name, engine::Transform& parent, float y, float height,
                       engine::Color color, bool bold = false) {
    engine::Text& text = UIBuild::MakeText(name, parent, {kTextX, y}, {kTextWidth, height}, "",
                                           kTextSize, bold, color);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

}  // namespace

engine::GameObject& MakeUpgradeRowObject(const char* name, engine::Transform* parent,
                                         PoolEnums::PoolGlobalId pool) {
    engine::GameObject& root = engine::CreateGameObject(name, parent);
    root.AddComponent<engine::RectTransform>().sizeDelta = kRowSize;
    root.AddComponent<PoolGlobalComponent>().id = pool;
    return root;
}

engine::Image& BuildUpgradeRow(engine::GameObject& root, UpgradeRow& row) {
    engine::Transform& at = root.transform();
    UIBuild::MakeImage("Frame", at, {0, 0}, kRowSize, ArtLibrary::GetSprite("row_frame"));
    engine::Image& icon = UIBuild::MakeImage("Icon", at, {-3.45f, 0}, {1.3f, 1.3f}, nullptr);
    icon.preserveAspect = true;

    row.txt_name = &MakeLine("Name", at, 0.55f, 0.4f, kNameColor, true);
    row.txt_description = &MakeLine("Description", at, 0.0f, 0.62f, kLineColor);
    row.txt_description->wrap = true;
    row.txt_next_value = &MakeLine("NextValue", at, -0.55f, 0.36f, kLineColor);
    row.txt_lvl =
        &UIBuild::MakeText("Level", at, {kRightX, 0.5f}, {2.2f, 0.4f}, "", 0.3f, true, kNameColor);

    // Named after its handler when the row learns what it sells ("InteractBuySkill_…").
    engine::Button& buy = UIBuild::MakeButton("InteractBuy", at, {kRightX, -0.25f}, {2.2f, 0.8f},
                                              ArtLibrary::GetSprite("button_buy"),
                                              engine::Guarded(&row, &UpgradeRow::InteractBuy));
    buy.disabledColor = kDisabledTint;
    row.buy_btn = &buy;
    engine::Transform& button = buy.transform();

    engine::GameObject& unlock = UIBuild::MakeRect("Unlock", button, {0, 0}, {2.2f, 0.8f});
    row.img_icon_currency =
        &UIBuild::MakeImage("Currency", unlock.transform(), {-0.65f, 0}, {0.5f, 0.5f}, nullptr);
    row.img_icon_currency->preserveAspect = true;
    row.txt_price =
        &UIBuild::MakeText("Price", unlock.transform(), {0.25f, 0}, {1.3f, 0.5f}, "", 0.3f, true);
    row.transform_unlock = &unlock;

    engine::GameObject& max = UIBuild::MakeRect("Max", button, {0, 0}, {2.2f, 0.8f});
    UIBuild::MakeImage("Star", max.transform(), {0, 0}, {0.7f, 0.7f},
                       ArtLibrary::GetSprite("badge_max"))
        .preserveAspect = true;
    max.SetActive(false);
    row.transform_max = &max;
    return icon;
}

void MakeUpgradeRowPool(PoolEnums::PoolGlobalId pool,
                        engine::GameObject& (*make)(engine::Transform* parent), int32_t count,
                        engine::Transform& parent) {
    engine::Templates::Register(TemplateKeys::Global(pool), make);
    auto& reg = engine::CreateGameObject("PoolGlobalRegisterRows", &parent)
                    .AddComponent<PoolGlobalRegister>();
    reg.poolData.push_back({.PoolGlobalId = pool,
                            .poolTemplate = TemplateKeys::Global(pool),
                            .quantity = count,
                            .IsExpand = true});
}
