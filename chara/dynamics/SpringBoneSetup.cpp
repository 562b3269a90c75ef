/*
 * Writes the spring bones of a rig as separated text and rebuilds them from such text.
 * BuildSpringBoneSetupString writes one record per bone in a fixed column order, with pivots in
 * their own section. SetupFromRecordText checks the records, remembers the manager's settings,
 * removes the old components, then makes pivots, bones and a new manager, in that order because
 * bone records refer to pivots by name. FindFieldIndices locates the columns for the text's
 * version, so a change to the written columns needs a matching change in the readers. AutoSave and
 * AutoLoad do both through a file named after the rig's object.
 */
#include "chara/dynamics/SpringBoneSetup.h"

#include <algorithm>
#include <cctype>

#include "chara/dynamics/DirectoryUtil.h"
#include "chara/dynamics/FileUtil.h"
#include "chara/dynamics/PathUtil.h"
#include "chara/dynamics/ProjectPaths.h"
#include "chara/dynamics/SceneObjectUtil.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringBonePivot.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/Debug.h"
#include "platform/text/NumberFormat.h"

namespace Corvel {

using engine::SceneObject;
using engine::Transform;

namespace {

constexpr std::string_view kSeparators = "\t,";
constexpr std::string_view kCommentPrefix = "//";

// The size test comes first because std::equal reads as many characters from b as a has. The casts
// are needed since tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string FirstItem(const SpringBoneSetup::Record& record) { return Trimmed(record.GetString(0)); }

bool ParseFloatItem(const SpringBoneSetup::Record& record, int index, float& value) {
  return TextRecordParsing::TryParseFloat(record.GetString(index), value);
}

// An item that cannot be parsed leaves the field as it was, so a new component keeps its default.
template <class T>
void ReadFloat(const SpringBoneSetup::Record& record, int index, T& field) {
  float value = 0;
  if (ParseFloatItem(record, index, value)) field = value;
}

}  // namespace

// --- records -------------------------------------------------------------------------------------

std::int32_t SpringBoneSetup::SpringBoneRecords::GetVersion(const std::vector<Record>& records, int& versionRecord) {
  // Stays -1 when no record starts with "version"; no index matches it then, so no record is
  // skipped as the version line.
  versionRecord = -1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!EqualsIgnoringCase(records[i].GetString(0), "version")) continue;
    versionRecord = static_cast<int>(i);
    std::int32_t version = 0;
    // A version line whose number cannot be read counts as version 1, as does a text without such
    // a line. Its index is still handed back, so the line is not taken for a bone.
    if (StringIsProbablyAnInt(records[i].GetString(1)) && records[i].TryGetInt(1, version)) return version;
    return 1;
  }
  return 1;
}

// An empty sectionName selects the records before the first header. Otherwise reading starts after
// the matching header, or at the end when there is none, which gives an empty list. Both stop at
// the next item that begins with '['. For the records a, b, [X], p, the empty name gives a and b,
// and [X] gives p.
std::vector<SpringBoneSetup::Record> SpringBoneSetup::SpringBoneRecords::GetSectionRecords(
    const std::vector<Record>& records, std::string_view sectionName, int skipRecord) {
  std::vector<Record> section;
  std::size_t start = 0;
  if (!sectionName.empty()) {
    start = records.size();
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (EqualsIgnoringCase(FirstItem(records[i]), sectionName)) {
        start = i + 1;
        break;
      }
    }
  }
  for (std::size_t i = start; i < records.size(); ++i) {
    const std::string first = FirstItem(records[i]);
    if (first.starts_with('[')) break;
    if (first.empty() || static_cast<int>(i) == skipRecord) continue;
    section.push_back(records[i]);
  }
  return section;
}

