/*
 * Builds small skeletons in code, turns them into actor and weapon models, and checks which nodes,
 * bones and components the result holds. Recipe tests start from templates and go through Make,
 * which works on a copy and leaves the template unchanged. The tests of model halves fill an
 * ActorModel's slots directly and call its methods without a recipe. Some effects appear only
 * after a frame, such as the removal of emptied objects and the proxy driving the skeleton root,
 * so those checks follow a Step.
 */
#include <gtest/gtest.h>

#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "chara/lighting/SkinnedMeshCombiner.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/support/EngineTest.h"

namespace {

class ModelRecipeTest : public engine::testing::EngineTest {
 protected:
  static engine::SceneObject* Node(const char* name, engine::SceneObject* parent) {
    return engine::SceneObject::CreateTemplate(name, parent);
  }
  // Root > CHARA_OFFSET > joint_Root > (joint_Neck > headTop), joint_Hand
  static engine::SceneObject* Character(bool withHeadNode) {
    engine::SceneObject* root = Node("Chara", nullptr);
    root->AddComponent<engine::Animator>();
    root->AddComponent<Chara::Lighting::SkinnedMeshCombiner>();
    engine::SceneObject* offset = Node("CHARA_OFFSET", root);
    engine::SceneObject* joint = Node("joint_Root", offset);
    engine::SceneObject* neck = Node("joint_Neck", joint);
    // Leaving this node out makes the neck the remaining head candidate, which the fallback test
    // needs.
    if (withHeadNode) Node("headTop", neck);
    Node("joint_Hand", joint);
    return root;
  }
};

TEST_F(ModelRecipeTest, ActorModelBuildsNodesScaleAndMoveOffset) {
  Battle::ActorModelRecipe recipe;
  recipe.modelTemplate = Character(true);
  // The scale multiplies the body's radius and height, 2 * 1.5 = 3, but leaves depth, flyOffset
  // and allPladationDistance as given. The last one stays 2 and does not become 3.
  recipe.scale = 1.5f;
  recipe.bodyData = {2, 2, 0.3f, 0.1f, 2};
  // No node has this name, so the head has to be found by the fallback search, which reaches
  // headTop here.
  recipe.actorModelHeadName = "no_such_node";
  // A name that isn't found still takes up its place as an empty entry, so index 1 of the attach
  // list keeps matching index 1 of the recipe. The empty effect bone name below behaves the same
  // way.
  recipe.actorModelWeaponAttachName = {"joint_Hand", "missing"};
  recipe.effectBoneNames = {"", "joint_Hand"};
  engine::RuntimeAnimatorController own("own");
  engine::RuntimeAnimatorController weapon("weapon");
  recipe.anicon = &own;
  engine::SceneObject* parent = engine::SceneObject::Create("Actor");

  std::shared_ptr<Battle::ActorModel> model = recipe.Make(parent->GetTransform(), &weapon);
  ASSERT_NE(model, nullptr);
  EXPECT_FLOAT_EQ(model->_bodyData.rangeRadius, 3.0f);
  EXPECT_FLOAT_EQ(model->_bodyData.height, 3.0f);
  EXPECT_FLOAT_EQ(model->_bodyData.depth, 0.3f);
  EXPECT_FLOAT_EQ(model->_bodyData.flyOffset, 0.1f);
  EXPECT_FLOAT_EQ(model->_bodyData.allPladationDistance, 2.0f);

  engine::SceneObject* top = model->Model();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->Name(), "Chara");
  EXPECT_TRUE(top->GetComponent<Chara::Lighting::SkinnedMeshCombiner>()->merged);
  // Merging must happen on the copy. If the template were marked too, later models made from it
  // would start from altered data.
  EXPECT_FALSE(recipe.modelTemplate->GetComponent<Chara::Lighting::SkinnedMeshCombiner>()->merged);
  EXPECT_EQ(model->_modelParent->GetSceneObject()->Name(), "ModelSet");
  EXPECT_EQ(model->_modelParent->Parent()->GetSceneObject()->Name(), "ModelParent");
  // The scale sits on ModelParent, the outer of the two nodes above the model, and not on ModelSet
  // or the model itself.
  EXPECT_FLOAT_EQ(model->_modelParent->Parent()->LocalScale().x, 1.5f);
  ASSERT_TRUE(model->_head);
  EXPECT_EQ(model->_head->GetSceneObject()->Name(), "headTop");
  ASSERT_EQ(model->_modelWeaponAttach.size(), 2u);
  EXPECT_EQ(model->_modelWeaponAttach[0]->GetSceneObject()->Name(), "joint_Hand");
  EXPECT_FALSE(model->_modelWeaponAttach[1]);
  ASSERT_EQ(model->_effectBones.size(), 2u);
  EXPECT_FALSE(model->_effectBones[0]);
  EXPECT_EQ(model->_effectBones[1]->GetSceneObject()->Name(), "joint_Hand");

