// The rig tools' side of SpringBoneSetup: pivot nodes, and choosing and ordering spring bones.
#include <algorithm>
#include <cctype>

#include "chara/dynamics/SceneObjectUtil.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringBonePivot.h"
#include "chara/dynamics/SpringBoneSetup.h"
#include "chara/dynamics/SpringManager.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel {

using engine::SceneObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, and a plain char can be negative for non-ASCII bytes.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

SceneObject* TopMostObject(const Transform* transform) { return transform->Root()->GetSceneObject(); }

bool Contains(const std::vector<Transform*>& transforms, const Transform* wanted) {
  return std::find(transforms.begin(), transforms.end(), wanted) != transforms.end();
}

}  // namespace

// --- pivot nodes ---------------------------------------------------------------------------------

SceneObject* SpringBoneSetup::CreateSpringPivotNode(SpringBone& springBone) {
  // The pivot becomes a sibling of the bone, under the same parent, so it does not turn when the
  // bone itself turns.
  Transform* boneTransform = springBone.GetTransform();
  SceneObject* pivot = SceneObject::Create(boneTransform->Name() + "_Pivot");
  Transform* pivotTransform = pivot->GetTransform();
  // Parenting comes first and the world rotation and position after it, so the parent's own
  // transform does not shift the result.
  pivotTransform->SetParent(boneTransform->Parent(), false);
  pivotTransform->SetRotation(GetPivotRotation(springBone));
  pivotTransform->SetPosition(boneTransform->Position());
  pivot->AddComponent<SpringBonePivot>();

  // The old pivot is judged against the skin bones of the whole hierarchy, from the topmost object
  // down, not just those of this bone's branch. This has to run before pivotNode is overwritten,
  // since that reference is what finds the old node. An old pivot that fails the test stays in the
  // scene and is merely no longer referenced by this bone.
  if (Transform* old = springBone.pivotNode.Get();
      old && IsPivotProbablySafeToDestroy(old, SceneObjectUtil::GetAllBones(TopMostObject(boneTransform))))
    engine::DestroyImmediate(old->GetSceneObject());
  springBone.pivotNode = pivotTransform;

  // Limits left near zero would pin the bone: open them to a usable range.
  springBone.yAngleLimits.active = true;
  springBone.zAngleLimits.active = true;
  // Both ends must be near zero for the range to be replaced: -0.3 to 0.3 becomes -20 to 20, while
  // -20 to 0.2 is kept because its min is not above -0.5.
  if (springBone.yAngleLimits.min > -0.5F && springBone.yAngleLimits.max < 0.5F) {
    springBone.yAngleLimits.min = -20;
    springBone.yAngleLimits.max = 20;
  }
  // The Z range opens to one side only, from 0 up to 20.
  if (springBone.zAngleLimits.min > -0.5F && springBone.zAngleLimits.max < 0.5F) {
    springBone.zAngleLimits.min = 0;
    springBone.zAngleLimits.max = 20;
  }
  return pivot;
}

// Builds the rotation from two directions: look, from the bone towards its child position, and
// side, which must not run parallel to look. The side comes from the nearest mesh normal if that
// is usable, otherwise from a chain of fallbacks.
engine::Quaternion SpringBoneSetup::GetPivotRotation(const SpringBone& springBone) {
  const Vector3 position = springBone.GetTransform()->Position();
  const Vector3 horizontal(position.x, 0, position.z);
  const Vector3 look = (springBone.ComputeChildPosition() - position).Normalized();
  Vector3 side;
  if (!TryToGetPivotSideDirection(springBone, look, side)) {
    // The fallbacks run from the bone's horizontal offset from the world origin, to world Y, to
    // world Z. The offset is no use for a bone on the vertical axis, and Y fails when look is
    // almost vertical, which is just when Z lies well across it.
    side = horizontal.Normalized();
    if (!IsPivotSideDirectionValid(look, side)) {
      side = Vector3(0, 1, 0);
      if (!IsPivotSideDirectionValid(look, side)) side = Vector3(0, 0, 1);
    }
  }
  // Turns the side to face away from the world's vertical axis, so bones around a body agree on
  // which way is outward. For a bone at (2, 1, 0), a side of (-1, 0, 0) gives a dot of -2 and is
  // flipped to (1, 0, 0).
  if (Vector3::Dot(side, horizontal) < 0) side = -side;
  const Vector3 up = Vector3::Cross(look, side).Normalized();
  return engine::Quaternion::LookRotation(look, up) * engine::Quaternion::Euler(180, 90, 0);
}

