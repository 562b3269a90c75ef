#pragma once
// One experience gauge of the battle result (the player's rank or one deck character): filled
// with the values before and after the battle, it fills at a fixed speed, wraps once per level
// with a level-up pause, and stops at the value after the battle. A tap skips to the end.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/DoubleBar.h"

namespace BaseSystem::Audio {
class AudioPlayer;
}

namespace OutGame::Mission {

class ResultEXPPanel : public engine::Behaviour {
 public:
  enum class SE_TYPE : int32_t { NONE = 0, GAGE = 1, MAX = 2 };
  static constexpr const char* SE_GAGE_CLIP = "SE_SYS_RESULT_BAR_UP";
  static constexpr const char* SE_MAX_CLIP = "SE_SYS_SM_USER_RANKUP";
  static constexpr const char* LEVEL_UP_TRIGGER = "LevelUpTrigger";
  // The level-up pause ends on this frame after the trigger; the level text changes on the 29th.
  static constexpr int LEVEL_UP_FRAMES = 110;
  static const std::string& SE_CLIP(SE_TYPE type);

  void SetParames(int32_t level, int32_t levelLimit, int32_t value, int32_t max, int32_t nextLevel, int32_t nextValue,
                  int32_t nextMax, int32_t addExp, float boostValue);

  bool IsAnimation() const { return isAnimation; }
  // Setting true shows the gained experience and starts the filling.
  void SetIsAnimation(bool value);

  void GageUpSound(SE_TYPE type);
  void LevelUpAimation();

  bool isLevelUpAnimation() const { return _isLevelUpAnimation; }
  bool isEndAnimation() const { return _isEndAnimation; }
  bool isLastAnimation() const { return _isLastAnimation; }
  int32_t levelCounter() const { return _levelCounter; }
  int32_t loopCount() const { return _loopCount; }
  int32_t loopCounter() const { return _loopCounter; }
  float nextValue() const { return _nextValue; }
  int32_t nextLevel() const { return _nextLevel; }

  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> addExpText;
  engine::Ref<engine::Text> maxLevelText;
  engine::Ref<BaseSystem::UI::DoubleBar> expBar;
  engine::Ref<engine::Image> expBarImage;
  engine::Ref<engine::Sprite> expBarNormalSprite;
  engine::Ref<engine::Sprite> expBarAfterLimitSprite;
  engine::Ref<engine::Image> expBarBack;
  engine::Ref<engine::Animator> levelUpAnimator;
  engine::Ref<engine::Image> levelUpImage;
  engine::Ref<engine::Sprite> LevelUpSprite;
  engine::Ref<engine::Sprite> getBonusSprite;
  engine::Ref<engine::SceneObject> boostEffect;
  float countSpeed = 1.0F;

  static void DescribeFields(auto& f) {
    f.Field("levelText", &ResultEXPPanel::levelText);
    f.Field("addExpText", &ResultEXPPanel::addExpText);
    f.Field("maxLevelText", &ResultEXPPanel::maxLevelText);
    f.Field("expBar", &ResultEXPPanel::expBar);
    f.Field("expBarImage", &ResultEXPPanel::expBarImage);
    f.Field("expBarNormalSprite", &ResultEXPPanel::expBarNormalSprite);
    f.Field("expBarAfterLimitSprite", &ResultEXPPanel::expBarAfterLimitSprite);
    f.Field("expBarBack", &ResultEXPPanel::expBarBack);
    f.Field("levelUpAnimator", &ResultEXPPanel::levelUpAnimator);
    f.Field("levelUpImage", &ResultEXPPanel::levelUpImage);
    f.Field("LevelUpSprite", &ResultEXPPanel::LevelUpSprite);
    f.Field("getBonusSprite", &ResultEXPPanel::getBonusSprite);
    f.Field("boostEffect", &ResultEXPPanel::boostEffect);
    f.Field("countSpeed", &ResultEXPPanel::countSpeed);
  }

 protected:
  void Update() override;

 private:
  static engine::Routine LevelUpAimationCR(engine::Ref<ResultEXPPanel> self);
  void SetLimitLook(bool atLimit);
  void ShowLevel(int32_t level);
  void SetBar(float now, float added);
  BaseSystem::Audio::AudioPlayer* audioPlayer() const;

  bool isAnimation = false;
  bool _isLevelUpAnimation = false;
  bool _isEndAnimation = false;
  bool _isLastAnimation = false;
  int32_t _levelCounter = 0;
  int32_t _currentLevel = 0;
  int32_t _levelLimit = 0;
  int32_t _loopCount = 0;
  int32_t _loopCounter = 0;
  float _nextValue = 0;
  int32_t _nextLevel = 0;
  SE_TYPE _prevSE = SE_TYPE::NONE;
};

}  // namespace OutGame::Mission
