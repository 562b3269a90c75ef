/*
 * Shows the orders of the chosen tab as rows, and the state of the player's own order. The window
 * builds sorted entries from the server's area lists and makes one row per entry, keeping both
 * vectors in the same order so that a tapped index fits both. An own order is absent, running or
 * ended by the game clock, and a count-down callback moves a visible row or status from running to
 * ended. A tap on an ended own order opens the reward panel; other unlocked rows are marked as
 * checked and lead on to the area selection.
 */
#include "outgame/mission/OrderList.h"

#include <algorithm>

#include "app/IHelpDialogManager.h"
#include "app/ITutorialFilter.h"
#include "app/ServiceSlot.h"
#include "app/TimeManager.h"
#include "app/sound/SoundUtility.h"
#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "data/records/MissionCheckRecord.h"
#include "data/records/OutGameTutorialRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "net/lists/GameData.h"
#include "net/models/EntityMission.h"
#include "net/models/EntitySupportOrderMission.h"
#include "outgame/mission/AreaList.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "outgame/mission/MissionUtility.h"
#include "outgame/mission/SceneMission.h"
#include "outgame/mission/SelfOrderRewardPanel.h"
#include "platform/text/CompositeFormat.h"
#include "ui/QoUICommonResources.h"

namespace OutGame::Mission {

namespace {

using Ostrel::Network::Lists::GameData;
using QoTextExtentions::ID2Text;

// Null when the record banker doesn't exist, so callers test the result before use.
data::record::MissionCheckRecord* CheckRecord() {
  return data::record::RecordBanker::IsExist() ? data::record::RecordBanker::Instance()->missionCheckRecord() : nullptr;
}

void SetActive(engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

engine::Routine ShowHelp(int32_t displayId) {
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get()) co_await help->Show(displayId, 0);
}

// Strictly earlier than now: an order closing at 12:00:00 is still running at 12:00:00 exactly. An
// order without a close time doesn't count as ended.
bool Ended(const Ostrel::Network::Models::EntityOwnerOrderMission& order) {
  return order.closed_at && *order.closed_at < app::TimeManager::Now();
}

}  // namespace

// --- the entries -------------------------------------------------------------------------------

std::vector<OrderList::Lineup> OrderList::MakeOrderList(OrderTabKind orderType) {
  const auto& areas = orderType == OrderTabKind::Ordinary ? GameData::ordinaryOrderAreaList() : GameData::limitedOrderAreaList();
  std::vector<Lineup> entries;
  if (!areas) return entries;
  for (const auto& [id, area] : *areas)
    if (area) entries.emplace_back(area);
  // Entries without a master area sort as 0, and equal numbers keep the server list's order: 5,
  // none, 2 becomes none, 2, 5.
  std::stable_sort(entries.begin(), entries.end(), [](const Lineup& a, const Lineup& b) {
    const int32_t left = a.masterArea ? a.masterArea->sort_no : 0;
    const int32_t right = b.masterArea ? b.masterArea->sort_no : 0;
    return left < right;
  });
  return entries;
}

// Matches only entries that have an order area; one built from a lone own order is passed over.
// The pointer goes into the given vector and dies with a change to it.
const OrderList::Lineup* OrderList::GetLineup(const std::vector<Lineup>& entries, int32_t areaID) {
  for (const Lineup& lineup : entries)
    if (lineup.orderArea && lineup.orderArea->area_id == areaID) return &lineup;
  return nullptr;
}

// Falls back to the first position when nothing is remembered or the area is no longer listed. An
// empty list gives 0 too, so check the size before indexing with the result.
int32_t OrderList::LastSelectedIndex(const std::vector<Lineup>& entries, int32_t rememberedAreaID) {
  if (rememberedAreaID == 0) return 0;
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].masterArea && entries[i].masterArea->id == rememberedAreaID) return static_cast<int32_t>(i);
  return 0;
}

// --- a row -------------------------------------------------------------------------------------

