/*
 * Folds equipment pieces into one property aggregate, and gives the two reward entry types the
 * same JSON shape through a shared pair of templates.
 */
#include "ui/common/UtilsReward.h"

namespace Utils {

Structure::EquipPropertyData ParseEquipDatas(const std::vector<EquipData>& datas) {
    Structure::EquipPropertyData data;
    for (const EquipData& piece : datas) piece.OverlayEffects(data);
    return data;
}

}  // namespace Utils

namespace {
template <class Entry>
void Write(nlohmann::json& j, const Entry& e) {
    j = nlohmann::json{{"id", e.id}, {"num", e.num}};
}
// A missing key reads as 0, while a value that is not a number makes the library throw.
template <class Entry>
void Read(const nlohmann::json& j, Entry& e) {
    e.id = j.value("id", 0);
    e.num = j.value("num", 0);
}
}  // namespace

void to_json(nlohmann::json& j, const RewardData& r) { Write(j, r); }
void from_json(const nlohmann::json& j, RewardData& r) { Read(j, r); }
void to_json(nlohmann::json& j, const ItemData& r) { Write(j, r); }
void from_json(const nlohmann::json& j, ItemData& r) { Read(j, r); }
