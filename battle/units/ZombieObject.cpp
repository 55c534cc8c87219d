// The unit object's set-up, per-frame work, hit points, buffs, death and release.
#include "battle/units/ZombieObject.h"

#include <algorithm>
#include <cmath>

#include "battle/AnimWaits.h"
#include "battle/BattleMath.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/Map.h"
#include "battle/board/PropObject.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/BuffObject.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/HitNum.h"
#include "battle/units/NavigationAgent.h"
#include "battle/units/UnitPools.h"
#include "battle/units/UnitTemplates.h"
#include "config/AttributeValues.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameLanuch.h"
#include "core/RandomSource.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

// Defined where BaseSkill is a complete type, which the unique_ptr members need in order to delete
// it.
ZombieObject::ZombieObject() = default;
ZombieObject::~ZombieObject() = default;

ZombieController* ZombieObject::Units() const { return battle.Units(); }

// Returns the "body" child, or the unit's own transform when there is none. The kept handle counts
// only while that child still hangs under this unit. The fallback is not kept, so a body added
// later is found.
engine::Transform* ZombieObject::Body() const {
    // Kept between frames: looked up by name, every unit compared its children's names each frame.
    if (engine::Transform* kept = body_.Get(); kept && kept->parent() == transform()) return kept;
    engine::GameObject* body = gameObject()->FindChild("body");
    if (!body) return transform();
    body_ = engine::Handle<engine::Transform>(body->transform());
    return body->transform();
}

// The passive lists need no null check, because they are filled only with skills that MakeSkill
// really returned.
template <class Fn>
void ZombieObject::ForEachSkill(Fn&& fn) {
    if (specialSkill) fn(*specialSkill);
    if (specialSkill2) fn(*specialSkill2);
    if (defauleSkill) fn(*defauleSkill);
    for (auto& s : passiveSkill) fn(*s);
    for (auto& s : passiveSkill2) fn(*s);
}

// Stores an entry for a null renderer too, so that index i in rendererMatList matches index i in
// renderers when SetMaterial restores the materials.
void ZombieObject::Awake() {
    for (const auto& r : renderers)
        rendererMatList.push_back(r ? r->sharedMaterial : nullptr);
}

void ZombieObject::OnEnable() {
    // Cleared first so that enabling the unit again does not leave it subscribed twice to the same
    // event.
    events_.Clear();
    events_.Add(&EventManager::AttributeChange, this, &ZombieObject::AttributesChange);
    BindAnimEvents();
}

// The events skills act on: "atk" for most kinds, the phases of the bosses' skills. Bound once
// per animator, when the unit first runs with it (a template's unit is enabled before its
// animator is assigned).
void ZombieObject::BindAnimEvents() {
    engine::Animator* a = animator.Get();
    if (!a || boundAnimator_.Get() == a) return;
    boundAnimator_ = animator;
    // The lambda keeps the bare pointer, which is fine for string literals because they live as
    // long as the program; a name built at run time would dangle.
    for (const char* name : {"atk", "hide", "move", "recover", "left_eff", "right_eff"})
        a->Bind(name, [this, name](const std::string&) { AnimEvent(name); });
}

// A disabled unit stops hearing attribute changes; OnEnable subscribes it again, and Init applies
// the store's attributes afresh.
void ZombieObject::OnDisable() {
    StopAllRoutines();
    hitFlash = {};
    events_.Clear();
}

// Returns null without a controller, for an id below 1 or when the controller can't create the
// skill, so callers test the result. Needs mData, whose id, kind and camp go into the skill.
std::unique_ptr<BaseSkill> ZombieObject::MakeSkill(int32_t skillId, const QuickType::Lm1* row) const {
    const SkillController* skills = BattleRoot::Current().skillController;
    if (!skills || skillId <= 0) return nullptr;
    std::unique_ptr<BaseSkill> skill = skills->CreateSkill(skillId);
    if (!skill) return skill;
    // Handed over before Init, so the skill already has its battle while it sets itself up.
    skill->battle = battle;
    skill->Init(mData->id, UnitType::Minion, mData->minionType, skillId, mData->campType, row);
    return skill;
}

// Builds the skills beyond the default one for units outside the Player camp during Init. Units of
// the Player camp get theirs in SetPropAndElite.
void ZombieObject::MakeSpecialAndPassive(const QuickType::Lm1* row) {
    const QuickType::Monster* m = mData->zombie;
    specialSkill = m->SpecialSkillId > 0 ? MakeSkill(m->SpecialSkillId, row) : nullptr;
    specialSkill2 = m->SpecialSkillId2 > 0 ? MakeSkill(m->SpecialSkillId2, row) : nullptr;
    passiveSkill.clear();
    passiveSkill2.clear();
    for (int32_t id : m->PassiveSkillId)
        if (auto s = MakeSkill(id, row)) passiveSkill.push_back(std::move(s));
    for (int32_t id : m->PassiveSkillId2)
        if (auto s = MakeSkill(id, row)) passiveSkill2.push_back(std::move(s));
}

