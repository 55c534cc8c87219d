// The unit controller's second half: a unit leaving the field, the kill rewards, the end of a
// wave (pause, shelf, interest, wave reward, heals) and the win, and the token exchange.
#include <algorithm>

#include "battle/BattleMath.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/PropObject.h"
#include "battle/cards/SkillController.h"
#include "battle/rules/ZombieController.h"
#include "battle/skills/BaseSkill.h"
#include "battle/units/PropUnit.h"
#include "battle/units/UnitPools.h"
#include "battle/units/ZombieObject.h"
#include "config/ConfigManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/RandomSource.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "platform/CorvaneBrume.h"
#include "player/BattleRewards.h"
#include "player/UserData.h"

namespace {

// Adds in double and converts back with saturation, so a large total cannot wrap around in
// int32_t.
void AddTo(MoneyMap& map, int32_t id, int32_t amount) {
    auto it = map.find(id);
    if (it == map.end())
        map.insert_or_assign(id, amount);
    else
        it->second = battle::SaturatingInt(static_cast<double>(it->second) + amount);
}

bool IsExchangeable(int32_t id) { return Constants::MoneyExchange.count(id) != 0; }

// The text is ignored; listeners get the same King status event whatever is passed.
void Notify(const char* what) {
    (void)what;
    if (EventManager* bus = EventManager::Instance()) bus->EmitKingStatusChange();
}

}  // namespace

// Takes a unit off the field. An id that is not in zombies returns at once, so a second call
// cannot pay or count the unit twice. Everything needed later is copied first, because the object
// goes back to the pool halfway through.
void ZombieController::RemoveZombie(ZombieObject* unit) {
    if (!unit || !zombies.contains(unit->id())) return;
    BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    const bool king = unit->minionType() == MinionType::King;
    const CampType camp = unit->campType();
    const bool derived = unit->Data() && unit->Data()->Derived;
    const bool resurrected = unit->Data() && unit->Data()->Resurrection;
    const float rebornRate = unit->Data() ? unit->Data()->equipData.ResurrectionHpRate : 0.0f;
    const engine::Vector3 at = unit->GetPos();
    // The reward is read from the unit's record and so must come before OnRelease. It does not
    // depend on the unit having died, whereas the kill count on the next line does.
    if (camp != CampType::Player && !derived) GetReward(unit);
    if (camp == CampType::Enemy && unit->IsDead()) ++waveKilled;
    unit->OnRelease();
    // The unit must be out of the map before CheckWaveFinished runs below, or the last enemy would
    // still stand in the way of the wave's end.
    zombies.erase(unit->id());
    if (king)
        if (engine::GameObject* arrow = root.Arrow()) arrow->SetActive(false);
    const std::string key = unit->GetMonster() ? unit->GetMonster()->MId.str() : std::string();
    unit_pools::Give(unit_pools::Kind::Unit, key, unit->gameObject());
    if (camp != CampType::Player) {
        CheckWaveFinished();
        return;
    }
    if (!king || !game) return;
    // A King who leaves with health remaining can be summoned again. One without health is reborn
    // once if his equipment allows it, and otherwise counts as dead.
    if (game->mKingHp > 0) {
        game->KingStatus = KingStatus::CanSummon;
    } else if (!resurrected && rebornRate > 0) {
        // A rate of 0.3 with a maximum of 1000 brings him back with 300. The rage points carry
        // over, and the last argument marks him as resurrected.
        const int32_t hp = battle::RoundToInt(rebornRate * static_cast<float>(game->KingHpMax()));
        const ConfigManager* config = root.Config();
        ZombieObject* reborn =
            Summon(config ? config->GetZombie("k1") : nullptr, false, at.x, at.y, 0, hp, game->KingRagePoint, true);
        // Dressing comes first, so the rebirth buffs are read from equipData as it stands
        // afterwards.
        if (reborn && dressKing) dressKing(*reborn);
        if (reborn && reborn->Data())
            for (const Structure::BuffSeed& s : reborn->Data()->equipData.GetRebornBuffDatas())
                if (s.id >= 1 && Random().Value() < s.ratio)
                    reborn->AddBuff(BuffData(s.id, s.ratio, s.time, s.effect, s.interval));
    } else {
        game->KingStatus = KingStatus::Dead;
    }
    Notify("king");
}

