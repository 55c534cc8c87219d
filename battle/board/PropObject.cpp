/*
 * Drives one prop of the player, on the shelf or on the board. Init comes first: it binds the
 * PropData record and creates the skills that the rest relies on. Move keeps the battle grid, the
 * record's position and the animation in step. On the board, Update lets dt run up to the
 * cooldown, and FunctionEffect then starts an attack or plays the shield, heal or summon step;
 * while the default skill fires, the timer stands still. Bus events switch dragging, the hints and
 * the wave's gold.
 */
#include "battle/board/PropObject.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "battle/AnimWaits.h"
#include "battle/BattleMath.h"
#include "battle/board/BlockObject.h"
#include "battle/board/BoardEffects.h"
#include "battle/board/DragItem.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "battle/board/Map.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/BuffData.h"
#include "battle/skills/BaseSkill.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/PoolManager.h"
#include "core/RandomSource.h"
#include "core/ResourceManager.h"
#include "core/UIManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/RenderComponents.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace {

SkillController* Skills() { return BattleRoot::Current().skillController; }

IRandomSource& Random() { return BattleRoot::Current().Random(); }
bool Roll(float chance) { return chance >= Random().Value(); }

}  // namespace

PropObject::PropObject() { preIndex = -1; }
PropObject::~PropObject() = default;

// ---- binding --------------------------------------------------------------------------------------

void PropObject::Init(std::shared_ptr<PropData> data) {
    obectType = ObectType::Prop;
    propData = std::move(data);
    camp = CampType::Player;
    dt = 0;
    dragItem = GetComponent<DragItem>();
    const QuickType::Monster* monster = propData->monster;
    SkillController* skills = Skills();
    if (monster && skills) {
        const auto minion = static_cast<MinionType>(monster->MinionType);
        // Without a positive SkillId defaultSkill stays null, and LeadSkill falls back to the
        // first passive skill.
        if (monster->SkillId > 0) {
            defaultSkill = skills->CreateSkill(monster->SkillId);
            if (defaultSkill) defaultSkill->Init(propData->id, UnitType::Prop, minion, monster->SkillId, CampType::Player, nullptr);
        }
        for (int32_t id : monster->PassiveSkillId) {
            auto skill = skills->CreateSkill(id);
            if (!skill) continue;
            skill->Init(propData->id, UnitType::Prop, minion, id, CampType::Player, nullptr);
            passiveSkill.push_back(std::move(skill));
        }
        if (atkRange && defaultSkill) {
            atkRange->gameObject()->SetActive(false);
            ScaleRange();
        }
    }
    gameObject()->SetName(GetName());
    // Only a prop with a child named "hit" has a turret; for the others gunDir stays empty and
    // Update skips TurretStep.
    if (engine::GameObject* hit = gameObject()->FindChild("hit")) gunDir = hit->transform();
    if (propData->ad && propData->prop) {
        auto* resources = ResourceManager::Instance();
        auto it = resources ? resources->objects.find(propData->prop->Bubble.str()) : decltype(resources->objects.end()){};
        if (resources && it != resources->objects.end())
            if (engine::GameObject* bubble = it->second->Instantiate(gameObject())) {
                bubble->transform()->SetLocalPosition({0, 0, -10});
                go_bubble = bubble->handle();
            }
    } else {
        SetShown(go_bubble, false);
    }
    SetShown(slider, false);
    if (engine::WorldText* badge = levelText.Get()) badge->text = std::to_string(propData->level);
    width = Constants::CELL_WIDTH * static_cast<float>(propData->width) + 0.4f;
    if (DragItem* drag = dragItem.Get()) drag->InitProp(propData.get());
    RefreshAnim();
    auto* resources = ResourceManager::Instance();
    if (!resources) return;
    // The load may finish after this prop is gone, so the callback carries a handle and gives up
    // when it no longer resolves.
    engine::Handle<engine::Component> self(this);
    for (const char* key : {kMergeHintKey, kCdHintKey}) {
        // This compares pointers, not text, which works because the list is built from the same
        // constants.
        const bool merge = key == kMergeHintKey;
        resources->LoadGameObject(key, [self, merge](const std::string&, std::shared_ptr<const engine::ObjectTemplate> t,
                                                     const ParamArray&) {
            auto* me = static_cast<PropObject*>(self.Get());
            engine::GameObject* hint = me && t ? t->Instantiate(me->gameObject()) : nullptr;
            if (!hint) return;
            hint->transform()->SetLocalScale({1, 1, 1});
            hint->transform()->SetLocalPosition({0, 0, -10});
            hint->SetActive(false);
            (merge ? me->upAni : me->cdDeltaAnim) = hint->handle();
        });
    }
}

