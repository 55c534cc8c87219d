// Scenario-script words for the equipment screens: a prepared save's pieces and skins, and the
// player's equipment as one printout (for golden files).
#pragma once

namespace EquipWords {

// equip-add TEMPLATE [LEVEL [TIER]]   gives the player a piece of the equipment template (the
//                                     smallest free id), at that level and tier when given
// skin-add ID                         the player owns the King's skin
// equip-state                         prints every owned piece (id, equipment, quality, level,
//                                     tier, worn), the dressed skins, the parts the King's
//                                     preview shows and the equipment tasks
void Register();

}  // namespace EquipWords
