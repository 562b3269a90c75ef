#pragma once
// The turn interface: the command panels, the start button, the action banner and the link and
// system widgets. Its panel movement is the one switch between the command display and the
// action display.
#include <functional>
#include <optional>

#include "battle/flow/BattleState.h"
#include "battle/flow/RoundState.h"
#include "battle/hud/BattleStartButton.h"
#include "battle/hud/LinkWidgets.h"
#include "battle/hud/SystemButtons.h"
#include "battle/hud/TurnActionUI.h"
#include "battle/hud/TurnWidgets.h"
#include "battle/hud/TweenPanel.h"
#include "engine/Event.h"
#include "engine/RefList.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle::Hud {

class TurnBattleUI : public foundation::CachedBehaviour {
 public:
  engine::RefList<TweenPanel> panels;
  engine::Ref<LinkSupportUIContainer> linkSupports;
  engine::Ref<BattleStartButton> turnStartButton;
  engine::Ref<TurnActionUI> turnAction;
  engine::Ref<LinkAidButton> linkAid;
  engine::Ref<BattleSystemInfo> battleSystemInfo;

  bool isShow() const { return isShow_; }
  void SetIsShow(bool show) { isShow_ = show; }
  // One action each, replaced on set; each runs once per panel and movement.
  const std::function<void()>& onPanelAnimationStart() const { return onPanelAnimationStart_; }
  void SetOnPanelAnimationStart(std::function<void()> action) { onPanelAnimationStart_ = std::move(action); }
  const std::function<void()>& onPanelAnimationEnd() const { return onPanelAnimationEnd_; }
  void SetOnPanelAnimationEnd(std::function<void()> action) { onPanelAnimationEnd_ = std::move(action); }

  // Once per battle.
  void Initialize();
  void PanelAnimation(bool show);
  void OnPanelAnimationStart(sequencer::FTween*) {
    if (onPanelAnimationStart_) onPanelAnimationStart_();
  }
  void OnPanelAnimationEnd(sequencer::FTween*) {
    if (onPanelAnimationEnd_) onPanelAnimationEnd_();
  }

  // The touch gate: whether touches reach the turn interface.
  void SetTouchGate(bool open);
  bool touchGate();

  static void DescribeFields(auto& f) {
    f.Field("panels", &TurnBattleUI::panels);
    f.Field("linkSupports", &TurnBattleUI::linkSupports);
    f.Field("turnStartButton", &TurnBattleUI::turnStartButton);
    f.Field("turnAction", &TurnBattleUI::turnAction);
    f.Field("linkAid", &TurnBattleUI::linkAid);
    f.Field("battleSystemInfo", &TurnBattleUI::battleSystemInfo);
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRoundStateChange(RoundState to);
  void OnBattleStateChange(BattleState to);

  bool isShow_ = false;
  std::function<void()> onPanelAnimationStart_;
  std::function<void()> onPanelAnimationEnd_;
  std::optional<engine::Event<RoundState, RoundState>::Token> roundToken_;
  std::optional<engine::Event<BattleState, BattleState>::Token> battleToken_;
};

}  // namespace Battle::Hud
