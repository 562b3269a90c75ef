#include "engine/Templates.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/audio/AudioMixer.h"
#include "engine/detail/Lifecycle.h"
#include "engine/detail/NestedScratch.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
struct Pose {
  Vector3 position;
  Quaternion rotation;
};
struct CloneState;
// The copy's root is named after the original plus "(Clone)", or `*name` (taken) when given.
SceneObject* CopyInert(const SceneObject* original, Transform* parent, bool worldPositionStays,
                       const std::optional<Pose>& pose, CloneState* kept = nullptr, std::string* name = nullptr);

struct TemplateStore {
  std::unordered_map<std::string, Templates::Builder> builders;
  std::unordered_map<std::string, Ref<SceneObject>> built;
};

TemplateStore& Store() {
  static TemplateStore store;
  static ResetHookRegistration reset([] { store = TemplateStore{}; });
  return store;
}

// Deeper hierarchies are refused rather than recursed into: template files are downloaded.
constexpr int kMaxDepth = 256;

struct TooDeep : std::runtime_error {
  TooDeep() : std::runtime_error("hierarchy deeper than 256 levels") {}
};

// Sources of the templates being built; a reference that leads back to one of them would
// build it again without end.
std::set<std::string, std::less<>>& BuildsUnderWay() {
  static std::set<std::string, std::less<>> sources;
  return sources;
}

Vector3 ReadVector(const nlohmann::json& j, Vector3 fallback) {
  if (!j.is_array() || j.size() != 3) return fallback;
  for (const auto& v : j)
    if (!v.is_number()) return fallback;
  return Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
}

struct PendingFields {
  Component* component;
  const nlohmann::json* fields;
};

Object* ResolveReference(SceneObject& root, const nlohmann::json& ref, std::string_view source) {
  if (!ref.is_object()) return nullptr;
  if (auto asset = ref.find("asset"); asset != ref.end() && asset->is_string()) {
    std::string kind = ref.value("kind", "text");
    if (kind == "template") {
      Object* loaded = Resources::LoadAs(asset->get<std::string>(), Resources::Kind::Template, nullptr);
      // A component of the template's root, by its type name, where a field holds a component.
      if (auto component = ref.find("component"); loaded && component != ref.end()) {
        const TypeInfo* type = component->is_string() ? TypeRegistry::Find(component->get<std::string>()) : nullptr;
        auto* templateRoot = dynamic_cast<SceneObject*>(loaded);
        if (!type || !templateRoot) return nullptr;
        for (Component* c : templateRoot->Components())
          if (&c->Type() == type) return c;
        return nullptr;
      }
      return loaded;
    }
    if (kind == "audio") return Resources::LoadAs(asset->get<std::string>(), Resources::Kind::Audio, nullptr);
    if (kind == "data") {
      const TypeInfo* type = TypeRegistry::Find(ref.value("type", ""));
      Object* loaded = type ? Resources::LoadAs(asset->get<std::string>(), Resources::Kind::Data, type) : nullptr;
      // A mixer's group is named by its path inside the mixer asset.
      if (auto group = ref.find("group"); loaded && group != ref.end()) {
        auto* mixer = dynamic_cast<AudioMixer*>(loaded);
        return mixer && group->is_string() ? mixer->FindGroup(group->get<std::string>()) : nullptr;
      }
      return loaded;
    }
    return Resources::LoadAs(asset->get<std::string>(), Resources::Kind::Text, nullptr);
  }
  auto path = ref.find("object");
  if (path == ref.end() || !path->is_string()) return nullptr;
  Transform* target = root.GetTransform()->Find(path->get<std::string>());
  if (!target) {
    Debug::LogWarning(std::string(source) + ": no object at '" + path->get<std::string>() + "'");
    return nullptr;
  }
  auto component = ref.find("component");
  if (component == ref.end()) return target->GetSceneObject();
  std::string typeName = component->is_string() ? component->get<std::string>() : "";
  if (typeName == "Transform" || typeName == "engine.Transform") return target;
  const TypeInfo* type = TypeRegistry::Find(typeName);
  for (Component* c : target->GetSceneObject()->Components())
    if (type && &c->Type() == type) return c;
  return nullptr;
}

