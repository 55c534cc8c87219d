// A player avatar wherever one is shown: the head's background, the head and the frame, each
// set when its sprite arrives.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBuilder.h"

class UICommonAvatar : public engine::Component {
public:
    engine::Handle<engine::UIImage> imgBG, imgHead, imgFrame;

    void SetData(int32_t headId, int32_t frameId);
    // An avatar `size` wide under `parent`.
    static UICommonAvatar* Build(engine::UINode parent, const std::string& name, float size);
};
