// The camera rig's own states (Init from the battle map, then Behind the player actor) and the
// battle sequencer's actor keys.
#include <gtest/gtest.h>

#include <memory>

#include "battle/flow/MapInfo.h"
#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/CameraSequencer.h"
#include "battle/presentation/CameraStateMachine.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

using Presentation::CameraState;
using Presentation::CameraStateBehind;
using Presentation::CameraStateInit;
using Presentation::CameraStateMachine;

// Compares component by component without wrapping angles, so 0 and 360 degrees count as different
// here.
void ExpectNear(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraStatesTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    battleManager = engine::SceneObject::Create("battle")->AddComponent<FakeBattleManager>();
    battleManager->info.rounds.emplace_back();
    app::ServiceSlot<IBattleManager>::Set(battleManager, battleManager);
    recipe = std::make_unique<MapRecipe>();
    // The recipe's pose and field of view differ from those of the Behind state and of the lens,
    // so each test can tell which of the three sources was applied last.
    recipe->cameraPosition = {1, 2, 3};
    recipe->cameraAngle = {10, 20, 0};
    recipe->cameraFOV = 42.0f;

    behind.CAMERA_DEFAULT_POSITION = {0, 0.5f, -1};
    behind.CAMERA_DEFAULT_ANGLE = {5, 0, 0};
    auto* object = engine::SceneObject::Create("rig");
    // The rig stays inactive while it is put together, so the state machine first wakes with its
    // lens and both states in place.
    object->SetActive(false);
    auto* lensObject = engine::SceneObject::Create("lens");
    lensObject->GetTransform()->SetParent(object->GetTransform(), false);
    lens = lensObject->AddComponent<engine::Camera>();
    lens->SetFieldOfView(60.0f);
    machine = object->AddComponent<CameraStateMachine>();
    machine->stateBehaviours = {{CameraState::Init, &init}, {CameraState::Behind, &behind}};
    object->SetActive(true);
  }
  // Kept out of SetUp so that a test can run frames before the map arrives. The assets get a plain
  // pointer to the recipe, which the fixture goes on owning.
  void GiveMap() {
    auto assets = std::make_shared<MapAssets>();
    assets->recipe = recipe.get();
    battleManager->info.maps.push_back({"map", assets});
  }
  // Asks the machine for the state instead of using the `behind` member, so a test works on the
  // instance the machine runs. The unchecked cast holds because SetUp registers a
  // CameraStateBehind under this key.
  CameraStateBehind* Behind() const {
    return static_cast<CameraStateBehind*>(machine->GetBehaviour(CameraState::Behind));
  }

  FakeBattleManager* battleManager = nullptr;
  std::unique_ptr<MapRecipe> recipe;
  CameraStateInit init;
  CameraStateBehind behind;
  engine::Camera* lens = nullptr;
  CameraStateMachine* machine = nullptr;
};

// Init waits for the map without touching the camera: pose and field of view must still be the
// scene's own after several frames.
TEST_F(CameraStatesTest, WithoutAMapTheRigStaysInInitAndKeepsItsScenePose) {
  lens->GetTransform()->SetLocalPosition({4, 4, 4});
  Step(5);
  EXPECT_EQ(machine->CurrentState(), CameraState::Init);
  EXPECT_EQ(lens->GetTransform()->LocalPosition(), engine::Vector3(4, 4, 4));
  EXPECT_FLOAT_EQ(lens->FieldOfView(), 60.0f);
}

// Within the step that first sees the map, Init applies the recipe and the machine moves on to
// Behind, which overrides the position and angles but has no field of view of its own to set.
TEST_F(CameraStatesTest, TheMapPlacesTheCameraThenBehindTakesItsFixedSpot) {
  Make(Data(ActorType::Player, "hero"));
  // Behind's own pose replaces the map's at once; the field of view stays the map's.
  std::vector<engine::Vector3> entered;
  // Samples the lens at the moment the change is announced. Looking only after the step could not
  // tell whether listeners had still seen the map's pose.
  machine->OnChangeState().Add([&](CameraState, CameraState now) {
    if (now == CameraState::Behind) entered.push_back(lens->GetTransform()->LocalPosition());
  });
  Step();
  GiveMap();
  Step();
  EXPECT_EQ(machine->CurrentState(), CameraState::Behind);
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0], behind.CAMERA_DEFAULT_POSITION);
  EXPECT_FLOAT_EQ(lens->FieldOfView(), 42.0f);
  ExpectNear(lens->GetTransform()->LocalEulerAngles(), behind.CAMERA_DEFAULT_ANGLE);

  // In the running rig the map's pose is overwritten before it can be read, so a separate Init
  // state applies the recipe to the same lens. No machine is needed for that, hence the null.
  CameraStateInit alone;
  alone.Initialize(lens->GetSceneObject(), nullptr);
  alone.CameraInitialize(*recipe);
  EXPECT_EQ(lens->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 3));
  ExpectNear(lens->GetTransform()->LocalEulerAngles(), {10, 20, 0});
}

