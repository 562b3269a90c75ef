// Effect placement on actors: the locations of script effect events in both modes, the ailment and
// observer forms, the finishing step's pooled return and holder lifetime, the head tracker, and
// weapon trails with their keeper and element colour.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IActionEventServices.h"
#include "battle/presentation/EffectActorHeadTracker.h"
#include "battle/presentation/EffectManager.h"
#include "battle/presentation/EffectSettings.h"
#include "battle/presentation/EffectUtility.h"
#include "battle/presentation/ElementTrail.h"
#include "battle/presentation/PoolEffectParent.h"
#include "battle/presentation/PoolableEffect.h"
#include "battle/presentation/TrailKeeper.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MaterialShaderAutoReference.h"
#include "battle/resources/WeaponModel.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "foundation/transform/GUtility.h"
#include "platform/rendering/WeaponTrail.h"
#include "tests/support/EngineTest.h"

namespace Battle::Effect {
namespace {

using engine::Quaternion;
using engine::Vector3;
using Location = EffectLocation;

// Sets a small stage on which effects are placed and then found again. A hero stands at the origin
// and a goblin 10 units along z, each with a model whose joints have known positions, so expected
// places can be worked out by hand. Event() describes a placement, EffectUtility puts a holder
// into the scene without returning it, and Only() recovers it by searching. Because of that
// search, a test that places several effects destroys each one before the next.
class EffectPlacementTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    BattleTime::Initialize();
    // The manager is created before any effect is placed, since placing without a living manager
    // puts nothing into the scene, as one of the tests checks.
    manager = engine::SceneObject::Create("EffectManager")->AddComponent<EffectManager>();
    spark = Template("fx_spark");
    hero = MakeActor("hero", ActorType::Player, {0, 0, 0});
    goblin = MakeActor("goblin", ActorType::Zako, {0, 0, 10});
  }

  // An effect with a renderer and a particle system, its own scale not one.
  static engine::SceneObject* Template(const std::string& name) {
    // The scale of 2 is there to be noticed: the ailment and observer tests expect the effect's
    // own scale to read one after placement, which would hold by itself for an unscaled template.
    nlohmann::json node = {{"name", name},
                           {"scale", {2, 2, 2}},
                           {"components", {{{"type", "engine.MeshRenderer"}}, {{"type", "engine.ParticleSystem"}}}}};
    return engine::Templates::FromJson(node, name);
  }

  // An actor with its events, director and actions, and a model: root joint, 20 effect bones
  // spread along x, a head chain, and a body radius of 2.
  Actor* MakeActor(const std::string& name, ActorType type, const Vector3& position,
                   const char* headName = "joint_Head") {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<ActorEvents>();
    object->AddComponent<ActionDirector>();
    object->AddComponent<ActorActions>();
    Actor* actor = object->AddComponent<Actor>();
    ActorData data;
    data.type = type;
    data.name = name;
    // The trail test relies on this value: with it, the settings entry for Long is the one
    // applied. The element below selects the entry the element trail test fills in.
    data.weaponShort.type = GameDefine::SoulbrandType::_Terminator;
    data.weaponShort.elementType = GameDefine::ElementType::Fire;
    actor->Initialize(data, nullptr);
    object->GetTransform()->SetPosition(position);

    auto model = std::make_shared<ActorModel>();
    // This radius turns up in several results: the goblin's effects get a scale of 2, and the
    // target circle lies 2 units from its centre.
    model->_bodyData.rangeRadius = 2.0f;
    engine::SceneObject* body = engine::SceneObject::Create(name + "_model");
    body->GetTransform()->SetParent(object->GetTransform(), false);
    model->SetSlot(ActorModel::ArrayIndex::Top, body);
    engine::Transform* root = engine::SceneObject::Create("joint_Root")->GetTransform();
    root->SetParent(body->GetTransform(), false);
    // One unit up, so for an actor at the origin bone i is at (i, 1, 0) and the head at (0, 3, 0).
    // The expected positions in the tests are built from these sums.
    root->SetLocalPosition({0, 1, 0});
    model->_jointRoot = root;
    for (int i = 0; i < 20; ++i) {
      engine::Transform* bone = engine::SceneObject::Create("effect_bone_" + std::to_string(i))->GetTransform();
      bone->SetParent(root, false);
      bone->SetLocalPosition({static_cast<float>(i), 0, 0});
      model->_effectBones.emplace_back(bone);
    }
    // A null name leaves the model without a head node. The tracker then falls back to the root
    // joint.
    if (headName) {
      engine::Transform* head = engine::SceneObject::Create(headName)->GetTransform();
      head->SetParent(root, false);
      head->SetLocalPosition({0, 2, 0});
    }
    actor->model = model;
    return actor;
  }

  // A weapon model with its blade base three nodes down.
  static void GiveWeapon(Actor* actor) {
    auto weapon = std::make_shared<WeaponModel>();
    engine::SceneObject* model = engine::SceneObject::Create("weapon");
    model->GetTransform()->SetParent(actor->GetTransform(), false);
    engine::Transform* grip = engine::SceneObject::Create("joint_Grip")->GetTransform();
    grip->SetParent(model->GetTransform(), false);
    // Half a unit here and half for the blade below put the blade base at height 1 above the
    // actor, where the WeaponTip case expects its effect. The extra level means the blade has to
    // be searched for below the model's direct children.
    grip->SetLocalPosition({0, 0.5f, 0});
    engine::Transform* blade = engine::SceneObject::Create("joint_Blade_Base_01")->GetTransform();
    blade->SetParent(grip, false);
    blade->SetLocalPosition({0, 0.5f, 0});
    weapon->_model = model;
    actor->GetSceneObject()->AddComponent<ActorWeapon>()->Initialize(nullptr, weapon, nullptr, nullptr, nullptr,
                                                                      nullptr, nullptr, WeaponForm::Short);
  }

