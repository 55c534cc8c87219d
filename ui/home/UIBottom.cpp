/*
 * Drives tab switching from one rule table: Build makes a button per rule, SetUp turns those
 * buttons into tabs entries with their lock state, and OnTabClick looks the button's name up in
 * the table to open one screen and close the others. Names tie it together, since the same string
 * is the rule's key, the game object's name and the value received through OnBottomMenuChange. A
 * switch asked for by event is replayed as a button click, so it meets the same lock check. curBtn
 * holds the open tab and moves on only after a switch has gone through.
 */
#include "ui/home/UIBottom.h"

#include "config/Constants.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UIBuilder.h"
#include "ui/GameRoot.h"
#include "ui/common/BottomBtn.h"
#include "ui/home/HomeUtils.h"
#include "ui/home/RedDot.h"

namespace {

struct TabRule {
    // Also the name of the tab's game object and of its picture, so a rename has to reach
    // UnlockLevel, Locked and Build too.
    const char* name;
    const char* opens;
    // Closed after the target opens (talent, play, equipment) or before it (store, facility).
    bool openFirst;
    // The screens of the other tabs. A new tab has to join the existing lists as well, or its
    // screen stays open behind the next one chosen.
    std::vector<const char*> closes;
};

const std::vector<TabRule>& Rules() {
    // Built on first use and kept for the rest of the run, which lets RuleOf hand out plain
    // pointers into it.
    static const std::vector<TabRule> rules{
        {"ButtonTalent", "UITalent", true, {"UIMain", "UIEquip", "UIFacility", "UIStore"}},
        {"ButtonPlay", "UIMain", true, {"UITalent", "UIEquip", "UIFacility", "UIStore"}},
        {"ButtonEquip", "UIEquip", true, {"UIMain", "UITalent", "UIFacility", "UIStore"}},
        {"ButtonStore", "UIStore", false, {"UIEquip", "UIMain", "UITalent", "UIFacility"}},
        {"ButtonFacility", "UIFacility", false, {"UIEquip", "UIMain", "UITalent", "UIStore"}},
    };
    return rules;
}

const TabRule* RuleOf(const std::string& name) {
    for (const TabRule& rule : Rules())
        if (name == rule.name) return &rule;
    return nullptr;
}

}  // namespace

int32_t UIBottom::UnlockLevel(const std::string& tabName) {
    if (tabName == "ButtonTalent") return Constants::TalentUnlockLevel;
    if (tabName == "ButtonPlay") return 0;
    if (tabName == "ButtonEquip") return Constants::EquipUnlockLevel;
    if (tabName == "ButtonStore") return Constants::StoreUnlockLevel;
    if (tabName == "ButtonFacility") return Constants::PropUpgradeUnlockLevel;
    // One past the last stage: with 30 stages this gives 31, which OnTabClick takes to mean there
    // is no stage to name.
    return Home::StageCount() + 1;
}

bool UIBottom::Locked(const std::string& tabName, int32_t level) {
    // Decided before the comparison below, because ButtonPlay's unlock level of 0 would count as
    // locked at level 0 (0 >= 0).
    if (tabName == "ButtonPlay") return false;
    if (!RuleOf(tabName)) return true;
    // Equality still locks: with an unlock level of 5 the tab is locked at level 5 and opens at
    // level 6.
    return UnlockLevel(tabName) >= level;
}

namespace {
// The open tab stands a little larger than the others.
void MarkCurrent(engine::GameObject* parent, const engine::Button* current) {
    if (!parent) return;
    for (engine::GameObject* child : parent->children()) {
        const float scale = current && child == current->gameObject() ? 1.12f : 1.0f;
        child->transform()->SetLocalScale({scale, scale, 1});
    }
}
}  // namespace

void UIBottom::Start() { SetUp(); }

void UIBottom::SetUp() {
    // Start and OnBottomMenuChange both come here and either may be first; a second pass would
    // give the tabs duplicate entries and a second click listener.
    if (setUp_) return;
    setUp_ = true;
    engine::GameObject* parent = btnParent.Get();
    if (!parent) return;
    const int32_t level = Home::Level();
    engine::Handle<UIBottom> self(this);
    for (engine::GameObject* child : parent->children()) {
        auto* button = child->GetComponent<engine::Button>();
        auto* bottom = child->GetComponent<BottomBtn>();
        if (!button || !bottom) continue;
        Tab tab{engine::Handle<engine::Button>(button), engine::Handle<BottomBtn>(bottom), UnlockLevel(child->name())};
        const bool locked = Locked(child->name(), level);
        bottom->Lock(locked);
        // The lock and unlock looks follow the state (the tab's art has no animation of its own).
        for (const auto& go : bottom->locks) Home::SetActive(go, locked);
        for (const auto& go : bottom->unlocks) Home::SetActive(go, !locked);
        // Counts accepted tabs, not children, so a child skipped above leaves no gap. The listener
        // keeps this index rather than a pointer, as tabs can reallocate while later entries are
        // pushed.
        const size_t index = tabs.size();
        button->onClick.AddListener([self, index] {
            if (auto* s = self.Get()) s->OnTabClick(index);
        });
        tabs.push_back(tab);
        buttons.push_back(tab.button);
    }
    MarkCurrent(parent, curBtn.Get());
}

