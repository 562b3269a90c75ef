#pragma once
// The burst skill button of the character detail panel (bound with the burst slot, 0): usable
// while the character is in burst, it shows the remaining burst turns and reserves the burst
// skill for the coming turn through the skill confirm window.
#include <cstdint>
#include <string>

#include "battle/hud/SkillIcons.h"
#include "engine/ui/Sprite.h"

namespace Battle {
class SkillStatus;
namespace Burst {
class BurstGauge;
}
}  // namespace Battle

namespace Battle::Hud {

class BurstSkillButton : public SkillUI<Actor*> {
 public:
  using SkillUI<Actor*>::Initialize;
  engine::Ref<engine::SceneObject> burstFrame;
  engine::Ref<engine::SceneObject> sealIcon;
  engine::Ref<engine::SceneObject> burstText;
  engine::Ref<engine::Text> burstRestTurn;
  engine::Ref<engine::Sprite> abledSprite;
  engine::Ref<engine::Sprite> disabledSprite;

  SkillStatus* burstSkill() const;
  bool targetAlive() const;
  // Reserving now would take effect.
  bool available() const;
  // The button takes touches.
  bool burstSkillAvailable() const;
  std::string burstRemainText() const;
  // The character's reservation of the burst slot.
  bool reserved() const;

  void UpdateBurstDisplay();
  void OnBurstChange(bool isBurst);
  void OnDeadFinish();
  void OnReborn();
  void OnEndTurn(int32_t turn, bool instant);
  void OnChangedSkillEnabled(bool enabled);

  static void DescribeFields(auto& f) {
    SkillUI<Actor*>::DescribeFields(f);
    f.Field("burstFrame", &BurstSkillButton::burstFrame);
    f.Field("sealIcon", &BurstSkillButton::sealIcon);
    f.Field("burstText", &BurstSkillButton::burstText);
    f.Field("burstRestTurn", &BurstSkillButton::burstRestTurn);
    f.Field("abledSprite", &BurstSkillButton::abledSprite);
    f.Field("disabledSprite", &BurstSkillButton::disabledSprite);
  }

 protected:
  void Initialize() override;
  void ChangeTarget(Actor* next) override;
  void Update() override;
  void OnDestroy() override;
  void OpenConfirmWindow(bool buttonPressd) override;
  void OnClickPlayPersonVoice() override;

 private:
  Burst::BurstGauge* gauge() const;
  bool forceActivation() const;
  void Unbind();
  void BindEndTurn(bool bind);

  engine::Ref<Actor> bound_;
  platform::reactive::Subscription burstAbilityAbleDisposable_;
  platform::reactive::Subscription enabledDisposable_;
  bool burstAbilityEnable_ = true;
  bool watched_ = false;
  bool lastBurst_ = false;
  int32_t lastRemainTurn_ = 0;
};

}  // namespace Battle::Hud
