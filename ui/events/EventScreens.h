// The live events' screens (the dice board with its gifts and exchange store, the 3D gift, the
// sweep-ticket exchange and the lucky spin), registered with the asset catalogue by name.
#pragma once

class EventScreens {
public:
    static void Register();
};
