/*
 * Runs the mission screen, from picking an area or order through mission, deck and helper to the
 * creation of the battle. BuildTemplate puts the windows together once as a template,
 * RegisterScene clones it when the scene loads, and StartAsync picks the first step from
 * MissionEntryState. Each step method hands touch input from one window to the next and stores the
 * selection in scene fields, which ChangeScene finally turns into battle parameters. The isOrder
 * flag switches titles, remembered IDs and back targets between story missions and orders, so it
 * has to be right before a step runs. Waits and callbacks can outlive the scene, so they hold an
 * engine::Ref and test it before they touch a member.
 */
#include "outgame/mission/SceneMission.h"

#include <charconv>

#include "app/ISceneScenario.h"
#include "app/ITutorialFilter.h"
#include "app/ITutorialSecondBattle.h"
#include "app/ServiceSlot.h"
#include "app/TouchBlocker.h"
#include "app/sound/SoundUtility.h"
#include "app/text/NameUtility.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IGameManager.h"
#include "data/master/MissionRows.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "net/lists/APIResponseCache.h"
#include "net/models/EntitySupportOrderMission.h"
#include "net/models/EntityUserDetail.h"
#include "net/player/User.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/GlobalBackButton.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "app/TimeRemains.h"
#include "net/lists/GameData.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "outgame/mission/ClosedOwnerMissions.h"
#include "outgame/mission/SelfOrderRewardPanel.h"
#include "engine/ui/EventMethods.h"
#include "ui/CommonDialogue.h"
#include "ui/FadeManager.h"

namespace OutGame::Mission {
namespace {

using Ostrel::Network::User;
using Ostrel::Network::Lists::APIResponseCache;
using Ostrel::Network::Lists::ApiKind;

constexpr const char* kDeckEditorScene = "SceneDeckEditor";
constexpr int32_t kDisplayDeck = 1700;
constexpr int32_t kDeckEditorMenuButton = 4;

// Null while the bar does not exist, so callers test the result and skip their update.
CommonHeader* Header() { return CommonHeader::IsExist() ? CommonHeader::instance() : nullptr; }
CommonFooter* Footer() { return CommonFooter::IsExist() ? CommonFooter::instance() : nullptr; }

// A whole decimal number that fits; anything else is not an error code.
std::optional<int32_t> ErrorCode(const std::string& text) {
  // from_chars stops at the first character that does not fit, so the end check is what rejects
  // trailing text: "120" gives 120, "120x" stops before the x and gives nullopt. A number too
  // large for int32_t sets ec, and so does an empty string.
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Creates the object tree in code and wires it up last: SetOrderReferences, SetReferences and
// SetScenarioFade need every window to exist already. A new window needs its panel here, its place
// in the lists below if it should start hidden, and a reference on the scene.
void BuildTemplate(engine::SceneObject& root) {
  auto* scene = root.AddComponent<SceneMission>();
  // frontCanvas() finds this child by the name "Canvas", so the two names have to stay equal.
  engine::RectTransform* canvas = engine::RectTransform::Create("Canvas", root.GetTransform());
  canvas->GetSceneObject()->AddComponent<engine::Canvas>();
  canvas->GetSceneObject()->AddComponent<engine::GraphicRaycaster>();
  // Gives each window its own CanvasGroup, so one window can be faded or closed to touches without
  // changing its neighbours.
  auto panel = [&](const char* name) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, canvas);
    rect->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    return rect;
  };
  auto* area = panel("AreaSelect")->GetSceneObject()->AddComponent<MissionAreaSelect>();
  auto* mission = panel("MissionSelect")->GetSceneObject()->AddComponent<MissionSelect>();
  engine::RectTransform* deckRect = panel("DeckSelect");
  auto* deck = deckRect->GetSceneObject()->AddComponent<DeckSelect>();
  engine::RectTransform* bossRect = engine::RectTransform::Create("BossPanel", deckRect);
  auto* boss = bossRect->GetSceneObject()->AddComponent<MissionBossPanel>();
  boss->mosterName = engine::RectTransform::Create("Name", bossRect)->GetSceneObject()->AddComponent<engine::Text>();
  boss->danger = engine::RectTransform::Create("Danger", bossRect)->GetSceneObject()->AddComponent<engine::Text>();
  boss->image = engine::RectTransform::Create("Image", bossRect)->GetSceneObject()->AddComponent<engine::Image>();
  for (int i = 0; i < 3; ++i)
    engine::RectTransform::Create("Weak" + std::to_string(i), bossRect)->GetSceneObject()->AddComponent<engine::Image>();
  deck->bossPanel = boss;
  auto* partner = engine::RectTransform::Create("PartnerSelectButton", deckRect)->GetSceneObject()->AddComponent<engine::Button>();
  auto* boost = engine::RectTransform::Create("BoostButton", deckRect)->GetSceneObject()->AddComponent<engine::Button>();
  // The method is bound by name. The string has to match the ENGINE_REGISTER_EVENT_METHOD entry at
  // the end of the file, and a rename has to change both.
  boost->onClick().AddPersistentListener(scene, "OnTapUseBoost");
  engine::RectTransform* helperRect = panel("HelperSelector");
  auto* helper = helperRect->GetSceneObject()->AddComponent<HelperBuddySelector>();
  helper->SetMissionStartButton(
      engine::RectTransform::Create("MissionStartButton", helperRect)->GetSceneObject()->AddComponent<engine::Button>());
  for (BaseSystem::UI::QoWindow* window : std::initializer_list<BaseSystem::UI::QoWindow*>{area, mission, deck, helper})
    window->SetInactivateAtDisabled(true);
  // Only the area window starts active. The others wait until a step opens them, and StartAsync
  // turns the area window off again when the entry is for orders.
  for (engine::RectTransform* inactive : {mission->GetSceneObject()->GetComponent<engine::RectTransform>(), deckRect, helperRect})
    inactive->GetSceneObject()->SetActive(false);
  engine::RectTransform* fade = panel("ScenarioFade");
  fade->GetSceneObject()->AddComponent<BaseSystem::UI::FadeInPanel>();
  // Starts transparent, so the fade panel does not cover the windows created before it.
  fade->GetSceneObject()->GetComponent<engine::CanvasGroup>()->SetAlpha(0);
  // Order mode: the order selection, and the own order's status on the area screen.
  engine::RectTransform* ordersRect = panel("OrderSelect");
  auto* orders = ordersRect->GetSceneObject()->AddComponent<OrderSelect>();
  orders->SetInactivateAtDisabled(true);
  ordersRect->GetSceneObject()->SetActive(false);
  // A child of the area window, so it disappears together with that window and needs no hiding of
  // its own when the area screen closes.
  engine::RectTransform* statusRect = engine::RectTransform::Create("OrderSelfStatus", area->GetTransform());
  auto* status = statusRect->GetSceneObject()->AddComponent<OrderSelfStatus>();
  status->_TEXT = engine::RectTransform::Create("Text", statusRect)->GetSceneObject()->AddComponent<engine::Text>();
  status->_IMAGE_BASE = statusRect->GetSceneObject()->AddComponent<engine::Image>();
  engine::RectTransform* remainsRect = engine::RectTransform::Create("TimeRemains", statusRect);
  status->_TIME_REMAINS_ROOT = remainsRect->GetSceneObject();
  engine::RectTransform* timeRect = engine::RectTransform::Create("Time", remainsRect);
  timeRect->GetSceneObject()->AddComponent<engine::Text>();
  status->_TIME_REMAINS = timeRect->GetSceneObject()->AddComponent<app::TimeRemains>();
  status->_TIME_TEXT = timeRect->GetSceneObject();
  status->_GET_REWARD_TEXT = engine::RectTransform::Create("GetReward", statusRect)->GetSceneObject();
  statusRect->GetSceneObject()->SetActive(false);
  scene->SetOrderReferences(orders, status);
  engine::SceneObject* camera = engine::SceneObject::Create("MainCamera");
  camera->GetTransform()->SetParent(root.GetTransform(), false);
  scene->SetReferences(area, mission, deck, helper, partner, camera->AddComponent<engine::Camera>());
  scene->SetScenarioFade(fade->GetSceneObject()->GetComponent<BaseSystem::UI::FadeInPanel>());
}

}  // namespace

