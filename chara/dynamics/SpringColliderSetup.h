#pragma once
// A character's spring colliders, dynamics nulls and a few rig components as a sectioned text
// file, and back. Read it before the bone file: reading removes the old colliders from every
// bone, and the bone file links the new ones by name. Developer facilities only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "chara/dynamics/SceneObjectUtil.h"
#include "chara/dynamics/SectionalDatabase.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class SpringManager;

class SpringColliderSetup {
 public:
  using Entry = SectionalDatabase::SectionEntry;
  using Section = SectionalDatabase::Section;
  using ObjectMap = std::unordered_map<std::string, engine::Ref<engine::Transform>>;
  using SetupColliderFunction = std::function<void(const Entry&, engine::SceneObject*)>;

  static constexpr std::string_view SphereColliderToken = "sp";
  static constexpr std::string_view CapsuleColliderToken = "cp";
  static constexpr std::string_view PanelColliderToken = "pa";
  static constexpr std::string_view DynamicsNullHeaderToken = "[DynamicsNulls]";
  static constexpr std::string_view ComponentHeaderToken = "[Components]";
  static constexpr std::string_view kAutoSaveSuffix = "_springColliderAutoSave.csv";

  // --- the file --------------------------------------------------------------------------------
  static std::string BuildCollisionSetupString(engine::SceneObject* colliderRoot);
  // The whole text is checked first: one that cannot be read changes nothing, says why in the
  // log and gives false. A readable one replaces the colliders, even when no entry applies.
  static bool SetupFromRecordText(engine::SceneObject* colliderRoot, std::string_view recordText);
  // In the bone file's auto-save folder, made safe as SpringBoneSetup::GetAutoSaveFilePath does.
  static std::optional<std::string> GetAutoSavePath(std::string_view rootObjectName);
  static bool AutoSave(const SpringManager* springManager);
  static bool AutoLoad(SpringManager* springManager);

  // --- reading, step by step -------------------------------------------------------------------
  // Why a database read from a set-up text cannot be applied (a collider line that ends before
  // its kind token, a dynamics-null line without a parent), or nothing when it can.
  static std::optional<std::string> FindProblem(const SectionalDatabase& database);
  // Also clears every bone's references to them, in the whole scene.
  static void DestroySpringColliders(engine::SceneObject* colliderRoot);
  template <class T>
  static void DestroyComponentsOfType(engine::SceneObject* rootObject) {
    if (!engine::IsAlive(rootObject)) return;
    for (T* component : rootObject->GetComponentsInChildren<T>(true)) engine::DestroyImmediate(component);
  }
  template <class T>
  static std::vector<engine::Ref<T>> RemoveNullItems(const std::vector<engine::Ref<T>>& list) {
    std::vector<engine::Ref<T>> kept;
    for (const engine::Ref<T>& item : list)
      if (item) kept.push_back(item);
    return kept;
  }
  static ObjectMap BuildObjectMap(engine::SceneObject* colliderRoot);
  static void SetupDynamicsNulls(const ObjectMap& objectMap, const Section* section);
  static bool SetupColliderFromRecord(const ObjectMap& objectMap, const Entry& entry);
  static void SetupComponents(const ObjectMap& objectMap, const Section* section);
  static engine::SceneObject* CreateObjectFromRecord(const ObjectMap& objectMap, const Entry& entry);
  static engine::SceneObject* SetupColliderBaseObjectFromRecord(const ObjectMap& objectMap, const Entry& entry) {
    return CreateObjectFromRecord(objectMap, entry);
  }
  // Exact name.
  static engine::Transform* GetChildByName(const engine::Transform* parent, std::string_view name);
  static engine::SceneObject* CreateNewSceneObject(engine::Transform* parent, std::string_view name);
  static SetupColliderFunction GetSetupFunctionFromRecord(const Entry& entry);
  static void SetupSphereCollider(const Entry& entry, engine::SceneObject* object);
  static void SetupCapsuleCollider(const Entry& entry, engine::SceneObject* object);
  static void SetupPanelCollider(const Entry& entry, engine::SceneObject* object);
  // Anywhere in the object's character, active objects only, case and "prefix:" ignored.
  template <class T>
  static T* TryToFindComponent(const engine::SceneObject* object, const Entry& entry, int nameIndex) {
    const std::string name = entry.GetValue(nameIndex);
    if (name.empty() || !engine::IsAlive(object)) return nullptr;
    return SceneObjectUtil::FindChildComponentByName<T>(object->GetTransform()->Root()->GetSceneObject(), name,
                                                        SceneObjectUtil::SearchOptions::IgnoreNamespace);
  }

  // --- writing steps ---------------------------------------------------------------------------
  static void AppendSphereColliders(std::string& builder, engine::SceneObject* colliderRoot);
  static void AppendCapsuleColliders(std::string& builder, engine::SceneObject* colliderRoot);
  static void AppendPanelColliders(std::string& builder, engine::SceneObject* colliderRoot);
  static void AppendDynamicsNulls(std::string& builder, engine::SceneObject* colliderRoot);
  static void AppendComponentDefinitions(std::string& builder, engine::SceneObject* colliderRoot);
  static void AppendTransformInfo(std::string& builder, const engine::Transform* transform);
  static void AppendVector(std::string& builder, const engine::Vector3& vector);
  static void AppendRecordItem(std::string& builder, std::string_view item, std::string_view separator = ",");
  static void AppendRecordItem(std::string& builder, float item, std::string_view separator = ",");
};

}  // namespace Corvel
