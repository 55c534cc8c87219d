/*
 * Gives a brand-new player what the member initialisers cannot: a random name, starting skins and
 * equipment, and the manor clocks. Equipment and clocks need ConfigManager; without a loaded
 * configuration no piece is given and the clocks stay at -1. Starting an account also sends its
 * profile, through SendProfile when that is set, else through NakamaManager.
 */
#include "player/ServerRecords.h"

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/UtilsText.h"
#include "engine/Random.h"
#include "online/NakamaManager.h"

void ServerAccountData::UpdatePlayerProfile(const std::string& name, int32_t headId, int32_t frameId) {
    const std::string head = std::to_string(headId);
    const std::string frame = std::to_string(frameId);
    // The hook wins over the manager; with neither, the profile is dropped without a log entry.
    if (SendProfile) {
        SendProfile(name, head, frame);
    } else if (auto manager = NakamaManager::Instance()) {
        manager->UpdatePlayerProfile(name, head, frame, nullptr, nullptr);
    }
}

void ServerAccountData::InitFromDefaults() {
    std::string name = "Player";
    // The alphabet has 62 characters, indexes 0 to 61, so this bound must change together with
    // chars.
    for (int i = 0; i < 6; ++i) name += chars[engine::Random::Range(0, 62)];
    userName = name;
    UpdatePlayerProfile(name, userHeadId, userFrameId);
}

void ServerTalentData::InitFromDefaults() {
    // The manor pays from the first start when experience 0 already reaches a manor level.
    const ConfigManager* config = ConfigManager::Instance();
    if (config && config->GetManorLevelByExp(0) > 0) {
        talentManorRewardTime = Utils::GetTime();
        talentManorRewardGemTime = Utils::GetTime();
    }
}

void ServerSettingData::InitFromDefaults() { vibrateOpen = false; }

SaveMap<PrivilegeCardType, PrivilegeCard> ServerPurchaseData::DefaultCards() {
    SaveMap<PrivilegeCardType, PrivilegeCard> cards;
    cards[PrivilegeCardType::EveryDay] = PrivilegeCard{0, -1, false};
    return cards;
}

void ServerEquipData::InitFromDefaults() {
    int32_t key = 1;
    if (const ConfigManager* config = ConfigManager::Instance()) {
        for (int templateId : Constants::GameInitEquipList) {
            std::optional<EquipData> item = config->GetEquipByTemplateId(templateId);
            // The id advances only for a piece that was found: if the second of three templates is
            // missing, the others get ids 1 and 2, with no gap.
            if (!item) continue;  // a template the configuration lacks
            item->id = key;
            equipDatas[key] = *item;
            ++key;
        }
    }
}

void ServerSkinData::InitFromDefaults() {
    // Every skin worn below has to be in this list; 100 is owned but not worn.
    skins = {1, 100, 101, 201, 301, 701};
    dressedSkins[SkinPos::Suit] = 1;
    dressedSkins[SkinPos::Head] = 101;
    dressedSkins[SkinPos::Back] = 201;
    dressedSkins[SkinPos::Weapon] = 301;
    dressedSkins[SkinPos::Face] = 701;
}