void ZombieObject::Init(int32_t id, const QuickType::Monster* monster, const QuickType::Lm1* row, int32_t hp,
                        int32_t rage, bool derived, bool resurrection, float x, float y, bool isElite) {
    // Routines left from an earlier use of this object are stopped before the state they work on
    // is replaced below.
    StopAllRoutines();
    if (!battle.Bound()) battle = BattleContext::Installed();  // a unit made outside a controller
    BindAnimEvents();
    hitFlash = {};
    atkCoroutine = {};
    row_ = row;
    // Must exist before MakeSkill and AddBuff run, since both read it.
    mData = std::make_unique<ZombieData>();
    mData->Init(id, monster, row, hp, rage, derived, resurrection, isElite);
    buffObjects.clear();
    initialSkill.reset();
    defauleSkill = MakeSkill(monster ? monster->SkillId : 0, row);
    currectSkill = defauleSkill.get();
    if (defauleSkill && defauleSkill->data) {
        // The buffs are copied out first, so the loop does not walk the skill's own map while
        // AddBuff runs. An id below 1 is skipped before the random draw, so it does not shift the
        // later random numbers.
        std::vector<BuffData> selves;
        for (const auto& [bid, buff] : defauleSkill->data->selfBuffs) selves.push_back(buff);
        for (const BuffData& buff : selves)
            if (buff.id >= 1 && battle.Random().Value() < buff.ratio) AddBuff(buff.Clone());
    }
    // Brings the fresh unit up to date with the attributes gathered so far; later changes arrive
    // one by one through AttributesChange.
    if (const SkillController* skills = BattleRoot::Current().skillController) {
        const auto& attrs = skills->GetAttribute(UnitType::Minion, mData->minionType);
        for (const auto& [at, value] : attrs) mData->Apply(at, value);
    }
    GameData* game = BattleRoot::Current().gameData;
    // Set only after the attributes above are applied, because ZombieData::Apply ignores Hp for a
    // King once `summoned` is true.
    if (mData->minionType == MinionType::King && game) game->summoned = true;
    if (MeleeAoeCollider) MeleeAoeCollider->gameObject()->SetActive(false);
    gameObject()->SetName(mData->Name());
    BattleRoot& root = BattleRoot::Current();
    if (monster)
        if (engine::Transform* layer = root.Layer(static_cast<std::size_t>(std::max(0, monster->ShowOrder))))
            if (transform()->parent() != layer) gameObject()->SetParent(layer->gameObject(), false);
    // Set after the change of parent, because a local position is relative to the layer the unit
    // now sits in.
    transform()->SetLocalPosition({x, y, -200});
    const float s = (monster ? monster->Scale : 1.0f) * Constants::SCALE;
    transform()->SetLocalScale({s, s, 0.01f});
    // The navigation agent is sized with this scaled radius, so it has to be known before
    // NavigationSetUp.
    RealRadius = Radius * s;
    Map* map = root.map.Get();
    // The desk's height is asked for in the parent's space, so this too has to follow the change
    // of parent.
    deskY = map ? map->GetDeskLocalY(transform()->parent()) : -1000.0f;
    // A boss always gets a bar; other kinds show the one their template has.
    if ((monster && monster->TElite == 2) || hpBar) SetUpHpBar();
    if (collider) collider->SetEnabled(true);
    // The line a unit works against depends on its camp: the enemy wall for the player's units,
    // the player-side wall for the rest. The constants stand in when the map or the wall is
    // absent.
    if (mData->campType == CampType::Player) {
        WallY = map && map->enemyWallTrans ? map->enemyWallTrans->position().y : 12.0f;
    } else {
        MakeSpecialAndPassive(row);
        WallY = map && map->wallTrans ? map->wallTrans->position().y : -3.0f;
    }
    SetMaterial(false);
    // Enemies without a Born state fade in instead; units spawned by a skill appear at once.
    if (mData->campType == CampType::Enemy && !hasBorn && !derived) {
        std::vector<engine::SpriteRenderer*> sprites;
        for (auto& r : renderers)
            if (r) sprites.push_back(r.Get());
        if (shadow) sprites.push_back(shadow.Get());
        for (engine::SpriteRenderer* sprite : sprites) {
            // The sprite's own alpha is the target, so a half-transparent shadow ends
            // half-transparent: 128 becomes about 0.5. It is read before the next line zeroes it.
            const float alpha = sprite->color.a / 255.0f;
            // Hidden right away, since the tween starts only after its delay and the sprite would
            // show until then.
            sprite->color.a = 0;
            // The tween holds a handle and not the pointer, because the sprite may be gone before
            // the fade ends. Naming the game object as target lets OnRelease kill the tween.
            engine::Handle<engine::Component> held(sprite);
            engine::Tweens::Value(0.0f, alpha, Constants::BornAnimTime, [held](float a) {
                if (auto* sr = static_cast<engine::SpriteRenderer*>(held.Get())) sr->color = sr->color.WithAlpha(a);
            }).SetDelay(Constants::BornDalyTime).SetTarget(gameObject());
        }
    }
    NavigationSetUp();
    // Placed once more, so that the unit starts at its spawn point whatever the navigation set-up
    // did to the position.
    transform()->SetLocalPosition({x, y, -200});
    IsAttackTarget = false;
    SurvivalTime = 0;
    lastMovePos = {9999, 9999, 9999};
}