  ASSERT_TRUE(model->_moveOffset);
  EXPECT_EQ(model->_moveOffset->GetSceneObject()->Name(), "MOVE_OFFSET");
  EXPECT_EQ(model->_moveOffset->Parent()->GetSceneObject()->Name(), "Chara");
  ASSERT_TRUE(model->_moveJointRoot);
  // This is the proxy, which bears the same name as the real skeleton joint held in _jointRoot. A
  // search by name alone could therefore return either of them.
  EXPECT_EQ(model->_moveJointRoot->GetSceneObject()->Name(), "joint_Root");
  ASSERT_TRUE(model->_mimic);
  EXPECT_EQ(model->_mimic->_target.Get(), model->_moveJointRoot.Get());

  // The animator runs a copy of the override, never the recipe's controller.
  auto* animator = top->GetComponent<engine::Animator>();
  ASSERT_NE(animator->GetRuntimeAnimatorController(), nullptr);
  EXPECT_NE(animator->GetRuntimeAnimatorController(), &weapon);
  EXPECT_NE(animator->GetRuntimeAnimatorController(), &own);
  // Both controllers were supplied, and the copy's name contains "weapon", so the one passed to
  // Make takes precedence over the recipe's anicon.
  EXPECT_NE(animator->GetRuntimeAnimatorController()->Name().find("weapon"), std::string::npos);

  // The proxy drives the skeleton root after animation.
  model->_moveJointRoot->SetLocalPosition({0, 1, 0});
  // The proxy's position reaches the real joint during a frame, so the joint is read after this
  // step.
  Step();
  EXPECT_FLOAT_EQ(model->_jointRoot->LocalPosition().y, 1.0f);
}

TEST_F(ModelRecipeTest, ActorModelsComeOutWithTheirSkinnedPartsMerged) {
  Battle::ActorModelRecipe recipe;
  recipe.modelTemplate = Character(true);
  engine::SceneObject* joint = recipe.modelTemplate->GetTransform()->Find("CHARA_OFFSET/joint_Root")->GetSceneObject();
  engine::Mesh mesh("body");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  // One weight entry per vertex and one bind pose per bone: three vertices and a single joint
  // here. The counts have to agree for the mesh to be valid for skinning.
  mesh.SetBoneWeights(std::vector<engine::BoneWeight>(3));
  mesh.SetBindposes({joint->GetTransform()->WorldToLocalMatrix()});
  mesh.SetSubMeshCount(1);
  mesh.SetTriangles({0, 1, 2}, 0);
  engine::Material material;
  // The part is added to the template before Make, so the copy receives its own renderer and the
  // two can be compared afterwards.
  auto* part = Node("body", recipe.modelTemplate.Get())->AddComponent<engine::SkinnedMeshRenderer>();
  part->SetSharedMesh(&mesh);
  part->SetBones({joint->GetTransform()});
  part->SetSharedMaterials({&material});

  std::shared_ptr<Battle::ActorModel> model = recipe.Make(engine::SceneObject::Create("Actor")->GetTransform());
  engine::SceneObject* top = model->Model();
  // The merged renderer lives on the model's top object, where the template had none. The source
  // part in the copy stays in place but is disabled, otherwise the body would be drawn twice.
  auto* merged = top->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(merged, nullptr);
  ASSERT_NE(merged->SharedMesh(), nullptr);
  EXPECT_EQ(merged->SharedMesh()->VertexCount(), 3u);
  ASSERT_EQ(merged->Bones().size(), 1u);
  EXPECT_TRUE(merged->Bones()[0]->IsChildOf(top->GetTransform()));  // the copy's bone, not the template's
  EXPECT_FALSE(top->GetTransform()->Find("body")->GetSceneObject()->GetComponent<engine::SkinnedMeshRenderer>()->Enabled());
  EXPECT_TRUE(part->Enabled());  // the template is left as it was
}