std::string PropObject::GetName() const {
    if (!propData) return gameObject()->name();
    return (propData->prop ? propData->prop->Name.str() : std::string()) + "_" + std::to_string(propData->id);
}

void PropObject::ScaleRange() {
    engine::SpriteRenderer* circle = atkRange.Get();
    const SkillData* data = defaultSkill ? defaultSkill->data.get() : nullptr;
    if (!circle || !data || !propData || !propData->prop || propData->prop->Scale == 0) return;
    // The circle's diameter is twice the reach that GetAtkRange returns, and the divisions undo
    // the size the prop itself is drawn at (see FunctionEffect). With AtkRange1 4, AtkRange2 1.5
    // and a prop Scale of 2, the result is 12 / SCALE / 2. A Scale of 0 is turned away above
    // because it would divide by zero.
    const float s = data->AtkRange1 * data->AtkRange2 * 2 / Constants::SCALE / propData->prop->Scale;
    circle->transform()->SetLocalScale({s, s, 1});
}

// ---- the grid -------------------------------------------------------------------------------------

void PropObject::Move(const PutPos& putPos) {
    // The new PutPos is stored even when the call below returns early because the cell has not
    // changed.
    propData->pos = putPos;
    Move(putPos.startX, putPos.startY);
}

void PropObject::Move(int32_t startX, int32_t startY) {
    if (!propData || (startX == propData->x && startY == propData->y)) return;
    const bool cameOnBoard = propData->IsFree() && !(startX == Constants::FREE_POS && startY == Constants::FREE_POS);
    // The old cells are cleared before the new ones are marked and before x and y change. A prop
    // two cells wide that moves from column 3 to column 4 covers column 4 both times, and clearing
    // last would wipe the new mark there.
    RemoveMapData();
    GameData* game = BattleRoot::Current().gameData;
    if (game)
        ForEachShapeCell(*propData, [&](int32_t col, int32_t row) { game->SetPropPos(startX + col, startY + row, propData->id); });
    propData->x = startX;
    propData->y = startY;
    SetShown(slider, false);
    // Coming onto the board (from the shelf or the stack cell) applies the level's card, each time.
    if (cameOnBoard && propData->propLevel && propData->propLevel->ChooseId != 0)
        if (SkillController* skills = Skills()) skills->SelectChoose(propData->propLevel->ChooseId, {0, 0, 0});
    RefreshAnim();
    if (GameController* board = BattleRoot::Current().boardController) board->RefreshProps();
    if (auto* bus = EventManager::Instance()) bus->EmitPropMoved();
}

void PropObject::RemoveMapData() {
    GameData* game = BattleRoot::Current().gameData;
    if (!game || !propData || propData->IsFree()) return;
    ForEachShapeCell(*propData, [&](int32_t col, int32_t row) {
        game->RemoveMapProp(propData->x + col, propData->y + row, propData->id);
    });
}

void PropObject::PutBack() {
    if (propData) {
        propData->pos.startX = propData->pos.startY = Constants::FREE_POS;
        // Going through Move clears the prop's grid cells and tells the board and the bus. A prop
        // that is already at the free position returns from it at once.
        Move(Constants::FREE_POS, Constants::FREE_POS);
    }
    dt = 0;
    if (engine::Transform* turret = gunDir.Get()) turret->SetLocalEulerZ(0);
    BaseObject::PutBack();
}