// Bone records have no header of their own, so they must stand before the first section.
SpringBoneSetup::SpringBoneRecords SpringBoneSetup::SpringBoneRecords::ParseRecords(
    const std::vector<Record>& records) {
  SpringBoneRecords parsed;
  int versionRecord = -1;
  parsed.SetVersion(GetVersion(records, versionRecord));
  parsed.SetBoneRecords(GetSectionRecords(records, "", versionRecord));
  parsed.SetPivotRecords(GetSectionRecords(records, kPivotHeader, versionRecord));
  return parsed;
}

// Returns the first problem as text, or none. A broken header matters because its '[' alone
// already ends the section before it. Bone records are not checked here.
std::optional<std::string> SpringBoneSetup::SpringBoneRecords::FindProblem(const std::vector<Record>& records) {
  for (const Record& record : records) {
    const std::string first = FirstItem(record);
    if (first.starts_with('[') && (first.size() < 2 || !first.ends_with(']')))
      return "the section header '" + first + "' has no closing ']'";
  }
  int versionRecord = -1;
  GetVersion(records, versionRecord);
  // The same limit SetupPivotFromRecord applies: a name, a parent and three angles.
  for (const Record& record : GetSectionRecords(records, kPivotHeader, versionRecord))
    if (record.Count() <= 4)
      return "the pivot record '" + FirstItem(record) + "' has " + std::to_string(record.Count()) +
             " items, too few for a parent and three angles";
  return std::nullopt;
}

// Nodes are looked up under the bone root and colliders under the collider root; the two may be
// the same object, as in AutoLoad.
SpringBoneSetup::SpringBoneSetupMaps SpringBoneSetup::SpringBoneSetupMaps::Build(SceneObject* springBoneRoot,
                                                                                 SceneObject* colliderRoot) {
  SpringBoneSetupMaps maps;
  maps.allChildren = SceneObjectUtil::BuildNameToComponentMap<Transform>(springBoneRoot, true);
  maps.sphereColliders = SceneObjectUtil::BuildNameToComponentMap<SpringSphereCollider>(colliderRoot, true);
  maps.capsuleColliders = SceneObjectUtil::BuildNameToComponentMap<SpringCapsuleCollider>(colliderRoot, true);
  maps.panelColliders = SceneObjectUtil::BuildNameToComponentMap<SpringPanelCollider>(colliderRoot, true);
  return maps;
}

// Copies the values, because the manager they come from is destroyed before its successor exists.
// Settings not listed here start from the new manager's own defaults.
std::optional<SpringBoneSetup::PersistentSpringManagerProperties> SpringBoneSetup::PersistentSpringManagerProperties::
    Create(const SpringManager* manager) {
  if (!engine::IsAlive(manager)) return std::nullopt;
  PersistentSpringManagerProperties properties;
  properties.automaticUpdates = manager->automaticUpdates;
  properties.simulationFrameRate = manager->simulationFrameRate;
  properties.dynamicRatio = manager->dynamicRatio;
  properties.gravity = manager->gravity;
  properties.collideWithGround = manager->collideWithGround;
  properties.groundHeight = manager->groundHeight;
  return properties;
}

void SpringBoneSetup::PersistentSpringManagerProperties::ApplyTo(SpringManager& manager) const {
  manager.automaticUpdates = automaticUpdates;
  manager.simulationFrameRate = simulationFrameRate;
  manager.dynamicRatio = dynamicRatio;
  manager.gravity = gravity;
  manager.collideWithGround = collideWithGround;
  manager.groundHeight = groundHeight;
}

// --- predicates ----------------------------------------------------------------------------------

bool SpringBoneSetup::StringIsProbablyAFloat(std::string_view text) {
  // ^[-+]?[0-9]*\.?[0-9]+([eE][-+]?[0-9]+)?$
  std::size_t i = 0;
  const auto digit = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t digits = 0;
  while (digit(i)) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    // The digits are counted afresh after the point, so "5." fails while ".5" and "5.0" pass.
    digits = 0;
    while (digit(i)) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    // An exponent needs at least one digit, so "2e" and "2e-" are refused.
    if (!digit(i)) return false;
    while (digit(i)) ++i;
  }
  return i == text.size();
}

