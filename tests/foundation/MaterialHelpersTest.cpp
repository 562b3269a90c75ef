#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "engine/Reissue.h"
#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Shader.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/rendering/LightEffect.h"
#include "ui/OutLineBurstUtility.h"
#include "foundation/rendering/UIBlur.h"
#include "ui/OutlineBurst.h"
#include "foundation/rendering/MaterialColorAnimation.h"
#include "battle/resources/MaterialShaderAutoReference.h"
#include "foundation/rendering/MaterialUVScroll.h"
#include "foundation/rendering/ShaderDefines.h"
#include "foundation/rendering/SkinMesh.h"
#include "foundation/rendering/UVScroll.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::Shader;
using engine::Transform;

class MaterialHelpersTest : public engine::testing::EngineTest {
 protected:
  static Transform* Child(Transform* parent, const char* name) {
    SceneObject* o = SceneObject::Create(name);
    o->GetTransform()->SetParent(parent);
    return o->GetTransform();
  }
};

TEST_F(MaterialHelpersTest, ColorAnimationRunsFromWhiteToRedAndStops) {
  Material material;
  auto* animation = SceneObject::Create("fx")->AddComponent<foundation::MaterialColorAnimation>();
  animation->_MATERIAL = &material;
  Step();
  EXPECT_EQ(material.GetMainColor(), Color::white);
  Step(70);
  EXPECT_EQ(material.GetMainColor(), Color::red);
  EXPECT_EQ(animation->RunningRoutineCount(), 0u);
}

TEST_F(MaterialHelpersTest, UVScrollRepeatsWithinOneTextureWidth) {
  Material material;
  auto* scroll = SceneObject::Create("sky")->AddComponent<foundation::UVScroll>();
  scroll->_material = &material;
  scroll->_MoveXPerSecond = 0.25F;
  scroll->_IsRepeat = true;
  for (int i = 0; i < 20; ++i) {
    Step(1, 0.25F);
    EXPECT_GE(scroll->_offset.x, 0.0F);
    EXPECT_LT(scroll->_offset.x, 1.0F);
  }
  EXPECT_NEAR(scroll->_offset.x, 0.25F, 1e-4);  // 5 s at a quarter per second, wrapped
  EXPECT_EQ(material.MainTextureOffset(), scroll->_offset);
  EXPECT_EQ(scroll->_offset.y, 0.0F);

  auto* mainScroll = SceneObject::Create("water")->AddComponent<foundation::MaterialUVScroll>();
  mainScroll->_MATERIAL = &material;
  Step(4, 0.25F);  // one step a frame from its first, unwrapped
  EXPECT_NEAR(material.MainTextureOffset().x, 0.1F, 1e-5);
  Step(40, 0.25F);
  EXPECT_NEAR(material.MainTextureOffset().y, 1.1F, 1e-4);
}

TEST_F(MaterialHelpersTest, ShaderDefinesSetGlobalsByTable) {
  foundation::ShaderDefines::SetGlobalFloat(foundation::ShaderDefines::FloatID::_RimPower, 0.8F);
  foundation::ShaderDefines::SetGlobalColor(foundation::ShaderDefines::ColorID::_IndirectCol, Color::blue);
  foundation::ShaderDefines::SetGlobalFloat(foundation::ShaderDefines::FloatID::_Length, 9);
  EXPECT_EQ(Shader::GetGlobalFloat("_RimPower"), 0.8F);
  EXPECT_EQ(Shader::GetGlobalColor("_IndirectCol"), Color::blue);
  EXPECT_EQ(Shader::GetGlobalFloat("_Length"), 0.0F);
}