void PropObject::RefreshAnim() {
    // A hidden prop is skipped; OnEnable calls this again when it is shown. The chosen name stays
    // in lastAnim, which GetTargetId and Attack return to after the attack clip.
    if (!propData || !gameObject()->activeInHierarchy()) return;
    lastAnim = OnBoard() ? "run" : "idle";
    if (engine::Animator* a = animator.Get()) a->Play(lastAnim);
}

void PropObject::AnimEvent(const std::string& name) {
    if (defaultSkill) defaultSkill->AnimEvent(name);
}

// ---- switches -------------------------------------------------------------------------------------

void PropObject::EnableCollider(bool enable) {
    std::vector<engine::Collider2D*> colliders;
    gameObject()->GetComponentsInChildren(colliders, true);
    for (engine::Collider2D* c : colliders) c->SetEnabled(enable);
}

void PropObject::EnableDrag(bool enable) {
    std::vector<DragItem*> drags;
    gameObject()->GetComponentsInChildren(drags, true);
    for (DragItem* d : drags) d->SetEnabled(enable);
}

void PropObject::EnableColliders(bool enable) {
    EnableCollider(enable);
    std::vector<engine::SpriteRenderer*> sprites;
    gameObject()->GetComponentsInChildren(sprites, true);
    // A switched-off prop is drawn half faded, at an alpha of 153 out of 255.
    for (engine::SpriteRenderer* s : sprites) s->color.a = enable ? 255 : static_cast<uint8_t>(std::lround(0.6 * 255));
    // A prop on the shelf, or one fixed to its cell, only changes its colliders and alpha and
    // keeps its parent.
    if (!OnBoard() || propData->IsCellNoDrag()) return;
    BattleRoot& root = BattleRoot::Current();
    if (!enable) {
        if (MainCells* area = root.mainCells.Get()) gameObject()->SetParent(area->gameObject(), true);
        return;
    }
    engine::Transform* layer = root.Layer(2);
    Map* map = root.map.Get();
    if (!layer) return;
    gameObject()->SetParent(layer->gameObject(), true);
    engine::Vector3 p = transform()->localPosition();
    // Depth follows the lowest row the prop covers: the local y of that row's bottom point becomes
    // the local z. A prop at y 4 with height 2 asks for row 5.
    if (map) p.z = layer->InverseTransformPoint(map->GetBlockBottomPositon(propData->x, propData->y + propData->height - 1)).y;
    transform()->SetLocalPosition(p);
}

// ---- clicks and pop-ups ---------------------------------------------------------------------------

void PropObject::OnClick() {
    // While dragging is enabled, a press counts only if the DragItem has marked it as a click.
    // With dragging disabled the window opens on each click.
    if (DragItem* drag = dragItem.Get(); drag && drag->enabled() && !drag->isClick) return;
    if (auto* audio = AudioManager::Instance()) audio->Play("ui_tips", true, false);
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UIProp", {propData.get()});
}


void PropObject::ShowAddEffect(AddEffectType type, int32_t num) {
    board_effects::ShowAddEffect(board_effects::CentreOf(spRenderer.Get(), transform()), type, num);
}

void PropObject::ShowEffect(const std::string& key) {
    board_effects::ShowPooled(key, board_effects::CentreOf(spRenderer.Get(), transform()));
}

// ---- the cycle ------------------------------------------------------------------------------------

BaseSkill* PropObject::LeadSkill() const {
    // The range getters, GetCurSkillId and the target kind all read this skill, so a prop with
    // only passive skills still has a reach. With no skill at all the getters return 0.
    if (defaultSkill) return defaultSkill.get();
    return passiveSkill.empty() ? nullptr : passiveSkill.front().get();
}

const SkillData* PropObject::LeadData() const {
    const BaseSkill* lead = LeadSkill();
    return lead ? lead->data.get() : nullptr;
}

