// Small components of the screens' layouts: the colour gradient over a graphic's vertices, the
// locked/unlocked look of a feature entry, a tab group, and the developer fill-amount control.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

// One vertex of a UI graphic's mesh.
struct UIVertex {
    engine::Vector3 position;
    engine::Color color;
};

class Gradient : public engine::Component {
public:
    enum class Dir { Horizontal = 0, Vertical = 1 };

    Dir dir = Dir::Vertical;
    engine::Color color1 = engine::Color::White();
    engine::Color color2 = engine::Color::White();
    float range = 0;
    bool isFlip = false;

    // Run whenever the graphic's mesh is rebuilt: colours every vertex along x or y, color2 at
    // the left (bottom) and color1 at the right (top). A mesh flat along the axis takes color2.
    void ModifyMesh(std::vector<UIVertex>& vertices) const;
    void DrawHorizontal(std::vector<UIVertex>& vertices, int count) const;
    void DrawVertical(std::vector<UIVertex>& vertices, int count) const;

private:
    void Draw(std::vector<UIVertex>& vertices, int count, bool horizontal) const;
};

class UIModuleLock : public engine::Component {
public:
    bool Lock = false;
    engine::Handle<engine::GameObject> go_lock;
    engine::Handle<engine::GameObject> go_unlock;

    void Set(bool lockStatus);
    void Refresh();

protected:
    void Start() override { Refresh(); }
};

class UISwitch;

class UISwitchItem : public engine::Component {
public:
    int id = 0;
    // The UISwitch it belongs to.
    engine::Handle<engine::Component> group;
    UISwitch* Group() const;
    engine::Handle<engine::GameObject> select;

    // The tab's button click (the screen's button calls it).
    void OnClick();

protected:
    void Awake() override;
};

class UISwitch : public engine::Component {
public:
    std::vector<engine::Handle<UISwitchItem>> items;
    std::function<void(int)> OnItemSelect;

    // Marks every tab with that id and reports it once per such tab.
    void OnSelect(int id);
    void OnClick(UISwitchItem* item);
    void Reg(UISwitchItem* item);

protected:
    void OnDestroy() override { items.clear(); }
};

// Developer control: the arrow keys step the fill of the object's sprite by 0.1.
class FillAmount : public engine::Component {
public:
    float _fillAmount = 0;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Component> _sr;
};