  EffectEventArgs Event(Location location) const {
    EffectEventArgs e;
    e.template_ = spark;
    e.location = location;
    return e;
  }

  // The holders placed so far, newest last.
  static std::vector<engine::SceneObject*> Holders() {
    // A placed holder is recognised by its MaterialShaderAutoReference component, not by name. The
    // argument true includes inactive holders.
    std::vector<engine::SceneObject*> found;
    for (auto* reference : engine::FindObjectsOfType<foundation::MaterialShaderAutoReference>(true))
      found.push_back(reference->GetSceneObject());
    return found;
  }
  static engine::SceneObject* Only() {
    // Null stands for none as well as for several, so a non-null result also proves that exactly
    // one holder was placed.
    auto holders = Holders();
    return holders.size() == 1 ? holders[0] : nullptr;
  }

  EffectManager* manager = nullptr;
  engine::SceneObject* spark = nullptr;
  Actor* hero = nullptr;
  Actor* goblin = nullptr;
};

// --- script effect events --------------------------------------------------------------------

TEST_F(EffectPlacementTest, AnEffectBoneEventCopiesTheBonePoseThenTurnsAndOffsetsInTheBonesAxes) {
  engine::Transform* bone = hero->model->_effectBones[5].Get();
  bone->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  EffectEventArgs e = Event(Location::ActorEffectBone05);
  // The bone's quarter turn about y points its forward axis along +x, so this offset moves the
  // effect from (5, 1, 0) to (6, 1, 0). Along world axes it would end at (5, 1, 1).
  e.offset.position = {0, 0, 1};
  e.offset.angle = {0, 0, 30};
  e.scale = {3, 3, 3};
  EffectUtility::Make(e, nullptr, hero, goblin, 2.0f);

  engine::SceneObject* holder = Only();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->Name(), "effectParent");
  EXPECT_EQ(holder->GetTransform()->Parent(), nullptr) << "copied, not attached";
  EXPECT_EQ(holder->GetTransform()->Position(), Vector3(5, 1, 0) + Vector3(1, 0, 0)) << "forward of the bone is +x";
  // The order of the product matters: the bone's rotation comes first and the event's angle is
  // applied within it, so the 30 degrees turn about the bone's z axis.
  EXPECT_EQ(holder->GetTransform()->Rotation(), Quaternion::Euler(0, 90, 0) * Quaternion::Euler(0, 0, 30));
  EXPECT_EQ(holder->GetTransform()->LocalScale(), Vector3(3, 3, 3));
  EXPECT_EQ(holder->GetTransform()->GetChild(0)->GetSceneObject()->Name(), "fx_spark(Clone)");
}

