// The scroll list of a dialog: filling the panel, shown from its top, its rows clipped at the
// view's edges and reached by dragging.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_order.h"
#include "game/kit/dialogs/scroll_list_layout.h"
#include "game/kit/ui_build.h"

namespace {

constexpr float kRowHeight = 1.6f;
constexpr int kRows = 8;  // 8 × 1.6 plus spacing: taller than the view

class ScrollListTest : public ::testing::Test {
  protected:
    ScrollListTest() {
        engine::World::BuildScope scope(world);
        engine::GameObject& canvas = UIBuild::MakeCanvas("Canvas", nullptr, 0);
        engine::GameObject& panel =
            UIBuild::MakeRect("Panel", canvas.transform(), {0, -2}, {8, 10});
        content = &BuildScrollList(panel.transform());
        for (int i = 0; i < kRows; ++i)
            rows.push_back(&UIBuild::MakeRect("Row" + std::to_string(i), content->transform(),
                                              {0, 0}, {8, kRowHeight}));
        ShowScrollListFromTop(*content);
        scroll = content->gameObject().parent()->GetComponent<engine::ScrollRect>();
    }

    // The element of `object` as drawn: whether it is clipped away where its centre is.
    bool Visible(const engine::GameObject& object) {
        engine::CollectUIElements(elements);
        for (const engine::UIElement& element : elements)
            if (element.object == &object) {
                const engine::Vector2 centre = element.rect->WorldRect().center();
                return !element.clipped || element.clip.Contains(centre);
            }
        return false;
    }

    engine::World world{engine::WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    std::vector<engine::GameObject*> rows;
    std::vector<engine::UIElement> elements;
};

TEST_F(ScrollListTest, ShowsFromTheTopInsideThePanelAndClipsWhatIsBelowTheView) {
    ASSERT_NE(scroll, nullptr);
    const engine::Rect view = scroll->ViewRect()->WorldRect();
    // The panel is y -7 … 3.
    EXPECT_LE(view.yMax(), 3.0f);
    EXPECT_GE(view.y, -7.0f);
    EXPECT_GT(view.height, 9.5f);
    EXPECT_NEAR(content->WorldRect().yMax(), view.yMax(), 1e-4f);
    EXPECT_NEAR(rows[0]->GetComponent<engine::RectTransform>()->WorldRect().yMax(), view.yMax(),
                1e-4f);
    EXPECT_TRUE(Visible(*rows[0]));
    EXPECT_FALSE(Visible(*rows[kRows - 1]));
}

TEST_F(ScrollListTest, DraggingUpBringsTheLastRowIntoViewAndStopsAtTheEnd) {
    scroll->inertia = false;
    scroll->OnBeginDrag({0, -6});
    scroll->OnDrag({0, 20});  // far past the end
    scroll->OnEndDrag();
    const engine::Rect view = scroll->ViewRect()->WorldRect();
    EXPECT_NEAR(content->WorldRect().y, view.y, 1e-4f);
    EXPECT_TRUE(Visible(*rows[kRows - 1]));
    EXPECT_FALSE(Visible(*rows[0]));
}

}  // namespace
