// Layout plus draw of a screen of 500 widgets into the software frame; the time is per frame.
#include <benchmark/benchmark.h>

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
int BuildScreen() {
    UINode root = UIBuilder::Canvas("Bench", {1080, 1920}, 1);
    UINode grid = root.Grid("Grid", {100, 60}, {4, 4}, 10).Stretch(10, 10, 10, 10);
    int widgets = 0;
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
    return widgets;
}
}  // namespace

static void BM_UILayoutAndDraw500Widgets(benchmark::State& state) {
    Application app(LaunchOptions{}, std::make_unique<ManualClock>());
    auto renderer = CreateSoftwareRenderer(540, 960);
    Screen::SetSize(540, 960);
    int widgets = BuildScreen();
    for (auto _ : state) {
        UISystem::LayoutAndDraw(*renderer);
        renderer->Flush();  // the renderer queues what it is given
        benchmark::ClobberMemory();
    }
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_UILayoutAndDraw500Widgets)->Unit(benchmark::kMillisecond);

static void BM_UILayoutOnly500Widgets(benchmark::State& state) {
    Application app(LaunchOptions{}, std::make_unique<ManualClock>());
    Screen::SetSize(540, 960);
    int widgets = BuildScreen();
    for (auto _ : state) {
        UILayout::RebuildAll();
        benchmark::ClobberMemory();
    }
    state.counters["widgets"] = widgets;
}
BENCHMARK(BM_UILayoutOnly500Widgets)->Unit(benchmark::kMillisecond);