// `made` learns the root as soon as it exists, so a failure further down can clean up exactly
// what this build made.
SceneObject* BuildNode(const nlohmann::json& node, SceneObject* parent, std::string_view source,
                       std::vector<PendingFields>& pending, SceneObject** made, int depth = 0) {
  if (depth > kMaxDepth) throw TooDeep();
  if (!node.is_object()) {
    Debug::LogError(std::string(source) + ": a template node must be an object");
    return nullptr;
  }
  std::string name = node.value("name", "New Game Object");
  SceneObject* object = SceneObject::CreateTemplate(std::move(name), parent);
  if (made && !*made) *made = object;
  object->SetActive(node.value("active", true));
  if (node.contains("layer") && node["layer"].is_number_integer()) object->SetLayer(node["layer"].get<int>());
  if (node.contains("tag") && node["tag"].is_string()) object->SetTag(node["tag"].get<std::string>());
  Transform* t = object->GetTransform();
  if (node.contains("position")) t->SetLocalPosition(ReadVector(node["position"], Vector3::zero));
  if (node.contains("rotation")) t->SetLocalEulerAngles(ReadVector(node["rotation"], Vector3::zero));
  if (node.contains("scale")) t->SetLocalScale(ReadVector(node["scale"], Vector3::one));

  if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
    for (const auto& c : *comps) {
      std::string typeName = c.is_object() ? c.value("type", "") : "";
      const TypeInfo* type = TypeRegistry::Find(typeName);
      Component* component = type ? object->AddComponent(*type) : nullptr;
      if (!component) {
        Debug::LogWarning(std::string(source) + ": unknown component type '" + typeName + "'");
        continue;
      }
      if (auto* b = dynamic_cast<Behaviour*>(component)) b->SetEnabled(c.value("enabled", true));
      if (auto fields = c.find("fields"); fields != c.end() && fields->is_object())
        pending.push_back({component, &*fields});
    }
  }
  if (auto children = node.find("children"); children != node.end() && children->is_array())
    for (const auto& child : *children) BuildNode(child, object, source, pending, nullptr, depth + 1);
  return object;
}

}  // namespace

void Templates::Register(std::string name, Builder builder) {
  TemplateStore& store = Store();
  if (auto it = store.built.find(name); it != store.built.end()) {
    if (it->second) DestroyImmediate(it->second.Get());
    store.built.erase(it);
  }
  store.builders[std::move(name)] = std::move(builder);
}

SceneObject* Templates::Get(std::string_view name) {
  TemplateStore& store = Store();
  std::string key(name);
  if (auto it = store.built.find(key); it != store.built.end() && it->second) return it->second.Get();
  if (auto it = store.builders.find(key); it != store.builders.end()) {
    SceneObject* root = SceneObject::CreateTemplate(key.substr(key.find_last_of('/') + 1));
    try {
      it->second(*root);
    } catch (...) {
      if (IsAlive(root)) DestroyImmediate(root);  // as a template file that fails: nothing stays
      throw;
    }
    store.built[key] = root;
    return root;
  }
  return dynamic_cast<SceneObject*>(Resources::LoadAs(name, Resources::Kind::Template, nullptr));
}

SceneObject* Templates::FromJson(const nlohmann::json& node, std::string_view source) {
  auto& underWay = BuildsUnderWay();
  if (underWay.contains(source)) {
    Debug::LogError(std::string(source) + ": a reference leads back to this template while it is built");
    return nullptr;
  }
  const auto at = underWay.emplace(source).first;
  struct Done {
    std::set<std::string, std::less<>>& set;
    std::set<std::string, std::less<>>::iterator at;
    ~Done() { set.erase(at); }
  } done{underWay, at};
  try {
    return FromJsonUnchecked(node, source);
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError(std::string(source) + ": malformed template: " + e.what());
  } catch (const TooDeep& e) {
    Debug::LogError(std::string(source) + ": malformed template: " + e.what());
  }
  return nullptr;
}

SceneObject* Templates::FromJsonUnchecked(const nlohmann::json& node, std::string_view source) {
  std::vector<PendingFields> pending;
  SceneObject* root = nullptr;
  SceneObject* made = nullptr;
  try {
    root = BuildNode(node, nullptr, source, pending, &made);
  } catch (...) {
    if (made) DestroyImmediate(made);  // the partly built template goes, and nothing else
    throw;
  }
  if (!root) return nullptr;
  ReferenceResolver resolve = [&](const nlohmann::json& ref) { return ResolveReference(*root, ref, source); };
  // A rect's place is its anchored position, held in its local position rather than in a field;
  // it is set once every rect's anchors, pivot and size are read.
  std::vector<std::pair<RectTransform*, Vector2>> places;
  try {
    for (const PendingFields& p : pending) {
      const TypeInfo& type = p.component->Type();
      for (const auto& [key, value] : p.fields->items()) {
        if (auto* rect = dynamic_cast<RectTransform*>(p.component); rect && key == "anchoredPosition") {
          if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number())
            places.emplace_back(rect, Vector2(value[0].get<float>(), value[1].get<float>()));
          else
            Debug::LogWarning(std::string(source) + ": field 'anchoredPosition' of " + type.fullName + " could not be read");
          continue;
        }
        const FieldDesc* field = type.FindField(key);
        if (!field) {
          Debug::LogWarning(std::string(source) + ": " + type.fullName + " has no field '" + key + "'");
          continue;
        }
        if (!field->read(*p.component, value, resolve))
          Debug::LogWarning(std::string(source) + ": field '" + key + "' of " + type.fullName + " could not be read");
      }
    }
    for (const auto& [rect, at] : places) rect->SetAnchoredPosition(at);
  } catch (...) {
    DestroyImmediate(root);  // a reference that fails to read fails the template, and it goes
    throw;
  }
  return root;
}

