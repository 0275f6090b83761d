// The message overlay: the short message and the information panel in the middle of the
// inventory, the boss warning over the battle.

#include "game/kit/messages/messages_layout.h"

#include <string>

#include "game/art/art_library.h"
#include "game/kit/messages/ui_message.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

using engine::Color;
using engine::Vector2;

// A layer that pops a panel: hidden until a message shows.
engine::GameObject& MakePopLayer(engine::Transform& canvas, const char* name, Vector2 position,
                                 Vector2 size, Color color,
                                 engine::Ref<engine::GameObject>& panel) {
    // The layer and its panel have the same size but separate roles: the layer is what gets
    // switched on and off, and the panel inside it carries the contents. `panel` is written
    // straight into the caller's field, so that field can be used as a parent only after this
    // call.
    engine::GameObject& layer = UIBuild::MakeRect(name, canvas, position, size);
    panel = &UIBuild::MakeImage("Panel", layer.transform(), {0, 0}, size, ArtLibrary::WhiteSprite(),
                                color)
                 .gameObject();
    return layer;
}

}  // namespace

// Each section makes a layer, stores it with its panel in the UIMessage, and then hangs the texts
// and icons on the panel, not on the layer, so they follow the panel when it moves or scales.
UIMessage& BuildMessages(engine::Transform& canvas) {
    engine::GameObject& holder = UIBuild::MakeRect("UIMessage", canvas, {0, 0}, {9, 16});
    auto& messages = holder.AddComponent<UIMessage>();
    // The midpoint of the inventory's height, shared by the short message and the information
    // panel.
    const float middle = (ScreenLayout::kInventoryBottom + ScreenLayout::kInventoryTop) / 2;

    engine::GameObject& message =
        MakePopLayer(holder.transform(), "Message", {0, middle}, {7.4f, 1.1f},
                     Color{0.08f, 0.09f, 0.14f, 0.92f}, messages.panel_message);
    messages.transform_ui_message = &message;
    // Two lines at most: the longer messages wrap.
    messages.text_message = &UIBuild::MakeText("Text", messages.panel_message->transform(), {0, 0},
                                               {7, 1}, "", ScreenLayout::kMinTextSize, true);
    messages.text_message->wrap = true;

    engine::GameObject& warning =
        MakePopLayer(holder.transform(), "WarningBoss", {0, 4.9f}, {6, 1.5f},
                     Color{0.35f, 0.02f, 0.05f, 0.85f}, messages.panel_warning_boss);
    messages.transform_warning_boss = &warning;
    engine::Transform& warning_panel = messages.panel_warning_boss->transform();
    // The icon spans -2.65 to -1.55 across, within the left edge of the 6-wide panel at -3.
    // Neither it nor the fixed text beside it is stored in the UIMessage.
    UIBuild::MakeImage("Icon", warning_panel, {-2.1f, 0}, {1.1f, 1.1f},
                       ArtLibrary::GetSprite("button_boss"));
    UIBuild::MakeText("Text", warning_panel, {0.6f, 0}, {4.4f, 1}, "BOSS INCOMING!", 0.5f, true,
                      Color::FromHex("#ffd34d"));

    // The level rise, where the boss fell.
    engine::GameObject& level_up =
        MakePopLayer(holder.transform(), "LevelUp", {0, 4.9f}, {5, 1.1f},
                     Color{0.08f, 0.09f, 0.14f, 0.85f}, messages.panel_level_up);
    messages.transform_level_up = &level_up;
    // Starts empty and is stored, since the level is known only when the banner is shown.
    messages.text_level_up =
        &UIBuild::MakeText("Text", messages.panel_level_up->transform(), {0, 0}, {4.6f, 1}, "",
                           0.6f, true, Color::FromHex("#ffd34d"));

    // Fully opaque, unlike the other three panels, so what lies under the item's values does not
    // show through them.
    engine::GameObject& information =
        MakePopLayer(holder.transform(), "Information", {0, middle}, {7.4f, 4.6f},
                     Color{0.08f, 0.09f, 0.14f, 1}, messages.panel_information);
    messages.transform_ui_information = &information;
    engine::Transform& panel = messages.panel_information->transform();
    // No sprite yet: the icon belongs to the item being shown.
    messages.icon_item = &UIBuild::MakeImage("Icon", panel, {-2.6f, 1.3f}, {1.6f, 1.6f}, nullptr);
    // Each value gets its label beside it: the panel's texts hold bare numbers.
    const auto line = [&panel](const char* name, const char* label, float y) {
        constexpr float size = ScreenLayout::kMinTextSize;
        // The label's box starts at -0.3 - 1.1 = -1.4, clear of the icon, which ends at -2.6 + 0.8
        // = -1.8. The value's box starts at 2.0 - 1.3 = 0.7. Both align left, so labels and values
        // form two straight columns.
        auto& caption =
            UIBuild::MakeText(std::string(name) + "Label", panel, {-0.3f, y}, {2.2f, 0.5f}, label,
                              size, false, Color::FromHex("#9aa3b8"));
        caption.alignment = engine::TextAnchor::MiddleLeft;
        auto& text = UIBuild::MakeText(name, panel, {2.0f, y}, {2.6f, 0.5f}, "", size, true);
        text.alignment = engine::TextAnchor::MiddleLeft;
        // Only the value is handed back to be stored; nothing here keeps the label.
        return &text;
    };
    messages.text_level = line("Level", "Level", 1.8f);
    messages.text_damage = line("Damage", "Damage", 1.2f);
    messages.text_def = line("Defence", "Defence", 0.7f);
    messages.text_block_change = line("Block", "Block", 0.2f);
    messages.text_hp = line("Hp", "Health", -0.3f);
    // The last row ends at -0.3 - 0.25 = -0.55 and this box spans -0.7 to -2.1, which keeps it
    // below the rows and above the panel's bottom edge at -2.3.
    messages.text_ability_message = &UIBuild::MakeText("Ability", panel, {0, -1.4f}, {7, 1.4f}, "",
                                                       ScreenLayout::kMinTextSize, false);

    // The layers are hidden once their contents are built. The holder stays active, so the
    // UIMessage on it is not switched off with them.
    for (engine::GameObject* layer : {&message, &warning, &level_up, &information})
        layer->SetActive(false);
    return messages;
}
