// The game's event bus: one synchronous multicast event per game happening (92 in all). Whoever
// changes something raises the matching event; screens, badges and board objects subscribe and
// refresh. Reached through EventManager::Instance().
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Event.h"
#include "core/MonoSingleton.h"
#include "engine/Vector.h"

// Argument types owned by the battle, player and screen layers; the bus only passes them on.
class BaseObject;
// In the event list these classes appear only as pointers, so naming them is enough and their
// headers stay out of every file that includes the bus. An event that took one of them by value
// would need the full definition here.
class BaseObjectData;
class PropData;
class PropObject;
class PutPos;
class CellUnlockData;
class CellData;
class CardReward;
class EquipData;
// An enum class declared without a base has int as its underlying type and counts as a complete
// type from here on. That is why AttributeChange can take three of these by value and
// RedDotRefresh can take a vector of RedDotType. The full definitions must keep int as their base:
// writing one with a smaller type, such as unsigned char, would conflict with these declarations
// and fail to compile.
enum class UnitType;
enum class MinionType;
enum class AttributeType;
enum class RedDotType;

// X(event, emit operation, argument types...)
#define KEEPLINE_EVENT_LIST(X)                                                          \
    /* battle phases and battle display */                                              \
    X(EnterEdit, EmitEnterEdit)                                                         \
    X(ExitEdit, EmitExitEdit)                                                           \
    X(ExitGame, EmitExitGame)                                                           \
    X(HpChange, EmitHpChange)                                                           \
    X(ShieldChange, EmitShieldChange)                                                   \
    X(ExpChange, EmitExpChange)                                                         \
    X(LevelChange, EmitLevelChange)                                                     \
    X(WaveChange, EmitWaveChange)                                                       \
    X(GoldChanged, EmitGoldChanged)                                                     \
    X(WaveAddGold, EmitWaveAddGold)                                                     \
    X(GiftBoxOpened, EmitGiftBoxOpened)                                                 \
    X(OpenGiftBox, EmitOpenGiftBox)                                                     \
    X(OnReroll, EmitOnReroll)                                                           \
    X(OnBattle, EmitOnBattle)                                                           \
    X(PropMoved, EmitPropMoved)                                                         \
    X(SetMoved, EmitSetMoved)                                                           \
    X(PropsRefresh, EmitPropsRefresh)                                                   \
    X(PropClick, EmitPropClick, bool)                                                   \
    X(KingStatusChange, EmitKingStatusChange)                                           \
    X(ActiveKing, EmitActiveKing)                                                       \
    X(RefreshActionKing, EmitRefreshActionKing, bool)                                   \
    X(AttributeChange, PublishAttributeChange, UnitType, MinionType, AttributeType, float) \
    X(OnWorkerChanged, EmitOnWorkerChanged)                                             \
    X(OnBattleSpeedChanged, EmitOnBattleSpeedChanged, float)                            \
    /* dragging on the board and the shelf */                                           \
    X(PickUp, EmitPickUp, BaseObject*, BaseObjectData*)                                 \
    X(PutBack, EmitPutBack, BaseObject*)                                                \
    X(PropSelect, EmitPropSelect, PropData*, bool)                                      \
    X(PropUpdate, EmitPropUpdate, int)                                                  \
    X(UnluckCellUpdate, EmitUnluckCellUpdate, int)                                      \
    X(PropReplace, EmitPropReplace, PropObject*, PropObject*)                           \
    X(DragPos, EmitDragPos, PutPos*, BaseObjectData*)                                   \
    X(DragWorldPos, EmitDragWorldPos, engine::Vector3, BaseObjectData*)                   \
    X(DraggingCell, EmitDraggingCell, bool, CellUnlockData*)                            \
    X(EnterUnlock, EmitEnterUnlock)                                                     \
    X(ExitUnlock, EmitExitUnlock)                                                       \
    X(CellUnlock, EmitCellUnlock, CellData*)                                            \
    X(OnDragItemRelease, EmitDragItemRelease)                                           \
    X(DragEnd, EmitDragEnd)                                                             \
    /* card choices and the relic card bag */                                           \
    X(OnChooseCard, EmitOnChooseCard, int)                                              \
    X(OnKillBossCardClick, EmitOnKillBossCardClick, int)                                \
    X(OnNewCard, EmitOnNewCard)                                                         \
    X(OnOpenCard, EmitOnOpenCard, CardReward*)                                          \
    X(OnDoubleCardMark, EmitOnDoubleCardMark, int)                                      \
    X(OnDoubleCard, EmitOnDoubleCard, int)                                              \
    /* screens and navigation */                                                        \
    X(OpenUI, EmitOpenUI, const std::string&)                                           \
    X(CloseUI, EmitCloseUI, const std::string&)                                         \
    X(ContinuePop, EmitContinuePop)                                                     \
    X(OnCommonRewardDisable, EmitOnCommonRewardDisable)                                 \
    X(OnBottomMenuChange, EmitOnBottomMenuChange, const std::string&)                   \
    X(OnUIBottomClick, EmitUIBottomClick, const std::string&)                           \
    X(OnWaitingOpen, EmitOnWaitingOpen)                                                 \
    X(OnWaitingClose, EmitOnWaitingClose)                                               \
    X(OnAvatarSelect, EmitOnAvatarSelect, int)                                          \
    X(OnAvatarChanged, EmitOnAvatarChanged)                                             \
    X(OnNameChanged, EmitOnNameChanged)                                                 \
    X(OnDiyFacilityDataChanged, EmitOnDiyFacilityDataChanged, const std::vector<int>&)  \
    X(OnTrailClickReward, EmitOnTrailClickReward)                                       \
    /* player state */                                                                  \
    X(StageChange, EmitStageChange)                                                     \
    X(MoneyChanged, EmitMoneyChanged)                                                   \
    X(StoreVideoChanged, EmitStoreVideoChanged)                                         \
    X(CollectChanged, EmitCollectChanged)                                               \
    X(PassRewardChanged, EmitPassRewardChanged)                                         \
    X(TalentLevelUp, EmitTalentLevelUp, bool)                                           \
    X(TalentManorChanged, EmitTalentManorChanged)                                       \
    X(TalentManorRewardChanged, EmitTalentManorRewardChanged)                           \
    X(AnnouncementClaimed, EmitAnnouncementClaimed)                                     \
    X(OnFacilityLevelUp, EmitFacilityLevelUp, int)                                      \
    X(OnDressedEquipDataChange, EmitDressedEquipDataChange, int)                        \
    X(OnEquipDataChange, EmitEquipDataChange, EquipData*)                               \
    X(EquipLowerQuality, EmitEquipLowerQuality)                                         \
    X(LuckyFreeChange, EmitLuckyFreeChange)                                             \
    X(LuckyStageChanged, EmitLuckyStageChanged)                                         \
    X(CardChange, EmitCardChange)                                                       \
    X(OnVipCardChanged, EmitOnVipCardChanged)                                           \
    X(OnEverydayStoreChanged, EmitOnEverydayStoreChanged)                               \
    X(OnEveryWeekStoreChanged, EmitOnEveryWeekStoreChanged)                             \
    X(OnEveryMonthStoreChanged, EmitOnEveryMonthStoreChanged)                           \
    X(OnLevelPassChanged, EmitOnLevelPassChanged)                                       \
    X(OnChapterPackChanged, EmitOnChapterPackChanged)                                   \
    X(OnRelicsTalentActive, EmitOnRelicsTalentActive, int)                              \
    X(OnGift3DChanged, EmitOnGift3DChanged)                                             \
    X(OnViewVideoComplete, EmitOnViewVideoComplete)                                     \
    X(OnAvatarUnlockViewed, EmitOnAvatarUnlockViewed)                                   \
    X(OnExchangeStoreChanged, EmitOnExchangeStoreChanged)                               \
    X(OnTaskDataChanged, EmitOnTaskDataChanged)                                         \
    X(OnActivityGiftDataChanged, EmitOnActivityGiftDataChanged)                         \
    X(OnFacilitySkinUnlock, EmitOnFacilitySkinUnlock)                                   \
    X(OnFacilitySkinLevelUp, EmitOnFacilitySkinLevelUp)                                 \
    X(OnTrailGetRewards, EmitOnTrailGetRewards)                                         \
    /* declared and never raised, or heard by nobody */                                 \
    X(RedDotRefresh, EmitRedDotRefresh, const std::vector<RedDotType>&)                 \
    X(ChefLevelUp, EmitChefLevelUp, int)                                                \
    X(GetTalent, EmitGetTalent)

