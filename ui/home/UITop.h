// The money bar at the top of the hub and the meta screens: the player's avatar and name, the
// settings and profile buttons, and one counter per currency the screen asks for. Counters
// follow the balance with a short count-up; money icons fly into the newest counter of their
// currency through the class-wide registry (UITop::PlayFlyMoneyAnim).
//
// Design note: the registry holds weak handles, and every bar keeps the list of the counters it
// made. A bar removes exactly its own counters from the registry when it is hidden or
// destroyed, and a repeated Init first drops the counters of the earlier one, so a registry
// entry never outlives its counter and a bar never shows a second set. Dead handles met on the
// way are pruned.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/Vector.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UICopy.h"
#include "ui/common/UICommonAvatar.h"
#include "ui/home/RedDot.h"


class UITopMoneyItem : public engine::Component, public engine::UICopy<UITopMoneyItem> {
public:
    static constexpr float ChangeDelay = 0.05f;
    static constexpr float CountTime = 0.5f;
    static constexpr float FlyTime = 1.3f;

    engine::Handle<engine::UIImage> imgMoney;
    engine::Handle<engine::Text> txtMoney;
    engine::Handle<engine::Button> btnClick;
    engine::Handle<RedDot> redDot;
    engine::Handle<engine::GameObject> goPlus;  // the shop's way in, on gold and gems in the hub
    int32_t Type = 0;
    int32_t lastCount = 0;
    int32_t lastFlyCount = 0;
    engine::Tween tweener;

    // The amount a counter shows: gold without the battle winnings not flown in yet.
    static int32_t GetMoneyNum(int32_t moneyType);
    void SetMoneyType(int32_t moneyType, bool inMain);
    void RefreshMoney();
    void RefreshByFly();
    engine::RectTransform* GetFlyToRect() const;
    void OnSweepTicketClick();
    void RemapReferences(const engine::CopyMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CountTo(int32_t from, int32_t to, float delay);
    engine::Tween count_;
};

class UITop : public engine::Component {
public:
    // The flying icon of a currency; gold for any other.
    static const std::map<int32_t, std::string>& moneyPrefabDic();
    // Money type → counters on screen, oldest first.
    static std::map<int32_t, std::vector<engine::Handle<UITopMoneyItem>>>& moneyItemDic();
    // The counters made by the most recent Init of any bar.
    static std::vector<engine::Handle<UITopMoneyItem>>& moneyItems();

    engine::Handle<engine::RectTransform> rectLayout;
    engine::Handle<engine::GameObject> goMoneyItem;
    engine::Handle<UICommonAvatar> goAvatar;
    engine::Handle<engine::Text> txtName;

    void Init(const std::vector<int32_t>& moneyTypes, bool inMain);
    void RefreshAvatar();
    void RefreshName();
    void OnClickSettings();
    void OnClickAvatar();
    // The counters this bar made, in order.
    const std::vector<engine::Handle<UITopMoneyItem>>& Items() const { return own_; }

    static std::string GetMoneyPrefab(int32_t moneyType);
    // Flies num icons from a world point into the newest counter of the currency.
    static void PlayFlyMoneyAnim(int32_t moneyType, int32_t num, engine::Vector3 fromPos);
    // The newest live counter of the currency, or none.
    static UITopMoneyItem* Newest(int32_t moneyType);

    // A bar (avatar, name, counters, settings) across the top of `parent`.
    static UITop* Build(engine::UINode parent);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Unregister();
    void DropCounters();
    std::vector<engine::Handle<UITopMoneyItem>> own_;
};
