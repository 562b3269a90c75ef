/*
 * Saves the colliders, marker nulls and extra components under a root as lines of text, and
 * rebuilds them from such text. Both directions share one column order, so a change in an Append
 * method needs the same change in the Setup method that reads it. Reading checks the whole text
 * first, then removes the old colliders and applies the nulls, the collider lines and the
 * component lines in that order. The name map is built anew before each of these stages, so each
 * can refer to objects made by the one before. Auto-save and auto-load wrap this with a path
 * derived from the manager object's name.
 */
#include "chara/dynamics/SpringColliderSetup.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "chara/dynamics/DynamicsNull.h"
#include "chara/dynamics/FileUtil.h"
#include "chara/dynamics/PathUtil.h"
#include "chara/dynamics/SkeletonDefinition.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringBoneSetup.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSetupComponentDefiners.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "platform/text/NumberFormat.h"

namespace Corvel {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

constexpr std::string_view kSeparators = "\t,";
// The value that names a collider line's kind; a line must reach it to be applied.
constexpr int kKindValue = 10;
// Written at the head of each built text. A line's name is kept apart from its values, so the
// kind, the twelfth item on a line, is value 10 and its own settings start at value 11.
constexpr std::string_view kCommentLines =
    "//ColliderName,ParentName,pos x,y,z,rot x,y,z,scale x,y,z,ColliderType: Sp\n"
    "//,,,,,,,,,,,Sp (Sphere),radius,linkedRenderer\n"
    "//,,,,,,,,,,,Cp (Capsule),radius,height,linkedRenderer\n"
    "//,,,,,,,,,,,Pa (Panel),width,height,linkedRenderer\n";

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Strips the first and last characters, turning "[Abc]" into "Abc": headers are written with
// brackets but looked up without them. The header must have at least two characters, or the length
// would wrap around.
std::string_view SectionName(std::string_view header) { return header.substr(1, header.size() - 2); }

// A missing or unreadable item leaves the field as it was, so a capsule line that stops after its
// radius keeps the collider's default height.
void ReadFloat(const SpringColliderSetup::Entry& entry, int index, float& field) {
  float value = 0;
  if (entry.TryGetFloat(index, value)) field = value;
}

template <class Collider>
void AppendRendererName(std::string& builder, const Collider& collider) {
  // The name is left out altogether when there is no renderer. That shifts no other column only
  // because this is the last item on the line, so callers must append it last.
  if (collider.linkedRenderer)
    SpringColliderSetup::AppendRecordItem(builder, std::string_view(collider.linkedRenderer->GetSceneObject()->Name()));
}

// Every spring bone that could hold a collider of this root: those under it and the rest of
// the scene's, so none keeps a dead entry.
std::vector<SpringBone*> BonesToClear(SceneObject* colliderRoot) {
  // The scene walk meets the bones under the root a second time, so each is looked up before it is
  // added.
  std::vector<SpringBone*> bones = colliderRoot->GetComponentsInChildren<SpringBone>(true);
  for (Transform* transform : SceneObjectUtil::GetAllSceneTransforms())
    for (SpringBone* bone : transform->GetSceneObject()->GetComponents<SpringBone>())
      if (std::find(bones.begin(), bones.end(), bone) == bones.end()) bones.push_back(bone);
  return bones;
}

SceneObject* CreateObject(const SpringColliderSetup::ObjectMap& objectMap, const SpringColliderSetup::Entry& entry,
                          const std::vector<std::string>& skeletonBones) {
  // The parent must already be in the map, or the line yields no object. The map is not extended
  // here, so an object created by one line can serve as a parent only once the map has been
  // rebuilt.
  auto parentEntry = objectMap.find(entry.GetValue(0));
  if (parentEntry == objectMap.end() || !parentEntry->second) return nullptr;
  Transform* parent = parentEntry->second.Get();
  // Only the direct children of that parent are searched, so an object of the same name elsewhere
  // in the hierarchy is not reused.
  Transform* transform = SpringColliderSetup::GetChildByName(parent, entry.Name());
  SceneObject* object = transform ? transform->GetSceneObject()
                                  : SpringColliderSetup::CreateNewSceneObject(parent, entry.Name());
  if (!object) return nullptr;
  // Skeleton bones named in the file are found or made, never moved.
  if (std::find(skeletonBones.begin(), skeletonBones.end(), entry.Name()) != skeletonBones.end()) return object;
  Vector3 position = Vector3::zero;
  Vector3 rotation = Vector3::zero;
  Vector3 scale = Vector3::one;
  entry.TryGetVector3(1, position);
  entry.TryGetVector3(4, rotation);
  entry.TryGetVector3(7, scale);
  // Local values are set, matching what AppendTransformInfo writes, so a saved object returns to
  // the same place relative to its parent.
  Transform* placed = object->GetTransform();
  placed->SetLocalScale(scale);
  placed->SetLocalEulerAngles(rotation);
  placed->SetLocalPosition(position);
  return object;
}

std::vector<std::string> DefaultSkeletonBones() {
  std::optional<SkeletonDefinition> skeleton = SkeletonDefinition::LoadDefaultSkeleton();
  // If no default skeleton can be loaded the list is empty, and CreateObject then places every
  // object a line names, bones included.
  return skeleton ? skeleton->AllBones() : std::vector<std::string>{};
}

}  // namespace