bool Templates::InstantiateSceneFile(const std::string& text, std::string_view source) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_array()) {
    Debug::LogError(std::string(source) + ": a scene file is an array of objects");
    return false;
  }
  std::vector<SceneObject*> templates;
  for (const auto& node : doc) {
    SceneObject* root = FromJson(node, source);
    if (!root) {
      for (SceneObject* t : templates) DestroyImmediate(t);
      return false;
    }
    templates.push_back(root);
  }
  // Every root is in place, under its own name, before the first one wakes.
  std::vector<SceneObject*> live;
  for (SceneObject* t : templates) {
    std::string name = t->Name();
    if (SceneObject* copy = CopyInert(t, nullptr, false, std::nullopt, nullptr, &name)) live.push_back(copy);
    DestroyImmediate(t);
  }
  for (SceneObject* copy : live)
    if (IsAlive(copy)) detail::Lifecycle::Get().RefreshActive(*copy);
  return true;
}

// --- Instantiate -----------------------------------------------------------------------------

namespace {

// Each original with its copy. A copy has a few dozen parts at most: a sorted array finds them
// without a node each, and the originals are distinct, so the order is total. Kept from one copy
// to the next (NestedScratch), so that copying allocates no list once warmed up.
struct CloneState {
  std::vector<std::pair<const Object*, Object*>> map;
  std::vector<std::pair<const Component*, Component*>> components;
  // Room for a small prefab: both lists then take one allocation each.
  CloneState() {
    map.reserve(16);
    components.reserve(16);
  }
  void Clear() {
    map.clear();
    components.clear();
  }
  // Once the copy is built, before anything looks it up. A small copy is looked up a few times
  // at most: a walk over its list costs less than ordering it.
  void Seal() {
    if (map.size() <= kWalked) return;
    std::sort(map.begin(), map.end(),
              [](const auto& a, const auto& b) { return std::less<const Object*>()(a.first, b.first); });
  }
  Object* CopyOf(const Object* original) const {
    if (map.size() <= kWalked) {
      for (const auto& [from, to] : map)
        if (from == original) return to;
      return nullptr;
    }
    auto it = std::lower_bound(map.begin(), map.end(), original, [](const auto& entry, const Object* key) {
      return std::less<const Object*>()(entry.first, key);
    });
    return it != map.end() && it->first == original ? it->second : nullptr;
  }

 private:
  static constexpr size_t kWalked = 32;
};

// The copy of `src` under `dstParent`, named `name`: the root's final name is given at once, so
// that the original's is not copied only to be replaced.
SceneObject* CloneNode(const SceneObject& src, SceneObject* dstParent, CloneState& state, std::string name) {
  SceneObject* dst = SceneObject::CreateTemplate(std::move(name), dstParent);
  dst->SetActive(src.ActiveSelf());
  dst->SetLayer(src.Layer());
  // A new object carries the usual tag already, which most originals keep: no copy for that.
  if (dst->Tag() != src.Tag()) dst->SetTag(src.Tag());
  Transform* st = src.GetTransform();
  Transform* dt = dst->GetTransform();
  if (&st->Type() != &dt->Type()) {
    // A derived transform (a UI rect) replaces the plain one; its fields are copied below.
    if (auto* replaced = dynamic_cast<Transform*>(dst->AddComponent(st->Type()))) {
      dt = replaced;
      state.components.emplace_back(st, dt);
    }
  }
  dt->SetLocalPosition(st->LocalPosition());
  dt->SetLocalRotation(st->LocalRotation());
  dt->SetLocalScale(st->LocalScale());
  state.map.emplace_back(&src, dst);
  state.map.emplace_back(st, dt);
  for (Component* c : src.Components()) {
    if (c == st || !c->IsAlive()) continue;
    Component* copy = dst->AddComponent(c->Type());
    if (!copy) {
      Debug::LogWarning("Instantiate: " + c->Type().fullName + " cannot be copied");
      continue;
    }
    if (Behaviour* b = detail::Lifecycle::AsBehaviour(c)) static_cast<Behaviour*>(copy)->SetEnabled(b->Enabled());
    state.map.emplace_back(c, copy);
    state.components.emplace_back(c, copy);
  }
  for (SceneObject* child : src.Children())
    if (child->IsAlive()) CloneNode(*child, dst, state, child->Name());
  return dst;
}

}  // namespace

