/*
 * Turns pointer events on a prop or a piece's square into picking up, carrying and dropping the
 * whole object. InitProp or InitCellUnlock first binds the record and the transform to move. A
 * press only arms a click; a long enough move starts the drag, and the release becomes a battle
 * command or, if that is refused, sends the item back. An item whose ad flag is set offers a video
 * instead of being lifted. Lift, Carry and Land work only on their arguments, not on the handle's
 * own state.
 */
#include "battle/board/DragItem.h"

#include "battle/BattleCommand.h"
#include "battle/BattleRoot.h"
#include "battle/board/BaseObject.h"
#include "battle/board/BaseObjectData.h"
#include "battle/board/CellUnlockObject.h"
#include "battle/board/GameController.h"
#include "battle/board/GameData.h"
#include "battle/board/PropObject.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace {

EventManager* Bus() { return EventManager::Instance(); }

void PlaySound(const char* name) {
    if (auto* audio = AudioManager::Instance()) audio->Play(name, true, false);
}

}  // namespace

engine::Vector3 DragItem::WorldOf(engine::Vector2 screen) {
    engine::Camera* camera = engine::Camera::main();
    // Without a main camera the screen point is returned unconverted.
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0}) : engine::Vector3{screen.x, screen.y, 0};
}

void DragItem::InitProp(PropData* data) {
    propData = data;
    unlockData = nullptr;
    objectData = data;
    if (data && data->ad) BattleRoot::Current().Ads().PreLoadVideoReward(RewardVideoType::BattleAdvancedFacility);
    GameController* board = BattleRoot::Current().boardController;
    // The board's own object for the id comes first; if the board has none, the handle's parents
    // are searched. With neither, dragTrans is null and DragTo moves nothing.
    PropObject* object = board && data ? board->GetProp(data->id) : nullptr;
    if (!object) object = GetComponentInParent<PropObject>(true);
    baseObject = object;
    dragTrans = object ? object->transform() : nullptr;
}

void DragItem::InitCellUnlock(CellUnlockData* data) {
    unlockData = data;
    propData = nullptr;
    objectData = data;
    GameController* board = BattleRoot::Current().boardController;
    const auto* held = board && data ? board->cellUnlocks.TryGet(data->id) : nullptr;
    CellUnlockObject* object = held ? held->Get() : nullptr;
    if (!object) object = GetComponentInParent<CellUnlockObject>(true);
    baseObject = object;
    dragTrans = object ? object->transform() : nullptr;
}

// BeginDrag and EndDrag are claimed but fall through to the default branch below: the pick-up
// distance decides when a drag starts, and Up ends it.
uint32_t DragItem::HandledPointerEvents() const {
    using engine::PointerBit;
    using T = engine::PointerEventType;
    return PointerBit(T::Down) | PointerBit(T::Up) | PointerBit(T::BeginDrag) | PointerBit(T::Drag) |
           PointerBit(T::EndDrag);
}

void DragItem::OnPointerEvent(engine::PointerEventType type, engine::PointerEventData& data) {
    switch (type) {
        case engine::PointerEventType::Down: OnPointerDown(data.position); break;
        case engine::PointerEventType::Drag: OnDrag(data.position); break;
        case engine::PointerEventType::Up: OnPointerUp(); break;
        default: break;
    }
}

// The copy gets none of the bindings, which would otherwise point at the source's record and
// object; it must be initialised before it can drag.
engine::Component* DragItem::CopyTo(engine::GameObject* target) const { return target->AddComponent<DragItem>(); }

void DragItem::OnPointerDown(engine::Vector2 screen) {
    isDragging = false;
    isClick = true;
    lastPos = screen;
}

void DragItem::OfferVideo() {
    if (!objectData) return;
    if (propData) {
        const int32_t level = propData->level;
        const int32_t id = propData->id;
        // The record may be gone by the time the video ends; it is looked up again.
        BattleRoot::Current().Ads().ShowRewardVideo(
            [id, level](bool done) {
                if (!done) return;
                GameController* board = BattleRoot::Current().boardController;
                PropObject* object = board ? board->GetProp(id) : nullptr;
                // The flag is cleared before the update event, so listeners already see the prop
                // as unlocked. The level's count goes up even if the object has gone.
                if (object && object->propData) object->propData->ad = false;
                if (GameData* game = BattleRoot::Current().gameData) game->AddAdPropCount(level);
                if (auto* bus = Bus()) bus->EmitPropUpdate(id);
            },
            RewardVideoType::BattleAdvancedFacility);
    } else if (unlockData) {
        const int32_t id = unlockData->id;
        BattleRoot::Current().Ads().ShowRewardVideo(
            [id](bool done) {
                if (!done) return;
                GameController* board = BattleRoot::Current().boardController;
                const auto* held = board ? board->cellUnlocks.TryGet(id) : nullptr;
                // This must come before the event: CellUnlockObject::OnUnlockCellUpdate returns
                // early while the flag is set and would leave the bubble showing.
                if (CellUnlockObject* object = held ? held->Get() : nullptr; object && object->unlockData)
                    object->unlockData->ad = false;
                if (auto* bus = Bus()) bus->EmitUnluckCellUpdate(id);
            },
            RewardVideoType::BattleAdvancedCell);
    }
}

