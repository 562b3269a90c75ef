/*
 * Keeps a table of component sets, keyed by the names of the objects below a settings object, and
 * imposes a set on each target whose tag equals its name. One of the initialize methods must run
 * first, since ApplySettingsRecursive does nothing before that. The table is shared static state,
 * and each InitializeDirect call replaces it.
 */
#include "ui/UICommonSettings.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"

namespace BaseSystem::UI {
namespace {

struct Settings {
  int32_t originalInstanceID = 0;
  bool initialized = false;
  std::map<std::string, std::vector<engine::Ref<engine::Component>>> entries;
};

Settings& State() {
  static Settings settings;
  static engine::ResetHookRegistration reset([] { settings = Settings{}; });
  return settings;
}

bool IsTransform(const engine::Component* c) { return dynamic_cast<const engine::Transform*>(c) != nullptr; }

}  // namespace

engine::SceneObject* UICommonSettings::Initialize(const engine::SceneObject* original) {
  if (!original) return nullptr;
  engine::SceneObject* copy = engine::Instantiate(original);
  if (copy) InitializeDirect(copy);
  return copy;
}

void UICommonSettings::InitializeDirect(engine::SceneObject* settingsObject) {
  Settings& s = State();
  s = Settings{};
  if (!settingsObject) return;
  s.originalInstanceID = settingsObject->GetInstanceID();
  s.initialized = true;
  CollectSetteings(settingsObject);
}

bool UICommonSettings::IsInitialized() { return State().initialized; }

// Records descendants depth first, children before their parent; the top object itself gets no
// entry. After a duplicate name, entries already stored remain and are used.
bool UICommonSettings::CollectSetteings(const engine::SceneObject* object) {
  for (const engine::SceneObject* child : object->Children()) {
    if (!CollectSetteings(child)) return false;
    std::vector<engine::Ref<engine::Component>> components;
    for (const engine::Component* c : child->Components())
      if (!IsTransform(c)) components.emplace_back(const_cast<engine::Component*>(c));
    if (!State().entries.emplace(child->Name(), std::move(components)).second) {
      engine::Debug::LogError("UI settings: the name '" + child->Name() + "' appears twice; collection stopped");
      return false;
    }
  }
  return true;
}

// Covers the target and its direct children; the settings object itself is skipped by its instance
// ID.
void UICommonSettings::ApplySettingsRecursive(engine::SceneObject* target) {
  const Settings& s = State();
  if (!s.initialized || !target || target->GetInstanceID() == s.originalInstanceID) return;
  ApplySettings(target);
  std::vector<engine::SceneObject*> children;
  for (engine::SceneObject* child : target->Children()) children.push_back(child);
  for (engine::SceneObject* child : children) ApplySettings(child);
}

void UICommonSettings::ApplySettings(engine::SceneObject* target) {
  // A name stored without components still matches, and then the target loses its UI components.
  auto found = State().entries.find(target->Tag());
  if (found == State().entries.end()) return;
  std::vector<const engine::Component*> entry;
  for (const auto& ref : found->second)
    if (ref) entry.push_back(ref.Get());
  // Gathered first, so that destroying components doesn't change the list being walked.
  std::vector<engine::Component*> remove;
  for (engine::Component* own : target->Components()) {
    if (!dynamic_cast<engine::UIBehaviour*>(own)) continue;
    // Compares type descriptors by address, so a derived type doesn't match its base.
    bool inEntry = std::any_of(entry.begin(), entry.end(), [own](const engine::Component* c) { return &c->Type() == &own->Type(); });
    if (!inEntry) remove.push_back(own);
  }
  for (engine::Component* own : remove) engine::DestroyImmediate(own);
  for (const engine::Component* original : entry) Apply(target, original);
}

// Writes to the first component of the same type, adding one if needed. If an entry holds two of
// one type, both go to the same component and the later one wins.
void UICommonSettings::Apply(engine::SceneObject* target, const engine::Component* original) {
  const engine::TypeInfo& type = original->Type();
  engine::Component* own = nullptr;
  for (engine::Component* c : target->Components())
    if (&c->Type() == &type) {
      own = c;
      break;
    }
  if (!own) own = target->AddComponent(type);
  if (!own) return;
  const bool isText = dynamic_cast<const engine::Text*>(original) != nullptr;
  for (const engine::FieldDesc& field : type.fields) {
    // A text widget keeps its own text.
    if (isText && (field.name == "text" || field.name == "m_Text")) continue;
    field.copy(*own, *original);
  }
}

ENGINE_REGISTER_TYPE(UICommonSettings);

}  // namespace BaseSystem::UI
