// The box odds popup "UIGachaInfo": what a store box can give and with which chance. Equipment
// is grouped by quality (S apart, best first), each group with its summed chance; currencies and
// facility pieces are one block with theirs. Every cell shows its own chance with three
// decimals. Closing it returns to the store.
#pragma once

#include <map>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/StructureTypes.h"
#include "core/UIBase.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "ui/common/UICommonItem.h"
#include "ui/common/UIEquipItem.h"

// An equipment cell with its chance.
class GachaEquip : public engine::Component {
public:
    engine::Handle<UIEquipItem> uiEquipItem;
    engine::Handle<engine::Text> txt_ratio;

    void SetData(const Structure::RandomData& entry);
    static GachaEquip* Build(engine::UINode parent, const std::string& name);
};

// A currency (or facility piece) cell with its chance.
class GachaItem : public engine::Component {
public:
    engine::Handle<UICommonItem> uiItem;
    engine::Handle<engine::Text> txt_ratio;

    void SetData(const Structure::RandomData& entry);
    static GachaItem* Build(engine::UINode parent, const std::string& name);
};

class UIGachaInfo : public UIBase {
public:
    static constexpr const char* Key = "UIGachaInfo";
    static constexpr int Columns = 5;
    static constexpr float BlockWidth = 700;
    static constexpr float RowHeight = 157.5f;
    static constexpr float HeadHeight = 107.5f;

    // One quality's block.
    struct RatioTemp {
        EquipQuality quality = EquipQuality::White;
        engine::Handle<engine::GameObject> goType;
        engine::Handle<engine::RectTransform> goRoot;
        engine::Handle<engine::Text> txtRatio;
    };

    int type = 1;
    engine::Handle<engine::RectTransform> listRoot;
    engine::Handle<engine::GameObject> itemGoType;
    engine::Handle<engine::RectTransform> itemGoRoot;
    engine::Handle<engine::Text> txtItemRatio, txtItemTitle;
    std::vector<RatioTemp> qualityTypeList;
    std::map<EquipQuality, RatioTemp> qualityTypeDict;

    // The odds list of a box kind: 1, 2 the facility boxes (pool 1 at the player level), 3, 4
    // the equipment boxes (normal pool); empty for any other kind.
    static std::vector<Structure::RandomData> Odds(int kind);
    // The height of a block of n cells.
    static float BlockHeight(int cells);

    // [0] optional: the box kind (1 by default).
    void UpdateData(const ParamArray& param) override;
    void SetContent(const std::vector<Structure::RandomData>& entries);
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Awake() override;

private:
    void Clear();
    engine::Routine RebuildLayout();
};
