/*
 * Runs the system buttons of the battle screen and the panel that holds them.
 * BattleSystemInfo::Initialize subscribes to round, battle, turn and announcement events and then
 * sets up the auto and option buttons; OnDestroy takes the same listeners off. Turn events decide,
 * through the tapInvalidity flag, when a tap on the auto button counts. The speed button cycles an
 * index and the option group keeps its two toggles opposite, both reporting through a callback.
 */
#include "battle/hud/SystemButtons.h"

#include <string>

#include "app/text/ID2Text.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/OptionWindow.h"
#include "battle/hud/WindowManager.h"
#include "battle/turn/TurnManager.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

using QoTextExtentions::ID2Text;

namespace {
// Second half of the listener keys built by KeyOf from the object and this number. Remove finds a
// listener only if it is given the same pair that Add was.
constexpr uint64_t kNextTurn = 1, kTurnAnnounce = 2;
}  // namespace

// ---------------------------------------------------------------------------------------------
// SystemButton
// ---------------------------------------------------------------------------------------------

void SystemButton::SetInteractable(bool value) {
  _interactable = value;
  engine::Selectable::SetInteractable(value);
  // The label takes its colour from the button's own set, so text and button change together.
  if (text) text->SetColor(value ? Colors().normalColor : Colors().disabledColor);
}

void SystemButton::InitializeUI() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  // With no services object the tutorial counts as done. The button is disabled in one case only:
  // the tutorial is unfinished and the battle mode is Tutorial.
  const bool tutorialDone = !services || services->IsTutorialDone();
  SetInteractable(tutorialDone || IBattleManager::battleMode() != BattleMode::Tutorial);
}

// ---------------------------------------------------------------------------------------------
// AutoPlayButton
// ---------------------------------------------------------------------------------------------

void AutoPlayButton::Awake() {
  SystemButton::Awake();
  buttonImage_ = GetComponent<engine::Image>();
  if (on) on->SetActive(false);
  engine::Ref<AutoPlayButton> self(this);
  onAnimationDone().AddListener([self](engine::Object*) {
    // Taps count while tapInvalidity is true, whatever its name suggests. BattleSystemInfo clears
    // it when a turn that is not instant begins and sets it once the turn announcement has ended.
    // It is read when the animation is done, not when the button is touched.
    if (self && self->tapInvalidity) self->SetIsOn(!self->isOn());
  });
}

void AutoPlayButton::SetIsOn(bool value) {
  if (value == _isOn) return;
  _isOn = value;
  if (on) on->SetActive(value);
  if (onValueChanged) onValueChanged(value);
}

void AutoPlayButton::InitializeUI() {
  SystemButton::InitializeUI();
  // Shows the mode the battle starts in, without running the handler.
  BattleManager* manager = BattleManager::Instance();
  // Written directly because SetIsOn, on a second run with the handler already in place, could
  // call OnAutoPlay, which plays the sound and sets the auto mode.
  _isOn = manager && manager->isFullAuto();
  if (on) on->SetActive(_isOn);
  onValueChanged = &AutoPlayButton::OnAutoPlay;
  SetTextBody(ID2Text::ToText("b_auto"));
}

void AutoPlayButton::OnAutoPlay(bool isOn) {
  PlayBattleSE("SE_BTL_SELECT");
  BattleManager* manager = BattleManager::Instance();
  if (!manager) return;
  // Both directions pass through None: switching off stops here, and switching on goes on to Full
  // and starts the turn.
  manager->SetAutoMode(AutoMode::None);
  if (!isOn) return;
  manager->SetAutoMode(AutoMode::Full);
  BattleUIManager::StartTurnOnInstance();
  // The next automatic turn starts without the usual wait.
  if (TurnManager* turns = TurnManager::Instance()) turns->SetAutoWaitTimeout(turns->AUTO_WAIT_TIMEOUT());
}

// ---------------------------------------------------------------------------------------------
// OptionButton
// ---------------------------------------------------------------------------------------------

