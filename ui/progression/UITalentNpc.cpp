/*
 * Moves a handful of villagers along the manor's ring road. OnEnable builds a graph of gates and
 * corners and spawns the first walkers; in each Update they step towards their next point, and
 * Arrive sends those at a corner onwards and swaps those at a gate for a new walker. Objects of
 * walkers that left are kept in a cache for each look, which Spawn tries before it copies a
 * template. Build must have filled the points and templates before OnEnable runs.
 */
#include "ui/progression/UITalentNpc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/RandomSource.h"
#include "engine/GameObject.h"
#include "engine/ObjectCopy.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"

namespace {

// Points are numbered gates first, then corners. With four gates, 0 to 3 are gates and 4 to 7 are
// corners, and gate k belongs to corner k.
constexpr int kPoints = 2 * UITalentNpc::Gates;
constexpr int Corner(int k) { return UITalentNpc::Gates + k; }

// The road's corners (canvas units from the manor's middle), clockwise from the top left, and
// where each corner's gate lies outside the manor.
constexpr engine::Vector2 kCorners[UITalentNpc::Gates] = {{-390, 170}, {390, 170}, {390, -250}, {-390, -250}};
// Each gate shares one coordinate with its corner, so the way between them is straight along a
// lane.
constexpr engine::Vector2 kGates[UITalentNpc::Gates] = {{-390, 420}, {600, 170}, {390, -420}, {-600, -250}};
const char* const kLooks[] = {"Assets/Texture/Talent/npc1.png", "Assets/Texture/Talent/npc2.png",
                              "Assets/Texture/Talent/npc3.png"};

// Steps the walker's rectangle towards `to` by at most `step`; true once it stands there.
bool StepTowards(engine::RectTransform* rect, engine::Vector2 to, float step) {
    const engine::Vector2 from = rect->anchoredPosition();
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float left = std::sqrt(dx * dx + dy * dy);
    if (left <= step || left <= 0) {
        rect->SetAnchoredPosition(to);
        return true;
    }
    rect->SetAnchoredPosition({from.x + dx / left * step, from.y + dy / left * step});
    return false;
}

}  // namespace

// Gives the same names that Build gives the point objects: with four gates, point 5 is corner1.
std::string UITalentNpc::PointName(int point) {
    return point < Gates ? "gate" + std::to_string(point) : "corner" + std::to_string(point - Gates);
}

// The position is read from the point's object, so the walkers follow the objects and not the
// constants; a missing object yields a default vector.
engine::Vector2 UITalentNpc::At(int point) const {
    const auto& list = IsGate(point) ? rectOutsides : rectTurns;
    const size_t i = static_cast<size_t>(IsGate(point) ? point : point - Gates);
    const engine::RectTransform* rect = i < list.size() ? list[i].Get() : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

void UITalentNpc::OnEnable() {
    pointLinkDic_.assign(kPoints, {});
    for (int k = 0; k < Gates; ++k) {
        // A gate leads only to its corner. A corner leads to its gate and to both neighbours on
        // the ring, where + 3 is one step back among four: corner 0 links to gate 0, corner 1 and
        // corner 3.
        pointLinkDic_[static_cast<size_t>(k)] = {Corner(k)};
        pointLinkDic_[static_cast<size_t>(Corner(k))] = {k, Corner((k + 1) % Gates), Corner((k + 3) % Gates)};
    }
    // One cache for each template, under the same index, which Walker::index also uses.
    npcCacheList_.assign(goNpcItem.size(), {});
    for (auto& templ : goNpcItem)
        if (auto* t = templ.Get()) t->SetActive(false);
    if (goNpcItem.empty() || rectOutsides.size() < Gates || rectTurns.size() < Gates) return;
    // A few walkers already on their way: each at a point of its own, part-way along its first leg.
    IRandomSource& random = RandomSource::Current();
    std::vector<int> candidates;
    for (int p = 0; p < kPoints; ++p) candidates.push_back(p);
    for (int spawned = 0; !candidates.empty() && spawned < random.Range(2, 5); ++spawned) {
        const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())));
        const int point = candidates[at];
        // Taking the point out of the list keeps two of these first walkers from starting at the
        // same place.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
        Spawn(point, true);
    }
}