// Takes no sign and no blanks, so "-1" and " 3" are refused as counts and versions.
bool SpringBoneSetup::StringIsProbablyAnInt(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Needs at least 14 items. A blank item 9 is accepted as a number left out; a word there, such as
// True, is not.
bool SpringBoneSetup::RecordHasAngleLimits(const Record& record) {
  if (record.Count() < 14) return false;
  const std::string item = Trimmed(record.GetString(9));
  return item.empty() || StringIsProbablyAFloat(item);
}

// Here a blank item means no, unlike in RecordHasAngleLimits.
bool SpringBoneSetup::RecordHasLengthLimits(const Record& record) {
  const std::string item = Trimmed(record.GetString(15));
  return !item.empty() && StringIsProbablyAFloat(item);
}

// Looks at direct children alone; the first match in child order wins, whatever its letter case.
Transform* SpringBoneSetup::FindChildByName(const Transform* parent, std::string_view name) {
  if (!engine::IsAlive(parent)) return nullptr;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    Transform* child = parent->GetChild(i);
    if (child && EqualsIgnoringCase(child->Name(), name)) return child;
  }
  return nullptr;
}

// --- writing -------------------------------------------------------------------------------------

std::string SpringBoneSetup::FormatNumber(float value) {
  // When FormatFloat gives no text, 0 is written, so the column is still filled.
  return platform::text::FormatFloat(value, "").value_or("0");
}

// The separator follows the item, even the last one of a record, so callers can append without
// knowing what comes next.
void SpringBoneSetup::AppendRecordItem(std::string& builder, std::string_view item, std::string_view separator) {
  builder += item;
  builder += separator;
}

void SpringBoneSetup::AppendRecordItem(std::string& builder, float item, std::string_view separator) {
  AppendRecordItem(builder, std::string_view(FormatNumber(item)), separator);
}

void SpringBoneSetup::AppendRecordItem(std::string& builder, std::int32_t item, std::string_view separator) {
  AppendRecordItem(builder, std::string_view(std::to_string(item)), separator);
}

void SpringBoneSetup::AppendRecordItem(std::string& builder, bool item, std::string_view separator) {
  // The explicit string_view is needed: a bare char pointer converts to bool in preference to
  // string_view, so the call would pick this overload again without end.
  AppendRecordItem(builder, std::string_view(item ? "True" : "False"), separator);
}

void SpringBoneSetup::AppendRecordVector3(std::string& builder, const engine::Vector3& vector,
                                          std::string_view separator) {
  AppendRecordItem(builder, vector.x, separator);
  AppendRecordItem(builder, vector.y, separator);
  AppendRecordItem(builder, vector.z, separator);
}

void SpringBoneSetup::AppendRecordTransform(std::string& builder, const Transform* transform,
                                            std::string_view separator) {
  // The separator is written even without a name, which keeps the later columns in place.
  if (engine::IsAlive(transform)) builder += transform->Name();
  builder += separator;
}

void SpringBoneSetup::AppendLengthLimitTargets(std::string& builder, const SpringBone& springBone) {
  std::vector<Transform*> targets;
  // Missing targets are dropped before the count is written, because the reader uses the count to
  // find where the colliders begin.
  for (const engine::Ref<Transform>& target : springBone.lengthLimitTargets)
    if (target) targets.push_back(target.Get());
  AppendRecordItem(builder, static_cast<std::int32_t>(targets.size()));
  for (Transform* target : targets) {
    AppendRecordTransform(builder, target);
    // The bone has one ratio, repeated here for each target; the reader takes the first that
    // parses.
    AppendRecordItem(builder, springBone.maxDistanceRatio);
  }
}