void UIBottom::OnTabClick(size_t index) {
    if (index >= tabs.size()) return;
    const Tab& tab = tabs[index];
    engine::Button* b = tab.button.Get();
    BottomBtn* bottom = tab.bottom.Get();
    if (!b || !bottom || b == curBtn.Get()) return;
    const std::string name = b->gameObject()->name();
    engine::Animator* animator = b->GetComponent<engine::Animator>();
    // A locked tab leaves through this branch before curBtn is touched, so the open screen and the
    // enlarged tab stay as they were.
    if (bottom->state) {
        if (animator) animator->Play("Lock");
        PlaySound("ui_error");
        // No tip for the stage count + 1 that an unknown name gets, since there is no such stage
        // to name.
        if (tab.lv <= Home::StageCount()) Home::Tip(Utils::FormatLanguage("UITipScript11", Home::MapName(tab.lv)));
        if (animator) {
            // The routine outlives this call, so it holds a handle and checks it again before
            // playing the idle clip.
            engine::Handle<engine::Animator> a(animator);
            StartRoutine(GameRoot::AnimCompleteCallback(GameRoot::ReaderOf(animator), "Lock", [a] {
                if (auto* anim = a.Get()) anim->Play("lockidle");
            }));
        }
        return;
    }
    PlaySound("ui_switch");
    if (const TabRule* rule = RuleOf(name)) {
        if (rule->openFirst) Home::OpenUI(rule->opens, {});
        for (const char* other : rule->closes) Home::CloseUI(other);
        if (!rule->openFirst) Home::OpenUI(rule->opens, {});
    }
    if (auto* events = Home::Events()) events->EmitUIBottomClick(name);
    if (animator) animator->Play("Popup");
    // Runs while curBtn still names the previous tab; assigning it earlier would pop down the tab
    // just chosen.
    if (auto* current = curBtn.Get())
        if (auto* a = current->GetComponent<engine::Animator>()) a->Play("Popdown");
    curBtn = tab.button;
    MarkCurrent(btnParent.Get(), curBtn.Get());
}

void UIBottom::OnBottomMenuChange(const std::string& tabName) {
    // The event can come before Start, when buttons is still empty and the loop would find
    // nothing.
    SetUp();
    for (const auto& h : buttons)
        if (auto* b = h.Get(); b && b->gameObject()->name() == tabName) {
            b->onClick.Invoke();
            return;
        }
}

void UIBottom::OnEnable() {
    if (auto* events = Home::Events())
        events->OnBottomMenuChange += EventHandler<const std::string&>::Bind(this, &UIBottom::OnBottomMenuChange);
}

void UIBottom::OnDisable() {
    // Bind gets the same object and method as in OnEnable, so that the removal matches the handler
    // added there.
    if (auto* events = Home::Events())
        events->OnBottomMenuChange -= EventHandler<const std::string&>::Bind(this, &UIBottom::OnBottomMenuChange);
}

engine::GameObject* UIBottom::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Bottom(220);
    // Stays inactive until the tabs, btnParent and curBtn are in place, and is switched on last.
    root.Active(false);
    auto* bar = root.go()->AddComponent<UIBottom>();
    bar->layer = 1;
    root.Panel("Background", {120, 78, 46, 255}).Stretch().Sprite("Assets/Texture/UI/Common/bar.png").Sliced();
    engine::UINode row = root.Row("btnParent", 8).Stretch(8, 8, 8, 8);
    row.ControlChildSize(true, true).ExpandChildren(true, true);
    bar->btnParent = engine::Handle<engine::GameObject>(row.go());
    // Read in step with Rules(), one label per rule in the same order; a further rule needs a
    // further label here, or labels[i++] runs past the end.
    const char* labels[] = {"UIBottom1", "UIBottom2", "UIBottom3", "UIBottom4", "UIBottom5"};
    int i = 0;
    for (const TabRule& rule : Rules()) {
        engine::UINode tab = row.Empty(rule.name);
        tab.go()->AddComponent<engine::UIImage>();
        tab.Sprite(std::string("Assets/Texture/UI/Bottom/") + rule.name + ".png");
        tab.go()->AddComponent<engine::Button>();
        Home::AddAnimator(tab.go(), {"idle", "Lock", "lockidle", "Popup", "Popdown"}, 0.3f);
        tab.Text("Label", "", 30).Key(labels[i++]).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 8).Size(0, 50)
            .Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
        engine::UINode lock = tab.Image("lock", "Assets/Texture/UI/lock.png", {20, 20, 20, 210}).Size(70, 70).RaycastTarget(false);
        auto* bottom = tab.go()->AddComponent<BottomBtn>();
        bottom->locks.emplace_back(lock.go());
        const auto badge = RedDot::ButtonTypes(rule.name);
        if (!badge.empty()) bottom->redDot = engine::Handle<engine::GameObject>(RedDot::Build(tab.go(), badge)->gameObject());
        // The hub's tab starts as the current one, so SetUp enlarges it and a first click on it
        // does nothing.
        if (std::string(rule.name) == "ButtonPlay")
            bar->curBtn = engine::Handle<engine::Button>(tab.Get<engine::Button>());
    }
    root.Active(true);
    return root.go();
}