// Destroys the walking objects and the cached ones, but not the templates or the points, so
// OnEnable can start afresh from them.
void UITalentNpc::OnDisable() {
    for (const Walker& w : walkNpcList_)
        if (auto* rect = w.rectNpc.Get()) engine::Object::Destroy(rect->gameObject());
    for (auto& cache : npcCacheList_)
        for (auto& go : cache)
            if (auto* g = go.Get()) engine::Object::Destroy(g);
    walkNpcList_.clear();
    npcCacheList_.clear();
    pointLinkDic_.clear();
}

void UITalentNpc::Spawn(int point, bool partWay) {
    IRandomSource& random = RandomSource::Current();
    const int look = random.Range(0, static_cast<int>(goNpcItem.size()));
    auto& cache = npcCacheList_[static_cast<size_t>(look)];
    engine::GameObject* go = nullptr;
    // Cached handles may have lost their object, so entries are dropped until one still yields it
    // or the cache is empty.
    while (!cache.empty() && !go) {
        go = cache.back().Get();
        cache.pop_back();
    }
    if (!go) {
        engine::GameObject* templ = goNpcItem[static_cast<size_t>(look)].Get();
        engine::RectTransform* root = rectNpcRoot.Get();
        if (!templ || !root) return;
        go = engine::Instantiate(templ, root->gameObject());
    }
    go->SetActive(true);
    Walker w;
    w.rectNpc = engine::Handle<engine::RectTransform>(go->GetComponent<engine::RectTransform>());
    w.index = look;
    // Each walker gets its own pace, between 0.5 and 0.9 of the base speed.
    w.speed = random.Range(0.5f, 0.9f) * BASE_MOVE_SPEED;
    const auto& links = pointLinkDic_[static_cast<size_t>(point)];
    // MoveOn needs a point the walker came from, so a random neighbour stands in for it; from a
    // corner the walker will not head there first.
    w.lastPoint = links[static_cast<size_t>(random.Range(0, static_cast<int>(links.size())))];
    w.curPoint = point;
    // Has to come before MoveOn, which compares the present position with the target to choose the
    // facing.
    if (auto* rect = w.rectNpc.Get()) rect->SetAnchoredPosition(At(point));
    MoveOn(w, partWay);
    walkNpcList_.push_back(w);
}

