#include "battle/resources/MaterialShaderAutoReference.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Shader.h"

namespace foundation {

ENGINE_REGISTER_TYPE(MaterialShaderAutoReference);

namespace {

// fn on each live component of the object but its transform, when the object is alive and active;
// whether it was.
template <class Fn>
[[gnu::always_inline]] inline bool ForEachComponentOf(const engine::SceneObject& o, const Fn& fn) {
  if (!o.IsAlive() || !o.ActiveInHierarchy()) return false;
  const auto components = o.Components();
  for (auto it = components.begin() + 1; it < components.end(); ++it)
    if ((*it)->IsAlive()) fn(**it);
  return true;
}

// Calls fn on each live component of the active objects from `o` down, in the order of
// Battle::ForEachBelow, but for the transforms: an object's transform comes first among its components
// and is none of the parts the walks look for. fn must leave the hierarchy as it is.
template <class Fn>
void ForEachComponentBelow(const engine::SceneObject& o, const Fn& fn) {
  if (!ForEachComponentOf(o, fn)) return;
  // A child without children (a holder's effect mostly is one) is handled in place.
  for (engine::SceneObject* child : o.Children())
    if (child->Children().empty()) ForEachComponentOf(*child, fn);
    else ForEachComponentBelow(*child, fn);
}

// What a component is to the speed walks: a particle system, a renderer, an animator or none of
// them. No type is two of these (the renderers and ParticleSystem derive from Component alone,
// Animator from Behaviour), and the answer never changes for one dynamic type: it is asked of
// the casts once per type and kept with the offset of the part inside the component. Whether it
// is a renderer is kept apart, as the renderer cast alone answers it, for the recount. The table
// is direct-mapped by the type's address, so a type met before costs one look. It holds facts
// about types only, nothing of a world, so a world reset leaves it as it is.
enum class Part : uint8_t { None, Particles, Renderer, Animator };

struct PartOf {
  Part part;
  char* at;             // the component as that part
  engine::Renderer* renderer;  // the component as a renderer, or null
};

PartOf PartOfComponent(engine::Component& c) {
  struct Entry {
    const std::type_info* type;
    Part part;
    std::ptrdiff_t offset;
    std::ptrdiff_t renderer;  // -1 when it is none
  };
  static constexpr size_t kEntries = 64;
  static std::array<Entry, kEntries> memo{};
  const std::type_info* type = &typeid(c);
  char* base = reinterpret_cast<char*>(&c);
  auto answer = [base](const Entry& e) {
    return PartOf{e.part, base + e.offset,
                  e.renderer < 0 ? nullptr : reinterpret_cast<engine::Renderer*>(base + e.renderer)};
  };
  // type_info objects are at least 16 bytes apart.
  Entry& slot = memo[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kEntries];
  if (slot.type == type) [[likely]]
    return answer(slot);
  Entry made{type, Part::None, 0, -1};
  auto* r = engine::detail::ComponentAs<engine::Renderer>(&c);
  if (r) made.renderer = reinterpret_cast<char*>(r) - base;
  if (auto* p = engine::detail::ComponentAs<engine::ParticleSystem>(&c)) {
    made.part = Part::Particles;
    made.offset = reinterpret_cast<char*>(p) - base;
  } else if (r) {
    made.part = Part::Renderer;
    made.offset = made.renderer;
  } else if (auto* a = engine::detail::ComponentAs<engine::Animator>(&c)) {
    made.part = Part::Animator;
    made.offset = reinterpret_cast<char*>(a) - base;
  }
  slot = made;
  return answer(slot);
}

// The renderers one walk found, in its order. A holder has a renderer or two: the first few
// are kept in place, so a walk allocates nothing.
class FoundRenderers {
 public:
  void push(engine::Renderer& r) {
    if (count_ < kInPlace) first_[count_] = &r;
    else more_.push_back(&r);
    ++count_;
  }
  size_t size() const { return count_; }
  engine::Renderer& operator[](size_t i) const { return i < kInPlace ? *first_[i] : *more_[i - kInPlace]; }