TEST_F(ModelRecipeTest, HeadFallsBackToNeckAndAddBoneNamesOrder) {
  Battle::ActorModelRecipe recipe;
  recipe.modelTemplate = Character(false);
  recipe.actorModelHeadName = "no_such_node";
  engine::SceneObject* parent = engine::SceneObject::Create("Actor");
  std::shared_ptr<Battle::ActorModel> model = recipe.Make(parent->GetTransform());
  ASSERT_TRUE(model->_head);
  EXPECT_EQ(model->_head->GetSceneObject()->Name(), "joint_Neck");

  Battle::ActorModel second;
  // The slot takes an instance and not the template, because initialization changes the hierarchy
  // it is given.
  second.SetSlot(Battle::ActorModel::ArrayIndex::Top, engine::Instantiate(Character(false)));
  // The returned names list the added nodes in order, the move offset before the joint proxy. The
  // halves test below finds the extra bones in that same order, with the move offset straight
  // after the original bone.
  std::vector<std::string> names = second.ModelInitialize(parent->GetTransform(), nullptr);
  EXPECT_EQ(names, (std::vector<std::string>{"MOVE_OFFSET", "joint_Root"}));
}

// The move offset, the proxy and the mimic all depend on a CHARA_OFFSET node. Without one they
// stay empty, yet Make still returns a usable model, so code that reads them has to test them
// first.
TEST_F(ModelRecipeTest, TemplateWithoutOffsetNodeLeavesMoveOffsetNone) {
  Battle::ActorModelRecipe recipe;
  engine::SceneObject* plain = Node("Prop", nullptr);
  Node("head", plain);
  recipe.modelTemplate = plain;
  engine::SceneObject* parent = engine::SceneObject::Create("Actor");
  std::shared_ptr<Battle::ActorModel> model = recipe.Make(parent->GetTransform());
  ASSERT_NE(model, nullptr);
  EXPECT_FALSE(model->_charaOffset);
  EXPECT_FALSE(model->_moveOffset);
  EXPECT_FALSE(model->_moveJointRoot);
  EXPECT_FALSE(model->_mimic);
  EXPECT_TRUE(model->_effectBones.empty());
  // An empty name matches the model object itself.
  EXPECT_EQ(recipe.GetActorModelBody(*model), model->Model()->GetTransform());
}

TEST_F(ModelRecipeTest, MeshSettingPrefixRules) {
  struct Case {
    std::vector<std::string> ids;
    std::string meshID;
    // Index of the expected entry, or -1 when no entry should be chosen and the result is null.
    int expected;
  };
  // The first id that is a prefix of the mesh id wins, even if a later one is longer: "0" beats
  // "01" for "0102". If none fits, as with "0200" or an empty id, the "0000" entry is used
  // wherever it stands in the list. Without such an entry the result is null.
  const Case cases[] = {
      {{"0000", "01"}, "0102", 1},
      {{"0", "01"}, "0102", 0},
      {{"0000", "01"}, "0200", 0},
      {{"01", "0000"}, "", 1},
      {{"01"}, "0200", -1},
  };
  for (const Case& c : cases) {
    Battle::WeaponModelRecipe recipe;
    for (const std::string& id : c.ids) recipe._MESH_SETTINGS.push_back({id, {}});
    const auto* chosen = recipe.ChooseMeshSettings(c.meshID);
    // The result points into the recipe's own list, so it is compared by address and would become
    // invalid if the list grew.
    if (c.expected < 0) EXPECT_EQ(chosen, nullptr);
    else EXPECT_EQ(chosen, &recipe._MESH_SETTINGS[static_cast<size_t>(c.expected)]) << c.meshID;
  }
}