namespace {

// Copies `original` into a live object that is not yet woken; the caller wakes it. With a pose
// the copy is placed there before anything wakes.
SceneObject* CopyInert(const SceneObject* original, Transform* parent, bool worldPositionStays,
                       const std::optional<Pose>& pose, CloneState* kept, std::string* name) {
  if (!IsAlive(original)) return nullptr;
  if (parent && parent->GetSceneObject()->IsTemplate()) {
    Debug::LogError("Instantiate cannot place a copy inside a template");
    return nullptr;
  }
  // The original's world pose, read only where the copy takes it: a copy placed under a parent
  // in its local pose (an actor's) never reads it.
  const bool takesWorldPose = !pose && (!parent || worldPositionStays);
  Vector3 worldPos;
  Quaternion worldRot;
  if (takesWorldPose) {
    worldPos = original->GetTransform()->Position();
    worldRot = original->GetTransform()->Rotation();
  }

  // Build the copy inert (as a template) so that nothing wakes before every field is set.
  // Built in the caller's state when it keeps one, so that its room is not made twice.
  std::optional<detail::NestedScratch<CloneState>> own;
  CloneState& state = kept ? *kept : *own.emplace();
  if (!kept) state.Clear();
  SceneObject* copy =
      CloneNode(*original, nullptr, state, name ? std::move(*name) : detail::CloneName(original->Name()));
  state.Seal();
  ReferenceRemap remap = [&](Object* o) -> Object* {
    Object* copied = state.CopyOf(o);
    return copied ? copied : o;
  };
  for (auto [src, dst] : state.components)
    for (const auto& field : src->Type().fields) {
      field.copy(*dst, *src);
      if (field.remap) field.remap(*dst, remap);
    }
  detail::Lifecycle::Get().Adopt(*copy, parent ? parent->GetSceneObject() : nullptr);
  Transform* t = copy->GetTransform();
  if (pose) {
    t->SetPosition(pose->position);
    t->SetRotation(pose->rotation);
  } else if (takesWorldPose) {
    t->SetPosition(worldPos);
    t->SetRotation(worldRot);
  } else {
    // The copy took the original's local pose; placement rules relative to the parent (a UI
    // rect's anchors) are applied as if it had moved from the original's parent.
    t->OnParentChanged(original->GetTransform()->Parent(), false);
  }
  return copy;
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, Transform* parent, bool worldPositionStays) {
  SceneObject* copy = CopyInert(original, parent, worldPositionStays, std::nullopt);
  if (copy) detail::Lifecycle::Get().RefreshActive(*copy);
  return copy;
}

namespace detail {
namespace {
Component* InstantiateComponentNamed(const Component* original, Transform* parent, bool worldPositionStays,
                                     std::string* name) {
  if (!IsAlive(original)) return nullptr;
  NestedScratch<CloneState> lease;
  CloneState& state = *lease;
  state.Clear();
  SceneObject* copy = CopyInert(original->GetSceneObject(), parent, worldPositionStays, std::nullopt, &state, name);
  if (!copy) return nullptr;
  // Taken from the clone map before anything wakes: an Awake that adds or removes components
  // cannot make it another one.
  Ref<Component> match;
  // The copy of a component is a component of the same type.
  if (Object* copied = state.CopyOf(original)) match = static_cast<Component*>(copied);
  Lifecycle::Get().RefreshActive(*copy);
  return match.Get();
}
}  // namespace

Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays) {
  return InstantiateComponentNamed(original, parent, worldPositionStays, nullptr);
}

Component* InstantiateComponent(const Component* original, Transform* parent, bool worldPositionStays,
                                std::string name) {
  return InstantiateComponentNamed(original, parent, worldPositionStays, &name);
}
}  // namespace detail

SceneObject* Instantiate(const SceneObject* original, const Vector3& position, const Quaternion& rotation,
                         Transform* parent) {
  SceneObject* copy = CopyInert(original, parent, false, Pose{position, rotation});
  if (copy) detail::Lifecycle::Get().RefreshActive(*copy);
  return copy;
}

}  // namespace engine
