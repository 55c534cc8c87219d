#include "online/NakamaAuthProvider.h"

#include "engine/PlayerPrefs.h"

std::string ToString(ELoginType type) {
    switch (type) {
        case ELoginType::Apple: return "Apple";
        case ELoginType::Google: return "Google";
        case ELoginType::Email: return "Email";
    }
    return std::to_string(static_cast<int32_t>(type));
}

void NakamaAuthProvider::SetLinked() {
    engine::PlayerPrefs::SetInt(ClassName(), 1);
    engine::PlayerPrefs::Save();
}

void NakamaAuthProvider::SetUnlinked() {
    engine::PlayerPrefs::SetInt(ClassName(), -1);
    engine::PlayerPrefs::Save();
}

bool NakamaAuthProvider::IsLinked() const { return engine::PlayerPrefs::GetInt(ClassName(), -1) > 0; }