void OptionButton::InitializeUI() {
  SystemButton::InitializeUI();
  // InitializeUI may run again, and a second listener would handle each tap twice.
  if (!listening_) {
    listening_ = true;
    onAnimationDone().AddListener([](engine::Object*) { OpenOptionWindow(); });
  }
  SetTextBody(ID2Text::ToText("b_option"));
}

void OptionButton::OpenOptionWindow() {
  // Checked first, so a refused tap makes no sound and leaves the retire window open.
  if (!OptionWindow::CanChangeOptions()) return;
  PlayBattleSE("SE_BTL_MENU");
  if (auto* retire = WindowManager::GetWindow<RetireConfirmWindow>(); retire && retire->isOpen())
    retire->CloseImmediately();
  if (auto* window = WindowManager::GetWindow<OptionWindow>()) window->Open();
}

// ---------------------------------------------------------------------------------------------
// BattleSpeedChangeButton
// ---------------------------------------------------------------------------------------------

engine::Image* BattleSpeedChangeButton::button() {
  if (!_button) _button = GetComponent<engine::Image>();
  return _button.Get();
}

void BattleSpeedChangeButton::SetSpeedIndex(int32_t index) {
  _speedIndex = index;
  // An index with no sprite is still stored and reported, and the image keeps its last picture.
  // With two sprites, index 2 does just that.
  if (engine::Image* image = button(); image && index >= 0 && static_cast<size_t>(index) < battleSpeedButtons.size())
    image->SetSprite(battleSpeedButtons[static_cast<size_t>(index)].Get());
  if (onSpeedIndexChanged) onSpeedIndexChanged(index);
}