TEST_F(EffectPlacementTest, AnAttachedEventHangsOnTheNodeIgnoringTheAngleOrStandsAtTheRootWithoutOne) {
  EffectEventArgs e = Event(Location::TargetRootBone);
  e.needParent = true;
  e.offset.position = {0, 0.5f, 0};
  // Set so that the test can show it has no effect: with needParent the holder's local rotation
  // stays identity, while the position offset is used as a local position.
  e.offset.angle = {0, 45, 0};
  EffectUtility::Make(e, nullptr, hero, goblin, 1.0f);
  engine::SceneObject* attached = Only();
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(attached->GetTransform()->Parent(), goblin->model->_jointRoot.Get());
  EXPECT_EQ(attached->GetTransform()->LocalPosition(), Vector3(0, 0.5f, 0));
  EXPECT_EQ(attached->GetTransform()->LocalRotation(), Quaternion::identity);
  // Removed at once so that Only() can find the next holder alone.
  engine::DestroyImmediate(attached);

  // Without a target there is no node to attach to, yet the attached mode still places the effect
  // at the root, at the bare offset. The copying mode places nothing in the same situation.
  EffectUtility::Make(e, nullptr, hero, nullptr, 1.0f);  // no target: no node
  engine::SceneObject* loose = Only();
  ASSERT_NE(loose, nullptr);
  EXPECT_EQ(loose->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(loose->GetTransform()->Position(), Vector3(0, 0.5f, 0));
}

TEST_F(EffectPlacementTest, EachLocationInTheCopyingModeStandsAtItsNodeOrPlacesNothing) {
  GiveWeapon(hero);
  goblin->GetTransform()->SetRotation(Quaternion::Euler(0, 180, 0));
  // With zero offset each expected point is the node itself: bone 19 at (19, 1, 0), the goblin's
  // root joint at (0, 1, 10), and All at the acting hero. Locations that need a target carry no
  // point when there is none.
  struct Case {
    Location location;
    bool withTarget;
    std::optional<Vector3> at;  // none: nothing placed
  } cases[] = {
      {Location::Self, true, Vector3(0, 0, 0)},
      {Location::Target, true, Vector3(0, 0, 10)},
      {Location::ReactionGauge, true, Vector3(0, 0, 10)},
      {Location::SkillTarget, true, Vector3(0, 0, 10)},
      {Location::Target, false, std::nullopt},
      {Location::TargetRootBone, true, Vector3(0, 1, 10)},
      {Location::SkillTargetRootBone, false, std::nullopt},
      {Location::WeaponTip, true, Vector3(0, 1, 0)},
      {Location::ActorEffectBone19, true, Vector3(19, 1, 0)},
      {Location::All, true, Vector3(0, 0, 0)},
      {Location::SelfToTargetCircle, false, std::nullopt},
  };
  for (const Case& c : cases) {
    EffectUtility::Make(Event(c.location), nullptr, hero, c.withTarget ? goblin : nullptr, 1.0f);
    auto holders = Holders();
    const std::string label = "location " + std::to_string(static_cast<int>(c.location));
    if (!c.at) {
      EXPECT_TRUE(holders.empty()) << label;
      continue;
    }
    ASSERT_EQ(holders.size(), 1u) << label;
    EXPECT_EQ(holders[0]->GetTransform()->Position(), *c.at) << label;
    engine::DestroyImmediate(holders[0]);
  }
  // The goblin without its weapon has no tip; an actor without a model has no bones.
  EffectUtility::Make(Event(Location::WeaponTip), nullptr, goblin, hero, 1.0f);
  // Dropping the model takes the bones away, so the bone event has no node and the final check
  // still finds no holder.
  hero->model.reset();
  EffectUtility::Make(Event(Location::ActorEffectBone00), nullptr, hero, goblin, 1.0f);
  EXPECT_TRUE(Holders().empty());
}

TEST_F(EffectPlacementTest, TheTargetCircleStandsOnTheSideFacingTheActorAtTheActorsOffsetHeight) {
  hero->GetTransform()->SetPosition({10, 0, 0});
  hero->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  EffectEventArgs e = Event(Location::SelfToTargetCircle);
  e.offset.position = {0, 1.5f, 0};
  EffectUtility::Make(e, nullptr, hero, goblin, 1.0f);
  engine::SceneObject* holder = Only();
  ASSERT_NE(holder, nullptr);
  // From (10, 1.5, 0) towards the goblin at (0, 0, 10): its body circle of radius 2 on that side.
  const Vector3 toward = Vector3(-10, 0, 10).Normalized();
  // In numbers: toward is (-0.707, 0, 0.707), twice that is (-1.414, 0, 1.414), and the goblin's
  // position minus it plus the height gives about (1.414, 1.5, 8.586). The effect also looks along
  // toward, at the target.
  EXPECT_EQ(holder->GetTransform()->Position(), Vector3(0, 0, 10) - toward * 2.0f + Vector3(0, 1.5f, 0));
  EXPECT_EQ(holder->GetTransform()->Forward(), toward);
}

TEST_F(EffectPlacementTest, NoTemplateNoManagerNothingPlaced) {
  EffectEventArgs e = Event(Location::Self);
  e.template_ = nullptr;
  EffectUtility::Make(e, nullptr, hero, goblin, 1.0f);
  // This call takes the ailment form and the one below it the observer form. Both must accept a
  // null template and place nothing, as the event form above does.
  EffectUtility::Make(nullptr, hero, Vector3::zero, Vector3::one, 1.0f, false, StatusAilments::None, false, false,
                      false, false);
  EffectUtility::Make(nullptr, hero, Vector3::zero, std::nullopt, 1.0f);
  EXPECT_TRUE(Holders().empty());
  // With the manager gone even a complete event places nothing, so callers need not check for it
  // during scene teardown.
  engine::DestroyImmediate(manager->GetSceneObject());
  EffectUtility::Make(Event(Location::Self), nullptr, hero, goblin, 1.0f);
  EXPECT_TRUE(Holders().empty());
}

TEST_F(EffectPlacementTest, TheScriptsEffectAndTrailEventsReachThePlacementThroughThePresentationObject) {
  // Creating this component is what makes IActionEventServices::Get() return something; the script
  // side knows just that interface.
  engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  IActionEventServices* services = IActionEventServices::Get();
  ASSERT_NE(services, nullptr);
  services->MakeEffect(Event(Location::Target), nullptr, hero, goblin, 1.0f);
  ASSERT_NE(Only(), nullptr);
  EXPECT_EQ(Only()->GetTransform()->Position(), Vector3(0, 0, 10));
  GiveWeapon(hero);
  EffectEventArgs trail = Event(Location::WeaponTip);
  trail.category = EffectCategory::WeaponTrail;
  services->ActivateTrail(hero, trail, nullptr, 2.0f);
  ASSERT_EQ(engine::FindObjectsOfType<TrailKeeper>(true).size(), 1u);
  // The time given to ActivateTrail arrives unchanged in the keeper, which compares it with the
  // script's time.
  EXPECT_FLOAT_EQ(engine::FindObjectsOfType<TrailKeeper>(true)[0]->finishTime(), 2.0f);
}

// --- the finishing step ----------------------------------------------------------------------

TEST_F(EffectPlacementTest, APooledEffectGoesBackAfterItsPlayTimeAndItsHolderOneSecondLater) {
  EffectUtility::Make(Event(Location::Self), nullptr, hero, goblin, 0.5f);
  engine::Ref<engine::SceneObject> holder = Only();
  ASSERT_TRUE(holder);
  // Fetched while the effect is still the holder's child. After the play time it hangs under the
  // pool and could no longer be reached through the holder.
  engine::Ref<engine::SceneObject> effect = holder->GetTransform()->GetChild(0)->GetSceneObject();
  EXPECT_TRUE(holder->ActiveSelf());
  EXPECT_TRUE(holder->GetComponent<foundation::MaterialShaderAutoReference>()->refreshOnUpdate);
  auto* renderer = effect->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(renderer->ShadowCasting(), engine::ShadowCastingMode::Off);
  EXPECT_FALSE(renderer->ReceiveShadows());
  EXPECT_EQ(renderer->GetMotionVectorGenerationMode(), engine::MotionVectorGenerationMode::ForceNoMotion);

  BattleTime::SetBattleSpeed(2.0f);  // battle seconds run twice as fast
  // At speed 2 a frame is worth 1/30 battle second: 14 frames are 0.47, just short of the play
  // time of 0.5, and 16 are 0.53.
  Step(14, 1.0f / 60);               // 0.47 battle seconds
  EXPECT_EQ(effect->GetTransform()->Parent(), holder->GetTransform());
  Step(2, 1.0f / 60);
  EXPECT_EQ(effect->GetTransform()->Parent(), manager->poolEffectParent()->myTransform()) << "back in the pool";
  EXPECT_FALSE(effect->ActiveSelf());
  EXPECT_TRUE(holder);
  // The holder is due at 1.5 battle seconds, the play time plus one: 44 frames are 1.47 and 47 are
  // 1.57. The effect has to leave before then, or it would be destroyed along with its parent.
  Step(28, 1.0f / 60);  // 1.47 battle seconds in all
  EXPECT_TRUE(holder);
  Step(3, 1.0f / 60);
  EXPECT_FALSE(holder);
  EXPECT_TRUE(effect) << "the pooled effect outlives its holder";
}

TEST_F(EffectPlacementTest, ALoopingHolderStaysUntilItsOwnerRemovesIt) {
  engine::SceneObject* holder = manager->Generate(spark, Vector3::one);
  // Hidden first to show that MakeFinally itself switches the holder on.
  holder->SetActive(false);
  EffectUtility::MakeFinally(0.1f, holder, true);
  EXPECT_TRUE(holder->ActiveSelf());
  engine::Ref<engine::SceneObject> kept(holder);
  // Two seconds, well past the 0.1 play time plus the extra second after which a holder that does
  // not loop would be gone.
  Step(120);
  EXPECT_TRUE(kept);
  EffectUtility::MakeFinally(1.0f, nullptr);  // nothing to finish
}

// --- the ailment and observer forms ----------------------------------------------------------

TEST_F(EffectPlacementTest, AnAilmentEffectIsUnrotatedAtTheWorldOffsetAndScaledByAnEnemysBodyRadius) {
  hero->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  goblin->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  struct Case {
    Actor* actor;
    bool useScaleParam;
    Vector3 scale;
  } cases[] = {{hero, false, {0.5f, 0.5f, 0.5f}}, {goblin, false, {2, 2, 2}}, {goblin, true, {0.5f, 0.5f, 0.5f}}};
  for (const Case& c : cases) {
    // The last four flags, as the tests use them: follow the head; follow the actor itself
    // instead; force height 0; keep the given scale for an enemy too. Without the last one the
    // goblin's radius of 2 replaces the given 0.5 rather than multiplying it, which would give 1.
    EffectUtility::Make(spark, c.actor, {0, 1, 1}, {0.5f, 0.5f, 0.5f}, 1.0f, false, StatusAilments::Poison, false,
                        false, false, c.useScaleParam);
    engine::SceneObject* holder = Only();
    ASSERT_NE(holder, nullptr);
    engine::Transform* t = holder->GetTransform();
    EXPECT_EQ(t->LocalScale(), c.scale) << c.actor->Name();
    EXPECT_EQ(t->Rotation(), Quaternion::identity);
    EXPECT_EQ(t->Position(), c.actor->GetTransform()->Position() + Vector3(0, 1, 1)) << "along world axes";
    EXPECT_EQ(t->GetChild(0)->LocalScale(), Vector3::one) << "the effect's own scale is reset";
    engine::DestroyImmediate(holder);
  }
  EffectUtility::Make(spark, hero, {0, 1, 1}, Vector3::one, 1.0f, false, StatusAilments::None, false, false, true,
                      false);
  ASSERT_NE(Only(), nullptr);
  // The offset's y of 1 is dropped while its z of 1 stays.
  EXPECT_EQ(Only()->GetTransform()->Position(), Vector3(0, 0, 1)) << "forced to height 0";
}

TEST_F(EffectPlacementTest, ALoopingAilmentEffectIsRecordedAndLivesUntilTheAilmentGoes) {
  EffectUtility::Make(spark, hero, Vector3::zero, Vector3::one, 1.0f, true, StatusAilments::Sleep, false, false, false,
                      false);
  engine::Ref<engine::SceneObject> loop = Only();
  ASSERT_TRUE(loop);
  EXPECT_TRUE(manager->HasStatusAilmentEffectObjects(hero));
  // Three seconds, against a play time of 1 plus the holder's extra second: a loop ignores both.
  Step(180);
  EXPECT_TRUE(loop) << "no play time for a loop";
  // Looping without an ailment is not recorded, yet lives on as a loop.
  EffectUtility::Make(spark, goblin, Vector3::zero, Vector3::one, 1.0f, true, StatusAilments::None, false, false,
                      false, false);
  // The record is keyed by ailment, so a loop started with None has no entry and cannot be taken
  // down through the ailment calls.
  EXPECT_FALSE(manager->IsShowingStatusAilmentEffect(goblin));
  manager->RemoveStatusAilmentEffectObject(hero, StatusAilments::Sleep, 0.0f);
  Step(2);
  EXPECT_FALSE(loop);
}

TEST_F(EffectPlacementTest, ObserverEffectsScaleAnEnemyByItsBodyRadiusAndStandUnrotated) {
  goblin->GetTransform()->SetRotation(Quaternion::Euler(0, 45, 0));
  for (Actor* actor : {hero, goblin}) {
    // No scale is given here, so the hero falls back to one while the goblin still takes its body
    // radius.
    EffectUtility::Make(spark, actor, {0, 1, 0}, std::nullopt, 6.0f);
    engine::SceneObject* holder = Only();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetTransform()->LocalScale(), actor == goblin ? Vector3(2, 2, 2) : Vector3::one);
    EXPECT_EQ(holder->GetTransform()->Rotation(), Quaternion::identity);
    EXPECT_EQ(holder->GetTransform()->Position(), actor->GetTransform()->Position() + Vector3(0, 1, 0));
    EXPECT_EQ(holder->GetTransform()->GetChild(0)->LocalScale(), Vector3::one);
    engine::DestroyImmediate(holder);
  }
}

