/*
 * Reads the legacy save text into an OldUserData whose fields start at their defaults. Parse
 * checks the nesting depth, parses the JSON, then copies the members by name, most of them through
 * ReadMember and two maps through MergeMember. Any standard exception on the way ends in a single
 * failure result, so a caller gets a whole object or none.
 */
#include "player/OldUserData.h"

#include "engine/JsonLimits.h"

namespace {

using Json = ServerBaseData::Json;

// Lays the text's entries over those already in `map`. A text holding only Atk = 5 for `talentLv`
// leaves WallHp and Hp at 0, where a plain read would lose them.
template <class Map>
void MergeMember(const Json& in, const char* name, Map& map) {
    const auto it = in.find(name);
    if (it == in.end() || it->is_null()) return;
    // The whole member is converted before `map` is touched, so a bad entry throws without leaving
    // a half-merged map.
    Map incoming = it->template get<Map>();
    for (auto& [key, value] : incoming) map[key] = value;
}

}  // namespace

std::optional<OldUserData> OldUserData::Parse(const std::string& text, std::string* error) {
    try {
        // Depth is checked on the raw text, ahead of the parser, so that deeply nested input is
        // refused before any parsing work.
        if (engine::JsonNestsTooDeep(text)) throw std::invalid_argument("the legacy save nests too deep");
        const Json in = Json::parse(text);
        if (!in.is_object()) throw std::invalid_argument("the legacy save is not a JSON object");
        OldUserData d;
        using savejson::ReadMember;
// The C++ member name doubles as the JSON key, odd spelling and capitals included. Renaming a
// field here would stop old saves from filling it.
#define KEEPLINE_OLD(member) ReadMember(in, #member, d.member);
        KEEPLINE_OLD(level) KEEPLINE_OLD(wave) KEEPLINE_OLD(challengeLevel) KEEPLINE_OLD(challengeWave)
        KEEPLINE_OLD(battleTimeScale) KEEPLINE_OLD(passRewardId) KEEPLINE_OLD(talentExp)
        KEEPLINE_OLD(talentRewardMaxExp) KEEPLINE_OLD(talentStage) KEEPLINE_OLD(talentManorRewardTime)
        KEEPLINE_OLD(talentManorRewardGemTime)
        MergeMember(in, "talentLv", d.talentLv);
        KEEPLINE_OLD(tutorial) KEEPLINE_OLD(playedStage) KEEPLINE_OLD(moneys) KEEPLINE_OLD(FacilityUpgradeUseUniShard)
        KEEPLINE_OLD(musicOpen) KEEPLINE_OLD(soundOpen) KEEPLINE_OLD(vibrateOpen) KEEPLINE_OLD(lastCalcPowerTime)
        KEEPLINE_OLD(powerElapsedTime) KEEPLINE_OLD(stageRewardDoubleCount) KEEPLINE_OLD(videoExchangePowerRemainCount)
        KEEPLINE_OLD(diamondExchangePowerRemainCount) KEEPLINE_OLD(everydayExchangePowerRemainCount)
        KEEPLINE_OLD(bagCardRvCount) KEEPLINE_OLD(lastLoginTime) KEEPLINE_OLD(equipSort) KEEPLINE_OLD(luckyCredits)
        KEEPLINE_OLD(luckyStage) KEEPLINE_OLD(luckyFreeCount) KEEPLINE_OLD(luckyFreeRatio) KEEPLINE_OLD(luckyStatus)
        KEEPLINE_OLD(luckyNextUpdateTime) KEEPLINE_OLD(luckyTopicIndex) KEEPLINE_OLD(storeFacilityVideoCount)
        KEEPLINE_OLD(storeEquipVideoCount) KEEPLINE_OLD(storeEquipMainCount) KEEPLINE_OLD(openBagCardCount)
        KEEPLINE_OLD(battleSpeedEndTime) KEEPLINE_OLD(battleSpeedRemainCount) KEEPLINE_OLD(LevelAttemptCount)
        MergeMember(in, "cards", d.cards);
        KEEPLINE_OLD(skins) KEEPLINE_OLD(equipDatas) KEEPLINE_OLD(dressedEquips) KEEPLINE_OLD(dressedSkins)
        KEEPLINE_OLD(collects) KEEPLINE_OLD(facilityLevel) KEEPLINE_OLD(everydayStoreBuyTime)
        KEEPLINE_OLD(everyWeekStoreBuyState) KEEPLINE_OLD(everyMonthStoreBuyState) KEEPLINE_OLD(passStatus)
        KEEPLINE_OLD(passOpened) KEEPLINE_OLD(chapterPack) KEEPLINE_OLD(relicsTalentUnlocked)
        KEEPLINE_OLD(relicsTalentClassLevel) KEEPLINE_OLD(MoneyPackIds) KEEPLINE_OLD(gift3D) KEEPLINE_OLD(gift3DStatus)
        KEEPLINE_OLD(firstChargeIds)
#undef KEEPLINE_OLD
        return d;
    } catch (const std::exception& e) {
        // `error` is optional and is written only on failure. The partly filled object is dropped
        // with the exception.
        if (error) *error = e.what();
        return std::nullopt;
    }
}