// Second step of the set-up, after Init: it relies on mData and on the wave row kept in row_. The
// King takes his skills from the player's equipment and the rage handed in, other units from their
// own row.
void ZombieObject::SetPropAndElite(int32_t propId, bool isElite, int32_t rage) {
    mData->SetPropAndElite(propId, isElite);
    gameObject()->SetName(mData->Name());
    BattleRoot& root = BattleRoot::Current();
    if (mData->minionType == MinionType::King) {
        if (AudioManager* audio = AudioManager::Instance()) audio->Play("kingSpawn", false, false);
        mData->equipData = root.Player().GetEquipPropertes();
        rageTriggerSkills.clear();
        for (const auto& [sid, levels] : mData->equipData.RageTriggerSkills)
            if (auto s = MakeSkill(sid, row_)) rageTriggerSkills.push_back(std::move(s));
        for (const BattleEquipPiece& piece : root.Player().GetDressedEquips()) {
            if (piece.part != static_cast<int32_t>(EquipPart::Weapon) || !piece.config) continue;
            if (piece.config->SkillId > 0) {
                // The weapon's skill takes the default slot. The old skill is parked in
                // initialSkill, not destroyed, so currectSkill, which Init pointed at it, still
                // refers to a living object. If the weapon's skill can't be created, the old one
                // moves back.
                initialSkill = std::move(defauleSkill);
                defauleSkill = MakeSkill(piece.config->SkillId, row_);
                if (!defauleSkill) defauleSkill = std::move(initialSkill);
            }
            if (piece.config->SpecialSkillId > 0) {
                specialSkill = MakeSkill(piece.config->SpecialSkillId, row_);
                // Rage lives in the skill object, so the amount handed in must be put into each
                // newly made special skill. The event then lets the display follow.
                if (specialSkill) specialSkill->rageNum = rage;
                if (EventManager* bus = EventManager::Instance()) bus->EmitKingStatusChange();
            }
            // One weapon decides: the first worn piece that is a weapon and has a config.
            break;
        }
    } else {
        const QuickType::Monster* m = mData->zombie;
        specialSkill = m->SpecialSkillId > 0 ? MakeSkill(m->SpecialSkillId, row_) : nullptr;
        specialSkill2 = m->SpecialSkillId2 > 0 ? MakeSkill(m->SpecialSkillId2, row_) : nullptr;
    }
    // Rebuilt for the King as well, from his own row; clearing first keeps the passives made in
    // Init from being doubled.
    passiveSkill.clear();
    passiveSkill2.clear();
    for (int32_t sid : mData->zombie->PassiveSkillId)
        if (auto s = MakeSkill(sid, row_)) passiveSkill.push_back(std::move(s));
    for (int32_t sid : mData->zombie->PassiveSkillId2)
        if (auto s = MakeSkill(sid, row_)) passiveSkill2.push_back(std::move(s));
}

// Runs after SetPropAndElite, as the King's starting rage needs the equipment data and the special
// skill made there; without that skill AddRageNum drops it.
void ZombieObject::OnReady() {
    if (defauleSkill) defauleSkill->OnReady();
    for (auto& s : passiveSkill) s->OnReady();
    for (auto& s : passiveSkill2) s->OnReady();
    if (mData && mData->minionType == MinionType::King) AddRageNum(mData->equipData.InitRage);
}

void ZombieObject::AddRageNum(int32_t n) {
    if (!specialSkill) return;
    // Summed in double and saturated, so a huge gain can't wrap round, then capped: were the
    // maximum 100, 90 plus 20 would store 100.
    specialSkill->rageNum = std::min(battle::SaturatingInt(static_cast<double>(specialSkill->rageNum) + n),
                                     Constants::KingRagePointMax);
    if (GameData* game = BattleRoot::Current().gameData) game->KingRagePoint = specialSkill->rageNum;
    if (EventManager* bus = EventManager::Instance()) bus->EmitKingStatusChange();
}

// Keeps a bar the unit already has, otherwise takes one from the pool. A pooled object without an
// HpBar component is destroyed and a bar is made in its place. If the pool hands out nothing, the
// unit goes without a bar.
void ZombieObject::SetUpHpBar() {
    if (!hpBar) {
        HpBar* bar = nullptr;
        if (engine::GameObject* go = unit_pools::Take(unit_pools::Kind::Other, kHpBarKey, transform())) {
            bar = go->GetComponent<HpBar>();
            if (!bar) {
                engine::Object::Destroy(go);
                bar = HpBar::Make(gameObject());
            }
        }
        hpBar = engine::Handle<HpBar>(bar);
    }
    if (HpBar* bar = hpBar.Get()) {
        // With a sheet height of 2.5, a body scaled 3 high puts the bar at 0.5 * 3 + 0.2 = 1.7. A
        // body 1 high would give 0.7 and is raised to 0.8. A sheet height below the result wins.
        float y = mData->zombie ? mData->zombie->HpHeight : 1.0f;
        // A drawn body puts the bar just over its head: the sheet's height stood a boss's bar above
        // the top of the screen where it comes in.
        if (engine::SpriteRenderer* body = mainSprite.Get(); body && body->transform() != transform())
            y = std::min(y, std::max(0.8f, 0.5f * std::fabs(body->transform()->localScale().y) + 0.2f));
        bar->transform()->SetLocalPosition({0, y, 0});
        bar->boss = mData->zombie && mData->zombie->TElite == 2;
        bar->Init(mData->mHp, mData->mHpMax);
        ShowHpBar(true);
    }
}