TEST_F(MaterialHelpersTest, BonesAreReboundByNameWithTheOldOnesKeptWhenMissing) {
  Transform* oldRoot = SceneObject::Create("old")->GetTransform();
  Transform* oldHips = Child(oldRoot, "J_Hips");
  Transform* oldTail = Child(oldRoot, "J_Tail");
  Transform* skeleton = SceneObject::Create("skeleton")->GetTransform();
  Transform* hips = Child(skeleton, "Chara_J_Hips");
  auto* body = SceneObject::Create("body")->AddComponent<engine::SkinnedMeshRenderer>();
  auto* hair = SceneObject::Create("hair")->AddComponent<engine::SkinnedMeshRenderer>();
  body->SetBones({oldHips, oldTail});
  body->SetRootBone(oldHips);
  hair->SetBones({oldHips});
  const std::vector<std::string> added{"J_Wing"};
  foundation::SkinMesh::ChangeBoneMesh({body, hair}, skeleton, &added);
  EXPECT_EQ(body->Bones(), (std::vector<Transform*>{hips, oldTail, nullptr}));
  EXPECT_EQ(hair->Bones(), (std::vector<Transform*>{hips, nullptr}));
  EXPECT_EQ(body->RootBone(), hips);
  foundation::SkinMesh::ChangeBoneMesh({hair}, skeleton);  // no added names
  EXPECT_EQ(hair->Bones().size(), 2u);
}

// A holder checking every frame skips its walk while nothing changes below it, yet still finds a
// renderer that appears later deep down, under an object switched on or moved in, and leaves
// inactive ones alone.
TEST_F(MaterialHelpersTest, AnAutoReferenceCheckingEveryFrameFindsRenderersThatAppearOrWakeBelowIt) {
  Battle::BattleTime::Initialize();
  Shader* registered = Shader::Create("Game/Fx");
  Shader bundled("Game/Fx");
  Material asleepMaterial(&bundled);
  Material deepMaterial(&bundled);
  SceneObject* holder = SceneObject::Create("holder");
  Transform* effect = Child(holder->GetTransform(), "effect");
  Transform* asleep = Child(effect, "asleep");
  asleep->GetSceneObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&asleepMaterial);
  asleep->GetSceneObject()->SetActive(false);
  auto* reference = holder->AddComponent<foundation::MaterialShaderAutoReference>();
  reference->refreshOnUpdate = true;
  Step(3);
  EXPECT_EQ(reference->rendererCount, 0);
  EXPECT_EQ(asleepMaterial.GetShader(), &bundled);

  Transform* deep = Child(Child(effect, "mid"), "deep");
  deep->GetSceneObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&deepMaterial);
  Step();
  EXPECT_EQ(deepMaterial.GetShader(), registered);
  EXPECT_EQ(asleepMaterial.GetShader(), &bundled);
  EXPECT_EQ(reference->rendererCount, 1);

  asleep->GetSceneObject()->SetActive(true);
  Step();
  EXPECT_EQ(asleepMaterial.GetShader(), registered);
  EXPECT_EQ(reference->rendererCount, 2);

  // Moved in from elsewhere, and taken away again below.
  Material movedMaterial(&bundled);
  SceneObject* outside = SceneObject::Create("outside");
  outside->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&movedMaterial);
  Step();
  EXPECT_EQ(reference->rendererCount, 2);
  outside->GetTransform()->SetParent(deep, false);
  Step();
  EXPECT_EQ(movedMaterial.GetShader(), registered);
  EXPECT_EQ(reference->rendererCount, 3);
  engine::DestroyImmediate(asleep->GetSceneObject()->GetComponent<engine::MeshRenderer>());
  Step();
  EXPECT_EQ(reference->rendererCount, 2);
}