void DragItem::OnDrag(engine::Vector2 screen) {
    if (!objectData) return;
    if (objectData->ad) {
        // Drag events arrive many times during one press; adClick lets only the first open the
        // video, until the pointer goes up or the item is enabled again.
        if (!adClick) {
            adClick = true;
            OfferVideo();
            return;
        }
        // The reference point keeps following the pointer, so if the flag clears during the press,
        // the item does not jump into a drag.
        if (!isDragging) {
            lastPos = screen;
            return;
        }
    }
    if (!isDragging) {
        // The distance is taken from the previous event, not from the press, because lastPos moves
        // along with each short step.
        if (engine::Vector2::Distance(screen, lastPos) <= kPickUpDistance) {
            lastPos = screen;
            return;
        }
        StartDrag();
    }
    DragTo(screen);
    lastPos = screen;
}

void DragItem::Lift(BaseObject* object, PropData* prop, CellUnlockData* piece) {
    EventManager* bus = Bus();
    if (bus) bus->EmitPickUp(object, prop ? static_cast<BaseObjectData*>(prop) : piece);
    if (prop) {
        if (GameController* board = BattleRoot::Current().boardController) board->PopStack(*prop);
        if (bus) bus->EmitPropSelect(prop, true);
    } else if (piece && bus) {
        bus->EmitEnterUnlock();
        bus->EmitDraggingCell(true, piece);
    }
    if (object) {
        object->lifted = true;
        // A tween still running on the object would overwrite the positions that Carry sets.
        engine::Tweens::Kill(object->transform());
        object->transform()->SetLocalEulerZ(0);
    }
}

void DragItem::Carry(engine::Transform* item, const PropData* prop, engine::Vector3 world) {
    item->SetPosition({world.x, world.y, 10});
    float s = 1;
    // This is the same scale the prop's template divides by, so a carried prop covers its true
    // footprint; a cell piece keeps scale 1.
    if (prop && prop->prop) s = Constants::SCALE * prop->prop->Scale;
    item->SetLocalScale({s, s, 0.01f});
}

// A null point means the drop was not accepted at all, so neither placing nor upgrading is tried
// and the item goes back.
bool DragItem::Land(BaseObject* object, PropData* prop, CellUnlockData* piece, const engine::Vector2* at) {
    if (object) object->lifted = false;
    EventManager* bus = Bus();
    GameController* board = BattleRoot::Current().boardController;
    bool taken = false;
    if (board && at) {
        if (piece)
            taken = board->PutCell(*piece, *at);
        else if (prop)
            taken = board->PutProp(*prop, *at, false) || board->UpgradeProp(*prop);
    }
    if (!taken) {
        if (object) object->PutBack();
        if (bus) bus->EmitPutBack(object);
    }
    // These events close the ones Lift raised and are sent whether or not the item was taken, so
    // that no listener stays in its dragging state.
    if (bus) {
        if (piece)
            bus->EmitDraggingCell(false, piece);
        else if (prop)
            bus->EmitPropSelect(prop, false);
        bus->EmitDragEnd();
    }
    return taken;
}

void DragItem::StartDrag() {
    isDragging = true;
    isClick = false;
    PlaySound("pickup");
    Lift(baseObject.Get(), propData, unlockData);
}

void DragItem::DragTo(engine::Vector2 screen) {
    engine::Transform* t = dragTrans.Get();
    if (!t) return;
    const engine::Vector3 w = WorldOf(screen);
    Carry(t, propData, w);
    // Only props report a target range while moving; a cell piece is just carried.
    if (!propData) return;
    GameController* board = BattleRoot::Current().boardController;
    std::optional<PutPos> putPos = board ? board->GetPutPos({w.x, w.y}, propData->width, propData->height) : std::nullopt;
    if (EventManager* bus = Bus()) {
        // The range is a local value, so the pointer is valid only during the call; null means
        // there is no range at this point.
        bus->EmitDragPos(putPos ? &*putPos : nullptr, objectData);
        bus->EmitDragWorldPos(t->position(), objectData);
    }
}

void DragItem::OnPointerUp() {
    adClick = false;
    if (isClick) {
        // A plain click offers the video for a cell piece only; a prop offers it from OnDrag.
        if (unlockData && unlockData->ad) OfferVideo();
        return;
    }
    if (isDragging) Release();
}

void DragItem::Release() {
    // Cleared first, so that a release event raised while the drop is being handled cannot release
    // the item a second time.
    isDragging = false;
    PlaySound("fangzhi");
    if (EventManager* bus = Bus()) bus->EmitDragPos(nullptr, objectData);
    engine::Transform* t = dragTrans.Get();
    // The drop point is where the object was last carried to, not a fresh pointer position.
    const engine::Vector3 at = t ? t->position() : engine::Vector3{};
    const int32_t id = objectData ? objectData->id : 0;
    const battle::BattleCommand drop =
        unlockData ? battle::BattleCommand::DropCell(id, at.x, at.y) : battle::BattleCommand::Drop(id, at.x, at.y);
    // A drop the battle does not take at all still ends the drag: the item goes back.
    if (battle::Check(drop) == battle::Refusal::None)
        battle::Apply(drop);
    else
        Land(baseObject.Get(), propData, unlockData, nullptr);
}

void DragItem::OnDragItemRelease() {
    // After a release from outside, the later pointer-up finds both isDragging and isClick false
    // and does nothing.
    if (isDragging) Release();
}

void DragItem::OnEnable() {
    // An item disabled during a press may miss its pointer-up, so the flag is reset here.
    adClick = false;
    events_.Add(&EventManager::OnDragItemRelease, this, &DragItem::OnDragItemRelease);
}

void DragItem::OnDisable() { events_.Clear(); }