// --- writing -------------------------------------------------------------------------------------

void SpringColliderSetup::AppendRecordItem(std::string& builder, std::string_view item, std::string_view separator) {
  // The separator follows each item rather than standing between items, so a line's last item is
  // followed by one too.
  builder += item;
  builder += separator;
}

void SpringColliderSetup::AppendRecordItem(std::string& builder, float item, std::string_view separator) {
  AppendRecordItem(builder, std::string_view(SpringBoneSetup::FormatNumber(item)), separator);
}

void SpringColliderSetup::AppendVector(std::string& builder, const Vector3& vector) {
  AppendRecordItem(builder, vector.x);
  AppendRecordItem(builder, vector.y);
  AppendRecordItem(builder, vector.z);
}

// Writes the columns every line starts with: the name, then value 0 for the parent, 1 to 3 for
// position, 4 to 6 for rotation and 7 to 9 for scale. CreateObject reads these same numbers, and a
// collider's kind follows as value 10.
void SpringColliderSetup::AppendTransformInfo(std::string& builder, const Transform* transform) {
  AppendRecordItem(builder, std::string_view(transform->Name()));
  const Transform* parent = transform->Parent();
  // A transform without a parent still gets an empty item, so the columns after it keep their
  // places.
  AppendRecordItem(builder, parent ? std::string_view(parent->Name()) : std::string_view());
  AppendVector(builder, transform->LocalPosition());
  AppendVector(builder, transform->LocalEulerAngles());
  AppendVector(builder, transform->LocalScale());
}

// After the shared columns come the kind, the radius as value 11 and the renderer's name as value
// 12, where SetupSphereCollider looks for them.
void SpringColliderSetup::AppendSphereColliders(std::string& builder, SceneObject* colliderRoot) {
  for (SpringSphereCollider* collider : colliderRoot->GetComponentsInChildren<SpringSphereCollider>(true)) {
    AppendTransformInfo(builder, collider->GetTransform());
    AppendRecordItem(builder, SphereColliderToken);
    AppendRecordItem(builder, collider->radius);
    AppendRendererName(builder, *collider);
    builder += '\n';
  }
}

void SpringColliderSetup::AppendCapsuleColliders(std::string& builder, SceneObject* colliderRoot) {
  for (SpringCapsuleCollider* collider : colliderRoot->GetComponentsInChildren<SpringCapsuleCollider>(true)) {
    AppendTransformInfo(builder, collider->GetTransform());
    AppendRecordItem(builder, CapsuleColliderToken);
    AppendRecordItem(builder, collider->radius);
    // The height takes value 12, which moves the renderer's name to value 13, one further than for
    // a sphere.
    AppendRecordItem(builder, collider->height);
    AppendRendererName(builder, *collider);
    builder += '\n';
  }
}

void SpringColliderSetup::AppendPanelColliders(std::string& builder, SceneObject* colliderRoot) {
  for (SpringPanelCollider* collider : colliderRoot->GetComponentsInChildren<SpringPanelCollider>(true)) {
    AppendTransformInfo(builder, collider->GetTransform());
    AppendRecordItem(builder, PanelColliderToken);
    AppendRecordItem(builder, collider->width);
    AppendRecordItem(builder, collider->height);
    AppendRendererName(builder, *collider);
    builder += '\n';
  }
}

