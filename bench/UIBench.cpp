// Layout plus draw of a screen of 500 widgets into the software frame; the time is per frame.
// The layout of that screen under a battle-like HUD whose bar and counter change each frame,
// beside the whole canvas laid out again.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"

using namespace engine;

namespace {
// 500 widgets: a grid of panels, each with a number or an icon.
UINode BuildScreen(int& widgets) {
    UINode root = UIBuilder::Canvas("Bench", {1080, 1920}, 1);
    UINode grid = root.Grid("Grid", {100, 60}, {4, 4}, 10).Stretch(10, 10, 10, 10);
    widgets = 0;
    for (int i = 0; widgets < 500; ++i) {
        UINode cell = grid.Panel("Cell" + std::to_string(i), {60, 70, 100, 255});
        ++widgets;
        if (i % 3 == 0) {
            cell.Text("T", std::to_string(i * 7), 22).Stretch();
            ++widgets;
        } else {
            cell.Image("I", "UI/Icon/coin").Size(40, 40);
            ++widgets;
        }
    }
    return root;
}
}  // namespace

static void BM_UILayoutAndDraw500Widgets(benchmark::State& state) {
    Application app(LaunchOptions{}, std::make_unique<ManualClock>());
    auto renderer = CreateSoftwareRenderer(540, 960);
    Screen::SetSize(540, 960);
    int widgets = 0;
    BuildScreen(widgets);
    for (auto _ : state) {
        UISystem::LayoutAndDraw(*renderer);
        renderer->Flush();  // the renderer queues what it is given
        benchmark::ClobberMemory();
    }
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_UILayoutAndDraw500Widgets)->Unit(benchmark::kMillisecond);

// Per frame: a bar's width changed (the fill's subtree is laid out), a counter's number changed
// in its fixed box (no group or fitter reads its size: nothing is laid out), and the baseline,
// the whole canvas laid out, as each of those frames was before.
static void BM_UILayoutRatio500Widgets(benchmark::State& state) {
    Application app(LaunchOptions{}, std::make_unique<ManualClock>());
    Screen::SetSize(540, 960);
    int widgets = 0;
    UINode root = BuildScreen(widgets);
    UINode hud = root.Empty("Hud").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Size(800, 100);
    UINode track = hud.Panel("Track", {20, 20, 30, 200}).Size(400, 20).Pos(0, -20);
    RectTransform* fill =
        track.Panel("Fill", {220, 70, 70, 255}).Anchors({0, 0}, {0, 1}).Pivot({0, 0.5f}).Size(0, 0).rect();
    Text* counter = hud.Text("Counter", "0", 28).Size(200, 40).Pos(0, -60).Get<Text>();
    Canvas* canvas = root.Get<Canvas>();
    for (int frame = 0; frame < 3; ++frame) UILayout::RebuildAll();  // the grid's cells settle in two
    using Clock = std::chrono::steady_clock;
    double bar = 0, number = 0, whole = 0;
    uint64_t barElements = 0, numberPasses = 0;
    int i = 0;
    for (auto _ : state) {
        const uint64_t e0 = UILayout::ElementsLaidOut();
        auto t0 = Clock::now();
        fill->SetSizeDelta({static_cast<float>(1 + i % 400), 0});
        UILayout::RebuildAll();
        auto t1 = Clock::now();
        const uint64_t e1 = UILayout::ElementsLaidOut(), p1 = UILayout::Passes();
        counter->SetText(std::to_string(i));
        UILayout::RebuildAll();
        auto t2 = Clock::now();
        const uint64_t p2 = UILayout::Passes();
        UILayout::Rebuild(*canvas, 540, 960);
        auto t3 = Clock::now();
        benchmark::ClobberMemory();
        bar += std::chrono::duration<double>(t1 - t0).count();
        number += std::chrono::duration<double>(t2 - t1).count();
        whole += std::chrono::duration<double>(t3 - t2).count();
        barElements += e1 - e0;
        numberPasses += p2 - p1;
        ++i;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bar_us"] = bar * 1e6 / n;
    state.counters["counter_us"] = number * 1e6 / n;
    state.counters["whole_us"] = whole * 1e6 / n;
    state.counters["whole_over_bar"] = whole / bar;
    state.counters["bar_elements"] = static_cast<double>(barElements) / n;
    state.counters["counter_passes"] = static_cast<double>(numberPasses) / n;
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_UILayoutRatio500Widgets)->Unit(benchmark::kMillisecond);