void ZombieObject::ShowHpBar(bool shown) {
    HpBar* bar = hpBar.Get();
    if (!bar) return;
    bar->gameObject()->SetActive(shown);
    hpBarShown_ = shown ? 1 : 0;
}

void ZombieObject::RefreshHpBar() {
    if (HpBar* bar = hpBar.Get()) bar->Refresh(mData->mHp, mData->mHpMax);
}

// The flash is switched by the `_Flash` property; passing false also puts back the material saved
// in Awake. Init calls it with false so that a reused unit does not start white.
void ZombieObject::SetMaterial(bool white) {
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        engine::SpriteRenderer* sprite = renderers[i].Get();
        if (!sprite) {
            engine::Log::Warning((mData && mData->zombie ? mData->zombie->Id.str() : std::string()) +
                                 " renderers exist null");
            continue;
        }
        // A white flash without a white material: tint the sprite instead.
        if (white) {
            // Alpha is kept, so a hit during the fade-in does not make the sprite pop to full
            // opacity.
            sprite->color = engine::Color{255, 255, 255, sprite->color.a};
            sprite->SetPropertyFloat("_Flash", 1);
        } else {
            // The index check covers renderers added after Awake, which have no saved material.
            if (i < rendererMatList.size() && rendererMatList[i]) sprite->sharedMaterial = rendererMatList[i];
            sprite->SetPropertyFloat("_Flash", 0);
        }
    }
}

// Every kind but FeiXing gets an agent. Without one, PauseMove and ResumeMove return at once, so a
// StopMove buff does not hold a FeiXing unit.
void ZombieObject::NavigationSetUp() {
    ChangeStatus(ZombieStatus::None);
    if (mData->minionType != MinionType::FeiXing) {
        // Releases the agent's earlier set-up before Init gives it the new radius and battle.
        RemoveFollowerEntity();
        // A reused object still carries the component from its last use, so it is looked for
        // before one is added.
        NavigationAgent* nav = gameObject()->GetComponent<NavigationAgent>();
        if (!nav) nav = gameObject()->AddComponent<NavigationAgent>();
        nav->Init(RealRadius, battle);
        nav->Stop();
        agent = engine::Handle<NavigationAgent>(nav);
    }
    ChangeStatus(hasBorn ? ZombieStatus::Born : ZombieStatus::Move);
}

// Also run on death and on release; it leaves the status at None even when the unit has no agent.
void ZombieObject::RemoveFollowerEntity() {
    ChangeStatus(ZombieStatus::None);
    if (NavigationAgent* nav = agent.Get()) {
        nav->Release();
        // The component stays on the pooled object and is set up again at the next Init.
    }
    agent.Reset();
}

// The agent holds its own copy of the speed, so this must follow a change to anything
// ZombieData::Speed() reads.
void ZombieObject::UpdateSpeed() {
    if (NavigationAgent* nav = agent.Get()) nav->SetSpeed(mData->Speed());
}

void ZombieObject::Update() {
    if (!mData) return;
    // Counted before the early return below, so the time runs on when no skill has work.
    SurvivalTime += engine::Time::deltaTime();
    if (!SkillFrameWork::Any()) return;  // no skill anywhere has work in its Update
    if (specialSkill) specialSkill->Update();
    if (specialSkill2) specialSkill2->Update();
    if (defauleSkill) defauleSkill->Update();
    for (auto& s : passiveSkill) s->Update();
    for (auto& s : passiveSkill2) s->Update();
}

void ZombieObject::LateUpdate() {
    if (!mData) return;
    engine::Vector3 p = transform()->position();
    // The root is held at z 0; the depth of a drawn body is set separately below.
    transform()->SetPosition({p.x, p.y, 0});
    if (engine::Transform* body = Body(); body != transform()) {
        const engine::Vector3 b = body->position();
        const float parentZ = transform()->parent() ? transform()->parent()->position().z : 0.0f;
        // Depth follows the height on the screen, so units overlap by row. The id adds a tiny
        // offset that keeps two units on the same row from flickering: id 142 adds 0.042.
        body->SetPosition({b.x, b.y, b.y + parentZ + static_cast<float>(mData->id % 100) * 0.001f});
    }
    // A dead unit stays on the field while it fades; without this check, one outside the area
    // would go through OnDead again.
    if (IsDead()) return;
    // An enemy may stand beside the frame and above it while it walks in.
    const engine::Vector3 at = transform()->position();
    if (BattleRoot::Current().area.Shows(at.x, at.y, mData->campType == CampType::Enemy)) return;
    // The King leaves with his hit points, so that he can be summoned again with them.
    if (mData->minionType != MinionType::King) mData->AddHp(battle::SaturatingInt(-2.0 * mData->mHpMax));
    OnDead(false);
}

