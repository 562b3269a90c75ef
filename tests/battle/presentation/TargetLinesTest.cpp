// Target lines from the characters' necks to their targets' heads, hiding actors by layer, and the
// renderer options by what an object is.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/flow/SystemParameter.h"
#include "battle/presentation/HideUtility.h"
#include "battle/presentation/MeshRendererUtility.h"
#include "battle/presentation/TargetLineManager.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/BattleLauncher.h"
#include "engine/LayerMask.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle {
namespace {

using engine::SceneObject;
using GameDefine::PhysicsElementType;

// Three colours that cannot be confused, so reading a line's colour tells which case was chosen.
// The template lists them in this order: even, weak, strong.
const engine::Color kEven{1, 1, 1, 1};
const engine::Color kWeak{0, 0, 1, 1};
const engine::Color kStrong{1, 0, 0, 1};

// Parents without keeping the world position, so the given point is an offset from the parent.
engine::Transform* Child(engine::Transform* parent, const char* name, engine::Vector3 at) {
  auto* o = SceneObject::Create(name);
  o->GetTransform()->SetParent(parent, false);
  o->GetTransform()->SetLocalPosition(at);
  return o->GetTransform();
}

// Builds a line template and registers it in the settings, so that the manager can make real lines
// for the actors of each test.
class TargetLinesTest : public testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    SystemParameter::SetAttackSituationFactors({1.0f, 1.5f, 0.5f});
    // Both switches are static and outlive a test, so they are set here instead of being taken as
    // the last test left them.
    TargetLineManager::SetTargetLinesActive(true);
    TargetLineManager::ShowTargetLines(true);
    material = std::make_unique<engine::Material>();
    SceneObject* line = SceneObject::CreateTemplate("TargetLine");
    auto* renderer = line->AddComponent<engine::LineRenderer>();
    renderer->SetSharedMaterial(material.get());
    auto* bezier = line->AddComponent<foundation::Bezier>();
    bezier->lineRenderer = renderer;
    bezier->colors = {kEven, kWeak, kStrong};
    // These are offsets, not points: the first is added to the start of the line and the second to
    // its end.
    bezier->cp1 = {0, 1, 0};
    bezier->cp2 = {0, 2, 0};
    // The manager finds the template in this slot of the settings instance, so the slot is filled
    // before the instance is registered.
    settings._LAUNCHER_TEMPLATE[static_cast<size_t>(BattleLauncher::TemplateType::TargetLine)] = line;
    BattleAssetBundleSettings::SetInstance(&settings);
  }
  void TearDown() override {
    // The instance is a pointer to a member of this fixture, so it is withdrawn before the fixture
    // goes away.
    BattleAssetBundleSettings::SetInstance(nullptr);
    ActorFixture::TearDown();
  }

  // A character on the player's side with a neck 1.5 above its root, where its line begins.
  Actor* Hero(const char* name, PhysicsElementType weapon) {
    ActorData data = Data(ActorType::NonPlayer, name);
    data.physicsElementType = weapon;
    Actor* a = Make(data);
    Child(a->GetTransform(), "joint_Neck", {0, 1.5f, 0});
    return a;
  }
  // Stands at x = 10 with a body raised by 1. The neck ends up at height 1 + 1 = 2 and the head at
  // 1 + 2 = 3. The neck is created first, so a search that simply took the first match among the
  // children would stop at the wrong joint.
  Actor* Enemy(const char* name, PhysicsElementType weapon) {
    ActorData data = Data(ActorType::Zako, name);
    data.physicsElementType = weapon;
    Actor* e = Make(data);
    e->GetTransform()->SetPosition({10, 0, 0});
    engine::Transform* body = Child(e->GetTransform(), "body", {0, 1, 0});
    Child(body, "neck", {0, 1, 0});
    Child(body, "enemy_joint_Head", {0, 2, 0});
    return e;
  }
  // Gives null while the actor has no line component, so tests for an absent line must check it
  // before going on.
  static ActorTargetLine* Line(Actor* a) { return a->GetSceneObject()->GetComponent<ActorTargetLine>(); }
  static foundation::Bezier* Curve(Actor* a) { return Line(a)->targetLine->GetComponent<foundation::Bezier>(); }
  // Reads the colour from the line's own renderer, where the manager writes it.
  static engine::Color Colour(Actor* a) {
    return Curve(a)->lineRenderer->GetMaterial()->GetColor(TargetLineManager::kColorProperty);
  }

  std::unique_ptr<engine::Material> material;
  BattleAssetBundleSettings settings;
};

