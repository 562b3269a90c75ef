#include "battle/presentation/EffectActorHeadTracker.h"

#include "battle/actors/Actor.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/resources/ActorModel.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include <bit>
#include <cstdint>
#include <cstring>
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

// Which of the four names the text contains at the 'e' in place `e`, as bits in their order.
// Each name has its first 'e' right after the letter that tells it apart ("head", "neck",
// "joint_Head", "joint_Neck").
unsigned ContainedAt(std::string_view text, size_t e) {
  switch (text[e - 1]) {
    case 'h':
      return StartsWith(text.substr(e - 1), kHeadNames[0]) ? 1u : 0u;
    case 'n':
      return StartsWith(text.substr(e - 1), kHeadNames[2]) ? 4u : 0u;
    case 'H':
      return e >= 7 && StartsWith(text.substr(e - 7), kHeadNames[1]) ? 2u : 0u;
    case 'N':
      return e >= 7 && StartsWith(text.substr(e - 7), kHeadNames[3]) ? 8u : 0u;
    default:
      return 0u;
  }
}

// The bytes of a little-endian word that are 'e', as the high bit of each; no carry crosses a
// byte, so no other byte is marked.
uint64_t MarkE(uint64_t word) {
  constexpr uint64_t low7 = 0x7F7F7F7F7F7F7F7Full;
  const uint64_t x = word ^ 0x6565656565656565ull;
  return ~(((x & low7) + low7) | x) & ~low7;
}

uint64_t Word(const char* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  return word;
}

// Which of the four names the text contains, as bits in their order. Only the places of an 'e'
// need a look; they are found eight bytes at a time, the last word overlapping the one before.
unsigned Contained(std::string_view text) {
  unsigned bits = 0;
  const size_t n = text.size();
  if (std::endian::native != std::endian::little || n < 8) {
    for (size_t e = 1; e < n; ++e)
      if (text[e] == 'e') bits |= ContainedAt(text, e);
    return bits;
  }
  auto scan = [&](size_t from, uint64_t marks) {
    for (; marks; marks &= marks - 1) {
      const size_t e = from + static_cast<size_t>(std::countr_zero(marks)) / 8;
      if (e) bits |= ContainedAt(text, e);
    }
  };
  size_t at = 0;
  for (; at + 8 <= n; at += 8) scan(at, MarkE(Word(text.data() + at)));
  if (at < n) scan(n - 8, MarkE(Word(text.data() + n - 8)) & (~uint64_t{0} << (8 * (at - (n - 8)))));
  return bits;
}

// Keeps the first match of each name; true once the first name matched, which nothing beats.
// A node in the hierarchy is never dead: only the root needs the check. The children are read
// once a node, the list itself rather than through the transform's index.
bool Search(engine::SceneObject& node, engine::Transform* (&found)[4]) {
  if (const unsigned bits = Contained(node.Name()))
    for (size_t i = 0; i < 4; ++i)
      if (!found[i] && (bits & (1u << i))) {
        found[i] = node.GetTransform();
        if (i == 0) return true;
      }
  for (engine::SceneObject* child : node.Children())
    if (Search(*child, found)) return true;
  return false;
}

}  // namespace

engine::Transform* EffectActorHeadTracker::SearchHead(engine::Transform* root) {
  engine::Transform* found[4] = {};
  if (!engine::IsAlive(root)) return nullptr;
  Search(*root->GetSceneObject(), found);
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
