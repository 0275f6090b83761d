/*
 * Builds the rebirth dialog's objects in code and connects them to a RebirthDialog component.
 * Fixed texts are written once here, while the count, the two bonuses and the status start empty
 * and are filled by RebirthDialog::Refresh, which needs the references stored during the build.
 * The three buttons call the component's Interact methods. The entry button for the character
 * dialog is built apart from that, with its own component to show or hide it.
 */
#include "game/ui/rebirth/rebirth_layout.h"

#include <string>
#include <string_view>

#include "engine/core/guard.h"
#include "game/art/art_library.h"
#include "game/core/texts/app_languages.h"
#include "game/kit/dialogs/dialog.h"
#include "game/kit/dialogs/dialog_panel.h"
#include "game/kit/ui_build.h"
#include "game/ui/rebirth/rebirth_dialog.h"

namespace {

using engine::Color;

const Color kNameColor = Color::FromHex("#FFF3D6");
const Color kTextColor = Color::FromHex("#E8DCC4");
const Color kLabelColor = Color::FromHex("#9aa3b8");
const Color kBonusColor = Color::FromHex("#FFD84A");

constexpr float kText = 0.44f, kBig = 0.6f;
// Positions are measured from the panel's centre, so the half sizes are its top and right edges,
// and their negatives the bottom and left ones.
constexpr float kTop = kDialogPanelSize.y / 2;
constexpr float kHalf = kDialogPanelSize.x / 2;
// Two columns: what stays and what goes, then the bonus now and after.
constexpr float kColumnX = kHalf / 2 - 0.05f, kColumnWidth = kHalf - 0.2f;
constexpr float kBoxY = 1.25f, kBoxHeight = 1.5f;
constexpr float kButtonY = -2.15f, kButtonHeight = 0.8f;
// The boxes end at 1.25 + 0.75 = 2.0, so the panel's half height must be at least 2.6. Raising or
// enlarging the boxes without room for the lead stops the build.
static_assert(kBoxY + kBoxHeight / 2 <= kTop - 0.6f, "the lead line fits over the boxes");
// The buttons reach down to -2.15 - 0.4 = -2.55, which the panel's lower edge must not cut.
static_assert(kButtonY - kButtonHeight / 2 >= -kTop, "the buttons stay in the panel");

// The line's box is only a little higher than its text: a size of 0.44 gives 0.462. It suits a
// single line; longer texts are made with MakeText and wrap, as in MakeBox.
engine::Text& MakeLine(std::string name, engine::Transform& parent, engine::Vector2 at, float width,
                       std::string_view text, float size, Color color, bool bold = true) {
    return UIBuild::MakeText(std::move(name), parent, at, {width, size * 1.05f}, std::string(text),
                             size, bold, color);
}

// A framed column: its title over its lines.
void MakeBox(engine::Transform& panel, const char* name, float x, std::string_view title,
             std::string_view body) {
    engine::Image& box = UIBuild::MakeImage(name, panel, {x, kBoxY}, {kColumnWidth, kBoxHeight},
                                            ArtLibrary::GetSprite("row_frame"));
    // Title and body hang under the box, so their positions count from its centre and move along
    // with it.
    engine::Transform& at = box.transform();
    MakeLine("Title", at, {0, 0.4f}, kColumnWidth - 0.3f, title, kText, kBonusColor);
    engine::Text& lines = UIBuild::MakeText("Body", at, {0, -0.22f}, {kColumnWidth - 0.3f, 0.95f},
                                            std::string(body), kText, false, kTextColor);
    // The body holds a list of things in a narrow column, so it has to break into lines within the
    // width given.
    lines.wrap = true;
}

// The handler's name becomes the name of the button object, while the action itself is on_click;
// changing one does not change the other.
engine::Button& MakeTextButton(engine::Transform& parent, const std::string& handler,
                               engine::Vector2 at, float width, const char* sprite,
                               std::string_view label, std::function<void()> on_click) {
    engine::Button& button = UIBuild::MakeButton(handler, parent, at, {width, kButtonHeight},
                                                 ArtLibrary::GetSprite(sprite), on_click);
    MakeLine("Label", button.transform(), {0, 0.02f}, width - 0.3f, label, kText, kNameColor);
    return button;
}

}  // namespace