OrderListContent* OrderListContent::Create(const std::string& name, engine::Transform* parent) {
  engine::RectTransform* root = engine::RectTransform::Create(name, parent);
  auto* row = root->GetSceneObject()->AddComponent<OrderListContent>();
  auto child = [](const char* childName, engine::Transform* under) {
    return engine::RectTransform::Create(childName, under)->GetSceneObject();
  };
  auto text = [&](const char* childName, engine::Transform* under) { return child(childName, under)->AddComponent<engine::Text>(); };
  row->_BODY_ROOT = child("Body", root);
  row->_BODY_LOCKED = child("Locked", root);
  row->_BUTTON = root->GetSceneObject()->AddComponent<engine::Button>();
  row->_GET_REWARD_TEXT = child("GetReward", root);
  for (const char* line : {"Lock1", "Lock2"}) row->_LOCK_TEXTS.emplace_back(text(line, root));
  row->_TITLE = text("Title", root);
  row->_SUPPORTS = text("Supports", root);
  row->_REMAINIG_TIME = text("Remaining", root);
  // The count-down sits on the same object as the remaining-time text, so hiding that object takes
  // both away.
  row->_TIME_REMAINS = row->_REMAINIG_TIME->GetSceneObject()->AddComponent<app::TimeRemains>();
  row->_REMAINIG_TIME_BACK = child("TimeBack", root)->AddComponent<engine::Image>();
  // The text gets a holder of its own because SetParams switches the text's parent on and off;
  // directly under the root, that switch would hide the whole row.
  row->_END_AT = text("EndAt", child("EndAtHolder", root)->GetTransform());
  row->_IMAGE = child("Image", root)->AddComponent<engine::Image>();
  row->_NEW_ICON = child("New", root);
  return row;
}

