/*
 * Checks what renderers of different kinds share: material slots, bounds, sorting order and the
 * enabled flag, and how these survive copying and templates. The main distinction is between a
 * shared material, which the test owns and several renderers may use, and an instance, which a
 * renderer makes on request and which dies with it. Asking for an instance changes the renderer,
 * because the copy replaces the shared material in its slot.
 */
#include "engine/rendering/Renderer.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/rendering/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class RendererTest : public testing::EngineTest {};

TEST_F(RendererTest, InstancesAreMadeOncePerSlotAndLeaveTheSharedMaterialAlone) {
  Material body(Shader::Create("Toon"));
  body.SetName("Body");
  body.SetColor("_Color", Color::white);
  Material face;
  face.SetName("Face");
  SceneObject* chara = SceneObject::Create("chara");
  auto* renderer = chara->AddComponent<MeshRenderer>();
  renderer->SetSharedMaterials({&body, &face});

  // The first request copies the material of slot 0 and puts the copy in its place. Colour changes
  // on the instance therefore leave body white.
  Material* instance = renderer->GetMaterial();
  ASSERT_NE(instance, nullptr);
  EXPECT_NE(instance, &body);
  EXPECT_EQ(instance->Name(), "Body (Instance)");
  EXPECT_EQ(renderer->SharedMaterial(), instance);  // the copy now sits in the slot
  EXPECT_EQ(renderer->GetMaterial(), instance);     // and is not copied again
  instance->SetColor("_Color", Color::red);
  EXPECT_EQ(body.GetMainColor(), Color::white);

  // Slot 0 already holds an instance and keeps it; only the face slot is copied now, which makes 2
  // instances rather than 3.
  const std::vector<Material*> all = renderer->GetMaterials();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], instance);
  EXPECT_EQ(all[1]->Name(), "Face (Instance)");
  EXPECT_EQ(renderer->InstanceCount(), 2u);

  // The Ref turns false once its material is gone, so the end of the instance can be observed
  // without touching freed memory.
  Ref<Material> held(instance);
  DestroyImmediate(chara);
  Step();
  EXPECT_FALSE(held);  // instances die with their renderer's memory, at the end of the frame
}

TEST_F(RendererTest, AnEmptySlotHasNoInstance) {
  SceneObject* object = SceneObject::Create("prop");
  auto* renderer = object->AddComponent<MeshRenderer>();
  EXPECT_EQ(renderer->GetMaterial(), nullptr);
  renderer->SetSharedMaterials({nullptr});
  // A null slot stays in the list as null, so positions in the result still match the slots.
  EXPECT_EQ(renderer->GetMaterials(), (std::vector<Material*>{nullptr}));
}

TEST_F(RendererTest, RenderersOfEveryKindAreFoundInInactiveChildren) {
  SceneObject* root = SceneObject::Create("model");
  SceneObject* body = SceneObject::Create("body");
  SceneObject* weapon = SceneObject::Create("weapon");
  body->GetTransform()->SetParent(root->GetTransform());
  weapon->GetTransform()->SetParent(root->GetTransform());
  body->AddComponent<SkinnedMeshRenderer>();
  weapon->AddComponent<MeshRenderer>();
  weapon->SetActive(false);

  // The base type finds both kinds of renderer. The weapon is left out only because its object is
  // inactive, and passing true brings it in.
  EXPECT_EQ(root->GetComponentsInChildren<Renderer>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Renderer>(true).size(), 2u);
}