// Each row of the list becomes two public members: the event object, which subscribers use
// directly, and the method that raises it. Take the method's name from the second column, because
// it does not always follow from the event's: AttributeChange is raised through
// PublishAttributeChange, and OnDragItemRelease through EmitDragItemRelease. The events are
// ordinary members, not statics, so they are created in list order with the instance and destroyed
// with it. Code that keeps a reference to one of them must not outlive that instance.
class EventManager : public MonoSingleton<EventManager> {
public:
// Turns one row into code. X(PropClick, EmitPropClick, bool) yields Event<bool> PropClick,
// constructed with the text "PropClick", and a method EmitPropClick that passes its arguments to
// PropClick.Emit. A row with no argument types, such as EnterEdit, yields Event<>. The lower-case
// emit is the macro's parameter and gets replaced, while the capitalised Emit is a different token
// and stays the event's own method. The emit method is a template, so a wrong number or type of
// arguments is reported only where somebody calls it. Types are deduced, so a bare braced list
// cannot be passed.
#define KEEPLINE_DECLARE_EVENT(name, emit, ...)                 \
    Event<__VA_ARGS__> name{#name};                             \
    template <class... A>                                       \
    void emit(A&&... args) {                                    \
        name.Emit(std::forward<A>(args)...);                    \
    }
    // Declares all the members at once. The whole expansion sits on this single source line, so a
    // compile error or a debugger stop in any event or emit method points here rather than at its
    // row. The headings inside the list must stay block comments: the backslashes join its lines
    // before comments are removed, so a double-slash comment would swallow every row after it.
    // Rows are independent, and raising one event raises no other: EmitOpenGiftBox does not touch
    // GiftBoxOpened, despite the similar names. Two rows may not share an event name or an emit
    // name, since both become members of this class.
    KEEPLINE_EVENT_LIST(KEEPLINE_DECLARE_EVENT)
#undef KEEPLINE_DECLARE_EVENT

#define KEEPLINE_COUNT_EVENT(...) +1
    static constexpr int EventCount = 0 KEEPLINE_EVENT_LIST(KEEPLINE_COUNT_EVENT);
#undef KEEPLINE_COUNT_EVENT
};
// The count comes from expanding the same list with each row replaced by +1, so three rows would
// give 0 +1 +1 +1, which is 3. It cannot drift from the declared members, and the number here
// makes any change to the list deliberate: adding one event gives 93 and stops the build until
// this line is updated too. Replacing one row by another leaves the total unchanged and passes
// unnoticed.
static_assert(EventManager::EventCount == 92);