void OrderListContent::SetParams(const OrderListLineup& lineup) {
  const int32_t areaID = lineup.AreaID();
  const std::shared_ptr<Master::mst_areas> area = MissionUtility::Area(areaID);
  // An area unknown to the master data leaves the row as it was, before anything is stored.
  if (!area) return;
  // The row keeps its own copy, which the count-down callback looks at later.
  _lineUp = lineup;
  _missionIDList.clear();
  if (lineup.orderArea && lineup.orderArea->missions)
    for (const auto& mission : *lineup.orderArea->missions)
      if (mission) _missionIDList.push_back(mission->mission_id);

  const std::string supportLabel = ID2Text::ToText("m_m_support_num");
  if (lineup.orderArea) {
    // An absent support list counts as 0, the same as an empty one.
    const int64_t supports = lineup.orderArea->support_missions ? static_cast<int64_t>(lineup.orderArea->support_missions->size()) : 0;
    SetText(_SUPPORTS.Get(), platform::text::FormatOrUnchanged("{0}" + supportLabel, supports));
  } else {
    SetText(_SUPPORTS.Get(), "0" + supportLabel);
  }

  const auto& order = lineup.orderMission();
  engine::SceneObject* timeHolder = _REMAINIG_TIME ? _REMAINIG_TIME->GetSceneObject() : nullptr;
  // Dropped before the branches because only a running order sets a new callback; otherwise one
  // from an earlier fill would stay attached to a row without an order or with an ended one.
  if (_TIME_REMAINS) _TIME_REMAINS->onOverTimeLimit = nullptr;
  if (!order) {
    if (_TIME_REMAINS) _TIME_REMAINS->Reset();
    SetText(_REMAINIG_TIME.Get(), "--:--");
    if (_REMAINIG_TIME_BACK) _REMAINIG_TIME_BACK->SetColor(REMAINIG_TIME_COLOR_NOTHING);
    SetActive(timeHolder, true);
    SetActive(_GET_REWARD_TEXT.Get(), false);
  } else if (Ended(*order)) {
    // Already over when the row is filled, so the ended look is applied at once and no callback is
    // needed.
    ShowEnded();
    if (_TIME_REMAINS && order->closed_at) _TIME_REMAINS->SetEndTime(*order->closed_at);
  } else {
    SetActive(timeHolder, true);
    if (_REMAINIG_TIME_BACK) _REMAINIG_TIME_BACK->SetColor(REMAINIG_TIME_COLOR_NOW);
    SetActive(_GET_REWARD_TEXT.Get(), false);
    if (_TIME_REMAINS && order->closed_at) {
      // MakeOrderList may destroy this row before the time runs out, so the callback holds a ref
      // and tests it instead of capturing this.
      engine::Ref<OrderListContent> self(this);
      _TIME_REMAINS->onOverTimeLimit = [self] {
        if (self && self->_lineUp && self->_lineUp->orderMission()) self->ShowEnded();
      };
      _TIME_REMAINS->SetEndTime(*order->closed_at);
    }
  }

  SetText(_TITLE.Get(), Utility::NameUtility::GetAreaNeme(area->area_kind));
  if (_END_AT) {
    if (engine::Transform* holder = _END_AT->GetTransform()->Parent()) holder->GetSceneObject()->SetActive(area->is_show_end_at);
    std::string endAt;
    // Two conditions besides the order area: the server supplies the time to show, and a non-empty
    // end_at in the master row allows it. If either is missing, the text is cleared.
    if (lineup.orderArea && lineup.orderArea->end_at && !area->end_at.empty())
      endAt = ID2Text::ToText(*lineup.orderArea->end_at, true) + ID2Text::ToText("c_whet");
    _END_AT->SetText(std::move(endAt));
  }
  if (_NEW_ICON) {
    const data::record::MissionCheckRecord* record = CheckRecord();
    // An empty mission list or a missing record counts as unchecked, so the new mark stays on.
    const bool checked = !_missionIDList.empty() && record && record->IsCheckedID(_missionIDList);
    _NEW_ICON->SetActive(!checked);
  }
  if (_IMAGE) {
    engine::Ref<engine::Image> image = _IMAGE;
    // The callback may run after this method returns, so it holds its own ref to the image. A null
    // sprite keeps the current picture.
    auto show = [image](engine::Sprite* sprite) {
      if (image && sprite) image->SetSprite(sprite);
    };
    // Names from master rows reach a bundle only when they are plain names.
    if (!area->area_image5.empty()) {
      // A name that fails the check loads nothing; the monster picture below is only for areas
      // with an empty image name.
      if (IsPlainAssetName(area->area_image5)) QoUI::QoUICommonResources::LoadMissionImageSprite(area->area_image5, show);
    } else if (const auto& missions = MissionUtility::MissionsOfArea(area->id); !missions.empty() && missions.front()) {
      QoUI::QoUICommonResources::LoadMonsterButtonSprite(missions.front()->monster_category_id, show);
    }
  }
  SetLocked(!lineup.isUnlocked, areaID);
}

// Swaps the remaining time for the reward text. Reached from SetParams when the order is already
// over, and from the count-down when it ends while the row is shown.
void OrderListContent::ShowEnded() {
  if (_REMAINIG_TIME_BACK) _REMAINIG_TIME_BACK->SetColor(REMAINIG_TIME_COLOR_GET_REWARD);
  SetActive(_REMAINIG_TIME ? _REMAINIG_TIME->GetSceneObject() : nullptr, false);
  SetActive(_GET_REWARD_TEXT.Get(), true);
}

void OrderListContent::SetLocked(bool isLocked, int32_t areaID) {
  if (_BUTTON) _BUTTON->SetInteractable(!isLocked);
  SetActive(_BODY_ROOT.Get(), !isLocked);
  SetActive(_BODY_LOCKED.Get(), isLocked);
  // The lock texts are only worked out for a locked row.
  if (!isLocked) return;
  for (std::size_t i = 0; i < _LOCK_TEXTS.size(); ++i) {
    engine::Text* line = _LOCK_TEXTS[i].Get();
    if (!line) continue;
    const std::string text = i < 2 ? Utility::NameUtility::GetAreaLockText(static_cast<int32_t>(i) + 1, areaID) : std::string();
    line->SetText(text);
    line->GetSceneObject()->SetActive(!text.empty());
  }
}

void OrderListContent::AddMissionIDListToRecord() {
  if (data::record::MissionCheckRecord* record = CheckRecord()) {
    // The ids are those gathered by the last SetParams, saved at once. The mark is hidden even
    // when there is no record to write to.
    record->AddID(_missionIDList);
    data::record::RecordBanker::Instance()->Save(record);
  }
  SetActive(_NEW_ICON.Get(), false);
}