// Registers two things: the builder under the template name, and a scene loader that clones the
// finished template. If the template cannot be fetched, the loader adds nothing to the scene.
void SceneMission::RegisterScene() {
  engine::Templates::Register(TEMPLATE_NAME, &BuildTemplate);
  engine::SceneManager::RegisterScene(SCENE_NAME, [](engine::Scene&) {
    if (engine::SceneObject* original = engine::Templates::Get(TEMPLATE_NAME)) {
      engine::SceneObject* made = engine::Instantiate(original);
      made->SetName(TEMPLATE_NAME);
    }
  });
}

void SceneMission::SetReferences(MissionAreaSelect* area, MissionSelect* mission, DeckSelect* deck,
                                 HelperBuddySelector* helper, engine::Button* partner, engine::Camera* camera) {
  _AREA_SELECT = area;
  _MISSION_SELECT = mission;
  _DECK_SELECT = deck;
  _HELPER_SELECTOR = helper;
  _PARTNER_SELECT_BUTTON = partner;
  _MAIN_CAMERA = camera;
}

// Falls back to the scene's own transform when there is no "Canvas" child, so callers can use the
// result as a parent without a null check.
engine::Transform* SceneMission::frontCanvas() const {
  engine::Transform* canvas = GetSceneObject()->GetTransform()->Find("Canvas");
  return canvas ? canvas : GetSceneObject()->GetTransform();
}

// --- shared helpers ------------------------------------------------------------------------------

Battle::IGameManager* SceneMission::Game() { return app::ServiceSlot<Battle::IGameManager>::Get(); }

void SceneMission::SetBackKeyDisabled(bool disabled) {
  if (GlobalBackButton::IsExist()) GlobalBackButton::Instance()->SetIsDisabled(disabled);
}

// The label is also kept on the scene object, so it is recorded even while no header exists to
// show it.
void SceneMission::SetSceneName(const std::string& label) {
  if (SceneMission* scene = instance()) scene->_sceneNameLabel = label;
  if (CommonHeader* header = Header()) header->SetSceneName(label);
}

void SceneMission::SetFooter(int32_t displayId) {
  if (CommonFooter* footer = Footer()) footer->SetFooterText(displayId);
}

void SceneMission::SetFooterText(const std::string& text) {
  if (CommonFooter* footer = Footer()) footer->SetFooterText(text);
}

void SceneMission::FadeStatusBar(bool in) {
  if (in) CommonStatusBar::FadeIn();
  else CommonStatusBar::FadeOut();
}

// Running boosts take the place of the standard deck text: the footer shows kDisplayDeck only when
// the boost text is empty.
void SceneMission::SetDeckFooter() {
  const std::string boosts = User::GetEfficacyPeriodsText();
  if (boosts.empty()) SetFooter(kDisplayDeck);
  else SetFooterText(boosts);
}

// Switches both purchase buttons in the header together. Each pointer is tested separately, so a
// header with only one of them still gets that one updated.
void SceneMission::SetHeaderButtonsReact(bool react) {
  CommonHeader* header = Header();
  if (!header) return;
  if (engine::Selectable* gem = header->AddGemButton()) gem->SetInteractable(react);
  if (engine::Selectable* sp = header->AddSPButton()) sp->SetInteractable(react);
}