TEST_F(TargetLinesTest, ALineRunsFromTheNeckToTheHeadColouredByTheAdvantage) {
  Actor* hero = Hero("hero", PhysicsElementType::Slash);
  Actor* goblin = Enemy("goblin", PhysicsElementType::Crush);
  hero->SetTarget(goblin, true);
  // Setting a target draws nothing by itself; lines are made and refreshed in this call.
  TargetLineManager::UpdateTargetLines();

  ActorTargetLine* line = Line(hero);
  ASSERT_TRUE(line && line->targetLine);
  EXPECT_EQ(line->targetLine->Name(), "target_line_Actor (hero)");
  EXPECT_EQ(line->lineTargetObject->GetSceneObject()->Name(), "enemy_joint_Head")
      << "\"head\" is searched before \"neck\", by containing";
  // Slash against Crush is the strong case; the next test uses Penetration for the weak one.
  EXPECT_EQ(Colour(hero), kStrong);
  const auto& points = Curve(hero)->controlPoints;
  ASSERT_EQ(points.size(), 4u);
  // The curve starts at the neck, height 1.5, and its first control point is 1.5 + 1 = 2.5. It
  // ends at the head, height 3, with the second control point at 3 + 2 = 5, both at x = 10.
  EXPECT_EQ(points[0], (engine::Vector3{0, 1.5f, 0}));
  EXPECT_EQ(points[1], (engine::Vector3{0, 2.5f, 0}));
  EXPECT_EQ(points[2], (engine::Vector3{10, 5, 0}));
  EXPECT_EQ(points[3], (engine::Vector3{10, 3, 0}));
}

TEST_F(TargetLinesTest, OnlyAChangedTargetRecolours) {
  Actor* hero = Hero("hero", PhysicsElementType::Slash);
  Actor* strong = Enemy("strong", PhysicsElementType::Crush);
  Actor* weak = Enemy("weak", PhysicsElementType::Penetration);
  hero->SetTarget(strong, true);
  TargetLineManager::UpdateTargetLines();
  ASSERT_EQ(Colour(hero), kStrong);

  // The same target keeps its colour even when something else repainted the line.
  Curve(hero)->lineRenderer->GetMaterial()->SetColor(TargetLineManager::kColorProperty, kEven);
  TargetLineManager::UpdateTargetLines();
  // The colour painted from outside serves as a marker: had the refresh worked the colour out
  // again, the line would be back to strong.
  EXPECT_EQ(Colour(hero), kEven);

  hero->SetTarget(weak, true);
  TargetLineManager::UpdateTargetLines();
  EXPECT_EQ(Colour(hero), kWeak);
  // The line remembers the target it was last coloured for, and a difference from the current one
  // is what brings on a new colour.
  EXPECT_EQ(Line(hero)->lastTargetForLine.Get(), weak);
}

TEST_F(TargetLinesTest, AStunnedCharactersLineIsSwitchedOffButItsObjectStaysActive) {
  Actor* hero = Hero("hero", PhysicsElementType::Slash);
  hero->SetTarget(Enemy("goblin", PhysicsElementType::Slash), true);
  TargetLineManager::UpdateTargetLines();
  // Stun switches off the curve and its renderer, while the object's active flag is left to the
  // show and hide calls. Keeping the two apart lets either change without undoing the other.
  hero->status()->SetStatusAilments(StatusAilments::Stun);
  TargetLineManager::UpdateTargetLines();
  EXPECT_TRUE(Line(hero)->targetLine->ActiveSelf());
  EXPECT_FALSE(Curve(hero)->Enabled());
  EXPECT_FALSE(Curve(hero)->lineRenderer->Enabled());

  hero->status()->SetStatusAilments(StatusAilments::None);
  // The refresh also turns the parts back on, so the end of a stun needs no call of its own.
  TargetLineManager::UpdateTargetLines();
  EXPECT_TRUE(Curve(hero)->Enabled());
  EXPECT_TRUE(Curve(hero)->lineRenderer->Enabled());
}

