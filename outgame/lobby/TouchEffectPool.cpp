/*
 * Hands out a tap effect by reusing the first inactive one or, failing that, adding one made from
 * the template.
 */
#include "outgame/lobby/TouchEffectPool.h"

#include "engine/SceneObject.h"
#include "outgame/lobby/OutGameManager.h"

namespace OutGame {

TapEffect* TouchEffectPool::PlayEffect(const engine::Vector3& position, engine::Transform* parent) {
  // Effects destroyed with their parent are gone for good.
  std::erase_if(_poolObj, [](const engine::Ref<TapEffect>& e) { return !e; });
  TapEffect* effect = nullptr;
  for (const auto& pooled : _poolObj)
    if (!pooled->GetSceneObject()->ActiveSelf()) {
      effect = pooled.Get();
      break;
    }
  if (!effect) {
    // The size is tested before adding, so with MAX_EFFECT at 5 a pool of five still grows to six.
    if (static_cast<int>(_poolObj.size()) > MAX_EFFECT) return nullptr;
    effect = OutGameManager::InstantiateTemplate<TapEffect>(TEMPLATE_NAME, parent);
    if (!effect) return nullptr;
    _poolObj.emplace_back(effect);
  }
  engine::SceneObject* object = effect->GetSceneObject();
  object->GetTransform()->SetPosition(position);
  object->GetTransform()->SetAsLastSibling();
  // Activated last, so the effect is already in place when OnEnable restarts its time.
  object->SetActive(true);
  return effect;
}

ENGINE_REGISTER_TYPE(TouchEffectPool);

}  // namespace OutGame
