/*
 * Preloads the assets behind the given keys, shows the progress and passes control to the game
 * root once start-up is ready. UpdateData starts the Preload routine, whose load callbacks count
 * completions and finally clear isLoading. Update polls each frame: it shows the error panel when
 * the configuration has given up, and otherwise hands over once isLoading is false, the
 * configuration is ready and NakamaInit is set.
 */
#include "ui/common/UILoading.h"

#include <memory>

#include "config/ConfigManager.h"
#include "core/GameLanuch.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIBuilder.h"
#include "ui/GameRoot.h"

namespace {
constexpr float kBarWidth = 800;
constexpr float kBarHeight = 40;
}  // namespace

engine::GameObject* UILoading::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node("UILoading", parent);
    root.Stretch();
    auto* screen = root.go()->AddComponent<UILoading>();
    screen->layer = 3;
    root.Panel("Background", {24, 30, 44, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    root.Text("Title", "Keepline", 96).Pos(0, 260).Size(900, 140).Align(engine::TextAnchor::MiddleCenter);
    engine::UINode barNode = root.Panel("Bar", {60, 66, 84, 255}).Pos(0, -360).Size(kBarWidth, kBarHeight);
    // Both horizontal anchors and the pivot are at the left edge, so the width in the size delta
    // is the real width and the fill grows to the right; vertically it stretches with the bar, so
    // a height of 0 means full height.
    engine::UINode mask = barNode.Panel("Progress", {240, 190, 60, 255})
                              .Anchors({0, 0}, {0, 1})
                              .Pivot({0, 0.5f})
                              .Pos(0, 0)
                              .Size(0, 0);
    engine::UINode text = root.Text("ProgressText", "", 36).Pos(0, -300).Size(400, 60).Align(engine::TextAnchor::MiddleCenter);
    screen->bar = barNode.rect();
    screen->progressMask = mask.rect();
    screen->progressText = engine::Handle<engine::Text>(text.Get<engine::Text>());

    engine::UINode error = root.Empty("Error").Stretch().Active(false);
    error.Text("Title", "", 44).Key("UILoadingScript1").Pos(0, -220).Size(940, 70).Align(engine::TextAnchor::MiddleCenter);
    engine::UINode reason =
        error.Text("Reason", "", 30).Pos(0, -330).Size(940, 140).Wrap(true).Align(engine::TextAnchor::UpperCenter);
    engine::Handle<UILoading> self(screen);
    error.Button("Retry", "").Pos(0, -500).Size(420, 110).OnClick([self] {
        if (auto* s = self.Get()) s->OnClickRetry();
    }).Child("Label").Key("UILoadingScript2");
    screen->errorPanel = engine::Handle<engine::GameObject>(error.go());
    screen->errorReason = engine::Handle<engine::Text>(reason.Get<engine::Text>());
    return root.go();
}

void UILoading::UpdateData(const ParamArray& param) {
    if (auto* t = progressText.Get()) t->SetText("");
    keys.clear();
    for (std::size_t i = 0; i < param.size(); ++i) {
        std::string storage;
        const std::string* key = TextParamAt(param, i, storage);
        // A parameter that is not text still takes its place in the list, as an empty key.
        keys.push_back(key ? *key : std::string());
    }
    isLoading = true;
    RefreshLoadProgress(0);
    completedNum = 0;
    total = 0;
    StopRoutine(preload_);
    preload_ = StartRoutine(Preload());
}

engine::Routine UILoading::Preload() {
    locations_ = engine::Assets::LoadResourceLocations(keys);
    co_await engine::WaitUntil([this] { return locations_.IsDone(); });
    auto found = locations_.Result();
    // A failed lookup has no result and counts as nothing to preload, so it does not hold up the
    // start.
    total = found ? static_cast<int>(found->size()) : 0;
    // Nothing to preload is done at once.
    if (total == 0) {
        RefreshLoadProgress(1);
        isLoading = false;
        locations_.Release();
        co_return;
    }
    // A load can finish after the screen is gone, so the callbacks go through a handle and do
    // nothing once it is empty.
    auto self = engine::Handle<engine::Component>(this);
    for (const auto& location : *found) {
        auto load = engine::Assets::LoadTemplate(location.primaryKey);
        const std::string key = location.primaryKey;
        load.OnCompleted([self, key](const engine::AssetHandle<engine::ObjectTemplate>& done) {
            auto* me = static_cast<UILoading*>(self.Get());
            if (!me) return;
            // Only a template that loaded enters the cache, so a failed one can be tried again.
            if (auto result = done.Result())
                if (auto* resources = ResourceManager::Instance()) resources->objects.try_emplace(key, result);
            // Failed loads count too; otherwise one of them would keep isLoading set and the
            // screen would never finish. With 4 locations, one of them failing, the steps are
            // still 25, 50, 75 and 100 percent.
            ++me->completedNum;
            me->RefreshLoadProgress(static_cast<float>(me->completedNum) / static_cast<float>(me->total));
            if (me->completedNum >= me->total) me->isLoading = false;
        });
    }
    // The locations are released only after the last load has been counted.
    co_await engine::WaitUntil([this] { return completedNum >= total; });
    locations_.Release();
}

void UILoading::RefreshLoadProgress(float percent) {
    if (auto* mask = progressMask.Get()) {
        const auto* whole = bar.Get();
        // percent is a fraction from 0 to 1: 0.375 makes the fill 800 * 0.375 = 300 wide and the
        // text "37.5%".
        mask->SetSizeDelta({(whole ? whole->sizeDelta().x : 0) * percent, mask->sizeDelta().y});
    }
    const std::string text = engine::Format("{0:F1}%", percent * 100);
    if (auto* t = progressText.Get()) t->SetText(text);
    GameRoot::Note("UILoading " + text);
}

void UILoading::ShowBar(bool show) {
    if (auto* whole = bar.Get()) whole->gameObject()->SetActive(show);
    if (auto* t = progressText.Get()) t->gameObject()->SetActive(show);
    if (auto* panel = errorPanel.Get()) panel->SetActive(!show);
}

void UILoading::ShowLoadError(const std::string& reason) {
    // Update runs each frame while the configuration has given up; this flag makes it report the
    // failure once.
    showingError_ = true;
    ShowBar(false);
    if (auto* t = errorReason.Get()) t->SetText(reason);
    engine::Log::Error("start-up: the configuration could not be loaded: " + reason);
    GameRoot::Note("UILoading error: " + reason);
    // A script waits for no player: the run ends on this frame, and says it failed.
    if (auto* app = engine::Application::Current(); app && app->options().headless) engine::Application::Quit(1);
}

void UILoading::OnClickRetry() {
    // Cleared so that a further failure after the retry is shown again.
    showingError_ = false;
    ShowBar(true);
    GameRoot::Note("UILoading retry");
    if (auto* config = ConfigManager::Instance()) config->Retry();
}

void UILoading::Update() {
    // Checked before isLoading, so a failed configuration shows its error even while assets are
    // loading, and nothing is handed over meanwhile.
    if (auto* config = ConfigManager::Instance(); config && config->GaveUp()) {
        if (!showingError_) ShowLoadError(config->LastError() ? config->LastError()->ToString() : std::string());
        return;
    }
    if (isLoading) return;
    const auto& ready = GameRoot::services.configReady;
    auto* config = ConfigManager::Instance();
    // A configReady service, when set, replaces the manager's own state; without one, a missing
    // manager counts as not ready.
    const bool configReady = ready ? ready() : config && config->Inited();
    if (!configReady || !GameLanuch::NakamaInit) return;
    // Setting the flag again makes later updates stop at the early return above, so
    // OnLoadingComplete isn't called every frame.
    isLoading = true;  // hand over once
    GameRoot::Note("UILoading complete");
    if (auto* root = GameRoot::Instance()) root->OnLoadingComplete();
    Close();
}
