// The equipment screens' templates: the page, the piece popup, the merge and lower screens,
// and the pooled equipment cell (preloaded with the hub).
#pragma once

namespace EquipScreens {

void Register();

}  // namespace EquipScreens