TEST_F(ModelRecipeTest, WeaponTakesMeshesAndOnlyTheFirstMuzzle) {
  engine::SceneObject* skeleton = Node("Weapon", nullptr);
  Node("joint_Root", skeleton);
  // Both mesh templates bring a muzzle of their own, so the weapon has two to choose from and must
  // keep one.
  auto meshTemplate = [&](const char* name) {
    engine::SceneObject* root = Node(name, nullptr);
    engine::SceneObject* mesh = Node("mesh", root);
    mesh->AddComponent<engine::SkinnedMeshRenderer>();
    Node("muzzle", root);
    return root;
  };
  Battle::WeaponModelRecipe recipe;
  recipe._WEAPON_TEMPLATE = skeleton;
  recipe._MESH_SETTINGS.push_back({"0000", {meshTemplate("A"), meshTemplate("B")}});
  engine::SceneObject* hand = engine::SceneObject::Create("hand");
  // The empty mesh id selects the "0000" entry, and both of its templates contribute a mesh.
  std::shared_ptr<Battle::WeaponModel> weapon = recipe.Make(hand->GetTransform(), "");
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->_model->GetTransform()->Parent(), hand->GetTransform());
  ASSERT_TRUE(weapon->_jointRoot);
  ASSERT_TRUE(weapon->_muzzle);
  // The muzzle is moved under the weapon's joint root, so it follows the skeleton and outlives the
  // mesh instance it came from.
  EXPECT_EQ(weapon->_muzzle->Parent(), weapon->_jointRoot.Get());
  Step();  // the mesh instances go at the end of the frame
  EXPECT_EQ(weapon->_model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).size(), 2u);
  int muzzles = 0;
  // The comparison yields 0 or 1, so the sum counts the nodes by that name in the whole weapon.
  weapon->_model->ForEachInSubtree([&](const engine::SceneObject& o) { muzzles += o.Name() == "muzzle"; });
  EXPECT_EQ(muzzles, 1);
}

}  // namespace

