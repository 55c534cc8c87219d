// The loading screen: preloads the object templates matching its keys (addresses or labels),
// shows the share completed, and hands over to the root object once the preload, the
// configuration and the server layer are all done. A configuration that the manager gave up on
// turns it into an error screen with the reason and a button to try again; a headless run ends
// there with exit code 1.
#pragma once

#include <string>
#include <vector>

#include "core/UIBase.h"
#include "engine/Assets.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

class UILoading : public UIBase {
public:
    static constexpr const char* Key = "UILoading";

    engine::Handle<engine::RectTransform> progressMask;
    engine::Handle<engine::RectTransform> bar;
    engine::Handle<engine::Text> progressText;
    bool isLoading = true;
    std::vector<std::string> keys;
    int completedNum = 0;
    // Templates the preload found.
    int total = 0;

    engine::Handle<engine::GameObject> errorPanel;
    engine::Handle<engine::Text> errorReason;

    void UpdateData(const ParamArray& param) override;
    void RefreshLoadProgress(float percent);
    void ShowLoadError(const std::string& reason);
    // Loads the configuration again and goes back to the loading bar.
    void OnClickRetry();
    // Makes the screen's object tree (its template).
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Update() override;

private:
    engine::Routine Preload();
    void ShowBar(bool show);
    engine::RoutineHandle preload_;
    bool showingError_ = false;
    engine::AssetHandle<std::vector<engine::ResourceLocation>> locations_;
};
