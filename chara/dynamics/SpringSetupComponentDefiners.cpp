/*
 * Turns a few rig components into flat lists of text items and builds them again from such lists.
 * Each component type has its own definer; the shared base writes or checks the type token, and
 * the definer handles the items after it. Items have no labels, so writing and reading must use
 * exactly the same order. References are stored as object names and looked up from the top of the
 * owner's hierarchy, so they may point outside the owner's own branch. Every reader takes all its
 * items before it touches the owner, so a record that fails to read leaves the component as it
 * was.
 */
#include "chara/dynamics/SpringSetupComponentDefiners.h"

#include "chara/dynamics/ExpandingCollider.h"
#include "chara/dynamics/HighLeg.h"
#include "chara/dynamics/MatchVectorToObjects.h"
#include "platform/text/NumberFormat.h"

namespace Corvel {

using engine::Component;
using engine::SceneObject;
using engine::Transform;
using Queue = StringQueueExtensions::StringQueueEngineExtensions;
using Definer = SpringSetupComponentDefiners::ComponentDefiner;

namespace {

SceneObject* TopMost(SceneObject* owner) { return owner->GetTransform()->Root()->GetSceneObject(); }

// Names resolve under the owner's character; any failure gives nothing.
struct TransformPairItems {
  // Plain pointers, used only within one read, between the lookup and the filling of the
  // component.
  Transform* first = nullptr;
  Transform* second = nullptr;
};

std::optional<std::vector<TransformPairItems>> DequeuePairs(SpringSetupComponentDefiners::StringQueue& items,
                                                            const SceneObject* root) {
  // The count comes first, then two names per pair: the items 2, a, b, c, d give (a, b) and (c,
  // d). A count of 0 is a valid, empty list, which callers must tell apart from the failure value.
  const std::optional<std::int32_t> count = Queue::DequeueInt(items);
  if (!count || *count < 0) return std::nullopt;
  std::vector<TransformPairItems> pairs;
  for (std::int32_t i = 0; i < *count; ++i) {
    // Two separate statements fix the reading order; as arguments of one function call they could
    // be evaluated in either order.
    const auto first = Queue::DequeueChild(items, root);
    const auto second = Queue::DequeueChild(items, root);
    // Only the optional is tested. A null pointer inside a filled one would be stored as it is.
    if (!first || !second) return std::nullopt;
    pairs.push_back({*first, *second});
  }
  return pairs;
}

template <class T>
T* Acquire(SceneObject* owner) {
  // Reusing the component makes a second read replace its values instead of adding a duplicate. It
  // also means that old list entries are still there, so callers clear them.
  if (T* existing = owner->GetComponent<T>()) return existing;
  return owner->AddComponent<T>();
}

template <class Pair>
void AppendPairs(std::string& builder, const std::vector<Pair>& pairs) {
  // The counterpart of DequeuePairs. The temporary string behind the view lives until the call
  // returns, and by then its text has been copied into the builder.
  Definer::AppendRecordItem(builder, std::string_view(std::to_string(pairs.size())));
  for (const Pair& pair : pairs) {
    Definer::AppendRecordItem(builder, std::string_view(Definer::GetComponentName(pair.transform1.Get())));
    Definer::AppendRecordItem(builder, std::string_view(Definer::GetComponentName(pair.transform2.Get())));
  }
}

}  // namespace

// --- base ----------------------------------------------------------------------------------------

bool Definer::TryToAppendDefinition(std::string& builder, const SceneObject* rootObject) const {
  if (!engine::IsAlive(rootObject)) return false;
  // On either false result the builder has not been touched, so the caller has nothing to take
  // back.
  const Component* component = FindComponent(rootObject);
  if (!component) return false;
  AppendDefinition(builder, *component);
  return true;
}

// The component must be of the type this definer handles, because AppendProperties casts it down
// without a check. TryToAppendDefinition ensures this by passing on what FindComponent returned.
void Definer::AppendDefinition(std::string& builder, const Component& component) const {
  AppendRecordItem(builder, std::string_view(GetTypeToken()));
  AppendProperties(builder, component);
}

// The token is looked at before it is removed, so a queue meant for another type stays whole and
// can be offered to the next definer. The built component is not passed on: neither a foreign
// token nor a failed read is reported. The owner must not be null, since the readers go straight
// to its transform.
void Definer::BuildFromDefinition(SceneObject* owner, StringQueue& definitionItems) const {
  if (definitionItems.empty() || definitionItems.front() != GetTypeToken()) return;
  definitionItems.pop_front();
  InternalBuildFromDefinition(owner, definitionItems);
}

// The separator follows every item, the last one included, so a record ends with one.
void Definer::AppendRecordItem(std::string& builder, std::string_view item, std::string_view separator) {
  builder += item;
  builder += separator;
}

void Definer::AppendRecordItem(std::string& builder, float item, std::string_view separator) {
  // A number that cannot be formatted is written as 0, which keeps the items after it in their
  // places.
  AppendRecordItem(builder, std::string_view(platform::text::FormatFloat(item, "").value_or("0")), separator);
}

void Definer::AppendVector(std::string& builder, const engine::Vector3& vector) {
  AppendRecordItem(builder, vector.x);
  AppendRecordItem(builder, vector.y);
  AppendRecordItem(builder, vector.z);
}

std::string Definer::GetComponentName(const Component* component) {
  // A missing reference still yields an item, an empty one, so that later items do not shift.
  return engine::IsAlive(component) ? component->Name() : std::string();
}

// --- expanding collider --------------------------------------------------------------------------

SpringSetupComponentDefiners::ExpandingColliderDefiner::ExpandingColliderDefiner()
    : ComponentDefiner(ExpandingCollider::kTypeName) {}

Component* SpringSetupComponentDefiners::ExpandingColliderDefiner::FindComponent(const SceneObject* object) const {
  return object->GetComponent<ExpandingCollider>();
}

// Two upper names, the counted lower segments, then four numbers. Any change here needs the same
// change in InternalBuildFromDefinition below, and makes records written earlier read differently.
void SpringSetupComponentDefiners::ExpandingColliderDefiner::AppendProperties(std::string& builder,
                                                                              const Component& component) const {
  const auto& collider = static_cast<const ExpandingCollider&>(component);
  AppendRecordItem(builder, std::string_view(GetComponentName(collider.upperEndPoint1.Get())));
  AppendRecordItem(builder, std::string_view(GetComponentName(collider.upperEndPoint2.Get())));
  AppendPairs(builder, collider.lowerSegments);
  AppendRecordItem(builder, collider.minRadius);
  AppendRecordItem(builder, collider.maxRadius);
  AppendRecordItem(builder, collider.rampPower);
  AppendRecordItem(builder, collider.startDotProduct);
}

Component* SpringSetupComponentDefiners::ExpandingColliderDefiner::InternalBuildFromDefinition(
    SceneObject* owner, StringQueue& items) const {
  const SceneObject* root = TopMost(owner);
  const auto upper1 = Queue::DequeueChild(items, root);
  const auto upper2 = Queue::DequeueChild(items, root);
  // A failed read returns with part of the queue already taken, so what is left in it is no longer
  // a whole record.
  if (!upper1 || !upper2) return nullptr;
  const auto pairs = DequeuePairs(items, root);
  if (!pairs) return nullptr;
  // Taken one by one in writing order and checked together afterwards.
  const auto minRadius = Queue::DequeueFloat(items);
  const auto maxRadius = Queue::DequeueFloat(items);
  const auto rampPower = Queue::DequeueFloat(items);
  const auto startDotProduct = Queue::DequeueFloat(items);
  if (!minRadius || !maxRadius || !rampPower || !startDotProduct) return nullptr;

  // The owner changes only from here on, when every item is known to be readable.
  auto* collider = Acquire<ExpandingCollider>(owner);
  if (!collider) return nullptr;
  collider->upperEndPoint1 = *upper1;
  collider->upperEndPoint2 = *upper2;
  // A reused component may still hold segments from before; without this the new ones would be
  // added to them.
  collider->lowerSegments.clear();
  for (const TransformPairItems& pair : *pairs) collider->lowerSegments.push_back({pair.first, pair.second});
  collider->minRadius = *minRadius;
  collider->maxRadius = *maxRadius;
  collider->rampPower = *rampPower;
  collider->startDotProduct = *startDotProduct;
  return collider;
}

// --- high leg ------------------------------------------------------------------------------------

SpringSetupComponentDefiners::HighLegDefiner::HighLegDefiner() : ComponentDefiner(HighLeg::kTypeName) {}

Component* SpringSetupComponentDefiners::HighLegDefiner::FindComponent(const SceneObject* object) const {
  return object->GetComponent<HighLeg>();
}

// The pivot comes before the counted legs, as the reader expects.
void SpringSetupComponentDefiners::HighLegDefiner::AppendProperties(std::string& builder,
                                                                    const Component& component) const {
  const auto& highLeg = static_cast<const HighLeg&>(component);
  AppendRecordItem(builder, std::string_view(GetComponentName(highLeg.hipPivot.Get())));
  AppendPairs(builder, static_cast<const std::vector<HighLeg::TransformPair>&>(highLeg.legs));
}

Component* SpringSetupComponentDefiners::HighLegDefiner::InternalBuildFromDefinition(SceneObject* owner,
                                                                                     StringQueue& items) const {
  const SceneObject* root = TopMost(owner);
  const auto hipPivot = Queue::DequeueChild(items, root);
  if (!hipPivot) return nullptr;
  // A record with no legs is accepted and empties the list below; only an unreadable one stops
  // here.
  const auto pairs = DequeuePairs(items, root);
  if (!pairs) return nullptr;

  auto* highLeg = Acquire<HighLeg>(owner);
  if (!highLeg) return nullptr;
  highLeg->hipPivot = *hipPivot;
  highLeg->legs.clear();
  for (const TransformPairItems& pair : *pairs) {
    HighLeg::TransformPair leg;
    leg.transform1 = pair.first;
    leg.transform2 = pair.second;
    highLeg->legs.push_back(leg);
  }
  return highLeg;
}

// --- look-at -------------------------------------------------------------------------------------

SpringSetupComponentDefiners::LookAtDefiner::LookAtDefiner() : ComponentDefiner(LookAt::kTypeName) {}

Component* SpringSetupComponentDefiners::LookAtDefiner::FindComponent(const SceneObject* object) const {
  return object->GetComponent<LookAt>();
}

// The match is exact, and anything but "Y" or "Z" means X, so "y" also gives X. An unknown axis
// therefore does not fail the read, while an unreadable target or offset does.
LookAt::LookAxis SpringSetupComponentDefiners::LookAtDefiner::GetLookAxis(std::string_view axisString) {
  if (axisString == "Y") return LookAt::LookAxis::Y;
  if (axisString == "Z") return LookAt::LookAxis::Z;
  return LookAt::LookAxis::X;
}

void SpringSetupComponentDefiners::LookAtDefiner::AppendProperties(std::string& builder,
                                                                   const Component& component) const {
  const auto& lookAt = static_cast<const LookAt&>(component);
  // Indexed by the enum's numeric value, so the names must stay in that order.
  static constexpr std::string_view kAxes[] = {"X", "Y", "Z"};
  const auto axis = static_cast<std::size_t>(lookAt.lookAxis);
  // A value outside the table is written as X. A negative one is caught as well, because the cast
  // to size_t makes it very large.
  AppendRecordItem(builder, axis < 3 ? kAxes[axis] : kAxes[0]);
  AppendRecordItem(builder, std::string_view(GetComponentName(lookAt.target.Get())));
  // Three items, x, y and z, which the reader takes back with a single DequeueVector3.
  AppendVector(builder, lookAt.targetOffset);
}

Component* SpringSetupComponentDefiners::LookAtDefiner::InternalBuildFromDefinition(SceneObject* owner,
                                                                                    StringQueue& items) const {
  const SceneObject* root = TopMost(owner);
  const std::optional<std::string> axis = Queue::Dequeue(items);
  if (!axis) return nullptr;
  const auto target = Queue::DequeueChild(items, root);
  if (!target) return nullptr;
  const auto offset = Queue::DequeueVector3(items);
  if (!offset) return nullptr;

  auto* lookAt = Acquire<LookAt>(owner);
  if (!lookAt) return nullptr;
  // The axis text is turned into a value only now; until here it only had to be present.
  lookAt->lookAxis = GetLookAxis(*axis);
  lookAt->target = *target;
  lookAt->targetOffset = *offset;
  return lookAt;
}

// --- vector matching -----------------------------------------------------------------------------

SpringSetupComponentDefiners::MatchVectorToObjectsDefiner::MatchVectorToObjectsDefiner()
    : ComponentDefiner(MatchVectorToObjects::kTypeName) {}

Component* SpringSetupComponentDefiners::MatchVectorToObjectsDefiner::FindComponent(const SceneObject* object) const {
  return object->GetComponent<MatchVectorToObjects>();
}

// The shortest record: after the token there are just two names.
void SpringSetupComponentDefiners::MatchVectorToObjectsDefiner::AppendProperties(std::string& builder,
                                                                                 const Component& component) const {
  const auto& match = static_cast<const MatchVectorToObjects&>(component);
  AppendRecordItem(builder, std::string_view(GetComponentName(match.object1.Get())));
  AppendRecordItem(builder, std::string_view(GetComponentName(match.object2.Get())));
}

Component* SpringSetupComponentDefiners::MatchVectorToObjectsDefiner::InternalBuildFromDefinition(
    SceneObject* owner, StringQueue& items) const {
  const SceneObject* root = TopMost(owner);
  const auto object1 = Queue::DequeueChild(items, root);
  const auto object2 = Queue::DequeueChild(items, root);
  // Both names must be readable; one alone does not build or change a component.
  if (!object1 || !object2) return nullptr;

  auto* match = Acquire<MatchVectorToObjects>(owner);
  if (!match) return nullptr;
  match->object1 = *object1;
  match->object2 = *object2;
  return match;
}

// Each call makes a fresh set that the caller owns. A new component type needs its definer added
// here, or callers that go through this list will neither write nor read its records.
std::vector<std::unique_ptr<Definer>> SpringSetupComponentDefiners::GetComponentDefiners() {
  std::vector<std::unique_ptr<Definer>> definers;
  definers.push_back(std::make_unique<ExpandingColliderDefiner>());
  definers.push_back(std::make_unique<HighLegDefiner>());
  definers.push_back(std::make_unique<LookAtDefiner>());
  definers.push_back(std::make_unique<MatchVectorToObjectsDefiner>());
  return definers;
}

}  // namespace Corvel