void SpringBoneSetup::AppendPivots(std::string& builder, const std::vector<SpringBone*>& springBones) {
  std::vector<Transform*> pivots;
  for (SpringBone* bone : springBones) {
    Transform* pivot = bone->pivotNode.Get();
    // A pivot that is the bone's parent is the reader's fallback and needs no record. One without
    // a parent cannot be described, since a pivot record names the parent.
    if (!pivot || pivot == bone->GetTransform()->Parent() || !pivot->Parent()) continue;
    // Bones may share a pivot, which is then written once.
    if (std::find(pivots.begin(), pivots.end(), pivot) == pivots.end()) pivots.push_back(pivot);
  }
  if (pivots.empty()) return;
  builder += '\n';
  builder += kPivotHeader;
  builder += '\n';
  builder += kPivotComment;
  builder += '\n';
  for (Transform* pivot : pivots) {
    AppendRecordTransform(builder, pivot);
    AppendRecordTransform(builder, pivot->Parent());
    AppendRecordVector3(builder, pivot->LocalEulerAngles());
    builder += '\n';
  }
}

std::string SpringBoneSetup::BuildSpringBoneSetupString(SceneObject* rootObject) {
  std::string builder;
  builder += kVersionLine;
  builder += '\n';
  builder += kColumnComment;
  builder += '\n';
  if (!engine::IsAlive(rootObject)) return builder;
  const std::vector<SpringBone*> bones = rootObject->GetComponentsInChildren<SpringBone>(true);
  for (SpringBone* bone : bones) {
    Transform* transform = bone->GetTransform();
    // Columns from here: name 0, radius 1, stiffness 2, drag 3, force 4 to 6, wind 7, pivot 8, Y
    // limits 9 to 11, Z limits 12 to 14, angular stiffness 15, target count 16, then pairs of
    // target and ratio, then collider names. FindFieldIndices relies on this order.
    AppendRecordTransform(builder, transform);
    AppendRecordItem(builder, bone->radius);
    AppendRecordItem(builder, bone->stiffnessForce);
    AppendRecordItem(builder, bone->dragForce);
    AppendRecordVector3(builder, bone->springForce);
    AppendRecordItem(builder, bone->windInfluence);
    Transform* pivot = bone->pivotNode.Get();
    // The parent is not named as pivot, because the reader falls back to it when the column is
    // empty.
    AppendRecordTransform(builder, pivot != transform->Parent() ? pivot : nullptr);
    AppendRecordItem(builder, bone->yAngleLimits.active);
    AppendRecordItem(builder, bone->yAngleLimits.min);
    AppendRecordItem(builder, bone->yAngleLimits.max);
    AppendRecordItem(builder, bone->zAngleLimits.active);
    AppendRecordItem(builder, bone->zAngleLimits.min);
    AppendRecordItem(builder, bone->zAngleLimits.max);
    AppendRecordItem(builder, bone->angularStiffness);
    AppendLengthLimitTargets(builder, *bone);
    AppendComponentNames(builder, bone->sphereColliders);
    AppendComponentNames(builder, bone->capsuleColliders);
    AppendComponentNames(builder, bone->panelColliders);
    builder += '\n';
  }
  AppendPivots(builder, bones);
  return builder;
}

// --- reading -------------------------------------------------------------------------------------

void SpringBoneSetup::DestroySpringManagersAndBones(SceneObject* rootObject) {
  if (!engine::IsAlive(rootObject)) return;
  DestroyPivotObjects(rootObject);
  // SetupSpringBoneFromRecord adds a component without looking for an old one, so the old ones
  // have to go before a rebuild.
  for (SpringManager* manager : rootObject->GetComponentsInChildren<SpringManager>(true))
    engine::DestroyImmediate(manager);
  for (SpringBone* bone : rootObject->GetComponentsInChildren<SpringBone>(true)) engine::DestroyImmediate(bone);
}

