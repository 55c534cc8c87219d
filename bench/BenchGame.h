// The real game started in this process for the benchmarks: headless and offline, its display
// (a 540 × 960 frame in memory) and UI wired as the executable wires them, saves in a fresh
// scratch folder, run to the home screens with frames of 1/60 s.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/Application.h"
#include "engine/GraphicsSystem.h"
#include "engine/ui/UISystem.h"

class BenchGame {
public:
    BenchGame();
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    // False when the home screens did not open.
    bool home() const { return home_; }
    void Step() { app_->StepSeconds(1.0 / 60); }
    // One frame of the battle's fixed step (the automatic player's frame time).
    void StepFixed() { app_->StepSeconds(1.0 / 50); }
    engine::GraphicsSystem& display() { return *display_; }

private:
    std::filesystem::path scratch_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<engine::UISystem> ui_;
    std::unique_ptr<engine::GraphicsSystem> display_;
    int overlay_ = 0;
    bool home_ = false;
};