// --- the head tracker ------------------------------------------------------------------------

TEST_F(EffectPlacementTest, AHeadEffectFollowsTheHeadAndSitsLowerOnAnEnemysJointHeadOrAnyJointNeck) {
  Actor* bat = MakeActor("bat", ActorType::Zako, {5, 0, 0}, "joint_Neck");
  Actor* slime = MakeActor("slime", ActorType::Zako, {8, 0, 0}, nullptr);  // no head node: the root joint
  // z is the depth offset expected from the node. The given 1 stays for the hero and for the
  // slime's root joint, but becomes -0.5 for an enemy's joint_Head and for the bat's joint_Neck.
  struct Case {
    Actor* actor;
    Vector3 node;
    float z;
  } cases[] = {{hero, {0, 3, 0}, 1.0f}, {goblin, {0, 3, 10}, -0.5f}, {bat, {5, 3, 0}, -0.5f}, {slime, {8, 1, 0}, 1.0f}};
  for (const Case& c : cases) {
    EffectUtility::Make(spark, c.actor, {0, 0.5f, 1}, Vector3::one, 1.0f, false, StatusAilments::Stun, true, false,
                        false, false);
    engine::SceneObject* holder = Only();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->GetTransform()->LocalScale(), Vector3::one) << "head effects keep the given scale";
    // The tracker sets the position during a frame, so each check comes after a Step, once after
    // placing and once after the actor has moved 2 units along z.
    Step();
    EXPECT_EQ(holder->GetTransform()->Position(), c.node + Vector3(0, 0.5f, c.z)) << c.actor->Name();
    c.actor->GetTransform()->SetPosition(c.actor->GetTransform()->Position() + Vector3(0, 0, 2));
    Step();
    EXPECT_EQ(holder->GetTransform()->Position(), c.node + Vector3(0, 0.5f, c.z + 2)) << "follows, " << c.actor->Name();
    engine::DestroyImmediate(holder);
  }
  // A regenerate effect follows the actor itself.
  EffectUtility::Make(spark, goblin, {0, 0.5f, 0}, Vector3::one, 1.0f, false, StatusAilments::Regenerate, true, true,
                      false, false);
  Step();
  ASSERT_NE(Only(), nullptr);
  // The expected point has no joint height in it: with the second flag set, the effect follows the
  // actor's own position and neither head nor root joint counts.
  EXPECT_EQ(Only()->GetTransform()->Position(), goblin->GetTransform()->Position() + Vector3(0, 0.5f, 0));
}

