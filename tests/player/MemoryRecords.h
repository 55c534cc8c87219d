// A player's records kept in memory for tests: each kind made on its first use (from its defaults
// when asked), the same one after.
#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "player/UserData.h"

struct MemoryRecords {
    std::map<std::type_index, std::shared_ptr<ServerBaseData>> records;

    // The services' record source over these records.
    auto Source(bool fromDefaults = false) {
        return [this, fromDefaults](const RecordType& type) {
            auto& record = records[type.index];
            if (!record) {
                record = type.create();
                if (fromDefaults) record->InitFromDefaults();
            }
            return record;
        };
    }
};
