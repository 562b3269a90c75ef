#pragma once
// The mission scene: moves the player from the area list through the mission list, the deck
// and the helper to the battle, and back; remembers the last choices; creates the battle and
// loads the battle scene. Other scenes enter it through its static entry state.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/GraphicRaycaster.h"
#include "outgame/lobby/SceneOutGameBase.h"
#include "outgame/mission/AreaList.h"
#include "outgame/mission/AreaListSelect.h"
#include "outgame/mission/DeckSelect.h"
#include "outgame/mission/HelperSelect.h"
#include "outgame/mission/MissionEntryState.h"
#include "outgame/mission/MissionListSelect.h"
#include "outgame/mission/OrderList.h"

namespace Battle {
class IGameManager;
}

namespace OutGame::Mission {

class SceneMission : public SceneOutGameBase<SceneMission> {
 public:
  static constexpr const char* SCENE_NAME = "SceneMission";
  static constexpr const char* TEMPLATE_NAME = "SceneMission";
  static constexpr const char* BATTLE_SCENE = "SceneBattle";
  static constexpr int32_t ERROR_END_ORDER_MISSION = 10080106;
  static constexpr int32_t ERROR_NOT_RESULT_MISSION = 10080103;
  // Set-ups that wait for a list row give up after this many frames.
  static constexpr int32_t SETUP_POLL_FRAMES = 300;

  static void RegisterScene();

  // --- static entry state ----------------------------------------------------------------------
  static bool isOrder() { return MissionEntryState::Get().isOrder; }
  static bool isDirectMode() { return MissionEntryState::Get().isDirectMode; }

  // --- steps -----------------------------------------------------------------------------------
  void ToMissionSelect(const std::optional<AreaLineup>& lineup);
  void ToDeckSelect(int32_t missionID);
  void ToDeckSelectDirect(int32_t missionID);
  void ToPartherSelect();
  void ToBattle(const HelperBuddySelector::Helper& helper);
  // Loads the deck editor on top of the scene; the editor calls OnDeckEditorClosed when left.
  void GoToDeckEditor();
  void OnDeckEditorClosed();
  void OnPressBack() override;
  // The boost button: the boost items' list on the overlay canvas.
  void OnTapUseBoost();
  static constexpr int BOOST_ITEM_LIST = 4;
  void BackToAreaSelect();
  void BackToMissionSelect();
  void BackToDeckSelect();
  // --- order mode ------------------------------------------------------------------------------
  // The area screen of one order area: its supportable orders and the own order's status.
  void ToOrderAreaSelect(const OrderListLineup& lineup);
  void BackToOrderSelect();
  OrderSelect* orderSelect() const { return _ORDER_SELECT.Get(); }
  OrderSelfStatus* orderSelfStatus() const { return _ORDER_SELF_STATUS.Get(); }
  void SetOrderReferences(OrderSelect* orders, OrderSelfStatus* status) {
    _ORDER_SELECT = orders;
    _ORDER_SELF_STATUS = status;
  }

  // --- remembered choices (the order slots in order mode) -------------------------------------
  static int32_t GetLastSelectedAreaID();
  static void UpdataLastSelectedAreaID(int32_t id);
  static int32_t GetLastSelectedMissionID();
  static void UpdateLastSelectesMissionID(int32_t id);

  // --- accessors for the steps -----------------------------------------------------------------
  MissionAreaSelect* areaSelect() const { return _AREA_SELECT.Get(); }
  MissionSelect* missionSelect() const { return _MISSION_SELECT.Get(); }
  DeckSelect* deckSelect() const { return _DECK_SELECT.Get(); }
  HelperBuddySelector* helperSelector() const { return _HELPER_SELECTOR.Get(); }
  engine::Button* partnerSelectButton() const { return _PARTNER_SELECT_BUTTON.Get(); }
  // The full-screen fade around a re-read story.
  BaseSystem::UI::FadeInPanel* scenarioFade() const { return _SCENARIO_FADE.Get(); }
  // The canvas above the panels; the deck step's dialogs open on it.
  engine::Transform* frontCanvas() const;
  MissionDifficulty selectedDifficulty() const { return _selectedDifficulty; }
  void SetSelectedDifficulty(MissionDifficulty difficulty) { _selectedDifficulty = difficulty; }
  int32_t selectedMissionID() const { return _selectedMissionID; }
  const std::string& selectedOrderMissionID() const { return _selectedOrderMissionID; }
  int32_t selectedOrderAreaID() const { return _selectedOrderAreaID; }
  int32_t selectedAreaID() const { return _selectedArea ? _selectedArea->areaID() : 0; }
  AreaType selectedAreaType() const { return _selectedArea ? _selectedArea->areaType : AreaType::Unknown; }
  const std::optional<AreaLineup>& selectedArea() const { return _selectedArea; }
  bool partnerButtonBlinking() const { return _partnerBlinking; }
  bool isStarted() const { return _started; }
  // The header's scene name label of the step shown.
  const std::string& sceneNameLabel() const { return _sceneNameLabel; }

