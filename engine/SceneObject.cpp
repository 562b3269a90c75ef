#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/detail/Runtime.h"

namespace engine {

using detail::Runtime;

SceneObject::SceneObject(std::string name, Scene* scene, bool isTemplate)
    : Object(std::move(name)), isTemplate_(isTemplate), scene_(scene) {
  transform_ = static_cast<Transform*>(Attach(std::make_unique<Transform>(), TypeRegistry::Of<Transform>()));
}

SceneObject::~SceneObject() {
  // Children before components, so that nothing below refers to a freed parent.
  children_.clear();
  components_.clear();
}

SceneObject* SceneObject::Create(std::string name) {
  Scene* scene = Runtime::Get().ActiveScene();
  auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), scene, false));
  object->activeInHierarchy_ = true;
  SceneObject* raw = object.get();
  scene->roots_.push_back(std::move(object));
  return raw;
}

SceneObject* SceneObject::CreateTemplate(std::string name, SceneObject* parent) {
  auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name), nullptr, true));
  SceneObject* raw = object.get();
  if (parent) {
    object->parent_ = parent;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    object->activeInHierarchy_ = true;
    Runtime::Get().templateRoots.push_back(std::move(object));
  }
  return raw;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  if (destroyed_) return nullptr;  // an object being destroyed takes no new components
  Component* raw = component.get();
  raw->owner_ = this;
  raw->type_ = &type;
  components_.push_back(std::move(component));
  if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) Runtime::Get().OnComponentAttached(*behaviour);
  return IsAlive() && raw->IsAlive() ? raw : nullptr;
}

Transform* SceneObject::ReplaceTransform(std::unique_ptr<Transform> replacement, const TypeInfo& type) {
  if (!IsAlive()) return nullptr;
  return Runtime::Get().SwapTransform(*this, std::move(replacement), type);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  Runtime::Get().RefreshActive(*this);
}

Scene* SceneObject::GetScene() const {
  const SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

SceneObject* MatchPath(SceneObject& from, const std::vector<std::string_view>& parts, size_t index) {
  if (!from.ActiveInHierarchy() || from.Name() != parts[index]) return nullptr;
  if (index + 1 == parts.size()) return &from;
  for (const auto& child : from.Children())
    if (SceneObject* found = MatchPath(*child, parts, index + 1)) return found;
  return nullptr;
}

SceneObject* FindAnywhere(SceneObject& from, const std::vector<std::string_view>& parts) {
  if (!from.ActiveInHierarchy()) return nullptr;
  if (SceneObject* found = MatchPath(from, parts, 0)) return found;
  for (const auto& child : from.Children())
    if (SceneObject* found = FindAnywhere(*child, parts)) return found;
  return nullptr;
}

}  // namespace

namespace detail {
std::vector<SceneObject*> LoadedRootObjects() {
  std::vector<SceneObject*> roots;
  for (const auto& scene : Runtime::Get().scenes)
    for (SceneObject* root : scene->GetRootObjects()) roots.push_back(root);
  return roots;
}
}  // namespace detail

SceneObject* SceneObject::Find(std::string_view nameOrPath) {
  bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
  auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  for (SceneObject* root : detail::LoadedRootObjects()) {
    SceneObject* found = fromRoot ? MatchPath(*root, parts, 0) : FindAnywhere(*root, parts);
    if (found) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  for (SceneObject* root : detail::LoadedRootObjects()) {
    SceneObject* found = nullptr;
    root->ForEachInSubtree(
        [&](SceneObject& o) {
          if (!found && o.CompareTag(tag)) found = &o;
        },
        false);
    if (found) return found;
  }
  return nullptr;
}

void Destroy(Object* object) { Runtime::Get().DestroyLater(object); }
void DestroyImmediate(Object* object) { Runtime::Get().DestroyNow(object); }

void DontDestroyOnLoad(Object* object) {
  if (!IsAlive(object)) return;
  SceneObject* target = dynamic_cast<SceneObject*>(object);
  if (!target)
    if (auto* c = dynamic_cast<Component*>(object)) target = c->GetSceneObject();
  if (!target || target->IsTemplate()) return;
  if (target->Parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects");
    return;
  }
  Runtime::Get().MoveToPersistent(*target);
}

const std::string& Component::Name() const { return owner_ ? owner_->Name() : Object::Name(); }
void Component::SetName(std::string name) {
  if (owner_)
    owner_->SetName(std::move(name));
  else
    Object::SetName(std::move(name));
}

Transform* Component::GetTransform() const { return owner_ ? owner_->GetTransform() : nullptr; }
const std::string& Component::Tag() const { return owner_->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return owner_ && owner_->CompareTag(tag); }

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Runtime::Get().RefreshBehaviour(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Runtime::Get().Start(*this, std::move(routine)); }

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  if (auto entry = handle.entry_.lock())
    if (entry->host == this) Runtime::Get().Stop(*entry);
}

void Behaviour::StopAllRoutines() { Runtime::Get().StopAll(*this); }

std::vector<SceneObject*> Scene::GetRootObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& r : roots_) roots.push_back(r.get());
  return roots;
}

}  // namespace engine
