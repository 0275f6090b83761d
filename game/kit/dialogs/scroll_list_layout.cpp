// The scroll list of a dialog: a clipping view with the scroll area, and a column of rows.

#include "game/kit/dialogs/scroll_list_layout.h"

#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/art/art_library.h"
#include "game/kit/ui_build.h"

namespace {

constexpr float kMargin = 0.05f;  // between the list and the panel's edges
constexpr float kRowSpacing = 0.12f;

}  // namespace

engine::RectTransform& BuildScrollList(engine::Transform& dialog_panel) {
    const auto* panel = dialog_panel.gameObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 panel_size = panel ? panel->size() : engine::Vector2{8, 8};
    const engine::Vector2 size{panel_size.x - 2 * kMargin, panel_size.y - 2 * kMargin};

    // The view takes presses between the rows too, so a drag anywhere in it scrolls.
    engine::Image& view = UIBuild::MakeImage("ScrollView", dialog_panel, {0, 0}, size,
                                             ArtLibrary::WhiteSprite(), engine::Color{0, 0, 0, 0});
    view.raycastTarget = true;
    auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();

    engine::GameObject& holder =
        UIBuild::MakeRect("Content", view.transform(), {0, 0}, {size.x, 0});
    auto& content = *holder.GetComponent<engine::RectTransform>();
    content.anchorMin = content.anchorMax = {0.5f, 1};
    content.pivot = {0.5f, 1};
    content.set_anchoredPosition({0, 0});
    auto& column = holder.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = kRowSpacing;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    column.resizeToFitChildren = true;
    scroll.content = &content;
    return content;
}

void ShowScrollListFromTop(engine::RectTransform& content) {
    if (auto* column = content.gameObject().GetComponent<engine::VerticalLayoutGroup>())
        column->ApplyLayout();
    content.set_anchoredPosition({0, 0});
}