TEST_F(EffectPlacementTest, TheHeadIsSearchedByNameDepthFirstBeforeTheModelsHeadNode) {
  // "head" anywhere in a name wins over an exact "joint_Head" found later.
  engine::Transform* root = hero->model->_jointRoot.Get();
  engine::Transform* helmet = engine::SceneObject::Create("acc_headgear")->GetTransform();
  // Placed under bone 0, which joined the root before joint_Head did, so a depth-first walk meets
  // it first. The match is case-sensitive: "acc_headgear" contains "head", "joint_Head" does not.
  helmet->SetParent(root->GetChild(0), false);
  helmet->SetLocalPosition({0, 0, 4});
  auto* tracker = engine::SceneObject::Create("holder")->AddComponent<EffectActorHeadTracker>();
  tracker->Init(hero, Vector3::zero, false);
  EXPECT_EQ(tracker->targetPosObject.Get(), helmet);
}

// The one-walk search finds what the four name searches in turn find, on random trees of names.
TEST_F(EffectPlacementTest, TheOneWalkHeadSearchFindsWhatTheFourSearchesInTurnFind) {
  const char* names[] = {"joint_Root", "acc_head", "joint_Head", "neck_ring", "joint_Neck", "joint_Arm", "Head", "jjoint_Head_neck"};
  // A fixed seed gives the same 200 trees on each run, so the tree number in a failure message
  // leads back to the same tree.
  uint32_t seed = 80;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int tree = 0; tree < 200; ++tree) {
    engine::Transform* root = engine::SceneObject::Create("root")->GetTransform();
    std::vector<engine::Transform*> nodes{root};
    const int count = 1 + static_cast<int>(next() % 12);
    for (int i = 0; i < count; ++i) {
      engine::Transform* node = engine::SceneObject::Create(names[next() % 8])->GetTransform();
      // The parent is drawn from the nodes made so far, root included, so the result is one
      // connected tree that can be anything from a flat list to a chain.
      node->SetParent(nodes[next() % nodes.size()], false);
      nodes.push_back(node);
    }
    engine::Transform* expected = nullptr;
    // The order of the names is their rank. A node holding "head" wins even when one holding
    // "neck" comes earlier in the tree, so a single walk has to remember the first match of each
    // name until it knows that no better one follows.
    for (const char* name : {"head", "joint_Head", "neck", "joint_Neck"})
      if ((expected = Utility::GUtility::SearchTransform(root, name, false))) break;
    EXPECT_EQ(EffectActorHeadTracker::SearchHead(root), expected) << "tree " << tree;
    engine::DestroyImmediate(root->GetSceneObject());
  }
}