TEST_F(RendererTest, WorldBoundsFollowTheTransformUnlessSet) {
  SceneObject* object = SceneObject::Create("prop");
  object->GetTransform()->SetPosition({10, 0, 0});
  object->GetTransform()->SetLocalScale({2, 2, 2});
  auto* renderer = object->AddComponent<MeshRenderer>();
  renderer->SetLocalBounds(Bounds({0, 1, 0}, {1, 2, 1}));
  // Scale, then position: the centre is (0, 1, 0) * 2 + (10, 0, 0) = (10, 2, 0), and the size
  // doubles to (2, 4, 2).
  EXPECT_EQ(renderer->GetBounds(), Bounds({10, 2, 0}, {2, 4, 2}));
  // Bounds set by hand are in world space and replace the computed ones, so position and scale no
  // longer matter until ResetBounds.
  renderer->SetBounds(Bounds({0, 0, 0}, {1, 1, 1}));
  EXPECT_EQ(renderer->GetBounds(), Bounds({0, 0, 0}, {1, 1, 1}));
  renderer->ResetBounds();
  EXPECT_EQ(renderer->GetBounds().Center(), Vector3(10, 2, 0));
}

TEST_F(RendererTest, CopiesKeepMaterialsSortingAndRootBone) {
  Material shared;
  SceneObject* root = SceneObject::Create("chara");
  SceneObject* hips = SceneObject::Create("J_Hips");
  hips->GetTransform()->SetParent(root->GetTransform());
  auto* renderer = root->AddComponent<SkinnedMeshRenderer>();
  renderer->SetSharedMaterial(&shared);
  renderer->SetSortingOrder(7);
  renderer->SetRootBone(hips->GetTransform());
  renderer->SetEnabled(false);
  // Setting index 2 alone is allowed; the lower indices that were not set read as 0.
  renderer->SetBlendShapeWeight(2, 40);

  SceneObject* copy = Instantiate(root);
  auto* copied = copy->GetComponent<SkinnedMeshRenderer>();
  // The material lies outside the copied tree, so both renderers point at the same one.
  EXPECT_EQ(copied->SharedMaterial(), &shared);
  EXPECT_EQ(copied->SortingOrder(), 7);
  EXPECT_FALSE(copied->Enabled());
  // The root bone lies inside the copied tree, so the reference must move to the copy's own child.
  // Otherwise the copy would follow the original's hips.
  EXPECT_EQ(copied->RootBone(), copy->GetTransform()->GetChild(0));
  EXPECT_EQ(renderer->GetBlendShapeWeight(2), 40.0F);
  EXPECT_EQ(renderer->GetBlendShapeWeight(0), 0.0F);
}

TEST_F(RendererTest, SpriteRenderersKeepTheirColourSpriteAndOrderFromTemplates) {
  Sprite star("star", 32, 32);
  SceneObject* fresh = SceneObject::Create("fresh");
  auto* plain = fresh->AddComponent<SpriteRenderer>();
  EXPECT_EQ(plain->GetColor(), Color::white);
  EXPECT_EQ(plain->GetSprite(), nullptr);
  plain->SetSprite(&star);
  plain->SetColor(Color(1, 0, 0, 0.5F));
  plain->SetSortingOrder(4);

  // The colour is an array of red, green, blue and alpha. Both fields differ from the defaults, so
  // reading them back shows that they were applied.
  SceneObject* root = Templates::FromJson(nlohmann::json::parse(R"({
      "name": "Mark", "components": [{"type": "engine.SpriteRenderer",
        "fields": {"color": [0, 1, 0, 0.25], "sortingOrder": 3}}]})"),
                                          "test");
  ASSERT_NE(root, nullptr);
  auto* read = Instantiate(root)->GetComponent<SpriteRenderer>();
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetColor(), Color(0, 1, 0, 0.25F));
  EXPECT_EQ(read->SortingOrder(), 3);

  // Copies an object built in code, without a template. The sprite is passed on as the same
  // pointer, while colour and order are carried over as values.
  auto* copied = Instantiate(fresh)->GetComponent<SpriteRenderer>();
  EXPECT_EQ(copied->GetSprite(), &star);
  EXPECT_EQ(copied->GetColor(), Color(1, 0, 0, 0.5F));
  EXPECT_EQ(copied->SortingOrder(), 4);
}

}  // namespace
}  // namespace engine