// A holder checking every frame is called only once something changed below it, and then finds
// what changed: a renderer added, or moved in after its object took a new identity. Without the
// flag it is called every frame, so that the flag set later is seen at the next frame.
TEST_F(MaterialHelpersTest, AnAutoReferenceWaitsForItsSubtreeToChangeAndSeesTheFlagSetLater) {
  Battle::BattleTime::Initialize();
  Shader* registered = Shader::Create("Game/Fx");
  Shader bundled("Game/Fx");
  Material first(&bundled);
  Material second(&bundled);
  SceneObject* holder = SceneObject::Create("holder");
  auto* reference = holder->AddComponent<foundation::MaterialShaderAutoReference>();
  reference->refreshOnStart = false;
  Step(2);
  EXPECT_FALSE(engine::IsUpdateHookSuspended(*reference, engine::UpdateHook::Update));
  Transform* effect = Child(holder->GetTransform(), "effect");
  effect->GetSceneObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&first);
  Step(2);
  EXPECT_EQ(reference->rendererCount, 0) << "not asked to look";
  EXPECT_EQ(first.GetShader(), &bundled);
  reference->refreshOnUpdate = true;
  Step();
  EXPECT_EQ(first.GetShader(), registered);
  EXPECT_EQ(reference->rendererCount, 1);
  Step();
  EXPECT_TRUE(engine::IsUpdateHookSuspended(*reference, engine::UpdateHook::Update)) << "nothing to look for";
  EXPECT_TRUE(engine::Reissue(*holder));
  Step();
  EXPECT_TRUE(engine::IsUpdateHookSuspended(*reference, engine::UpdateHook::Update));
  SceneObject* outside = SceneObject::Create("outside");
  outside->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&second);
  Step();
  EXPECT_EQ(reference->rendererCount, 1);
  outside->GetTransform()->SetParent(effect, false);
  Step();
  EXPECT_EQ(second.GetShader(), registered);
  EXPECT_EQ(reference->rendererCount, 2);
  EXPECT_TRUE(engine::IsUpdateHookSuspended(*reference, engine::UpdateHook::Update));
}

// More renderers than a walk keeps in place: each is bound at the start, in the walk's order,
// and the ones that come later are bound when the count moves, the handled ones left alone.
TEST_F(MaterialHelpersTest, AnAutoReferenceBindsEveryRendererOfAWideEffect) {
  Battle::BattleTime::Initialize();
  Shader* registered = Shader::Create("Game/Wide");
  Shader bundled("Game/Wide");
  std::vector<std::unique_ptr<Material>> materials;
  SceneObject* holder = SceneObject::Create("holder");
  const auto addRenderer = [&](Transform* parent) {
    materials.push_back(std::make_unique<Material>(&bundled));
    Child(parent, "part")->GetSceneObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(materials.back().get());
  };
  for (int i = 0; i < 11; ++i) addRenderer(holder->GetTransform());
  auto* reference = holder->AddComponent<foundation::MaterialShaderAutoReference>();
  reference->refreshOnUpdate = true;
  Step();
  EXPECT_EQ(reference->rendererCount, 11);
  for (const auto& m : materials) EXPECT_EQ(m->GetShader(), registered);

  for (const auto& m : materials) m->SetShader(&bundled);
  Transform* later = Child(holder->GetTransform(), "later");
  for (int i = 0; i < 10; ++i) addRenderer(later);
  Step();
  EXPECT_EQ(reference->rendererCount, 21);
  for (size_t i = 0; i < materials.size(); ++i)
    EXPECT_EQ(materials[i]->GetShader(), i < 11 ? &bundled : registered) << i;
}

TEST_F(MaterialHelpersTest, AutoReferenceRebindsNewRenderersOnceAndFollowsTheBattleSpeed) {
  Battle::BattleTime::Initialize();
  Shader appShader("Game/Toon");
  Shader* registered = Shader::Create("Game/Toon");
  Shader bundled("Game/Toon");
  Material material(&bundled);
  SceneObject* model = SceneObject::Create("model");
  model->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material);
  auto* particles = model->AddComponent<engine::ParticleSystem>();
  auto* animator = model->AddComponent<engine::Animator>();
  auto* reference = model->AddComponent<foundation::MaterialShaderAutoReference>();
  Step();
  EXPECT_EQ(material.GetShader(), registered);
  EXPECT_EQ(reference->rendererCount, 1);

  material.SetShader(&bundled);
  reference->Refresh();  // same count: nothing
  EXPECT_EQ(material.GetShader(), &bundled);
  Material second(&bundled);
  Transform* weapon = Child(model->GetTransform(), "weapon");
  weapon->GetSceneObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&second);
  reference->Refresh();
  EXPECT_EQ(second.GetShader(), registered);
  EXPECT_EQ(material.GetShader(), &bundled);  // handled before: left alone
  EXPECT_EQ(reference->rendererCount, 2);

  Battle::BattleTime::SetBattleSpeed(2);
  Step();
  EXPECT_EQ(particles->SimulationSpeed(), 2.0F);
  EXPECT_EQ(animator->Speed(), 2.0F);
  engine::DestroyImmediate(reference);
  Battle::BattleTime::SetBattleSpeed(1);
  Step();
  EXPECT_EQ(animator->Speed(), 2.0F);  // unsubscribed
}