SpringBoneSetup::RecordFieldIndices SpringBoneSetup::FindFieldIndices(std::int32_t version, const Record& record) {
  if (version <= static_cast<std::int32_t>(Version::Legacy)) return FindLegacyFieldIndices(record);
  RecordFieldIndices indices;
  // The pivot is at 8, the limits take 9 to 14, the stiffness 15 and the count 16, so the pairs
  // begin at 17. With a count of 2, the colliders begin at 17 + 4 = 21.
  indices.angleLimitStart = 8;
  indices.lengthLimitStart = 17;
  std::int32_t count = 0;
  // A count that is missing or no plain number is taken as 0, and the colliders are then read from
  // 17 on.
  if (!StringIsProbablyAnInt(record.GetString(16)) || !record.TryGetInt(16, count) || count < 0) count = 0;
  // Pairs past the record's end read as empty; a larger count changes nothing but could overflow.
  count = std::min(count, record.Count());
  indices.lengthLimitCount = count;
  indices.colliderStart = 17 + 2 * count;
  indices.colliderCount = std::max(0, record.Count() - indices.colliderStart);
  return indices;
}

SpringBoneSetup::RecordFieldIndices SpringBoneSetup::FindLegacyFieldIndices(const Record& record) {
  RecordFieldIndices indices;
  // A legacy record may lack the wind column. A number in column 7 is taken as wind and puts the
  // pivot at 8; otherwise the pivot is at 7. The count comes seven items later, at 15 or 14, with
  // no stiffness column between.
  const int pivotColumn = StringIsProbablyAFloat(record.GetString(7)) ? 8 : 7;
  indices.angleLimitStart = pivotColumn;
  const int countColumn = pivotColumn + 7;
  std::int32_t count = 0;
  if (StringIsProbablyAnInt(record.GetString(countColumn)) && record.TryGetInt(countColumn, count)) {
    count = std::min(count, record.Count());
    indices.lengthLimitStart = countColumn + 1;
    indices.lengthLimitCount = count;
    indices.colliderStart = countColumn + 1 + 2 * count;
  } else {
    // No count here means a single bare pair of target and ratio, so the colliders start two
    // columns on.
    indices.lengthLimitStart = countColumn;
    indices.lengthLimitCount = 1;
    indices.colliderStart = countColumn + 2;
  }
  indices.colliderCount = std::max(0, record.Count() - indices.colliderStart);
  return indices;
}

bool SpringBoneSetup::SetupPivotFromRecord(std::int32_t /*version*/, const NameMap<Transform>& nameMap,
                                           const Record& record) {
  // Five items are needed: name, parent and three angles. This and the refusals below come before
  // anything is created, so a refused record changes nothing.
  if (record.Count() <= 4) return false;
  const std::string pivotName = Trimmed(record.GetString(0));
  const std::string parentName = Trimmed(record.GetString(1));
  engine::Vector3 euler;
  if (!record.TryGetVector3(2, euler)) return false;
  auto parentEntry = nameMap.find(parentName);
  if (parentEntry == nameMap.end() || !parentEntry->second) return false;
  Transform* parent = parentEntry->second.Get();
  // A child that already has this name is reused and turned, not doubled.
  Transform* pivot = FindChildByName(parent, pivotName);
  if (!pivot) {
    SceneObject* created = SceneObject::Create(pivotName);
    created->GetTransform()->SetParent(parent, false);
    // The marker keeps the node out of SpringBone::GetValidChildren, so it does not shift the tip
    // of a parent that is itself a spring bone.
    created->AddComponent<SpringBonePivot>();
    pivot = created->GetTransform();
  }
  pivot->SetLocalEulerAngles(euler);
  // Sits on its parent for now; SetupAngleLimitsFromRecord may move it to the bone that uses it.
  pivot->SetLocalPosition(engine::Vector3::zero);
  return true;
}

