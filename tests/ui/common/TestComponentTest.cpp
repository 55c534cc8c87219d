// The developer's curve bench: moving the slider lays each curve out from its start and end,
// moves its marker along it, labels where the end lies and tints the curve's markers.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "tests/engine/UITestFixture.h"
#include "ui/common/Test.h"

namespace {

class TestComponentTest : public enginetest::UIFixture {};

TEST_F(TestComponentTest, TheSliderMovesEachMarkerAlongItsCurveAndLabelsItsQuadrant) {
    engine::UINode canvas = PixelCanvas();
    engine::UINode slider = canvas.Slider("Slider");
    // Markers are placed once the canvas has laid them out, as a developer drags them in a scene.
    std::vector<std::pair<engine::Transform*, engine::Vector3>> placed;
    auto marker = [&](const char* name, engine::Vector3 at) {
        engine::UINode node = canvas.Image(name);
        placed.emplace_back(node.go()->transform(), at);
        return engine::Handle<engine::Transform>(node.go()->transform());
    };
    auto* bench = canvas.go()->AddComponent<::Test>();
    bench->slider = engine::Handle<engine::Slider>(slider.Get<engine::Slider>());
    // Two curves: one to the upper right, one to the lower left.
    const engine::Vector3 starts[] = {{100, 100, 0}, {500, 400, 0}};
    const engine::Vector3 ends[] = {{300, 300, 0}, {200, 100, 0}};
    for (int i = 0; i < 2; ++i) {
        bench->startPoints.push_back(marker("start", starts[i]));
        bench->controlPoints1.push_back(marker("c1", {}));
        bench->controlPoints2.push_back(marker("c2", {}));
        bench->endPoints.push_back(marker("end", ends[i]));
        engine::Handle<engine::Transform> moving = marker("moving", {});
        engine::UINode(moving->gameObject()).Text("text", "");
        bench->movingPoints.push_back(moving);
        bench->colors.push_back(i == 0 ? engine::Color{255, 0, 0, 255} : engine::Color{0, 0, 255, 255});
    }
    Frames(1);  // Start binds the slider
    for (auto& [transform, at] : placed) transform->SetPosition(at);

    auto text = [&](int i) {
        return bench->movingPoints[i]->Find("text")->gameObject()->GetComponent<engine::Text>()->text();
    };
    slider.Get<engine::Slider>()->SetValue(0.25f);  // a move: the slider starts at 0
    slider.Get<engine::Slider>()->SetValue(0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(bench->movingPoints[i]->position().x, starts[i].x, 0.5f);
        EXPECT_NEAR(bench->movingPoints[i]->position().y, starts[i].y, 0.5f);
    }
    slider.Get<engine::Slider>()->SetValue(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(bench->movingPoints[i]->position().x, ends[i].x, 2.f);
        EXPECT_NEAR(bench->movingPoints[i]->position().y, ends[i].y, 2.f);
    }
    EXPECT_EQ(text(0), ::Test::UpRight);
    EXPECT_EQ(text(1), ::Test::DownLeft);
    EXPECT_EQ(::Test::Quadrant({0, 0, 0}, {-1, 1, 0}), std::string(::Test::UpLeft));
    EXPECT_EQ(::Test::Quadrant({0, 0, 0}, {1, -1, 0}), std::string(::Test::DownRight));
    // Halfway along, the marker lies between its start and end, off the straight line.
    slider.Get<engine::Slider>()->SetValue(0.5f);
    const engine::Vector3 mid = bench->movingPoints[0]->position();
    EXPECT_GT(mid.x, starts[0].x);
    EXPECT_LT(mid.x, ends[0].x);
    EXPECT_NE(mid.x, mid.y);
    // Each curve's control, end and moving markers wear its colour; the start keeps its own.
    EXPECT_EQ(bench->endPoints[1]->gameObject()->GetComponent<engine::Graphic>()->color,
              (engine::Color{0, 0, 255, 255}));
    EXPECT_EQ(bench->movingPoints[0]->gameObject()->GetComponent<engine::Graphic>()->color,
              (engine::Color{255, 0, 0, 255}));
    EXPECT_EQ(bench->startPoints[0]->gameObject()->GetComponent<engine::Graphic>()->color, engine::Color::White());
}

}  // namespace