// At its start an auto reference puts every live particle system and animator on an active
// object from its own down at the battle speed, whether it rebinds renderers or not.
TEST_F(MaterialHelpersTest, AnAutoReferenceStartsTheParticlesAndAnimatorsBelowItAtTheBattleSpeed) {
  Battle::BattleTime::Initialize();
  for (const bool refreshOnStart : {true, false}) {
    Battle::BattleTime::SetBattleSpeed(2);
    SceneObject* holder = SceneObject::Create("holder");
    auto* own = holder->AddComponent<engine::ParticleSystem>();
    SceneObject* effect = Child(holder->GetTransform(), "effect")->GetSceneObject();
    Material material(nullptr);
    effect->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material);
    auto* particles = effect->AddComponent<engine::ParticleSystem>();
    SceneObject* deeper = Child(effect->GetTransform(), "deeper")->GetSceneObject();
    auto* animator = deeper->AddComponent<engine::Animator>();
    deeper->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(&material);  // with the animator
    SceneObject* asleep = Child(effect->GetTransform(), "asleep")->GetSceneObject();
    auto* sleeping = asleep->AddComponent<engine::ParticleSystem>();
    auto* sleepingAnimator = asleep->AddComponent<engine::Animator>();
    asleep->SetActive(false);
    auto* reference = holder->AddComponent<foundation::MaterialShaderAutoReference>();
    reference->refreshOnStart = refreshOnStart;
    Step();
    EXPECT_EQ(own->SimulationSpeed(), 2.0F) << refreshOnStart;
    EXPECT_EQ(particles->SimulationSpeed(), 2.0F) << refreshOnStart;
    EXPECT_EQ(animator->Speed(), 2.0F) << refreshOnStart;
    EXPECT_EQ(sleeping->SimulationSpeed(), 1.0F) << refreshOnStart;
    EXPECT_EQ(sleepingAnimator->Speed(), 1.0F) << refreshOnStart;
    EXPECT_EQ(reference->rendererCount, refreshOnStart ? 2 : 0);
    engine::DestroyImmediate(holder);
    Battle::BattleTime::SetBattleSpeed(1);
  }
}

// Behaviours of as many kinds as asked, to walk past.
template <int N>
class Filler : public engine::Behaviour {};

template <int... N>
void AddFillers(SceneObject* o, std::integer_sequence<int, N...>) {
  (o->AddComponent<Filler<N>>(), ...);
}

