// E-mail and password sign-in. The credentials live in memory only (set by the login screen or
// the server manager) and never reach a log.
#pragma once

#include <string>

#include "online/NakamaAuthProvider.h"

class EmailPasswordAuthProvider final : public NakamaAuthProvider {
public:
    explicit EmailPasswordAuthProvider(std::weak_ptr<INakamaServerAccess> nakama) : NakamaAuthProvider(std::move(nakama)) {}

    std::string ClassName() const override { return "EmailPasswordAuthProvider"; }
    ELoginType LoginType() const override { return ELoginType::Email; }
    void Init() override {}
    engine::Task<LinkResult> Link() override;
    engine::Task<bool> Unlink() override;
    engine::Task<std::shared_ptr<NakamaHttp::NakamaHttpClient>> Authenticate() override;

    void SetEmailAndPassword(std::string email, std::string password) {
        this->email = std::move(email);
        this->password = std::move(password);
    }
    const std::string& Email() const { return email; }

private:
    NakamaHttp::AccountEmail Account() const;
    std::string email;
    std::string password;
};