void SpringColliderSetup::AppendDynamicsNulls(std::string& builder, SceneObject* colliderRoot) {
  const std::vector<DynamicsNull*> nulls = colliderRoot->GetComponentsInChildren<DynamicsNull>(true);
  // With no nulls the header is left out as well, unlike the component header, which is written
  // even when no lines follow it.
  if (nulls.empty()) return;
  builder += '\n';
  builder += DynamicsNullHeaderToken;
  builder += '\n';
  for (DynamicsNull* marker : nulls) {
    AppendTransformInfo(builder, marker->GetTransform());
    builder += '\n';
  }
}

void SpringColliderSetup::AppendComponentDefinitions(std::string& builder, SceneObject* colliderRoot) {
  builder += '\n';
  builder += ComponentHeaderToken;
  builder += '\n';
  const auto definers = SpringSetupComponentDefiners::GetComponentDefiners();
  for (Transform* transform : colliderRoot->GetComponentsInChildren<Transform>(true)) {
    std::string line;
    bool any = false;
    // The |= does not short-circuit, so each definer gets its turn to add to the line even after
    // another has already written something.
    for (const auto& definer : definers) any |= definer->TryToAppendDefinition(line, transform->GetSceneObject());
    if (!any) continue;
    // The transform's name is the key by which SetupComponents finds the owner again, so two
    // transforms with the same name cannot be told apart on loading.
    AppendRecordItem(builder, std::string_view(transform->Name()));
    AppendRecordItem(builder, std::string_view(line));
    builder += '\n';
  }
}

std::string SpringColliderSetup::BuildCollisionSetupString(SceneObject* colliderRoot) {
  std::string builder(kCommentLines);
  // A dead root still gives the comment lines, so the result is never empty.
  if (!engine::IsAlive(colliderRoot)) return builder;
  // Collider lines have no header of their own and are read back from the root section, so they
  // must be written before the first section header.
  AppendSphereColliders(builder, colliderRoot);
  AppendCapsuleColliders(builder, colliderRoot);
  AppendPanelColliders(builder, colliderRoot);
  AppendDynamicsNulls(builder, colliderRoot);
  AppendComponentDefinitions(builder, colliderRoot);
  return builder;
}

// --- reading -------------------------------------------------------------------------------------

void SpringColliderSetup::DestroySpringColliders(SceneObject* colliderRoot) {
  if (!engine::IsAlive(colliderRoot)) return;
  DestroyComponentsOfType<SpringSphereCollider>(colliderRoot);
  DestroyComponentsOfType<SpringCapsuleCollider>(colliderRoot);
  DestroyComponentsOfType<SpringPanelCollider>(colliderRoot);
  // This has to follow the destruction: the colliders' entries in the bones' lists turn null only
  // then, and the null entries are what gets filtered out. Entries for colliders elsewhere in the
  // scene survive.
  for (SpringBone* bone : BonesToClear(colliderRoot)) {
    bone->sphereColliders = RemoveNullItems(bone->sphereColliders);
    bone->capsuleColliders = RemoveNullItems(bone->capsuleColliders);
    bone->panelColliders = RemoveNullItems(bone->panelColliders);
  }
}

SpringColliderSetup::ObjectMap SpringColliderSetup::BuildObjectMap(SceneObject* colliderRoot) {
  return SceneObjectUtil::BuildNameToComponentMap<Transform>(colliderRoot, true);
}

Transform* SpringColliderSetup::GetChildByName(const Transform* parent, std::string_view name) {
  if (!engine::IsAlive(parent)) return nullptr;
  // The match is exact, including case, and the first child with the name wins.
  for (int i = 0; i < parent->ChildCount(); ++i)
    if (Transform* child = parent->GetChild(i); child && child->Name() == name) return child;
  return nullptr;
}

SceneObject* SpringColliderSetup::CreateNewSceneObject(Transform* parent, std::string_view name) {
  SceneObject* object = SceneObject::Create(std::string(name));
  if (parent) object->GetTransform()->SetParent(parent, false);
  return object;
}

SceneObject* SpringColliderSetup::CreateObjectFromRecord(const ObjectMap& objectMap, const Entry& entry) {
  // Loads the skeleton's bone list for this one record. SetupDynamicsNulls loads it once for its
  // whole section and calls CreateObject directly.
  return CreateObject(objectMap, entry, DefaultSkeletonBones());
}

