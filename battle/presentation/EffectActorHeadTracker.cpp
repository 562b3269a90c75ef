#include "battle/presentation/EffectActorHeadTracker.h"

#include "battle/actors/Actor.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/resources/ActorModel.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include <string>
#include <string_view>

namespace Battle::Effect {

namespace {

constexpr std::string_view kHeadNames[] = {EffectActorHeadTracker::HEAD, EffectActorHeadTracker::JOINT_HEAD,
                                           EffectActorHeadTracker::NECK, EffectActorHeadTracker::JOINT_NECK};

// Compared in place, stopping at the first difference: the names are short and most nodes share
// a prefix with them, where a library call costs more than the comparison.
bool StartsWith(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (text[i] != prefix[i]) return false;
  return true;
}

// Which of the four names the text contains, as bits in their order. Each name has its first 'e'
// right after the letter that tells it apart ("head", "neck", "joint_Head", "joint_Neck"), so only
// the places of an 'e' need a look.
unsigned Contained(std::string_view text) {
  unsigned bits = 0;
  for (size_t e = text.find('e', 1); e != std::string_view::npos; e = text.find('e', e + 1)) {
    switch (text[e - 1]) {
      case 'h':
        if (StartsWith(text.substr(e - 1), kHeadNames[0])) bits |= 1u;
        break;
      case 'n':
        if (StartsWith(text.substr(e - 1), kHeadNames[2])) bits |= 4u;
        break;
      case 'H':
        if (e >= 7 && StartsWith(text.substr(e - 7), kHeadNames[1])) bits |= 2u;
        break;
      case 'N':
        if (e >= 7 && StartsWith(text.substr(e - 7), kHeadNames[3])) bits |= 8u;
        break;
      default:
        break;
    }
  }
  return bits;
}

// Keeps the first match of each name; true once the first name matched, which nothing beats.
// A node in the hierarchy is never dead: only the root needs the check.
bool Search(engine::Transform* node, engine::Transform* (&found)[4]) {
  if (const unsigned bits = Contained(node->GetSceneObject()->Name()))
    for (size_t i = 0; i < 4; ++i)
      if (!found[i] && (bits & (1u << i))) {
        found[i] = node;
        if (i == 0) return true;
      }
  for (int i = 0; i < node->ChildCount(); ++i)
    if (Search(node->GetChild(i), found)) return true;
  return false;
}

}  // namespace

engine::Transform* EffectActorHeadTracker::SearchHead(engine::Transform* root) {
  engine::Transform* found[4] = {};
  if (!engine::IsAlive(root)) return nullptr;
  Search(root, found);
  for (engine::Transform* node : found)
    if (node) return node;
  return nullptr;
}

void EffectActorHeadTracker::Init(Actor* target, const engine::Vector3& offset, bool isRegenerate) {
  actor = target;
  offsetPos = offset;
  if (!target) return;
  if (isRegenerate) {
    targetPosObject = target->GetTransform();
  } else {
    engine::Transform* node = nullptr;
    const ActorModel* model = EffectUtility::ModelOf(target);
    if (engine::SceneObject* root = model ? model->Model() : nullptr) node = SearchHead(root->GetTransform());
    if (!node && model) node = model->_head ? model->_head.Get() : model->_jointRoot.Get();
    targetPosObject = node;
    if (node) {
      const std::string& found = node->GetSceneObject()->Name();
      if (found == JOINT_NECK || (found == JOINT_HEAD && target->IsEnemy())) offsetPos.z -= 1.5f;
    }
  }
  Update();
}

void EffectActorHeadTracker::Update() {
  if (!targetPosObject) return;
  targetPos = targetPosObject->Position();
  GetSceneObject()->GetTransform()->SetPosition(targetPos + offsetPos);
}

ENGINE_REGISTER_TYPE(EffectActorHeadTracker);

}  // namespace Battle::Effect