// The rig stands at the actor's position plus the spot offset turned by the actor's rotation. Its
// heading is taken on the ground plane, towards the target or, without one, towards the point 10
// ahead of the actor.
TEST_F(CameraStatesTest, BehindKeepsTheRigAtTheSpotOffsetLookingAtTheTarget) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* goblin = Make(Data(ActorType::Zako, "goblin"));
  hero->GetTransform()->SetPosition({0, 0, 0});
  goblin->GetTransform()->SetPosition({0, 3, 10});
  GiveMap();
  Step(2);
  ASSERT_EQ(machine->CurrentState(), CameraState::Behind);
  engine::Transform* rig = machine->GetTransform();

  // No target: the point 10 ahead, here straight along +z.
  const engine::Vector3 spot = CameraStateBehind::SPOT_CAMERA_OFFSET_POS;
  ExpectNear(rig->LocalPosition(), spot);
  // The direction from the spot to (0, 0, 10) with its height left out. It therefore gives only
  // the heading; the pitch is checked against a number of its own, since this flat direction would
  // give 0.
  const engine::Quaternion ahead = engine::Quaternion::LookRotation(engine::Vector3(-spot.x, 0, 10 - spot.z));
  EXPECT_NEAR(rig->LocalEulerAngles().x, 355.84f, 1e-3f);
  EXPECT_NEAR(rig->LocalEulerAngles().y, ahead.EulerAngles().y, 1e-3f);

  // A target and a moved, turned actor: the rig follows at once, the height of the target
  // dropped from the heading.
  hero->SetTarget(goblin, true);
  hero->GetTransform()->SetPosition({5, 0, 0});
  hero->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // A single step has to be enough, as the rig is placed and not eased like the follow controller.
  Step();
  const engine::Vector3 at = engine::Vector3(5, 0, 0) + engine::Quaternion::Euler(0, 90, 0) * spot;
  ExpectNear(rig->LocalPosition(), at);
  // Both heights are set to 0, the goblin's 3 and the rig's own, so neither tilts the expected
  // heading.
  const engine::Vector3 toTarget = engine::Vector3(0, 0, 10) - engine::Vector3(at.x, 0, at.z);
  EXPECT_NEAR(rig->LocalEulerAngles().y, engine::Quaternion::LookRotation(toTarget).EulerAngles().y, 1e-3f);
  EXPECT_NEAR(rig->LocalEulerAngles().z, 0.0f, 1e-3f);
}

// The side value belongs to the actor the state placed last. Requests for another actor are
// ignored, and accepted goals are limited, so -5 becomes -1.
TEST_F(CameraStatesTest, TheSideValueEasesOnlyForTheActorPlacedLast) {
  Actor* hero = Make(Data(ActorType::Player, "hero"));
  Actor* other = Make(Data(ActorType::Player, "other"));
  GiveMap();
  Step(2);
  CameraStateBehind* state = Behind();
  ASSERT_NE(state, nullptr);
  state->MoveSpotCameraOffsetX(other, -1.0f);
  // The goal is still its starting 1, although the other actor asked for -1.
  EXPECT_FLOAT_EQ(state->spotCameraXGoal(), 1.0f);
  state->MoveSpotCameraOffsetX(hero, -5.0f);
  EXPECT_FLOAT_EQ(state->spotCameraXGoal(), -1.0f);
  Step(1, 0.1f);  // 5 per second on the battle clock
  // From 1 towards -1 at 5 per second, 0.1 s covers 0.5 and leaves 0.5.
  EXPECT_NEAR(state->spotCameraX(), 0.5f, 1e-4f);
  // Three such steps would cover the remaining 1.5; ten show that the value stops at its goal.
  Step(10, 0.1f);
  EXPECT_FLOAT_EQ(state->spotCameraX(), -1.0f);
}