// Orders and story missions have separate memories in the game manager, and isOrder() picks the
// slot at the moment of the call. The result is 0 when there is no game manager, and the matching
// setters then drop the value.
int32_t SceneMission::GetLastSelectedAreaID() {
  const Battle::IGameManager* game = Game();
  if (!game) return 0;
  return isOrder() ? game->LastSelectedOrderAreaID() : game->LastSelectedAreaID();
}

void SceneMission::UpdataLastSelectedAreaID(int32_t id) {
  Battle::IGameManager* game = Game();
  if (!game) return;
  if (isOrder()) game->SetLastSelectedOrderAreaID(id);
  else game->SetLastSelectedAreaID(id);
}

int32_t SceneMission::GetLastSelectedMissionID() {
  const Battle::IGameManager* game = Game();
  if (!game) return 0;
  return isOrder() ? game->LastSelecteOrderdMissionID() : game->LastSelectedMissionID();
}

void SceneMission::UpdateLastSelectesMissionID(int32_t id) {
  Battle::IGameManager* game = Game();
  if (!game) return;
  if (isOrder()) game->SetLastSelecteOrderdMissionID(id);
  else game->SetLastSelectedMissionID(id);
}

// --- life cycle ----------------------------------------------------------------------------------

void SceneMission::OnInitialize() {
  SceneOutGameBase::OnInitialize();
  // Results are reported as an order's while the scene works on orders, also when a result's
  // retry goes straight to the deck step and the order list never starts.
  BattleControllerBackend::host().isOrderMode = [] { return MissionEntryState::Get().isOrder; };
  _raycaster = GetSceneObject()->GetComponentInChildren<engine::GraphicRaycaster>(true);
  // The listeners below keep this reference instead of a bare this, because a click or a received
  // reward can arrive after the scene was destroyed.
  engine::Ref<SceneMission> self(this);
  if (_PARTNER_SELECT_BUTTON) {
    _PARTNER_SELECT_BUTTON->onClick().AddListener([self] {
      if (self && self->_DECK_SELECT) self->_DECK_SELECT->OnTapPertnerSelect();
    });
  }
  // A received own order: the screen that shows orders shows it gone.
  SelfOrderRewardPanel::onOrderReceived() = [self](const std::shared_ptr<Ostrel::Network::Models::EntityOrderArea>& area) {
    if (!self) return;
    // The status is updated only while the area screen is open, since it belongs to that screen.
    // The order list is rebuilt from its data on the same condition.
    if (self->_AREA_SELECT && self->_AREA_SELECT->IsActive() && self->_ORDER_SELF_STATUS) self->_ORDER_SELF_STATUS->SetParams(area);
    if (self->_ORDER_SELECT && self->_ORDER_SELECT->IsActive()) self->_ORDER_SELECT->RemakeOrderList();
  };
  if (_HELPER_SELECTOR && _HELPER_SELECTOR->missionStartButton()) {
    _HELPER_SELECTOR->missionStartButton()->onClick().AddListener([self] {
      if (self && self->_HELPER_SELECTOR) self->_HELPER_SELECTOR->OnClickStart();
    });
  }
}

void SceneMission::OnTapUseBoost() {
  LobbyRouter::Instance().createCommonListPanel(OutGameManager::overlayCanvas(), BOOST_ITEM_LIST);
}

// Opens the plain order list. It is also the fallback of StartAsync when a direct entry cannot
// find its order area.
void SceneMission::StartOrderMode() {
  if (!_ORDER_SELECT) return;
  // The remembered area picks the tab: ordinary orders on the second.
  const auto last = MissionUtility::Area(GetLastSelectedAreaID());
  // Any type other than OrdinaryOrder lands on the limited tab.
  const OrderTabKind tab = MissionUtility::TypeOf(last.get()) == AreaType::OrdinaryOrder ? OrderTabKind::Ordinary : OrderTabKind::Limited;
  _ORDER_SELECT->GetSceneObject()->SetActive(true);
  _ORDER_SELECT->SelectTab(tab);
  _ORDER_SELECT->Begin(false);
  const auto& closed = Ostrel::Network::Lists::GameData::ClosedOwnerMissionList();
  // The dialog goes on the overlay canvas after the list has begun, so the list is already in
  // place behind it.
  if (closed && !closed->empty())
    if (auto* dialog = OutGameManager::InstantiateTemplate<ClosedOwnerMissionListDialog>(
            ClosedOwnerMissionListDialog::TEMPLATE_NAME, OutGameManager::overlayCanvas())) {
      dialog->Construct(*closed);
      dialog->Open();
    }
}

// Step from the order list to the areas of one order. The area ID is stored twice: in the scene,
// where ChangeScene reads it, and in the game manager, where StartOrderMode later uses it to
// choose the tab.
void SceneMission::ToOrderAreaSelect(const OrderListLineup& lineup) {
  SetBackKeyDisabled(true);
  _selectedOrderAreaID = lineup.AreaID();
  UpdataLastSelectedAreaID(_selectedOrderAreaID);
  if (_ORDER_SELF_STATUS) {
    _ORDER_SELF_STATUS->GetSceneObject()->SetActive(true);
    _ORDER_SELF_STATUS->SetParams(lineup.orderArea);
  }
  if (_AREA_SELECT) {
    _AREA_SELECT->GetSceneObject()->SetActive(true);
    _AREA_SELECT->BeginOrder(lineup);
  }
  SetSceneName("n_s_area_select");
}

// Closes the area window and begins the order list again. Input is cut off before Close, so a tap
// during the closing cannot select an area.
void SceneMission::BackToOrderSelect() {
  SetBackKeyDisabled(true);
  if (_AREA_SELECT) {
    _AREA_SELECT->SetBlocksRaycasts(false);
    _AREA_SELECT->Close();
  }
  if (_ORDER_SELECT) {
    // The order type is used directly as an index, so headerTitles has to follow the order of the
    // enum values.
    SetSceneName(OrderSelect::headerTitles[static_cast<std::size_t>(_ORDER_SELECT->orderType())]);
    _ORDER_SELECT->Begin(true);
  }
}

