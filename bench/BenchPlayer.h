// A player held in memory for the benchmarks: a configuration, save records by type name and
// the facade over them, with no store, files or server behind.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "config/ConfigManager.h"
#include "player/UserData.h"

struct BenchPlayer {
    ConfigManager config;
    std::map<std::string, std::shared_ptr<ServerBaseData>> records;
    std::unique_ptr<UserData> user;

    // Builds `user` over `records`; records added later are found too.
    void MakeUser() {
        UserDataServices services;
        services.getData = [this](const RecordType& type) -> std::shared_ptr<ServerBaseData> {
            const auto it = records.find(type.name);
            return it == records.end() ? nullptr : it->second;
        };
        user = std::make_unique<UserData>(std::move(services));
    }
};
