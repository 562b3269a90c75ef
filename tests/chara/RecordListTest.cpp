/*
 * Checks lists of records held by rig components on the two ways they come into being: by copying
 * an object with Instantiate and by reading JSON. In both cases the references inside the records
 * must reach the right transforms, through remapping in a copy and through a resolver in a read.
 * The last test joins both ways, from a JSON template through its copy to the head's direction
 * after a step.
 */
#include "chara/dynamics/RecordList.h"

#include <gtest/gtest.h>

#include <memory>

#include "chara/dynamics/ConstraintController.h"
#include "chara/dynamics/HighLeg.h"
#include "chara/dynamics/TransformLimitController.h"
#include "engine/Templates.h"
#include "engine/math/Quaternion.h"
#include "tests/chara/RigFixture.h"

namespace {

using chara_testing::Near;
using Corvel::AimConstraint;
using Corvel::ConstraintController;
using Corvel::HighLeg;
using Corvel::TransformLimitController;
using engine::SceneObject;
using engine::Vector3;

class RecordListTest : public chara_testing::RigTest {};

// The records are held by shared_ptr, so copying the pointers alone would leave both rigs editing
// the same rules. "outside" has no place under the rig; it tells references that must be remapped
// from those that must be kept.
TEST_F(RecordListTest, CopiedRigOwnsItsRulesAndPointsThemAtItsOwnBones) {
  SceneObject* rig = Node("rig");
  SceneObject* bone = Node("bone", rig);
  SceneObject* target = Node("target", rig, {0, 0, 2});
  SceneObject* outside = Node("outside", nullptr, {0, 3, 0});
  auto* controller = rig->AddComponent<ConstraintController>();
  auto aim = std::make_shared<AimConstraint>();
  aim->constrainedObject = T(bone);
  aim->targets = {T(target), T(outside)};
  aim->targetWeights = {0.25f, 0.75f};
  aim->worldUpType = AimConstraint::WorldUpType::Vector;
  // The null entry must survive copying at its own index, so the copied list still has two
  // elements.
  controller->aimConstraints = {aim, nullptr};
  auto* limits = rig->AddComponent<TransformLimitController>();
  auto limit = std::make_shared<TransformLimitController::TransformLimits>();
  limit->target = T(bone);
  limit->enableRotYMax = true;
  limit->rotMax = {1, 2, 3};
  limits->limits = {limit};
  auto* high = rig->AddComponent<HighLeg>();
  high->legs = {{T(bone), T(target)}};

  SceneObject* copy = engine::Instantiate(rig);
  auto* copiedController = copy->GetComponent<ConstraintController>();
  ASSERT_EQ(copiedController->aimConstraints.size(), 2u);
  const auto& copiedAim = copiedController->aimConstraints[0];
  ASSERT_TRUE(copiedAim);
  EXPECT_NE(copiedAim, aim) << "its own record";
  EXPECT_FALSE(copiedController->aimConstraints[1]);
  EXPECT_EQ(copiedAim->constrainedObject.Get(), copy->GetTransform()->Find("bone"));
  EXPECT_EQ(copiedAim->targets[0].Get(), copy->GetTransform()->Find("target"));
  EXPECT_EQ(copiedAim->targets[1].Get(), T(outside)) << "outside the copy: kept";
  EXPECT_EQ(copiedAim->targetWeights, (std::vector<float>{0.25f, 0.75f}));
  EXPECT_EQ(copiedAim->worldUpType, AimConstraint::WorldUpType::Vector);
  // Writing through the copy and then reading the original shows that the weights are separate
  // storage and not just equal values.
  copiedAim->targetWeights[0] = 9;
  EXPECT_FLOAT_EQ(aim->targetWeights[0], 0.25f);

  const auto& copiedLimit = copy->GetComponent<TransformLimitController>()->limits.at(0);
  EXPECT_EQ(copiedLimit->target.Get(), copy->GetTransform()->Find("bone"));
  EXPECT_TRUE(copiedLimit->enableRotYMax);
  EXPECT_TRUE(Near(copiedLimit->rotMax, {1, 2, 3}));
  EXPECT_EQ(copy->GetComponent<HighLeg>()->legs.at(0).transform2.Get(), copy->GetTransform()->Find("target"));
}

TEST_F(RecordListTest, ReadingKeepsDefaultsForMissingFieldsAndRejectsWhatDoesNotFit) {
  SceneObject* rig = Node("rig");
  SceneObject* bone = Node("bone", rig);
  auto* controller = rig->AddComponent<ConstraintController>();
  const engine::FieldDesc* field = engine::TypeRegistry::Of<ConstraintController>().FindField("aimConstraints");
  ASSERT_NE(field, nullptr);
  // Only "bone" resolves to a transform. Any other reference, such as the JSON null in the
  // targets, becomes a null reference that keeps its place in the list.
  const engine::ReferenceResolver resolve = [&](const nlohmann::json& ref) -> engine::Object* {
    return ref == "bone" ? T(bone) : nullptr;
  };

  // The enum arrives as the number 3 and must read back as Vector. The up vector is left out, so
  // it has to keep the default of its record.
  EXPECT_TRUE(field->read(*controller,
                          nlohmann::json::parse(R"([{"constrainedObject": "bone", "targets": ["bone", null],
                                                     "aimVector": [0, 0, 1], "worldUpType": 3}])"),
                          resolve));
  ASSERT_EQ(controller->aimConstraints.size(), 1u);
  // This reference does not keep the record alive, and the next read replaces the list, so it may
  // be used only until then.
  const AimConstraint& read = *controller->aimConstraints[0];
  EXPECT_EQ(read.constrainedObject.Get(), T(bone));
  ASSERT_EQ(read.targets.size(), 2u);
  EXPECT_FALSE(read.targets[1]);
  EXPECT_TRUE(Near(read.aimVector, {0, 0, 1}));
  EXPECT_TRUE(Near(read.upVector, {0, 1, 0})) << "left out: default";
  EXPECT_EQ(read.worldUpType, AimConstraint::WorldUpType::Vector);

  // A value of the wrong shape reports failure and leaves its field alone.
  EXPECT_FALSE(field->read(*controller, nlohmann::json::parse(R"([{"aimVector": "up", "targetWeights": [1]}])"),
                           resolve));
  // The value is the default {1, 0, 0} and not the {0, 0, 1} read before, so the second read
  // starts from a new record. The weights beside the bad field are still taken although the call
  // returns false.
  EXPECT_TRUE(Near(controller->aimConstraints.at(0)->aimVector, {1, 0, 0}));
  EXPECT_EQ(controller->aimConstraints.at(0)->targetWeights, std::vector<float>{1});
  EXPECT_FALSE(field->read(*controller, nlohmann::json::parse(R"({"not": "a list"})"), resolve));
  EXPECT_EQ(controller->aimConstraints.size(), 1u) << "a list that is no list changes nothing";
}

