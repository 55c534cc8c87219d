// The rows of the relic talent tree's grid: the title row (each branch's name and icon) and a
// level row (one node per branch at that level).
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "ui/progression/UIRelicsTalentItemSplit.h"

class UIRelicsTalentItemTittle : public engine::Component {
public:
    std::vector<engine::Handle<engine::UIImage>> img_icons;
    std::vector<engine::Handle<engine::Text>> txt_tittles;

    void Show(int type);
    static engine::GameObject* Build(engine::GameObject* parent);
};

class UIRelicsTalentItem : public engine::Component {
public:
    std::vector<engine::Handle<UIRelicsTalentItemSplit>> splits;

    void Show(int type, int level);
    static engine::GameObject* Build(engine::GameObject* parent);
};
