// Shared by the fuzz targets: no log output, which would only slow the runs down.
#pragma once

#include "engine/Log.h"
#include "online/NakamaLog.h"

inline void QuietLogs() {
    static const bool quiet = [] {
        NakamaLog::logLevel = 3;
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
}