// Finds the part of the nearest mesh normal that is square to the look direction, by way of two
// cross products. With look (0, -1, 0) and normal (0.6, 0.8, 0), across is (0, 0, -1) and the side
// is (1, 0, 0). On failure sideDirection holds world up, which GetPivotRotation replaces with its
// own fallbacks.
bool SpringBoneSetup::TryToGetPivotSideDirection(const SpringBone& springBone, const Vector3& lookDirection,
                                                 Vector3& sideDirection) {
  sideDirection = Vector3(0, 1, 0);
  const Transform* boneTransform = springBone.GetTransform();
  const Vector3 normal = FindClosestMeshNormalToPoint(TopMostObject(boneTransform), boneTransform->Position());
  const Vector3 across = Vector3::Cross(normal, lookDirection).Normalized();
  const Vector3 side = Vector3::Cross(lookDirection, across).Normalized();
  if (!IsPivotSideDirectionValid(lookDirection, side)) return false;
  sideDirection = side;
  return true;
}

// The first test rejects a direction that collapsed to zero length, as a cross product of parallel
// vectors does. The second rejects one within about 8 degrees of the look direction or its
// opposite, where the cross product that yields the up vector would be unreliable.
bool SpringBoneSetup::IsPivotSideDirectionValid(const Vector3& lookDirection, const Vector3& sideDirection) {
  return sideDirection.SqrMagnitude() >= 0.1F && std::fabs(Vector3::Dot(lookDirection, sideDirection)) < 0.99F;
}

Vector3 SpringBoneSetup::FindClosestMeshNormalToPoint(const SceneObject* rootObject, const Vector3& sourcePoint) {
  Vector3 result(0, 1, 0);
  if (!engine::IsAlive(rootObject)) return result;
  // This is a squared distance and is carried over from one renderer to the next, so a later mesh
  // replaces the result only with a strictly closer vertex.
  float bestDistance = 1000000;
  for (engine::SkinnedMeshRenderer* renderer : rootObject->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    const engine::Mesh* mesh = renderer->SharedMesh();
    if (!mesh || mesh->VertexCount() == 0) continue;
    const std::vector<Vector3>& vertices = mesh->Vertices();
    const std::vector<Vector3>& normals = mesh->Normals();
    // The winning vertex index is used to read the normals, so a mesh whose two lists differ in
    // length is passed over.
    if (normals.size() != vertices.size()) continue;
    int best = -1;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
      const float distance = (vertices[i] - sourcePoint).SqrMagnitude();
      if (distance < bestDistance) {
        bestDistance = distance;
        best = static_cast<int>(i);
      }
    }
    if (best >= 0) result = normals[static_cast<std::size_t>(best)];
  }
  return result;
}

bool SpringBoneSetup::IsPivotProbablySafeToDestroy(const Transform* pivot, const std::vector<Transform*>& skinBones) {
  if (!engine::IsAlive(pivot)) return false;
  // A skin bone deforms a mesh, and a node with children would take them along when destroyed, so
  // neither may go.
  if (Contains(skinBones, pivot) || pivot->ChildCount() > 0) return false;
  const SceneObject* object = pivot->GetSceneObject();
  // Only what the set-up made: a name is no proof (a collider may be called bone_Pivot).
  if (!object->GetComponent<SpringBonePivot>()) return false;
  // Anything put on it since (a renderer, a collider) would be lost with it.
  for (const engine::Component* component : object->Components())
    if (component != pivot && engine::IsAlive(component) && !dynamic_cast<const SpringBonePivot*>(component))
      return false;
  return true;
}

void SpringBoneSetup::DestroyPivotObjects(SceneObject* rootObject) {
  if (!engine::IsAlive(rootObject)) return;
  const std::vector<Transform*> skinBones = SceneObjectUtil::GetAllBones(rootObject);
  // Pivots are gathered first and destroyed afterwards, so the bones being walked stay valid.
  // Several bones can share one pivot, hence the duplicate check, and the Ref lets the second loop
  // skip a pivot that has died in the meantime.
  std::vector<engine::Ref<Transform>> doomed;
  for (SpringBone* bone : rootObject->GetComponentsInChildren<SpringBone>(true)) {
    Transform* pivot = bone->pivotNode.Get();
    if (!pivot || !IsPivotProbablySafeToDestroy(pivot, skinBones)) continue;
    if (std::find(doomed.begin(), doomed.end(), engine::Ref<Transform>(pivot)) == doomed.end()) doomed.emplace_back(pivot);
  }
  for (const engine::Ref<Transform>& pivot : doomed)
    if (pivot) engine::DestroyImmediate(pivot->GetSceneObject());
}

