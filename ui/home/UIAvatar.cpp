/*
 * Runs the player's profile screen and the cells of its choice grid. UpdateData works out the
 * unlock state of each head and frame row, fills the text fields and facility rows, and subscribes
 * to the avatar selection event. A tapped cell marks itself as viewed and sends its id through
 * that event; OnAvatarSelect then previews it and shows the use button, the "used" label or the
 * unlock condition. Nothing is stored as worn until OnClickUse. The tabs share curTagType and
 * selectId, which must be set before the grid is refreshed because the cell callback reads both.
 */
#include "ui/home/UIAvatar.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/EventManager.h"
#include "core/UtilsText.h"
#include "core/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Rounding.h"
#include "engine/SystemServices.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBuilder.h"
#include "online/NakamaManager.h"
#include "player/UserData.h"
#include "ui/GameRoot.h"
#include "ui/common/CustomSkin.h"
#include "ui/common/KingPreview.h"
#include "ui/common/UICommonAvatar.h"
#include "ui/common/UIEquipItem.h"
#include "ui/common/UISpriteLoader.h"
#include "ui/home/HomeUtils.h"

namespace {

// Yes-or-no conditions use the same progress form as counted ones: 0 of 1 while unmet, 1 of 1 once
// met.
AvatarUnlock Flag(bool b) { return {b, b ? 1 : 0, 1}; }

// Counted conditions: met once the count reaches n.
AvatarUnlock Counted(int32_t count, int32_t n) {
    // Progress is capped at the target, so a met condition never reads above it: count 15 with n
    // 10 gives 10 of 10, while count 3 gives 3 of 10 and stays locked.
    if (count < n) return {false, count, n};
    return {true, n, n};
}

// Gives an empty string when there is no manager, so the id label and the copy button both work
// with an empty id instead of failing.
std::string ServerUserId() {
    auto manager = NakamaManager::Instance();
    return manager ? manager->UserId() : std::string();
}

// UTF-8 sequence length of a lead byte (1 for a stray continuation byte).
int SequenceLength(unsigned char c) {
    // Tested from the highest range down, so the first match decides: 0xE4 fails the first test
    // and gives 3. Continuation bytes are not checked, so callers must clamp the result to the
    // bytes that are left.
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

// Unwraps the config list for the vector overload, which holds all the rules.
AvatarUnlock UIAvatar::CheckUnlock(const QuickType::List<int32_t>& condition, const std::string& param) {
    return CheckUnlock(condition.items(), param);
}

// The first element of the condition picks the rule and the second, when present, is its target n.
// The result carries the progress and target that OnAvatarSelect puts into the lock text.
AvatarUnlock UIAvatar::CheckUnlock(const std::vector<int32_t>& condition, const std::string& param) {
    const UserData* user = Home::User();
    // Without a user or a condition the row counts as locked at 0 of 1, so the screen can still be
    // filled before user data exists.
    if (condition.empty() || !user) return {false, 0, 1};
    const int32_t n = condition.size() > 1 ? condition[1] : 0;
    switch (condition[0]) {
        case 1: return {true, 1, 1};
        // param is a comma-separated list of boss ids whose kills are added together. With "12,15"
        // and n 20, 12 and 9 kills make 21, which is met and shown as 20 of 20.
        case 2: {
            if (param.empty()) return {false, 0, n};
            int32_t c = 0;
            size_t start = 0;
            // The <= lets a trailing comma end cleanly: for "12," the last pass starts at 3, the
            // string's size, takes an empty id, skips it and breaks.
            while (start <= param.size()) {
                const size_t comma = param.find(',', start);
                const std::string id = param.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!id.empty()) c += user->GetBossKillCount(id);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            return {c >= n, std::min(c, n), n};
        }
        case 3: return Flag(user->CheckCardOpened(PrivilegeCardType::StarterPack));
        case 4: return Flag(user->CheckCardOpened(PrivilegeCardType::LifeTime));
        // Either of the two passes is enough; the next two cases follow the same pattern with
        // other pass numbers.
        case 5: return Flag(user->CheckPassOpen(2) || user->CheckPassOpen(3));
        case 6: return Flag(user->CheckPassOpen(5) || user->CheckPassOpen(6));
        case 7: return Flag(user->CheckPassOpen(8) || user->CheckPassOpen(9));
        case 8: {
            // Level n must be passed, not just reached, so progress counts the levels behind the
            // current one. With n 5, level 5 gives 4 of 5 and level 6 gives 5 of 5.
            const int32_t level = user->level();
            if (level > n) return {true, n, n};
            return {false, level - 1, n};
        }
        case 9: return Counted(user->PlayDays(), n);
        case 10: return Counted(user->EnemyKillCount(), n);
        // Holding one of these three cards meets the condition outright, whatever the video count;
        // otherwise the videos watched are counted.
        case 11:
            if (user->CheckCardOpen(PrivilegeCardType::AvoidAd) || user->CheckCardOpen(PrivilegeCardType::AvoidAd1) ||
                user->CheckCardOpen(PrivilegeCardType::AvoidAd2499))
                return {true, n, n};
            return Counted(user->ViewVideoCount(), n);
        case 12: return Counted(static_cast<int32_t>(user->chapterPack().size()), n);
        // An unknown rule number leaves the row locked.
        default: return {false, 0, 1};
    }
}

// Works in three passes: drop control characters, trim and cut to MaxNameLength, then measure what
// is left. Length is counted in UTF-16 units, not bytes. An empty result means the name is
// refused, and OnInputNameEndEdit relies on that.
std::string UIAvatar::CleanName(const std::string& name) {
    // Control characters (line breaks included) and the C1 block go; the rest is kept whole.
    std::string kept;
    for (size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        // The clamp keeps a sequence cut off at the end of the string from reading or stepping
        // past it.
        const int n = std::min<int>(SequenceLength(c), static_cast<int>(name.size() - i));
        // In UTF-8 the C1 block is 0xC2 followed by 0x80 to 0x9F, hence the look at the second
        // byte. The n == 2 test must come before it, since a lone 0xC2 at the end has no second
        // byte. 0xC2 0xA0 and above are kept.
        const bool control = c < 0x20 || c == 0x7F || (c == 0xC2 && n == 2 && static_cast<unsigned char>(name[i + 1]) < 0xA0);
        if (!control) kept.append(name, i, static_cast<size_t>(n));
        i += static_cast<size_t>(n);
    }
    const auto first = kept.find_first_not_of(' ');
    // A name that is empty or made only of spaces ends here; the trimming below needs at least one
    // other character.
    if (first == std::string::npos) return {};
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    std::string out;
    int units = 0;
    for (size_t i = 0; i < kept.size();) {
        const int n = std::min<int>(SequenceLength(static_cast<unsigned char>(kept[i])), static_cast<int>(kept.size() - i));
        const int cost = n == 4 ? 2 : 1;  // outside the basic plane: a surrogate pair
        // Cuts between whole characters, never inside one. With one unit of room left, a four-byte
        // character costs 2 and ends the loop, even if a shorter one follows it.
        if (units + cost > MaxNameLength) break;
        out.append(kept, i, static_cast<size_t>(n));
        units += cost;
        i += static_cast<size_t>(n);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    // Counted afresh, because the cut may have left trailing spaces that were just removed and the
    // earlier total still includes them.
    units = 0;
    for (size_t i = 0; i < out.size(); i += static_cast<size_t>(SequenceLength(static_cast<unsigned char>(out[i]))))
        units += SequenceLength(static_cast<unsigned char>(out[i])) == 4 ? 2 : 1;
    // The bound is strict: a name of exactly MinNameLength units is refused as well.
    return units > MinNameLength ? out : std::string();
}

void UIAvatar::UpdateData(const ParamArray&) {
    // The View methods return early when their tab is already current, so the tab is reset here to
    // let the first selection after opening do its full work.
    curTagType = ETagType::None;
    PlaySound("ui_open");
    const ConfigManager* config = Home::Config();
    const UserData* user = Home::User();
    // The ids keep the config order for the grid, while the maps hold the unlock states by id.
    // Both are rebuilt here, so a condition met while the screen is open shows only after the next
    // UpdateData.
    headIds.clear();
    headUnlockDic.clear();
    frameIds.clear();
    frameUnlockDic.clear();
    if (config) {
        if (const auto* heads = config->GetAvatarHeadData())
            for (const auto& row : *heads) {
                headIds.push_back(row.Id);
                headUnlockDic[row.Id] = CheckUnlock(row.Condition, row.Param.str());
            }
        if (const auto* frames = config->GetAvatarFrameData())
            for (const auto& row : *frames) {
                frameIds.push_back(row.Id);
                frameUnlockDic[row.Id] = CheckUnlock(row.Condition, row.Param.str());
            }
    }
    // Both red dots are worked out from the unlock maps, so this has to follow the filling above.
    RefreshHeadRed();
    RefreshFrameRed();
    if (auto* grid = chooseLoopView.Get()) {
        // The grid keeps this callback, so it holds a handle and looks the screen up on each call
        // rather than keeping a raw pointer.
        engine::Handle<UIAvatar> self(this);
        grid->InitGrid(static_cast<int>(headIds.size()), 4, 200, 20,
                       [self](engine::RecyclingGridView& g, int index, int, int) -> engine::GameObject* {
                           auto* s = self.Get();
                           return s ? s->UpdateChooseItem(g, index) : nullptr;
                       });
    }
    Home::SetActive(goUse, false);
    Home::SetActive(goUsed, true);
    if (auto* t = txtLock.Get()) t->gameObject()->SetActive(false);
    if (auto* input = inputName.Get()) input->SetTextWithoutNotify(user ? user->UserName() : std::string());
    Home::SetText(txtPID, ServerUserId());
    const int32_t count = Home::StageCount();
    // The level is held to the last stage, and the stage count to at least 1. Level 12 with 10
    // stages shows map 10; with no stages the upper limit is still 1, not 0.
    Home::SetText(txtChapter, Home::MapName(std::min(Home::Level(), std::max(1, count))));
    if (auto* image = imgHero.Get())
        if (auto* root = GameRoot::Instance()) image->renderTexture = root->rt;
    // The texture films the King's model: made on first use, dressed as the player dressed him.
    if (CustomSkin* king = KingPreview::Get(); king && user)
        king->Dressed(user->dressedSkins(), user->GetCurrentEquipIdleAnim());
    FillFacilities();
    if (auto* tabs = switchBtns.Get()) {
        engine::Handle<UIAvatar> self(this);
        tabs->OnItemSelect = [self](int index) {
            if (auto* s = self.Get()) s->OnTab(index);
        };
        // ShowTab stays silent while isDefaultSelect is set, so the flag must be cleared after
        // this selection and not before it.
        if (isDefaultSelect) tabs->OnSelect(0);
    }
    isDefaultSelect = false;
    // UpdateData can run again before OnDisable, and a second subscription would handle each
    // selection twice. The flag is set only once an event manager was there to subscribe to.
    if (!subscribed_)
        if (auto* events = Home::Events()) {
            events->OnAvatarSelect += EventHandler<int>::Bind(this, &UIAvatar::OnAvatarSelect);
            subscribed_ = true;
        }
}

void UIAvatar::OnDisable() {
    // The handler is bound to this object, so it must be removed when the screen goes away;
    // clearing the flag lets the next UpdateData subscribe again.
    if (auto* events = Home::Events()) events->OnAvatarSelect -= EventHandler<int>::Bind(this, &UIAvatar::OnAvatarSelect);
    subscribed_ = false;
    headIds.clear();
    headUnlockDic.clear();
    frameIds.clear();
    frameUnlockDic.clear();
    PlaySound("ui_close");
}

void UIAvatar::OnTab(int index) {
    switch (index) {
        case 0: ViewHead(); break;
        case 1: ViewFrame(); break;
        case 2: ViewKing(); break;
        default: ViewFacility(); break;
    }
}

// Shared first step of the tabs: it records the current tab and shows its panel. Heads and frames
// use one panel, goChoose, and differ only in what the grid is filled with.
void UIAvatar::ShowTab(ETagType type) {
    curTagType = type;
    if (!isDefaultSelect) PlaySound("ui_select");
    // Puts the worn head and frame back on the avatar, which drops a preview that was chosen but
    // not confirmed on the tab being left.
    if (const UserData* user = Home::User())
        if (auto* avatar = goAvatar.Get()) avatar->SetData(user->UserHeadId(), user->UserFrameId());
    const bool grid = type == ETagType::Head || type == ETagType::Frame;
    Home::SetActive(goChoose, grid);
    Home::SetActive(goKing, type == ETagType::King);
    Home::SetActive(goFacility, type == ETagType::Facility);
}

void UIAvatar::ViewHead() { ViewGrid(ETagType::Head); }
void UIAvatar::ViewFrame() { ViewGrid(ETagType::Frame); }

void UIAvatar::ViewGrid(ETagType type) {
    // Tapping the open tab again keeps its selection and scroll position.
    if (curTagType == type) return;
    ShowTab(type);
    const bool heads = type == ETagType::Head;
    const UserData* user = Home::User();
    // The selection starts at the worn item, which is why the "used" label is shown and the use
    // button hidden just below.
    selectId = user ? (heads ? user->UserHeadId() : user->UserFrameId()) : 0;
    Home::SetActive(goUsed, true);
    Home::SetActive(goUse, false);
    if (auto* t = txtLock.Get()) t->gameObject()->SetActive(false);
    if (auto* grid = chooseLoopView.Get()) {
        // Heads and frames can differ in number, so the count is set first and the shown cells are
        // then refilled for the new tab.
        grid->SetListItemCount(static_cast<int>((heads ? headIds : frameIds).size()));
        grid->RefreshAllShownItems();
        grid->MovePanelToItemIndex(0, heads ? -15.0f : 0.0f);
    }
}

std::pair<int32_t, int32_t> UIAvatar::KingValues() const {
    const UserData* user = Home::User();
    return user ? user->GetKingTotals("k1") : std::pair<int32_t, int32_t>{0, 0};
}

void UIAvatar::ViewKing() {
    if (curTagType == ETagType::King) return;
    ShowTab(ETagType::King);
    selectId = 0;
    const UserData* user = Home::User();
    // Slot i stands for equip part i + 1, the order in which Build adds the slots. A part with no
    // equipment hides its cell and shows the empty label instead.
    for (size_t i = 0; i < equipDressed.size(); ++i) {
        UIEquipItem* cell = equipDressed[i].Get();
        const auto part = static_cast<EquipPart>(static_cast<int>(i) + 1);
        const EquipData* equip = user ? user->GetEquipDataByDressedPart(part) : nullptr;
        if (cell) {
            if (equip) cell->SetData(*equip, true, false, false, false, true);
            cell->gameObject()->SetActive(equip != nullptr);
        }
        if (i < equipEmpty.size()) Home::SetActive(equipEmpty[i], equip == nullptr);
    }
    const auto [atk, hp] = KingValues();
    Home::SetText(txtAtk, Utils::FormatNumber(atk));
    Home::SetText(txtHp, Utils::FormatNumber(hp));
}

void UIAvatar::ViewFacility() {
    if (curTagType == ETagType::Facility) return;
    ShowTab(ETagType::Facility);
    selectId = 0;
}

void UIAvatar::FillFacilities() {
    engine::GameObject* content = contentFacility.Get();
    const ConfigManager* config = Home::Config();
    const auto* props = config ? config->GetProps() : nullptr;
    // Returns before anything is removed, so rows from an earlier call stay if the config is not
    // available.
    if (!content || !props) return;
    // The rows are built anew on each call; without this, opening the screen again would add a
    // second set.
    for (engine::GameObject* child : content->children()) engine::Object::Destroy(child);
    std::vector<const QuickType::Prop*> rows;
    for (const auto& row : *props)
        if (row.Weight > 0) rows.push_back(&row);
    // Rows with a non-zero Type come first, and each group is ordered by Id. Type and Id pairs (0,
    // 3), (2, 7), (1, 5) end up with Ids 5, 7, 3: the Type values are not compared with each
    // other.
    std::stable_sort(rows.begin(), rows.end(), [](const QuickType::Prop* x, const QuickType::Prop* y) {
        if ((x->Type != 0) != (y->Type != 0)) return x->Type != 0;
        return x->Id < y->Id;
    });
    const UserData* user = Home::User();
    engine::UINode parent = engine::UIBuilder::Wrap(content);
    for (const QuickType::Prop* row : rows) {
        // The facility list cell of the progression screens stands here as a name and level row.
        engine::UINode cell = parent.Panel("prop" + std::to_string(row->Id), {50, 60, 90, 255}).Layout(-1, 90);
        cell.Text("name", Utils::GetLanguage(row->Name.str()), 32).Stretch(24, 0, 200, 0).Align(engine::TextAnchor::MiddleLeft);
        const int level = user ? user->GetFacilityLevel(row->Id) : 0;
        // A level of 0, which is also what a missing user gives, is shown as locked.
        cell.Text("level", level > 0 ? "Lv." + std::to_string(level) : Utils::GetLanguage("UIAvatarLocked"), 30)
            .Stretch(0, 0, 24, 0)
            .Align(engine::TextAnchor::MiddleRight);
    }
}

// Called by the grid for each cell it needs, on setup and on every refresh. An index beyond the id
// list leaves the cell as it is.
engine::GameObject* UIAvatar::UpdateChooseItem(engine::RecyclingGridView& grid, int index) {
    engine::GameObject* go = grid.NewListItem("UIAvatarItem");
    auto* item = go ? go->GetComponent<UIAvatarItem>() : nullptr;
    if (!item) return go;
    // Tabs other than Frame are filled from the heads. That includes None, the value curTagType
    // has while UpdateData sets up the grid.
    if (curTagType == ETagType::Frame) {
        if (index < static_cast<int>(frameIds.size())) {
            const int32_t id = frameIds[static_cast<size_t>(index)];
            item->ShowFrame(id, id == selectId, frameUnlockDic[id].unlocked);
        }
    } else if (index < static_cast<int>(headIds.size())) {
        const int32_t id = headIds[static_cast<size_t>(index)];
        item->ShowHead(id, id == selectId, headUnlockDic[id].unlocked);
    }
    return go;
}

// Reached through the event a tapped cell sends. It changes only the preview and the controls
// below the grid; the user's stored head and frame stay untouched.
void UIAvatar::OnAvatarSelect(int id) {
    selectId = id;
    const UserData* user = Home::User();
    const ConfigManager* config = Home::Config();
    if (!user || !config) return;
    const bool heads = curTagType == ETagType::Head;
    auto& dic = heads ? headUnlockDic : frameUnlockDic;
    if (auto* avatar = goAvatar.Get())
        heads ? avatar->SetData(id, user->UserFrameId()) : avatar->SetData(user->UserHeadId(), id);
    const AvatarUnlock state = dic[id];
    auto* lock = txtLock.Get();
    // At most one of the use button, the "used" label and the lock text may be visible, since
    // Build puts all three in the same place.
    if (state.unlocked) {
        const bool current = id == (heads ? user->UserHeadId() : user->UserFrameId());
        Home::SetActive(goUsed, current);
        Home::SetActive(goUse, !current);
        if (lock) lock->gameObject()->SetActive(false);
    } else {
        Home::SetActive(goUsed, false);
        Home::SetActive(goUse, false);
        if (lock) {
            const std::string desc = heads ? config->GetAvatarHeadById(id)->Desc.str() : config->GetAvatarFrameById(id)->Desc.str();
            // Progress and target fill the places in the row's description, for example 3 and 10
            // for a counted condition that is not met yet.
            lock->SetText(Utils::FormatLanguage(desc, state.progress, state.target));
            lock->gameObject()->SetActive(true);
        }
    }
    // The tapped cell has already stored its viewed mark, so the tab's dot can go out now if this
    // was the last new item.
    heads ? RefreshHeadRed() : RefreshFrameRed();
    // Refills the shown cells so that the selection outline moves to the new id.
    if (auto* grid = chooseLoopView.Get()) grid->RefreshAllShownItems();
}

// There is no unlock test here: OnAvatarSelect shows this button only for an unlocked item that is
// not already worn.
void UIAvatar::OnClickUse() {
    UserData* user = Home::User();
    if (!user) return;
    if (curTagType == ETagType::Head)
        user->UserHeadId(selectId);
    else
        user->UserFrameId(selectId);
    Home::SetActive(goUsed, true);
    Home::SetActive(goUse, false);
    if (auto* events = Home::Events()) events->EmitOnAvatarChanged();
    PlaySound("ui_skin");
}

void UIAvatar::OnClickChangeName() {
    if (auto* input = inputName.Get()) input->ActivateInputField();
}

void UIAvatar::OnInputNameEndEdit(const std::string& name) {
    UserData* user = Home::User();
    if (!user) return;
    const std::string clean = CleanName(name);
    if (!clean.empty()) {
        user->UserName(clean);
        // The cleaned name may differ from what was typed, so the field is set to the stored form,
        // without raising its change event.
        if (auto* input = inputName.Get()) input->SetTextWithoutNotify(clean);
        if (auto* events = Home::Events()) events->EmitOnNameChanged();
        return;
    }
    // A refused name changes nothing in the user data; the field returns to the stored name and a
    // tip is shown.
    if (auto* input = inputName.Get()) input->SetTextWithoutNotify(user->UserName());
    Home::Tip(Utils::GetLanguage("UIProfile19"));
}

void UIAvatar::OnClickCopyPID() {
    engine::Clipboard::SetText(ServerUserId());
    Home::Tip(Utils::GetLanguage("UIProfile25"));
}

void UIAvatar::RefreshHeadRed() {
    const UserData* user = Home::User();
    bool red = false;
    // The dot is lit when at least one unlocked head has not been viewed. Locked heads never light
    // it, and neither does a missing user.
    for (const auto& [id, state] : headUnlockDic) red |= state.unlocked && user && !user->GetHeadRedViewed(id);
    Home::SetActive(redHead, red);
}

void UIAvatar::RefreshFrameRed() {
    const UserData* user = Home::User();
    bool red = false;
    for (const auto& [id, state] : frameUnlockDic) red |= state.unlocked && user && !user->GetFrameRedViewed(id);
    Home::SetActive(redFrame, red);
}

// ---- UIAvatarItem ----

void UIAvatarItem::SetGray(engine::UIImage* image, bool gray) {
    if (!image) return;
    image->greyScale = gray;
    // Off and on again, so that the image redraws.
    image->gameObject()->SetActive(false);
    image->gameObject()->SetActive(true);
}

// One cell serves both tabs and may have shown something else before, so each part that can differ
// is set on every call: visibility, grey, lock, dot and id.
void UIAvatarItem::ShowHead(int32_t id, bool isSelect, bool unlock) {
    if (auto* outline = imgSelect.Get()) outline->color = isSelect ? COLOR_SELECT : COLOR_UN_SELECT;
    headId = id;
    isHead = true;
    isUnlock = unlock;
    Home::SetActive(goHead, true);
    Home::SetActive(goFrame, false);
    Home::SetActive(goLock, !unlock);
    SetGray(imgBG.Get(), !unlock);
    SetGray(imgHead.Get(), !unlock);
    const ConfigManager* config = Home::Config();
    if (const QuickType::AvatarHead* row = config ? config->GetAvatarHeadById(id) : nullptr) {
        UISpriteLoader::Load(imgHead.Get(), row->Name.str());
        UISpriteLoader::Load(imgBG.Get(), row->BG.str());
    }
    const UserData* user = Home::User();
    const bool red = unlock && user && !user->GetHeadRedViewed(id);
    Home::SetActive(goRed, red);
    // A locked head counts as viewed here, so tapping it stores no mark and its dot can still
    // appear once it is unlocked.
    isViewed = !red;
}

void UIAvatarItem::ShowFrame(int32_t id, bool isSelect, bool unlock) {
    if (auto* outline = imgSelect.Get()) outline->color = isSelect ? COLOR_SELECT : COLOR_UN_SELECT;
    frameId = id;
    // OnClickSelect uses isHead to choose between headId and frameId; the id of the other kind may
    // be left over from earlier use.
    isHead = false;
    isUnlock = unlock;
    Home::SetActive(goHead, false);
    Home::SetActive(goFrame, true);
    Home::SetActive(goLock, !unlock);
    SetGray(imgFrame.Get(), !unlock);
    const ConfigManager* config = Home::Config();
    if (const QuickType::AvatarFrame* row = config ? config->GetAvatarFrameById(id) : nullptr)
        UISpriteLoader::Load(imgFrame.Get(), row->Name.str());
    const UserData* user = Home::User();
    const bool red = unlock && user && !user->GetFrameRedViewed(id);
    Home::SetActive(goRed, red);
    isViewed = !red;
}

void UIAvatarItem::OnClickSelect() {
    Home::PlaySound("ui_select");
    UserData* user = Home::User();
    // The viewed mark must be stored before the event is sent, because OnAvatarSelect recomputes
    // the dots from user data. A locked cell stores nothing but still sends the event, which
    // brings up its unlock condition.
    if (user && isUnlock && !isViewed) {
        isHead ? user->SetHeadRedViewed(headId) : user->SetFrameRedViewed(frameId);
        isViewed = true;
    }
    if (auto* events = Home::Events()) events->EmitOnAvatarSelect(isHead ? headId : frameId);
}

// After a cell is copied, its handles still refer to the source's children; each is swapped for
// its counterpart in the copy. A new handle field must be added here too, or the copy would change
// the source's object.
void UIAvatarItem::RemapReferences(const engine::CopyMap& map) {
    goHead = map.Map(goHead);
    goFrame = map.Map(goFrame);
    goLock = map.Map(goLock);
    goRed = map.Map(goRed);
    imgBG = map.Map(imgBG);
    imgHead = map.Map(imgHead);
    imgFrame = map.Map(imgFrame);
    imgSelect = map.Map(imgSelect);
}

engine::GameObject* UIAvatarItem::Build(engine::GameObject* parent) {
    engine::UINode cell = engine::UIBuilder::Node("UIAvatarItem", parent).Size(200, 200);
    auto* item = cell.go()->AddComponent<UIAvatarItem>();
    item->imgSelect = engine::Handle<engine::UIImage>(cell.Image("select").Stretch().Get<engine::UIImage>());
    engine::UINode head = cell.Empty("head").Stretch(10, 10, 10, 10);
    item->goHead = engine::Handle<engine::GameObject>(head.go());
    // The images and marks over the cell ignore raycasts, so they do not take taps meant for the
    // button on the cell itself.
    item->imgBG = engine::Handle<engine::UIImage>(head.Image("bg").Stretch().RaycastTarget(false).Get<engine::UIImage>());
    item->imgHead = engine::Handle<engine::UIImage>(head.Image("img").Stretch(10, 10, 10, 10).RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode frame = cell.Empty("frame").Stretch(10, 10, 10, 10);
    item->goFrame = engine::Handle<engine::GameObject>(frame.go());
    item->imgFrame = engine::Handle<engine::UIImage>(frame.Image("img").Stretch().RaycastTarget(false).Get<engine::UIImage>());
    engine::UINode lock = cell.Image("lock", "Assets/Texture/UI/lock.png", {40, 40, 40, 200}).Size(70, 70).RaycastTarget(false);
    item->goLock = engine::Handle<engine::GameObject>(lock.go());
    engine::UINode red = cell.Image("red", "Assets/Texture/UI/red_dot.png", {230, 40, 40, 255})
                             .Anchors({1, 1}, {1, 1})
                             .Pos(-20, -20)
                             .Size(36, 36)
                             .RaycastTarget(false);
    item->goRed = engine::Handle<engine::GameObject>(red.go());
    auto* button = cell.go()->AddComponent<engine::Button>();
    engine::Handle<UIAvatarItem> self(item);
    button->onClick.AddListener([self] {
        if (auto* s = self.Get()) s->OnClickSelect();
    });
    return cell.go();
}

// ---- layout ----

engine::GameObject* UIAvatar::Build(engine::GameObject* parent) {
    engine::UINode root = engine::UIBuilder::Node(Key, parent).Stretch();
    auto* screen = root.go()->AddComponent<UIAvatar>();
    screen->layer = 2;
    engine::Handle<UIAvatar> self(screen);
    // Turns a method into a click handler that looks the screen up through its handle and does
    // nothing once the screen is gone.
    auto call = [self](void (UIAvatar::*fn)()) {
        return [self, fn] {
            if (auto* s = self.Get()) (s->*fn)();
        };
    };
    Home::Backdrop(root, {20, 26, 40, 255});
    engine::UINode panel = root.Empty("Panel").Stretch(0, 0, 0, 0);
    Home::CloseButton(panel, screen);

    engine::UINode header = panel.Panel("Header", {40, 50, 76, 255}).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -120).Size(-40, 330);
    UICommonAvatar* avatar = UICommonAvatar::Build(header, "goAvatar", 220);
    engine::UIBuilder::Wrap(avatar->gameObject()).Anchors({0, 0.5f}, {0, 0.5f}).Pivot({0, 0.5f}).Pos(30, 0);
    screen->goAvatar = engine::Handle<UICommonAvatar>(avatar);
    engine::UINode input = header.InputField("inputName", "").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(280, -30).Size(480, 80);
    // The field limits typing to the same maximum that CleanName applies again when editing ends.
    input.CharacterLimit(UIAvatar::MaxNameLength);
    input.OnEndEdit([self](const std::string& name) {
        if (auto* s = self.Get()) s->OnInputNameEndEdit(name);
    });
    screen->inputName = engine::Handle<engine::InputField>(input.Get<engine::InputField>());
    Home::Button(header, "btnChangeName", "UIProfile2").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(780, -30).Size(220, 80)
        .OnClick(call(&UIAvatar::OnClickChangeName));
    engine::UINode pid = header.Text("txtPID", "", 28).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(280, -130).Size(480, 60);
    pid.Align(engine::TextAnchor::MiddleLeft);
    screen->txtPID = engine::Handle<engine::Text>(pid.Get<engine::Text>());
    Home::Button(header, "btnCopyPID", "UIProfile3").Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(780, -120).Size(220, 80)
        .OnClick(call(&UIAvatar::OnClickCopyPID));
    engine::UINode chapter = header.Text("txtChapter", "", 34).Anchors({0, 1}, {0, 1}).Pivot({0, 1}).Pos(280, -220).Size(700, 70);
    chapter.Align(engine::TextAnchor::MiddleLeft);
    screen->txtChapter = engine::Handle<engine::Text>(chapter.Get<engine::Text>());

    // The four tabs.
    engine::UINode tabs = panel.Row("switchBtns", 16).Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Pos(0, -470).Size(-40, 100);
    tabs.ControlChildSize(true, true).ExpandChildren(true, true);
    auto* group = tabs.go()->AddComponent<UISwitch>();
    screen->switchBtns = engine::Handle<UISwitch>(group);
    const char* tabKeys[] = {"UIProfile4", "UIProfile5", "UIProfile6", "UIProfile7"};
    for (int i = 0; i < 4; ++i) {
        engine::UINode tab = Home::Button(tabs, "tab" + std::to_string(i), tabKeys[i], {60, 80, 120, 255});
        engine::UINode mark = tab.Panel("select", {255, 210, 80, 255}).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Size(0, 8);
        mark.RaycastTarget(false);
        auto* item = tab.go()->AddComponent<UISwitchItem>();
        // This id is the index that reaches OnTab, so the order of tabKeys must match its cases:
        // heads, frames, king, facilities.
        item->id = i;
        item->group = engine::Handle<engine::Component>(group);
        item->select = engine::Handle<engine::GameObject>(mark.go());
        group->Reg(item);
        engine::Handle<UISwitchItem> itemHandle(item);
        tab.OnClick([itemHandle] {
            if (auto* it = itemHandle.Get()) it->OnClick();
        });
        // Only heads and frames have something to mark as new, so only the first two tabs get a
        // dot. It starts hidden until RefreshHeadRed or RefreshFrameRed shows it.
        if (i < 2) {
            engine::UINode red = tab.Image("red", "Assets/Texture/UI/red_dot.png", {230, 40, 40, 255})
                                     .Anchors({1, 1}, {1, 1}).Pos(-18, -18).Size(34, 34).RaycastTarget(false);
            red.Active(false);
            (i == 0 ? screen->redHead : screen->redFrame) = engine::Handle<engine::GameObject>(red.go());
        }
    }

    // The top inset of 600 clears what lies above: the tab row starts at 470 and is 100 high, so
    // it ends at 570 and leaves a gap of 30.
    engine::UINode body = panel.Empty("Body").Stretch(20, 20, 20, 600);
    // Heads and frames.
    engine::UINode choose = body.Empty("goChoose").Stretch();
    screen->goChoose = engine::Handle<engine::GameObject>(choose.go());
    engine::RecyclingGridView* grid = choose.GridView("chooseLoopView");
    // The side insets fit the columns exactly: 1040 - 90 - 90 = 860, which is 4 × 200 + 3 × 20.
    // Changing the cell size or spacing given to InitGrid means changing these as well.
    engine::UIBuilder::Wrap(grid->gameObject()).Stretch(90, 200, 90, 24);  // four cells of 200, centred
    grid->AddTemplate("UIAvatarItem", &UIAvatarItem::Build);
    screen->chooseLoopView = engine::Handle<engine::RecyclingGridView>(grid);
    engine::UINode use = Home::Button(choose, "goUse", "UIProfile8", {60, 150, 80, 255}).Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 40).Size(360, 110);
    use.OnClick(call(&UIAvatar::OnClickUse));
    screen->goUse = engine::Handle<engine::GameObject>(use.go());
    engine::UINode used = choose.Text("goUsed", "", 36).Key("UIProfile9").Anchors({0.5f, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 40).Size(360, 110);
    used.Align(engine::TextAnchor::MiddleCenter);
    screen->goUsed = engine::Handle<engine::GameObject>(used.go());
    engine::UINode lock = choose.Text("txtLock", "", 32).Anchors({0, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 40).Size(0, 110);
    lock.Align(engine::TextAnchor::MiddleCenter).Wrap(true);
    screen->txtLock = engine::Handle<engine::Text>(lock.Get<engine::Text>());

    // The king.
    engine::UINode king = body.Empty("goKing").Stretch().Active(false);
    screen->goKing = engine::Handle<engine::GameObject>(king.go());
    engine::UINode hero = king.RawImage("imgHero").Anchors({0.5f, 1}, {0.5f, 1}).Pivot({0.5f, 1}).Pos(0, 0).Size(520, 520);
    screen->imgHero = engine::Handle<engine::RawImage>(hero.Get<engine::RawImage>());
    // Six slots in one row within the body's 1040: 6 × 150 + 5 × 16.
    engine::UINode slots = king.Grid("equipDressed", {150, 150}, {16, 16}, 6)
                               .Anchors({0, 0}, {1, 0})
                               .Pivot({0.5f, 0})
                               .Pos(0, 220)
                               .Size(0, 200);
    slots.ChildAlignment(engine::TextAnchor::MiddleCenter);
    // The cell and its empty label are added in step, so both lists hold part p at index p - 1, as
    // ViewKing expects. The label keys run from UIProfile10 for part 1 to UIProfile15 for part 6.
    for (int part = 1; part <= 6; ++part) {
        engine::UINode slot = slots.Panel("part" + std::to_string(part), {30, 36, 56, 255});
        UIEquipItem* cell = UIEquipItem::Build(slot, "equip");
        engine::UIBuilder::Wrap(cell->gameObject()).Stretch();
        cell->gameObject()->SetActive(false);
        screen->equipDressed.emplace_back(cell);
        engine::UINode empty = slot.Text("empty", "", 26).Key("UIProfile" + std::to_string(9 + part)).Stretch().Align(engine::TextAnchor::MiddleCenter);
        screen->equipEmpty.emplace_back(empty.go());
    }
    engine::UINode atk = king.Text("txtAtk", "", 40).Anchors({0, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 80).Size(0, 80);
    atk.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    screen->txtAtk = engine::Handle<engine::Text>(atk.Get<engine::Text>());
    engine::UINode hp = king.Text("txtHp", "", 40).Anchors({0.5f, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 80).Size(0, 80);
    hp.Align(engine::TextAnchor::MiddleCenter).Preset("Outline");
    screen->txtHp = engine::Handle<engine::Text>(hp.Get<engine::Text>());
    king.Text("atkLabel", "", 26).Key("UIProfile16").Anchors({0, 0}, {0.5f, 0}).Pivot({0.5f, 0}).Pos(0, 30).Size(0, 50).Align(engine::TextAnchor::MiddleCenter);
    king.Text("hpLabel", "", 26).Key("UIProfile17").Anchors({0.5f, 0}, {1, 0}).Pivot({0.5f, 0}).Pos(0, 30).Size(0, 50).Align(engine::TextAnchor::MiddleCenter);

    // The facilities.
    engine::UINode facility = body.ScrollView("goFacility").Stretch().Active(false);
    screen->goFacility = engine::Handle<engine::GameObject>(facility.go());
    engine::UINode content = facility.Child("Viewport/Content");
    auto* column = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    column->SetSpacing(12);
    // Rows take the full width but keep their own height, and the content grows with them, so the
    // list scrolls once it is taller than the view.
    content.ControlChildSize(true, true).ExpandChildren(true, false).FitContent(false, true);
    screen->contentFacility = engine::Handle<engine::GameObject>(content.go());
    return root.go();
}
