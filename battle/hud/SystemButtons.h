#pragma once
// The system buttons of the battle HUD (auto play, options, the battle speed), the option
// window's on/off groups and the panel with the wave and turn counters. They show and set the
// battle manager's, the turn manager's and the records' state and keep none of their own.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "battle/flow/BattleState.h"
#include "battle/flow/RoundState.h"
#include "battle/hud/BattleSinkButton.h"
#include "battle/hud/TurnWidgets.h"
#include "engine/Event.h"
#include "engine/RefList.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle::Hud {

class OptionWindow;

// A battle sink button with a label coloured by its interactivity.
class SystemButton : public BattleSinkButton {
 public:
  engine::Ref<engine::Text> text;

  bool interactable() const { return _interactable; }
  void SetInteractable(bool value);
  void SetTextBody(const std::string& value) {
    if (text) text->SetText(value);
  }
  // Once per battle: both system buttons stay off in a tutorial battle until the tutorial is
  // done.
  virtual void InitializeUI();

  static void DescribeFields(auto& f) {
    BattleSinkButton::DescribeFields(f);
    f.Field("text", &SystemButton::text);
  }

 private:
  bool _interactable = true;
};

class AutoPlayButton : public SystemButton {
 public:
  engine::Ref<engine::SceneObject> on;
  // Taps toggle auto play only while this is true: the turn announcement opens it, each
  // non-instant next turn closes it.
  bool tapInvalidity = true;
  std::function<void(bool)> onValueChanged;

  engine::Image* buttonImage() const { return buttonImage_.Get(); }
  bool isOn() const { return _isOn; }
  void SetIsOn(bool value);
  void InitializeUI() override;
  // Plays the select sound and sets the battle manager's auto mode; switching on starts the
  // turn at once, switching off lets the running turn finish.
  static void OnAutoPlay(bool isOn);

  static void DescribeFields(auto& f) {
    SystemButton::DescribeFields(f);
    f.Field("on", &AutoPlayButton::on);
    f.Field("_isOn", &AutoPlayButton::_isOn);
  }

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::Image> buttonImage_;
  bool _isOn = false;
};

class OptionButton : public SystemButton {
 public:
  void InitializeUI() override;
  // Opens the option window during a running round of an undecided battle; else nothing.
  static void OpenOptionWindow();

 private:
  bool listening_ = false;
};

class BattleSpeedChangeButton : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::RefList<engine::Sprite> battleSpeedButtons;
  std::function<void(int32_t)> onSpeedIndexChanged;

  int32_t speedIndex() const { return _speedIndex; }
  void SetSpeedIndex(int32_t index);
  // The next speed, back to the first after the last.
  void OnPointerClick(engine::PointerEventData&) override;

  static void DescribeFields(auto& f) {
    f.Field("battleSpeedButtons", &BattleSpeedChangeButton::battleSpeedButtons);
  }

 private:
  engine::Image* button();

  int32_t _speedIndex = 0;
  engine::Ref<engine::Image> _button;
};

// One on/off choice of the option window: two toggles, the off one showing the opposite.
class OptionButtonGroup : public engine::Behaviour {
 public:
  static constexpr const char* OnButtonName = "b_option_on";
  static constexpr const char* OffButtonName = "b_option_off";

  engine::Ref<engine::Toggle> onButton;
  engine::Ref<engine::Toggle> offButton;
  engine::Ref<engine::Text> text;
  std::function<void(bool)> onValueChanged;
  // The window whose filling silences the toggles' sound.
  engine::Ref<OptionWindow> window;

  bool isOn() const { return _isOn; }
  void SetIsOn(bool value);
  void Initialize(const std::string& caption, const std::string& onKey, const std::string& offKey);
  void OnValueChanged(bool on);

  static void DescribeFields(auto& f) {
    f.Field("onButton", &OptionButtonGroup::onButton);
    f.Field("offButton", &OptionButtonGroup::offButton);
    f.Field("text", &OptionButtonGroup::text);
  }

 private:
  bool _isOn = false;
  bool listening_ = false;
};

// The round and turn counters with the two system buttons.
class BattleSystemInfo : public foundation::CachedBehaviour {
 public:
  engine::Ref<TurnCountUI> waves;
  engine::Ref<TurnCountUI> turns;
  engine::Ref<OptionButton> optionButton;
  engine::Ref<AutoPlayButton> autoPlayButton;

  // Once per battle, from the turn interface.
  void Initialize();
  bool initialized() const { return initialized_; }

  static void DescribeFields(auto& f) {
    f.Field("waves", &BattleSystemInfo::waves);
    f.Field("turns", &BattleSystemInfo::turns);
    f.Field("optionButton", &BattleSystemInfo::optionButton);
    f.Field("autoPlayButton", &BattleSystemInfo::autoPlayButton);
  }

 protected:
  void OnDestroy() override;

 private:
  void OnRoundStateChange(RoundState to);

  bool initialized_ = false;
  std::optional<engine::Event<RoundState, RoundState>::Token> roundToken_;
  std::optional<engine::Event<BattleState, BattleState>::Token> battleToken_;
};

}  // namespace Battle::Hud
