// The process-wide server manager: made on first start with the shipped environments (or the
// ones the command line picked) and kept for the whole run, across reloads of the main scene.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "online/NakamaEnvironment.h"

class NakamaManager;

class ServerLayer {
public:
    // Replaces the environments of the next first start (the --server option).
    static inline std::optional<NakamaServerSettings> settings;
    // Creates the manager when none lives, then starts it with the game's records.
    static void Start(std::function<void()> done);
    static std::shared_ptr<NakamaManager> Manager();
    // Drops the manager (end of the run, tests).
    static void Shutdown();
};