// Books the kill rewards of one unit. Exchangeable tokens go into exchanges and wait for
// SettleExchanges, the rest goes straight into rewards. A unit without a configuration row pays
// nothing.
void ZombieController::GetReward(ZombieObject* unit) {
    const ZombieData* data = unit ? unit->Data() : nullptr;
    const QuickType::Lm1* row = data ? data->lm1 : nullptr;
    if (!row) return;
    const BattleRoot& root = BattleRoot::Current();
    const GameData* game = root.gameData;
    const double wx = 1.0 + (game ? game->propAttris.winExtra : 0.0f);
    const QuickType::StageProperty* stage = Stage();
    const double f = stage ? stage->RewardsF : 1.0, f1 = stage ? stage->RewardsF1 : 1.0;
    // The two lists run in parallel, the amount at i belonging to the id at i. An amount of 10
    // with a stage factor of 1.5 and a winExtra of 0.2 pays 18.
    auto pay = [&](const QuickType::List<int32_t>& ids, const QuickType::List<int32_t>& nums, double factor,
                   const char* column) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const int32_t n = battle::ConfigAt(nums, i, "Lm1", row->Id, column);
            const int32_t amount = battle::RoundToInt(wx * (factor * n));
            AddTo(IsExchangeable(ids[i]) ? exchanges : rewards, ids[i], amount);
        }
    };
    pay(row->Rewards, row->RewardsNum, f, "rewardsNum");
    pay(row->Rewards1, row->RewardsNum1, f1, "rewardsNum1");
    // The third list pays only in a challenge and only beyond the recorded wave: with a record of
    // 5, wave 6 pays and wave 5 does not. It takes no stage factor and skips the exchange sorting.
    if (root.BattleType == EBattleType::Challenge && root.Player().challengeWave() < wave_)
        for (std::size_t i = 0; i < row->Rewards2.size(); ++i)
            AddTo(rewards, row->Rewards2[i],
                  battle::RoundToInt(wx * battle::ConfigAt(row->RewardsNum2, i, "Lm1", row->Id, "rewardsNum2")));
}

void ZombieController::AddReward(int32_t moneyId, int32_t amount) { AddTo(rewards, moneyId, amount); }

// Called when a unit outside the player's camp leaves. It ends the wave, or the battle after the
// last one, once the field is empty and the spawn timeline is done.
void ZombieController::CheckWaveFinished() {
    auto rows = waveZombie.find(wave_);
    const std::size_t rowCount = rows == waveZombie.end() ? 0 : rows->second.size();
    auto max = waveMaxTime.find(wave_);
    const float last = max == waveMaxTime.end() ? 0.0f : max->second;
    // An empty field is not enough, since more units may be due. Both the time of the last spawn
    // and the number of summoned rows must be reached; a wave without entries needs 0 of each.
    const bool timelineDone = waveTime >= last && summoned.size() >= rowCount;
    if (ZombieCount() != 0 || !timelineDone) return;
    BattleRoot& root = BattleRoot::Current();
    // The number of entries serves as the last wave number, which relies on waves being keyed from
    // 1 without gaps. A win returns here, so WaveFinished does not run for the last wave.
    if (wave_ >= static_cast<int32_t>(waveZombie.size())) {
        isWin = true;
        Report(WaveSummary());
        Report("analytics: none at the last wave (the battle's end reports it)");
        root.Flow().GameWin();
        return;
    }
    if (GameData* game = root.gameData) {
        // The King's state must be saved before WaveFinished clears the units. A WaveHp of 0.1
        // with a maximum of 500 stores 50 to be added. If no King is on the field, the values
        // saved earlier stay.
        const std::vector<ZombieObject*> kings = GetZombieObjectsByConfigId("k1");
        if (!kings.empty() && kings.front()->Data()) {
            ZombieObject* king = kings.front();
            game->KingHp(king->Data()->mHp);
            game->KingWaveAddHp =
                battle::RoundToInt(king->Data()->equipData.WaveHp * static_cast<float>(king->Data()->mHpMax));
            game->Resurrection = king->Data()->Resurrection;
            if (king->specialSkill) game->KingRagePoint = king->specialSkill->rageNum;
            game->KingStatus = KingStatus::CanSummon;
            Notify("king");
        }
    }
    WaveFinished(false);
}