void SceneMission::OnFinalize() {
  // The hook is reached through a static function and outlives the scene, so it is emptied here.
  SelfOrderRewardPanel::onOrderReceived() = nullptr;
  CommonHeader* header = Header();
  if (header) {
    const engine::Selectable* gem = header->AddGemButton();
    const engine::Selectable* sp = header->AddSPButton();
    // ToPartherSelect turns these buttons off. If the scene ends while the helper window is still
    // open, the shared header would otherwise keep them off for the next scene.
    if ((gem && !gem->Interactable()) || (sp && !sp->Interactable())) SetHeaderButtonsReact(true);
  }
  SceneOutGameBase::OnFinalize();
}

// Chooses the first step. The branches are tested in order: tutorial, direct entry, return from a
// battle result, plain order list, plain area list. A direct entry therefore wins over a result
// entry when both flags are set.
engine::Routine SceneMission::StartAsync() {
  co_await SceneOutGameBase::StartAsync();
  engine::Ref<SceneMission> self(this);
  Sound::SoundUtility::LoadBgmAsyncAndPlay(MissionEntryState::BGM);
  // Drops the parameters of the previous battle before a new selection begins.
  if (Battle::IGameManager* game = Game()) game->ClearSingleBattleParams();
  // The steps below read the story and order lists, so the scene waits until neither request is
  // queued any more. The loop also ends when the scene or the cache goes away.
  while (self && APIResponseCache::IsExist() &&
         APIResponseCache::Instance()->isRequestQueued({ApiKind::StoryMissionList, ApiKind::OrderList}))
    co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  MissionEntryState& entry = MissionEntryState::Get();
  if (_AREA_SELECT) _AREA_SELECT->GetSceneObject()->SetActive(!entry.isOrder);
  if (_ORDER_SELECT && entry.isOrder) _ORDER_SELECT->GetSceneObject()->SetActive(true);
  SetSceneName(entry.isOrder ? "n_s_order_li" : "n_s_mission_sc");
  _selectedDifficulty = MissionDifficulty::Normal;

  if (!User::isTutorialDone()) {
    // The tutorial allows no detour through the header. ToBattle gives the header its input back
    // when the second battle starts.
    if (CommonHeader* header = Header(); header && header->SelfCanvasGroup()) header->SelfCanvasGroup()->SetBlocksRaycasts(false);
    _selectedArea.reset();
    // The tutorial skips area and mission selection and goes to the deck step with mission 1.
    ToDeckSelectDirect(1);
  } else if (entry.isDirectMode && !entry.isOrder) {
    const auto area = MissionUtility::Area(entry.directRequestedAreaID);
    std::optional<AreaLineup> found;
    // A Routine hands back no value here, so the result comes through the pointer. It stays empty
    // when the search gives up, and that decides between the requested area and the plain list.
    co_await SetupForDirectMissionSelect(area.get(), &found);
    if (!self) co_return;
    if (found && _AREA_SELECT) _AREA_SELECT->ExitCore(*found);
    else if (_AREA_SELECT) _AREA_SELECT->Begin(false);  // the area never showed up: the plain list
  } else if (entry.isDirectMode && entry.isOrder) {
    const auto area = MissionUtility::Area(entry.directRequestedAreaID);
    bool done = false;
    co_await SetupForDirectOrderSelect(area.get(), &done);
    if (!self) co_return;
    if (!done) StartOrderMode();  // the area never showed up: the plain order list
  } else if (entry.isDirectModeForResult && !entry.isOrder) {
    co_await SetupForDirectModeForResultMission();
    if (!self) co_return;
  } else if (entry.isDirectModeForResult && entry.isOrder) {
    bool done = false;
    co_await SetupForDirectModeForResultOrder(&done);
    if (!self) co_return;
    if (!done) StartOrderMode();
  } else if (entry.isOrder) {
    StartOrderMode();
  } else {
    // A plain entry returns to the tab of the last area. With an event area the index becomes 1;
    // if the event tab exists, tabs is 2 and 1 < 2 selects it. Without that tab, tabs is 1, the
    // test fails and the window keeps the tab it has. A scenario area gives index 0, which also
    // changes nothing.
    const auto last = MissionUtility::Area(GetLastSelectedAreaID());
    const AreaType type = MissionUtility::TypeOf(last.get());
    if (type == AreaType::EventMission) entry.directRequestedAreaTabIndex = 1;
    else if (type == AreaType::ScenarioMission) entry.directRequestedAreaTabIndex = 0;
    const int32_t tabs = MissionAreaSelect::HasEventTab() ? 2 : 1;
    if (entry.directRequestedAreaTabIndex > 0 && entry.directRequestedAreaTabIndex < tabs && _AREA_SELECT) {
      _AREA_SELECT->SelectTab(static_cast<MissionTabKind>(entry.directRequestedAreaTabIndex));
      entry.directRequestedAreaTabIndex = 0;
    }
  }
  Ready();
  _started = true;
}