SpringColliderSetup::SetupColliderFunction SpringColliderSetup::GetSetupFunctionFromRecord(const Entry& entry) {
  // The kind is lower-cased before the comparison, so "Sp" and "SP" choose the same function. Any
  // other kind gives null, and SetupColliderFromRecord then skips the line.
  const std::string token = Lower(entry.GetValue(kKindValue));
  if (token == SphereColliderToken) return &SetupSphereCollider;
  if (token == CapsuleColliderToken) return &SetupCapsuleCollider;
  if (token == PanelColliderToken) return &SetupPanelCollider;
  return nullptr;
}

void SpringColliderSetup::SetupSphereCollider(const Entry& entry, SceneObject* object) {
  // A collider is added without looking for an existing one, so two lines with the same name and
  // parent put two on one object. Loading a text twice does not pile them up, because the old ones
  // are destroyed first.
  auto* collider = object->AddComponent<SpringSphereCollider>();
  if (!collider) return;
  ReadFloat(entry, 11, collider->radius);
  collider->linkedRenderer = TryToFindComponent<engine::SkinnedMeshRenderer>(object, entry, 12);
}

void SpringColliderSetup::SetupCapsuleCollider(const Entry& entry, SceneObject* object) {
  auto* collider = object->AddComponent<SpringCapsuleCollider>();
  if (!collider) return;
  ReadFloat(entry, 11, collider->radius);
  ReadFloat(entry, 12, collider->height);
  collider->linkedRenderer = TryToFindComponent<engine::SkinnedMeshRenderer>(object, entry, 13);
}

void SpringColliderSetup::SetupPanelCollider(const Entry& entry, SceneObject* object) {
  auto* collider = object->AddComponent<SpringPanelCollider>();
  if (!collider) return;
  ReadFloat(entry, 11, collider->width);
  ReadFloat(entry, 12, collider->height);
  collider->linkedRenderer = TryToFindComponent<engine::SkinnedMeshRenderer>(object, entry, 13);
}

bool SpringColliderSetup::SetupColliderFromRecord(const ObjectMap& objectMap, const Entry& entry) {
  // A line with neither name nor parent counts as handled. FindProblem passes over the same lines,
  // so the two conditions must stay alike.
  if (entry.Name().empty() && entry.GetValue(0).empty()) return true;
  // The kind is settled before the object is created, so a line of unknown kind leaves no empty
  // object behind.
  const SetupColliderFunction setup = GetSetupFunctionFromRecord(entry);
  if (!setup) return false;
  SceneObject* object = CreateObjectFromRecord(objectMap, entry);
  if (!object) return false;
  setup(entry, object);
  return true;
}

void SpringColliderSetup::SetupDynamicsNulls(const ObjectMap& objectMap, const Section* section) {
  // Without the section, existing markers are left untouched, duplicates included.
  if (!section) return;
  for (const auto& [name, transform] : objectMap) {
    if (!transform) continue;
    const std::vector<DynamicsNull*> markers = transform->GetSceneObject()->GetComponents<DynamicsNull>();
    // Starting at 1 keeps the first marker on each object: of three, two are destroyed. Markers
    // that the text does not mention also stay.
    for (std::size_t i = 1; i < markers.size(); ++i) engine::DestroyImmediate(markers[i]);
  }
  const std::vector<std::string> skeletonBones = DefaultSkeletonBones();
  for (const Entry& entry : section->Entries()) {
    SceneObject* object = CreateObject(objectMap, entry, skeletonBones);
    // The check keeps the rule of one marker per object, even when the object already had one or
    // the text names it twice.
    if (object && !object->GetComponent<DynamicsNull>()) object->AddComponent<DynamicsNull>();
  }
}

void SpringColliderSetup::SetupComponents(const ObjectMap& objectMap, const Section* section) {
  if (!section) return;
  const auto definers = SpringSetupComponentDefiners::GetComponentDefiners();
  for (const Entry& entry : section->Entries()) {
    auto owner = objectMap.find(entry.Name());
    // Component lines never create objects; one whose name is not in the map is skipped.
    if (owner == objectMap.end() || !owner->second) continue;
    // Each line gets one fresh queue, which is offered to the definers in the order
    // GetComponentDefiners gives, the same order AppendComponentDefinitions writes in.
    SpringSetupComponentDefiners::StringQueue queue(entry.Values().begin(), entry.Values().end());
    for (const auto& definer : definers) definer->BuildFromDefinition(owner->second->GetSceneObject(), queue);
  }
}