// The one-walk search reads names several bytes at a time: on single names it sees what the plain
// "name contains" search sees, for the four names at every place of names of many lengths and
// fillers, and for names that start or end with them, repeat them, hold a prefix of them only,
// differ in case, are empty or hold bytes outside ASCII.
TEST_F(EffectPlacementTest, TheHeadSearchSeesInEveryNameWhatThePlainSearchSees) {
  const std::string keys[] = {"head", "joint_Head", "neck", "joint_Neck"};
  // Some literals are cut in two because a hex escape swallows all hex digits after it: without
  // the cut, the "a" and "d" of "ad" would join the escape. Names with a zero byte inside need the
  // explicit length, or they would end at that byte.
  std::vector<std::string> names = {"", "e", "h", "he", "hea", "Head", "HEAD", "hEad", "heaD", "heady", "ahead",
                                    "headhead", "hhead", "hehead", "nec", "Neck", "necK", "nneck", "nenecknec",
                                    "joint_Hea", "joint_head", "Joint_Head", "joint_Heads", "joint_joint_Head",
                                    "joint__Head", "oint_Head", "int_Head", "joint_Nec", "joint_Neckhead",
                                    "joint_Neck_joint_Head", "neckhead", "eeeeeeeeeeeeeeeeeeeee", "h\xC3\xA9" "ad",
                                    "\xC3\xA9head", "ne\xC3\xA9" "ck", "t\xC3\xAAte", "\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5",
                                    "h\xE5" "ad", "n\xE5" "ck_joint_N\xE5" "ck", "\xFF" "head", "head\xFF",
                                    std::string("he\0ad", 5), std::string("joint_Neck\0", 11), std::string("\0head", 5)};
  // The fillers are chosen to resemble the keys: one repeats a letter found in "head" and "neck",
  // one mixes their first letters and the joint prefix, and one consists of bytes above 127, which
  // are negative where char is signed.
  const std::string fillers[] = {"xxxxxxxxxxxxxxxxxxxxxx", "eeeeeeeeeeeeeeeeeeeeee", "hnHNhnHNeehneNe_joint_",
                                 "\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5\xE5"};
  // Each key meets each filler at each place in fillers of 0 to 20 characters. That is 231 places
  // for each of 16 pairs, two names each, 7392 names in all.
  for (const std::string& key : keys)
    for (const std::string& filler : fillers)
      for (size_t length = 0; length <= 20; ++length)
        for (size_t at = 0; at <= length; ++at) {
          // For "head" with x at length 3 and place 1 this gives "xheadxx". The next line leaves
          // out the key's last character, "xheaxx", a near miss that must not count as that key.
          names.push_back(filler.substr(0, at) + key + filler.substr(at, length - at));
          names.push_back(filler.substr(0, at) + key.substr(0, key.size() - 1) + filler.substr(at, length - at));
        }
  // The pairs cover names holding two keys at once, the same key twice included, such as
  // "head_joint_Head".
  for (size_t i = 0; i < std::size(keys); ++i)
    for (size_t j = 0; j < std::size(keys); ++j) names.push_back(keys[i] + "_" + keys[j]);
  engine::SceneObject* node = engine::SceneObject::Create("node");
  for (const std::string& name : names) {
    // One childless node is renamed each time, so the tree's order plays no part and the answer is
    // either this node or null.
    node->SetName(name);
    engine::Transform* expected = nullptr;
    for (const std::string& key : keys)
      if ((expected = Utility::GUtility::SearchTransform(node->GetTransform(), key, false))) break;
    ASSERT_EQ(EffectActorHeadTracker::SearchHead(node->GetTransform()), expected) << "\"" << name << "\"";
  }
}

// With several matches in one tree, in every order as siblings and as a chain, the search gives
// the first node holding "head", else the first of the next name, as the four searches in turn.
TEST_F(EffectPlacementTest, TheHeadSearchOrdersSeveralMatchesAsTheFourSearchesInTurn) {
  std::string names[] = {"acc_head", "joint_Head", "neck_ring", "joint_Neck", "joint_Arm"};
  // next_permutation ends when it wraps round to sorted order. Starting sorted is what makes the
  // loop visit all 5! = 120 orders, which the count at the end confirms.
  std::sort(std::begin(names), std::end(names));
  int orders = 0;
  do {
    for (const bool chain : {false, true}) {
      engine::Transform* root = engine::SceneObject::Create("root")->GetTransform();
      engine::Transform* last = root;
      for (const std::string& name : names) {
        engine::Transform* node = engine::SceneObject::Create(name)->GetTransform();
        // As a chain each node hangs under the one before; otherwise all are children of the root.
        // A depth-first walk meets the names in the same order in both shapes.
        node->SetParent(chain ? last : root, false);
        last = node;
      }
      engine::Transform* expected = nullptr;
      for (const char* name : {"head", "joint_Head", "neck", "joint_Neck"})
        if ((expected = Utility::GUtility::SearchTransform(root, name, false))) break;
      EXPECT_EQ(EffectActorHeadTracker::SearchHead(root), expected);
      engine::DestroyImmediate(root->GetSceneObject());
    }
    ++orders;
  } while (std::next_permutation(std::begin(names), std::end(names)));
  EXPECT_EQ(orders, 120);
}

// --- weapon trails ---------------------------------------------------------------------------

class TrailTest : public EffectPlacementTest {
 protected:
  void SetUp() override {
    EffectPlacementTest::SetUp();
    GiveWeapon(hero);
    // One trail and one particle system on the root, and a second trail on a child. The counts in
    // the first trail test and the colouring in the element test both depend on this shape.
    nlohmann::json node = {{"name", "trail"},
                           {"components", {{{"type", "platform.WeaponTrail"}}, {{"type", "engine.ParticleSystem"}}}},
                           {"children", {{{"name", "Afterimage_color"},
                                          {"components", {{{"type", "platform.WeaponTrail"}}}}}}}};
    trailTemplate = engine::Templates::FromJson(node, "trail");
    settings = EffectSettings::Instance();
    ASSERT_NE(settings, nullptr);
    // Instance() hands out the same settings object each time, and the tests overwrite its list.
    // The copy lets TearDown put the list back, so that later tests again see the eight loaded
    // entries.
    saved = settings->_soulbrandInfos;
  }
  void TearDown() override {
    settings->_soulbrandInfos = saved;
    EffectPlacementTest::TearDown();
  }