// Among more kinds of component than the walk keeps answers for, each met again after the
// others: every particle system and animator takes the speed at the start and on a change, every
// renderer of each kind is counted, and a renderer's neighbour keeps its own speed.
TEST_F(MaterialHelpersTest, AnAutoReferenceTellsItsPartsApartAmongManyKindsOfComponent) {
  Battle::BattleTime::Initialize();
  Battle::BattleTime::SetBattleSpeed(1.5F);
  Step();
  SceneObject* holder = SceneObject::Create("holder");
  std::vector<engine::ParticleSystem*> particles;
  std::vector<engine::Animator*> animators;
  Material material(nullptr);
  for (int round = 0; round < 3; ++round) {
    SceneObject* part = Child(holder->GetTransform(), "part")->GetSceneObject();
    AddFillers(part, std::make_integer_sequence<int, 20>{});
    part->AddComponent<engine::LineRenderer>()->SetSharedMaterial(&material);
    particles.push_back(part->AddComponent<engine::ParticleSystem>());
    part->AddComponent<engine::SpriteRenderer>()->SetSharedMaterial(&material);
    SceneObject* deeper = Child(part->GetTransform(), "deeper")->GetSceneObject();
    AddFillers(deeper, std::make_integer_sequence<int, 7>{});
    deeper->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material);
    animators.push_back(deeper->AddComponent<engine::Animator>());
    deeper->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(&material);
  }
  auto* reference = holder->AddComponent<foundation::MaterialShaderAutoReference>();
  Step();
  EXPECT_EQ(reference->rendererCount, 12);
  for (float expected : {1.5F, 3.0F}) {
    for (auto* p : particles) EXPECT_EQ(p->SimulationSpeed(), expected);
    for (auto* a : animators) EXPECT_EQ(a->Speed(), expected);
    Battle::BattleTime::SetBattleSpeed(3.0F);
    Step();
  }
  // Counted again among the same kinds once the subtree changes: a part that comes, a renderer
  // that goes, and one switched off with its object.
  reference->refreshOnUpdate = true;
  SceneObject* late = Child(holder->GetTransform(), "late")->GetSceneObject();
  AddFillers(late, std::make_integer_sequence<int, 12>{});
  auto* lateLine = late->AddComponent<engine::LineRenderer>();
  lateLine->SetSharedMaterial(&material);
  late->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterial(&material);
  Step();
  EXPECT_EQ(reference->rendererCount, 14);
  engine::DestroyImmediate(lateLine);
  Step();
  EXPECT_EQ(reference->rendererCount, 13);
  late->SetActive(false);
  Step();
  EXPECT_EQ(reference->rendererCount, 12);
  engine::DestroyImmediate(holder);
  Battle::BattleTime::SetBattleSpeed(1);
  Step();
}

// The handled renderers' ids form a set, whether they sit in place or past the first few:
// each is kept once, and only ids added are found.
TEST(MaterialShaderAutoReferenceIdsTest, EachIdIsKeptOnceWhereverItFalls) {
  foundation::MaterialShaderAutoReference::RendererIds ids;
  std::set<int32_t> expected;
  EXPECT_TRUE(ids.empty());
  for (int32_t id : {7, -3, 7, 42, 0, 19, -3, 5, 100, 19, 2, 42, -40, 64, 6, 1}) {
    ASSERT_EQ(ids.insert(id), !expected.contains(id)) << id;
    expected.insert(id);
    ASSERT_EQ(ids.size(), expected.size()) << id;
    for (int32_t probe = -41; probe <= 101; ++probe) ASSERT_EQ(ids.contains(probe), expected.contains(probe)) << probe;
  }
}

TEST_F(MaterialHelpersTest, LightEffectAttachesOnceItsAnchorExists) {
  SceneObject* fx = SceneObject::Create("light");
  fx->GetTransform()->SetLocalPosition({1, 2, 3});
  auto* effect = fx->AddComponent<foundation::LightEffect>();
  Step();
  EXPECT_FALSE(effect->isInstantiated);
  SceneObject* anchor = SceneObject::Create("anchor");
  anchor->SetTag("LightEffect");
  anchor->GetTransform()->SetPosition({10, 0, 0});
  Step();
  EXPECT_TRUE(effect->isInstantiated);
  EXPECT_EQ(fx->GetTransform()->Parent(), anchor->GetTransform());
  EXPECT_EQ(fx->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 3));
}

}  // namespace