void SpringBoneSetup::SetupAngleLimitsFromRecord(SpringBone& springBone, const Record& record, std::int32_t version,
                                                 const RecordFieldIndices& indices,
                                                 const NameMap<Transform>& allChildren) {
  const int start = indices.angleLimitStart;
  Transform* boneTransform = springBone.GetTransform();
  const std::string pivotName = record.GetString(start);
  auto named = pivotName.empty() ? allChildren.end() : allChildren.find(pivotName);
  if (named == allChildren.end() || !named->second) {
    // An empty or unknown name falls back to the parent, or to the bone itself at the root, the
    // same choice as in SpringBone::GetPivotTransform.
    springBone.pivotNode = boneTransform->Parent() ? boneTransform->Parent() : boneTransform;
  } else {
    Transform* pivot = named->second.Get();
    springBone.pivotNode = pivot;
    // A pivot is moved onto the bone when it carries the marker and passes the check against the
    // rig's bones. Another node used as pivot stays put, since moving it would carry its children
    // along.
    if (pivot->GetSceneObject()->GetComponent<SpringBonePivot>() &&
        IsPivotProbablySafeToDestroy(pivot, SceneObjectUtil::GetAllBones(boneTransform->Root()->GetSceneObject())))
      pivot->SetPosition(boneTransform->Position());
  }
  const auto readLimits = [&](AngleLimits& limits, int at) {
    // Starts from the defaults, so nothing of earlier limits survives; a bound that cannot be read
    // becomes 0.
    limits = AngleLimits{};
    limits.active = record.GetBool(at);
    float value = 0;
    limits.min = ParseFloatItem(record, at + 1, value) ? value : 0.0F;
    limits.max = ParseFloatItem(record, at + 2, value) ? value : 0.0F;
  };
  // Counted from the pivot column, Y takes items 1 to 3, Z 4 to 6 and the stiffness 7. With the
  // pivot at 8 these are columns 9 to 11, 12 to 14 and 15.
  readLimits(springBone.yAngleLimits, start + 1);
  readLimits(springBone.zAngleLimits, start + 4);
  // A text below this version leaves the component's own stiffness; an unreadable item gives 100,
  // which is also the default in SpringBone.
  if (version >= static_cast<std::int32_t>(Version::AngularStiffness)) {
    float stiffness = 0;
    springBone.angularStiffness = ParseFloatItem(record, start + 7, stiffness) ? stiffness : 100.0F;
  }
}

void SpringBoneSetup::SetupLengthLimitsFromRecord(SpringBone& springBone, const Record& record,
                                                  const RecordFieldIndices& indices,
                                                  const NameMap<Transform>& allChildren) {
  std::vector<engine::Ref<Transform>> targets;
  bool ratioRead = false;
  for (int i = 0; i < indices.lengthLimitCount; ++i) {
    const int at = indices.lengthLimitStart + 2 * i;
    if (at >= record.Count()) break;  // later pairs are absent too
    TryToAddItem(allChildren, record.GetString(at), targets);
    float ratio = 0;
    // The bone keeps one ratio for all its targets, so the first readable one is used and later
    // ones are passed over.
    if (!ratioRead && ParseFloatItem(record, at + 1, ratio)) {
      springBone.maxDistanceRatio = ratio;
      ratioRead = true;
    }
  }
  springBone.lengthLimitTargets = std::move(targets);
}

void SpringBoneSetup::AssignCollidersFromRecord(SpringBone& springBone, const SpringBoneSetupMaps& maps,
                                                const Record& record, const RecordFieldIndices& indices) {
  std::vector<engine::Ref<SpringSphereCollider>> spheres;
  std::vector<engine::Ref<SpringCapsuleCollider>> capsules;
  std::vector<engine::Ref<SpringPanelCollider>> panels;
  for (int i = indices.colliderStart; i < record.Count(); ++i) {
    const std::string name = record.GetString(i);
    if (name.empty()) continue;
    // A name is offered to the spheres, then the capsules, then the panels, and stops at the first
    // that takes it. If a sphere and a panel share a name, the sphere is assigned.
    if (TryToAddItem(maps.sphereColliders, name, spheres)) continue;
    if (TryToAddItem(maps.capsuleColliders, name, capsules)) continue;
    TryToAddItem(maps.panelColliders, name, panels);
  }
  springBone.sphereColliders = std::move(spheres);
  springBone.capsuleColliders = std::move(capsules);
  springBone.panelColliders = std::move(panels);
}