  TrailKeeper* Activate(Location location, float finishTime) {
    EffectEventArgs e = Event(location);
    e.template_ = trailTemplate;
    e.category = EffectCategory::WeaponTrail;
    e.offset.position = {0, 0, 1};
    e.offset.angle = {0, 90, 0};
    // ActivateTrail returns nothing, so the new keeper is found by comparing the scene before and
    // after. This works while older trails still exist, and null means that no keeper was added.
    auto before = engine::FindObjectsOfType<TrailKeeper>(true);
    EffectUtility::ActivateTrail(hero, e, nullptr, finishTime);
    for (TrailKeeper* keeper : engine::FindObjectsOfType<TrailKeeper>(true))
      if (std::find(before.begin(), before.end(), keeper) == before.end()) return keeper;
    return nullptr;
  }
  // The tests move the script's time by hand through this reference. A keeper ends its trail by
  // that time, not by the number of frames that have passed.
  PlayScriptInfo& Script() { return hero->GetComponent<ActionDirector>()->PlayInfo(); }

  engine::SceneObject* trailTemplate = nullptr;
  EffectSettings* settings = nullptr;
  std::vector<SoulbrandInfo> saved;
};

TEST_F(TrailTest, ATrailHangsOnTheBladeBaseTurnedAndOffsetAndStretchedToItsWeaponKind) {
  settings->_soulbrandInfos = {{GameDefine::SoulbrandType::Long, 2.5f}};
  TrailKeeper* keeper = Activate(Location::WeaponTip, 3.0f);
  ASSERT_NE(keeper, nullptr);
  engine::Transform* t = keeper->GetSceneObject()->GetTransform();
  EXPECT_EQ(t->Parent()->GetSceneObject()->Name(), "joint_Blade_Base_01");
  EXPECT_EQ(t->LocalRotation(), Quaternion::Euler(0, 90, 0));
  // The offset (0, 0, 1) is turned by the 90 degrees about y into (1, 0, 0). Unlike an attached
  // effect, a trail does use the event's angle.
  EXPECT_EQ(t->LocalPosition(), Vector3(1, 0, 0)) << "the offset turned by the angle";
  // The entry for Long stretches z alone. It is the sole entry in the list and the hero's weapon
  // has another kind, so 2.5 shows that the fallback was used.
  EXPECT_EQ(t->LocalScale(), Vector3(1, 1, 2.5f)) << "no short weapon kind counts as Long";
  EXPECT_EQ(keeper->weaponTrails().size(), 3u) << "its own trail twice, the child's once";
  // The template has one particle system, on its root, and it is listed twice for the same reason
  // as the trail.
  EXPECT_EQ(keeper->particleSystems().size(), 2u);

  // A weapon kind the settings lack keeps the template's depth.
  settings->_soulbrandInfos.clear();
  TrailKeeper* plain = Activate(Location::ActorEffectBone03, 3.0f);
  EXPECT_EQ(plain->GetSceneObject()->GetTransform()->Parent(), hero->model->_effectBones[3].Get());
  EXPECT_EQ(plain->GetSceneObject()->GetTransform()->LocalScale(), Vector3::one);
}

// A trail's renderers, a switched-off skinned afterimage among them, take the effects' options:
// no shadows either way, no probes, no motion vectors.
TEST_F(TrailTest, ATrailsRenderersInactiveOnesIncludedCastAndTakeNoShadows) {
  nlohmann::json node = {{"name", "shadowedTrail"},
                         {"components", {{{"type", "platform.WeaponTrail"}}, {{"type", "engine.MeshRenderer"}}}},
                         {"children", {{{"name", "Afterimage"},
                                        {"active", false},
                                        {"components", {{{"type", "engine.SkinnedMeshRenderer"}}}}}}}};
  trailTemplate = engine::Templates::FromJson(node, "shadowedTrail");
  // Switched on in the template first, so that finding them off on the instance proves they were
  // changed. The last loop proves that the change went to the instance alone.
  for (engine::Renderer* r : trailTemplate->GetComponentsInChildren<engine::Renderer>(true)) {
    r->SetShadowCastingMode(engine::ShadowCastingMode::On);
    r->SetReceiveShadows(true);
  }
  TrailKeeper* keeper = Activate(Location::WeaponTip, 3.0f);
  ASSERT_NE(keeper, nullptr);
  const auto renderers = keeper->GetSceneObject()->GetComponentsInChildren<engine::Renderer>(true);
  ASSERT_EQ(renderers.size(), 2u);
  for (engine::Renderer* r : renderers) {
    EXPECT_EQ(r->ShadowCasting(), engine::ShadowCastingMode::Off);
    EXPECT_FALSE(r->ReceiveShadows());
    EXPECT_EQ(r->GetLightProbeUsage(), engine::LightProbeUsage::Off);
    EXPECT_EQ(r->GetReflectionProbeUsage(), engine::ReflectionProbeUsage::Off);
    EXPECT_EQ(r->GetMotionVectorGenerationMode(), engine::MotionVectorGenerationMode::ForceNoMotion);
    // This option exists on the skinned renderer only, hence the cast. The renderer is on an
    // inactive child, so it is reached only if inactive children are searched too.
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(r)) EXPECT_FALSE(skinned->SkinnedMotionVectors());
  }
  for (engine::Renderer* r : trailTemplate->GetComponentsInChildren<engine::Renderer>(true))
    EXPECT_EQ(r->ShadowCasting(), engine::ShadowCastingMode::On) << "the template keeps its own options";
}

