// UI data and the event system: rects, draw order, clicks, sliders, scroll areas and layout.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shown_texts.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_order.h"

namespace engine {
namespace {

// Builds small UI scenes in a live world, feeds pointer input into it and checks what the
// interface does in answer. The fixture lets tests speak in world units: its helpers convert a
// point to screen coordinates, inject the pointer state and tick the world once, so every press,
// move and release takes a frame of its own. Buttons made through the fixture write their names
// into a shared list, which shows who got a click and in what order. Tests that run a table of
// cases mostly build a canvas per case and destroy it again, followed by a tick, so that no case
// sees the scene of the one before. Layout, draw order and alpha are checked on the data directly.
constexpr float kStep = 1.0f / 60;

// Public: the table cases build their scenes through it.
class UITest : public ::testing::Test {
  public:
    // The camera must exist before any pointer helper runs, because Screen() converts through
    // Camera::main(). The world is a member, so it is already up when this body creates the
    // object.
    UITest() { CreateGameObject("camera").AddComponent<Camera>(); }

    // A full-screen canvas: 9 × 16 units around the origin, like the camera's view.
    GameObject& MakeCanvas(int sorting_order) {
        GameObject& root = CreateGameObject("canvas");
        root.AddComponent<Canvas>().sortingOrder = sorting_order;
        root.AddComponent<RectTransform>().sizeDelta = {9, 16};
        return root;
    }

    GameObject& MakeRect(const std::string& name, GameObject& parent, Vector2 centre,
                         Vector2 size) {
        GameObject& o = CreateGameObject(name, &parent.transform());
        o.AddComponent<RectTransform>().sizeDelta = size;
        // Sets where the pivot lies, which is the rect's centre only while the pivot is in the
        // middle. A test that changes the pivot afterwards has to place the object again if it
        // needs an exact spot.
        o.transform().SetPosition(Vector3(centre));
        return o;
    }

    GameObject& MakeImage(const std::string& name, GameObject& parent, Vector2 centre,
                          Vector2 size) {
        GameObject& o = MakeRect(name, parent, centre, size);
        o.AddComponent<Image>();
        return o;
    }

    // A button that records its name in `clicks` when it clicks.
    Button& MakeButton(const std::string& name, GameObject& parent, Vector2 centre,
                       Vector2 size = {2, 1}) {
        // The image on the same object is what catches the pointer for the button; a button whose
        // image is no raycast target lets presses through.
        Button& button = MakeImage(name, parent, centre, size).AddComponent<Button>();
        // Without Detach() the returned handle would be dropped at the end of this statement and
        // take the listener with it. The name is captured by copy, as the argument may be a
        // temporary, while `this` has to outlive the button.
        button.onClick.AddListener([this, name] { clicks.push_back(name); }).Detach();
        return button;
    }

    static Vector2 Screen(Vector2 world) {
        return Camera::main()->WorldToScreenPoint(Vector3(world)).xy();
    }
    void Press(Vector2 world) {
        // Injecting only sets the input; the tick that follows lets the UI act on it, so the
        // results can be checked as soon as the helper returns.
        Input::InjectPointer(true, Screen(world));
        world_.Tick(kStep);
    }
    void MoveTo(Vector2 world) {
        Input::InjectPointerMove(Screen(world));
        world_.Tick(kStep);
    }
    void Release(Vector2 world) {
        Input::InjectPointer(false, Screen(world));
        world_.Tick(kStep);
    }
    void Tap(Vector2 world) {
        // Press and release fall in two separate frames, as a real tap would.
        Press(world);
        Release(world);
    }