// Returns the first problem found, or nothing if the text can be applied. It checks only that
// lines are long enough; an unknown kind or parent does not stop the load, it just causes that
// line to be skipped.
std::optional<std::string> SpringColliderSetup::FindProblem(const SectionalDatabase& database) {
  if (const Section* root = database.GetRootSection()) {
    for (const Entry& entry : root->Entries()) {
      if (entry.Name().empty() && entry.GetValue(0).empty()) continue;  // passed over when applied
      // Value 10 exists only if there are at least 11 values. A line with a name, a parent and a
      // position has 4 values and is reported with 5 items, since the message counts the name too.
      if (static_cast<int>(entry.Values().size()) <= kKindValue)
        return "the collider line '" + entry.Name() + "' has " + std::to_string(entry.Values().size() + 1) +
               " items and ends before its kind token";
    }
  }
  // A null's line needs only a parent.
  if (const Section* nulls = database.GetSection(SectionName(DynamicsNullHeaderToken)))
    for (const Entry& entry : nulls->Entries())
      if (entry.Values().empty()) return "the dynamics-null line '" + entry.Name() + "' names no parent";
  return std::nullopt;
}

bool SpringColliderSetup::SetupFromRecordText(SceneObject* colliderRoot, std::string_view recordText) {
  if (!engine::IsAlive(colliderRoot) || recordText.empty()) return false;
  // Read and checked before any collider is removed, so a text that cannot be read keeps them.
  SectionalDatabase database;
  std::optional<std::string> problem;
  if (!database.ReadFromText(recordText, kSeparators))
    problem = "a section header has no closing ']'";
  else
    problem = FindProblem(database);
  if (problem) {
    engine::Debug::LogError("Spring collider set-up of " + colliderRoot->Name() + ": " + *problem +
                            "; the colliders are left as they are");
    return false;
  }
  DestroySpringColliders(colliderRoot);

  // Nulls come first so that collider lines can name them as parents, which works because the map
  // is built again below.
  SetupDynamicsNulls(BuildObjectMap(colliderRoot), database.GetSection(SectionName(DynamicsNullHeaderToken)));

  if (const Section* root = database.GetRootSection()) {
    const ObjectMap objectMap = BuildObjectMap(colliderRoot);
    // The result of each line is ignored: one that cannot be applied is skipped, the rest still go
    // through, and the method returns true.
    for (const Entry& entry : root->Entries()) SetupColliderFromRecord(objectMap, entry);
  }

  // A third map is built so that component lines can also reach the objects that the collider
  // lines have just made.
  SetupComponents(BuildObjectMap(colliderRoot), database.GetSection(SectionName(ComponentHeaderToken)));
  return true;
}

// --- auto-save -----------------------------------------------------------------------------------

std::optional<std::string> SpringColliderSetup::GetAutoSavePath(std::string_view rootObjectName) {
  return SpringBoneSetup::GetAutoSaveFilePath(rootObjectName, kAutoSaveSuffix);
}

bool SpringColliderSetup::AutoSave(const SpringManager* springManager) {
  if (!engine::IsAlive(springManager)) return false;
  SceneObject* object = springManager->GetSceneObject();
  const std::optional<std::string> path = GetAutoSavePath(object->Name());
  // False means that there was no path or that the write failed.
  return path && FileUtil::WriteAllText(*path, BuildCollisionSetupString(object));
}

bool SpringColliderSetup::AutoLoad(SpringManager* springManager) {
  if (!engine::IsAlive(springManager)) return false;
  SceneObject* object = springManager->GetSceneObject();
  const std::optional<std::string> path = GetAutoSavePath(object->Name());
  // A missing file is an ordinary false and leaves the colliders alone. An empty file ends the
  // same way, because SetupFromRecordText refuses empty text before it removes anything.
  if (!path || !FileUtil::FileExists(*path)) return false;
  return SetupFromRecordText(object, FileUtil::ReadAllText(*path));
}

}  // namespace Corvel
