// The battle commands a screen holds while it is open: the screen's check and action for a kind,
// called on the screen while it lives (a screen gone is the wrong phase).
#pragma once

#include <cstddef>

#include "battle/BattleCommand.h"
#include "engine/Handle.h"

template <class Screen>
void HoldScreenCommand(Screen& screen, battle::CommandKind kind,
                       battle::Refusal (Screen::*check)(const battle::BattleCommand&) const,
                       void (Screen::*take)(const battle::BattleCommand&)) {
    engine::Handle<Screen> self(&screen);
    battle::HoldCommand(kind, &screen,
                        {[self, check](const battle::BattleCommand& c) {
                             const Screen* s = self.Get();
                             if (!s) return battle::Refusal::WrongPhase;
                             return check ? (s->*check)(c) : battle::Refusal::None;
                         },
                         [self, take](const battle::BattleCommand& c) {
                             if (Screen* s = self.Get()) (s->*take)(c);
                         }});
}

// A kind the screen takes whenever it is open.
template <class Screen>
void HoldScreenCommand(Screen& screen, battle::CommandKind kind, std::nullptr_t,
                       void (Screen::*take)(const battle::BattleCommand&)) {
    HoldScreenCommand(screen, kind,
                      static_cast<battle::Refusal (Screen::*)(const battle::BattleCommand&) const>(nullptr), take);
}