namespace {

class ActorModelHalvesTest : public engine::testing::EngineTest {};

// Top and Bottom halves with skinned meshes, plus a Bone skeleton that takes them over.
TEST_F(ActorModelHalvesTest, TwoHalvesMoveOntoTheBoneSkeleton) {
  // Each half comes with its own joint_Spine and a renderer bound to it. The Bone skeleton has a
  // joint of the same name, and that shared name is what allows the renderers to be bound anew.
  auto half = [](const char* name) {
    engine::SceneObject* root = engine::SceneObject::Create(name);
    engine::SceneObject* mesh = engine::SceneObject::Create(std::string(name) + "_mesh");
    mesh->GetTransform()->SetParent(root->GetTransform());
    engine::SceneObject* oldBone = engine::SceneObject::Create("joint_Spine");
    oldBone->GetTransform()->SetParent(root->GetTransform());
    auto* renderer = mesh->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetBones({oldBone->GetTransform()});
    return root;
  };
  engine::SceneObject* bone = engine::SceneObject::Create("Bone");
  bone->AddComponent<engine::Animator>();
  engine::SceneObject* offset = engine::SceneObject::Create("CHARA_OFFSET");
  offset->GetTransform()->SetParent(bone->GetTransform());
  engine::SceneObject* spine = engine::SceneObject::Create("joint_Spine");
  spine->GetTransform()->SetParent(offset->GetTransform());

  Battle::ActorModel model;
  engine::SceneObject* top = half("Top");
  engine::SceneObject* bottom = half("Bottom");
  model.SetSlot(Battle::ActorModel::ArrayIndex::Top, top);
  model.SetSlot(Battle::ActorModel::ArrayIndex::Bottom, bottom);
  model.SetSlot(Battle::ActorModel::ArrayIndex::Bone, bone);
  // With all three slots filled, Bone is the main model, ahead of Top. It is also the object that
  // ends up under ModelSet.
  EXPECT_EQ(model.Model(), bone);
  engine::SceneObject* set = engine::SceneObject::Create("ModelSet");
  engine::RuntimeAnimatorController controller("c");
  model.ModelInitialize(set->GetTransform(), &controller);

  // Once their renderers have moved, the halves give up their slots at once, though the objects
  // themselves last until the frame ends.
  EXPECT_EQ(model.Slot(Battle::ActorModel::ArrayIndex::Top), nullptr);
  EXPECT_EQ(model.Slot(Battle::ActorModel::ArrayIndex::Bottom), nullptr);
  EXPECT_EQ(bone->GetTransform()->Parent(), set->GetTransform());
  // Here the controller is assigned as it is, unlike in Make, where the animator ends up with a
  // copy.
  EXPECT_EQ(bone->GetComponent<engine::Animator>()->GetRuntimeAnimatorController(), &controller);
  std::vector<engine::SkinnedMeshRenderer*> renderers = bone->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
  ASSERT_EQ(renderers.size(), 2u);
  for (engine::SkinnedMeshRenderer* renderer : renderers) {
    EXPECT_EQ(renderer->GetTransform()->Parent(), bone->GetTransform());
    ASSERT_FALSE(renderer->Bones().empty());
    // The bone is now the skeleton's spine and not the half's old joint. A binding left on the old
    // joint would break when that half is destroyed.
    EXPECT_EQ(renderer->Bones()[0], spine->GetTransform());
    // The extra bones follow: the move offset and the skeleton root's proxy.
    ASSERT_EQ(renderer->Bones().size(), 3u);
    EXPECT_EQ(renderer->Bones()[1], model._moveOffset.Get());
  }
  // The checked reference is taken while Top still exists. After the step the plain pointer would
  // dangle, whereas the reference tests false once the object is gone.
  engine::Ref<engine::SceneObject> topRef(top);
  Step();
  EXPECT_FALSE(topRef);
}

TEST_F(ActorModelHalvesTest, ControllerReplacementAndDeactivationByName) {
  engine::SceneObject* top = engine::SceneObject::Create("Top");
  top->AddComponent<engine::Animator>();
  engine::SceneObject* cape = engine::SceneObject::Create("acc_Cape");
  cape->GetTransform()->SetParent(top->GetTransform());
  Battle::ActorModel model;
  model.SetSlot(Battle::ActorModel::ArrayIndex::Top, top);
  engine::RuntimeAnimatorController controller("c");
  model.ReplaceAnimatorController(&controller);
  EXPECT_EQ(top->GetComponent<engine::Animator>()->GetRuntimeAnimatorController(), &controller);
  // A null list is accepted and changes nothing, so the cape stays active.
  model.SetDiactiveOrder(nullptr, Battle::ActorModel::ArrayIndex::Top);
  EXPECT_TRUE(cape->ActiveSelf());
  // The name given is "Cape" while the object is called "acc_Cape", so the match does not require
  // the full object name.
  const std::vector<std::string> names{"Cape"};
  model.SetDiactiveOrder(&names, Battle::ActorModel::ArrayIndex::Top);
  EXPECT_FALSE(cape->ActiveSelf());
}

TEST_F(ActorModelHalvesTest, SizeClassesUseTheConfiguredBorders) {
  // The config is written before any model asks for its size class, so the borders used are the
  // ones given here.
  battletest::ResourceFolder folder("actor_size");
  folder.Write("DataAsset/BattleConfig.asset",
               R"({"type": "Battle.BattleConfig", "fields": {"BodyHeightBorder": [1, 2, 3], "BodyRadiusBorder": [1, 2, 3]}})");
  struct Case {
    float value;
    Battle::ActorSizeType size;
  };
  // The value 2 lies exactly on the second border and counts as L, 3.5 is above all borders and
  // gives LL, and 0.5 is below them all and gives S. Height and radius share the same borders, so
  // one value tests both.
  for (const Case c : {Case{2, Battle::ActorSizeType::L}, Case{3.5f, Battle::ActorSizeType::LL},
                       Case{0.5f, Battle::ActorSizeType::S}}) {
    Battle::ActorModel model({c.value, c.value, 0, 0, 2}, false);
    EXPECT_EQ(model.heightSizeType(), c.size) << c.value;
    EXPECT_EQ(model.radiusSizeType(), c.size) << c.value;
  }
}

}  // namespace