void UITalentNpc::MoveOn(Walker& w, bool partWay) {
    IRandomSource& random = RandomSource::Current();
    std::vector<int> candidates;
    // No turning back at a corner: a walker at corner 1 that came from corner 0 may take gate 1 or
    // corner 2. A gate has a single link, so there the way back is allowed; otherwise no candidate
    // would be left.
    for (int next : pointLinkDic_[static_cast<size_t>(w.curPoint)])
        if (IsGate(w.curPoint) || next != w.lastPoint) candidates.push_back(next);
    w.lastPoint = w.curPoint;
    w.curPoint = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    engine::RectTransform* rect = w.rectNpc.Get();
    if (!rect) return;
    const engine::Vector2 from = At(w.lastPoint), to = At(w.curPoint);
    // On a vertical leg both x values are equal, so the walker faces left.
    rect->transform()->SetLocalScale(to.x > rect->anchoredPosition().x ? NPC_FACE_RIGHT : NPC_FACE_LEFT);
    if (partWay) {
        const float part = random.Range(0.2f, 0.6f);
        // From corner 0 to corner 1, x runs from -390 to 390, so a part of 0.5 would put the
        // walker at x 0.
        rect->SetAnchoredPosition({from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
    }
}

void UITalentNpc::Arrive(size_t index) {
    Walker& w = walkNpcList_[index];
    if (!IsGate(w.curPoint)) {
        MoveOn(w, false);
        return;
    }
    // Out of the manor: back to its template's cache, and a new walker comes in at a gate.
    if (auto* rect = w.rectNpc.Get()) {
        rect->gameObject()->SetActive(false);
        // Must come before the erase, which ends the life of the walker that w refers to. As the
        // object is cached before Spawn runs, the new walker may take it over at once.
        npcCacheList_[static_cast<size_t>(w.index)].emplace_back(rect->gameObject());
    }
    walkNpcList_.erase(walkNpcList_.begin() + static_cast<std::ptrdiff_t>(index));
    Spawn(RandomSource::Current().Range(0, Gates), false);
}

void UITalentNpc::Update() {
    if (walkNpcList_.empty()) return;
    // Unscaled time keeps the villagers walking when the game's time scale is zero.
    const float dt = engine::Time::unscaledDeltaTime();
    // Everyone steps first; those who arrived then move on or leave, in list order.
    std::vector<engine::Handle<engine::RectTransform>> arrived;
    for (const Walker& w : walkNpcList_)
        if (auto* rect = w.rectNpc.Get(); rect && StepTowards(rect, At(w.curPoint), w.speed * dt))
            arrived.push_back(w.rectNpc);
    // Arrivals are kept as handles and looked up again, because Arrive may erase one walker and
    // append another, which shifts the indices. The break matters for the same reason: the list
    // has changed under the loop.
    for (const auto& rect : arrived)
        for (size_t i = 0; i < walkNpcList_.size(); ++i)
            if (walkNpcList_[i].rectNpc == rect) {
                Arrive(i);
                break;
            }
    // Drops walkers whose object no longer exists, so the sort below can use the handles directly.
    std::erase_if(walkNpcList_, [](const Walker& w) { return !w.rectNpc; });
    // Lower walkers are drawn over higher ones.
    std::vector<const Walker*> order;
    // The pointers into the list hold because nothing is added or removed until the method ends.
    for (const Walker& w : walkNpcList_)
        if (w.rectNpc) order.push_back(&w);
    // Sorted from high to low. The stable sort keeps list order for equal heights, so walkers on
    // the same stretch of horizontal road do not swap places from frame to frame.
    std::stable_sort(order.begin(), order.end(), [](const Walker* a, const Walker* b) {
        return a->rectNpc->anchoredPosition().y > b->rectNpc->anchoredPosition().y;
    });
    // Each call moves a walker behind all its siblings in the order, so the last one handled, the
    // lowest, ends up drawn on top.
    for (const Walker* w : order) w->rectNpc->gameObject()->SetAsLastSibling();
}

std::string UITalentNpc::Describe() const {
    std::string out;
    char line[160];
    for (size_t i = 0; i < walkNpcList_.size(); ++i) {
        const Walker& w = walkNpcList_[i];
        const engine::RectTransform* rect = w.rectNpc.Get();
        if (!rect) continue;
        const engine::Vector2 p = rect->anchoredPosition();
        // The number is the place in the list, so it can skip where a walker without an object was
        // passed over. A negative x scale counts as facing right.
        std::snprintf(line, sizeof line, "walker %zu: look %d, %s -> %s, at %.1f,%.1f, speed %.1f, facing %s\n", i,
                      w.index, PointName(w.lastPoint).c_str(), PointName(w.curPoint).c_str(), static_cast<double>(p.x),
                      static_cast<double>(p.y), static_cast<double>(w.speed),
                      rect->transform()->localScale().x < 0 ? "right" : "left");
        out += line;
    }
    return out;
}

UITalentNpc* UITalentNpc::Build(engine::UINode parent) {
    engine::UINode root = parent.Empty("rectNpcRoot").Stretch();
    root.RaycastTarget(false);
    // Held inactive while the component is added and its lists are filled, so that OnEnable first
    // runs with the points and templates in place.
    root.go()->SetActive(false);
    auto* npc = root.go()->AddComponent<UITalentNpc>();
    npc->rectNpcRoot = root.rect();
    const auto point = [&](const std::string& name, engine::Vector2 at) {
        engine::UINode p = root.Empty(name).Size(10, 10).Pos(at.x, at.y);
        return p.rect();
    };
    for (int k = 0; k < Gates; ++k) npc->rectOutsides.emplace_back(point("gate" + std::to_string(k), kGates[k]));
    for (int k = 0; k < Gates; ++k) npc->rectTurns.emplace_back(point("corner" + std::to_string(k), kCorners[k]));
    for (size_t i = 0; i < std::size(kLooks); ++i) {
        // The pivot at the bottom middle puts the walker's feet, not its centre, on the road.
        engine::UINode look = root.Image("npc" + std::to_string(i + 1), kLooks[i]).Pivot({0.5f, 0}).Size(150, 150);
        look.RaycastTarget(false).Active(false);
        npc->goNpcItem.emplace_back(look.go());
    }
    root.go()->SetActive(true);
    return npc;
}
