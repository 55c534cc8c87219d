/*
 * Works out one stat of a facility as text and puts it into a row of name, current value, gain and
 * icon. Show is the view side: it calls Texts, which reads the player and config, and applies the
 * Shown it gets back. Texts gathers the inputs shared by the kinds first, namely the minion, its
 * skills, the sums of the reached upgrade rows, talents and equipment, then branches on the kind
 * string. Only the atk, hp and wallHp branches use the next upgrade row, so the other kinds have
 * no gain text.
 */
#include "ui/progression/UIPropertyShow.h"

#include <charconv>
#include <cmath>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Rounding.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"
#include "ui/progression/FacilityTalentUtils.h"

namespace {

constexpr int32_t kBarracks = 1;
constexpr int32_t kBuilding = 2;

int32_t Round(float v) { return engine::RoundToInt(v); }

std::string Compact(int32_t v) { return Utils::FormatNumber(v); }

// Sums of the facility's upgrade rows reached.
struct Reached {
    // The s fields are flat amounts added at the end of a formula; the p fields are shares that
    // are added to 1 or multiplied with a base.
    float sAtk = 0, pAtk = 0, sHp = 0, pHp = 0, sWall = 0, pWall = 0;
};

Reached Sum(const ConfigManager& config, int32_t propId, int32_t level) {
    Reached r;
    for (const QuickType::PropUpgrades* row : config.GetPropUpgradesList(propId)) {
        // Rows above the level are skipped rather than ending the loop, so the sum does not rely
        // on the order of the list. A row whose level equals the facility's counts.
        if (row->Level > level) continue;
        r.sAtk += static_cast<float>(row->Atk);
        r.pAtk += row->AtkPer;
        r.sHp += static_cast<float>(row->Hp);
        r.pHp += row->HpPer;
        r.sWall += static_cast<float>(row->WallHp);
        r.pWall += row->WallHpPer;
    }
    return r;
}

// Adds the equipment, facility and relic talent shares stored under one attribute key, such as
// "dunbAtk" for facility 101.
float KeyedBonus(const UserData& user, const std::string& key) {
    return user.GetEquipPropertyByChooseKey(key) + user.GetPropPropertyByChooseKey(key) +
           user.GetRelicsTalentPropertyByChooseKey(key);
}

// The counterpart of KeyedBonus for facilities without a key prefix: the same three sources,
// looked up by skill id.
float SkillBonus(const UserData& user, int32_t skillId) {
    return user.GetEquipPropertySkillByChooseKey(skillId) + user.GetPropPropertySkillByChooseKey(skillId) +
           user.GetRelicsTalentPropertySkillByChooseKey(skillId);
}

}  // namespace

// The views point at string literals, so they stay valid after the return. An empty result makes
// Texts leave the keyed bonuses out.
std::string_view UIPropertyShow::KeyPrefix(int32_t propId) {
    switch (propId) {
        case 101: return "dunb";
        case 102: return "jianb";
        case 103: return "gongjb";
        case 104: return "fas";
        default: return {};
    }
}

