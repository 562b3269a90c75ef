#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/ui/Text.h"
#include "ui/NumericalText.h"
#include "ui/QoIcon.h"

namespace OutGame {

// One reward cell of a login-bonus dialog: the icon, the amount, the day, and the "Got" and
// "Get" animations of received and today's rewards.
class LoginBonusItem : public engine::Behaviour {
 public:
  struct LoginBonusItemData {
    int32_t itemType = 0;
    int32_t itemID = 0;
    int32_t amount = 0;
    int32_t day = 0;
    bool gotFlg = false;
  };

  static constexpr const char* STATE_GOT = "Got";
  static constexpr const char* STATE_GET = "Get";

  void SetData(const LoginBonusItemData& data);
  // Plays "Get" and runs the callback once when it has played through.
  void PlayGetAnim(std::function<void()> callback);
  void PlayFrameAnim();
  // Called by the cell template's animation events.
  void PlayAnimationSound(const std::string& fileName);

  const LoginBonusItemData& data() const { return _data; }
  engine::Animator* animator() const { return _ANIMATOR.Get(); }
  engine::SceneObject* effect() const { return _EFFECT.Get(); }
  QoUI::QoIcon* icon() const { return _QoIcon.Get(); }
  engine::Text* dayText() const { return _DAY_TEXT.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_Qo_ICON_ROOT", &LoginBonusItem::_Qo_ICON_ROOT);
    f.Field("_AMOUNT_TEXT", &LoginBonusItem::_AMOUNT_TEXT);
    f.Field("_DAY_TEXT", &LoginBonusItem::_DAY_TEXT);
    f.Field("_ANIMATOR", &LoginBonusItem::_ANIMATOR);
    f.Field("_EFFECT", &LoginBonusItem::_EFFECT);
  }

 protected:
  void Awake() override;

 private:
  static engine::Routine GetRoutine(engine::Ref<LoginBonusItem> self, std::function<void()> callback);

  engine::Ref<engine::Transform> _Qo_ICON_ROOT;
  engine::Ref<ui::NumericalText> _AMOUNT_TEXT;
  engine::Ref<engine::Text> _DAY_TEXT;
  engine::Ref<engine::Animator> _ANIMATOR;
  engine::Ref<engine::SceneObject> _EFFECT;
  engine::Ref<QoUI::QoIcon> _QoIcon;
  LoginBonusItemData _data;
  // The cell's states when its template gives the animator none.
  std::unique_ptr<engine::RuntimeAnimatorController> _controller;
};

}  // namespace OutGame
