// The character dialog's contents, laid out in the frame's panel.

#include "game/items/character/character_layout.h"

#include <string>

#include "game/art/art_library.h"
#include "game/items/character/char_information.h"
#include "game/items/equipment/slot_marks_layout.h"
#include "game/items/inventory/inventory_parts.h"
#include "game/kit/dialogs/dialog_panel.h"
#include "game/kit/screen_layout.h"
#include "game/kit/ui_build.h"

namespace {

using engine::Color;

// Builds the dialog's contents from fixed sizes, stacked downwards from the panel's top edge: the
// item slots first, then the statistic lines. BuildCharInformation puts the component on the
// holder but the pictures and texts under the panel, and keeps pointers to them in the component's
// fields. The value texts start blank, and the icon tables and sprite lookup are handed over for
// use when the dialog fills itself.
constexpr float kSlotSize = 1.15f, kSlotGap = 1.5f;
constexpr float kSlotY = kDialogPanelSize.y / 2 - 0.1f - kSlotSize / 2;
constexpr float kLineTop = kSlotY - kSlotSize / 2 - 0.2f;
constexpr float kLineStep = 0.95f, kLineHeight = 0.9f;
constexpr float kColumnWidth = kDialogPanelSize.x / 2 - 0.15f;
constexpr float kLineIcon = 0.6f;
// The last line's bottom is kLineTop - 3 * 0.95 - 0.9, which is what this sum gives, since no gap
// follows the fourth line. With the present sizes the panel must be at least 5.2 high; a fifth row
// needs the 4 changed too.
static_assert(kLineTop - 4 * kLineStep + (kLineStep - kLineHeight) >= -kDialogPanelSize.y / 2,
              "four lines fit under the items");

const Color kLineColor{0.13f, 0.1f, 0.09f, 1};
const Color kLabelColor = Color::FromHex("#9aa3b8");
const Color kValueColor{1, 0.96f, 0.86f, 1};

engine::Image& MakeItemSlot(engine::Transform& panel, const char* name, int column,
                            const char* outline_sprite, SlotMarks& marks) {
    // Centres the four columns on the panel: 0 to 3 land at x = -2.25, -0.75, 0.75 and 2.25,
    // leaving 0.35 between neighbouring slots.
    const engine::Vector2 at{(column - 1.5f) * kSlotGap, kSlotY};
    return SlotMarksLayout::MakeSlot(panel, name, at, kSlotSize, outline_sprite, marks);
}

// One statistic: its icon, its name above its value.
engine::Text* MakeLine(engine::Transform& panel, const char* name, const char* label,
                       const char* icon, int column, int row) {
    // Mirrors the two columns about the panel's middle with 0.15 between them; kColumnWidth is cut
    // by the same 0.15, so 0.075 remains at each outer side.
    const float x = (column == 0 ? -1 : 1) * (kColumnWidth / 2 + 0.075f);
    const float y = kLineTop - kLineHeight / 2 - row * kLineStep;
    engine::Image& line =
        UIBuild::MakeImage(std::string(name) + "Line", panel, {x, y}, {kColumnWidth, kLineHeight},
                           ArtLibrary::WhiteSprite(), kLineColor);
    engine::Transform& at = line.transform();
    // From here on positions are relative to the line's own centre, so its left edge is
    // -kColumnWidth / 2 and the icon stands 0.1 inside it.
    const float icon_x = -kColumnWidth / 2 + 0.1f + kLineIcon / 2;
    UIBuild::MakeImage(std::string(name) + "Icon", at, {icon_x, 0}, {kLineIcon, kLineIcon},
                       ArtLibrary::GetSprite(icon))
        .preserveAspect = true;
    const float text_left = icon_x + kLineIcon / 2 + 0.15f;
    // What is left of the line after the icon, less a 0.1 margin on the right: kColumnWidth - 0.95
    // in all.
    const float text_width = kColumnWidth / 2 - 0.1f - text_left;
    // Two lines of text fill the line's height.
    const engine::Vector2 text_size{text_width, kLineHeight / 2};
    const float text_x = text_left + text_width / 2;
    UIBuild::MakeText(std::string(name) + "Label", at, {text_x, kLineHeight / 4}, text_size, label,
                      ScreenLayout::kMinTextSize, false, kLabelColor)
        .alignment = engine::TextAnchor::MiddleLeft;
    // The value takes the bare name, without a suffix like its siblings'. It is returned because
    // the dialog has to rewrite it, while the label never changes.
    engine::Text& value = UIBuild::MakeText(name, at, {text_x, -kLineHeight / 4}, text_size, "",
                                            ScreenLayout::kMinTextSize, true, kValueColor);
    value.alignment = engine::TextAnchor::MiddleLeft;
    return &value;
}

}  // namespace

DialogBase& BuildCharInformation(engine::GameObject& holder, engine::Transform& panel) {
    // Added before anything else, as the slots below write their marks straight into its fields.
    auto& info = holder.AddComponent<CharInformation>();
    // The same order as the equipment panel.
    info.weapon = &MakeItemSlot(panel, "Weapon", 0, "slot_outline_weapons", info.weapon_marks);
    info.armor = &MakeItemSlot(panel, "Armor", 1, "slot_outline_armor", info.armor_marks);
    info.shield = &MakeItemSlot(panel, "Shield", 2, "slot_outline_shield", info.shield_marks);
    info.trinket = &MakeItemSlot(panel, "Trinket", 3, "slot_outline_trinket", info.trinket_marks);

    info.txt_dmg = MakeLine(panel, "Damage", "Damage", "skill_damage", 0, 0);
    info.txt_hp = MakeLine(panel, "Hp", "Health", "stat_health", 1, 0);
    info.txt_def = MakeLine(panel, "Defence", "Defence", "skill_defense", 0, 1);
    info.txt_block_change = MakeLine(panel, "Block", "Block", "stat_block", 1, 1);
    info.txt_crit_rate = MakeLine(panel, "CritRate", "Crit. Rate", "skill_crit_rate", 0, 2);
    info.txt_crit_damage = MakeLine(panel, "CritDamage", "Crit. Damage", "skill_crit_damage", 1, 2);
    info.txt_spd = MakeLine(panel, "Speed", "Attack Speed", "skill_attack_speed", 0, 3);
    info.txt_leech_life = MakeLine(panel, "LeechLife", "Life Leech", "skill_leech_life", 1, 3);

    info.weapon_icon = InventoryParts::IconTable(TabInventoryId::Weapons);
    info.armor_icon = InventoryParts::IconTable(TabInventoryId::Armor);
    info.shield_icon = InventoryParts::IconTable(TabInventoryId::Shield);
    info.trinket_icon = InventoryParts::IconTable(TabInventoryId::Trinket);
    info.sprites = InventoryParts::ArtLookup();
    return info;
}