// ---- hit points ----------------------------------------------------------------------------------

void ZombieObject::AddHp(int32_t n) {
    if (!mData) return;
    // The shield takes damage first. With 30 left, a hit of 50 returns -20: buff 10 is removed and
    // 20 goes on to the hit points. A hit of exactly 30 also removes the buff, and the hit points
    // then change by 0.
    if (n < 0 && mData->shield > 0) {
        const int32_t r = mData->AddShield(n);
        if (r > 0) return;
        RemoveBuff(static_cast<int32_t>(10));
        n = r;
    }
    mData->AddHp(n);
    if (specialSkill && specialSkill->skillId == 20341) specialSkill->RefreshHp(mData->mHp, mData->mHpMax);
    RefreshHpBar();
}

void ZombieObject::Heal(int32_t n) {
    AddHp(n);
    // The callback and the number shown get the amount asked for, even when the maximum lets less
    // through.
    if (onHeal) onHeal(*this, n);
    if (ZombieController* units = Units()) units->ShowHealNum(transform()->localPosition(), n);
}

// Only records the push for the movement code. RepelDelta scales its time: 0.5 makes it half as
// long again, -1 cancels it.
void ZombieObject::Repel(engine::Vector3 dir, float speed) {
    if (!mData) return;
    mData->repelDir = dir;
    mData->repelSpeed = speed;
    mData->repelTime = Constants::REPEL_TIME * (1 + (mData->zombie ? mData->zombie->RepelDelta : 0.0f));
}

void ZombieObject::AttributesChange(UnitType, MinionType mt, AttributeType at, float value) {
    if (!mData || mData->campType == CampType::Enemy) return;
    if (mt == mData->minionType) mData->Apply(at, value);
    // Movement speed is read straight from the attribute store by ZombieData::Speed(), so Apply
    // has nothing to store for it and pushing the speed to the agent is enough.
    UpdateSpeed();
}

// ---- buffs -------------------------------------------------------------------------------------

void ZombieObject::AddBuff(const BuffData& b) {
    if (!mData || IsDead()) return;
    const ConfigManager* config = BattleRoot::Current().Config();
    const QuickType::Buff* row = config ? config->GetBuff(b.id) : nullptr;
    if (!row) return;
    // A concealed unit refuses debuffs but still takes helpful buffs.
    if (Concealed() && row->Debuff == 1) return;
    if (IsImmune(b)) return;
    auto data = std::make_shared<BuffData>(b);
    // The running buff of the same id is taken off first and handed to TryStack, so the new one
    // can build on it.
    std::shared_ptr<BuffData> removed = RemoveBuff(b.id);
    data->TryStack(removed.get());
    engine::GameObject* go = unit_pools::Take(unit_pools::Kind::Buff, row->Prefab.str(), Body());
    go->transform()->SetLocalScale({1, 1, 1});
    // Init scales the root to 0.01 in z, so a child's offset has to be divided by that: -0.05 /
    // 0.01 = -5 locally, which comes out as -0.05 again. The check for 0 avoids a division by
    // zero.
    const float zScale = transform()->localScale().z != 0 ? transform()->localScale().z : 1.0f;
    const float spriteY = mainSprite ? mainSprite->transform()->localPosition().y : 0.0f;
    const float halfHeight = mainSprite ? mainSprite->bounds().size.y * 0.5f : 0.0f;
    // Pos 1 sits at the sprite's top edge, Pos 2 at the unit's own origin and other values at the
    // sprite's centre, each shifted by OffsetY.
    if (row->Pos == 1) go->transform()->SetLocalPosition({0, row->OffsetY + spriteY + halfHeight, -0.05f / zScale});
    else if (row->Pos == 2) go->transform()->SetLocalPosition({0, row->OffsetY, -0.1f});
    else go->transform()->SetLocalPosition({0, row->OffsetY + spriteY, -0.05f / zScale});
    // Buff 2 takes its size and an extra shift from the unit's row; the shift is added to the
    // place chosen above.
    if (row->Id == 2 && mData->zombie) {
        go->transform()->SetLocalScale({mData->zombie->ScaleX, mData->zombie->ScaleY, 0});
        const engine::Vector3 p = go->transform()->localPosition();
        go->transform()->SetLocalPosition({p.x + mData->zombie->PositionX, p.y + mData->zombie->PositionY, p.z});
    }
    // Called once the scale is final, since it adjusts the badge to the body it now hangs under
    // and an assignment afterwards would undo that.
    UnitTemplates::FitBuffBadge(go);
    BuffObject* buff = go->GetComponent<BuffObject>();
    if (!buff) buff = go->AddComponent<BuffObject>();
    // Records the key the object was taken from the pool with, so it can go back under the same
    // one.
    buff->poolKey = row->Prefab.str();
    buffObjects.emplace_back(buff);
    buff->Show(data, this);
}