TEST_F(TargetLinesTest, HiddenLinesStayHiddenThroughARefreshAndComeBackShown) {
  Actor* hero = Hero("hero", PhysicsElementType::Slash);
  hero->SetTarget(Enemy("goblin", PhysicsElementType::Slash), true);
  TargetLineManager::UpdateTargetLines();
  // Hiding clears the object's active flag, which a refresh does not set again; otherwise the next
  // frame's refresh would bring hidden lines back.
  TargetLineManager::ShowTargetLines(false);
  TargetLineManager::UpdateTargetLines();
  EXPECT_FALSE(Line(hero)->targetLine->ActiveSelf()) << "a refresh only switches the line's parts on";
  EXPECT_TRUE(Curve(hero)->Enabled());
  TargetLineManager::ShowTargetLines(true);
  EXPECT_TRUE(Line(hero)->targetLine->ActiveSelf());

  // A second switch above the first: while it is off, a request to show has no visible effect.
  // Turning it on brings the line back at once, without a refresh, because showing is still
  // wanted.
  TargetLineManager::SetTargetLinesActive(false);
  EXPECT_FALSE(Line(hero)->targetLine->ActiveSelf());
  TargetLineManager::ShowTargetLines(true);
  EXPECT_FALSE(Line(hero)->targetLine->ActiveSelf()) << "nothing is shown while lines are off";
  TargetLineManager::SetTargetLinesActive(true);
  EXPECT_TRUE(Line(hero)->targetLine->ActiveSelf());
}

TEST_F(TargetLinesTest, NoLineIsMadeWithoutAnEnemyTargetAndAHeadlessTargetEndsAtItsRoot) {
  Actor* hero = Hero("hero", PhysicsElementType::Slash);
  Actor* friendTarget = Hero("friend", PhysicsElementType::Slash);
  hero->SetTarget(friendTarget, true);
  TargetLineManager::UpdateTargetLines();
  // Passes both when the component was never added and when it exists but holds no line.
  EXPECT_FALSE(Line(hero) && Line(hero)->targetLine);

  Actor* blob = Make(Data(ActorType::Zako, "blob"));
  // With no head or neck among its children, the target's root serves as the end, so the result is
  // still a usable transform.
  EXPECT_EQ(TargetLineManager::FindLineEnd(*blob), blob->GetTransform());
}

class HideUtilityTest : public testing::ActorFixture {};

TEST_F(HideUtilityTest, ActorsMoveWholeToHideAndBackUnlessTheyAreDead) {
  const int hide = engine::LayerMask::NameToLayer("Hide");
  Actor* a = Make(Data(ActorType::NonPlayer, "a"));
  // A child object shows that the layer change reaches the whole actor and not just its root.
  engine::Transform* part = Child(a->GetTransform(), "part", {});
  HideUtility::HideActor(a);
  EXPECT_EQ(a->GetSceneObject()->Layer(), hide);
  EXPECT_EQ(part->GetSceneObject()->Layer(), hide);
  HideUtility::ShowActors(std::vector<Actor*>{a});
  EXPECT_EQ(part->GetSceneObject()->Layer(), 0);

  // Already hidden: its parts on other layers are left as they are.
  part->GetSceneObject()->SetLayer(5);
  a->GetSceneObject()->SetLayer(hide);
  HideUtility::HideActor(a);
  // The root's layer decides whether the actor counts as hidden. Had the call gone on to the
  // children, the part would have lost layer 5.
  EXPECT_EQ(part->GetSceneObject()->Layer(), 5);
}

TEST_F(HideUtilityTest, ADeadActorIsShownOnlyWhenForced) {
  const int hide = engine::LayerMask::NameToLayer("Hide");
  Actor* a = Make(Data(ActorType::NonPlayer, "a"));
  ToIdle();
  // The step after this lets the state machine settle in the dead state before the layers are
  // tried.
  a->stateMachine()->SetState(ActorState::Dead);
  Step();
  HideUtility::HideActor(a);
  // Without force the call leaves a dead actor on the hide layer; passing true overrides that
  // check.
  HideUtility::ShowActor(a, false);
  EXPECT_EQ(a->GetSceneObject()->Layer(), hide);
  HideUtility::ShowActor(a, true);
  EXPECT_EQ(a->GetSceneObject()->Layer(), 0);
}

