/*
 * Builds a full-screen ad canvas and keeps at most one of them. Show replaces whatever is up with
 * a new canvas and stores handles to the parts that change, Countdown redraws those parts for the
 * frames left, and Hide destroys the canvas. No time is measured here: the caller passes the
 * falling frame count and calls Hide at the end. The shared state has no lock, so the calls belong
 * on one thread.
 */
#include "platform/CorvaneBrumeAdScreen.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"

namespace {

// Handles rather than raw pointers, so that an object destroyed elsewhere is skipped instead of
// being used after its end.
struct Screen {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> countdown;
    engine::Handle<engine::UIImage> bar;
    bool rewarded = false;
    int frames = 1;
};

Screen& S() {
    static Screen screen;
    return screen;
}

}  // namespace

std::string CorvaneBrumeAdScreen::CountdownText(bool rewarded, int framesLeft) {
    // Adding 59 before the integer division rounds up: 61 frames give 2, 60 give 1, and 0 appears
    // only when no frames are left.
    const int seconds = (std::max(framesLeft, 0) + 59) / 60;
    return std::string(rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds);
}

void CorvaneBrumeAdScreen::Show(bool rewarded, const std::string& placement, int frames,
                                std::function<void()> clicked) {
    // The canvas survives scene loads, so an old one would stay on screen once its handle was
    // overwritten.
    Hide();
    auto& s = S();
    s.rewarded = rewarded;
    // At least 1, because Countdown divides by it.
    s.frames = std::max(frames, 1);
    engine::UINode root = engine::UIBuilder::Canvas(Name, {1080, 1920}, 0, SortingOrder);
    engine::SceneManager::DontDestroyOnLoad(root.go());
    // The backdrop takes every tap, as a full-screen ad does.
    root.Panel("Backdrop", {8, 10, 18, 250}).Stretch();
    engine::UINode card = root.Panel("Panel", {36, 44, 70, 255}).Size(860, 640);
    card.go()->AddComponent<engine::Button>();
    card.OnClick([clicked = std::move(clicked)] {
        if (clicked) clicked();
    });
    card.Text("txt_kind", rewarded ? "Rewarded video" : "Advertisement", 64)
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -60)
        .Size(-60, 90)
        .Align(engine::TextAnchor::MiddleCenter)
        .Preset("Outline");
    card.Text("txt_placement", placement, 40, {200, 210, 230, 255})
        .Anchors({0, 1}, {1, 1})
        .Pivot({0.5f, 1})
        .Pos(0, -170)
        .Size(-60, 60)
        .Align(engine::TextAnchor::MiddleCenter);
    engine::UINode count = card.Text("txt_countdown", CountdownText(rewarded, frames), 72, {255, 220, 90, 255})
                               .Pos(0, -40)
                               .Size(760, 110)
                               .Align(engine::TextAnchor::MiddleCenter)
                               .Preset("Outline");
    engine::UINode track =
        card.Panel("Track", {16, 20, 32, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 90).Size(700, 36);
    engine::UINode bar = track.Panel("Bar", {90, 190, 110, 255}).Stretch().Fill(engine::FillMethod::Horizontal, 0);
    card.Text("txt_offline", "Offline stand-in ad", 30, {150, 160, 180, 255})
        .Anchors({0.5f, 0}, {0.5f, 0})
        .Pivot({0.5f, 0})
        .Pos(0, 26)
        .Size(700, 44)
        .Align(engine::TextAnchor::MiddleCenter);
    s.root = root.go()->handle();
    s.countdown = engine::Handle<engine::Text>(count.Get<engine::Text>());
    s.bar = engine::Handle<engine::UIImage>(bar.Get<engine::UIImage>());
}

void CorvaneBrumeAdScreen::Countdown(int framesLeft) {
    auto& s = S();
    if (auto* t = s.countdown.Get()) t->SetText(CountdownText(s.rewarded, framesLeft));
    // With 120 frames in total and 30 left the fill is 1 - 30/120 = 0.75; a negative count is
    // taken as 0 and fills the bar.
    if (auto* b = s.bar.Get())
        b->fillAmount = 1.0f - static_cast<float>(std::max(framesLeft, 0)) / static_cast<float>(s.frames);
}

void CorvaneBrumeAdScreen::Hide() {
    auto& s = S();
    if (auto* go = s.root.Get()) engine::Object::Destroy(go);
    // Clearing the handles lets Shown answer false at once, whenever the engine carries out the
    // destruction.
    s.root.Reset();
    s.countdown.Reset();
    s.bar.Reset();
}

bool CorvaneBrumeAdScreen::Shown() { return S().root.IsAlive(); }
