// A small stand-in scene for `play` and `run` until the game's own scenes exist: art from
// content/art, a flashing enemy, a health bar, floating text, sparks and a UI button.
#include "app/demo_scene.h"

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/backend/render/art_sprites.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/paint.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace app {
namespace {

using namespace engine;

std::shared_ptr<Sprite> FromBitmap(Bitmap bitmap, float pixels_per_unit, const char* name) {
    auto texture =
        std::make_shared<Texture>(std::make_shared<const Bitmap>(std::move(bitmap)), name);
    return std::make_shared<Sprite>(texture, engine::Rect{}, Vector2{0.5f, 0.5f}, pixels_per_unit,
                                    name);
}

// Falls back in steps: the named frame, else the file's first frame, else null. A load error is
// only logged, so the scene still gets built. The folder is the one fixed at build time, whatever
// `--content-dir` says.
std::shared_ptr<Sprite> Art(const char* file, const char* frame) {
    const auto art = LoadArtSprites(std::filesystem::path(BRINDLEMOOR_CONTENT_DIR) / "art" / file);
    if (!art.error.empty()) Log("demo: " + art.error);
    if (auto sprite = art.Frame(frame)) return sprite;
    return art.frames.empty() ? nullptr : art.frames.front().second;
}

// Flashes its sprite white and drains the bar, over and over, so both effects are visible.
class DemoPulse : public Behaviour {
  public:
    // Both materials must be set before the first Update, which uses them without a test;
    // `cooldown` may stay null. Build hands over the renderers' own materials, so a value set here
    // shows on those sprites.
    std::shared_ptr<Material> flash;
    std::shared_ptr<Material> bar;
    Image* cooldown = nullptr;

    void Update() override {
        const float t = Time::time();
        // White for the first 0.1 second of each 1.5: at t = 3.05 the remainder is 0.05 and the
        // flash is on, at t = 3.2 it is 0.2 and the flash is off.
        flash->SetFloat(Shader::PropertyToID("_FlashAmount"),
                        std::fmod(t, 1.5f) < 0.1f ? 1.0f : 0.0f);
        // Drains from full to empty in 6 seconds, then jumps back to full: t = 1.5 gives 1 - 0.25
        // = 0.75.
        bar->SetFloat(Shader::PropertyToID("_FillAmount"), 1 - std::fmod(t / 6, 1.0f));
        // Fills the other way, from empty to full every 3 seconds: t = 1.5 gives 0.5.
        if (cooldown) cooldown->fillAmount = std::fmod(t / 3, 1.0f);
    }
};

// `position` is relative to `parent`, which is why the banner's text and the button's label pass
// {0, 0} to sit on their parents. The object comes back so that the caller can add what it draws.
GameObject& Ui(Transform& parent, Vector3 position, Vector2 size) {
    auto& object = CreateGameObject("ui", &parent);
    object.AddComponent<RectTransform>().sizeDelta = size;
    object.transform().localPosition = position;
    return object;
}

void Build(const std::function<void()>& on_click) {
    auto& camera = CreateGameObject("camera").AddComponent<Camera>();
    camera.gameObject().tag = "MainCamera";
    camera.backgroundColor = {0.09f, 0.1f, 0.16f, 1};

    auto& sky = CreateGameObject("sky");
    sky.transform().localPosition = {0, 4.8f};
    // 36 by 24 pixels at 4 per unit cover 9 by 6 units; the low sorting order keeps the sky behind
    // the other sprites.
    sky.AddComponent<SpriteRenderer>(FromBitmap(VerticalGradient(36, 24, Color::FromHex("#3a6ea5"),
                                                                 Color::FromHex("#a7d3e8")),
                                                4, "sky"))
        .sortingOrder = -10;

    auto& hero = CreateGameObject("hero");
    hero.transform().localPosition = {-2.5f, 3.4f};
    hero.transform().localScale = {2, 2, 1};
    hero.AddComponent<SpriteRenderer>(Art("characters/hero.art", "idle_0"));

    auto& enemy = CreateGameObject("enemy");
    enemy.transform().localPosition = {2.5f, 3.4f};
    enemy.transform().localScale = {2, 2, 1};
    auto& enemy_renderer =
        enemy.AddComponent<SpriteRenderer>(Art("characters/slime.art", "idle_0"));

    Bitmap bar_pixels(32, 4, PackPixel(Color::FromHex("#e04040").ToBytes()));
    auto& bar = CreateGameObject("health bar");
    bar.transform().localPosition = {2.5f, 5};
    auto& bar_renderer =
        bar.AddComponent<SpriteRenderer>(FromBitmap(std::move(bar_pixels), 16, "bar"));

    auto& number = CreateGameObject("damage");
    number.transform().localPosition = {2.5f, 5.8f};
    auto& text = number.AddComponent<WorldText>("<color=#FFD84A>-12</color> crit!");
    text.bold = true;
    text.fontSize = 0.4f;

    auto& sparks = CreateGameObject("sparks");
    sparks.transform().localPosition = {0, 3.4f};
    auto& particles = sparks.AddComponent<ParticleSystem>();
    particles.startColor = Color::FromHex("#ffe08a");
    // Alpha 0 at the end lets a spark fade out instead of vanishing at full strength.
    particles.endColor = {1, 0.4f, 0.1f, 0};
    particles.rate = 20;
    particles.startSpeedMin = 0.5f;
    particles.startSpeedMax = 1.5f;

    auto& canvas = CreateGameObject("canvas");
    canvas.AddComponent<Canvas>();
    auto& banner = Ui(canvas.transform(), {0, 7.4f}, {9, 1.2f});
    banner.AddComponent<Image>().color = {0, 0, 0, 0.45f};
    auto& banner_text = Ui(banner.transform(), {0, 0}, {9, 1.2f}).AddComponent<Text>();
    banner_text.text = "Demo scene <color=#ffd84a>(a stand-in)</color>";
    banner_text.fontSize = 0.45f;

    auto& cooldown = Ui(canvas.transform(), {-3, -6}, {1.4f, 1.4f});
    auto& cooldown_image = cooldown.AddComponent<Image>();
    cooldown_image.color = Color::FromHex("#7fd4ff");
    // With a radial fill, the `fillAmount` that DemoPulse changes each frame sweeps round like a
    // clock hand from the top.
    cooldown_image.fillMethod = Image::FillMethod::Radial360;
    cooldown_image.fillOrigin = Image::FillOrigin::Top;

    auto& button = Ui(canvas.transform(), {0, -6}, {4, 1.2f});
    button.AddComponent<Image>().color = Color::FromHex("#4caf50");
    button.AddComponent<Button>().onClick.AddListener(on_click);
    auto& label = Ui(button.transform(), {0, 0}, {4, 1.2f}).AddComponent<Text>();
    label.text = "Tap me";
    label.bold = true;
    label.fontSize = 0.55f;

    // Comes last because it borrows from objects made above. `cooldown` is a raw pointer, so the
    // image must live as long as the pulse does; both are made in the same scene.
    auto& pulse = CreateGameObject("pulse").AddComponent<DemoPulse>();
    pulse.flash = enemy_renderer.material;
    pulse.bar = bar_renderer.material;
    pulse.cooldown = &cooldown_image;
}

}  // namespace

// Only stores the builder; the objects are made when the scene manager calls it. The lambda keeps
// its own copy of `on_click`, which therefore outlives this call.
void RegisterDemoScene(std::function<void()> on_click) {
    SceneManager::Register(kDemoScene, [on_click](Scene&) { Build(on_click); });
}

}  // namespace app