// --- the own order's status ---------------------------------------------------------------------

void OrderSelfStatus::SetPlate(Plate plate) {
  _plate = plate;
  const auto index = static_cast<std::size_t>(plate);
  // The plate's value is the index into the sprites. With too few sprites the old picture stays,
  // though _plate has already changed.
  if (_IMAGE_BASE && index < _ORDER_STATE_BASES.size()) _IMAGE_BASE->SetSprite(_ORDER_STATE_BASES[index].Get());
}

// Picks one of three states: no order or no close time, already ended, or running. Only the
// running state leaves a callback on the count-down, so the old one is removed before the choice.
void OrderSelfStatus::SetParams(std::shared_ptr<Ostrel::Network::Models::EntityOrderArea> area) {
  _selectedOrderArea = std::move(area);
  if (_TIME_REMAINS) _TIME_REMAINS->onOverTimeLimit = nullptr;
  const auto order = _selectedOrderArea ? _selectedOrderArea->owner_mission : nullptr;
  if (!order || !order->closed_at) {
    SetPlate(Plate::None);
    SetText(_TEXT.Get(), ID2Text::ToText("m_self_do"));
    SetActive(_TIME_REMAINS_ROOT.Get(), false);
    return;
  }
  SetActive(_TIME_REMAINS_ROOT.Get(), true);
  if (_TIME_REMAINS) _TIME_REMAINS->SetEndTime(*order->closed_at);
  // The end time is handed over before this test, so an ended order has it set as well; returning
  // here skips the running texts and the callback.
  if (Ended(*order)) return OnOverTimeLimit();
  SetText(_TEXT.Get(), ID2Text::ToText("m_self_doing"));
  SetPlate(Plate::Running);
  SetActive(_TIME_TEXT.Get(), true);
  SetActive(_GET_REWARD_TEXT.Get(), false);
  if (_TIME_REMAINS) {
    // The ref lets the callback find out that this status object is gone before the time runs out.
    engine::Ref<OrderSelfStatus> self(this);
    _TIME_REMAINS->onOverTimeLimit = [self] {
      if (self) self->OnOverTimeLimit();
    };
  }
}

void OrderSelfStatus::OnOverTimeLimit() {
  SetText(_TEXT.Get(), ID2Text::ToText("m_self_done"));
  SetPlate(Plate::Ended);
  SetActive(_TIME_TEXT.Get(), false);
  SetActive(_GET_REWARD_TEXT.Get(), true);
}

void OrderSelfStatus::OnClickSelfOrder() {
  if (data::record::RecordBanker::IsExist()) {
    auto* banker = data::record::RecordBanker::Instance();
    // Only the first tap gets in here. The flag is saved before the tutorial filter is closed, so
    // later taps skip the block.
    if (auto* record = banker->outGameTutorialRecord(); record && !record->isFirstSelfOrderDone()) {
      record->UpdateisFirstSelfOrderDone(true);
      banker->Save(record);
      if (app::ITutorialFilter* filter = app::ServiceSlot<app::ITutorialFilter>::Get()) filter->Close();
    }
  }
  Sound::SoundUtility::PlaySystemSE("SE_SYS_ENTER1", Sound::PlayerID::SE2, true);
  const auto order = _selectedOrderArea ? _selectedOrderArea->owner_mission : nullptr;
  // A running order leads to the mission selection just as having none does; only an ended one
  // opens the reward panel.
  if (!order || !Ended(*order)) {
    if (SceneMission* scene = SceneMission::instance()) scene->ToMissionSelect(std::nullopt);
    return;
  }
  if (auto* panel = SelfOrderRewardPanel::Create(GetTransform()->Parent())) panel->orderArea = _selectedOrderArea;
}

// --- the window ---------------------------------------------------------------------------------