std::vector<std::pair<Transform*, std::vector<SpringBone*>>> SpringBoneSetup::GetPivotToSpringBoneMap(
    SceneObject* rootObject) {
  // A vector of pairs keeps the pivots in the order they are first met, at the price of a linear
  // search for each bone.
  std::vector<std::pair<Transform*, std::vector<SpringBone*>>> map;
  if (!engine::IsAlive(rootObject)) return map;
  const std::vector<Transform*> skinBones = SceneObjectUtil::GetAllBones(rootObject);
  for (SpringBone* bone : rootObject->GetComponentsInChildren<SpringBone>(true)) {
    Transform* pivot = bone->pivotNode.Get();
    // Pivots that double as skin bones are left out, so FixAllPivotNodePositions never moves a
    // node that deforms a mesh.
    if (!pivot || Contains(skinBones, pivot)) continue;
    auto entry = std::find_if(map.begin(), map.end(), [&](const auto& item) { return item.first == pivot; });
    if (entry == map.end()) {
      map.emplace_back(pivot, std::vector<SpringBone*>{});
      // Growing the vector invalidates the iterator, so it is taken again from the end.
      entry = map.end() - 1;
    }
    entry->second.push_back(bone);
  }
  return map;
}

void SpringBoneSetup::FixAllPivotNodePositions(SceneObject* rootObject) {
  // Moves each pivot to the average position of the bones that share it: bones at (0, 1, 0) and
  // (2, 1, 0) put it at (1, 1, 0). An entry is created together with its first bone, so the
  // division is never by zero.
  for (const auto& [pivot, bones] : GetPivotToSpringBoneMap(rootObject)) {
    Vector3 sum = Vector3::zero;
    for (const SpringBone* bone : bones) sum += bone->GetTransform()->Position();
    pivot->SetPosition(sum / static_cast<float>(bones.size()));
  }
}

// --- choosing and ordering bones -----------------------------------------------------------------

std::vector<SceneObject*> SpringBoneSetup::GetProbableSpringBones(SceneObject* root) {
  std::vector<SceneObject*> found;
  if (!engine::IsAlive(root)) return found;
  for (Transform* transform : root->GetComponentsInChildren<Transform>(true)) {
    const std::string name = Lower(transform->Name());
    // Names are compared in lower case, so "J_Skirt_01" is kept while "J_Skirt_End" and
    // "J_Skirt_01_Pivot" are dropped.
    if (!name.starts_with("j_") || name.ends_with("pivot") || name.ends_with("end")) continue;
    if (name == "j_1_katana" || name == "j_1_saya") continue;
    found.push_back(transform->GetSceneObject());
  }
  return found;
}

void SpringBoneSetup::AssignSpringBonesRecursively(Transform* rootObject) {
  // A transform without children gets no spring bone, so each chain stops one node short of its
  // leaf. One that already has a SpringBone keeps it with its settings.
  if (!engine::IsAlive(rootObject) || rootObject->ChildCount() == 0) return;
  SceneObject* object = rootObject->GetSceneObject();
  if (!object->GetComponent<SpringBone>()) object->AddComponent<SpringBone>();
  // Children are taken first: adding a bone never adds a child, but be safe against it.
  std::vector<engine::Ref<Transform>> children;
  for (int i = 0; i < rootObject->ChildCount(); ++i) children.emplace_back(rootObject->GetChild(i));
  for (const engine::Ref<Transform>& child : children) AssignSpringBonesRecursively(child.Get());
}

// Gathers a chain's bones and transforms, inactive ones included, along with its direction from
// the world origin seen from above. A root on the vertical axis gets zero vectors, which keep it
// from having or being a neighbor in AutoAssignLengthLimitTargets.
SpringBoneSetup::ChainInfo::ChainInfo(SpringBone* rootBone) {
  if (!engine::IsAlive(rootBone)) return;
  SceneObject* object = rootBone->GetSceneObject();
  springBones = object->GetComponentsInChildren<SpringBone>(true);
  transforms = object->GetComponentsInChildren<Transform>(true);
  const Vector3 position = rootBone->GetTransform()->Position();
  const Vector2 flat(position.x, position.z);
  baseVector = flat.x == 0 && flat.y == 0 ? Vector2(0, 0) : flat.Normalized();
  // This is baseVector turned by a quarter: (1, 0) gives (0, 1).
  sideVector = Vector2(-baseVector.y, baseVector.x);
}