class MeshRendererUtilityTest : public engine::testing::EngineTest {};

TEST_F(MeshRendererUtilityTest, OptionsByTypeReachInactiveRenderersAndSkinnedMotionVectors) {
  using T = MeshRendererUtility::OptimizeType;
  struct Case {
    T type;
    engine::ShadowCastingMode cast;
    bool receives;  // starting from receiving
  };
  // Receiving is on to begin with, so ReceiveShadowOnly and ReceiveShadowKeep give the same result
  // in this table. The check after the loop tells them apart.
  for (const Case& c : {Case{T::CastShadowOnly, engine::ShadowCastingMode::On, false},
                        Case{T::ReceiveShadowOnly, engine::ShadowCastingMode::Off, true},
                        Case{T::ReceiveShadowKeep, engine::ShadowCastingMode::Off, true},
                        Case{T::NoShadow, engine::ShadowCastingMode::Off, false}}) {
    SceneObject* root = SceneObject::Create("root");
    auto* own = root->AddComponent<engine::MeshRenderer>();
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->GetTransform()->SetParent(root->GetTransform(), false);
    // The child is inactive, so the options reach its renderer only if the search includes
    // inactive objects. Its skinned type brings in the extra motion vector flag.
    hidden->SetActive(false);
    auto* skinned = hidden->AddComponent<engine::SkinnedMeshRenderer>();
    MeshRendererUtility::Optimize(c.type, root);
    for (engine::Renderer* r : std::vector<engine::Renderer*>{own, skinned}) {
      EXPECT_EQ(r->ShadowCasting(), c.cast) << static_cast<int>(c.type);
      EXPECT_EQ(r->ReceiveShadows(), c.receives) << static_cast<int>(c.type);
      // Probes and motion vectors are switched off for every type; the type decides only about
      // shadows.
      EXPECT_EQ(r->GetLightProbeUsage(), engine::LightProbeUsage::Off);
      EXPECT_EQ(r->GetReflectionProbeUsage(), engine::ReflectionProbeUsage::Off);
      EXPECT_EQ(r->GetMotionVectorGenerationMode(), engine::MotionVectorGenerationMode::ForceNoMotion);
    }
    EXPECT_FALSE(skinned->SkinnedMotionVectors());
  }
  // Keep means keep: a renderer that did not receive still does not.
  SceneObject* stage = SceneObject::Create("stage");
  auto* ground = stage->AddComponent<engine::MeshRenderer>();
  // Starts from not receiving, the one state in which keeping the flag differs from turning it on.
  ground->SetReceiveShadows(false);
  MeshRendererUtility::Optimize(T::ReceiveShadowKeep, stage);
  EXPECT_FALSE(ground->ReceiveShadows());
}

TEST_F(MeshRendererUtilityTest, BuiltActorModelsCastShadowsAndTakeNone) {
  SceneObject* body = SceneObject::CreateTemplate("Body");
  // The renderer sits on a child of the template, so the options must reach below the root of the
  // built model.
  SceneObject* mesh = SceneObject::CreateTemplate("mesh", body);
  mesh->AddComponent<engine::SkinnedMeshRenderer>();
  ActorModelRecipe recipe;
  recipe.modelTemplate = body;
  auto model = recipe.Make(SceneObject::Create("Actor")->GetTransform(), nullptr);
  ASSERT_NE(model, nullptr);
  // Looks in the built model's top slot, not in the template, and includes inactive objects in the
  // search.
  auto* skinned = model->Slot(ActorModel::ArrayIndex::Top)->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  ASSERT_NE(skinned, nullptr);
  // The same values as the CastShadowOnly row of the table above, here applied while the recipe
  // builds the model.
  EXPECT_EQ(skinned->ShadowCasting(), engine::ShadowCastingMode::On);
  EXPECT_FALSE(skinned->ReceiveShadows());
  EXPECT_FALSE(skinned->SkinnedMotionVectors());
}

}  // namespace
}  // namespace Battle
