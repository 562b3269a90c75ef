#include "battle/presentation/PoolEffectParent.h"

#include <string>

#include "battle/presentation/PoolableEffect.h"
#include "engine/Templates.h"

namespace Battle {

engine::Transform* PoolEffectParent::myTransform() {
  if (!myTrans_) myTrans_ = GetSceneObject()->GetTransform();
  return myTrans_.Get();
}

engine::SceneObject* PoolEffectParent::FindPooled(const std::string& name) {
  engine::Transform* pool = myTransform();
  for (int i = 0; i < pool->ChildCount(); ++i) {
    engine::Transform* child = pool->GetChild(i);
    if (child->GetSceneObject()->Name() == name) return child->GetSceneObject();
  }
  return nullptr;
}

engine::SceneObject* PoolEffectParent::Generate(const engine::SceneObject* effectTemplate,
                                                const engine::Vector3& position, const engine::Quaternion& rotation,
                                                engine::Transform* parent) {
  if (!effectTemplate) return nullptr;
  if (engine::SceneObject* pooled = FindPooled(effectTemplate->Name())) {
    pooled->SetActive(true);
    pooled->GetTransform()->SetParent(parent, true);
    pooled->GetTransform()->SetPosition(position);
    pooled->GetTransform()->SetRotation(rotation);
    return pooled;
  }
  engine::SceneObject* made = engine::Instantiate(effectTemplate, position, rotation, parent);
  if (!made) return nullptr;
  auto* poolable = made->GetComponent<PoolableEffect>();
  if (!poolable) poolable = made->AddComponent<PoolableEffect>();
  poolable->SetPool(this);
  made->SetActive(true);
  return made;
}

engine::SceneObject* PoolEffectParent::AddPoolEffect(const engine::SceneObject* effectTemplate,
                                                     const engine::Vector3& position,
                                                     const engine::Quaternion& rotation, engine::Transform* parent) {
  if (!effectTemplate || myTransform()->ChildCount() > PoolSize - 1) return nullptr;
  if (engine::SceneObject* pooled = FindPooled(effectTemplate->Name())) return pooled;
  return Generate(effectTemplate, position, rotation, parent);
}

void PoolEffectParent::Return(PoolableEffect* effect) {
  if (!effect) return;
  engine::SceneObject* object = effect->GetSceneObject();
  engine::Transform* pool = myTransform();
  if (pool->ChildCount() > PoolSize - 1) {
    engine::Destroy(object);
    return;
  }
  std::string name = object->Name();
  static const std::string clone = "(Clone)";
  for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
  object->SetName(name);
  if (engine::Transform* holder = object->GetTransform()->Parent()) holder->SetLocalScale(engine::Vector3::one);
  object->GetTransform()->SetParent(pool, true);
  object->GetTransform()->SetLocalPosition(engine::Vector3::zero);
  object->SetActive(false);
}

ENGINE_REGISTER_TYPE(PoolEffectParent);

}  // namespace Battle