DialogBase& BuildRebirthDialog(engine::GameObject& holder, engine::Transform& panel) {
    auto& dialog = holder.AddComponent<RebirthDialog>();
    // Heights above kTop lie outside the panel, in the frame's head: the title at 72% of the
    // head's height and the count at 27%.
    dialog.label_title = &MakeLine("Title", panel, {0, kTop + kDialogHeadHeight * 0.72f}, 5.0f,
                                   AppLanguages::Text_rebirth_title, kText, kNameColor);
    dialog.label_count = &MakeLine("Count", panel, {0, kTop + kDialogHeadHeight * 0.27f}, 5.0f, "",
                                   kText, kLabelColor, false);
    MakeLine("Lead", panel, {0, kTop - 0.3f}, kDialogPanelSize.x - 0.2f,
             AppLanguages::Text_rebirth_lead, kText, kNameColor);
    MakeBox(panel, "Keep", -kColumnX, AppLanguages::Text_rebirth_keep_title,
            AppLanguages::Text_rebirth_keep);
    MakeBox(panel, "Lose", kColumnX, AppLanguages::Text_rebirth_lose_title,
            AppLanguages::Text_rebirth_lose);

    MakeLine("Bonus", panel, {0, 0.1f}, kDialogPanelSize.x - 0.2f, AppLanguages::Text_rebirth_bonus,
             kText, kNameColor);
    MakeLine("NowLabel", panel, {-kColumnX, -0.42f}, kColumnWidth, AppLanguages::Text_rebirth_now,
             kText, kLabelColor, false);
    MakeLine("AfterLabel", panel, {kColumnX, -0.42f}, kColumnWidth,
             AppLanguages::Text_rebirth_after, kText, kLabelColor, false);
    // The numbers use the same column centres as their captions above, so each stays under its own
    // caption when kColumnX changes.
    dialog.label_bonus_now =
        &MakeLine("BonusNow", panel, {-kColumnX, -0.95f}, kColumnWidth, "", kBig, kBonusColor);
    dialog.label_bonus_after =
        &MakeLine("BonusAfter", panel, {kColumnX, -0.95f}, kColumnWidth, "", kBig, kBonusColor);
    dialog.label_status = &MakeLine("Status", panel, {0, -1.5f}, kDialogPanelSize.x - 0.2f, "",
                                    kText, kTextColor, false);

    // The component keeps this button because Refresh both hides it during the question and blocks
    // it until a rebirth is offered.
    dialog.button_start =
        &MakeTextButton(panel, "InteractStartRebirth", {0, kButtonY}, 3.2f, "button_buy",
                        AppLanguages::Text_rebirth_start,
                        engine::Guarded(&dialog, &RebirthDialog::InteractStartRebirth));
    // One parent for both answers lets Refresh switch them together with a single SetActive. It
    // sits at the start button's height, as the two are never meant to show at once.
    engine::GameObject& confirm =
        UIBuild::MakeRect("Confirm", panel, {0, kButtonY}, {kDialogPanelSize.x, kButtonHeight});
    // The first answer spans -3.9 to -0.1 and the second 0.7 to 3.7, which leaves a gap of 0.8
    // between them.
    MakeTextButton(confirm.transform(), "InteractConfirmRebirth", {-2.0f, 0}, 3.8f, "button_buy",
                   AppLanguages::Text_rebirth_yes,
                   engine::Guarded(&dialog, &RebirthDialog::InteractConfirmRebirth));
    MakeTextButton(confirm.transform(), "InteractCancelRebirth", {2.2f, 0}, 3.0f, "button_plain",
                   AppLanguages::Text_rebirth_no,
                   engine::Guarded(&dialog, &RebirthDialog::InteractCancelRebirth));
    // Matches a fresh dialog, whose confirming_ is false, until the first Refresh.
    confirm.SetActive(false);
    dialog.transform_confirm = &confirm;
    return dialog;
}

void BuildRebirthEntry(engine::Transform& character_panel) {
    constexpr float kSize = 1.15f;
    // Half the button's size is taken off as well, because the position is its centre: the
    // button's edges end 0.1 inside the panel's top and right edges.
    constexpr engine::Vector2 kAt{kHalf - 0.1f - kSize / 2, kTop - 0.1f - kSize / 2};
    engine::GameObject& holder = UIBuild::MakeRect("Rebirth", character_panel, kAt, {kSize, kSize});
    auto& entry = holder.AddComponent<RebirthEntry>();
    engine::Button& button =
        UIBuild::MakeButton("InteractRebirth", holder.transform(), {0, 0}, {kSize, kSize},
                            ArtLibrary::GetSprite("button_rebirth"),
                            [] { DialogExtension::ToggleDialog(DialogEnum::DialogId::Rebirth); });
    // The component sits on the holder and hides only this child. The holder stays active, so
    // OnEnable still runs and can bring the button back.
    button.gameObject().SetActive(false);
    entry.button = &button.gameObject();
}
