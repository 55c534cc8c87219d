/*
 * Lists the facilities in two titled grids and rebuilds them on every update. Build creates the
 * empty sections; UpdateData then destroys the old cells, sorts the props into the two grids by
 * type and, under certain conditions, opens the next tutorial step for the first main facility.
 */
#include "ui/progression/UIFacility.h"

#include <string>

#include "config/ConfigManager.h"
#include "config/Constants.h"
#include "engine/GameObject.h"
#include "player/UserData.h"
#include "ui/home/HomeUtils.h"

void UIFacility::UpdateData(const ParamArray&) {
    if (auto* top = goTop.Get()) top->Init({6, 2, 16}, false);
    const ConfigManager* config = Home::Config();
    const auto* props = config ? config->GetProps() : nullptr;
    // Returns before any cell is destroyed, so without config the earlier cells stay as they are.
    if (!props) return;
    for (auto& item : items)
        if (auto* cell = item.Get()) engine::Object::Destroy(cell->gameObject());
    items.clear();
    const QuickType::Prop* firstMain = nullptr;
    // Iterates by reference because the element's address is handed on to the cell and the
    // tutorial; the address of a loop copy would dangle.
    for (const QuickType::Prop& prop : *props) {
        // A weight of 0 or less keeps a prop off the page. Otherwise Type 1 goes to the main grid
        // and Type 0 to the other one.
        if (prop.Weight <= 0) continue;
        const bool main = prop.Type > 0;
        engine::GameObject* parent = (main ? trans_main : trans_other).Get();
        if (!parent) continue;
        UIFacilityItem* cell = UIFacilityItem::Build(engine::UIBuilder::Wrap(parent), std::to_string(prop.Id));
        cell->ShowProp(&prop, false);
        items.emplace_back(cell);
        if (main && !firstMain) firstMain = &prop;
    }
    const UserData* user = Home::User();
    // The level must be strictly above the constant; being equal to it is not enough.
    if (user && firstMain && !user->CheckTutorial(static_cast<int32_t>(TutorialType::Facility)) &&
        user->FacilityCanUpgrade(101) && user->level() > Constants::PropUpgradeUnlockLevel)
        Home::OpenUI("Tutorial5_1", {firstMain});
}

engine::GameObject* UIFacility::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIFacility>();
    screen->layer = 0;
    root.Panel("Background", {54, 64, 92, 255}).Stretch().Sprite("Assets/Texture/UI/Common/screen.png");
    // Above the bottom bar's band, like the hub.
    engine::UINode body = root.Empty("Body").Stretch(0, 220, 0, 150);
    engine::UINode scroll = body.ScrollView("Scroll").Stretch(20, 10, 20, 10);
    scroll.Color({0, 0, 0, 0});
    engine::UINode content = scroll.Child("Viewport/Content");
    content.go()->AddComponent<engine::VerticalLayoutGroup>()->SetSpacing(14);
    content.Padding(0, 0, 16, 24).ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    content.ChildAlignment(engine::TextAnchor::UpperCenter);
    // Appends a title and then its grid to the column, so the order of the calls is the order on
    // screen. The returned handle is the grid that UpdateData fills.
    const auto section = [&](const char* name, const char* key, const char* list) {
        engine::UINode head = content.Panel(name, {30, 36, 56, 220})
                                  .Layout(-1, 84)
                                  .Sprite("Assets/Texture/UI/Common/panel_dark.png")
                                  .Sliced();
        head.Text("title", "", 40)
            .Key(key)
            .Stretch(28, 0, 28, 0)
            .Align(engine::TextAnchor::MiddleLeft)
            .Preset("Outline");
        engine::UINode grid = content.Grid(list, {UIFacilityItem::Width, UIFacilityItem::Height}, {20, 22}, 4);
        grid.ChildAlignment(engine::TextAnchor::UpperCenter).FitContent(false, true);
        return engine::Handle<engine::GameObject>(grid.go());
    };
    screen->trans_main = section("mainTitle", "UIFacility1", "trans_main");
    screen->trans_other = section("otherTitle", "UIFacility2", "trans_other");
    screen->goTop = engine::Handle<UITop>(UITop::Build(root));
    return root.go();
}