float PropObject::GetSeekRange() const { return LeadData() ? LeadData()->AtkRange : 0; }
float PropObject::GetAtkRange() const { return LeadData() ? LeadData()->AtkRange1 * LeadData()->AtkRange2 : 0; }
float PropObject::GetMinAtkRange() const { return LeadData() ? LeadData()->MinAtkRange1 : 0; }
float PropObject::GetAtkAngle() const { return LeadData() ? LeadData()->AtkAngle : 0; }
int32_t PropObject::GetCurSkillId() const { return LeadSkill() ? LeadSkill()->skillId : 0; }
MinionType PropObject::GetMinionType() const {
    return propData && propData->monster ? static_cast<MinionType>(propData->monster->MinionType) : MinionType::None;
}

engine::Vector3 PropObject::GetPos() const { return transform()->position(); }

engine::Vector3 PropObject::GetCenterPos() const {
    const engine::Vector3 p = spRenderer ? spRenderer->transform()->position() : transform()->position();
    return {p.x, p.y, p.y};
}

engine::Vector3 PropObject::GetBulletStartPos() const {
    return bulletStartPos ? bulletStartPos->position() : transform()->position();
}

int32_t PropObject::GetTargetId(const std::vector<int32_t>& excluded) {
    if (!propData) return 0;
    IUnitQueries* units = BattleRoot::Current().zombieController;
    const int32_t kind = LeadData() ? LeadData()->AtkType : -1;
    if (!units) return propData->targetId = 0;
    // A target is kept for as long as GetMinion still finds it. Only the marked target can replace
    // it, and only when FindTarget itself picks that one for this prop.
    if (propData->targetId != 0 && units->GetMinion(propData->targetId)) {
        const int32_t marked = BattleRoot::Current().AttackTargetId();
        if (marked != 0 && marked != propData->targetId && units->FindTarget(*this, kind, excluded) == marked)
            propData->targetId = marked;
        return propData->targetId;
    }
    // Each new search restarts the turret's swing, since TurretStep uses curAngle as the time
    // spent turning.
    curAngle = 0;
    propData->targetId = units->FindTarget(*this, kind, excluded);
    if (propData->targetId == 0)
        if (engine::Animator* a = animator.Get()) a->Play(lastAnim);
    return propData->targetId;
}

engine::Vector3 PropObject::GetTargetPos() {
    if (GetTargetId() > 0)
        if (IUnitQueries* units = BattleRoot::Current().zombieController) return units->GetUnitLocalPosition(propData->targetId);
    // Without a target the answer is a point one unit straight above the prop, which makes
    // TurretStep aim at angle 0.
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y + 1, p.z};
}

int32_t PropObject::GetNumMax() const {
    if (!propData || !propData->propLevel) return 0;
    float limit = 0;
    if (SkillController* skills = Skills()) {
        const auto* minion = BattleRoot::Current().Config() ? BattleRoot::Current().Config()->GetZombie(propData->propLevel->Minion.str())
                                                            : nullptr;
        const auto type = static_cast<MinionType>(minion ? minion->MinionType : -1);
        limit = skills->GetAttribute(UnitType::Prop, type, AttributeType::PopulationLimit);
    }
    // PopulationLimit is a fraction added on top: a NumMax of 4 with a limit of 0.5 gives 4 × 1.5
    // = 6. Without a skill controller NumMax is used as it is.
    return battle::SaturatingInt(static_cast<float>(propData->propLevel->NumMax) * (1 + limit));
}

void PropObject::Update() {
    if (DragItem* drag = dragItem.Get(); drag && atkRange && defaultSkill) {
        atkRange->gameObject()->SetActive(drag->isDragging);
        // The circle is rescaled each frame, so a change in the skill's range shows while the prop
        // is being dragged.
        ScaleRange();
    }
    // On the shelf or during a drag, neither the cooldown nor the skills move on; dt keeps its
    // value.
    if (!OnBoard() || (dragItem && dragItem->isDragging)) return;
    if (gunDir) TurretStep();
    if (defaultSkill && defaultSkill->isFiring) {
        defaultSkill->FixedUpdate(0);
    } else {
        CooldownCycle();
    }
    if (defaultSkill) defaultSkill->Update();
    for (auto& skill : passiveSkill) skill->Update();
}