// Returns false without adding a component when the name is empty or not in the map. The component
// is added first and then filled, so unreadable numbers leave its defaults.
bool SpringBoneSetup::SetupSpringBoneFromRecord(std::int32_t version, const SpringBoneSetupMaps& maps,
                                                const Record& record) {
  const std::string boneName = record.GetString(0);
  if (boneName.empty()) return false;
  auto found = maps.allChildren.find(boneName);
  if (found == maps.allChildren.end() || !found->second) return false;
  SpringBone* bone = found->second->GetSceneObject()->AddComponent<SpringBone>();
  if (!bone) return false;

  ReadFloat(record, 1, bone->radius);
  ReadFloat(record, 2, bone->stiffnessForce);
  ReadFloat(record, 3, bone->dragForce);
  engine::Vector3 springForce;
  if (record.TryGetVector3(4, springForce)) bone->springForce = springForce;
  // The same test as in FindLegacyFieldIndices: when a legacy record has no number in column 7,
  // that column is the pivot, and the wind influence is set to 1.
  if (version > static_cast<std::int32_t>(Version::Legacy) || StringIsProbablyAFloat(record.GetString(7)))
    ReadFloat(record, 7, bone->windInfluence);
  else
    bone->windInfluence = 1;

  const RecordFieldIndices indices = FindFieldIndices(version, record);
  SetupAngleLimitsFromRecord(*bone, record, version, indices, maps.allChildren);
  SetupLengthLimitsFromRecord(*bone, record, indices, maps.allChildren);
  AssignCollidersFromRecord(*bone, maps, record, indices);
  return true;
}

// Returns false for a root that is not alive, an empty text or a text that fails the check, and
// the rig is then unchanged. Past that point the result is true, even if single records were
// refused.
bool SpringBoneSetup::SetupFromRecordText(SceneObject* springBoneRoot, SceneObject* colliderRoot,
                                          std::string_view recordText,
                                          const std::optional<std::vector<std::string>>& requiredBones) {
  if (!engine::IsAlive(springBoneRoot) || !engine::IsAlive(colliderRoot) || recordText.empty()) return false;

  // Checked before anything is taken down, so a text that cannot be read leaves the rig whole.
  const std::vector<Record> records =
      TextRecordParsing::ParseTextRecordsFromText(recordText, kSeparators, kCommentPrefix);
  if (const std::optional<std::string> problem = SpringBoneRecords::FindProblem(records)) {
    engine::Debug::LogError("Spring bone set-up of " + springBoneRoot->Name() + ": " + *problem +
                            "; the rig is left as it is");
    return false;
  }

  // Has to be taken before the removal below, which destroys the manager it reads.
  const auto remembered =
      PersistentSpringManagerProperties::Create(springBoneRoot->GetComponentInChildren<SpringManager>(false));
  DestroySpringManagersAndBones(springBoneRoot);

  const SpringBoneRecords parsed = SpringBoneRecords::ParseRecords(records);
  std::vector<Record> boneRecords = parsed.BoneRecords();

  // With a list, records of other bones are dropped, and a listed bone without a record gets a
  // component with default settings. An empty list therefore drops all bone records, while no list
  // keeps them all.
  if (requiredBones) {
    const auto isRequired = [&](const std::string& name) {
      return std::find(requiredBones->begin(), requiredBones->end(), name) != requiredBones->end();
    };
    std::erase_if(boneRecords, [&](const Record& record) { return !isRequired(record.GetString(0)); });
    for (const std::string& name : *requiredBones) {
      const bool hasRecord = std::any_of(boneRecords.begin(), boneRecords.end(),
                                         [&](const Record& record) { return record.GetString(0) == name; });
      if (hasRecord) continue;
      Transform* boneTransform =
          SceneObjectUtil::FindChildByName(springBoneRoot, name, SceneObjectUtil::SearchOptions::IgnoreNamespace);
      // A required name without a node in the rig is passed over.
      if (!boneTransform) continue;
      if (SpringBone* bone = boneTransform->GetSceneObject()->AddComponent<SpringBone>())
        CreateSpringPivotNode(*bone);
    }
  }

  // Built after the removal, so that it does not refer to pivot objects destroyed there.
  const NameMap<Transform> nameMap = SceneObjectUtil::BuildNameToComponentMap<Transform>(springBoneRoot, true);
  for (const Record& record : parsed.PivotRecords()) SetupPivotFromRecord(parsed.Version(), nameMap, record);

  // Built anew after the pivots, so bone records can find the ones just created; the map above
  // does not know them.
  const SpringBoneSetupMaps maps = SpringBoneSetupMaps::Build(springBoneRoot, colliderRoot);
  for (const Record& record : boneRecords) SetupSpringBoneFromRecord(parsed.Version(), maps, record);

  // Added last, when the bones to be assigned to it exist.
  SpringManager* manager = springBoneRoot->AddComponent<SpringManager>();
  if (!manager) return true;
  if (remembered) remembered->ApplyTo(*manager);
  FindAndAssignSpringBones(manager, false);
  return true;
}

