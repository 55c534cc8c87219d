// The board controller of one battle: the registries of its prop objects, parked prop, cell
// pieces and relics; it makes their scene objects from their records and carries out every
// change the player makes to the board between waves (put, merge, swap, displace, park, lay and
// unlock cell pieces, shift the main area), answers the board queries of the battle, sums the
// placed props into the battle's prop attributes, decides between revive and defeat, and gives
// and takes the board half of the battle snapshot.
//
// Design note. Registries keep insertion order (so the shelf and the snapshot list things in
// the order they were made). A shape is read column by column: entry col × Height + row of the
// row's Model is 1 when footprint cell (startX + col, startY + row) belongs to it; the walk order
// of every pass below is that order. PutProp changes nothing before its ground test has passed
// and then always succeeds. A group's relic stands on its group's box from (StartX, StartY).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/BaseObjectData.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/PropObject.h"
#include "battle/board/RelicsObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "engine/Vector.h"

class GameData;
namespace QuickType {
struct StageProperty;
}

// The board half of the battle snapshot: the live records of the controller's objects.
struct GameControlData {
    std::vector<std::shared_ptr<PropData>> propDatas;
    std::vector<std::shared_ptr<RelicsData>> relicsDatas;
    std::vector<std::shared_ptr<CellUnlockData>> cellUnlockDatas;
};

class GameController : public IBoardQueries {
public:
    static constexpr const char* kGiftboxKey = "Assets/Prefab/Game/Effect/Ui/Giftbox.prefab";
    static constexpr const char* kMergeEffectKey = "Assets/Prefab/Game/Effect/Ui/Hecheng.prefab";
    static constexpr const char* kCoinKey = "Assets/Prefab/UI/Game/coin.prefab";

    GameController();
    ~GameController() override;

    GameData* gameData = nullptr;
    engine::Handle<engine::GameObject> giftbox;
    bool giftboxOpened = false;
    engine::OrderedMap<int32_t, engine::Handle<CellUnlockObject>> cellUnlocks;
    engine::OrderedMap<int32_t, engine::Handle<PropObject>> props;
    engine::OrderedMap<int32_t, engine::Handle<PropObject>> stackProps;
    int32_t StackMaxNum = 1;
    engine::OrderedMap<int32_t, engine::Handle<RelicsObject>> relics;

    void Init();
    // A new record of the prop at the level and its hidden object (level 2 and more: a video
    // prop outside trail battles).
    virtual void AddProp(int32_t propId, int32_t level);
    PropObject* AddProp(std::shared_ptr<PropData> propData);
    void FirstPlayStageConfig(const QuickType::StageProperty& stage);
    void SetInitProps(const std::vector<int32_t>& propIds);
    void InitRelics();
    RelicsObject* AddRelics(std::shared_ptr<RelicsData> data);
    void AddCellUnlock(std::shared_ptr<CellUnlockData> data);

    // The footprint of a width × height thing dropped at the world point; none off the grid.
    std::optional<PutPos> GetPutPos(engine::Vector2 pos, int32_t width, int32_t height) const;
    bool PutProp(PropData& propData, engine::Vector2 pos, bool relics);
    bool UpgradeProp(PropData& propData);
    void MoveProp(PropData& propData, const PutPos& putPos);
    void StackProp(PropData& propData);
    void PopStack(PropData& propData);
    void RemoveStackProp(PropObject* propObject);
    void RemoveProp(PropObject* propObject);
    bool PutCell(CellUnlockData& unlockData, engine::Vector2 pos);
    void UnlockCells();
    void UnlockCell(CellUnlockData& unlockData);
    void RemoveCellUnlock(CellUnlockObject* unlockObject);
    bool PutMain(int32_t deltaX, int32_t deltaY);
    bool PutRelics(RelicsData& data, engine::Vector2 pos);
    // The relic on the footprint from (startX, startY) when every shape cell is locked.
    bool PutRelicsAt(RelicsData& data, int32_t startX, int32_t startY);
    void MoveRelics(RelicsData& data, const PutPos& putPos);
    void UnlockRelics(RelicsData& data, bool unlockCell);
    void RemoveRelics(RelicsObject* relicsObject);
    void RefreshProps();

    PropObject* GetProp(int32_t id) const;
    RelicsObject* GetRelics(int32_t id) const;
    int32_t GetPropNum(int32_t typeId) override;
    using IBoardQueries::GetPropsByTypeId;
    void GetPropsByTypeId(int32_t typeId, std::vector<PropData*>& out) override;
    std::vector<PropObject*> GetPropByConfigId(int32_t configId) const;
    int32_t GetMainPropTypeNum() const;
    bool AllPropsFree() const;
    PropObject* RandomProp() const;
    int32_t CheckPropAdjoin(const PropData& p1, const PropData& p2) override;
    std::string GetPropLevelTrackJson() const;
    std::vector<PropData*> ShowPropEffect(int32_t typeId, const std::string& prefab) override;
    void ShowWallEffect(const std::string& prefab) override;

    void ShowGiftBox();
    void ShowUpgradeAnim(engine::Vector3 localPosition);
    // The gift box stands and has not been opened yet (taps on relics wait for it).
    bool GiftBoxClosed() const;
    void ClearStatus();
    void CheckReborn() override;

    GameControlData Record() const;
    void Recovery(const GameControlData& data);
    void ExitGame();

    // Footprint cells whose shape entry is 1, in walk order.
    static std::vector<std::pair<int32_t, int32_t>> ShapeCells(const PutPos& putPos, const QuickType::List<int32_t>& model,
                                                               int32_t height);

protected:
    engine::Transform* BoardLayer() const;
    engine::GameObject* Instantiate(const std::string& key, engine::Transform* parent) const;

private:
    void MergeOnBoard(PropData& dragged, PropObject& other);
    void PayMergeGold(engine::Vector3 from);
    void PlaceObject(engine::Transform* object, const PutPos& putPos, float lift);
};

// Trail battles: no video props, no revive.
class GameController_Trail : public GameController {
public:
    void AddProp(int32_t propId, int32_t level) override;
    using GameController::AddProp;
    void CheckReborn() override;
};
