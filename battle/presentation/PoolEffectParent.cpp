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
  // The engine's lookup of a child by name reads past the gaps an effect taken out leaves;
  // indexing the children would first move every later one down. It reads a name as a path,
  // so what it finds counts only as a child of the pool of that very name: then the name held
  // no '/' and this is the first such child. An empty name or one with a '/' is looked up here.
  if (engine::Transform* found = pool->Find(name))
    if (found->Parent() == pool && found->GetSceneObject()->Name() == name) return found->GetSceneObject();
  if (!name.empty() && name.find('/') == std::string::npos) return nullptr;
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
    MoveKeepingScale(*pooled->GetTransform(), parent, false);  // the position and rotation are set next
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
  MoveKeepingScale(*t, pool, true);  // the position is set next
  t->SetLocalPosition(engine::Vector3::zero);
  object->SetActive(false);
}

void PoolEffectParent::MoveKeepingScale(engine::Transform& t, engine::Transform* to, bool keepRotation) {
  engine::SceneObject* object = t.GetSceneObject();
  // A plain transform that stays as active as it was: nothing runs between the move and the
  // caller setting the rest of the pose, so what it sets next need not be carried over (the
  // world position costs two matrices and an inverse). Else the engine's move keeps it all.
  const bool toActive = to ? to->GetSceneObject()->ActiveInHierarchy() : true;
  const bool plain = typeid(t) == typeid(engine::Transform) && t.Parent() != to &&
                     (object->ActiveSelf() && toActive) == object->ActiveInHierarchy();
  if (!plain) {
    t.SetParent(to, true);
    return;
  }
  // Read and set as SetParent would keep them.
  const engine::Quaternion rotation = keepRotation ? t.Rotation() : engine::Quaternion::identity;
  const engine::Vector3 scale = t.LossyScale();
  t.SetParent(to, false);
  if (t.Parent() != to) return;  // refused: nothing moved
  if (keepRotation) t.SetRotation(rotation);
  const engine::Vector3 toScale = to ? to->LossyScale() : engine::Vector3::one;
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  t.SetLocalScale({safeDiv(scale.x, toScale.x), safeDiv(scale.y, toScale.y), safeDiv(scale.z, toScale.z)});
}

ENGINE_REGISTER_TYPE(PoolEffectParent);

}  // namespace Battle