// Selects the tab that fits the area, then looks for the area's row once per frame until it
// appears or SETUP_POLL_FRAMES have passed. On success it also sets _selectedArea, which
// ToDeckSelectDirect needs afterwards.
engine::Routine SceneMission::SetupForDirectMissionSelect(const Master::mst_areas* area, std::optional<AreaLineup>* found) {
  if (!area || !_AREA_SELECT) co_return;
  engine::Ref<SceneMission> self(this);
  MissionEntryState& entry = MissionEntryState::Get();
  const AreaType type = MissionUtility::TypeOf(area);
  _AREA_SELECT->SelectTab(type == AreaType::ScenarioMission ? MissionTabKind::Scenario : MissionTabKind::Event);
  int32_t areaID = entry.directRequestedAreaID;
  // The search uses the Normal area of a group. An area with a nonzero mode is therefore
  // translated: its mode becomes the selected difficulty, and the ID searched for is that of the
  // Normal area with the same area_kind. An area with mode 0 is searched under its own ID.
  if (area->mode != 0) {
    _selectedDifficulty = static_cast<MissionDifficulty>(area->mode);
    areaID = MissionUtility::GetAreaID(MissionDifficulty::Normal, area->area_kind);
  }
  for (int32_t frame = 0; self && frame < SETUP_POLL_FRAMES; ++frame) {
    if (const AreaLineup* lineup = _AREA_SELECT->GetLineup(areaID)) {
      // Stores a copy, since the pointer belongs to the window's list and that list can be
      // rebuilt.
      _selectedArea = *lineup;
      _selectedOrderMissionID.clear();
      *found = *lineup;
      co_return;
    }
    co_await engine::WaitForNextFrame{};
  }
  engine::Debug::LogWarning("mission scene: area " + std::to_string(areaID) + " never appeared in the list");
}

engine::Routine SceneMission::SetupForDirectModeForResultMission() {
  engine::Ref<SceneMission> self(this);
  MissionEntryState& entry = MissionEntryState::Get();
  // Cleared before any early return, so one battle result is handled once and not again at the
  // next entry.
  entry.isDirectModeForResult = false;
  const auto mission = MissionUtility::Mission(entry.directRequestedMissionID);
  if (!mission) co_return;
  entry.directRequestedAreaID = mission->mst_area_id;
  const auto area = MissionUtility::Area(mission->mst_area_id);
  if (!area) co_return;
  // After a newly opened area there is no mission to return to: the area is remembered, the
  // mission is set to 0 and the plain list stays. A retry takes precedence, because it must go
  // back to the same mission.
  if (entry.isNewArea && !entry.isRetry) {
    UpdataLastSelectedAreaID(area->id);
    UpdateLastSelectesMissionID(0);
    co_return;
  }
  std::optional<AreaLineup> found;
  co_await SetupForDirectMissionSelect(area.get(), &found);
  if (!self) co_return;
  if (!found) co_return;  // logged; the area list opens as after a plain entry
  UpdataLastSelectedAreaID(found->areaID());
  UpdateLastSelectesMissionID(entry.directRequestedMissionID);
  // A retry goes straight to the deck with the same mission. Otherwise the player continues from
  // the area found by the search, as if it had been chosen in the list.
  if (entry.isRetry) ToDeckSelectDirect(entry.directRequestedMissionID);
  else if (_AREA_SELECT) _AREA_SELECT->ExitCore(*found);
  // These requests are used up now; left set, they would steer a later entry.
  entry.directRequestedMissionID = 0;
  entry.isNewArea = false;
  entry.isRetry = false;
}

// Order counterpart of the area search: selects the tab by area type, then polls for at most
// SETUP_POLL_FRAMES frames. An empty result means a null area, no order window, or a row that
// never appeared.
engine::Routine SceneMission::FindOrderLineup(const Master::mst_areas* area, int32_t areaID,
                                              std::optional<OrderListLineup>* found) {
  if (!area || !_ORDER_SELECT) co_return;
  engine::Ref<SceneMission> self(this);
  const OrderTabKind tab = MissionUtility::TypeOf(area) == AreaType::OrdinaryOrder ? OrderTabKind::Ordinary : OrderTabKind::Limited;
  _ORDER_SELECT->SelectTab(tab);
  for (int32_t frame = 0; self && frame < SETUP_POLL_FRAMES; ++frame) {
    // The shown rows first; later frames read the lists afresh without remaking the rows.
    const auto entries = frame == 0 ? _ORDER_SELECT->entries() : OrderList::MakeOrderList(tab);
    // The row is copied out because entries lives for a single pass of the loop.
    if (const OrderListLineup* lineup = OrderList::GetLineup(entries, areaID)) {
      *found = *lineup;
      co_return;
    }
    co_await engine::WaitForNextFrame{};
  }
  engine::Debug::LogWarning("mission scene: order area " + std::to_string(areaID) + " never appeared in the list");
}

// Sets done only after the order row was found and handed on. In every other case it stays false,
// and StartAsync opens the plain order list.
engine::Routine SceneMission::SetupForDirectOrderSelect(const Master::mst_areas* area, bool* done) {
  engine::Ref<SceneMission> self(this);
  MissionEntryState& entry = MissionEntryState::Get();
  _selectedOrderAreaID = entry.directRequestedAreaID;
  std::optional<OrderListLineup> found;
  co_await FindOrderLineup(area, entry.directRequestedAreaID, &found);
  if (!self || !found || !_ORDER_SELECT) co_return;
  _ORDER_SELECT->ExitCore(*found);
  *done = true;
}

// Returns from an order battle to the deck step of the same mission, whether or not it is a retry.
// Any missing mission, area or row leaves done false for the fallback.
engine::Routine SceneMission::SetupForDirectModeForResultOrder(bool* done) {
  engine::Ref<SceneMission> self(this);
  MissionEntryState& entry = MissionEntryState::Get();
  entry.isDirectModeForResult = false;
  const auto mission = MissionUtility::Mission(entry.directRequestedMissionID);
  if (!mission) co_return;
  entry.directRequestedAreaID = mission->mst_area_id;
  const auto area = MissionUtility::Area(mission->mst_area_id);
  if (!area) co_return;
  _selectedOrderAreaID = area->id;
  std::optional<OrderListLineup> found;
  co_await FindOrderLineup(area.get(), entry.directRequestedAreaID, &found);
  if (!self || !found) co_return;
  if (_ORDER_SELF_STATUS) _ORDER_SELF_STATUS->SetParams(found->orderArea);
  // ToDeckSelectDirect passes _selectedArea to the mission window, so an area left from an earlier
  // selection must not remain in it.
  _selectedArea.reset();
  ToDeckSelectDirect(entry.directRequestedMissionID);
  entry.directRequestedMissionID = 0;
  entry.isNewArea = false;
  entry.isRetry = false;
  *done = true;
}

