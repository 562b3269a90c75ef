#pragma once
// The battle's option window: the four confirmations, the battle speed, screen effects,
// resolution and shadows, each filled silently from the records when it opens and written back
// on a change; and retire. Closing it saves both records.
#include "battle/hud/SystemButtons.h"
#include "battle/hud/Window.h"
#include "engine/ui/Text.h"

namespace Battle::Hud {

class OptionWindow : public Window {
 public:
  engine::Ref<BattleSinkButton> retireButton;
  engine::Ref<engine::Text> retireText;
  engine::Ref<BattleSpeedChangeButton> battleSpeedButton;
  engine::Ref<engine::Text> battleSpeedText;
  engine::Ref<OptionButtonGroup> confirmReserveSkill;
  engine::Ref<OptionButtonGroup> confirmInstantSkill;
  engine::Ref<OptionButtonGroup> confirmBurstSkill;
  engine::Ref<OptionButtonGroup> confirmBattleStart;
  engine::Ref<OptionButtonGroup> confirmScreenEffect;
  engine::Ref<OptionButtonGroup> confirmResolution;
  engine::Ref<OptionButtonGroup> confirmShadow;

  // True while the window fills its controls from the records.
  bool IsOpening() const { return isOpening_; }

  void Initialize() override;
  void Retire(engine::Object* sender);
  // Options and retire are refused once the battle is decided or outside a running round.
  static bool CanChangeOptions();

  static void DescribeFields(auto& f) {
    Window::DescribeFields(f);
    f.Field("retireButton", &OptionWindow::retireButton);
    f.Field("retireText", &OptionWindow::retireText);
    f.Field("battleSpeedButton", &OptionWindow::battleSpeedButton);
    f.Field("battleSpeedText", &OptionWindow::battleSpeedText);
    f.Field("confirmReserveSkill", &OptionWindow::confirmReserveSkill);
    f.Field("confirmInstantSkill", &OptionWindow::confirmInstantSkill);
    f.Field("confirmBurstSkill", &OptionWindow::confirmBurstSkill);
    f.Field("confirmBattleStart", &OptionWindow::confirmBattleStart);
    f.Field("confirmScreenEffect", &OptionWindow::confirmScreenEffect);
    f.Field("confirmResolution", &OptionWindow::confirmResolution);
    f.Field("confirmShadow", &OptionWindow::confirmShadow);
  }

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  bool isOpening_ = false;
};

}  // namespace Battle::Hud
