// A frame loop with a UI system and a fixed screen size for UI tests.
#pragma once

#include <utility>

#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/EngineTestFixture.h"

namespace enginetest {

class UIFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        screenBefore_ = {engine::Screen::width(), engine::Screen::height()};
        engine::Screen::SetSize(1000, 500);
        engine::Screen::SetSafeAreaInsets(0, 0);
        engine::EventSystem::current().Reset();
        app->AddSystem(&ui);
    }
    void TearDown() override {
        app->RemoveSystem(&ui);
        engine::EventSystem::current().Reset();
        // The tests after these in the same process lay out on the screen they had.
        engine::Screen::SetSize(screenBefore_.first, screenBefore_.second);
        EngineTest::TearDown();
    }
    // A canvas of one unit per pixel.
    engine::UINode PixelCanvas(std::string name = "Canvas", int order = 0) {
        engine::UINode c = engine::UIBuilder::Canvas(std::move(name), {1000, 500}, 0, order);
        return c;
    }
    void Layout() { engine::UILayout::RebuildAll(); }
    engine::UISystem ui;

private:
    std::pair<int, int> screenBefore_;
};

}  // namespace enginetest