void PropObject::CooldownCycle() {
    const float cd = propData->CD();
    dt += engine::Time::deltaTime();
    const std::string& func = propData->prop ? propData->prop->Func.str() : std::string();
    if (engine::GameObject* bar = slider.Get()) {
        SetShown(slider, !BattleRoot::Current().paused);
        // A full barracks waits with its timer at 0 until one of its minions dies.
        if (func == "GenerateMinion" && propData->minionNum >= GetNumMax()) dt = 0;
        (void)bar;
    }
    // A refused effect leaves the timer full, so it is tried again on the next frame. With a
    // cooldown of 2, a refusal at 2.01 sets dt to 2 and the next frame passes the test again,
    // whereas a success starts over from 0.
    if (cd <= dt) dt = FunctionEffect() ? 0 : cd;
}

bool PropObject::FunctionEffect() {
    const std::string func = propData && propData->prop ? propData->prop->Func.str() : std::string();
    // Only an attack can be refused. The other functions return true and restart the cooldown even
    // when their step then does nothing, such as a heal on a full wall.
    if (func == "Attack") return Attack();
    // Ends a scale tween that is still running, so that two of them do not pull at the same
    // transform. SetTarget below ties the new sequence to the transform for the next such call.
    engine::Tweens::Kill(transform());
    const float s = Constants::SCALE * (propData && propData->prop ? propData->prop->Scale : 1.0f);
    engine::Handle<engine::Component> self(this);
    engine::Tween sequence = engine::Tweens::Sequence();
    sequence.AppendCallback([self] {
        if (auto* me = static_cast<PropObject*>(self.Get())) me->PlayFunctionStep();
    });
    // Back to the size it was placed at.
    sequence.Append(engine::Tweens::Scale(transform(), engine::Vector3{s, s, 0.01f}, 0.1f));
    sequence.SetUnscaled().SetTarget(transform());
    return true;
}

void PropObject::PlayFunctionStep() {
    const std::string func = propData && propData->prop ? propData->prop->Func.str() : std::string();
    // A Func without a branch here does nothing when its cooldown ends; "WaveGold", for one, pays
    // in OnWaveAddGold.
    if (func == "Shield") {
        Shield();
    } else if (func == "HealWall") {
        HealWall();
    } else if (func == "GenerateMinion" && propData->minionNum < GetNumMax()) {
        StartRoutine(GenerateMinions());
    }
}

void PropObject::Shield() {
    GameData* game = BattleRoot::Current().gameData;
    SkillController* skills = Skills();
    if (!game || !skills) return;
    // k counts the extra shares, and both rolls can hit, so the shield is one, two or three times
    // the base. With an Effect of 0.25, an mHpMax of 1000, a ShieldDelta of 0.5 and both hits, it
    // is 3 × 1.5 × 250 = 1125.
    int32_t k = 0;
    if (Roll(skills->GetAttribute(UnitType::Prop, static_cast<MinionType>(propData->typeId), AttributeType::DoubleShield))) k = 1;
    if (Structure::OneFloatOverlay::RandomAll("AllDoubleShieldRatio")) k += 1;
    const double shield = static_cast<double>(k + 1) * (1 + skills->GetFuncAttr("ShieldDelta")) *
                          (static_cast<double>(propData->Effect()) * game->mHpMax);
    const int32_t amount = battle::SaturatingInt(shield);
    game->AddShield(amount);
    if (amount > 0) ShowAddEffect(AddEffectType::Shield, amount);
}

void PropObject::HealWall() {
    GameData* game = BattleRoot::Current().gameData;
    // At full HP the method leaves before the passive skills are told, so a heal that would change
    // nothing does not trigger them.
    if (!game || game->HpFull()) return;
    const int32_t heal = battle::RoundToInt(static_cast<double>(propData->Effect()) * game->mHpMax);
    game->AddHp(heal);
    for (auto& skill : passiveSkill) skill->OnDefaultSkillTrigger();
    if (heal > 0) ShowAddEffect(AddEffectType::Hp, heal);
}