    // Echoing is off, yet log lines still reach LogBuffer, where the test of the throwing listener
    // reads them.
    World world_{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    std::vector<std::string> clicks;
};

// Compares with a small tolerance, as the rects come out of float sums. x and y are the lower left
// corner, so the top edge is y plus height.
void ExpectRectNear(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.width, want.width, 1e-4f);
    EXPECT_NEAR(got.height, want.height, 1e-4f);
}

TEST_F(UITest, RectSizesFromAnchorsAndPlacesThePivotFromTheAnchorPoint) {
    GameObject& canvas = MakeCanvas(0);
    GameObject& o = CreateGameObject("o", &canvas.transform());
    auto& rect = o.AddComponent<RectTransform>();

    // Stretched: the parent's extent plus sizeDelta, centred on the parent.
    rect.SetAnchors({0, 0}, {1, 1});
    // The canvas is 9 × 16, so the rect becomes 9 - 1 = 8 wide and 16 - 2 = 14 high, reaching from
    // (-4, -7) to (4, 7).
    rect.sizeDelta = {-1, -2};
    rect.set_anchoredPosition({0, 0});
    ExpectRectNear(rect.WorldRect(), {-4, -7, 8, 14});

    // Pinned to the top-right corner, pivot on its own top-right, inset by half a unit.
    rect.SetAnchors({1, 1}, {1, 1});
    rect.pivot = {1, 1};
    rect.sizeDelta = {1, 1};
    // The canvas corner is at (4.5, 8), so the inset puts the pivot at (4, 7.5). The rect hangs
    // down and left from there, starting at (3, 6.5), and the transform's position is the pivot,
    // not the centre.
    rect.set_anchoredPosition({-0.5f, -0.5f});
    ExpectRectNear(rect.WorldRect(), {3, 6.5f, 1, 1});
    EXPECT_NEAR(o.transform().position().x, 4, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, 7.5f, 1e-4f);
    EXPECT_NEAR(rect.anchoredPosition().x, -0.5f, 1e-4f);

    // Scale applies on top of the size, around the pivot.
    o.transform().localScale = {2, 2, 1};
    // Doubled around the pivot, the rect still ends at (4, 7.5) and now starts at (2, 5.5).
    ExpectRectNear(rect.WorldRect(), {2, 5.5f, 2, 2});

    // A size can never go below nothing.
    rect.sizeDelta = {-3, 1};
    // With both anchors on one point the size is sizeDelta alone, so -3 would be the width if it
    // were not held at 0.
    EXPECT_EQ(rect.size().x, 0);
}

// The canvas with the higher order is created first, so creation order alone would give the wrong
// list. The canvases appear in it themselves since they have a rect; an active object without one
// is left out.
TEST_F(UITest, DrawOrderIsCanvasOrderThenDepthFirstWithoutInactiveObjects) {
    GameObject& top = MakeCanvas(5);
    top.name = "top";
    GameObject& bottom = MakeCanvas(-1);
    bottom.name = "bottom";
    GameObject& a = MakeImage("a", bottom, {0, 0}, {1, 1});
    MakeImage("a1", a, {0, 0}, {1, 1});
    MakeImage("b", bottom, {0, 0}, {1, 1});
    MakeImage("hidden", bottom, {0, 0}, {1, 1}).SetActive(false);
    MakeImage("t", top, {0, 0}, {1, 1});
    CreateGameObject("no rect", &top.transform());

    std::vector<UIElement> elements;
    CollectUIElements(elements);
    std::vector<std::string> names;
    for (const UIElement& e : elements) names.push_back(e.object->name);
    EXPECT_EQ(names, (std::vector<std::string>{"bottom", "a", "a1", "b", "top", "t"}));
}

TEST_F(UITest, TopmostButtonUnderThePointerGetsTheClick) {
    struct Case {
        const char* name;
        std::function<void(UITest&)> build;
        std::string expected;
    };
    // Every scene puts its rivals under the point tapped below, (0.1, 0). For example, "first"
    // spans x -1 to 1 and "second" -0.5 to 1.5, so only the order decides.
    const Case cases[] = {
        {"later sibling is above",
         [](UITest& t) {
             GameObject& c = t.MakeCanvas(0);
             t.MakeButton("first", c, {0, 0});
             t.MakeButton("second", c, {0.5f, 0});
         },
         "second"},
        {"moving a sibling first puts it below",
         [](UITest& t) {
             GameObject& c = t.MakeCanvas(0);
             t.MakeButton("first", c, {0, 0});
             // The first sibling is drawn first and so lies under those that follow, although it
             // was created later.
             t.MakeButton("second", c, {0.5f, 0}).transform().SetAsFirstSibling();
         },
         "first"},
        {"a child is above its parent",
         [](UITest& t) {
             GameObject& c = t.MakeCanvas(0);
             Button& parent = t.MakeButton("parent", c, {0, 0}, {4, 4});
             t.MakeButton("child", parent.gameObject(), {0, 0});
         },
         "child"},
        {"higher canvas order wins over creation order",
         [](UITest& t) {
             GameObject& high = t.MakeCanvas(10);
             GameObject& low = t.MakeCanvas(1);
             t.MakeButton("on high", high, {0, 0});
             t.MakeButton("on low", low, {0, 0});
         },
         "on high"},
        {"a button's child image forwards the press to it",
         [](UITest& t) {
             GameObject& c = t.MakeCanvas(0);
             Button& button = t.MakeButton("button", c, {0, 0});
             // The icon lies on top and is hit first, but it has no button of its own, so the
             // click has to find the one on its parent.
             t.MakeImage("icon", button.gameObject(), {0, 0}, {0.5f, 0.5f});
         },
         "button"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        c.build(*this);
        world_.Tick(kStep);
        Tap({0.1f, 0});
        EXPECT_EQ(clicks, std::vector<std::string>{c.expected});
        // Only roots with a canvas go; the camera is a root too and the next case still needs it.
        // The tick afterwards lets the destruction take effect.
        for (const auto& root : SceneManager::GetActiveScene().GetRootGameObjects())
            if (root->GetComponent<Canvas>()) Destroy(root.get());
        world_.Tick(kStep);
    }
}

TEST_F(UITest, ButtonClicksOnlyWhenReleasedOverTheButtonItWasPressedOn) {
    GameObject& canvas = MakeCanvas(0);
    Button& a = MakeButton("a", canvas, {0, 0});
    MakeImage("icon", a.gameObject(), {0.5f, 0}, {0.5f, 0.5f});
    MakeButton("b", canvas, {0, 3});
    // The icon covers x 0.25 to 0.75 of button "a", so on_a at -0.5 hits the button's own image
    // and on_icon hits the child's. "b" starts at y 2.5, well clear of both.
    const Vector2 on_a{-0.5f, 0}, on_icon{0.5f, 0}, on_b{0, 3}, nowhere{0, -5};
    struct Case {
        const char* name;
        Vector2 press, release;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"press and release on it", on_a, on_a, {"a"}},
        {"press on its icon, release on it", on_icon, on_a, {"a"}},
        {"released elsewhere", on_a, nowhere, {}},
        {"pressed elsewhere, released on it", nowhere, on_a, {}},
        {"pressed on one, released on another", on_a, on_b, {}},
    };
    // All cases share one scene, so a press that ends without a click must leave nothing behind
    // that would turn the next release into one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        Press(c.press);
        // The pointer travels with the button held before it is let go, so the release comes at a
        // place the UI has already seen.
        MoveTo(c.release);
        Release(c.release);
        EXPECT_EQ(clicks, c.expected);
    }
}

TEST_F(UITest, AClickListenerThatThrowsIsLoggedAndTheNextClickStillWorks) {
    GameObject& canvas = MakeCanvas(0);
    Button& broken = MakeButton("Broken", canvas, {0, 0});
    // The handle is kept in a variable for the whole test; dropping it would remove the listener
    // before the click.
    const engine::Subscription throwing =
        broken.onClick.AddListener([] { throw std::runtime_error("no shop"); });
    MakeButton("fine", canvas, {0, 3});
    Tap({0, 0});
    Tap({0, 3});
    // The recording listener was added before the throwing one, so "Broken" is noted before the
    // exception. "fine" shows that the exception did not stop the UI.
    EXPECT_EQ(clicks, (std::vector<std::string>{"Broken", "fine"}));
    int errors = 0;
    for (const auto& line : LogBuffer::Lines()) errors += line.find(" threw") != std::string::npos;
    EXPECT_EQ(errors, 1);
    // Being the last line also shows that the second click logged nothing.
    EXPECT_EQ(LogBuffer::Lines().back(), "onClick of \"Broken\" threw: no shop");
}

TEST_F(UITest, ButtonsThatAreNotInteractableDoNotClick) {
    struct Case {
        const char* name;
        std::function<void(Button&, GameObject& panel)> disable;
    };
    const Case cases[] = {
        {"interactable off", [](Button& b, GameObject&) { b.interactable = false; }},
        {"behaviour disabled", [](Button& b, GameObject&) { b.set_enabled(false); }},
        {"panel's canvas group not interactable",
         [](Button&, GameObject& panel) {
             // The group sits on the panel, not on the button, so this case only passes if the
             // button asks its ancestors.
             panel.AddComponent<CanvasGroup>().interactable = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        GameObject& canvas = MakeCanvas(0);
        GameObject& panel = MakeRect("panel", canvas, {0, 0}, {6, 6});
        Button& button = MakeButton("button", panel, {0, 0});
        c.disable(button, panel);
        world_.Tick(kStep);
        Tap({0, 0});
        EXPECT_TRUE(clicks.empty());
        Destroy(&canvas);
        world_.Tick(kStep);
    }
}

TEST_F(UITest, ButtonTintsItsImageToShowItsState) {
    GameObject& canvas = MakeCanvas(0);
    Button& button = MakeButton("button", canvas, {0, 0});
    Image& image = *button.gameObject().GetComponent<Image>();
    image.color = {1, 0, 0, 0.5f};
    world_.Tick(kStep);
    // The tint is set during a tick, so each change of state below needs a frame before it can be
    // seen; Press() and Release() bring their own.
    EXPECT_EQ(image.stateTint, button.normalColor);
    Press({0, 0});
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(image.stateTint, button.pressedColor);
    Release({0, 0});
    EXPECT_EQ(image.stateTint, button.normalColor);
    button.interactable = false;
    world_.Tick(kStep);
    EXPECT_EQ(image.stateTint, button.disabledColor);
    // The tint multiplies the image's own colour, which stays as the game set it.
    const Color drawn = image.DrawColor(0.5f);
    EXPECT_FLOAT_EQ(drawn.r, button.disabledColor.r);
    // Three alphas multiply: the image's 0.5, the disabled colour's, and the 0.5 passed in as the
    // alpha from above. Red is 1 in the image, so there the tint shows unchanged.
    EXPECT_FLOAT_EQ(drawn.a, 0.5f * button.disabledColor.a * 0.5f);
    EXPECT_EQ(image.color, (Color{1, 0, 0, 0.5f}));
}

TEST_F(UITest, PressesGoThroughWhatDoesNotCatchThePointer) {
    struct Case {
        const char* name;
        std::function<void(UITest&, Button& top)> change;
    };
    // Each change takes the upper button out of the pointer's way by a different means, and the
    // press must then reach the button on the lower canvas, not get lost.
    const Case cases[] = {
        {"canvas group does not block raycasts",
         [](UITest&, Button& top) {
             top.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
         }},
        {"image is no raycast target",
         [](UITest&, Button& top) {
             top.gameObject().GetComponent<Image>()->raycastTarget = false;
         }},
        {"image disabled",
         [](UITest&, Button& top) { top.gameObject().GetComponent<Image>()->enabled = false; }},
        {"object inactive", [](UITest&, Button& top) { top.gameObject().SetActive(false); }},
        {"canvas disabled",
         [](UITest&, Button& top) {
             top.gameObject().GetComponentInParent<Canvas>()->set_enabled(false);
         }},
        {"clipped away by a scroll area's viewport",
         [](UITest& t, Button& top) {
             GameObject& canvas = *top.gameObject().parent();
             // The viewport covers x -2 to 2 and y 2 to 4, so the tapped point (0, 0) lies outside
             // it, and what is clipped there must not catch the press.
             GameObject& area = t.MakeImage("area", canvas, {0, 3}, {4, 2});
             area.AddComponent<ScrollRect>();
             top.transform().SetParent(&area.transform());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        GameObject& low = MakeCanvas(0);
        GameObject& high = MakeCanvas(1);
        MakeButton("below", low, {0, 0});
        c.change(*this, MakeButton("above", high, {0, 0}));
        world_.Tick(kStep);
        Tap({0, 0});
        EXPECT_EQ(clicks, std::vector<std::string>{"below"});
        Destroy(&low);
        Destroy(&high);
        world_.Tick(kStep);
    }
}

TEST_F(UITest, PointerOverUIAndCurrentPressedFollowThePress) {
    GameObject& canvas = MakeCanvas(0);
    GameObject& panel = MakeImage("panel", canvas, {0, 0}, {2, 2});
    world_.Tick(kStep);
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());
    Press({0, 0});
    EXPECT_TRUE(UIEventSystem::IsPointerOverUI());
    // The panel is a plain image without a button; anything that catches the pointer counts as
    // pressed, until the release.
    EXPECT_EQ(UIEventSystem::CurrentPressed(), &panel);
    Release({0, 0});
    EXPECT_EQ(UIEventSystem::CurrentPressed(), nullptr);
    // This point is inside the canvas but outside the 2 × 2 panel. The canvas has a rect and no
    // image, so it does not count as UI under the pointer.
    Press({3, 3});
    EXPECT_FALSE(UIEventSystem::IsPointerOverUI());
    EXPECT_EQ(UIEventSystem::CurrentPressed(), nullptr);
    Release({3, 3});
}

TEST_F(UITest, SliderDragSetsTheValueAlongItsWidth) {
    struct Case {
        float min, max;
        bool whole;
        float drag_to_x;  // the slider spans x -2 … 2
        float expected;
    };
    // The value is min + (x + 2) / 4 × (max - min), held to the range. With whole numbers on 0 to
    // 10, x -0.64 gives 3.4 and so 3, while -0.56 gives 3.6 and so 4. An x of 4 or -4 is past the
    // end and gives the maximum or the minimum.
    const Case cases[] = {
        {0, 1, false, -1, 0.25f}, {0, 10, true, -0.64f, 3}, {0, 10, true, -0.56f, 4},
        {5, 15, false, 4, 15},    {5, 15, false, -4, 5},    {-1, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " to x " << c.drag_to_x);
        GameObject& canvas = MakeCanvas(0);
        GameObject& track = MakeImage("track", canvas, {0, 0}, {4, 0.5f});
        auto& fill = *MakeImage("fill", track, {-2, 0}, {0, 0.5f}).GetComponent<RectTransform>();
        fill.pivot = {0, 0.5f};
        // Both anchors sit on the track's left edge and span its height. With size and offset at
        // zero the fill starts with no width, so the width measured later is the slider's doing.
        fill.SetAnchors({0, 0}, {0, 1});
        fill.sizeDelta = {0, 0};
        fill.set_anchoredPosition({0, 0});
        Slider& slider = track.AddComponent<Slider>();
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        slider.fillRect = &fill;
        std::vector<float> heard;
        const engine::Subscription hearing =
            slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
        world_.Tick(kStep);

        // The press is at 0.875 of the width, which is none of the expected values, so the result
        // must come from the drag.
        Press({1.5f, 0});
        MoveTo({c.drag_to_x, 0});
        Release({c.drag_to_x, 0});
        EXPECT_NEAR(slider.value(), c.expected, 1e-4f);
        ASSERT_FALSE(heard.empty());
        EXPECT_NEAR(heard.back(), c.expected, 1e-4f);
        // The fill reaches from the left edge to the value.
        ExpectRectNear(fill.WorldRect(), {-2, -0.25f, 4 * slider.normalizedValue(), 0.5f});
        Destroy(&canvas);
        world_.Tick(kStep);
    }
}

TEST_F(UITest, SliderValueIsConstrainedAndOnlyAChangeIsHeard) {
    GameObject& canvas = MakeCanvas(0);
    // No image is needed, as the value is set by call and not by pointer.
    Slider& slider = MakeRect("slider", canvas, {0, 0}, {4, 1}).AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 3;
    slider.wholeNumbers = true;
    int heard = 0;
    const engine::Subscription hearing = slider.onValueChanged.AddListener([&](float) { ++heard; });
    slider.set_value(1.6f);
    EXPECT_EQ(slider.value(), 2);
    slider.set_value(2.2f);  // rounds to the same value: nothing to hear
    slider.set_value(99);
    EXPECT_EQ(slider.value(), 3);
    // A NaN must be ignored: the value stays 3 and nobody is told.
    slider.set_value(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.value(), 3);
    slider.SetValueWithoutNotify(0);
    EXPECT_EQ(slider.value(), 0);
    // Heard are the changes to 2 and to 3. The 2.2 rounds to the 2 already there, the NaN changes
    // nothing, and SetValueWithoutNotify() changes the value in silence.
    EXPECT_EQ(heard, 2);
}

// Adds a scroll area whose geometry the tests below count on. The content is 6 units taller than
// the view, so its top can travel from y 2, unscrolled, to y 8, where the content's bottom meets
// the view's bottom. Both pointers are set in the constructor and point to components that live in
// the fixture's world.
class ScrollTest : public UITest {
  protected:
    // A 4 × 4 viewport at the origin; content 4 wide and 10 tall, its top on the view's top.
    ScrollTest() {
        GameObject& canvas = MakeCanvas(0);
        GameObject& view = MakeImage("view", canvas, {0, 0}, {4, 4});
        scroll = &view.AddComponent<ScrollRect>();
        content = MakeRect("content", view, {0, 2}, {4, 10}).GetComponent<RectTransform>();
        content->pivot = {0.5f, 1};
        // Placed again because the pivot has just moved from the middle to the top edge; the
        // position now sets the content's top.
        content->transform().SetPosition({0, 2, 0});
        scroll->content = content;
        // Without inertia the content stays where the drag left it, so positions can be checked
        // exactly. The fling test turns it back on.
        scroll->inertia = false;
        world_.Tick(kStep);
    }
    float ContentTop() const { return content->WorldRect().yMax(); }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, DragMovesTheContentWithinItsBounds) {
    struct Case {
        float drag_y;
        float expected_top;
    };
    // The cases build on each other, as the content is not put back between them: 2 + 1.5 is 3.5,
    // 30 more stops at 8, then 1 down is 7, and 30 down stops at 2.
    const Case cases[] = {
        {1.5f, 3.5f},  // up by 1.5
        {30, 8},       // as far as the bottom of the content reaching the view's bottom
        {-1, 7},
        {-30, 2},  // back to the top, and no further
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag_y);
        Press({0, -1.5f});
        // The drag goes in two steps, with a sideways shift of 0.7 that must not move the content.
        MoveTo({0.7f, -1.5f + c.drag_y / 2});
        MoveTo({0.7f, -1.5f + c.drag_y});
        Release({0.7f, -1.5f + c.drag_y});
        EXPECT_NEAR(ContentTop(), c.expected_top, 1e-4f);
        EXPECT_NEAR(content->WorldRect().x, -2, 1e-4f);  // horizontal scrolling is off
    }
}

TEST_F(ScrollTest, ScrollIntoViewMovesTheLeastThatShowsARect) {
    // The view is y -2 … 2 and the content's top starts at 2 (it reaches down to -8).
    struct Case {
        const char* name;
        Rect target;  // where it is before the move
        float expected_top;
    };
    // The targets are world rects. One with its bottom at -5 must rise 3 to reach the view's
    // bottom at -2, so the top goes from 2 to 5. One at -9 would need 7, but the bound allows 6.
    // The one 5 high cannot fit, so its top at -3 is brought to the view's top at 2, a move of 5.
    const Case cases[] = {
        {"already in view: no move", {-1, 0, 1, 1}, 2},
        {"below the view: up to its bottom edge", {-1, -5, 1, 1}, 5},
        {"past the content's end: stops at the bound", {-1, -9, 1, 1}, 8},
        {"taller than the view: its top shows", {-1, -8, 1, 5}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts unscrolled again, since the targets are given for that position.
        content->transform().SetPosition({0, 2, 0});
        scroll->ScrollIntoView(c.target);
        EXPECT_NEAR(ContentTop(), c.expected_top, 1e-4f);
    }
}

TEST_F(ScrollTest, ButtonInsideTheContentClicksOnATapButScrollsOnADrag) {
    Button& item = MakeButton("item", content->gameObject(), {0, 1});
    world_.Tick(kStep);
    Tap({0, 1});
    EXPECT_EQ(clicks, std::vector<std::string>{"item"});
    // A finger's wobble is still a tap.
    clicks.clear();
    Press({0, 1});
    MoveTo({0, 1.05f});
    Release({0, 1.05f});
    EXPECT_EQ(clicks, std::vector<std::string>{"item"});
    EXPECT_NEAR(ContentTop(), 2, 1e-4f);

    clicks.clear();
    Press({0, 1});
    MoveTo({0, 2});
    Release({0, 2});
    // The content follows the drag by 1, so the button moves along and is still under the pointer
    // at the release. The missing click is therefore due to the scrolling, not to a release
    // elsewhere.
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(item.isPressed());
    // The content moves by the whole drag, 2 to 3; the stretch that first tells a drag from a tap
    // is not lost.
    EXPECT_NEAR(ContentTop(), 3, 1e-4f);
}

TEST_F(ScrollTest, AFlingGlidesOnAndStopsAtTheBound) {
    scroll->inertia = true;
    Press({0, -1.5f});
    // One unit per frame, three frames in a row, gives the scroll area a speed to carry on with.
    // The content's top follows from 2 to about 5, still short of the bound at 8.
    for (int i = 1; i <= 3; ++i) MoveTo({0, -1.5f + static_cast<float>(i)});
    Release({0, 1.5f});
    const float released_at = ContentTop();
    world_.Tick(kStep);
    EXPECT_GT(ContentTop(), released_at);
    // 600 steps are ten seconds, ample time for the glide to end. The velocity must then be
    // exactly zero, not just small, so the bound has to clear it.
    for (int i = 0; i < 600; ++i) world_.Tick(kStep);
    EXPECT_NEAR(ContentTop(), 8, 1e-4f);
    EXPECT_EQ(scroll->velocity(), Vector2{});
}

TEST_F(UITest, LayoutGroupsPlaceActiveChildrenInOrder) {
    struct Case {
        const char* name;
        bool horizontal;
        TextAnchor alignment;
        RectOffset padding;
        float spacing;
        std::vector<Vector2> centres;  // of the 1×1 and the 2×1 child; the third is inactive
    };
    // The group is 6 × 4 around the origin.
    const Case cases[] = {
        {"row from the upper left",
         true,
         TextAnchor::UpperLeft,
         {0.5f, 0, 0.25f, 0},
         0.5f,
         {{-2, 1.25f}, {0, 1.25f}}},
        {"row centred", true, TextAnchor::MiddleCenter, {}, 0.5f, {{-1.25f, 0}, {0.75f, 0}}},
        {"row to the lower right",
         true,
         TextAnchor::LowerRight,
         {0, 0.5f, 0, 0.5f},
         0,
         {{0, -1}, {1.5f, -1}}},
        {"column from the top",
         false,
         TextAnchor::UpperCenter,
         {0, 0, 0.5f, 0},
         0.5f,
         {{0, 1}, {0, -1}}},
        {"column at the bottom left",
         false,
         TextAnchor::LowerLeft,
         {0.25f, 0, 0, 0},
         0,
         {{-2.25f, 0.5f}, {-1.75f, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = MakeCanvas(0);
        GameObject& group = MakeRect("group", canvas, {0, 0}, {6, 4});
        // The cast gives both branches the common base type; without it the two sibling classes
        // could not meet in one conditional expression.
        LayoutGroup& layout =
            c.horizontal ? static_cast<LayoutGroup&>(group.AddComponent<HorizontalLayoutGroup>())
                         : group.AddComponent<VerticalLayoutGroup>();
        layout.childAlignment = c.alignment;
        layout.padding = c.padding;
        layout.spacing = c.spacing;
        // The children start far outside the group, so one the layout fails to place cannot pass
        // by accident.
        GameObject& small = MakeRect("small", group, {9, 9}, {1, 1});
        // This one sits between the other two and is large, so counting it by mistake would push
        // the wide child well away from its expected place.
        MakeRect("off", group, {9, 9}, {5, 5}).SetActive(false);
        // In a column the second child is 2 high instead of 1, so that its size matters along the
        // direction of the layout in both kinds of group.
        GameObject& wide =
            MakeRect("wide", group, {9, 9}, c.horizontal ? Vector2{2, 1} : Vector2{2, 2});
        world_.Tick(kStep);
        const Vector3 got[] = {small.transform().position(), wide.transform().position()};
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(got[i].x, c.centres[i].x, 1e-4f) << i;
            EXPECT_NEAR(got[i].y, c.centres[i].y, 1e-4f) << i;
        }
        Destroy(&canvas);
        world_.Tick(kStep);
    }
}

TEST_F(UITest, LayoutGroupCanResizeToHoldItsChildren) {
    GameObject& canvas = MakeCanvas(0);
    GameObject& list = MakeRect("list", canvas, {0, 5}, {4, 1});
    auto& rect = *list.GetComponent<RectTransform>();
    // The pivot on the top edge is the point that stays put when the height changes, which makes
    // the list grow downwards.
    rect.pivot = {0.5f, 1};
    auto& layout = list.AddComponent<VerticalLayoutGroup>();
    layout.resizeToFitChildren = true;
    layout.padding = {0, 0, 0.25f, 0.25f};
    layout.spacing = 0.5f;
    for (int i = 0; i < 3; ++i) MakeRect("row", list, {0, 0}, {4, 1});
    // Applied by direct call, so the new size is there at once without a tick. Three rows of 1,
    // two gaps of 0.5 and 0.25 of padding at each end make 4.5.
    layout.ApplyLayout();
    // The top stays where it was; the list grows downwards.
    ExpectRectNear(rect.WorldRect(), {-2, 5 - 4.5f, 4, 4.5f});
    // The third row's centre lies below the top by 0.25 of padding, two rows with their gaps, 3,
    // and half a row, 0.5: 3.75 in all.
    EXPECT_NEAR(list.transform().GetChild(2).position().y, 5 - 3.75f, 1e-4f);
}

TEST_F(UITest, AGroupCountsOverItsOwnSubtreeOnlyAndOnlyWhileItLives) {
    GameObject& canvas = MakeCanvas(0);
    GameObject& left = MakeImage("left", canvas, {0, 0}, {1, 1});
    GameObject& right = MakeImage("right", canvas, {0, 0}, {1, 1});
    GameObject& leaf = MakeImage("leaf", left, {0, 0}, {1, 1});
    CanvasGroup& closed = right.AddComponent<CanvasGroup>();
    closed.interactable = false;
    closed.blocksRaycasts = false;
    closed.alpha = 0.5f;
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));  // a group beside it, not above
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 1);

    // The new parent counts at once; there is no tick between the move and the checks.
    leaf.transform().SetParent(&right.transform());
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 0.5f);

    // Only the group component is destroyed, not its object, so the leaf stays under "right" and
    // must get its full values back after the tick.
    Destroy(&closed);
    world_.Tick(1.0f / 60);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(leaf));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(leaf));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(leaf), 1);
}

