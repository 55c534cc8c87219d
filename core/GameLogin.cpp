/*
 * Creating this component opens UILogin, provided a UIManager instance already exists.
 */
#include "core/GameLanuch.h"
#include "core/UIManager.h"

void GameLogin::Awake() {
    if (auto* ui = UIManager::Instance()) ui->OpenUI("UILogin", {});
}
