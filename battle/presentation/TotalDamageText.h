#pragma once
// The total-damage display of the battle interface: shown with a sum, animated in, and hidden
// again when its animation reaches its end state. Never destroyed while the battle lives.
#include <cstdint>

#include "engine/animation/Animator.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/ui/RectTransform.h"
#include "foundation/behaviours/CachedBehaviour.h"
#include "ui/NumericalText.h"

namespace Battle {

class TotalDamageText : public foundation::CachedBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.TotalDamageText";
  static constexpr const char* kFadeInState = "total_damage_fadein";

  engine::Ref<engine::RectTransform> textParentTransform;
  engine::Ref<engine::RectTransform> valueTextTransform;
  engine::Ref<ui::NumericalText> valueText;
  engine::Ref<engine::Animator> animator;

  void Init(int32_t value);
  void Hide();

  static void DescribeFields(auto& f) {
    f.Field("textParentTransform", &TotalDamageText::textParentTransform);
    f.Field("valueTextTransform", &TotalDamageText::valueTextTransform);
    f.Field("valueText", &TotalDamageText::valueText);
    f.Field("animator", &TotalDamageText::animator);
  }
};

// Sits on the display's fade-out state: entering it hides the display.
class TotalDamageTextEnd : public engine::StateMachineBehaviour {
 public:
  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
};

}  // namespace Battle