TEST_F(UITest, EffectiveAlphaMultipliesDownTheHierarchy) {
    struct Case {
        std::vector<float> alphas;  // root to leaf; negative: that level has no canvas group
        float expected;
    };
    // Levels without a group leave the product alone, so 0.5, none, 0.5 gives 0.25. A zero
    // anywhere above makes the leaf invisible, whatever its own alpha is.
    const Case cases[] = {
        {{1, 1, 1}, 1},
        {{0.5f, -1, 0.5f}, 0.25f},
        {{-1, -1, 0.8f}, 0.8f},
        {{0.5f, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected " << c.expected);
        GameObject& canvas = MakeCanvas(0);
        GameObject* at = &canvas;
        for (float alpha : c.alphas) {
            // Each new level becomes the parent of the next, so `at` ends as the deepest object.
            at = &MakeImage("level", *at, {0, 0}, {1, 1});
            if (alpha >= 0) at->AddComponent<CanvasGroup>().alpha = alpha;
        }
        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*at), c.expected);
        // The draw order carries the same alpha to the renderer.
        std::vector<UIElement> elements;
        CollectUIElements(elements);
        ASSERT_FALSE(elements.empty());
        // The scene is a single chain, so depth-first order puts the deepest object last.
        EXPECT_EQ(elements.back().object, at);
        EXPECT_FLOAT_EQ(elements.back().alpha, c.expected);
        Destroy(&canvas);
        world_.Tick(kStep);
    }
}

