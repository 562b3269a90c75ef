#pragma once
// The screen after a won mission battle: title and slide-in, the experience gauges of the player
// and the deck one after another, then the bar of buttons that leads back to the mission scene
// (next mission, retry, end). It lives under the lobby canvas of the battle scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "battle/flow/BattleRewardData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/Routine.h"
#include "engine/animation/Animation.h"
#include "engine/AudioClip.h"
#include "engine/ui/CanvasGroup.h"
#include "outgame/deck/DeckCharacterPanel.h"
#include "outgame/mission/OrderLineup.h"
#include "outgame/mission/ResultEXPPanel.h"
#include "outgame/mission/ResultParts.h"
#include "ui/SlidePanel.h"

namespace Master {
struct mst_missions;
}

namespace OutGame::Mission {

class ResultScenarioMission : public engine::Behaviour {
 public:
  static constexpr const char* TEMPLATE_NAME = "ResultScenarioCanvas";
  static constexpr float FADE_TIME = 0.3F;
  static constexpr float SCENE_CHANGE_TIME = 0.5F;
  // The help dialogs of this screen.
  static constexpr int32_t DISPLAY_ID = 1900;
  static constexpr const char* FOLLOW_PANEL_TEMPLATE = "PartnerFollowPanel";
  // The set-up gives up waiting for the result voice after this long (unscaled seconds).
  static constexpr float VOICE_LOAD_TIMEOUT = 10.0F;

  enum class ResultButtons : int32_t { _MissionText = 0, BattleEnd = 1, Retry = 2, Next = 3, RewardReceive = 4 };

  void OnClickNext();
  void OnClickRetry();
  void OnClickQuit();
  // The reward of the own order that ended: its panel, and Retry again once it has closed.
  void OnClickRewardReceive();
  void OnFollowPanelDone(bool isOut);
  // The order's time ran out while the screen is shown.
  void EndMissionTime();
  void OnEscape();
  bool IsEndCharacterPanelAnimation() const;

  // Fades the group's alpha from 0 to `max` over `time` seconds of unscaled time.
  static engine::Routine BGAnimation(engine::Ref<engine::CanvasGroup> canvasGroup, float max, float time);

  const std::shared_ptr<Battle::BattleRewardData>& rewardData() const { return _rewardData; }
  engine::SceneObject* Item(ResultButtons button) const;
  // The presentation has reached the button bar.
  bool isButtonsOpened() const { return _buttonsOpened; }
  const std::optional<OrderListLineup>& missionData() const { return _missionData; }
  engine::AudioClip* resultVoice() const { return _resultVoice.Get(); }
  PartnerFollowPanel* followPanel() const { return _followPanel.Get(); }

  engine::Ref<engine::Animation> titleAnimation;
  engine::Ref<engine::Animation> slideInAnimation;
  engine::Ref<ResultEXPPanel> playerExpPanel;
  engine::RefList<OutGame::DeckCharacterPanel> characterPanel;
  engine::RefList<ResultEXPPanel> characterEXPPanel;
  engine::Ref<FirstClearRewardDialog> firstCompleteRewardDialog;
  engine::Ref<RankUpResultDialog> rankUpResultDialog;
  engine::Ref<engine::CanvasGroup> BGInBattle;
  engine::Ref<engine::CanvasGroup> BGInScenario;
  engine::Ref<BaseSystem::UI::SlidePanel> _BUTTONS;
  // Indexed by ResultButtons.
  engine::RefList<engine::SceneObject> resultItems;

  static void DescribeFields(auto& f) {
    f.Field("titleAnimation", &ResultScenarioMission::titleAnimation);
    f.Field("slideInAnimation", &ResultScenarioMission::slideInAnimation);
    f.Field("playerExpPanel", &ResultScenarioMission::playerExpPanel);
    f.Field("characterPanel", &ResultScenarioMission::characterPanel);
    f.Field("characterEXPPanel", &ResultScenarioMission::characterEXPPanel);
    f.Field("firstCompleteRewardDialog", &ResultScenarioMission::firstCompleteRewardDialog);
    f.Field("rankUpResultDialog", &ResultScenarioMission::rankUpResultDialog);
    f.Field("BGInBattle", &ResultScenarioMission::BGInBattle);
    f.Field("BGInScenario", &ResultScenarioMission::BGInScenario);
    f.Field("_BUTTONS", &ResultScenarioMission::_BUTTONS);
    f.Field("resultItems", &ResultScenarioMission::resultItems);
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine SetUp(engine::Ref<ResultScenarioMission> self);
  static engine::Routine ManageAnimationCR(engine::Ref<ResultScenarioMission> self);
  void Show(ResultButtons button, bool shown) const;
  void FillCharacterPanels();
  std::shared_ptr<Master::mst_missions> MissionRow() const;
  // Destroys the screen and changes to the mission scene.
  void Leave();

  // Opens the dialog made by `open` (given the close callback) and waits until it has closed.
  static engine::Routine WaitClosed(engine::Ref<ResultScenarioMission> self, std::function<bool(std::function<void()>)> open);
  void FillMissionText(const Master::mst_missions& mission);

  std::shared_ptr<Battle::BattleRewardData> _rewardData;
  std::optional<OrderListLineup> _missionData;
  engine::Ref<engine::AudioClip> _resultVoice;
  engine::Ref<PartnerFollowPanel> _followPanel;
  bool _buttonsOpened = false;
};

}  // namespace OutGame::Mission