std::shared_ptr<BuffData> ZombieObject::RemoveBuff(int32_t id) { return buff_list::Remove(buffObjects, id); }

void ZombieObject::RemoveBuff(BuffObject* buff) { buff_list::Forget(buffObjects, buff); }

// Each removal takes its object out of the list; an end buff that one of them chains onto a
// living unit stays.
void ZombieObject::RemoveAllBuff() { buff_list::RemoveAll(buffObjects); }

// Limits how long a unit can be held in total: with NumbMaxTime 3, buff 4 is refused once numbDt
// reaches 3. A limit of 0 means no immunity.
bool ZombieObject::IsImmune(const BuffData& b) {
    if (!mData || !mData->zombie) return false;
    const QuickType::Monster& m = *mData->zombie;
    switch (b.id) {
        case 4: return m.NumbMaxTime > 0 && mData->numbDt >= m.NumbMaxTime;
        case 3: return m.DizzMaxTime > 0 && mData->dizzDt >= m.DizzMaxTime;
        case 2: return m.IceMaxTime > 0 && mData->iceDt >= m.IceMaxTime;
        default: return false;
    }
}

bool ZombieObject::ContainsBuff(int32_t id) { return buff_list::Contains(buffObjects, id); }

int32_t ZombieObject::GetDebuffCount() {
    int32_t n = 0;
    for (const auto& handle : buffObjects)
        if (BuffObject* buff = handle.Get(); buff && buff->isDebuff) ++n;
    return n;
}

// Effects add to running sums, so several buffs can overlap. The unit's row scales the slowing
// ones: effect -0.4 with SlowDelta -0.5 changes speedDelta by -0.2. MagicShield is a share of the
// maximum: 0.2 of 500 adds a shield of 100.
void ZombieObject::OnBuffStartEffect(const std::string& name, const BuffData& b) {
    if (!mData) return;
    const QuickType::Monster* m = mData->zombie;
    const float e = b.effect;
    if (name == "SlowMove") {
        mData->speedDelta += e * (1 + (m ? m->SlowDelta : 0.0f));
        UpdateSpeed();
    } else if (name == "SlowAtk") {
        mData->cdDelta += e * (1 + (m ? m->SlowCdDelta : 0.0f));
    } else if (name == "MagicShield") {
        mData->AddShield(battle::RoundToInt(e * static_cast<float>(mData->mHpMax)));
    } else if (name == "HurtReduce") {
        mData->hurtReduce += e;
    } else if (name == "HurtReduceDelta") {
        mData->hurtReduceDelta += e;
    } else if (name == "UpAtk") {
        mData->atkAddition += e;
    } else if (name == "ExtraDamage") {
        mData->damageExtra += e;
    } else if (name == "WuDi") {
        mData->concealed = true;
    } else if (name == "StopMove") {
        PauseMove();
    } else if (name == "StopAnim") {
        PauseAnim();
    }
}

// Takes back what OnBuffStartEffect added, with the same effect and the same row factor; if the
// two formulas differ, a remainder stays on the unit after the buff ends. A new effect with a
// lasting change needs a branch in both.
void ZombieObject::OnBuffEndEffect(const std::string& name, const BuffData& b) {
    if (!mData) return;
    const QuickType::Monster* m = mData->zombie;
    const float e = b.effect;
    if (name == "SlowMove") {
        mData->speedDelta -= e * (1 + (m ? m->SlowDelta : 0.0f));
        UpdateSpeed();
    } else if (name == "SlowAtk") {
        mData->cdDelta -= e * (1 + (m ? m->SlowCdDelta : 0.0f));
    } else if (name == "MagicShield") {
        OnMagicShieldRemove();
    } else if (name == "HurtReduce") {
        mData->hurtReduce -= e;
    } else if (name == "HurtReduceDelta") {
        mData->hurtReduceDelta -= e;
    } else if (name == "UpAtk") {
        mData->atkAddition -= e;
    } else if (name == "ExtraDamage") {
        mData->damageExtra -= e;
    } else if (name == "WuDi") {
        mData->concealed = false;
    } else if (name == "StopMove") {
        ResumeMove();
    } else if (name == "StopAnim") {
        ResumeAnim();
    }
}

// Heal reads the effect as a share of the maximum, so 0.05 of 400 restores 20, while AddRage reads
// it as a plain number of points. Damage goes through the controller and not straight to AddHp.
void ZombieObject::OnBuffIntervalEffect(const std::string& name, const BuffData& b) {
    if (!mData) return;
    if (name == "Damage") {
        if (ZombieController* units = Units()) units->BuffHit(b.effect, this, b);
    } else if (name == "Heal") {
        Heal(battle::RoundToInt(b.effect * static_cast<float>(mData->mHpMax)));
    } else if (name == "AddRage") {
        AddRageNum(battle::RoundToInt(b.effect));
    }
}

