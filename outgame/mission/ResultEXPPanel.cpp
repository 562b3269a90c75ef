/*
 * Animates an experience gauge from the state before a battle to the state after it. SetParames
 * works out how many times the bar must wrap and where it ends, SetIsAnimation(true) releases
 * Update, and Update grows the added part of the bar frame by frame. A full bar hands over to the
 * level-up routine, which holds Update back through _isLevelUpAnimation and empties the bar for
 * the next lap. Once _loopCounter reaches _loopCount the lap is the last one and stops at
 * _nextValue.
 */
#include "outgame/mission/ResultEXPPanel.h"

#include <algorithm>
#include <cmath>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/sound/AudioManager.h"
#include "app/sound/PlayerID.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "net/player/User.h"

namespace OutGame::Mission {

namespace {

// The bar runs in percent, so levels with different experience spans fill at the same speed.
constexpr float kBarMax = 100.0F;

// Percent of the span; an empty span gives an empty bar. Beyond the limit only the partial bar
// counts.
float Percent(int32_t value, int32_t span, bool beyondLimit) {
  if (span == 0) return 0;
  // With a value of 250 and a span of 100 the remainder 50 is shown, which is 50 percent. Below
  // the limit the value is taken as it is.
  const int64_t shown = beyondLimit ? static_cast<int64_t>(value) % span : value;
  return static_cast<float>(shown) / static_cast<float>(span) * kBarMax;
}

}  // namespace

// The strings are static because a reference to them is returned.
const std::string& ResultEXPPanel::SE_CLIP(SE_TYPE type) {
  static const std::string gage = SE_GAGE_CLIP, max = SE_MAX_CLIP, none;
  switch (type) {
    case SE_TYPE::GAGE: return gage;
    case SE_TYPE::MAX: return max;
    default: return none;
  }
}

// Null when there is no audio manager, so callers must check. It is the same player GageUpSound
// plays on, which lets isPlaying and Stop act on the gauge's own sound.
BaseSystem::Audio::AudioPlayer* ResultEXPPanel::audioPlayer() const {
  using BaseSystem::Audio::AudioManager;
  return AudioManager::IsExist() ? AudioManager::Instance()->GetPlayer(static_cast<int>(Sound::PlayerID::SE2)) : nullptr;
}

void ResultEXPPanel::ShowLevel(int32_t level) {
  if (levelText) levelText->SetText(std::to_string(level));
}

void ResultEXPPanel::SetBar(float now, float added) {
  if (!expBar) return;
  expBar->SetNowValue(now);
  expBar->SetNewValue(added);
}

// At the limit the normal sprite moves to the back image and the front bar takes the after-limit
// sprite. Below it the back is hidden and the front is normal.
void ResultEXPPanel::SetLimitLook(bool atLimit) {
  if (atLimit) {
    if (expBarBack) {
      expBarBack->SetSprite(expBarNormalSprite.Get());
      expBarBack->SetEnabled(true);
    }
    if (expBarImage) expBarImage->SetSprite(expBarAfterLimitSprite.Get());
  } else {
    if (expBarBack) expBarBack->SetEnabled(false);
    if (expBarImage) expBarImage->SetSprite(expBarNormalSprite.Get());
  }
}

void ResultEXPPanel::SetParames(int32_t level, int32_t levelLimit, int32_t value, int32_t max, int32_t nextLevel,
                                int32_t nextValue, int32_t nextMax, int32_t addExp, float boostValue) {
  // Before the tutorial is done the gain is shown as +0 on an empty bar, and the animation counts
  // as ended, so Update does nothing.
  if (!Ostrel::Network::User::isTutorialDone()) {
    ShowLevel(level);
    _currentLevel = level;
    if (addExpText) addExpText->SetText("+0");
    SetBar(0, 0);
    _isEndAnimation = true;
    return;
  }
  ShowLevel(level);
  _currentLevel = level;
  _levelLimit = levelLimit;
  const bool beyondLimit = level >= levelLimit;
  SetLimitLook(beyondLimit);

  // Three zeros mean that no next level exists: the maximum text is shown and the panel is
  // finished without touching the bar.
  if (nextLevel == 0 && nextValue == 0 && nextMax == 0) {
    if (maxLevelText) {
      maxLevelText->SetText(QoTextExtentions::ID2Text::ToText("m_result_max_level"));
      maxLevelText->GetSceneObject()->SetActive(true);
    }
    _isEndAnimation = true;
    return;
  }
  if (maxLevelText) maxLevelText->GetSceneObject()->SetActive(false);
  if (addExpText) addExpText->SetText("+" + std::to_string(addExp));
  _levelCounter = level;

  // Each gained level is one wrap: from 10 to 12 gives 2. A lower next level is clamped to 0.
  if (nextLevel != level) {
    // Widened: the levels come from the server.
    _loopCount = static_cast<int32_t>(std::clamp<int64_t>(int64_t{nextLevel} - level, 0, INT32_MAX));
  } else if (!beyondLimit) {
    // An unchanged level below the limit gained no level: nothing to wrap.
    _loopCount = 0;
  } else if (nextMax == 0) {
    // Without a span there is nothing to divide by, so the bar does not wrap.
    _loopCount = 0;
  } else {
    // At or beyond the limit the level stays the same, so wraps are counted from experience. With
    // value 250, max 100, a gain of 180 and nextMax 100, the partial bar is 50 and (50 + 180) /
    // 100 gives 2 wraps.
    const int64_t partial = max == 0 ? 0 : static_cast<int64_t>(value) % max;
    _loopCount = static_cast<int32_t>(std::clamp<int64_t>((partial + addExp) / nextMax, 0, INT32_MAX));
  }
  _loopCounter = 0;

  _nextValue = Percent(nextValue, nextMax, beyondLimit);
  _nextLevel = nextLevel;

  if (expBar) {
    expBar->SetMaxValue(kBarMax);
    expBar->SetIsNewShowDiffWithNow(true);
  }
  SetBar(Percent(value, max, beyondLimit), 0);

  if (boostEffect) {
    engine::Text* text = boostEffect->GetComponentInChildren<engine::Text>(true);
    if (boostValue != 0 && text) {
      text->SetText(QoTextExtentions::ID2Text::ToFormattedString("m_result_boost_effect_value", boostValue));
      boostEffect->SetActive(true);
    } else {
      boostEffect->SetActive(false);
    }
  }
  // Without wraps the first lap is already the last. Otherwise Update sets the flag after the
  // final wrap.
  if (_loopCount == _loopCounter) _isLastAnimation = true;
}

void ResultEXPPanel::SetIsAnimation(bool value) {
  if (value && addExpText) addExpText->GetSceneObject()->SetActive(true);
  isAnimation = value;
}

// A change of type plays at once, while the same type waits until the player is silent. That lets
// Update call this on each frame without restarting the clip.
void ResultEXPPanel::GageUpSound(SE_TYPE type) {
  BaseSystem::Audio::AudioPlayer* player = audioPlayer();
  if (type != _prevSE) {
    _prevSE = type;
  } else if (player && player->isPlaying()) {
    return;
  }
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(SE_CLIP(type), static_cast<int>(Sound::PlayerID::SE2), true);
}

void ResultEXPPanel::Update() {
  if (!isAnimation || _isEndAnimation || _isLevelUpAnimation || _loopCount < _loopCounter || !expBar) return;
  // Unscaled time keeps the speed independent of the game's time scale. With countSpeed at 1 an
  // empty bar fills in one second, so a frame of 0.02 seconds adds 2 percent.
  expBar->SetNewValue(expBar->newValue() + engine::Time::UnscaledDeltaTime() * kBarMax * countSpeed);
  GageUpSound(SE_TYPE::GAGE);

  // A tap jumps to the final bar and level and stops the sound. It has no effect during the
  // level-up pause, because the check at the top returns first.
  if (engine::Input::GetMouseButtonDown(0)) {
    SetBar(_nextValue, 0);
    ShowLevel(std::min(_nextLevel, _levelLimit));
    isAnimation = false;
    _isEndAnimation = true;
    if (BaseSystem::Audio::AudioPlayer* player = audioPlayer(); player && player->isPlaying()) player->Stop(0);
    return;
  }
  const float reached = expBar->nowValue() + expBar->newValue();
  // Tested before the full-bar check, so a last lap whose target is 100 ends here instead of
  // wrapping once more.
  if (_isLastAnimation && reached >= _nextValue) {
    ++_loopCounter;
    SetBar(_nextValue, 0);
    isAnimation = false;
    _isEndAnimation = true;
    return;
  }
  // Both parts are floored separately, so 40.6 with 59.9 gives 99 and the lap goes on until the
  // added part reaches 60.
  if (std::floor(expBar->newValue()) + std::floor(expBar->nowValue()) >= std::floor(expBar->maxValue())) {
    SetBar(expBar->maxValue(), 0);
    ++_loopCounter;
    // Raised before the routine starts, since the routine picks its sprite and level text from
    // this counter.
    ++_levelCounter;
    GageUpSound(SE_TYPE::MAX);
    LevelUpAimation();
    if (_loopCount == _loopCounter) _isLastAnimation = true;
  }
}

void ResultEXPPanel::LevelUpAimation() { StartRoutine(LevelUpAimationCR(engine::Ref<ResultEXPPanel>(this))); }

engine::Routine ResultEXPPanel::LevelUpAimationCR(engine::Ref<ResultEXPPanel> self) {
  if (self->levelUpImage) {
    // With a limit of 50, reaching 50 still shows the level-up sprite; from 51 on the bonus sprite
    // is used, while the level text stays at 50.
    self->levelUpImage->SetSprite(self->_levelCounter > self->_levelLimit ? self->getBonusSprite.Get()
                                                                          : self->LevelUpSprite.Get());
    self->levelUpImage->SetNativeSize();
  }
  self->_isLevelUpAnimation = true;
  if (self->levelUpAnimator) {
    self->levelUpAnimator->GetSceneObject()->SetActive(true);
    self->levelUpAnimator->SetTrigger(LEVEL_UP_TRIGGER);
  }
  int counter = LEVEL_UP_FRAMES - 1;
  while (true) {
    co_await engine::WaitForNextFrame{};
    // The panel may be destroyed while the routine waits, so the reference is tested after each
    // resume before anything is touched.
    if (!self) co_return;
    // The counter starts at 109. It reads 80 after the 29th frame, when the level text changes,
    // and `taken` is 0 on the 110th, when the pause ends.
    const int taken = counter--;
    if (taken <= 0) {
      self->_isLevelUpAnimation = false;
      self->ShowLevel(std::min(self->_levelCounter, self->_levelLimit));
      // The next lap starts from an empty bar, so the start value counts for the first lap alone.
      self->SetBar(0, 0);
      if (self->_levelCounter >= self->_levelLimit) self->SetLimitLook(true);
      co_return;
    }
    if (counter == 80) self->ShowLevel(std::min(self->_levelCounter, self->_levelLimit));
  }
}

ENGINE_REGISTER_TYPE(ResultEXPPanel);

}  // namespace OutGame::Mission