namespace {

TEST_F(MaterialHelpersTest, UIBlurDrivesTheStrengthOfItsGraphicsMaterial) {
  Material material;
  SceneObject* object = SceneObject::Create("blur");
  object->SetActive(false);
  object->AddComponent<engine::Image>()->SetMaterial(&material);
  auto* blur = object->AddComponent<BaseSystem::Shaders::UIBlur>();
  object->SetActive(true);  // wakes: takes the graphic's material
  ASSERT_EQ(blur->material(), &material);
  blur->SetStrength(0.6F);
  EXPECT_EQ(material.GetFloat("_Strength"), 0.6F);
  blur->SetStrengthValue(0.1F);
  EXPECT_EQ(blur->strength(), 0.1F);
  EXPECT_EQ(material.GetFloat("_Strength"), 0.6F);
}

TEST_F(MaterialHelpersTest, OutlineLooksGoToTheFirstActiveEffectBelow) {
  SceneObject* tab = SceneObject::Create("tab");
  SceneObject* hidden = SceneObject::Create("hidden");
  SceneObject* label = SceneObject::Create("label");
  hidden->GetTransform()->SetParent(tab->GetTransform());
  label->GetTransform()->SetParent(tab->GetTransform());
  auto* hiddenEffect = hidden->AddComponent<BaseSystem::UI::OutlineBurst>();
  auto* labelEffect = label->AddComponent<BaseSystem::UI::OutlineBurst>();
  hidden->SetActive(false);
  foundation::OutLineBurstUtility::SetTextEffectColorInSelf(tab->GetTransform(), foundation::OutLineBurstUtility::TabOn);
  EXPECT_EQ(labelEffect->effectParam.size(), 1u);  // no effect of its own: nothing changed
  foundation::OutLineBurstUtility::SetTextEffectColorInChildren(tab->GetTransform(), "NoSuchLook");
  EXPECT_TRUE(labelEffect->effectParam.empty());
  EXPECT_EQ(hiddenEffect->effectParam.size(), 1u);
}

}  // namespace

namespace {

// Puts a renderer below `holder` from its Start or from its first Update.
class RendererPlacer : public engine::Behaviour {
 public:
  Transform* holder = nullptr;
  Material* material = nullptr;
  bool fromStart = true;

 protected:
  void Start() override {
    if (fromStart) Place();
  }
  void Update() override {
    if (!fromStart && !placed_) Place();
  }

 private:
  void Place() {
    placed_ = true;
    SceneObject* o = SceneObject::Create("placed");
    o->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    o->GetTransform()->SetParent(holder, false);
  }
  bool placed_ = false;
};

// A holder checking every frame counts what its subtree holds whenever the change came after
// its start: from a start run in the same batch after its own (counted at its first Update, in
// that frame), from an update after its own (counted the next frame), or not at all (it waits).
TEST_F(MaterialHelpersTest, AnAutoReferenceCountsWhatChangedBelowItBetweenItsStartAndItsUpdates) {
  struct Course {
    const char* name;
    bool place;
    bool fromStart;
    int afterFirstFrame;
    int afterSecondFrame;
  };
  const Course courses[] = {{"placed by a later start", true, true, 1, 1},
                            {"placed by a later update", true, false, 0, 1},
                            {"nothing placed", false, true, 0, 0}};
  for (const Course& course : courses) {
    SetUp();
    Battle::BattleTime::Initialize();
    Shader* registered = Shader::Create("Game/Fx");
    Shader bundled("Game/Fx");
    Material material(&bundled);
    SceneObject* holder = SceneObject::Create("holder");
    auto* reference = holder->AddComponent<foundation::MaterialShaderAutoReference>();
    reference->refreshOnUpdate = true;
    if (course.place) {
      auto* placer = SceneObject::Create("placer")->AddComponent<RendererPlacer>();
      placer->holder = holder->GetTransform();
      placer->material = &material;
      placer->fromStart = course.fromStart;
    }
    Step();
    EXPECT_EQ(reference->rendererCount, course.afterFirstFrame) << course.name;
    Step();
    EXPECT_EQ(reference->rendererCount, course.afterSecondFrame) << course.name;
    EXPECT_EQ(material.GetShader(), course.place ? registered : &bundled) << course.name;
    EXPECT_TRUE(engine::IsUpdateHookSuspended(*reference, engine::UpdateHook::Update)) << course.name;
    Step(2);
    EXPECT_EQ(reference->rendererCount, course.afterSecondFrame) << course.name;
  }
}

}  // namespace