// Returns a Shown with known false when there is no player or config, which makes Show leave name,
// value and icon alone. The reached level is read from the player, so the sums follow the player's
// state at the time of the call.
UIPropertyShow::Shown UIPropertyShow::Texts(const QuickType::PropUpgrades* current, const QuickType::PropUpgrades* next,
                                            const QuickType::Prop& prop, const QuickType::PropLevel& level1,
                                            std::string_view kind) {
    (void)current;
    Shown s;
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return s;
    // The minion may be missing; both skills are then null and its attack and hit points count as
    // 0, so each branch below has to cope with that.
    const QuickType::Monster* minion = config->GetZombie(level1.Minion.str());
    const QuickType::Skill* skill = minion ? config->GetSkill(minion->SkillId, 1) : nullptr;
    const QuickType::Skill* passive =
        minion && !minion->PassiveSkillId.empty() ? config->GetSkill(minion->PassiveSkillId.front(), 1) : nullptr;
    const Reached r = Sum(*config, prop.Id, user->GetFacilityLevel(prop.Id));
    const float tAtk = user->GetAllTalentLevelContent(TalentType::Atk);
    const float tHp = user->GetAllTalentLevelContent(TalentType::Hp);
    const UserData::EquipTotalProperty equip = user->GetDressedEquipProperty();
    const std::string prefix(KeyPrefix(prop.Id));
    // A barracks outside the prefix table has no keyed bonus.
    const bool keyed = prop.Type == kBarracks && !prefix.empty();
    const float monsterAtk = minion ? static_cast<float>(minion->Atk) : 0.0f;
    const float monsterHp = minion ? static_cast<float>(minion->Hp) : 0.0f;

    // Set for every kind up front and taken back by the last else, so a new kind needs its own
    // branch before that one.
    s.known = true;
    if (kind == "atk") {
        s.nameKey = "UIPropertyShowScript1";
        s.icon = "Assets/Texture/Icon/Buff_tb/atk.png";
        // Three cases: a barracks with a prefix uses its attribute key, a barracks without one or
        // a facility without a minion gets 0, and any other facility goes by its minion's skill
        // id.
        const float b = keyed                               ? KeyedBonus(*user, prefix + "Atk")
                        : prop.Type == kBarracks || !minion ? 0.0f
                                                            : SkillBonus(*user, minion->SkillId);
        // Talent and equipment shares add up before they multiply the minion's attack: 0.25 and
        // 0.25 on an attack of 100 give a base of 150.
        const float base = (tAtk + equip.minionAtk + 1) * monsterAtk;
        // Upgrade and bonus shares form a second factor, and the flat sum is added after it. With
        // base 150, pAtk 0.25, b 0.25 and sAtk 10 this is 1.5 * 150 + 10 = 235.
        const int32_t a = Round((r.pAtk + 1 + b) * base + r.sAtk);
        s.current = Compact(a);
        if (next) {
            // The same formula with the next row added to both sums. Continuing the example,
            // AtkPer 0.5 and Atk 5 give 150 * 2 + 15 = 315, a gain of 80. Both figures are whole
            // before they are subtracted, so the gain matches the two displayed levels, and one
            // below 1 is left blank.
            const int32_t n = Round(base * (b + r.pAtk + 1 + next->AtkPer) + (r.sAtk + static_cast<float>(next->Atk)));
            if (n - a >= 1) s.plus = "+" + Compact(n - a);
        }
    } else if (kind == "hp") {
        s.nameKey = "UIPropertyShowScript2";
        s.icon = "Assets/Texture/Icon/Buff_tb/hp.png";
        const float f = keyed ? KeyedBonus(*user, prefix + "Hp") : 0.0f;
        // A second factor over the whole scaled part, 1 when the facility has no key. The flat sum
        // stays outside it: base 400, pHp 0.25, f 0.25, d 1.5 and sHp 20 give 1.5 * 600 + 20 =
        // 920.
        const float d = keyed ? 1 + KeyedBonus(*user, prefix + "HpDelta") : 1.0f;
        const float base = (tHp + equip.minionHp + 1) * monsterHp;
        const int32_t h = Round(d * ((r.pHp + 1 + f) * base) + r.sHp);
        s.current = Utils::FormatNumber(static_cast<float>(h));
        if (next) {
            // Subtracts the rounded current value, so current plus gain is the next level's
            // figure. In the example, HpPer 0.5 and Hp 10 give 1.5 * 800 + 30 - 920 = 310.
            const int32_t gain = Round(d * (base * (r.pHp + f + next->HpPer + 1)) +
                                       (r.sHp + static_cast<float>(next->Hp)) - static_cast<float>(h));
            s.plus = "+" + Compact(gain);
        }
    } else if (kind == "wallHp") {
        s.nameKey = "UIPropertyShowScript3";
        s.icon = "Assets/Texture/Icon/Buff_tb/wallHp.png";
        // The shares apply to the constant HP and not to a minion, so this kind works without one.
        // The plus sign in the current text marks it as a bonus and not a total.
        const float hp = static_cast<float>(Constants::HP);
        const int32_t w = Round(r.pWall * hp + r.sWall);
        s.current = "+" + Compact(w);
        if (next)
            s.plus =
                "+" +
                Compact(Round((r.pWall + next->WallHpPer) * hp + (r.sWall + static_cast<float>(next->WallHp))) - w);
    } else if (kind == "cdAtk") {
        s.nameKey = "UIPropertyShowScript4";
        s.icon = "Assets/Texture/Icon/Buff_tb/cdAtk.png";
        // A building takes its cooldown from the facility's level row, a barracks from its
        // minion's skill. If neither applies, the text already in the row is kept.
        if (prop.Type == kBuilding)
            s.current = FacilityTalentUi::General(level1.Cd);
        else if (prop.Type == kBarracks && skill)
            s.current = FacilityTalentUi::General(skill->CdAtk);
        else
            s.setsCurrent = false;
    } else if (kind == "atkDelta") {
        s.nameKey = "UIPropertyShowScript5";
        s.icon = "Assets/Texture/Icon/Buff_tb/atkDelta.png";
        if ((prop.Type == kBarracks || prop.Type == kBuilding) && minion)
            s.current = FacilityTalentUi::General(std::fabs(minion->HurtReduce) * 100) + "%";
        else
            s.setsCurrent = false;
    } else if (kind == "time" || kind == "passiveTime") {
        s.nameKey = "UIPropertyShowScript6";
        s.icon = "Assets/Texture/Icon/Buff_tb/time.png";
        const QuickType::Skill* which = kind == "time" ? skill : passive;
        if (which)
            s.current = FacilityTalentUi::General(which->Time);
        else
            s.setsCurrent = false;
    } else if (kind == "atkRange1") {
        s.nameKey = "UIPropertyShowScript7";
        s.icon = "Assets/Texture/Icon/Buff_tb/atkRange1.png";
        if (skill)
            s.current = FacilityTalentUi::General(skill->AtkRange1 * 100);
        else
            s.setsCurrent = false;
    } else if (kind == "bombRange") {
        s.nameKey = "UIPropertyShowScript8";
        s.icon = "Assets/Texture/Icon/Buff_tb/bombRange.png";
        if (skill)
            s.current = FacilityTalentUi::General(skill->BombRange * 100);
        else
            s.setsCurrent = false;
    } else {
        s.known = false;
    }
    return s;
}