// The JSON names its targets by object path and component, and the copy must find them below its
// own root. The list of constraints is looked at after the first Step, with the aim expected at
// index 1 between two limits.
TEST_F(RecordListTest, RigTemplateReadFromJsonRunsItsOrderedList) {
  const auto json = nlohmann::json::parse(R"({"name": "Rig", "components": [
      {"type": "Corvel.TransformLimitController", "fields": {"limits": [
          {"target": {"object": "Hips/Head", "component": "Transform"}, "enableRotYMax": true, "rotMax": [0, 30, 0]}]}},
      {"type": "Corvel.ConstraintController", "fields": {"updateAutomatically": true, "aimConstraints": [
          {"constrainedObject": {"object": "Hips/Head", "component": "Transform"}, "targets": [{"object": "Target", "component": "Transform"}], "aimVector": [0, 0, 1]}]}}],
    "children": [{"name": "Hips", "position": [0, 1, 0], "children": [{"name": "Head", "position": [0, 0.5, 0]}]},
                 {"name": "Target", "position": [0, 1.5, 3]}]})");
  SceneObject* rig = engine::Templates::FromJson(json, "test");
  ASSERT_NE(rig, nullptr);
  SceneObject* copy = engine::Instantiate(rig);
  Step();
  auto* controller = copy->GetComponent<ConstraintController>();
  ASSERT_EQ(controller->constraints.size(), 3u) << "limit, aim, limit again";
  engine::Transform* head = copy->GetTransform()->Find("Hips/Head");
  EXPECT_EQ(controller->constraints[1]->GetConstrainedObject(), head);

  // Sixty degrees to the left reads +60 in the limit convention: held at the bound of 30.
  engine::Transform* target = copy->GetTransform()->Find("Target");
  // The head stands at height 1 + 0.5 = 1.5, level with the target, so the aim is purely
  // horizontal. The position keeps the distance of 3: 3 * sin 60 is 2.598 sideways and 3 * cos 60
  // is 1.5 ahead.
  target->SetPosition({-2.5980762f, 1.5f, 1.5f});
  Step();
  // This is a forward vector turned by 30 degrees, with sin 30 = 0.5 and cos 30 = 0.866. The aim
  // alone would give the full sixty.
  EXPECT_TRUE(Near(head->Forward(), {-0.5f, 0, 0.8660254f}, 1e-3f));
  // To the right it reads -60, which no lower bound holds: the head faces the target.
  target->SetPosition({2.5980762f, 1.5f, 1.5f});
  Step();
  // The direction is the target offset divided by its length, 2.598 / 3 and 1.5 / 3, so the full
  // sixty degrees remain.
  EXPECT_TRUE(Near(head->Forward(), {0.8660254f, 0, 0.5f}, 1e-3f));
}

}  // namespace
