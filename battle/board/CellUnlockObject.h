// A cell piece: a shape of squares that the player drags from the shelf onto locked cells to
// open them. Each square carries a drag handle; a piece that must be unlocked by a rewarded
// video shows its bubble until the video has been watched.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/BusSubscriptions.h"
#include "battle/board/BaseObject.h"
#include "battle/board/BaseObjectData.h"
#include "engine/Handle.h"
#include "engine/RenderComponents.h"


class CellUnlockObject : public BaseObject {
public:
    static constexpr const char* kTemplateKey = "Assets/Prefab/Game/Maps/CellUnlock.prefab";

    std::vector<engine::Handle<engine::SpriteRenderer>> cells;  // square views; the first is the template
    engine::Handle<engine::GameObject> adObject;
    std::shared_ptr<CellUnlockData> unlockData;
    engine::Handle<engine::GameObject> bubbleObject;

    void Init(std::shared_ptr<CellUnlockData> data);
    void ShowBubble(const std::string& key);
    void PutBack() override;
    // Marks the piece's squares at (startX, startY) and records the position.
    void Move(int32_t startX, int32_t startY);
    void RemoveMapData();
    void OnUnlockCellUpdate(int id);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Visit>
    void ForEachSquare(Visit&& visit) const;
    BusSubscriptions events_;
};
