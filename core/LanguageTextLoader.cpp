#include "core/LocalizationManager.h"
#include "engine/MainThread.h"

LanguageTextLoader DefaultLanguageTextLoader() { return [](const std::string&, std::function<void(std::string)>, std::function<void()> onFailed) { engine::MainThread::Post(onFailed); }; }