// --- steps ---------------------------------------------------------------------------------------

void SceneMission::ToMissionSelect(const std::optional<AreaLineup>& lineup) {
  // Step from the areas to the missions of one area. An empty lineup is a valid call in order mode
  // and stands for creating a new own order. The order mission ID is kept only when the row
  // carries an order; otherwise it becomes empty, so no earlier order's ID reaches the battle.
  SetBackKeyDisabled(true);
  if (_AREA_SELECT) _AREA_SELECT->SetBlocksRaycasts(false);
  if (_MISSION_SELECT) _MISSION_SELECT->SetBlocksRaycasts(true);
  _selectedArea = lineup;
  _selectedOrderMissionID = lineup && lineup->orderArea ? lineup->orderArea->order_mission_id : std::string();
  if (_AREA_SELECT && lineup) _AREA_SELECT->Exit(*lineup);
  if (!lineup && isOrder()) {
    // A new own order: the own-order missions of the selected order area.
    if (_AREA_SELECT) _AREA_SELECT->Close();
    if (_MISSION_SELECT) _MISSION_SELECT->Begin(false, std::nullopt);
  }
  SetSceneName(isOrder() ? "n_s_mission_difficulty_select" : "n_s_area_select");
}

// Step from the missions to the deck. The mission window is left with Exit(false) here and with
// Exit(true) on the way back to the areas.
void SceneMission::ToDeckSelect(int32_t missionID) {
  SetBackKeyDisabled(true);
  if (_MISSION_SELECT) _MISSION_SELECT->SetBlocksRaycasts(false);
  if (_DECK_SELECT) _DECK_SELECT->SetBlocksRaycasts(true);
  _selectedMissionID = missionID;
  if (_MISSION_SELECT) _MISSION_SELECT->Exit(false);
  SetSceneName("n_s_mission_bp");
}

// Enters the deck step without passing through the earlier windows. They are switched off rather
// than closed, and the deck window is begun here.
void SceneMission::ToDeckSelectDirect(int32_t missionID) {
  SetBackKeyDisabled(true);
  // The mission window is not opened but still gets its area, because BackToMissionSelect later
  // begins it with the lineup it holds. The tutorial needs none, as OnPressBack ignores the key
  // there.
  if (User::isTutorialDone() && _MISSION_SELECT) _MISSION_SELECT->SetParams(_selectedArea);
  _selectedMissionID = missionID;
  if (_AREA_SELECT) _AREA_SELECT->GetSceneObject()->SetActive(false);
  if (_ORDER_SELECT) _ORDER_SELECT->GetSceneObject()->SetActive(false);
  if (_DECK_SELECT) {
    _DECK_SELECT->SetBlocksRaycasts(true);
    _DECK_SELECT->Begin();
  }
  SetSceneName("n_s_mission_bp");
}

// Opens the helper window while the deck window stays open beneath it. That is why
// BackToDeckSelect only has to close the helper window and restore the footer.
void SceneMission::ToPartherSelect() {
  if (!_HELPER_SELECTOR) return;
  SetHeaderButtonsReact(false);
  if (CommonFooter* footer = Footer()) footer->SetFooterTextEmpty();
  if (!User::isTutorialDone()) {
    if (app::ITutorialFilter* filter = app::ServiceSlot<app::ITutorialFilter>::Get()) filter->Close();
  }
  _HELPER_SELECTOR->CastSupportAndOpen();
  engine::Ref<SceneMission> self(this);
  _HELPER_SELECTOR->OnTapStart = [self](const HelperBuddySelector::Helper& helper) {
    if (self) self->ToBattle(helper);
  };
  _HELPER_SELECTOR->OnTapCancel = [self] {
    if (self) self->OnPressBack();
  };
  // On a cancel the header buttons come back only when the closing animation has ended. When a
  // battle starts, ToBattle enables them itself.
  _HELPER_SELECTOR->SetOnAnimationDone([self](bool closing) {
    if (self && closing) self->SetHeaderButtonsReact(true);
  });
  _partnerBlinking = false;
}

void SceneMission::ToBattle(const HelperBuddySelector::Helper& helper) {
  // Has to come before ChangeScene, which reads the deck number back from the game manager.
  if (Battle::IGameManager* game = Game(); game && _DECK_SELECT)
    game->SetLastFocusDeckNumber(_DECK_SELECT->currentViewDeckNumber());
  SetHeaderButtonsReact(true);
  if (!User::isTutorialDone()) {
    if (CommonHeader* header = Header(); header && header->SelfCanvasGroup()) header->SelfCanvasGroup()->SetBlocksRaycasts(true);
    if (app::ITutorialFilter* filter = app::ServiceSlot<app::ITutorialFilter>::Get()) filter->Close();
    FadeStatusBar(false);
    if (app::ITutorialSecondBattle* tutorial = app::ServiceSlot<app::ITutorialSecondBattle>::Get()) tutorial->OnSecondBattleLaunched();
    // The tutorial battle is created with its fixed mission and without ChangeScene, so no story
    // scene plays and no last selection is stored.
    Battle::BattleUtility::CreateTutorialBattle(
        Battle::TutorialMissionID::Second,
        [](const Battle::BattleInfo&) { engine::SceneManager::LoadSceneAsync(BATTLE_SCENE); }, nullptr, nullptr,
        helper ? helper->support_buddy : nullptr);
    return;
  }
  FadeStatusBar(false);
  // The story scene before a mission is for missions not yet cleared. A cleared mission, or a game
  // without a scenario service, goes straight to the battle.
  if (MissionUtility::IsMissionCleared(_selectedMissionID)) return ChangeScene(helper);
  app::ISceneScenario* scenario = app::ServiceSlot<app::ISceneScenario>::Get();
  if (!scenario) return ChangeScene(helper);
  engine::Ref<SceneMission> self(this);
  // The helper is captured by value, because the reference passed to ToBattle may be gone when the
  // scenario ends.
  scenario->PlayScenarioIfExist(app::ISceneScenario::CallScene::MissionBefore, _selectedMissionID,
                                engine::LoadSceneMode::Single, true, [self, helper](bool) {
                                  if (self) self->ChangeScene(helper);
                                });
}

