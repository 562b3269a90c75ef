#include "battle/presentation/PoolEffectParent.h"

#include <string>
#include <typeinfo>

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
  static const std::string clone = "(Clone)";
  // An effect back for the second time has lost its marks already.
  if (size_t at = object->Name().find(clone); at != std::string::npos) {
    std::string name = object->Name();
    for (; at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
    object->SetName(name);
  }
  engine::Transform* t = object->GetTransform();
  engine::Transform* holder = t->Parent();
  if (holder) holder->SetLocalScale(engine::Vector3::one);
  MoveKeepingRotationAndScale(*t, *pool);
  t->SetLocalPosition(engine::Vector3::zero);
  object->SetActive(false);
}

void PoolEffectParent::MoveKeepingRotationAndScale(engine::Transform& t, engine::Transform& pool) {
  engine::SceneObject* object = t.GetSceneObject();
  // A plain transform that stays as active as it was: nothing runs between the move and the
  // pose being set, so the world position, set to zero next anyway, need not be carried over
  // (two matrices and an inverse). Else the engine's move keeps the whole pose.
  const bool plain = typeid(t) == typeid(engine::Transform) && t.Parent() != &pool &&
                     (object->ActiveSelf() && pool.GetSceneObject()->ActiveInHierarchy()) == object->ActiveInHierarchy();
  if (!plain) {
    t.SetParent(&pool, true);
    return;
  }
  // Read and set as SetParent would keep them.
  const engine::Quaternion rotation = t.Rotation();
  const engine::Vector3 scale = t.LossyScale();
  t.SetParent(&pool, false);
  if (t.Parent() != &pool) return;  // refused: nothing moved
  t.SetRotation(rotation);
  const engine::Vector3 poolScale = pool.LossyScale();
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  t.SetLocalScale({safeDiv(scale.x, poolScale.x), safeDiv(scale.y, poolScale.y), safeDiv(scale.z, poolScale.z)});
}

ENGINE_REGISTER_TYPE(PoolEffectParent);

}  // namespace Battle
