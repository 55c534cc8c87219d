// One tile of the dice board: its background, the money it pays with "x{n}" from 2 up, and the
// small dip (with its shadow) when the token lands on it or the ship passes.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"

namespace QuickType {
struct DiceBoard;
}

class UIDiceBoardItem : public engine::Component {
public:
    static constexpr float TileSize = 100;

    const QuickType::DiceBoard* Data = nullptr;
    int Dir = 0;
    int32_t MoneyNum = 0;
    engine::Handle<engine::UIImage> img_bg, img_icon;
    engine::Handle<engine::Text> txt_count;
    engine::Handle<engine::RectTransform> shadow;

    void Init(const QuickType::DiceBoard& data, int dir, float baseGold, bool isShortCut);
    void SetShadow(engine::RectTransform* s) { shadow = engine::Handle<engine::RectTransform>(s); }
    // After `delayTime` seconds the tile and its shadow dip to 0.8 and back in 0.2 s.
    void OnFall(float delayTime);
    bool falling() const { return fall_ >= 0; }

    static UIDiceBoardItem* Build(engine::UINode parent, const std::string& name, bool entrance);

protected:
    void Update() override;

private:
    void SetScale(float s);
    float fall_ = -1;  // seconds into the dip (negative while waiting or idle)
    float delay_ = 0;
};
