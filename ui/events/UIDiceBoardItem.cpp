/*
 * Shows one board tile and plays its landing dip from a small timer. Init turns a board row into
 * what the tile shows, OnFall arms the dip, and Update counts down the delay and then the dip
 * itself, scaling tile and shadow together through SetScale. fall_ doubles as the on switch: below
 * 0, Update does nothing.
 */
#include "ui/events/UIDiceBoardItem.h"

#include <algorithm>
#include <string>

#include "config/ConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/events/DiceBoard.h"
#include "ui/shop/ShopUtils.h"

// Only a pointer to data is kept, so the row must outlive the tile. A shortcut tile shows no money
// even when its row has some, though MoneyNum is still set.
void UIDiceBoardItem::Init(const QuickType::DiceBoard& data, int dir, float baseGold, bool isShortCut) {
    Data = &data;
    Dir = dir;
    MoneyNum = DiceBoard::TileMoneyNum(data, baseGold);
    const bool pays = !isShortCut && data.MoneyId != 0;
    if (auto* icon = img_icon.Get()) {
        icon->gameObject()->SetActive(pays);
        if (pays) Shop::LoadMoneyIcon(icon, data.MoneyId);
    }
    if (auto* count = txt_count.Get()) {
        count->gameObject()->SetActive(pays && MoneyNum >= 2);
        count->SetText("x" + std::to_string(MoneyNum));
    }
    if (auto* bg = img_bg.Get(); bg && !data.BG.str().empty()) UISpriteLoader::Load(bg, data.BG.str());
}

// fall_ goes to 0 at once, so falling() is true during the delay too. A call in mid dip starts it
// over.
void UIDiceBoardItem::OnFall(float delayTime) {
    delay_ = std::max(0.0f, delayTime);
    fall_ = 0;
}

void UIDiceBoardItem::SetScale(float s) {
    gameObject()->transform()->SetLocalScale({s, s, 1});
    if (auto* sh = shadow.Get()) sh->gameObject()->transform()->SetLocalScale({s, s, 1});
}

void UIDiceBoardItem::Update() {
    if (fall_ < 0) return;
    float dt = engine::Time::unscaledDeltaTime();
    if (delay_ > 0) {
        // Time left over from the delay goes into the dip: with delay_ 0.05 and dt 0.08, the dip
        // starts at 0.03.
        const float wait = std::min(delay_, dt);
        delay_ -= wait;
        dt -= wait;
        if (delay_ > 0) return;
    }
    fall_ += dt;
    // Down to 0.8 in 0.1 s, back to 1 in the next 0.1 s.
    const float s = fall_ < 0.1f ? 1 - 2 * fall_ : std::min(1.0f, 0.8f + 2 * (fall_ - 0.1f));
    SetScale(s);
    // Rounding could leave s a hair under 1, so the scale is set to exactly 1 before going idle.
    if (fall_ >= 0.2f) {
        SetScale(1);
        fall_ = -1;
    }
}

UIDiceBoardItem* UIDiceBoardItem::Build(engine::UINode parent, const std::string& name, bool entrance) {
    engine::UINode tile =
        parent.Image(name, entrance ? "Assets/Texture/UI/DiceGame/tile2.png" : "Assets/Texture/UI/DiceGame/tile0.png")
            .Size(TileSize, TileSize)
            .RaycastTarget(false);
    auto* item = tile.go()->AddComponent<UIDiceBoardItem>();
    item->img_bg = engine::Handle<engine::UIImage>(tile.Get<engine::UIImage>());
    item->img_icon = engine::Handle<engine::UIImage>(
        tile.Image("icon").Pos(0, 8).Size(64, 64).RaycastTarget(false).Get<engine::UIImage>());
    item->txt_count = engine::Handle<engine::Text>(tile.Text("txt_count", "", 26)
                                                       .Anchors({0, 0}, {1, 0})
                                                       .Pivot({0.5f, 0})
                                                       .Pos(0, 2)
                                                       .Size(0, 32)
                                                       .Align(engine::TextAnchor::MiddleCenter)
                                                       .Preset("Outline")
                                                       .Get<engine::Text>());
    if (entrance) tile.Image("ship", "Assets/Texture/UI/DiceGame/ship.png").Size(70, 70).RaycastTarget(false);
    return item;
}
