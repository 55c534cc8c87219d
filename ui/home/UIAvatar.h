// The player's profile: avatar head and frame (unlocked by conditions, badged until seen), name
// and player id, the chapter reached, the dressed king with its equipment and strength, and the
// facilities. Heads and frames share one recycling grid of UIAvatarItem cells.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "config/ConfigTypes.h"
#include "core/UIBase.h"
#include "core/Widgets.h"
#include "ui/common/UICommonAvatar.h"
#include "ui/common/UIEquipItem.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/UICopy.h"


struct AvatarUnlock {
    bool unlocked = false;
    int32_t progress = 0;
    int32_t target = 1;
};

enum class ETagType { None = 0, Head = 1, Frame = 2, King = 3, Facility = 4 };

class UIAvatarItem : public engine::Component, public engine::UICopy<UIAvatarItem> {
public:
    static constexpr engine::Color COLOR_UN_SELECT{222, 219, 191, 255};
    static constexpr engine::Color COLOR_SELECT{92, 232, 97, 255};

    engine::Handle<engine::GameObject> goHead, goFrame, goLock, goRed;
    engine::Handle<engine::UIImage> imgBG, imgHead, imgFrame, imgSelect;
    bool isHead = true;
    int32_t headId = 0, frameId = 0;
    bool isUnlock = false, isViewed = false;

    void ShowHead(int32_t id, bool isSelect, bool unlock);
    void ShowFrame(int32_t id, bool isSelect, bool unlock);
    void OnClickSelect();
    static void SetGray(engine::UIImage* image, bool gray);
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};

class UIAvatar : public UIBase {
public:
    static constexpr const char* Key = "UIAvatar";
    // Longest name kept, in UTF-16 units; a name must be longer than MinNameLength.
    static constexpr int MaxNameLength = 20;
    static constexpr int MinNameLength = 2;

    engine::Handle<UICommonAvatar> goAvatar;
    engine::Handle<engine::InputField> inputName;
    engine::Handle<engine::Text> txtPID, txtChapter, txtLock, txtHp, txtAtk;
    engine::Handle<UISwitch> switchBtns;
    engine::Handle<engine::GameObject> redHead, redFrame, goChoose, goUse, goUsed, goKing, goFacility, contentFacility;
    engine::Handle<engine::RecyclingGridView> chooseLoopView;
    std::vector<engine::Handle<UIEquipItem>> equipDressed;
    std::vector<engine::Handle<engine::GameObject>> equipEmpty;
    engine::Handle<engine::RawImage> imgHero;

    ETagType curTagType = ETagType::None;
    std::vector<int32_t> headIds, frameIds;
    std::map<int32_t, AvatarUnlock> headUnlockDic, frameUnlockDic;
    int32_t selectId = 0;
    bool isDefaultSelect = true;

    // The unlock rule of a head or frame row.
    static AvatarUnlock CheckUnlock(const QuickType::List<int32_t>& condition, const std::string& param);
    static AvatarUnlock CheckUnlock(const std::vector<int32_t>& condition, const std::string& param);
    // The name as it may be stored: trimmed, without control characters or line breaks, at most
    // MaxNameLength UTF-16 units (never cutting a character in two); empty when it is then not
    // longer than MinNameLength.
    static std::string CleanName(const std::string& name);

    void UpdateData(const ParamArray& param) override;
    void ViewHead();
    void ViewFrame();
    void ViewKing();
    void ViewFacility();
    void OnAvatarSelect(int id);
    void OnClickUse();
    void OnClickChangeName();
    void OnInputNameEndEdit(const std::string& name);
    void OnClickCopyPID();
    void RefreshHeadRed();
    void RefreshFrameRed();
    // The king's attack and hit points as shown.
    std::pair<int32_t, int32_t> KingValues() const;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnDisable() override;

private:
    void OnTab(int index);
    void ShowTab(ETagType type);
    void ViewGrid(ETagType type);
    engine::GameObject* UpdateChooseItem(engine::RecyclingGridView& grid, int index);
    void FillFacilities();
    bool subscribed_ = false;
};