void ZombieObject::OnBuffHit(int32_t damage) {
    // Iterates over a copy, because Heal runs a callback that may change the buff list.
    const std::vector<engine::Handle<BuffObject>> copy = buffObjects;
    for (const auto& handle : copy) {
        BuffObject* buff = handle.Get();
        if (!buff || !buff->buff || !buff->buffData) continue;
        for (const std::string& name : buff->buff->Effect) {
            if (name != "LifeSteal") continue;
            // Switching the object off and on restarts whatever it plays when enabled.
            buff->gameObject()->SetActive(false);
            buff->gameObject()->SetActive(true);
            // An effect of 0.1 on 200 damage heals 20.
            Heal(battle::SaturatingInt(static_cast<double>(buff->buffData->effect) * damage));
        }
    }
}

void ZombieObject::PauseMove() {
    if (!agent) return;
    StopAgent();
    // Only the first pause saves the status; a second one would save the None set below, and the
    // unit would never get its real state back.
    if (mData->moveStop <= 0) mData->lastStatus = mData->status();
    mData->moveStop += 1;
    ChangeStatus(ZombieStatus::None);
}

void ZombieObject::ResumeMove() {
    if (!agent) return;
    const int32_t before = mData->moveStop;
    mData->moveStop -= 1;
    // Pauses are counted: with two StopMove buffs, the end of the first leaves the unit standing
    // and the end of the second lets it go.
    if (before >= 2) return;
    engine::GameObject* arrow = BattleRoot::Current().Arrow();
    // A King whose arrow is still shown goes on to that point instead of returning to his earlier
    // state.
    if (mData->minionType == MinionType::King && arrow && arrow->activeSelf()) {
        const engine::Vector3 p = arrow->transform()->position();
        MoveTo({p.x, p.y, p.y + 200});
        return;
    }
    // The old target may have died or moved off during the pause, so a new one is looked for
    // before the agent sets off.
    RefreshTarget();
    if (NavigationAgent* nav = agent.Get()) {
        nav->Resume();
        nav->SetSpeed(mData->Speed());
    }
    ChangeStatus(mData->lastStatus);
}

// Counted like PauseMove, so overlapping StopAnim buffs hold the animation until the last one
// ends.
void ZombieObject::PauseAnim() {
    mData->animStop += 1;
    if (animator) animator->SetSpeed(0);
}

void ZombieObject::ResumeAnim() {
    const int32_t before = mData->animStop;
    mData->animStop -= 1;
    if (before <= 1 && animator) animator->SetSpeed(1);
}

void ZombieObject::OnMagicShieldRemove() {
    for (auto& s : passiveSkill) s->OnMagicShieldRemove();
    for (auto& s : passiveSkill2) s->OnMagicShieldRemove();
}

// ---- death -------------------------------------------------------------------------------------

void ZombieObject::FlashHit() {
    // A flash takes 0.1 seconds of white and 0.25 of rest, and hits within that time start no new
    // one, so rapid fire flickers and does not keep the unit white.
    if (hitFlash.IsRunning()) return;
    SetMaterial(true);
    engine::Handle<engine::Component> self(this);
    // The handle is passed as a parameter and not captured: a coroutine copies its parameters into
    // its frame, but captures live in the lambda object, which is gone after the first suspension.
    hitFlash = StartRoutine([](engine::Handle<engine::Component> me) -> engine::Routine {
        co_await engine::WaitForSeconds(0.1f);
        if (auto* z = static_cast<ZombieObject*>(me.Get())) z->SetMaterial(false);
        co_await engine::WaitForSeconds(0.25f);
    }(self));
}

// Expects the hit points to be lowered already. Returns true when the unit is dead or has no data.
// A self-kill gives neither flash nor experience; otherwise Exp 10 with expExtra 0.5 gives 15.
bool ZombieObject::OnHit(bool selfKill) {
    if (!mData) return true;
    if (!selfKill) FlashHit();
    if (!IsDead()) return false;
    OnDead(selfKill);
    if (!selfKill)
        if (GameData* game = BattleRoot::Current().gameData)
            game->AddExp(battle::RoundToInt((1 + game->propAttris.expExtra) *
                                            static_cast<float>(mData->zombie ? mData->zombie->Exp : 0)));
    return true;
}