TEST_F(TrailTest, ATrailStopsSmoothlyAtItsEndTimeAndGoesASecondLater) {
  TrailKeeper* keeper = Activate(Location::WeaponTip, 1.0f);
  ASSERT_NE(keeper, nullptr);
  engine::Ref<engine::SceneObject> trail = keeper->GetSceneObject();
  auto* own = trail->GetComponent<platform::WeaponTrail>();
  // 0.9 is short of the finish time of 1 and the trail still emits. At exactly 1.0 it stops, so
  // the end time itself already counts as over.
  Script().SetTime(0.9f);
  Step();
  EXPECT_TRUE(own->Emit());
  Script().SetTime(1.0f);
  Step();
  EXPECT_FALSE(own->Emit());
  EXPECT_EQ(own->smoothStops(), (std::vector<float>{1.0f, 1.0f})) << "listed twice, asked twice";
  EXPECT_FALSE(trail->GetComponent<engine::ParticleSystem>()->IsEmitting());
  // The keeper switches itself off after the stop, so it does not ask for it again in later
  // frames. The trail object still goes after about a second: it is there after 50 more frames
  // (0.83) and gone after 65 (1.08).
  EXPECT_FALSE(keeper->Enabled());
  Step(50);
  EXPECT_TRUE(trail) << "fading";
  Step(15);
  EXPECT_FALSE(trail);
}

TEST_F(TrailTest, ACancelledOrFinishedScriptCutsTheTrailAtOnce) {
  for (bool cancel : {true, false}) {
    TrailKeeper* keeper = Activate(Location::WeaponTip, 5.0f);
    ASSERT_NE(keeper, nullptr);
    engine::Ref<engine::SceneObject> trail = keeper->GetSceneObject();
    ActorEvents* events = hero->GetComponent<ActorEvents>();
    (cancel ? events->onCancelScript() : events->onFinishScript()).Invoke(nullptr);
    // Checked without a Step: the event ends the trail within the call, although the script's time
    // is nowhere near 5. The object itself lingers and is gone after 64 frames, just over a
    // second.
    EXPECT_TRUE(keeper->finished());
    EXPECT_FALSE(trail->GetComponentInChildren<platform::WeaponTrail>(true)->Emit());
    Step(64);
    EXPECT_FALSE(trail);
    // Gone from the events too: raising them again reaches nothing.
    events->onCancelScript().Invoke(nullptr);
    // The trail of the first round is already destroyed when the second round raises its event on
    // the same actor, so a listener left behind would be called on a dead keeper.
    events->onFinishScript().Invoke(nullptr);
  }
}

TEST_F(TrailTest, ATrailDestroyedEarlyLeavesTheActorsEvents) {
  TrailKeeper* keeper = Activate(Location::WeaponTip, 5.0f);
  ASSERT_NE(keeper, nullptr);
  // Destroyed before its end time and before any event, so the keeper's own teardown has to take
  // it off the actor's event lists.
  engine::DestroyImmediate(keeper->GetSceneObject());
  hero->GetComponent<ActorEvents>()->onCancelScript().Invoke(nullptr);  // must not reach the dead keeper
  SUCCEED();
}

TEST_F(TrailTest, TheElementTrailColoursTheAfterimageByTheWeaponsElementAndAddsItsEffect) {
  engine::SceneObject* fireEffect = Template("fx_fire");
  // Built in code: the template's trail and an entry for fire with its extra effect.
  engine::SceneObject* host = engine::SceneObject::Create("element");
  // The host is inactive while its fields are filled and is switched on last, so the component
  // starts with the template, colours and effect in place.
  host->SetActive(false);
  auto* element = host->AddComponent<ElementTrail>();
  // A new component comes with five white entries, so an element nobody has configured leaves the
  // trail uncoloured.
  ASSERT_EQ(element->_ELEMENT_INFO.size(), 5u);
  for (const auto& info : element->_ELEMENT_INFO) EXPECT_EQ(info._color, engine::Color::white);
  element->_TRAIL_TEMPLATE = trailTemplate;
  element->_ELEMENT_INFO[1]._color = engine::Color(1, 0.25f, 0, 1);
  element->_ELEMENT_INFO[1]._effect = fireEffect;
  // The component is told of no actor, so it has to find the weapon's element through its parents.
  // The host must therefore hang under the hero before it is switched on.
  host->GetTransform()->SetParent(hero->GetTransform(), false);
  host->SetActive(true);
  Step();
  platform::WeaponTrail* colour = nullptr;
  for (auto* trail : host->GetComponentsInChildren<platform::WeaponTrail>(true))
    if (trail->GetSceneObject()->Name() == "Afterimage_color") colour = trail;
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->Color(), engine::Color(1, 0.25f, 0, 1));
  // Child 1, because the trail made from the template is already child 0.
  EXPECT_EQ(host->GetTransform()->GetChild(1)->GetSceneObject()->Name(), "fx_fire(Clone)");

  // An element the list lacks leaves the trail white and adds nothing.
  engine::SceneObject* other = engine::SceneObject::Create("other");
  other->SetActive(false);
  auto* bare = other->AddComponent<ElementTrail>();
  bare->_TRAIL_TEMPLATE = trailTemplate;
  bare->_ELEMENT_INFO.clear();
  other->GetTransform()->SetParent(hero->GetTransform(), false);
  other->SetActive(true);
  Step();
  // Only the trail was added. With an empty list there is no entry to take a colour or an extra
  // effect from, and the trail keeps white.
  EXPECT_EQ(other->GetTransform()->ChildCount(), 1);
  for (auto* trail : other->GetComponentsInChildren<platform::WeaponTrail>(true))
    EXPECT_EQ(trail->Color(), engine::Color::white);
}

}  // namespace
}  // namespace Battle::Effect
