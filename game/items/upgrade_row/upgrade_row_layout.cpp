// An upgrade row, 8.4 units wide: the icon on the left; the name, what the owned level gives
// and the next level's value one under another in the middle, as tall as their lines; the level
// and the buy button with its price, or the highest level's star, on the right.

#include "game/items/upgrade_row/upgrade_row_layout.h"

#include "engine/assets/templates.h"
#include "engine/core/guard.h"
#include "engine/ui/rect_transform.h"
#include "game/art/art_library.h"
#include "game/framework/pools/pool_global.h"
#include "game/framework/template_keys.h"
#include "game/items/upgrade_row/upgrade_row.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

constexpr float kRowWidth = 8.4f;
constexpr float kLine = ScreenLayout::kMinTextSize;
// The frame art's border at its own density: 3 pixels at the top, 2 at the bottom.
constexpr float kBorderTop = 0.3f, kBorderBottom = 0.2f;
// From the icon to the level and the button; the name, above the button, may run a little
// further.
constexpr float kTextLeft = -2.75f, kTextWidth = 4.5f, kNameWidth = 4.65f;
constexpr float kRightX = 2.9f, kRightWidth = 2.0f;
const engine::Color kNameColor = engine::Color::FromHex("#FFF3D6");
const engine::Color kLineColor = engine::Color::FromHex("#E8DCC4");
// A greyed button at the highest level; pressed is the engine's darker tint.
constexpr engine::Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};

float RowHeight(int description_lines) {
    return kBorderTop + kBorderBottom + static_cast<float>(2 + description_lines) * kLine;
}

// `top` is the line's upper edge in the row.
engine::Text& MakeLine(const char* name, engine::Transform& parent, float top, float width,
                       float height, engine::Color color, bool bold = false) {
    engine::Text& text = UIBuild::MakeText(name, parent, {kTextLeft + width / 2, top - height / 2},
                                           {width, height}, "", kLine, bold, color);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

}  // namespace

engine::GameObject& MakeUpgradeRowObject(const char* name, engine::Transform* parent,
                                         PoolEnums::PoolGlobalId pool, int description_lines) {
    engine::GameObject& root = engine::CreateGameObject(name, parent);
    root.AddComponent<engine::RectTransform>().sizeDelta = {kRowWidth,
                                                            RowHeight(description_lines)};
    root.AddComponent<PoolGlobalComponent>().id = pool;
    return root;
}

engine::Image& BuildUpgradeRow(engine::GameObject& root, UpgradeRow& row) {
    engine::Transform& at = root.transform();
    const engine::Vector2 size = root.GetComponent<engine::RectTransform>()->sizeDelta;
    // A taller row has its own frame, so its border keeps the short row's thickness.
    const bool tall = size.y > RowHeight(1) + 0.01f;
    UIBuild::MakeImage("Frame", at, {0, 0}, size,
                       ArtLibrary::GetSprite(tall ? "row_frame_tall" : "row_frame"));
    engine::Image& icon = UIBuild::MakeImage("Icon", at, {-3.45f, 0}, {1.3f, 1.3f}, nullptr);
    icon.preserveAspect = true;

    const float top = size.y / 2 - kBorderTop, bottom = -size.y / 2 + kBorderBottom;
    row.txt_name = &MakeLine("Name", at, top, kNameWidth, kLine, kNameColor, true);
    row.txt_description =
        &MakeLine("Description", at, top - kLine, kTextWidth, top - bottom - 2 * kLine, kLineColor);
    row.txt_description->wrap = true;
    row.txt_next_value = &MakeLine("NextValue", at, bottom + kLine, kTextWidth, kLine, kLineColor);
    row.txt_lvl = &UIBuild::MakeText("Level", at, {kRightX, 0.5f}, {kRightWidth, 0.44f}, "", kLine,
                                     true, kNameColor);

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
        &UIBuild::MakeText("Price", unlock.transform(), {0.25f, 0}, {1.3f, 0.5f}, "", kLine, true);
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
    // The register below refers to the template by this same key, so the two keys must stay equal.
    engine::Templates::Register(TemplateKeys::Global(pool), make);
    auto& reg = engine::CreateGameObject("PoolGlobalRegisterRows", &parent)
                    .AddComponent<PoolGlobalRegister>();
    reg.poolData.push_back({.PoolGlobalId = pool,
                            .poolTemplate = TemplateKeys::Global(pool),
                            .quantity = count,
                            .IsExpand = true});
}
