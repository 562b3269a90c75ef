/*
 * Fills whichever of the balloon's widgets are bound, then polls the animator on each Update until
 * the whole scene object can be destroyed.
 */
#include "battle/presentation/VoiceChat.h"

#include "engine/SceneObject.h"

namespace Battle::Presentation {

void VoiceChat::Initialize(const std::string& name, const std::string& comment, engine::Sprite* icon) {
  if (_nameText) _nameText->SetText(name);
  if (_commentText) _commentText->SetText(comment);
  if (_iconImg) _iconImg->SetSprite(icon);
}

bool VoiceChat::finished() const {
  engine::Animator* animator = _animator.Get();
  // The controller is checked first, so layer 0 is read only when one is set.
  if (!animator || !animator->GetRuntimeAnimatorController()) return true;
  return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f;
}

void VoiceChat::Update() {
  if (finished()) engine::Destroy(GetSceneObject());
}

ENGINE_REGISTER_TYPE(VoiceChat);

}  // namespace Battle::Presentation