 private:
  static constexpr size_t kInPlace = 8;
  std::array<engine::Renderer*, kInPlace> first_{};
  std::vector<engine::Renderer*> more_;
  size_t count_ = 0;
};

}  // namespace

bool MaterialShaderAutoReference::RendererIds::contains(int32_t id) const {
  const size_t inPlace = std::min(count_, kInPlace);
  if (std::find(first_.begin(), first_.begin() + static_cast<std::ptrdiff_t>(inPlace), id) !=
      first_.begin() + static_cast<std::ptrdiff_t>(inPlace))
    return true;
  return std::binary_search(more_.begin(), more_.end(), id);
}

bool MaterialShaderAutoReference::RendererIds::insert(int32_t id) {
  // The first id of a start, mostly the only one: nothing to look through.
  if (count_ == 0) {
    first_[0] = id;
    count_ = 1;
    return true;
  }
  if (contains(id)) return false;
  if (count_ < kInPlace) first_[count_] = id;
  else more_.insert(std::lower_bound(more_.begin(), more_.end(), id), id);
  ++count_;
  return true;
}

void MaterialShaderAutoReference::Refresh() {
  // Effect holders ask every frame; the renderers below can only change with their own subtree.
  const uint64_t version = GetSceneObject()->SubtreeVersion();
  if (version != seenHierarchy_) Recount(version);
}

void MaterialShaderAutoReference::Recount(uint64_t version) {
  // Binding changes no hierarchy, so the renderers of the count are the ones to bind.
  seenHierarchy_ = version;
  FoundRenderers found;
  ForEachComponentBelow(*GetSceneObject(), [&found](engine::Component& c) {
    if (engine::Renderer* r = PartOfComponent(c).renderer) found.push(*r);
  });
  if (static_cast<int>(found.size()) == rendererCount) return;
  rendererCount = static_cast<int>(found.size());
  for (size_t i = 0; i < found.size(); ++i) Bind(found[i]);
}

void MaterialShaderAutoReference::Bind(engine::Renderer& renderer) {
  // Kept before its materials are bound: binding reads nothing of the ids.
  if (!appliedRenderers.insert(renderer.GetInstanceID())) return;
  for (engine::Material* material : renderer.SharedMaterials()) {
    if (!material || !material->GetShader()) continue;
    if (engine::Shader* shader = engine::Shader::Find(material->GetShader()->Name())) material->SetShader(shader);
  }
}

void MaterialShaderAutoReference::Start() {
  // One walk finds the renderers and sets the speeds; the shaders are bound after it, in the
  // walk's order, which neither reads nor changes a speed. A holder has a renderer or two.
  const uint64_t version = GetSceneObject()->SubtreeVersion();
  const bool refresh = refreshOnStart && version != seenHierarchy_;
  const float speed = Battle::BattleTime::battleSpeed();
  FoundRenderers found;
  ForEachComponentBelow(*GetSceneObject(), [&](engine::Component& c) {
    const PartOf part = PartOfComponent(c);
    if (part.part == Part::Particles) reinterpret_cast<engine::ParticleSystem*>(part.at)->SetSimulationSpeed(speed);
    else if (part.part == Part::Renderer && refresh) found.push(*reinterpret_cast<engine::Renderer*>(part.at));
    else if (part.part == Part::Animator) reinterpret_cast<engine::Animator*>(part.at)->SetSpeed(speed);
  });
  if (refresh) {
    seenHierarchy_ = version;
    if (static_cast<int>(found.size()) != rendererCount) {
      rendererCount = static_cast<int>(found.size());
      for (size_t i = 0; i < found.size(); ++i) Bind(found[i]);
    }
  }
  // The handler holds only `this`, so it fits in the function without an allocation: OnDestroy
  // takes it off before this goes, and a world reset clears the event. Acting stops once this
  // is dead, or reissued as a new object.
  self_ = this;
  speedToken_ = Battle::BattleTime::onChangedBattleSpeed().Add([this](float) {
    if (self_) ApplyBattleSpeed();
  });
  subscribed_ = true;
  // What the first Update would find when nothing changed below since: nothing to count until
  // something does. A change before that Update wakes it, as it would have found the change.
  if (refreshOnUpdate && GetSceneObject()->SubtreeVersion() == seenHierarchy_)
    engine::SuspendUpdateUntilSubtreeChanges(*this);
}

void MaterialShaderAutoReference::Update() {
  // Called once something changed below (or every frame without the flag): counted again if
  // the subtree moved on since the last count.
  const uint64_t version = GetSceneObject()->SubtreeVersion();
  if (!refreshOnUpdate) return;
  if (version != seenHierarchy_) Recount(version);
  // Nothing to look for until the subtree changes again: called again then. Without the flag
  // it stays called, so that setting the flag is seen at the next frame.
  if (GetSceneObject()->SubtreeVersion() == seenHierarchy_) engine::SuspendUpdateUntilSubtreeChanges(*this);
}

void MaterialShaderAutoReference::OnDestroy() {
  if (subscribed_) Battle::BattleTime::onChangedBattleSpeed().Remove(speedToken_);
  subscribed_ = false;
}

void MaterialShaderAutoReference::ApplyBattleSpeed() {
  const float speed = Battle::BattleTime::battleSpeed();
  ForEachComponentBelow(*GetSceneObject(), [speed](engine::Component& c) {
    const PartOf part = PartOfComponent(c);
    if (part.part == Part::Particles) reinterpret_cast<engine::ParticleSystem*>(part.at)->SetSimulationSpeed(speed);
    else if (part.part == Part::Animator) reinterpret_cast<engine::Animator*>(part.at)->SetSpeed(speed);
  });
}

}  // namespace foundation
