/*
 * Builds the panel once and stores its parts in SaveTransfer, whose Show fills the empty labels
 * later. The component sits on a holder above the canvas, and only the canvas is switched off, so
 * Update still runs after closing and can hand the keyboard back. Several parts share the same
 * space in the frame, because different steps use them.
 */
#include "game/ui/settings/transfer/save_transfer_layout.h"

#include "engine/core/guard.h"
#include "game/art/art_library.h"
#include "game/core/texts/app_languages.h"
#include "game/kit/dialogs/modal_frame.h"
#include "game/kit/ui_build.h"
#include "game/ui/settings/transfer/save_transfer.h"

namespace {

// Above the dialogs and the screen's transitions, below the Welcome back panel and the
// advertising question.
constexpr int kPanelSortingOrder = 580;

constexpr engine::Color kPathWell{0.13f, 0.1f, 0.08f, 1};
// Half of this is 4.1 by 3.2. The buttons reach 1.85 + 1.7 = 3.55 to each side and 2.15 + 0.5 =
// 2.65 down, so they stay inside the frame; larger buttons or offsets need a larger frame.
constexpr engine::Vector2 kFrameSize{8.2f, 6.4f};
constexpr float kTextWidth = 7.4f;
constexpr float kTextSize = 0.44f;

// The index only names the object; the caller puts the label into the matching slot of
// label_lines, whose order is the order Show fills.
engine::Text& Line(engine::Transform& root, int index, engine::Vector2 position, float height,
                   const char* hex) {
    return UIBuild::MakeText("Line" + std::to_string(index), root, position, {kTextWidth, height},
                             "", kTextSize, false, engine::Color::FromHex(hex));
}

}  // namespace

SaveTransfer& BuildSaveTransfer() {
    using engine::Color;
    engine::GameObject& holder = engine::CreateGameObject("SaveTransfer");
    auto& transfer = holder.AddComponent<SaveTransfer>();

    engine::GameObject& canvas =
        UIBuild::MakeCanvas("SaveTransferPanel", &holder.transform(), kPanelSortingOrder);
    transfer.panel = &canvas;
    engine::Transform& root = canvas.transform();
    MakeModalFrame(root, kFrameSize);
    transfer.label_title = &UIBuild::MakeText("Title", root, {0, 2.45f}, {7.6f, 0.8f}, "", 0.6f,
                                              true, Color::FromHex("#ffe7a3"));

    transfer.label_lines[0] = &Line(root, 0, {0, 1.45f}, 0.6f, "#f2eee6");
    // An outcome's detail (a path, a reason) may take several lines.
    engine::Text& detail = Line(root, 1, {0, 0.05f}, 2.0f, "#f2eee6");
    detail.wrap = true;
    detail.alignment = engine::TextAnchor::UpperCenter;
    transfer.label_lines[1] = &detail;
    transfer.label_lines[2] = &Line(root, 2, {0, 0.15f}, 0.6f, "#f2eee6");
    transfer.label_lines[3] = &Line(root, 3, {0, -0.95f}, 0.6f, "#c9d2e3");

    engine::Image& well = UIBuild::MakeImage("PathField", root, {0, 0.55f}, {7.6f, 0.9f},
                                             ArtLibrary::WhiteSprite(), kPathWell);
    transfer.path_well = &well.gameObject();
    // A child of the field's image, so hiding the image hides the text as well. The width of 7.2
    // in 7.6 leaves 0.2 free at each side.
    engine::Text& path = UIBuild::MakeText("Path", well.transform(), {0, 0}, {7.2f, 0.7f}, "",
                                           kTextSize, false, Color::FromHex("#ffd75e"));
    path.alignment = engine::TextAnchor::MiddleLeft;
    transfer.label_path = &path;

    // Placed for the case with two buttons; Show moves it to the middle when it stands alone.
    engine::Button& confirm = UIBuild::MakeButton(
        "InteractTransferConfirm", root, {-SaveTransfer::kButtonX, SaveTransfer::kButtonY},
        SaveTransfer::kButtonSize, ArtLibrary::GetSprite("button_buy"),
        engine::Guarded(&transfer, &SaveTransfer::InteractConfirm));
    transfer.button_confirm = &confirm.gameObject();
    transfer.label_confirm = &UIBuild::MakeText("Label", confirm.transform(), {0, 0},
                                                SaveTransfer::kButtonSize, "", kTextSize, true);
    engine::Button& cancel = UIBuild::MakeButton(
        "InteractTransferCancel", root, {SaveTransfer::kButtonX, SaveTransfer::kButtonY},
        SaveTransfer::kButtonSize, ArtLibrary::GetSprite("button_watch"),
        engine::Guarded(&transfer, &SaveTransfer::InteractCancel));
    // This text is the same in every step, so its label is not kept, unlike the confirm button's.
    UIBuild::MakeText("Label", cancel.transform(), {0, 0}, SaveTransfer::kButtonSize,
                      std::string(AppLanguages::Text_transfer_cancel), kTextSize, true);
    transfer.button_cancel = &cancel.gameObject();
    // Matches the initial step Closed; Show switches the canvas on.
    canvas.SetActive(false);
    return transfer;
}
