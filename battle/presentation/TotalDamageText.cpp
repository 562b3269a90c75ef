/*
 * Shows the damage sum by activating the display, setting its text and starting the fade-in.
 */
#include "battle/presentation/TotalDamageText.h"

#include "battle/presentation/EffectManager.h"
#include "engine/SceneObject.h"

namespace Battle {

void TotalDamageText::Init(int32_t value) {
  // Activated first, so the text and animation are set on an active object.
  if (!GetSceneObject()->ActiveSelf()) GetSceneObject()->SetActive(true);
  if (valueText) valueText->SetText(value);
  if (animator) animator->Play(kFadeInState);
}

void TotalDamageText::Hide() { GetSceneObject()->SetActive(false); }

void TotalDamageTextEnd::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  // The state behaviour holds no display, so hiding goes through EffectManager.
  if (Effect::EffectManager* effects = Effect::EffectManager::Instance()) effects->HideTotalDamageText();
}

ENGINE_REGISTER_TYPE(TotalDamageText);

}  // namespace Battle
