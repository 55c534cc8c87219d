/*
 * Keeps the pointer to the running battle's root and answers for seams left unset. Current falls
 * back to one shared null root, and Player, Screens, Ads, Snapshot and Flow to default objects of
 * their interfaces, so callers get a reference without testing for null.
 */
#include "battle/BattleRoot.h"

#include "battle/cards/SkillController.h"
#include "config/ConfigHooks.h"
#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "core/RandomSource.h"

namespace {

BattleRoot& NullRoot() {
    static BattleRoot root;
    return root;
}
BattleRoot* g_current = nullptr;

}  // namespace

int32_t IBattlePlayer::GetWorkerNum() const { return Constants::StartWorkerNum; }

int32_t IBattlePlayer::GetFacilitySelectSkin(int32_t propId) {
    const ConfigManager* config = BattleRoot::Current().Config();
    return config ? config->GetPropDefaultSkinId(propId) : 0;
}

BattleRoot& BattleRoot::Current() { return g_current ? *g_current : NullRoot(); }

BattleRoot* BattleRoot::Installed() { return g_current; }

// The root is not owned, so it must stay alive until another or null is installed. The hooks
// capture nothing and ask Current at each call, so they follow later installs.
void BattleRoot::Install(BattleRoot* root) {
    g_current = root;
    ConfigHooks::skillAttributes = [](std::string_view name) -> const std::vector<Structure::AttributeValue>* {
        const SkillController* controller = BattleRoot::Current().skillController;
        return controller ? controller->FindAttribute(name) : nullptr;
    };
    ConfigHooks::unitRandom = [] { return BattleRoot::Current().Random().Value(); };
}

void BattleRoot::AttackTargetId(int32_t id) {
    // The null root is shared by the whole process, so a mark kept there would carry over between
    // battles.
    if (this == &NullRoot()) return;
    attackTargetId = id;
    // Runs after the id is stored, so the hook can read the new mark.
    if (attackTargetChanged) attackTargetChanged();
}

IBattlePlayer& BattleRoot::Player() const {
    static IBattlePlayer fresh;
    return userData ? *userData : fresh;
}

IBattleScreens& BattleRoot::Screens() const {
    static IBattleScreens none;
    return screens ? *screens : none;
}

IBattleAds& BattleRoot::Ads() const {
    static IBattleAds atOnce;
    return ads ? *ads : atOnce;
}

IBattleSnapshot& BattleRoot::Snapshot() const {
    static IBattleSnapshot none;
    return snapshot ? *snapshot : none;
}

IBattleFlow& BattleRoot::Flow() const {
    static IBattleFlow none;
    return flow ? *flow : none;
}

const ConfigManager* BattleRoot::Config() const { return config ? config : ConfigManager::Instance(); }

IRandomSource& BattleRoot::Random() const { return random ? *random : RandomSource::Current(); }