// Closes the wave and prepares the pause before the next one. With restore the wall's health is
// put back and the wave number stays, so the same wave is played again.
void ZombieController::WaveFinished(bool restore) {
    BattleRoot& root = BattleRoot::Current();
    IBattlePlayer& player = root.Player();
    GameData* game = root.gameData;
    // The summary reads the counters that the next line resets. The analytics below likewise need
    // wave_ before it is raised.
    Report(WaveSummary());
    waveSpawned = waveKilled = 0;
    player.SaveStageRecord();
    CorvaneBrume::AddLUMOSessionContextParameter("macro_level", root.level);
    CorvaneBrume::AddLUMOSessionContextParameter("is_last_wave", wave_ == MaxWaveNumber());
    CorvaneBrume::AddLUMOSessionContextParameter("wave", wave_);
    const std::string mode = root.level < player.level() ? "normal_replay" : "normal";
    CorvaneBrume::AddLUMOSessionContextParameter("mode", mode);
    SdkContext context;
    context.emplace_back("attempt_count", player.GetLevelAttemptCount(root.level));
    context.emplace_back("hero_used", player.GetTrackInfo());
    context.emplace_back("facility_level",
                         root.boardController ? root.boardController->GetPropLevelTrackJson() : std::string("{}"));
    context.emplace_back("custom_nb_reroll", root.Screens().RerollCount());
    context.emplace_back("custom_nb_slot", root.Screens().BuySlotCount());
    CorvaneBrume::OnGameFinished(true, static_cast<float>(wave_), std::to_string(root.level), context);
    Report("analytics: context macro_level=" + std::to_string(root.level) +
           " is_last_wave=" + (wave_ == MaxWaveNumber() ? "true" : "false") + " wave=" + std::to_string(wave_) +
           " mode=" + mode + "; OnGameFinished(won, score " + std::to_string(wave_) + ")");
    if (AudioManager* audio = AudioManager::Instance()) audio->Play("ui_wave", false, false);
    // A negative time keeps the timeline check in CheckWaveFinished false, so units removed by the
    // clean-up on the next line cannot finish the wave a second time.
    waveTime = -1;
    RecyleMinion();
    root.Flow().PauseGame();
    if (root.boardController) root.boardController->ClearStatus();
    if (game) {
        if (restore) {
            game->RestoreHp();
        } else {
            // The health is cached before the heals at the end of this method, so a later
            // RestoreHp does not bring those back.
            game->CacheHp();
            wave_ += 1;
        }
    } else if (!restore) {
        wave_ += 1;
    }
    // CheckWaveFinished compares the size of this set with the rows of the current wave. Entries
    // left over would let the next wave end too early.
    summoned.clear();
    if (engine::GameObject* arrow = root.Arrow()) arrow->SetActive(false);
    const SkillController* skills = root.skillController;
    IRandomSource& random = Random();
    const float extraItem = skills ? skills->GetFuncAttr("AddWavePropNum") : 0.0f;
    // The skill value is a chance of one extra item: 0.3 adds it when the roll is below 0.3.
    const int32_t items = Constants::GameWaveFinishRandomCount + (extraItem > random.Value() ? 1 : 0);
    EditPropController::RandomThings(items);
    int32_t interest = 0, waveGold = 0;
    if (game) {
        const float rate = skills ? skills->GetFuncAttr("AddWaveInterestRate") : 0.0f;
        // Interest is taken on the gold held before the wave reward is added, and it is capped. A
        // rate of 0.05 on 400 gold gives 20, or the maximum if that is lower.
        interest =
            std::min(battle::RoundToInt(rate * static_cast<float>(game->mGold)), Constants::AddWaveInterestRateMaxNum);
        game->AddGold(interest, "ingame");
        const ConfigManager* config = root.Config();
        // After a normal end wave_ already names the next wave, so wave_ - 1 is the one just
        // finished: after wave 3, wave_ is 4 and row 3 is asked for.
        const QuickType::Reward* row = config ? config->GetWaveReward(wave_ - 1) : nullptr;
        waveGold = row ? battle::RoundToInt((player.AddWaveReward() + 1) * static_cast<float>(row->Gold)) : 0;
        game->AddGold(waveGold, "talent add");
    }
    if (UIManager* ui = UIManager::Instance()) ui->OpenUI("UIEdit", {true});
    if (game) {
        const float shieldHeal = skills ? skills->GetFuncAttr("AddShieldToHeal") : 0.0f;
        // The heal is a share of the shield left over, so it must be worked out before
        // ClearShield. A shield of 80 at 0.25 heals 20, and a result below 1 is skipped.
        const int32_t h = battle::RoundToInt(shieldHeal * static_cast<float>(game->shield));
        if (h >= 1) game->AddHp(h);
        const int32_t t = battle::RoundToInt(player.AddWallHpByWaveEnd() * static_cast<float>(game->mHpMax));
        if (t >= 1) game->AddHp(t);
        game->ClearShield();
    }
    // Progress is stored separately for challenge and normal play. After a normal end the stored
    // number is the wave to play next.
    if (root.BattleType == EBattleType::Challenge)
        player.SetChallengeWave(wave_);
    else
        player.SetWave(wave_);
    Report("wave end: items " + std::to_string(items) + ", interest " + std::to_string(interest) + ", wave gold " +
           std::to_string(waveGold) + (restore ? " (replayed after a revive)" : ""));
}