const SpringBoneSetup::ChainInfo* SpringBoneSetup::FindClosestPolarNeighbor(
    const ChainInfo& baseInfo, const std::vector<const ChainInfo*>& possibleNeighbors) {
  const ChainInfo* closest = nullptr;
  // Dots of unit vectors are not below -1, so -2 lets the first candidate win. On a tie the later
  // one is taken, and an empty list gives null.
  float bestDot = -2;
  for (const ChainInfo* candidate : possibleNeighbors) {
    const float dot = Vector2::Dot(candidate->baseVector, baseInfo.baseVector);
    if (dot >= bestDot) {
      bestDot = dot;
      closest = candidate;
    }
  }
  return closest;
}

Transform* SpringBoneSetup::FindClosestTransform(const Vector3& basePosition, const std::vector<Transform*>& transforms) {
  Transform* closest = nullptr;
  float bestDistance = 0;
  for (Transform* transform : transforms) {
    if (!engine::IsAlive(transform)) continue;
    const float distance = (transform->Position() - basePosition).SqrMagnitude();
    // The null check accepts the first live transform whatever its distance, so the starting value
    // of 0 is never compared.
    if (!closest || distance < bestDistance) {
      closest = transform;
      bestDistance = distance;
    }
  }
  return closest;
}

void SpringBoneSetup::AutoAssignLengthLimitTargets(const std::vector<SpringBone*>& chainRoots) {
  std::vector<ChainInfo> chains;
  // Every chain is built before the main loop because the neighbor lists hold pointers into this
  // vector, which must not grow after that.
  chains.reserve(chainRoots.size());
  for (SpringBone* root : chainRoots) chains.emplace_back(root);

  for (const ChainInfo& chain : chains) {
    std::vector<const ChainInfo*> neighbors;
    // Looks for the nearest chain on each side. The chain's own dot with its side vector is 0, so
    // it never picks itself, and no chain can lie on both sides. With chains every 60 degrees, the
    // one at 0 finds those at 60 and 120 on one side, with dots of 0.5 and -0.5, and takes the one
    // at 60.
    for (const Vector2 direction : {chain.sideVector, -chain.sideVector}) {
      std::vector<const ChainInfo*> candidates;
      for (const ChainInfo& other : chains)
        if (Vector2::Dot(other.baseVector, direction) > 0) candidates.push_back(&other);
      if (const ChainInfo* neighbor = FindClosestPolarNeighbor(chain, candidates)) neighbors.push_back(neighbor);
    }
    for (SpringBone* bone : chain.springBones) {
      const Vector3 tip = bone->ComputeChildPosition();
      std::vector<engine::Ref<Transform>> targets;
      for (const ChainInfo* neighbor : neighbors)
        if (Transform* closest = FindClosestTransform(tip, neighbor->transforms)) targets.emplace_back(closest);
      // The list is replaced rather than extended, so a bone with no neighbors loses the targets
      // it had.
      bone->lengthLimitTargets = std::move(targets);
    }
  }
}

std::vector<SpringBoneSetup::BoneDepthPair> SpringBoneSetup::GetSortedSpringBonesWithDepth(SceneObject* rootObject,
                                                                                          bool includeInactive) {
  std::vector<BoneDepthPair> pairs;
  if (!engine::IsAlive(rootObject)) return pairs;
  for (SpringBone* bone : rootObject->GetComponentsInChildren<SpringBone>(includeInactive))
    pairs.push_back({bone, SceneObjectUtil::GetTransformDepth(bone->GetTransform())});
  // The stable sort keeps bones of equal depth in the order the component search returned them, so
  // repeated runs over an unchanged hierarchy give the same list.
  std::stable_sort(pairs.begin(), pairs.end(), [](const BoneDepthPair& a, const BoneDepthPair& b) {
    return a.depth < b.depth;
  });
  return pairs;
}

std::vector<SpringBone*> SpringBoneSetup::GetSpringBonesSortedByDepth(SceneObject* rootObject, bool includeInactive) {
  std::vector<SpringBone*> bones;
  for (const BoneDepthPair& pair : GetSortedSpringBonesWithDepth(rootObject, includeInactive))
    bones.push_back(pair.bone);
  return bones;
}

void SpringBoneSetup::FindAndAssignSpringBones(SpringManager* springManager, bool includeInactive) {
  if (!engine::IsAlive(springManager)) return;
  // The list is rebuilt from nothing, so entries assigned by hand or lying outside the manager's
  // hierarchy are dropped.
  springManager->springBones.clear();
  for (SpringBone* bone : GetSpringBonesSortedByDepth(springManager->GetSceneObject(), includeInactive))
    springManager->springBones.emplace_back(bone);
}

}  // namespace Corvel