engine::Routine OrderSelect::OnStart() {
  // The battle reports its result as an order's while the scene shows the orders.
  BattleControllerBackend::host().isOrderMode = [] { return MissionEntryState::Get().isOrder; };
  // The hook is in place before the base start is awaited, and it reads the entry state at each
  // call, so a later change of mode is seen.
  co_await MissionCanvas::OnStart();
}

void OrderSelect::SelectTab(OrderTabKind tab) {
  // Set before the list is remade, since MakeOrderList picks the server list, footer and help by
  // it. The tab's value also indexes headerTitles without a range check, so a new tab needs a
  // title there.
  _orderType = tab;
  SceneMission::SetSceneName(headerTitles[static_cast<std::size_t>(tab)]);
  RemakeOrderList();
}

OrderListContent* OrderSelect::MakeRow(std::size_t index) {
  return OrderListContent::Create("Order" + std::to_string(index), GetTransform());
}

void OrderSelect::MakeOrderList() {
  _entries = OrderList::MakeOrderList(_orderType);
  for (auto& row : _rows)
    if (row) engine::Destroy(row->GetSceneObject());
  _rows.clear();
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    OrderListContent* row = MakeRow(i);
    // SetParams may leave a row unfilled when its area is unknown; the row is still added, which
    // keeps _rows and _entries aligned for OnTapRow.
    row->SetParams(_entries[i]);
    _rows.emplace_back(row);
  }
  // The remembered area is looked up again in the new entries, since its position can differ after
  // a rebuild.
  _scrolledIndex = OrderList::LastSelectedIndex(_entries, SceneMission::GetLastSelectedAreaID());
  const int32_t display = isLimitedOrder() ? DISPLAY_LIMITED : DISPLAY_ORDINARY;
  SceneMission::SetFooter(display);
  StartRoutine(ShowHelp(display));
}

void OrderSelect::Begin(bool isBack) {
  GetSceneObject()->SetActive(true);
  Open();
  SetBlocksRaycasts(true);
  // On the way back the rows are rebuilt from the current lists, so new marks and ended orders are
  // worked out afresh.
  if (isBack) {
    MakeOrderList();
    SceneMission::SetFooter(isLimitedOrder() ? DISPLAY_LIMITED : DISPLAY_ORDINARY);
  }
}

void OrderSelect::ExitCore(const OrderListLineup& lineup) {
  Close();
  // Taps are shut off together with the close; Begin turns them on again.
  SetBlocksRaycasts(false);
  if (SceneMission* scene = Scene()) scene->ToOrderAreaSelect(lineup);
}

// Returns whether the tap was taken: false for an index out of range, a row that is gone or a
// locked row.
bool OrderSelect::OnTapRow(std::size_t index) {
  if (index >= _rows.size() || !_rows[index]) return false;
  OrderListContent* row = _rows[index].Get();
  if (row->_BUTTON && !row->_BUTTON->IsInteractable()) return false;
  // Copied, so the entry outlives a rebuild of _entries while the window is being left.
  const OrderListLineup lineup = _entries[index];
  // The row's count-down runs on the game clock: ended when the close time has passed.
  if (lineup.orderArea && lineup.orderArea->owner_mission && Ended(*lineup.orderArea->owner_mission)) {
    auto* panel = SelfOrderRewardPanel::Create(GetTransform()->Parent());
    // The tap still counts as taken without a panel, and an ended order doesn't go on to the area
    // selection.
    if (!panel) return true;
    panel->orderArea = lineup.orderArea;
    // The row can be rebuilt while the panel is open, so the callback tests its ref before
    // touching the button.
    engine::Ref<OrderListContent> weak(row);
    panel->SetOnAnimationDone([weak](bool) {
      if (weak && weak->_BUTTON && !weak->_BUTTON->IsInteractable()) weak->_BUTTON->SetInteractable(true);
    });
    return true;
  }
  // Marked as checked before leaving; the reward path above returns earlier and leaves the new
  // mark alone.
  row->AddMissionIDListToRecord();
  Exit(lineup);
  return true;
}

ENGINE_REGISTER_TYPE(OrderListContent);
ENGINE_REGISTER_TYPE(OrderSelfStatus);
ENGINE_REGISTER_TYPE(OrderSelect);

}  // namespace OutGame::Mission
