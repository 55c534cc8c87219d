/*
 * Records board events as text lines and prints them together with the state of the running
 * battle. Listen subscribes one small handler per event, and all of them append to a single static
 * Recorder. Text writes the grid, the registries, the shelf and some battle values, then the
 * recorded lines, which it empties afterwards. Listen therefore has to run before the events that
 * a dump should show. Grid and Text each assign letters by walking the same registries in the same
 * order, which is what makes a letter in the grid match its line in the list.
 */
#include "battle/board/BoardDump.h"

#include <cstdio>
#include <functional>
#include <map>
#include <type_traits>
#include <memory>
#include <vector>

#include "battle/BattleRoot.h"
#include "battle/board/EditPropController.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/MainCells.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"

namespace {

// The alive token is handed to every handler at subscription; replacing it retires the handlers
// that were tied to the old one. The bus handle tells Listen whether it is already subscribed.
struct Recorder {
    std::vector<std::string> lines;
    engine::Handle<EventManager> bus;
    std::shared_ptr<char> alive = std::make_shared<char>(0);

    // Folds a line into the previous one when they are equal apart from the counter. Three
    // "PropMoved" events in a row leave one line that goes from "PropMoved" to "PropMoved ×2" to
    // "PropMoved ×3". Only the last line is compared, so a different event in between starts a new
    // run.
    void Add(std::string line) {
        if (!lines.empty()) {
            std::string& last = lines.back();
            const auto times = last.rfind(" ×");
            const std::string base = times == std::string::npos ? last : last.substr(0, times);
            if (base == line) {
                // The separator takes three bytes in UTF-8, one for the space and two for the
                // sign, so the number starts at offset 3.
                const int n = times == std::string::npos ? 1 : std::stoi(last.substr(times + 3));
                last = base + " ×" + std::to_string(n + 1);
                return;
            }
        }
        lines.push_back(std::move(line));
    }
};

// Created on first use and kept until the program ends, so handlers can reach it at any time.
Recorder& R() {
    static Recorder recorder;
    return recorder;
}

std::string Fixed(float v) {
    if (v > -0.005f && v < 0.005f) v = 0;  // no "-0.00"
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// Names a record by its place in the board's registries: a placed or free prop first, then a
// parked one, then a piece. An id match is not enough; the registered object must hold this very
// record. Otherwise the plain "record" form is used.
std::string Describe(const BaseObjectData* data) {
    if (!data) return "none";
    GameController* board = BattleRoot::Current().boardController;
    if (board) {
        PropObject* p = board->GetProp(data->id);
        if (!p)
            if (const auto* parked = board->stackProps.TryGet(data->id)) p = parked->Get();
        if (p && p->propData.get() == data)
            return "prop " + std::to_string(data->id) + " (" + std::to_string(p->propData->typeId) + " L" +
                   std::to_string(p->propData->level) + ")";
        if (const auto* held = board->cellUnlocks.TryGet(data->id); held && *held && (*held)->unlockData.get() == data)
            return "piece " + std::to_string(data->id);
    }
    return "record " + std::to_string(data->id);
}

// Casting a null object gives null both times, so null ends as "none". Objects that are neither
// props nor pieces, such as relics, go by the name of their game object.
std::string DescribeObject(BaseObject* object) {
    if (auto* prop = dynamic_cast<PropObject*>(object)) return Describe(prop->propData.get());
    if (auto* piece = dynamic_cast<CellUnlockObject*>(object)) return Describe(piece->unlockData.get());
    return object ? object->gameObject()->name() : "none";
}

std::string Footprint(const PutPos* p) {
    if (!p) return "none";
    return "(" + std::to_string(p->startX) + "," + std::to_string(p->startY) + ")-(" + std::to_string(p->endX) + "," +
           std::to_string(p->endY) + ")";
}

template <class... Args>
using Fn = std::function<void(Args...)>;

// The type_identity wrapper keeps fn out of template deduction, so a lambda can convert to
// std::function. Deducing Args from a lambda would fail to compile.
template <class... Args>
void On(Event<Args...>& event, const char* name, std::type_identity_t<Fn<Args...>> fn) {
    event += EventHandler<Args...>::Lambda(&R(), name, std::move(fn), R().alive);
}

}  // namespace

void BoardDump::Listen() {
    Recorder& r = R();
    EventManager* bus = EventManager::Instance();
    // Calling again on the same bus does nothing; a second subscription would record every event
    // twice.
    if (!bus || r.bus.Get() == bus) return;
    r.alive = std::make_shared<char>(0);  // drops the handlers left on an earlier bus
    r.bus = bus;
    // Lines from the earlier bus must not show up in the first dump of the new one.
    r.lines.clear();
    auto add = [](std::string line) { R().Add(std::move(line)); };
    On<BaseObject*, BaseObjectData*>(bus->PickUp, "PickUp", [add](BaseObject* o, BaseObjectData*) { add("PickUp " + DescribeObject(o)); });
    On<BaseObject*>(bus->PutBack, "PutBack", [add](BaseObject* o) { add("PutBack " + DescribeObject(o)); });
    On<PropData*, bool>(bus->PropSelect, "PropSelect", [add](PropData* d, bool on) {
        add("PropSelect " + Describe(d) + (on ? " true" : " false"));
    });
    On<int>(bus->PropUpdate, "PropUpdate", [add](int id) { add("PropUpdate " + std::to_string(id)); });
    On<int>(bus->UnluckCellUpdate, "UnluckCellUpdate", [add](int id) { add("UnluckCellUpdate " + std::to_string(id)); });
    On<PropObject*, PropObject*>(bus->PropReplace, "PropReplace", [add](PropObject* a, PropObject* b) {
        add("PropReplace " + DescribeObject(a) + " for " + DescribeObject(b));
    });
    On<PutPos*, BaseObjectData*>(bus->DragPos, "DragPos", [add](PutPos* p, BaseObjectData*) { add("DragPos " + Footprint(p)); });
    On<engine::Vector3, BaseObjectData*>(bus->DragWorldPos, "DragWorldPos", [add](engine::Vector3, BaseObjectData*) {
        add("DragWorldPos");
    });
    On<bool, CellUnlockData*>(bus->DraggingCell, "DraggingCell", [add](bool on, CellUnlockData* d) {
        add(std::string("DraggingCell ") + (on ? "true " : "false ") + (d ? Describe(d) : "none"));
    });
    On<>(bus->EnterUnlock, "EnterUnlock", [add] { add("EnterUnlock"); });
    On<>(bus->ExitUnlock, "ExitUnlock", [add] { add("ExitUnlock"); });
    On<CellData*>(bus->CellUnlock, "CellUnlock", [add](CellData* c) {
        // A null cell is written as (-1,-1).
        add("CellUnlock (" + std::to_string(c ? c->x : -1) + "," + std::to_string(c ? c->y : -1) + ")");
    });
    On<>(bus->OnDragItemRelease, "OnDragItemRelease", [add] { add("OnDragItemRelease"); });
    On<>(bus->DragEnd, "DragEnd", [add] { add("DragEnd"); });
    On<>(bus->EnterEdit, "EnterEdit", [add] { add("EnterEdit"); });
    On<>(bus->ExitEdit, "ExitEdit", [add] { add("ExitEdit"); });
    On<>(bus->PropMoved, "PropMoved", [add] { add("PropMoved"); });
    On<>(bus->WaveAddGold, "WaveAddGold", [add] { add("WaveAddGold"); });
    On<>(bus->OnWorkerChanged, "OnWorkerChanged", [add] { add("OnWorkerChanged"); });
    On<>(bus->ExitGame, "ExitGame", [add] { add("ExitGame"); });
}

std::string BoardDump::Grid() {
    const BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    GameController* board = root.boardController;
    if (!game) return "no battle\n";
    std::map<int32_t, char> codes;
    if (board) {
        char prop = 'A', relic = 'a';
        // Letters follow registry order, and entries after the twenty-sixth share "?".
        for (const auto& [id, h] : board->props) codes[id] = prop <= 'Z' ? prop++ : '?';
        for (const auto& [id, h] : board->relics) codes[id] = relic <= 'z' ? relic++ : '?';
    }
    std::string out = "    x 0 1 2 3 4 5 6 7\n";
    for (int32_t y = 0; y < Constants::CELL_NUM_Y; ++y) {
        char head[16];
        // The row head is five characters wide, like the start of the column heading, and each
        // cell adds a space and a token, so the columns line up.
        std::snprintf(head, sizeof head, "y%2d  ", y);
        out += head;
        for (int32_t x = 0; x < Constants::CELL_NUM_X; ++x) {
            const CellData& c = game->mMap[x][y];
            char token = '.';
            // The first match wins: prop, relic, laid piece, then the bare cell type. An id on the
            // grid that its registry does not hold prints "?", which makes a mismatch between the
            // two visible.
            if (c.propId > 0) {
                auto it = codes.find(c.propId);
                token = it == codes.end() ? '?' : it->second;
            } else if (c.relicsId > 0) {
                auto it = codes.find(c.relicsId);
                token = it == codes.end() ? '?' : it->second;
            } else if (c.unlockId > 0) {
                // Only the last digit fits in one token, so piece 12 shows as "2".
                token = static_cast<char>('0' + c.unlockId % 10);
            } else if (c.cellType == MapCellType::Lock) {
                token = '#';
            } else if (c.cellType == MapCellType::Facility) {
                token = c.noDrag ? '!' : '_';
            }
            out += ' ';
            out += token;
        }
        out += '\n';
    }
    return out;
}

std::string BoardDump::Text(const std::string& label) {
    const BattleRoot& root = BattleRoot::Current();
    GameData* game = root.gameData;
    GameController* board = root.boardController;
    std::string out = "== " + label + "\n";
    // Returns before the event list is printed and cleared, so recorded lines wait for the next
    // dump that has a battle.
    if (!game || !board) {
        out += "no battle\n";
        return out;
    }
    out += Grid();
    char prop = 'A', relic = 'a';
    out += "props:\n";
    for (const auto& [id, h] : board->props) {
        PropObject* p = h.Get();
        // The letter advances before the null check, because Grid gives one to each registry
        // entry. Moving it below the check would shift the later letters away from the grid.
        const char code = prop <= 'Z' ? prop++ : '?';
        if (!p || !p->propData) continue;
        const PropData& d = *p->propData;
        out += std::string("  ") + code + " " + Describe(&d) + (d.ad ? " video" : "") +
               (d.IsFree() ? " free" : " at (" + std::to_string(d.x) + "," + std::to_string(d.y) + ")") + "\n";
    }
    // Parked props get no letter, as Grid assigns letters from props and relics only.
    for (const auto& [id, h] : board->stackProps)
        if (PropObject* p = h.Get(); p && p->propData) out += "  parked " + Describe(p->propData.get()) + "\n";
    out += "relics:\n";
    for (const auto& [id, h] : board->relics) {
        RelicsObject* r = h.Get();
        // Advances ahead of the null check for the same reason as with the props.
        const char code = relic <= 'z' ? relic++ : '?';
        if (!r || !r->relicsData) continue;
        const RelicsData& d = *r->relicsData;
        // The time left is RemainTime(), already scaled by the workers, and not the stored
        // workTime.
        out += std::string("  ") + code + " relic " + std::to_string(d.id) + " (" + std::to_string(d.typeId) + ") at (" +
               std::to_string(d.x) + "," + std::to_string(d.y) + ") status " + std::to_string(static_cast<int>(d.status)) +
               " workers " + std::to_string(d.workerNum) + " left " + Fixed(d.RemainTime()) + "\n";
    }
    out += "pieces:\n";
    for (const auto& [id, h] : board->cellUnlocks) {
        CellUnlockObject* c = h.Get();
        if (!c || !c->unlockData) continue;
        const CellUnlockData& d = *c->unlockData;
        out += "  " + std::to_string(d.id) + " type " + std::to_string(d.typeId) + (d.ad ? " video" : "") +
               (d.IsFree() ? " free" : " at (" + std::to_string(d.x) + "," + std::to_string(d.y) + ")") + "\n";
    }
    out += "shelf:";
    for (BaseObject* item : EditPropController::Items())
        out += " [" + DescribeObject(item) + " x=" + Fixed(item->transform()->localPosition().x) + "]";
    out += "\n";
    if (MainCells* area = root.mainCells.Get())
        out += "main area: x " + std::to_string(area->xMin) + ".." + std::to_string(area->xMax) + ", y " +
               std::to_string(area->yMin) + ".." + std::to_string(area->yMax) + "\n";
    out += "gold " + std::to_string(game->Gold()) + ", wall " + std::to_string(game->Hp()) + "/" + std::to_string(game->HpMax()) +
           ", workers " + std::to_string(game->workerNum) + ", rerolls " + std::to_string(game->refreshNum) + "\n";
    out += "events:\n";
    for (const std::string& line : R().lines) out += "  " + line + "\n";
    // Emptied here so that each dump shows just the events raised since the one before.
    R().lines.clear();
    return out;
}
