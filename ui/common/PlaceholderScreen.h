// A plain screen that shows its name, standing in for a screen that is not built yet. The login
// stand-in also offers "Continue", which goes on to the home loading as the login screen does.
#pragma once

#include <string>

#include "core/UIBase.h"

class PlaceholderScreen : public UIBase {
public:
    std::string screenName;
    // The login screen's way on: opens "UILoading" with "main".
    void Continue();
    // A template for the screen `name` on `layer`; `canContinue` adds the Continue button.
    static engine::GameObject* Build(engine::GameObject* parent, const std::string& name, int layer,
                                     bool canContinue);
};
