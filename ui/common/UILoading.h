// The loading screen: preloads the object templates matching its keys (addresses or labels),
// shows the share completed, and hands over to the root object once the preload, the
// configuration and the server layer are all done.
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

    void UpdateData(const ParamArray& param) override;
    void RefreshLoadProgress(float percent);
    // Makes the screen's object tree (its template).
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Update() override;

private:
    engine::Routine Preload();
    engine::RoutineHandle preload_;
    engine::AssetHandle<std::vector<engine::ResourceLocation>> locations_;
};