// Collects the selection into battle parameters and requests the battle. The blocker is disabled
// before the request and enabled again in both callbacks, so a new way out of this method has to
// enable it too.
void SceneMission::ChangeScene(HelperBuddySelector::Helper helper) {
  app::TouchBlocker::Disable();
  Battle::IGameManager* game = Game();
  Battle::IGameManager::SingleBattleParams params;
  params.missionID = _selectedMissionID;
  // Deck 0 and an empty helper ID stand in when there is no game manager or no helper.
  params.deckNumber = game ? game->LastFocusDeckNumber() : 0;
  params.helperID = helper ? helper->user_id : std::string();
  params.orderMissionID = isOrder() ? _selectedOrderMissionID : std::string();
  params.isCleared = MissionUtility::IsMissionCleared(_selectedMissionID);
  if (game) {
    game->SetHelper(helper);
    game->SetSingleBattleParams(params);
  }
  // Plain copies, so the success callback can store the selection without needing the scene. They
  // are stored only once the battle exists, and a failed creation leaves the earlier memory
  // untouched.
  const int32_t area = isOrder() ? _selectedOrderAreaID : selectedAreaID();
  const int32_t mission = _selectedMissionID;
  engine::Ref<SceneMission> self(this);
  Battle::BattleUtility::CreateSingleBattle(
      params,
      [area, mission](const Battle::BattleInfo&) {
        UpdataLastSelectedAreaID(area);
        UpdateLastSelectesMissionID(mission);
        app::TouchBlocker::Enable();
        engine::SceneManager::LoadSceneAsync(BATTLE_SCENE);
      },
      [self](const std::string& error) {
        app::TouchBlocker::Enable();
        if (self) self->OnCreateError(error);
      });
}

void SceneMission::OnCreateError(const std::string& error) {
  // The bars went out for the battle; every failure brings them back.
  FadeStatusBar(true);
  const std::optional<int32_t> code = ErrorCode(error);
  // Only two codes lead to the dialog and the return to the list. Text that is not a number, such
  // as "timeout", gives no code and ends here with the player still in the current window.
  if (!code || (*code != ERROR_END_ORDER_MISSION && *code != ERROR_NOT_RESULT_MISSION)) return;
  Utility::CommonDialogue* dialog = Utility::CommonDialogue::Create(
      Utility::CommonDialogue::Type::OK, Utility::NameUtility::GetErrorCodeTitle(*code),
      Utility::NameUtility::GetErrorCodeContent(*code), [](int) {}, Utility::CommonDialogue::SE_TYPE::ERROR);
  engine::Ref<SceneMission> self(this);
  engine::Ref<Utility::CommonDialogue> watched(dialog);
  // The lambda captures nothing and takes its references as parameters. A coroutine keeps its
  // parameters in its own frame, while captures would die with this temporary lambda at the first
  // wait. The loop also ends when the dialog is destroyed without being closed.
  StartRoutine([](engine::Ref<SceneMission> scene, engine::Ref<Utility::CommonDialogue> box) -> engine::Routine {
    while (box && !box->isClosed()) co_await engine::WaitForNextFrame{};
    if (scene) scene->ReturnAfterCreationError();
  }(self, watched));
}

// Leads back to a fresh list after the order or mission turned out to be unavailable. The helper
// window closes at once; the rest waits in back until the lists have been refreshed.
void SceneMission::ReturnAfterCreationError() {
  if (_HELPER_SELECTOR) _HELPER_SELECTOR->Close();
  engine::Ref<SceneMission> self(this);
  auto back = [self] {
    if (!self) return;
    SetBackKeyDisabled(true);
    if (self->_AREA_SELECT) self->_AREA_SELECT->SetBlocksRaycasts(true);
    // The direct request led to the selection that just failed, so it must not be followed again.
    MissionEntryState::Get().isDirectMode = false;
    if (self->_DECK_SELECT) self->_DECK_SELECT->Exit();
    if (isOrder() && self->_ORDER_SELECT) {
      // The order list again, rebuilt from the refreshed lists.
      if (self->_AREA_SELECT) self->_AREA_SELECT->Close();
      self->_ORDER_SELECT->Begin(true);
    } else if (self->_AREA_SELECT) {
      // The rows are rebuilt before the window begins, so it opens with the refreshed areas and
      // not the old ones.
      self->_AREA_SELECT->RemakeMissionAreaList();
      self->_AREA_SELECT->Begin(true);
    }
    FadeStatusBar(true);
  };
  APIResponseCache* cache = APIResponseCache::Instance();
  // Both lists are requested before Refresh, so that one refresh covers them and back runs with
  // both up to date.
  cache->Request(ApiKind::OrderList);
  cache->Request(ApiKind::StoryMissionList);
  cache->Refresh(back);
}