engine::Routine PropObject::GenerateMinions() {
    // One run makes at most Num minions and no more than there are free places: with a limit of 6,
    // 4 minions alive and a Num of 3, need is 2. A missing propLevel counts as 0, so getting past
    // the next line also proves that propLevel can be dereferenced below.
    const int32_t need = std::min(GetNumMax() - propData->minionNum, propData->propLevel ? propData->propLevel->Num : 0);
    if (need <= 0) co_return;
    SkillController* skills = Skills();
    const auto* minion = BattleRoot::Current().Config() ? BattleRoot::Current().Config()->GetZombie(propData->propLevel->Minion.str())
                                                        : nullptr;
    const auto type = static_cast<MinionType>(minion ? minion->MinionType : -1);
    for (int32_t i = 0; i < need; ++i) {
        bool elite = false;
        // An elite needs two hits: first the SummonEliteRatio attribute, then a ratio that depends
        // on the prop's level and on which elite this would be. eliteNum grows only when the
        // summon succeeds, so a refused elite does not change the next ratio.
        if (skills && skills->GetAttribute(UnitType::Prop, type, AttributeType::SummonEliteRatio) > Random().Value()) {
            const float ratio = Constants::GetSummonEliteMinionRatio(propData->level, propData->eliteNum + 1);
            if (Random().Value() < ratio) elite = true;
        }
        // Only minions actually made count toward the limit (none are made in the first second
        // of a wave), so a refused summon does not leave the barracks short for the wave.
        IUnitQueries* units = BattleRoot::Current().zombieController;
        if (units && units->Summon(*this, elite)) {
            propData->minionNum += 1;
            if (elite) propData->eliteNum += 1;
        }
        co_await engine::WaitForSeconds(Constants::GenerateMinionDelayTime);
    }
}

bool PropObject::Attack() {
    if (!defaultSkill || !defaultSkill->data) return false;
    if (GetTargetId() == 0) return false;
    const engine::Vector3 here = transform()->position(), there = GetTargetPos();
    // The distance is measured in x and y only, because z carries drawing depth. Too far away
    // counts as a refusal, and CooldownCycle keeps the timer full.
    if (std::hypot(there.x - here.x, there.y - here.y) > GetAtkRange()) return false;
    // A missed run roll is tried again on the next frame.
    if (Random().Value() > defaultSkill->data->RunRatio) {
        defaultSkill->ResetCd();
        return false;
    }
    if (engine::Animator* a = animator.Get()) a->Play("atk");
    // A routine left over from the previous attack would go on reporting finished rounds to the
    // skill, so it is stopped before the new one starts.
    StopRoutine(atkCoroutine);
    for (auto& skill : passiveSkill) skill->OnDefaultSkillTrigger();
    defaultSkill->OnTrigger();
    engine::Handle<engine::Component> self(this);
    defaultSkill->OnSkillEnd.Add([self] {
        auto* me = static_cast<PropObject*>(self.Get());
        if (!me || !me->defaultSkill) return;
        // The clip routine stops first, so no further round is reported to a skill that has ended.
        me->StopRoutine(me->atkCoroutine);
        me->defaultSkill->OnTriggerEnd();
        if (engine::Animator* a = me->animator.Get()) a->Play(me->lastAnim);
        if (!me->defaultSkill->combo || me->GetTargetId() == 0) return;
        const engine::Vector3 p = me->transform()->position(), t = me->GetTargetPos();
        if (std::hypot(t.x - p.x, t.y - p.y) > me->GetAtkRange()) return;
        me->defaultSkill->ResumeCd();
        // A combo skill whose target is still in reach attacks again without waiting: FLT_MAX is
        // at least as large as any cooldown, so the next CooldownCycle passes its test at once.
        me->dt = FLT_MAX;
    });
    // The routine gets INT_MAX as its count, so in practice it is StopRoutine that ends it, in the
    // end callback above or at the next attack.
    atkCoroutine = StartRoutine(battle::AnimComplete(
        animator, "atk",
        [self] {
            auto* me = static_cast<PropObject*>(self.Get());
            if (!me || !me->defaultSkill) return;
            me->defaultSkill->RoundFinished();
            // Each further round is a further play of the clip, which would otherwise stay in idle.
            if (me->defaultSkill && me->defaultSkill->IsFiring())
                if (engine::Animator* a = me->animator.Get()) a->Play("atk", 0, 0);
        },
        INT_MAX, battle::AnimClock::RealAtBattleSpeed));
    return true;
}

