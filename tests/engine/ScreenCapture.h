// Draws the UI canvases of a running application into a PNG in the test's temp folder: the
// display and UI systems join on construction, and the last frame is written by Finish.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/GraphicsSystem.h"
#include "engine/ui/UISystem.h"

class ScreenCapture {
public:
    ScreenCapture(engine::Application& app, const std::string& fileName)
        : app_(app), path_((std::filesystem::path(testing::TempDir()) / fileName).string()) {
        std::filesystem::remove(path_);
        engine::GraphicsOptions options;
        options.width = 540;
        options.height = 960;
        options.screenshotPath = path_;
        display_ = std::make_unique<engine::GraphicsSystem>(options);
        app_.AddSystem(&uiSystem_);
        app_.AddSystem(display_.get());
        overlay_ = engine::GraphicsSystem::AddOverlay(100, [](engine::Renderer& r) { engine::UISystem::DrawCanvases(r); });
    }
    ~ScreenCapture() { Finish(); }

    // Writes the last frame drawn and leaves the application as it was; the file's path.
    const std::string& Finish() {
        if (!display_) return path_;
        engine::GraphicsSystem::RemoveOverlay(overlay_);
        app_.RemoveSystem(display_.get());
        app_.RemoveSystem(&uiSystem_);
        display_.reset();
        return path_;
    }
    // True when the written picture holds more than an empty frame.
    static bool Written(const std::string& path) {
        return std::filesystem::exists(path) && std::filesystem::file_size(path) > 1000u;
    }

private:
    engine::Application& app_;
    std::string path_;
    std::unique_ptr<engine::GraphicsSystem> display_;
    engine::UISystem uiSystem_;
    int overlay_ = 0;
};
