// Software render benchmark: one frame of a busy scene, 300 sprites and 60 text labels, drawn
// by the headless backend's renderer at 540 × 960. The goal is under 8 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/backend/render/software_canvas.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/paint.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"

namespace {

using namespace engine;

std::shared_ptr<Sprite> Ball(Color color) {
    Bitmap pixels(16, 16, 0);
    FillCircle(pixels, 8, 8, 7, color);
    DrawOutline(pixels, {0, 0, 0, 1});
    auto texture =
        std::make_shared<Texture>(std::make_shared<const Bitmap>(std::move(pixels)), "ball");
    return std::make_shared<Sprite>(texture, engine::Rect{}, Vector2{0.5f, 0.5f}, 16.0f);
}

// 16 px balls drawn 60 px wide, seven sorting orders, every other one flipped when asked;
// then one warm-up frame: textures uploaded, texts rendered once, as in a running game.
void BuildScene(World& world, SoftwareCanvas& canvas, bool flip) {
    CreateGameObject("camera").AddComponent<Camera>().backgroundColor = {0.1f, 0.1f, 0.2f, 1};
    const std::shared_ptr<Sprite> sprites[] = {Ball({1, 0.3f, 0.3f, 1}), Ball({0.3f, 1, 0.3f, 1}),
                                               Ball({0.3f, 0.5f, 1, 1})};
    for (int i = 0; i < 300; ++i) {
        auto& object = CreateGameObject("sprite");
        object.transform().localPosition = {-4 + (i % 15) * 0.57f, -7.5f + (i / 15) * 0.75f};
        auto& renderer = object.AddComponent<SpriteRenderer>(sprites[i % 3]);
        renderer.sortingOrder = i % 7;
        renderer.flipX = flip && i % 2 == 1;
    }
    for (int i = 0; i < 60; ++i) {
        auto& object = CreateGameObject("label");
        object.transform().localPosition = {-3 + (i % 4) * 2.0f, -7 + (i / 4) * 1.0f};
        auto& text = object.AddComponent<WorldText>("<color=#FFD84A>" + std::to_string(i * 37) +
                                                    "</color> hp");
        text.fontSize = 0.3f;
        text.sortingOrder = 10;
    }
    world.Tick(1.0f / 60);
    canvas.Render();
}

// Arg 0: no sprite flipped; arg 1: half of them flipped.
void BM_SoftwareFrame(benchmark::State& state) {
    World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
    SoftwareCanvas canvas(540, 960);
    BuildScene(world, canvas, state.range(0) != 0);
    for (auto _ : state) canvas.Render();
}
BENCHMARK(BM_SoftwareFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

// `--dump-png=FILE` writes the flipped variant's frame instead of timing: a before/after check
// that a speed-up changed nothing on screen.
int main(int argc, char** argv) {
    constexpr std::string_view kDump = "--dump-png=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], kDump.data(), kDump.size()) != 0) continue;
        World world{WorldOptions{.seed = 1, .data_dir = {}, .echo_log = false}};
        SoftwareCanvas canvas(540, 960);
        BuildScene(world, canvas, true);
        return canvas.SavePng(argv[i] + kDump.size()) ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
