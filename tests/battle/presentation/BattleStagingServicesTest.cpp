// Screen shakes on battle time, the shadow option and cut-ins at the battle speed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/BattleCutInSpeed.h"
#include "battle/presentation/ScreenEffect.h"
#include "battle/presentation/ShadowModeManager.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/EnvironmentSettings.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "tests/support/EngineTest.h"

namespace Battle {
namespace {

using data::record::ShadowMode;
using engine::LightShadows;

// Takes the place of the real vibrator and appends one entry per call. Each overload fills either
// the arguments or the profile and leaves the other empty, so a test can tell which form arrived.
class RecordingVibrator : public IScreenVibrator {
 public:
  struct Shake {
    engine::Transform* target;
    std::optional<VibrationArgs> args;
    std::optional<VibrationMode> profile;
    // Read from the timer during the call itself, so it holds the time step of the frame in which
    // the shake was requested.
    float frameTime;
  };
  void Vibrate(engine::Transform& target, const VibrationArgs& args, const TimeHandler& timer,
               engine::Camera* /*camera*/) override {
    shakes.push_back({&target, args, std::nullopt, timer()});
  }
  void Vibrate(engine::Transform& target, const ScreenVibrationInfo& info, const TimeHandler& timer,
               engine::Camera* /*camera*/) override {
    shakes.push_back({&target, std::nullopt, info.mode, timer()});
  }
  std::vector<Shake> shakes;
};

class BattleStagingServicesTest : public engine::testing::EngineTest {
 protected:
  // The battle clock is initialized after the engine fixture and before any test body, because the
  // tests set its speed straight away.
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
  }
};

TEST_F(BattleStagingServicesTest, ShakesPassTheirFormAndStepOnBattleTime) {
  auto vibrator = std::make_shared<RecordingVibrator>();
  app::ServiceSlot<IScreenVibrator>::Set(vibrator);
  engine::Transform* camera = engine::SceneObject::Create("CameraParent")->GetTransform();
  BattleTime::SetBattleSpeed(2);
  // A new battle speed holds from the next frame on. Without this step the timer would still
  // report a frame at the old speed.
  Step();

  ScreenEffect::VibrateHorizontal(camera, 0.5F, 3, 0.2F);
  ScreenEffect::VibrateDiagonal(camera, 0.5F, 3, 0.2F);
  ScreenEffect::VibrateVertical(camera, 0.5F, 3, 0.2F);
  ScreenEffect::Vibrate(camera, 6, 1.5F, 2, 0.7F);
  ScreenEffect::Vibrate(camera, ScreenVibrationInfo(VibrationMode::Heavy, {}, {}));
  // The call with a null target must be dropped without reaching the vibrator, which is why six
  // calls leave five shakes.
  ScreenEffect::Vibrate(nullptr, 0, 1, 1, 1);

  ASSERT_EQ(vibrator->shakes.size(), 5u);
  // The named forms stand for fixed directions: horizontal 0, diagonal 1 and vertical 2. The 6 is
  // the caller's own number, passed through unchanged.
  const int32_t directions[] = {0, 1, 2, 6};
  for (size_t i = 0; i < 4; ++i) {
    const auto& shake = vibrator->shakes[i];
    EXPECT_EQ(shake.target, camera);
    ASSERT_TRUE(shake.args);
    EXPECT_EQ(shake.args->direction, directions[i]);
    // These calls give a single strength, so both ends of the range must carry it.
    EXPECT_EQ(shake.args->strengthMin, shake.args->strengthMax);
  }
  // The fourth shake was called with 6, 1.5, 2 and 0.7. Distinct values show that duration, repeat
  // and strength are not swapped on the way.
  EXPECT_EQ(vibrator->shakes[3].args->duration, 1.5F);
  EXPECT_EQ(vibrator->shakes[3].args->repeat, 2.0F);
  EXPECT_EQ(vibrator->shakes[3].args->strengthMax, 0.7F);
  EXPECT_EQ(vibrator->shakes[4].profile, VibrationMode::Heavy);
  // The time source is the battle clock: twice the frame at speed 2.
  EXPECT_FLOAT_EQ(vibrator->shakes[0].frameTime, 2 * kFrame);
}

class ShadowModeManagerTest : public BattleStagingServicesTest {
 protected:
  // The manager as the battle scene holds it, started with the player's option.
  ShadowModeManager* Start(ShadowMode option) {
    data::record::RecordBanker::Instance()->optionRecord()->Data().SetShadowMode(option);
    shadowTemplate = engine::SceneObject::Create("MeshShadow");
    shadowTemplate->AddComponent<engine::MeshRenderer>();
    shadowTemplate->SetActive(false);
    hard = engine::SceneObject::Create("Key")->AddComponent<engine::Light>();
    hard->SetShadows(LightShadows::Hard);
    soft = engine::SceneObject::Create("Fill")->AddComponent<engine::Light>();
    soft->SetShadows(LightShadows::Soft);
    engine::SceneObject* owner = engine::SceneObject::Create("Shadows");
    // The owner stays inactive while the template and lights are filled in, so the manager starts
    // only at the later activation and finds them in place. Added to an active object, it would
    // start with no lights to take.
    owner->SetActive(false);
    auto* manager = owner->AddComponent<ShadowModeManager>();
    manager->meshShadowTemplate = shadowTemplate;
    manager->lights = {engine::Ref<engine::Light>(hard), engine::Ref<engine::Light>(soft)};
    owner->SetActive(true);
    return manager;
  }
  // Returns the renderer on the last child, so it finds the mesh shadow only while nothing else
  // has been parented after it. The parent needs at least one child.
  engine::MeshRenderer* Shadow(engine::Transform* parent) {
    return parent->GetChild(parent->ChildCount() - 1)->GetSceneObject()->GetComponent<engine::MeshRenderer>();
  }
  // Hard light first, soft light second, matching the order given to the manager. Both pointers
  // must be set, so call it only after Start.
  std::vector<LightShadows> Lights() const { return {hard->Shadows(), soft->Shadows()}; }