TEST_F(UITest, ShownTextsAreTheReadableOnesInDrawOrderAboveTheLastLayerOverTheView) {
    auto text = [this](const std::string& name, GameObject& parent, Vector2 centre,
                       const std::string& markup) -> Text& {
        Text& t = MakeRect(name, parent, centre, {2, 1}).AddComponent<Text>();
        t.text = markup;
        return t;
    };
    GameObject& top = MakeCanvas(5);
    GameObject& bottom = MakeCanvas(0);
    text("under", bottom, {0, 0}, "hidden by the layer");
    // An opaque image over the whole 9 × 16 view hides all that is drawn before it, here the text
    // "under". Its own texts are drawn after it and stay readable.
    GameObject& layer = MakeImage("layer", bottom, {0, 0}, {9, 16});
    text("title", layer, {1, 2}, "Lv.<color=#FFFDAE>3</color>");
    // Only markup, no letters: nothing is left to read once the tags are taken out, so it must not
    // be listed.
    text("empty", layer, {0, 0}, "<color=#FFFFFF></color>");
    text("faded", layer, {0, 0}, "x").color.a = 0;
    text("off", layer, {0, 0}, "x").enabled = false;
    // On the canvas with the higher order, so it is drawn after the layer and is not hidden,
    // though it is no child of it.
    Text& last = text("last", top, {0, -3}, "on top");

    const auto names = [] {
        std::vector<std::string> out;
        for (const ShownText& t : CollectShownTexts()) out.push_back(t.name);
        return out;
    };
    // Taken before the changes below, so the checks on `shown` describe the first state, while
    // names() collects afresh on each call.
    const std::vector<ShownText> shown = CollectShownTexts();
    ASSERT_EQ(names(), (std::vector<std::string>{"title", "last"}));
    EXPECT_EQ(shown[0].text, "Lv.3");
    // A 2 × 1 rect around (1, 2), so its lower left corner is (0, 1.5).
    ExpectRectNear(shown[0].rect, {0, 1.5f, 2, 1});
    EXPECT_FLOAT_EQ(shown[0].size, Text{}.fontSize);
    EXPECT_FALSE(shown[0].wrap);
    // The size is the line as drawn: a scaled text reads larger.
    last.fontSize = 0.4f;
    last.transform().localScale = {1.5f, 1.5f, 1};
    // 0.4 × 1.5 is 0.6.
    EXPECT_FLOAT_EQ(CollectShownTexts().back().size, 0.6f);
    last.wrap = true;
    EXPECT_TRUE(CollectShownTexts().back().wrap);
    last.transform().localScale = {1, 1, 1};

    // A layer that lets the view show through hides nothing; nor does one short of the view.
    layer.GetComponent<Image>()->color.a = 0.5f;
    EXPECT_EQ(names(), (std::vector<std::string>{"under", "title", "last"}));
    layer.GetComponent<Image>()->color.a = 1;
    // One unit less in height leaves a strip of 0.5 open at the top and the bottom. The alpha is
    // back at 1 first, so the size alone must be what stops the layer from hiding "under".
    layer.GetComponent<RectTransform>()->sizeDelta = {9, 15};
    EXPECT_EQ(names(), (std::vector<std::string>{"under", "title", "last"}));
}

}  // namespace
}  // namespace engine