void PropObject::TurretStep() {
    const engine::Vector3 p = GetTargetPos(), here = transform()->position();
    float dx = p.x - here.x, dy = p.y - here.y;
    const float len = std::hypot(dx, dy);
    // A target on the very spot gives no direction; the zero vector leads to angle 0, and the
    // division by len is avoided.
    if (len <= 1e-5f) {
        dx = dy = 0;
    } else {
        dx /= len;
        dy /= len;
    }
    const float mag = dx * dx + dy * dy;
    // The acos gives the angle from straight up, without a side, and the next line adds the sign:
    // a target to the right turns negative. For one exactly to the right, dx is 1 and dy is 0, so
    // a is 90 and angle becomes -90. The clamp keeps rounding from pushing the argument outside
    // acos's range.
    float a = mag < 1e-30f ? 0 : std::acos(std::clamp(dy / std::sqrt(mag), -1.0f, 1.0f)) * 57.29578f;
    angle = (dy * 0 - dx * 1) >= 0 ? a : -a;
    curAngle += engine::Time::deltaTime();
    engine::Transform* turret = gunDir.Get();
    const float from = turret->localEulerZ();
    // Wraps the difference so that the turret takes the short way round. From 350 to 10 the sum is
    // 10 - 350 + 540 = 200, which leaves a turn of 20 instead of -340.
    float delta = std::fmod(angle - from + 540.0f, 360.0f) - 180.0f;
    // The share of the turn grows with the time since the last target search. After one second the
    // full difference is applied, and the turret then follows its target exactly.
    turret->SetLocalEulerZ(from + delta * std::min(curAngle, 1.0f));
}

void PropObject::OnKillUnit(ZombieData*) {
    if (defaultSkill) defaultSkill->OnKillUnit();
    for (auto& skill : passiveSkill) skill->OnKillUnit();
}

void PropObject::OnBuffStartEffect(const std::string& name, const BuffData& data) {
    if (!propData) return;
    if (name == "UpAtk") {
        propData->atkAddition += data.effect;
    } else if (name == "SlowAtk") {
        // An effect of 0.5 with a SlowCdDelta of 0.5 adds 0.5 × 1.5 = 0.75 to cdDelta.
        // OnBuffEndEffect takes the amount off with the same formula, so the two must change
        // together or a remainder stays after the buff.
        propData->cdDelta += propData->monster ? data.effect * (1 + propData->monster->SlowCdDelta) : data.effect;
    }
}

void PropObject::OnBuffEndEffect(const std::string& name, const BuffData& data) {
    if (!propData) return;
    if (name == "UpAtk") {
        propData->atkAddition -= data.effect;
    } else if (name == "SlowAtk") {
        propData->cdDelta -= propData->monster ? data.effect * (1 + propData->monster->SlowCdDelta) : data.effect;
    }
}

// ---- events ---------------------------------------------------------------------------------------

void PropObject::OnEnable() {
    RefreshAnim();
    // Subscribed when first shown after binding, kept until destroyed.
    if (!propData || !events_.empty()) return;
    // Without the check on events_, hiding and showing the prop would subscribe it again, and one
    // WaveAddGold would then pay twice.
    events_.Add(&EventManager::EnterEdit, this, &PropObject::OnEnterEdit);
    events_.Add(&EventManager::ExitEdit, this, &PropObject::OnExitEdit);
    events_.Add(&EventManager::PropSelect, this, &PropObject::OnPropSelect);
    events_.Add(&EventManager::PropUpdate, this, &PropObject::OnPropUpdate);
    events_.Add(&EventManager::DragPos, this, &PropObject::OnDragPos);
    events_.Add(&EventManager::WaveAddGold, this, &PropObject::OnWaveAddGold);
    events_.Add(&EventManager::PropClick, this, &PropObject::OnPropClick);
}