  engine::SceneObject* shadowTemplate = nullptr;
  engine::Light* hard = nullptr;
  engine::Light* soft = nullptr;
};

TEST_F(ShadowModeManagerTest, DetailKeepsTheAuthoredLightShadowsAndLaterMeshShadowsOff) {
  ShadowModeManager* manager = Start(ShadowMode::Detail);
  EXPECT_EQ(ShadowModeManager::Instance(), manager);
  EXPECT_EQ(manager->mode(), ShadowMode::Detail);
  EXPECT_EQ(Lights(), (std::vector<LightShadows>{LightShadows::Hard, LightShadows::Soft}));
  engine::Transform* actor = engine::SceneObject::Create("Actor")->GetTransform();
  // The shadow is added after the manager has started, so it has to take on the current mode by
  // itself; under Detail that means a disabled renderer.
  manager->AddMeshShadow(actor);
  ASSERT_EQ(manager->meshShadowCount(), 1u);
  EXPECT_FALSE(Shadow(actor)->Enabled());
}

// The two lights are authored with different types, so a switch back that gave every light the
// same type would fail here.
TEST_F(ShadowModeManagerTest, SwitchingBackRestoresEachLightsOwnType) {
  ShadowModeManager* manager = Start(ShadowMode::Detail);
  engine::Transform* actor = engine::SceneObject::Create("Actor")->GetTransform();
  manager->AddMeshShadow(actor);

  manager->SetMode(ShadowMode::Simple);
  EXPECT_EQ(Lights(), (std::vector<LightShadows>{LightShadows::None, LightShadows::None}));
  EXPECT_TRUE(Shadow(actor)->Enabled());
  manager->SetMode(ShadowMode::Detail);
  EXPECT_EQ(Lights(), (std::vector<LightShadows>{LightShadows::Hard, LightShadows::Soft}));
  EXPECT_FALSE(Shadow(actor)->Enabled());

  // An equal mode touches nothing.
  hard->SetShadows(LightShadows::Soft);
  Shadow(actor)->SetEnabled(true);
  // The light and the renderer were just set to values that Detail would not give them. If an
  // equal mode were applied again, both would be overwritten.
  manager->SetMode(ShadowMode::Detail);
  EXPECT_EQ(hard->Shadows(), LightShadows::Soft);
  EXPECT_TRUE(Shadow(actor)->Enabled());
  // The authored types were taken once.
  manager->SetCurrentMode(ShadowMode::Detail);
  // Unlike SetMode, this call applies the mode even when it is equal. The light reads Soft just
  // before, so getting Hard back shows that the stored types were not taken afresh.
  EXPECT_EQ(hard->Shadows(), LightShadows::Hard);
}

TEST_F(ShadowModeManagerTest, MeshShadowsStayOnTheGroundAndLeaveWithTheirActor) {
  ShadowModeManager* manager = Start(ShadowMode::Simple);
  // Starting under Simple is enough to turn the light shadows off, with no call to SetMode.
  EXPECT_EQ(Lights(), (std::vector<LightShadows>{LightShadows::None, LightShadows::None}));
  engine::SceneObject* jumper = engine::SceneObject::Create("Jumper");
  engine::SceneObject* fallen = engine::SceneObject::Create("Fallen");
  manager->AddMeshShadow(jumper->GetTransform());
  manager->AddMeshShadow(fallen->GetTransform());
  engine::MeshRenderer* shadow = Shadow(jumper->GetTransform());
  EXPECT_TRUE(shadow->Enabled());

  jumper->GetTransform()->SetPosition({2, 3, -1});
  // Destruction is completed at the end of a frame, so two steps follow: the manager gets a frame
  // in which the actor is already gone.
  engine::Destroy(fallen);
  Step();
  Step();
  EXPECT_EQ(manager->meshShadowCount(), 1u);
  const engine::Vector3 at = shadow->GetSceneObject()->GetTransform()->Position();
  // The jumper stands at height 3, yet its shadow keeps the fixed height and follows only x = 2
  // and z = -1.
  EXPECT_NEAR(at.y, ShadowModeManager::kShadowHeight, 1e-5F);
  EXPECT_NEAR(at.x, 2, 1e-5F);
  EXPECT_NEAR(at.z, -1, 1e-5F);
}

TEST_F(ShadowModeManagerTest, EveryBuiltActorModelGetsAMeshShadow) {
  ShadowModeManager* manager = Start(ShadowMode::Simple);
  engine::SceneObject* body = engine::SceneObject::Create("Body");
  ActorModelRecipe recipe;
  recipe.modelTemplate = body;
  engine::Transform* parent = engine::SceneObject::Create("Actor")->GetTransform();
  // The recipe is not handed the manager, and the test never adds a shadow itself, so the count of
  // 1 must come from building the model.
  ASSERT_NE(recipe.Make(parent, nullptr), nullptr);
  EXPECT_EQ(manager->meshShadowCount(), 1u);
}

TEST_F(ShadowModeManagerTest, TheMapsShadowSetUpHandsItsLightsToTheOption) {
  // Here the manager is added to an active object and starts without lights, unlike in Start; its
  // lights arrive later.
  auto* manager = engine::SceneObject::Create("Shadows")->AddComponent<ShadowModeManager>();
  EXPECT_FALSE(manager->baseLightShadows()) << "nothing taken without lights";
  hard = engine::SceneObject::Create("Key")->AddComponent<engine::Light>();
  hard->SetShadows(LightShadows::Hard);
  manager->lights = {engine::Ref<engine::Light>(hard)};
  manager->SetMode(ShadowMode::Simple);
  EnvironmentSettings().ShadowSetup();
  ASSERT_TRUE(manager->baseLightShadows());
  // Hard must be recorded before the mode is applied. In the opposite order the stored type would
  // be None, and switching back could not restore the shadow.
  EXPECT_EQ(*manager->baseLightShadows(), (std::vector<LightShadows>{LightShadows::Hard}));
  EXPECT_EQ(hard->Shadows(), LightShadows::None);
}

TEST_F(BattleStagingServicesTest, ACutInFollowsTheBattleSpeedWhilePlaying) {
  BattleTime::SetBattleSpeed(2);
  Step();
  engine::SceneObject* cutIn = engine::SceneObject::Create("CutIn");
  engine::SceneObject* face = engine::SceneObject::Create("Face");
  // The animator sits on a child while the speed component goes on the root, so the speed has to
  // reach down the hierarchy.
  face->GetTransform()->SetParent(cutIn->GetTransform(), false);
  auto* animator = face->AddComponent<engine::Animator>();
  // Added when the speed is already 2, so the component must pick up the current speed and not
  // just react to later changes.
  cutIn->AddComponent<BattleCutInSpeed>();
  Step();
  EXPECT_EQ(animator->Speed(), 2.0F);

  BattleTime::SetBattleSpeed(1);
  Step();
  EXPECT_EQ(animator->Speed(), 1.0F);

  // Immediate destruction removes the cut-in before the next speed change, so that change runs
  // without it.
  engine::DestroyImmediate(cutIn);
  BattleTime::SetBattleSpeed(2);
  Step();  // no handler of the destroyed cut-in is left to run
  EXPECT_EQ(BattleTime::battleSpeed(), 2.0F);
}

}  // namespace
}  // namespace Battle