// Opens the deck editor on top of this scene. Input goes off first, so no tap gets through during
// the fade, and the camera goes off after the load. OnDeckEditorClosed undoes these steps. As in
// OnCreateError, the reference is a parameter so that it survives the waits.
void SceneMission::GoToDeckEditor() {
  StartRoutine([](engine::Ref<SceneMission> self) -> engine::Routine {
    if (!self) co_return;
    self->_raycaster = self->GetSceneObject()->GetComponentInChildren<engine::GraphicRaycaster>(true);
    if (self->_raycaster) self->_raycaster->SetEnabled(false);
    if (BaseSystem::UI::FadeManager::IsExist()) BaseSystem::UI::FadeManager::Instance()->FadeOut(engine::Color::black);
    // Gives the fade half a second before loading starts. The scene may be destroyed during this
    // wait or during the load, hence the test after each.
    co_await engine::WaitForSeconds{0.5F};
    if (!self) co_return;
    if (engine::SceneManager::IsRegistered(kDeckEditorScene)) {
      // Additive loading keeps this scene and its selections alive under the editor.
      auto load = engine::SceneManager::LoadSceneAsync(kDeckEditorScene, engine::LoadSceneMode::Additive);
      co_await load;
    }
    if (!self) co_return;
    if (self->_MAIN_CAMERA) self->_MAIN_CAMERA->GetSceneObject()->SetActive(false);
    if (GlobalMenuButton::IsExist()) GlobalMenuButton::Instance()->GlobalButtonActiveChange(kDeckEditorMenuButton, false);
  }(engine::Ref<SceneMission>(this)));
}

// Counterpart of GoToDeckEditor: camera, back button, fade, deck window, input and menu button are
// restored. Input returns after the deck window has been updated, so a tap cannot meet the old
// deck.
void SceneMission::OnDeckEditorClosed() {
  if (_MAIN_CAMERA) _MAIN_CAMERA->GetSceneObject()->SetActive(true);
  SetBackButton();
  if (BaseSystem::UI::FadeManager::IsExist()) BaseSystem::UI::FadeManager::Instance()->FadeIn(engine::Color::clear);
  if (_DECK_SELECT) _DECK_SELECT->ReturnForDeckEditor();
  // Looks the raycaster up again if the reference is empty; without it the canvas would stay deaf
  // to touches.
  if (!_raycaster) _raycaster = GetSceneObject()->GetComponentInChildren<engine::GraphicRaycaster>(true);
  if (_raycaster) _raycaster->SetEnabled(true);
  if (GlobalMenuButton::IsExist()) GlobalMenuButton::Instance()->GlobalButtonActiveChange(kDeckEditorMenuButton, true);
}

// --- back ----------------------------------------------------------------------------------------

namespace {

// True only for a window that is visible, not closed and not in the middle of an animation. A null
// window counts as not idle, so OnPressBack needs no null checks of its own.
bool Idle(const BaseSystem::UI::QoWindow* window) {
  return window && window->GetSceneObject()->ActiveInHierarchy() && !window->isAnimating() && !window->isClosed();
}

}  // namespace

// The first idle window in this order decides where back leads, and if none is idle the press is
// ignored. During the tutorial the key does nothing.
void SceneMission::OnPressBack() {
  if (!User::isTutorialDone()) return;
  // Has to come before the general area test below, which leaves the scene: in order mode the area
  // screen goes back to the order list instead.
  if (isOrder() && Idle(_AREA_SELECT.Get())) return BackToOrderSelect();
  if (Idle(_ORDER_SELECT.Get())) return SceneOutGame::PressBack();
  if (Idle(_AREA_SELECT.Get())) return SceneOutGame::PressBack();
  if (Idle(_MISSION_SELECT.Get())) return BackToAreaSelect();
  // Tested before the deck, because the deck window stays open under the helper window. The other
  // way round, back would skip the deck step.
  if (Idle(_HELPER_SELECTOR.Get())) return BackToDeckSelect();
  if (Idle(_DECK_SELECT.Get())) return BackToMissionSelect();
}

void SceneMission::BackToAreaSelect() {
  SetBackKeyDisabled(true);
  if (_AREA_SELECT) _AREA_SELECT->SetBlocksRaycasts(true);
  if (_MISSION_SELECT) _MISSION_SELECT->SetBlocksRaycasts(false);
  if (_AREA_SELECT) {
    // The title follows the tab that is open, so returning to the event areas does not show the
    // scenario title.
    SetSceneName(_AREA_SELECT->tab() == MissionTabKind::Scenario ? "n_s_mission_sc" : "n_s_mission_ev");
    _AREA_SELECT->Begin(true);
  }
  if (_MISSION_SELECT) _MISSION_SELECT->Exit(true);
}

void SceneMission::BackToMissionSelect() {
  SetBackKeyDisabled(true);
  if (_MISSION_SELECT) _MISSION_SELECT->SetBlocksRaycasts(true);
  if (_DECK_SELECT) _DECK_SELECT->SetBlocksRaycasts(false);
  SetSceneName(isOrder() ? "n_s_mission_difficulty_select" : "n_s_area_select");
  // Begins the mission window with the lineup it already holds, so the same area's missions appear
  // again.
  if (_MISSION_SELECT) _MISSION_SELECT->Begin(true, _MISSION_SELECT->lineup());
  if (_DECK_SELECT) _DECK_SELECT->Exit();
}

// The deck window was not closed, so only what ToPartherSelect changed is put back: the blinking
// partner button and the footer it had emptied. The header buttons follow when the closing
// animation ends.
void SceneMission::BackToDeckSelect() {
  if (_HELPER_SELECTOR) _HELPER_SELECTOR->Close();
  _partnerBlinking = true;
  SetDeckFooter();
}

ENGINE_REGISTER_TYPE(SceneMission);
// Makes the method reachable by name for the persistent listener that BuildTemplate puts on the
// boost button.
ENGINE_REGISTER_EVENT_METHOD(SceneMission, OnTapUseBoost);

}  // namespace OutGame::Mission
