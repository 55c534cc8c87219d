// The king's skins: owning, dressing one per position, and the summed bonuses of all owned.
#include <algorithm>

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "player/UserData.h"

namespace {
constexpr int32_t kDefaultWeaponSkin = 301;
}

// Ids in the list stay unique. A second add of the same id returns before anything is written, so
// GetSkinProperty counts the bonus of a skin once.
void UserData::AddSkin(int32_t id) {
    auto record = Get<ServerSkinData>();
    if (!record || std::find(record->skins.begin(), record->skins.end(), id) != record->skins.end()) return;
    record->skins.push_back(id);
    record->Save();
}

void UserData::RemoveSkin(int32_t id) {
    auto record = Get<ServerSkinData>();
    if (!record) return;
    const auto it = std::find(record->skins.begin(), record->skins.end(), id);
    if (it == record->skins.end()) return;
    record->skins.erase(it);
    record->Save();
}

// Ids without a config row are left out, so the result can be shorter than the owned list. Without
// a config it is empty, and the summed bonuses then stay at their starting value.
std::vector<const QuickType::Skin*> UserData::GetSkins() const {
    std::vector<const QuickType::Skin*> out;
    const ConfigManager* config = Config();
    if (!config) return out;
    for (int32_t id : skins())
        if (const auto* row = config->GetSkin(id)) out.push_back(row);
    return out;
}

Structure::SkinProperty UserData::GetSkinProperty() const {
    Structure::SkinProperty sum;
    for (const auto* skin : GetSkins()) sum = sum + Structure::SkinProperty(*skin);
    return sum;
}

// The position comes from the Type of the config row, so an id without a row cannot be dressed
// even with force. The force flag lifts just the ownership test and does not add the skin to the
// owned list.
void UserData::DressedSkin(int32_t id, bool force) {
    auto record = Get<ServerSkinData>();
    const ConfigManager* config = Config();
    const auto* row = config ? config->GetSkin(id) : nullptr;
    if (!record || !row) return;
    const bool owned = std::find(record->skins.begin(), record->skins.end(), id) != record->skins.end();
    if (!owned && !force) {
        engine::Log::Info("skin " + std::to_string(id) + " is not owned");
        return;
    }
    // The map holds one id per position, so this replaces whatever was worn there.
    record->dressedSkins[static_cast<SkinPos>(row->Type)] = id;
    record->Save();
}

void UserData::UndressedSkin(SkinPos pos) {
    auto record = Get<ServerSkinData>();
    if (!record) return;
    if (int32_t* entry = record->dressedSkins.TryGet(pos)) *entry = kDefaultWeaponSkin;
    record->Save();
}

// Returns 0 for a position that has no entry.
int32_t UserData::GetDressedSkinByPos(SkinPos pos) const {
    const int32_t* entry = dressedSkins().TryGet(pos);
    return entry ? *entry : 0;
}

bool UserData::CheckSkinDressed(const QuickType::Skin& skin) const {
    const int32_t* entry = dressedSkins().TryGet(static_cast<SkinPos>(skin.Type));
    return entry && *entry == skin.Id;
}
