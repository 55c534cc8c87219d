/*
 * Opens a locked cell, finishing its own changes before listeners hear of it.
 */
#include "battle/board/CellData.h"

#include "core/EventManager.h"

void CellData::Unlock() {
    unlockId = 0;
    if (cellType != MapCellType::Lock) return;
    cellType = MapCellType::Facility;
    if (EventManager* bus = EventManager::Instance()) bus->EmitCellUnlock(this);
}