// --- auto-save -----------------------------------------------------------------------------------

std::string SpringBoneSetup::GetAutoSaveDirectory() {
  const std::string directory = ProjectPaths::GetUserDataPath(kAutoSaveFolder);
  // Runs for loading as well as saving, since both ask for the path. The result is not looked at,
  // so a folder that could not be made shows up later, when the file is written or looked for.
  DirectoryUtil::TryToCreateDirectory(directory);
  return directory;
}

std::optional<std::string> SpringBoneSetup::GetAutoSaveFilePath(std::string_view rootObjectName,
                                                                std::string_view suffix) {
  const std::string directory = GetAutoSaveDirectory();
  const std::string path =
      PathUtil::CombinePath(directory, PathUtil::ToFileNameComponent(rootObjectName) + std::string(suffix));
  // The finished path is checked, suffix included. A name that leads outside the folder is logged
  // and gives none, so the caller neither saves nor loads.
  if (PathUtil::IsInsideFolder(directory, path)) return path;
  engine::Debug::LogError("Spring set-up auto-save: the name '" + std::string(rootObjectName) +
                          "' gives no file inside " + directory + "; nothing is saved or loaded");
  return std::nullopt;
}

std::optional<std::string> SpringBoneSetup::GetAutoSavePath(std::string_view rootObjectName) {
  return GetAutoSaveFilePath(rootObjectName, kAutoSaveSuffix);
}

// The file name depends on the object's name alone, so objects with the same name share one file.
bool SpringBoneSetup::AutoSave(const SpringManager* springManager) {
  if (!engine::IsAlive(springManager)) return false;
  SceneObject* object = springManager->GetSceneObject();
  const std::optional<std::string> path = GetAutoSavePath(object->Name());
  return path && FileUtil::WriteAllText(*path, BuildSpringBoneSetupString(object));
}

// The rebuild destroys the rig's managers and adds a new one, so springManager must not be used
// after a true result. The object serves as both roots, so colliders are looked up under it and
// nowhere else.
bool SpringBoneSetup::AutoLoad(SpringManager* springManager) {
  if (!engine::IsAlive(springManager)) return false;
  SceneObject* object = springManager->GetSceneObject();
  const std::optional<std::string> path = GetAutoSavePath(object->Name());
  if (!path || !FileUtil::FileExists(*path)) return false;
  return SetupFromRecordText(object, object, FileUtil::ReadAllText(*path));
}

}  // namespace Corvel