void PropObject::OnDestroy() { events_.Clear(); }

void PropObject::OnEnterEdit() {
    EnableDrag(true);
    // The cooldown starts from zero after an edit, however far it had run before.
    dt = 0;
}

void PropObject::OnExitEdit() { EnableDrag(false); }

void PropObject::OnPropSelect(PropData* data, bool selected) {
    if (!selected || !data || !propData) {
        SetShown(upAni, false);
        SetShown(cdDeltaAnim, false);
        return;
    }
    GameData* game = BattleRoot::Current().gameData;
    if (data == propData.get()) {
        SetShown(upAni, game && game->CanUpgradeProp(*data));
    } else {
        // Another prop shows the hint when it could merge with the selected one: same type, same
        // level and not yet at the highest level. The selected prop asks the game data instead.
        SetShown(upAni, !propData->IsMaxLevel() && propData->typeId == data->typeId && propData->level == data->level);
    }
}

void PropObject::OnPropUpdate(int id) {
    if (propData && id == propData->id) SetShown(go_bubble, propData->ad);
}

void PropObject::OnDragPos(PutPos* putPos, BaseObjectData* data) {
    // The dragged record is a prop's when a prop of the board has it (cell pieces count apart).
    GameController* board = BattleRoot::Current().boardController;
    PropObject* owner = board && data ? board->GetProp(data->id) : nullptr;
    // An equal id is not enough, since a cell piece can carry the same number; the dragged record
    // must be the very object that the prop owns.
    PropData* dragged = owner && owner->propData.get() == data ? owner->propData.get() : nullptr;
    // The cooldown hint concerns a prop on the board whose typeId is not 2, while one with typeId
    // 2 is being dragged over it.
    if (!propData || propData->typeId == 2 || !cdDeltaAnim || !OnBoard() || !putPos || !dragged || dragged->typeId != 2)
        return;
    if (Structure::OneFloatOverlay::RandomAll("CdDeltaAll")) {
        SetShown(cdDeltaAnim, true);
        return;
    }
    GameData* game = BattleRoot::Current().gameData;
    if (!game) return;
    const bool around = Structure::OneFloatOverlay::RandomAll("CdDeltaAdjoin");
    bool shown = false;
    for (int32_t dx = -1; dx <= 1 && !shown; ++dx)
        for (int32_t dy = -1; dy <= 1 && !shown; ++dy) {
            if (dx == 0 && dy == 0) continue;
            // Without CdDeltaAdjoin only the cells to the left and right of the start cell count;
            // with it, all eight around it do.
            if (!around && dy != 0) continue;
            // The clamp keeps the index inside the grid: with startX 0 and dx -1, column 0 is
            // looked at again.
            const int32_t x = std::clamp(putPos->startX + dx, 0, Constants::CELL_NUM_X - 1);
            const int32_t y = std::clamp(putPos->startY + dy, 0, Constants::CELL_NUM_Y - 1);
            shown = game->mMap[x][y].propId == propData->id;
        }
    SetShown(cdDeltaAnim, shown);
}

void PropObject::OnWaveAddGold() {
    // Only a facility on the board pays; one waiting on the shelf does not.
    if (!propData || !propData->prop || propData->prop->Func.str() != "WaveGold" || !OnBoard()) return;
    const int32_t gold = battle::SaturatingInt(propData->Effect());
    if (GameData* game = BattleRoot::Current().gameData) game->AddGold(gold, "wave add");
    ShowAddEffect(AddEffectType::Coin, gold);
}

// Only the colliders change here, without the fading and the change of parent that EnableColliders
// brings.
void PropObject::OnPropClick(bool enable) { EnableCollider(enable); }