  void SetReferences(MissionAreaSelect* area, MissionSelect* mission, DeckSelect* deck, HelperBuddySelector* helper,
                     engine::Button* partner, engine::Camera* camera);
  void SetScenarioFade(BaseSystem::UI::FadeInPanel* fade) { _SCENARIO_FADE = fade; }

  static void DescribeFields(auto& f) {
    f.Field("_AREA_SELECT", &SceneMission::_AREA_SELECT);
    f.Field("_MISSION_SELECT", &SceneMission::_MISSION_SELECT);
    f.Field("_DECK_SELECT", &SceneMission::_DECK_SELECT);
    f.Field("_HELPER_SELECTOR", &SceneMission::_HELPER_SELECTOR);
    f.Field("_PARTNER_SELECT_BUTTON", &SceneMission::_PARTNER_SELECT_BUTTON);
    f.Field("_MAIN_CAMERA", &SceneMission::_MAIN_CAMERA);
    f.Field("_SCENARIO_FADE", &SceneMission::_SCENARIO_FADE);
    f.Field("_ORDER_SELECT", &SceneMission::_ORDER_SELECT);
    f.Field("_ORDER_SELF_STATUS", &SceneMission::_ORDER_SELF_STATUS);
  }

  // Shared with the steps.
  static Battle::IGameManager* Game();
  static void SetBackKeyDisabled(bool disabled);
  static void SetSceneName(const std::string& label);
  static void SetFooter(int32_t displayId);
  static void SetFooterText(const std::string& text);
  static void FadeStatusBar(bool in);
  // The boost text when boosts run, else the footer of the deck step.
  static void SetDeckFooter();

 protected:
  engine::Routine StartAsync() override;
  void OnInitialize() override;
  void OnFinalize() override;

 private:
  engine::Routine SetupForDirectMissionSelect(const Master::mst_areas* area, std::optional<AreaLineup>* found);
  engine::Routine SetupForDirectModeForResultMission();
  // Order mode: the area screen of the requested order area, or (from a result) the deck step of
  // the requested mission in its order area. `done` tells whether the row was found.
  engine::Routine SetupForDirectOrderSelect(const Master::mst_areas* area, bool* done);
  engine::Routine SetupForDirectModeForResultOrder(bool* done);
  // The order list's row of the area once its tab is selected, polled for a bounded time.
  engine::Routine FindOrderLineup(const Master::mst_areas* area, int32_t areaID, std::optional<OrderListLineup>* found);
  void ChangeScene(HelperBuddySelector::Helper helper);
  void OnCreateError(const std::string& error);
  void ReturnAfterCreationError();
  void SetHeaderButtonsReact(bool react);
  void StartOrderMode();

  engine::Ref<MissionAreaSelect> _AREA_SELECT;
  engine::Ref<MissionSelect> _MISSION_SELECT;
  engine::Ref<DeckSelect> _DECK_SELECT;
  engine::Ref<HelperBuddySelector> _HELPER_SELECTOR;
  engine::Ref<engine::Button> _PARTNER_SELECT_BUTTON;
  engine::Ref<engine::Camera> _MAIN_CAMERA;
  engine::Ref<BaseSystem::UI::FadeInPanel> _SCENARIO_FADE;
  engine::Ref<OrderSelect> _ORDER_SELECT;
  engine::Ref<OrderSelfStatus> _ORDER_SELF_STATUS;
  engine::Ref<engine::GraphicRaycaster> _raycaster;
  MissionDifficulty _selectedDifficulty = MissionDifficulty::Normal;
  int32_t _selectedMissionID = 0;
  int32_t _selectedOrderAreaID = 0;
  std::string _selectedOrderMissionID;
  std::optional<AreaLineup> _selectedArea;
  bool _partnerBlinking = false;
  bool _started = false;
  std::string _sceneNameLabel;
};

}  // namespace OutGame::Mission