std::string ZombieController::WaveSummary() const {
    const GameData* game = BattleRoot::Current().gameData;
    auto list = [](const MoneyMap& map) {
        std::string text = "{";
        // The text starts with the brace, so a size above 1 means that an entry is already there
        // and a comma is needed.
        for (const auto& [id, amount] : map)
            text += (text.size() > 1 ? ", " : "") + std::to_string(id) + ": " + std::to_string(amount);
        return text + "}";
    };
    return "wave " + std::to_string(wave_) + ": spawned " + std::to_string(waveSpawned) + ", killed " +
           std::to_string(waveKilled) + ", wall " +
           (game ? std::to_string(game->mHp) + "/" + std::to_string(game->mHpMax) : "-") + ", gold " +
           (game ? std::to_string(game->mGold) : "-") + ", rewards " + list(rewards) + ", exchanges " + list(exchanges);
}

void ZombieController::ExchangeMoney(const MoneyMap& exchanges, MoneyMap& rewards) {
    if (const UserData* user = UserData::Current()) BattleRewards::ExchangeMoney(*user, exchanges, rewards);
}

// Converts the collected tokens into rewards, then empties the token map so that a second call
// cannot convert the same tokens again.
void ZombieController::SettleExchanges() {
    ExchangeMoney(exchanges, rewards);
    exchanges.clear();
}

// The rage goes to living Kings on the field; with none there it is dropped. The position is not
// used.
void ZombieController::AddKingRage(int32_t amount, engine::Vector3) {
    for (ZombieObject* king : GetZombieObjectsByConfigId("k1"))
        if (!king->IsDead()) king->AddRageNum(amount);
}

// The money id decides who gets the buff: 20 and 21 a random minion, 17 and 18 a random prop.
// Other ids do nothing, and so does an empty field or board.
void ZombieController::FlyRelicBuff(int32_t moneyId, const BuffData& buff, engine::Vector3) {
    if (moneyId == 20 || moneyId == 21)
        if (ZombieObject* unit = RandomMinion()) unit->AddBuff(buff.Clone());
    if (moneyId == 17 || moneyId == 18)
        if (GameController* board = BattleRoot::Current().boardController)
            if (PropObject* prop = board->RandomProp()) AddPropBuff(*prop, buff.Clone());
}

void ZombieController::AddPropBuff(PropObject& prop, const BuffData& buff) { PropUnit::Of(prop)->AddBuff(buff); }

// Gives buffs to at most count placed props, in the order of the board's map. Any camp but the
// player's, or a count of 0 or less, changes nothing.
void ZombieController::BuffPlacedProps(CampType camp, bool buildingsOnly, int32_t count,
                                       const std::vector<Structure::BuffSeed>& seeds) {
    GameController* board = BattleRoot::Current().boardController;
    if (!board || count <= 0 || camp != CampType::Player) return;
    IRandomSource& random = Random();
    int32_t counted = 0;
    for (const auto& [id, handle] : board->props) {
        if (counted >= count) break;
        PropObject* p = handle.Get();
        if (!p || !p->propData || p->propData->IsFree()) continue;
        if (buildingsOnly &&
            (!p->propData->prop || p->propData->prop->Type != static_cast<int32_t>(PropType::Building)))
            continue;
        // A prop counts as soon as it qualifies, even if every seed then fails its roll. Props
        // skipped above do not use up the count.
        ++counted;
        for (const Structure::BuffSeed& seed : seeds)
            if (seed.id >= 1 && random.Value() < seed.ratio)
                AddPropBuff(*p, BuffData(seed.id, seed.ratio, seed.time, seed.effect, seed.interval));
    }
}

// The King called from the HUD stands before the wall, as the HUD's summon button places him.
void ZombieController::SummonKing(int32_t hp, int32_t rage, bool resurrection) {
    const ConfigManager* config = BattleRoot::Current().Config();
    // Health, rage and the resurrection flag come from the caller, so a King saved at the end of a
    // wave can return as he was. Like the reborn King he is dressed after being summoned.
    ZombieObject* king = Summon(config ? config->GetZombie("k1") : nullptr, false, 0, -3.6f, 0, hp, rage, resurrection);
    if (king && dressKing) dressKing(*king);
}

// Returns a copy, so later rewards do not show up in it. Tokens still waiting in exchanges are
// missing until SettleExchanges has run.
std::vector<std::pair<int32_t, int32_t>> ZombieController::Rewards() const {
    std::vector<std::pair<int32_t, int32_t>> list;
    for (const auto& [id, amount] : rewards) list.emplace_back(id, amount);
    return list;
}