void ZombieObject::OnDead(bool selfKill) {
    BattleRoot& root = BattleRoot::Current();
    // Agent and collider go first, so the dying unit neither walks on nor is found by its collider
    // during the fade.
    RemoveFollowerEntity();
    if (collider) collider->SetEnabled(false);
    RemoveAllBuff();
    UnBecomeAttackTarget();
    Play("die");
    StopAttackRoutine();
    hitFlash = {};
    ShowHpBar(false);
    const QuickType::Monster* m = mData->zombie;
    GameData* game = root.gameData;
    ZombieController* units = Units();
    IBattlePlayer& player = root.Player();
    // Kills are counted for enemies only; the player's own units skip straight to the passives and
    // the clean-up.
    if (mData->campType == CampType::Enemy && m) {
        player.CountEnemyKill();
        if (m->TElite == 1) {
            player.DoneTaskType(TaskType::KillZombie, 1);
        } else if (m->TElite == 2) {
            if (AudioManager* audio = AudioManager::Instance()) audio->Vibrate(1, 1);
            if (game) game->WaveKillBoss = true;
            player.AddBossKillCount(m->Id.str());
            player.DoneTaskType(TaskType::KillBoss, 1);
            if (!selfKill && game && game->KingStatus == KingStatus::Stay && root.Screens().HasGameHud())
                root.Screens().PlayFlySummonPointAnim(5, transform()->position(), [] {
                    if (GameData* g = BattleRoot::Current().gameData) g->AddKingSummonPoint(1);
                });
            // On the last wave the card choice opens only while enough enemies remain for a new
            // card to matter; on earlier waves the player's level alone decides.
            const bool open = player.level() > Constants::BOSS_DEAD_CHOOSE_LEVEL_OPEN &&
                              (!units || !units->IsLastWave() ||
                               units->ZombieCount() > Constants::BOSS_DEAD_LAST_CHOOSE_ENEMY_COUNT_LIMIT);
            if (open && GameLanuch::bossChooseCardConfig.Open)
                if (UIManager* ui = UIManager::Instance()) ui->OpenUI("UIKillBossChoose", {});
        } else {
            player.DoneTaskType(TaskType::KillZombie, 1);
            if (game && game->KingStatus == KingStatus::Stay) {
                constexpr int32_t kSummonPointTutorial = 7;
                // The base ratio plus the player's bonus gives the chance of a drop. Stages below
                // 3 never drop, and stage 3 drops for certain in its first wave until the tutorial
                // is done.
                float p = Constants::SummonPointDropBaseRatio + player.AddSummonPointDropRatio();
                if (root.level < 3) p = 0;
                else if (root.level == 3 && units && units->curWave() <= 1 && !player.CheckTutorial(kSummonPointTutorial))
                    p = 1;
                // No draw where nothing can drop (the first stages), so their battles keep their course.
                if (!selfKill && p > 0 && p > battle.Random().Value()) {
                    if (root.Screens().HasGameHud())
                        root.Screens().PlayFlySummonPointAnim(1, transform()->position(), [] {
                            // GameData is looked up again when the animation calls back, because
                            // the battle may be over by then.
                            if (GameData* g = BattleRoot::Current().gameData) g->AddKingSummonPoint(1);
                        });
                    if (!player.CheckTutorial(kSummonPointTutorial)) {
                        // Recorded at the first drop, so the certain drop above ends as soon as
                        // CheckTutorial reports it.
                        player.FinishTutorial(kSummonPointTutorial);
                        if (UIManager* ui = UIManager::Instance()) ui->OpenUI("Tutorial7_0", {});
                    }
                }
            }
        }
    }
    // Taken once, so all passives act from the same spot even if one of them moves the unit.
    const engine::Vector3 at = transform()->position();
    for (auto& s : passiveSkill) s->OnDead(at);
    for (auto& s : passiveSkill2) s->OnDead(at);
    // A unit killed under a StopAnim pause would otherwise stand frozen instead of playing "die".
    ResumeAnim();
    // The fade runs on game time: it stands still while the battle is paused.
    engine::Handle<engine::Component> self(this);
    // Leaves time for the death animation before the controller takes the unit out. The handle
    // covers an object destroyed meanwhile, and the target lets OnRelease cancel the call if the
    // unit is released sooner.
    engine::Tweens::Delay(1.5f, [self] {
        auto* me = static_cast<ZombieObject*>(self.Get());
        if (!me) return;
        if (ZombieController* c = me->Units()) c->RemoveZombie(me);
    }).SetTarget(gameObject());
    // The prop counts the minions it has in the field; an elite is in both counts, so it lowers
    // both.
    if (mData->propId > 0 && root.boardController)
        if (PropObject* prop = root.boardController->GetProp(mData->propId); prop && prop->propData) {
            prop->propData->minionNum -= 1;
            if (mData->elite) prop->propData->eliteNum -= 1;
        }
}

// ---- release -------------------------------------------------------------------------------------

void ZombieObject::OnRelease() {
    // A released unit takes no new buff: end its buffs without their chained end buffs.
    const std::vector<engine::Handle<BuffObject>> copy = buffObjects;
    // Walks a copy, because removing a buff takes its object out of buffObjects.
    for (const auto& handle : copy)
        if (BuffObject* buff = handle.Get()) buff->Remove(false);
    buffObjects.clear();
    StopAllRoutines();
    // Ends the fade-in and the delayed removal from OnDead, which would otherwise act on this
    // object after it has been handed out again.
    engine::Tweens::Kill(gameObject());
    rageTriggerSkills.clear();
    atkCoroutine = {};
    hitFlash = {};
    RemoveFollowerEntity();
    // The skills are told of the removal but stay in their slots until the next set-up replaces
    // them.
    ForEachSkill([](BaseSkill& s) { s.OnRemove(); });
    if (engine::GameObject* marker = attackTarget.Get())
        unit_pools::Give(unit_pools::Kind::Other, kAttackTargetKey, marker);
    // The marker belongs to the pool again, so the handle is dropped before another unit takes it.
    attackTarget.Reset();
}