void BattleSpeedChangeButton::OnPointerClick(engine::PointerEventData&) {
  // Signed on purpose: an empty list makes count - 1 equal -1 and the index goes to 0, where an
  // unsigned size would wrap round. With three speeds the taps go 0, 1, 2, 0.
  const auto count = static_cast<int32_t>(BattleTime::battleSpeeds().size());
  SetSpeedIndex(_speedIndex < count - 1 ? _speedIndex + 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// OptionButtonGroup
// ---------------------------------------------------------------------------------------------

void OptionButtonGroup::SetIsOn(bool value) {
  _isOn = value;
  // The on toggle's own change reports back through OnValueChanged; the off toggle only shows.
  if (onButton) onButton->SetIsOn(value);
  // A notifying call would run the off toggle's listener, which sets the on toggle again.
  if (offButton) offButton->SetIsOnWithoutNotify(!value);
}

void OptionButtonGroup::Initialize(const std::string& caption, const std::string& onKey, const std::string& offKey) {
  // Both listeners hang on the on toggle being present, and the flag keeps a repeated Initialize
  // from adding them twice.
  if (onButton && !listening_) {
    listening_ = true;
    engine::Ref<OptionButtonGroup> self(this);
    onButton->onValueChanged().AddListener([self](bool on) {
      if (self) self->OnValueChanged(on);
    });
    // A tap on the off toggle moves the on toggle the other way.
    if (offButton) offButton->onValueChanged().AddListener([self](bool off) {
      // When off turns true, the on toggle is set to false; its report runs OnValueChanged(false),
      // which writes true to the off toggle without notifying.
      if (self && self->onButton) self->onButton->SetIsOn(!off);
    });
  }
  if (text) text->SetText(caption);
  // The caption is shown as given, while these two keys are turned into text by ID2Text.
  for (auto [toggle, key] : {std::pair{onButton.Get(), &onKey}, std::pair{offButton.Get(), &offKey}}) {
    if (!toggle) continue;
    if (auto* label = toggle->GetComponentInChildren<engine::Text>(true)) label->SetText(ID2Text::ToText(*key));
  }
}

void OptionButtonGroup::OnValueChanged(bool on) {
  // Sets the on toggle to the value it has just reported, so this relies on the toggle staying
  // quiet when nothing changes.
  SetIsOn(on);
  if (onValueChanged) onValueChanged(on);
  // Silent while the window is opening, so filling in the stored options makes no sound. A group
  // without a window does play it.
  if (!(window && window->IsOpening())) PlayBattleSE("SE_BTL_ENTER");
}

// ---------------------------------------------------------------------------------------------
// BattleSystemInfo
// ---------------------------------------------------------------------------------------------

void BattleSystemInfo::Initialize() {
  initialized_ = true;
  engine::Ref<BattleSystemInfo> self(this);
  if (BattleManager* manager = BattleManager::Instance()) {
    // The old token is removed before a new one is taken, so calling Initialize again leaves one
    // listener, not two. The keyed events below do the same with Remove and Add.
    if (roundToken_) manager->RemoveOnRoundStateChange(*roundToken_);
    roundToken_ = manager->AddOnRoundStateChange([self](RoundState, RoundState to) {
      if (self) self->OnRoundStateChange(to);
    });
    if (battleToken_) manager->RemoveOnBattleStateChange(*battleToken_);
    battleToken_ = manager->AddOnBattleStateChange([self](BattleState, BattleState to) {
      if (self && to == BattleState::End) self->GetSceneObject()->SetActive(false);
    });
  }
  if (TurnManager* turnManager = TurnManager::Instance()) {
    const auto key = TurnEvent::KeyOf(this, kNextTurn);
    turnManager->onNextTurn().Remove(key);
    turnManager->onNextTurn().Add(key, [self](int32_t turn, bool instant) {
      if (!self) return;
      if (self->turns) self->turns->SetText(std::to_string(turn));
      // An instant turn updates the number but leaves the auto button's tap flag as it was.
      if (!instant && self->autoPlayButton) self->autoPlayButton->tapInvalidity = false;
    });
  }
  if (IRoundPresentation* rounds = IRoundPresentation::Get()) {
    const auto key = ListenerEvent<>::KeyOf(this, kTurnAnnounce);
    rounds->onEndPlayTurnAnnounce().Remove(key);
    rounds->onEndPlayTurnAnnounce().Add(key, [self] {
      if (self && self->autoPlayButton) self->autoPlayButton->tapInvalidity = true;
    });
  }
  if (autoPlayButton) autoPlayButton->InitializeUI();
  if (optionButton) optionButton->InitializeUI();
}

void BattleSystemInfo::OnRoundStateChange(RoundState to) {
  // The panel is hidden at Start and comes back at Main with the wave count, such as "2/3" when
  // CurrentRound is 2 of 3. Other states change nothing.
  if (to == RoundState::Start) GetSceneObject()->SetActive(false);
  if (to != RoundState::Main) return;
  GetSceneObject()->SetActive(true);
  if (BattleManager* manager = BattleManager::Instance(); manager && waves)
    waves->SetText(std::to_string(manager->CurrentRound()) + "/" + std::to_string(manager->RoundCount()));
}

void BattleSystemInfo::OnDestroy() {
  // Each manager is checked because it may already be gone. The round and battle listeners need
  // their stored tokens, while the keyed ones are found by rebuilding the key from this object.
  if (BattleManager* manager = BattleManager::Instance()) {
    if (roundToken_) manager->RemoveOnRoundStateChange(*roundToken_);
    if (battleToken_) manager->RemoveOnBattleStateChange(*battleToken_);
  }
  if (TurnManager* turnManager = TurnManager::Instance()) turnManager->onNextTurn().Remove(TurnEvent::KeyOf(this, kNextTurn));
  if (IRoundPresentation* rounds = IRoundPresentation::Get())
    rounds->onEndPlayTurnAnnounce().Remove(ListenerEvent<>::KeyOf(this, kTurnAnnounce));
}

ENGINE_REGISTER_TYPE(SystemButton);
ENGINE_REGISTER_TYPE(AutoPlayButton);
ENGINE_REGISTER_TYPE(OptionButton);
ENGINE_REGISTER_TYPE(BattleSpeedChangeButton);
ENGINE_REGISTER_TYPE(OptionButtonGroup);
ENGINE_REGISTER_TYPE(BattleSystemInfo);

}  // namespace Battle::Hud
