// Where the game-server client writes its few diagnostic lines (never bodies, headers, tokens
// or passwords). The client starts with the discarding logger.
#pragma once

#include <string_view>

#include "engine/Log.h"

namespace NakamaHttp {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Write(engine::LogLevel level, std::string_view message) = 0;
};

class NullLogger final : public ILogger {
public:
    void Write(engine::LogLevel, std::string_view) override {}
};

}  // namespace NakamaHttp
