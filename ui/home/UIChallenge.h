// Two screens of the hub and a small animation component: the challenge stage (preview, best
// wave on a bar with one mark per wave, the wave rewards, the start of a challenge battle),
// the collection book of facility levels (a box to open per unlocked level, paying its gems),
// and UICommonAnimator, which plays a state each time its object is shown.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigGameState.h"
#include "core/UIBase.h"
#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UICopy.h"
#include "ui/home/UITop.h"

namespace QuickType {
struct PropLevel;
}

using WaveRewards = engine::OrderedMap<int, MoneyMap>;

class UIChallengeItem : public engine::Component, public engine::UICopy<UIChallengeItem> {
public:
    engine::Handle<engine::Text> wave, count;
    engine::Handle<engine::UIImage> img_icon;
    engine::Handle<engine::GameObject> bg1, bg2, img_sure;

    void Show(const WaveRewards& rewards);
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent);
};

class UIChallenge : public UIBase {
public:
    static constexpr const char* Key = "UIChallenge";

    int32_t curLevel = 1;
    std::vector<WaveRewards> items;
    std::vector<engine::Handle<engine::GameObject>> split_gos;
    engine::Handle<engine::UIImage> levelImage;
    engine::Handle<engine::Text> gemTxt, challengeTicketTxt;
    engine::Handle<engine::RecyclingListView> list;
    engine::Handle<engine::GameObject> split, go_contentLock, go_contentUnLock, go_btnLock, go_btnUnLock;
    engine::Handle<engine::Slider> slider;

    // The challenge stage opens once the player reaches its main stage.
    static bool Open(int32_t challengeLevel);
    void UpdateData(const ParamArray& param) override;
    void RefreshGem();
    void OnChallengeClick();
    void OnBackClick();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void OnDisable() override;

private:
    void BuildMarks();
    bool shown_ = false;
};

class UICollectItem : public engine::Component, public engine::UICopy<UICollectItem> {
public:
    const QuickType::PropLevel* propLevel = nullptr;
    engine::Handle<engine::GameObject> Lock, Unlock, giftBox;
    engine::Handle<engine::UIImage> Icon;
    engine::Handle<engine::Animator> ani_lihe;
    engine::Handle<engine::Button> btn_get;

    void Set(const QuickType::PropLevel* level, bool anim);
    void Refresh(bool anim);
    void OnClick();
    void RemapReferences(const engine::CopyMap& map) override;
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Start() override;
};

class UICollect : public UIBase {
public:
    static constexpr const char* Key = "UICollect";

    std::vector<const QuickType::PropLevel*> props;
    engine::Handle<UITop> goTop;
    engine::Handle<engine::Slider> slider_collect;
    engine::Handle<engine::Text> txt_collectSlider;
    engine::Handle<engine::RecyclingGridView> listView;

    void UpdateData(const ParamArray& param) override;
    void RefreshSlider();
    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Load();
    bool loaded_ = false;
};

class UICommonAnimator : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    std::string animName;

protected:
    void OnEnable() override;
};
