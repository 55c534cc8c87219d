/*
 * Builds the whole screen in one call, top-down, as bands placed from the top and bottom edges of
 * the safe area. The list's rows and the widgets' callbacks run after Build has returned, so the
 * callbacks hold handles, not pointers, to the objects they change.
 */
#include "engine/ui/UIDemo.h"

#include <string>

#include "engine/Product.h"
#include "engine/Tween.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"

namespace engine {

GameObject* UIDemo::Build() {
    UINode root = UIBuilder::Canvas("UIDemo", {1080, 1920}, 1);
    root.Panel("Background", {28, 34, 48, 255}).Stretch();
    // The background stays outside this node, so it also fills the screen beyond the safe area.
    UINode safe = root.Empty("Safe").SafeArea();

    UINode header = safe.Panel("Header", {52, 64, 96, 255}).Top(300);
    UINode titles = header.Column("Titles", 6).Stretch(20, 10, 20, 10).ChildAlignment(TextAnchor::MiddleCenter);
    titles.ControlChildSize(true, true).ExpandChildren(true, false);
    titles.Text("Latin", Product::Get().name + ": hold the line", 64).Align(TextAnchor::MiddleCenter).Preset("Outline");
    titles.Text("Chinese", "守住防线", 60, {255, 220, 120, 255}).Align(TextAnchor::MiddleCenter).Preset("Shadow");
    titles.Text("Cyrillic", "Держи <color=#FF8080>строй</color>", 56).Align(TextAnchor::MiddleCenter);

    // Four cells of 230 with three gaps of 20 make 980, within the reference width of 1080. Two
    // rows need 320 of the band's 340.
    UINode grid = safe.Grid("Grid", {230, 150}, {20, 20}, 4).Top(340, 330).ChildAlignment(TextAnchor::UpperCenter);
    static const char* kIcons[] = {"UI/Icon/coin", "UI/Icon/gem", "UI/Icon/wall", "UI/Icon/tower",
                                   "UI/Icon/king", "UI/Icon/card", "UI/Icon/relic", "UI/Icon/chest"};
    // The count must match the number of entries in kIcons.
    for (int i = 0; i < 8; ++i) {
        UINode cell = grid.Panel("Cell" + std::to_string(i), {70, 82, 116, 255});
        cell.Image("Icon", kIcons[i]).Size(90, 90).Pos(0, 14);
        cell.Text("Count", std::to_string((i + 1) * 125), 30).Stretch(0, 4, 0, 110).Align(TextAnchor::MiddleCenter);
    }

    RecyclingListView* list = safe.List("List");
    UINode listNode(list->gameObject());
    // Covers 520 to 1220 above the bottom, 40 in from each side. At a full height of 1920 the grid
    // ends 1250 above the bottom, which leaves 30 between them.
    listNode.Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(-80, 700).Pos(0, 520);
    list->spacing = 6;
    list->AddTemplate("Row", [](GameObject* parent) {
        UINode row = UIBuilder::Node("Row", parent).Size(0, 84);
        row.go()->AddComponent<UIImage>()->color = {60, 70, 98, 255};
        row.Text("Label", "", 34).Stretch(24, 0, 24, 0).Align(TextAnchor::MiddleLeft);
        return row.go();
    });
    list->Init(1000, [](RecyclingListView& l, int index) {
        // Rows are reused, so everything that depends on the index is set again each time. A null
        // item is passed back to the list.
        GameObject* item = l.NewListItem("Row");
        if (!item) return item;
        item->SetName("Row" + std::to_string(index));
        UINode(item).Child("Label").SetText("Row " + std::to_string(index + 1) + " of 1000");
        return item;
    });

    UINode controls = safe.Empty("Controls").Bottom(460, 40);
    // The text must match the slider's starting 35, which is set without a callback.
    UINode valueText = controls.Text("SliderValue", "Volume 35%", 32).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(60, -10);
    UINode slider = controls.Slider("Slider", 0, 100, 35).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-120, 50).Pos(0, -70);
    slider.Get<Slider>()->wholeNumbers = true;
    Handle<Component> label = valueText.Get<Text>()->handle();
    slider.OnValue([label](float v) {
        // If the label is gone, the handle gives null and the cast stays null, so nothing is
        // written.
        if (auto* t = dynamic_cast<Text*>(label.Get())) t->SetText("Volume " + std::to_string(static_cast<int>(v)) + "%");
    });
    controls.InputField("Name", "Your name").Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(-120, 80).Pos(0, -150)
        .CharacterLimit(16);
    UINode badge = controls.Image("Badge", "UI/Icon/star").Anchors({1, 0}, {1, 0}).Size(120, 120).Pos(-140, 110);
    Handle<GameObject> badgeHandle = badge.go()->handle();
    controls.Button("TweenButton", "Start tween").Anchors({0, 0}, {0, 0}).Size(420, 110).Pos(270, 110).OnClick([badgeHandle] {
        GameObject* b = badgeHandle.Get();
        if (!b) return;
        // Ends a punch still running from an earlier tap, so two never drive the same scale.
        // SetTarget below marks the new one with the transform that Kill looks for.
        Tweens::Kill(b->transform(), true);
        Tweens::PunchScale(b->transform(), {0.4f, 0.4f, 0}, 0.6f, 8, 0.5f).SetTarget(b->transform());
    });
    return root.go();
}

}  // namespace engine