// Fixture for the key lookup. The rig has no follow controller and carries the camera itself,
// since only the sequencer and the cut-scene target matter here.
class CameraSequencerTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    hero = Make(Data(ActorType::Player, "hero"));
    goblin = Make(Data(ActorType::Zako, "goblin"));
    auto* object = engine::SceneObject::Create("rig");
    object->AddComponent<engine::Camera>();
    sequencer = object->AddComponent<Presentation::CameraSequencer>();
    object->AddComponent<sequencer::Director>();
    rig = object->AddComponent<Presentation::BattleCamera>();
  }
  Actor* hero = nullptr;
  Actor* goblin = nullptr;
  Presentation::CameraSequencer* sequencer = nullptr;
  Presentation::BattleCamera* rig = nullptr;
};

// The actor keys are resolved through the rig's cutSceneTarget at each call: "self" is that actor
// and "target" is the actor it aims at. Upper and lower case do not matter.
TEST_F(CameraSequencerTest, TheActorKeysFollowTheCutSceneTargetInAnyCase) {
  hero->SetTarget(goblin, true);
  // The name begins with an actor key, so finding this object further down shows that keys are
  // compared whole and not by their beginning.
  engine::SceneObject::Create("self-named");
  // Before a cut scene has a target all actor keys give null, although the hero itself already
  // aims at the goblin.
  for (const char* key : {"self", "SELF", "Self", "target", "skilltarget"}) EXPECT_EQ(sequencer->FindSceneObject(key), nullptr) << key;
  rig->cutSceneTarget = hero;
  EXPECT_EQ(sequencer->FindSceneObject("self"), hero->GetSceneObject());
  EXPECT_EQ(sequencer->FindSceneObject("SELF"), hero->GetSceneObject());
  EXPECT_EQ(sequencer->FindSceneObject("Self"), hero->GetSceneObject());
  EXPECT_EQ(sequencer->FindSceneObject("TARGET"), goblin->GetSceneObject());
  // The keys are not cached: a new cut-scene target answers at once.
  rig->cutSceneTarget = goblin;
  EXPECT_EQ(sequencer->FindSceneObject("self"), goblin->GetSceneObject());
  // The goblin aims at nobody, so the same key that found an actor a moment ago now gives null.
  EXPECT_EQ(sequencer->FindSceneObject("target"), nullptr);
  // Without a running skill there is no skill target.
  EXPECT_EQ(sequencer->FindSceneObject("skilltarget"), nullptr);
  // Other keys are the base lookup.
  EXPECT_EQ(sequencer->FindSceneObject("self-named"), engine::SceneObject::Find("self-named"));
}

// The sequencer is compared after one step, and it must be the component from SetUp and not
// another one made for the director.
TEST_F(CameraSequencerTest, TheDirectorOfTheRigUsesTheBattleSequencer) {
  Step();
  EXPECT_EQ(rig->animator()->sequencer(), sequencer);
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

// Adds nothing to the base fixture, because MakeRig has to build the whole rig by itself.
class BattleCameraRigTest : public ActorFixture {};

TEST_F(BattleCameraRigTest, TheMadeRigHasItsDriversAndItsCameraParentUnderIt) {
  auto* scene = engine::SceneObject::Create("scene")->GetTransform();
  Presentation::BattleCamera* rig = Presentation::BattleCamera::MakeRig(scene);
  ASSERT_EQ(Presentation::BattleCamera::main(), rig);
  EXPECT_EQ(rig->GetTransform()->Parent(), scene);
  ASSERT_NE(rig->controller(), nullptr);
  ASSERT_NE(rig->animator(), nullptr);
  engine::Transform* parent = Presentation::BattleCamera::cameraParent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Parent(), rig->GetTransform());
  // The camera parent and the object tagged as the main camera are one and the same, so whatever
  // is attached to the parent moves with the lens.
  EXPECT_EQ(engine::SceneObject::FindWithTag("MainCamera"), parent->GetSceneObject());
  Step();
  // The dynamic_cast gives null for a plain sequencer as well as for none, so this checks the kind
  // and not just the presence.
  EXPECT_NE(dynamic_cast<Presentation::CameraSequencer*>(rig->animator()->sequencer()), nullptr);
}

}  // namespace
}  // namespace Battle::testing
