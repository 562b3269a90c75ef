/*
 * Applies the player's screen effect and resolution options and keeps the values in force in one
 * shared state. UpdateOption reads the option record and passes each value to ScreenEffect or
 * Resolution; DeactivateOption passes true to both, whatever the record says. ScreenEffect acts at
 * once, while a resolution change is wrapped in a fade to black when the fader offers a host for
 * the routine.
 */
#include "battle/flow/OptionUtility.h"

#include "app/ServiceSlot.h"
#include "battle/flow/IFadeManager.h"
#include "battle/flow/IPostProcessingSetup.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/World.h"

namespace Battle {
namespace {

struct State {
  bool activeScreenEffect = false;
  engine::Ref<engine::Object> postProcessingProfile;
  // Starts as true, so a first request for high resolution counts as no change.
  bool resolutionHigh = true;
};

// The registration is static too, so the hook is added once, on first use.
State& S() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

constexpr float kFadeTime = 0.2f;
// Longer than the 0.2 second fade, which leaves 0.05 seconds to spare before the size changes.
constexpr float kSettleTime = 0.25f;

}  // namespace

bool OptionUtility::activeScreenEffect() { return S().activeScreenEffect; }
engine::Object* OptionUtility::postProcessingProfile() { return S().postProcessingProfile.Get(); }
// Only stores the profile; it is handed to the set-up at the next ScreenEffect(true).
void OptionUtility::SetPostProcessingProfile(engine::Object* profile) { S().postProcessingProfile = profile; }
bool OptionUtility::resolutionHigh() { return S().resolutionHigh; }

void OptionUtility::ActivateOption() { UpdateOption(); }

void OptionUtility::UpdateOption() {
  auto* record = data::record::RecordBanker::Instance()->optionRecord();
  if (!record) return;
  const auto& options = record->Data();
  ScreenEffect(options.GetOptionItemFlag(data::record::OptionItemRecord::ScreenEffect));
  Resolution(options.ResolutionFlag() == data::record::ResolutionRecord::high);
}

void OptionUtility::DeactivateOption() {
  ScreenEffect(true);
  Resolution(true);
}

void OptionUtility::ScreenEffect(bool on) {
  State& s = S();
  s.activeScreenEffect = on;
  if (auto* setup = app::ServiceSlot<IPostProcessingSetup>::Get())
    setup->SetupPostProcessing(on ? s.postProcessingProfile.Get() : nullptr);
}

OptionUtility::Size OptionUtility::ResolutionFor(int screenWidth, int screenHeight, bool high) {
  if (screenWidth <= 0 || screenHeight <= 0) return {screenWidth, screenHeight};
  const double w = screenWidth;
  const double h = screenHeight;
  // Integer division, so whole ratios are compared: 1920x1080 gives 1, the width is fixed and high
  // yields 1280x720; 2400x1080 gives 2, the height is fixed and high yields 1600x720.
  if (screenWidth / screenHeight < 2) {
    const double width = high ? 1280.0 : 640.0;
    return {static_cast<int>(width), static_cast<int>(width * h / w)};
  }
  const double height = high ? 720.0 : 360.0;
  return {static_cast<int>(height * w / h), static_cast<int>(height)};
}

void OptionUtility::Resolution(bool high) {
  State& s = S();
  if (high == s.resolutionHigh) return;
  const Size size = ResolutionFor(engine::Screen::Width(), engine::Screen::Height(), high);
  // Set before the routine runs, so a repeated request during the fade returns early.
  s.resolutionHigh = high;
  auto* fader = app::ServiceSlot<IFadeManager>::Get();
  engine::Behaviour* host = fader ? fader->RoutineHost() : nullptr;
  if (host) host->StartRoutine(ChangeResolution(size.width, size.height));
  else engine::Screen::SetResolution(size.width, size.height, true);
}

engine::Routine OptionUtility::ChangeResolution(int width, int height) {
  // The fader is looked up again after each wait, since the slot may have changed while the
  // routine was suspended.
  while (auto* fader = app::ServiceSlot<IFadeManager>::Get()) {
    if (!fader->IsFading()) break;
    co_await engine::WaitForNextFrame{};
  }
  if (auto* fader = app::ServiceSlot<IFadeManager>::Get()) fader->FadeOut(kFadeTime);
  co_await engine::WaitForSeconds{kSettleTime};
  engine::Screen::SetResolution(width, height, true);
  co_await engine::WaitForSeconds{kSettleTime};
  if (auto* fader = app::ServiceSlot<IFadeManager>::Get()) fader->FadeIn(kFadeTime);
}

}  // namespace Battle