void UIPropertyShow::Show(const QuickType::PropUpgrades* current, const QuickType::PropUpgrades* next,
                          const QuickType::Prop* prop, const QuickType::PropLevel* level1, const std::string& kind) {
    // Cleared before the early returns, so a gain from an earlier call cannot stay beside a stat
    // that was not updated.
    Home::SetText(txt_plus, "");
    if (!prop || !level1) return;
    const Shown s = Texts(current, next, *prop, *level1, kind);
    if (!s.known) return;
    Home::SetText(txt_name, Utils::GetLanguage(s.nameKey));
    if (s.setsCurrent) Home::SetText(txt_current, s.current);
    Home::SetText(txt_plus, s.plus);
    FacilityTalentUi::SetIcon(img_icon.Get(), s.icon);
}

UIPropertyShow* UIPropertyShow::Build(engine::UINode parent, const std::string& name) {
    engine::UINode row =
        parent.Panel(name, {28, 34, 52, 200}).Layout(-1, 72).Sprite("Assets/Texture/UI/Common/panel_dark.png").Sliced();
    auto* show = row.go()->AddComponent<UIPropertyShow>();
    engine::UINode icon = row.Image("img_icon").Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(12, 0).Size(52, 52);
    icon.RaycastTarget(false);
    show->img_icon = engine::Handle<engine::UIImage>(icon.Get<engine::UIImage>());
    // The right margin of 300 keeps the name clear of the two figures: measured from the right
    // edge, the gain covers 10 to 125 and the current value 130 to 300.
    engine::UINode label = row.Text("txt_name", "", 30).Stretch(76, 0, 300, 0).Align(engine::TextAnchor::MiddleLeft);
    show->txt_name = engine::Handle<engine::Text>(label.Get<engine::Text>());
    engine::UINode current =
        row.Text("txt_current", "", 32, {255, 240, 200, 255}).Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f});
    current.Pos(-130, 0).Size(170, 0).Align(engine::TextAnchor::MiddleRight).Preset("Outline").Wrap(false);
    show->txt_current = engine::Handle<engine::Text>(current.Get<engine::Text>());
    engine::UINode plus = row.Text("txt_plus", "", 30, {120, 230, 110, 255}).Anchors({1, 0}, {1, 1}).Pivot({1, 0.5f});
    plus.Pos(-10, 0).Size(115, 0).Align(engine::TextAnchor::MiddleLeft).Preset("Outline").Wrap(false);
    show->txt_plus = engine::Handle<engine::Text>(plus.Get<engine::Text>());
    return show;
}
