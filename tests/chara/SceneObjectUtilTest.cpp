/*
 * Runs the searches and component helpers over small hierarchies and compares what they find, in
 * order, as lists of names. The cases fix how letter case, namespaces, inactive objects and
 * repeated matches are treated, since the functions differ in these points. Further tests cover
 * skin bones, regular expressions, depth sorting and the adding or replacing of components.
 */
#include "chara/dynamics/SceneObjectUtil.h"

#include <gtest/gtest.h>

#include "chara/dynamics/DrawTransform.h"
#include "chara/dynamics/ShowWorldOrientation.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::SceneObjectUtil;
using engine::SceneObject;
using engine::Transform;
using Options = SceneObjectUtil::SearchOptions;
using platform::text::RegexOptions;

class SceneObjectUtilTest : public engine::testing::EngineTest {
 protected:
  // Children are added in call order, and the expected lists below rely on that order.
  static SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
  // A null entry is written as "(null)", so it shows up as a mismatch in the comparison and does
  // not crash the test.
  static std::vector<std::string> Names(const std::vector<Transform*>& transforms) {
    std::vector<std::string> names;
    for (Transform* t : transforms) names.push_back(t ? t->Name() : "(null)");
    return names;
  }
};

using NameList = std::vector<std::string>;

// With IgnoreNamespace the prefix is dropped on both sides, which is why "other:head" finds
// "rig:Head". Without it the full names are compared and "HEAD" finds nothing. Letter case is
// ignored either way.
TEST_F(SceneObjectUtilTest, ExactNamesIgnoreCaseAndOptionallyTheNamespace) {
  SceneObject* root = SceneObject::Create("chara");
  SceneObject* spine = Child(root, "rig:Spine");
  Child(spine, "rig:Head");
  EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "HEAD", Options::IgnoreNamespace)->Name(), "rig:Head");
  EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "HEAD", Options::None), nullptr);
  EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "RIG:head", Options::None)->Name(), "rig:Head");
  EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "other:head", Options::IgnoreNamespace)->Name(), "rig:Head");
  EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "CHARA")->Name(), "chara");  // the root itself counts
  EXPECT_EQ(SceneObjectUtil::FindChildByName(nullptr, "chara"), nullptr);

  // Components of other kinds: only objects that carry one count.
  Child(root, "head");
  SceneObject* marked = Child(spine, "Rig:HEAD");
  auto* marker = marked->AddComponent<Corvel::DrawTransform>();
  // Three objects now match "head" once namespaces are ignored, but only the last one made carries
  // the component. With Options::None just the plain "head" matches, and it carries none, so the
  // second search is empty.
  EXPECT_EQ(SceneObjectUtil::FindChildComponentByName<Corvel::DrawTransform>(root, "head", Options::IgnoreNamespace),
            marker);
  EXPECT_EQ(SceneObjectUtil::FindChildComponentsByName<Corvel::DrawTransform>(root, {"head"}, Options::None).size(),
            0u);
}

// "below" is active itself but sits under an inactive parent, and that is enough to hide it from
// the searches. The map takes a flag for this: without inactive objects it holds the root alone.
TEST_F(SceneObjectUtilTest, InactiveObjectsAreNotFoundUnlessAsked) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* hidden = Child(root, "hidden");
  Child(hidden, "below");
  SceneObject* off = Child(root, "off");
  hidden->SetActive(false);
  off->SetActive(false);
  EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "hidden"), nullptr);
  EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "below"), nullptr);
  EXPECT_TRUE(SceneObjectUtil::FindChildrenByName(root, {"off", "below"}).empty());
  const auto all = SceneObjectUtil::BuildNameToComponentMap<Transform>(root, true);
  EXPECT_TRUE(all.contains("below"));
  EXPECT_TRUE(all.contains("off"));
  const auto active = SceneObjectUtil::BuildNameToComponentMap<Transform>(root, false);
  EXPECT_EQ(active.size(), 1u);
}

TEST_F(SceneObjectUtilTest, ManyNamesAndNameMaps) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* a = Child(root, "x:Eye_L");
  SceneObject* b = Child(root, "Eye_R");
  SceneObject* twin = Child(b, "eye_l");
  // The result follows the hierarchy and not the order of the names asked for, or "eye_l" would
  // come before "Eye_R".
  EXPECT_EQ(Names(SceneObjectUtil::FindChildrenByName(root, {"EYE_L", "eye_r"}, Options::IgnoreNamespace)),
            (NameList{"x:Eye_L", "Eye_R", "eye_l"}));
  EXPECT_EQ(Names(SceneObjectUtil::FindChildrenByName(root, {"EYE_L"})), (NameList{"eye_l"}));
  // The later object of a shared name wins.
  SceneObject* same = Child(root, "eye_l");
  // The keys are full names with their case kept, so "x:Eye_L" and "eye_l" are separate entries.
  // For "eye_l" the object under "Eye_R" is replaced by the one added last.
  const auto map = SceneObjectUtil::BuildNameToComponentMap<Transform>(root, false);
  EXPECT_EQ(map.at("eye_l").Get(), same->GetTransform());
  EXPECT_EQ(map.at("x:Eye_L").Get(), a->GetTransform());
  (void)twin;
}

TEST_F(SceneObjectUtilTest, SubstringSearches) {
  SceneObject* root = SceneObject::Create("root");
  Child(root, "EyePupil_L");
  SceneObject* off = Child(root, "eye_off");
  off->SetActive(false);
  Child(root, "mouth");
  // An object is listed once for each substring it contains, so "EyePupil_L" appears twice, for
  // "eye" and for "PUP". The inactive "eye_off" is left out.
  EXPECT_EQ(Names(SceneObjectUtil::FindAllChildrenByAnySubstring(root, {"eye", "PUP"})),
            (NameList{"EyePupil_L", "EyePupil_L"}));
  std::vector<Transform*> list{root->GetTransform()};
  // Matches are appended and the list is not cleared first, so the root put in beforehand stays in
  // front.
  SceneObjectUtil::FindAllChildrenBySubstring(root, "OUT", list);
  EXPECT_EQ(Names(list), (NameList{"root", "mouth"}));
}

TEST_F(SceneObjectUtilTest, SkinBones) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* head = Child(root, "J_Head");
  SceneObject* eye = Child(head, "J_Eye_L");
  SceneObject* jaw = Child(head, "J_Jaw");
  SceneObject* notABone = Child(root, "HeadPivot");
  SceneObject* bodyMesh = Child(root, "body");
  SceneObject* faceMesh = Child(root, "face");
  bodyMesh->AddComponent<engine::SkinnedMeshRenderer>()->SetBones({head->GetTransform(), jaw->GetTransform()});
  faceMesh->AddComponent<engine::SkinnedMeshRenderer>()->SetBones({jaw->GetTransform(), eye->GetTransform(), nullptr});
  faceMesh->SetActive(false);  // inactive renderers still give their bones

  // The bones are gathered mesh by mesh: the body gives head and jaw, then the face adds the eye.
  // The jaw's second mention and the null entry are dropped.
  EXPECT_EQ(Names(SceneObjectUtil::GetAllBones(root)), (NameList{"J_Head", "J_Jaw", "J_Eye_L"}));
  EXPECT_EQ(SceneObjectUtil::FindBoneBySubstring(root, "eye")->Name(), "J_Eye_L");
  // "HeadPivot" contains the text and lies in the hierarchy, but no mesh uses it as a bone.
  EXPECT_EQ(SceneObjectUtil::FindBoneBySubstring(root, "pivot"), nullptr);
  // The order of the substrings decides here, not that of the bones: "nose" finds nothing, then
  // "jaw" wins although J_Head comes earlier among the bones.
  EXPECT_EQ(SceneObjectUtil::FindBoneByAnySubstring(root, {"nose", "jaw", "head"})->Name(), "J_Jaw");
  EXPECT_EQ(SceneObjectUtil::FindBoneByAnySubstring(root, {"nose"}), nullptr);
  EXPECT_EQ(Names(SceneObjectUtil::FindAllBonesBySubstring(root, "j_")), (NameList{"J_Head", "J_Jaw", "J_Eye_L"}));
  // Each substring contributes its own matches in turn, so J_Head is listed for "head" and again
  // for "J_".
  EXPECT_EQ(Names(SceneObjectUtil::FindAllBonesByAnySubstring(root, {"head", "J_"})),
            (NameList{"J_Head", "J_Head", "J_Jaw", "J_Eye_L"}));
  (void)notABone;
}

TEST_F(SceneObjectUtilTest, RegularExpressions) {
  SceneObject* root = SceneObject::Create("root");
  Child(root, "hair_01");
  Child(root, "Hair_02");
  SceneObject* off = Child(root, "hair_03");
  off->SetActive(false);
  Child(root, std::string(SceneObjectUtil::kMaxNameLength + 1, 'h'));
  // Reduces each search to names; the last argument says whether inactive objects take part.
  auto find = [&](std::string_view pattern, RegexOptions options, bool inactive) {
    return Names(SceneObjectUtil::FindChildComponentsByRegularExpression<Transform>(root, pattern, options, inactive));
  };
  // "Hair_02" fails on its capital letter and "hair_03" is inactive, so one name remains.
  EXPECT_EQ(find("hair_\\d+", RegexOptions::None, false), (NameList{"hair_01"}));
  EXPECT_EQ(find("^hair", RegexOptions::IgnoreCase, true), (NameList{"hair_01", "Hair_02", "hair_03"}));
  // The expression may match anywhere in the name unless it is anchored, so the leading "hair"
  // need not be covered.
  EXPECT_EQ(find("_0[23]$", RegexOptions::None, true), (NameList{"Hair_02", "hair_03"}));
  // An expression that cannot be used gives an empty result and no exception. This holds for bad
  // syntax, for back-references and for a pattern one character over the limit.
  EXPECT_TRUE(find("hair_(", RegexOptions::None, true).empty());       // invalid
  EXPECT_TRUE(find("(h)\\1", RegexOptions::None, true).empty());       // back-references are refused
  EXPECT_TRUE(find(std::string(SceneObjectUtil::kMaxPatternLength + 1, 'h'), RegexOptions::None, true).empty());
  EXPECT_TRUE(find("h{300}", RegexOptions::None, true).empty());      // the long name never matches
  // An expression that backtracks exponentially elsewhere ends at once here.
  EXPECT_TRUE(find("(h*)*x", RegexOptions::None, true).empty());
}

// The two lookups treat inactive objects differently: "b1" cannot be found by its id, yet it is
// listed among the scene's transforms. An unknown id gives null.
TEST_F(SceneObjectUtilTest, InstanceIdsAndSceneTransforms) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* a1 = Child(a, "a1");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* b1 = Child(b, "b1");
  b1->SetActive(false);
  EXPECT_EQ(SceneObjectUtil::FindSceneObjectByInstanceID(a1->GetInstanceID()), a1);
  EXPECT_EQ(SceneObjectUtil::FindSceneObjectByInstanceID(b1->GetInstanceID()), nullptr);
  EXPECT_EQ(SceneObjectUtil::FindSceneObjectByInstanceID(-12345), nullptr);
  // The exact list holds only if the scene contains nothing else, so leftovers from another test
  // would break it. Each parent is followed by its child.
  EXPECT_EQ(Names(SceneObjectUtil::GetAllSceneTransforms()), (NameList{"a", "a1", "b", "b1"}));
}

TEST_F(SceneObjectUtilTest, NamesDepthsAndSorting) {
  // The cut is at the last colon, so nested namespaces go together and a name that ends in a colon
  // becomes empty.
  EXPECT_EQ(SceneObjectUtil::RemoveNamespaceFromName("a:b:c"), "c");
  EXPECT_EQ(SceneObjectUtil::RemoveNamespaceFromName("plain"), "plain");
  EXPECT_EQ(SceneObjectUtil::RemoveNamespaceFromName("a:"), "");

  SceneObject* top = SceneObject::Create("top");
  SceneObject* mid = Child(top, "mid");
  SceneObject* low = Child(mid, "low");
  // Depth counts the transform itself, so a root has 1 and 0 is left for null.
  EXPECT_EQ(SceneObjectUtil::GetTransformDepth(top->GetTransform()), 1);
  EXPECT_EQ(SceneObjectUtil::GetTransformDepth(mid->GetTransform()), 2);
  EXPECT_EQ(SceneObjectUtil::GetTransformDepth(nullptr), 0);
  const std::vector<Transform*> sorted =
      SceneObjectUtil::SortComponentsByDepth<Transform>({low->GetTransform(), top->GetTransform(), mid->GetTransform()});
  EXPECT_EQ(Names(sorted), (NameList{"top", "mid", "low"}));
}

// A destroyed object must be dropped just like an entry that was never set. The Ref notices the
// destruction, while a raw pointer cannot, so the second call is given a plain nullptr.
TEST_F(SceneObjectUtilTest, RemoveNullsDropsDestroyedObjects) {
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  std::vector<engine::Ref<Transform>> refs{a->GetTransform(), nullptr, b->GetTransform()};
  engine::DestroyImmediate(a);
  EXPECT_EQ(Names(SceneObjectUtil::RemoveNulls(refs)), (NameList{"b"}));
  EXPECT_EQ(Names(SceneObjectUtil::RemoveNulls(std::vector<Transform*>{nullptr, b->GetTransform()})), (NameList{"b"}));
}

// The flag decides whether a missing component is added. Once one exists, a further call with the
// flag set must return it and not add a second.
TEST_F(SceneObjectUtilTest, ComponentAcquisition) {
  SceneObject* root = SceneObject::Create("root");
  SceneObject* child = Child(root, "child");
  EXPECT_EQ(SceneObjectUtil::AcquireComponent<Corvel::DrawTransform>(root, false), nullptr);
  auto* created = SceneObjectUtil::AcquireComponent<Corvel::DrawTransform>(root, true);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(SceneObjectUtil::AcquireComponent<Corvel::DrawTransform>(root, true), created);

  engine::Ref<Corvel::DrawTransform> ref;
  EXPECT_TRUE(SceneObjectUtil::AcquireComponent(root, ref));
  EXPECT_EQ(ref.Get(), created);
  // The reference already points at the child's component, so the call must leave it alone even
  // though the root has one too.
  engine::Ref<Corvel::DrawTransform> kept(child->AddComponent<Corvel::DrawTransform>());
  EXPECT_TRUE(SceneObjectUtil::AcquireComponent(root, kept));  // a set reference stays
  EXPECT_NE(kept.Get(), created);

  engine::Ref<Corvel::ShowWorldOrientation> fromChildren;
  Corvel::ShowWorldOrientation* deep = child->AddComponent<Corvel::ShowWorldOrientation>();
  EXPECT_TRUE(SceneObjectUtil::AcquireComponentInChildren(root, fromChildren, false));
  EXPECT_EQ(fromChildren.Get(), deep);
  engine::DestroyImmediate(deep);
  // Destroying the component empties the reference, so the search runs again and finds nothing.
  // With the flag set the new component goes on the root that was passed in, not on the child that
  // had the old one.
  EXPECT_FALSE(SceneObjectUtil::AcquireComponentInChildren(root, fromChildren, false));
  EXPECT_TRUE(SceneObjectUtil::AcquireComponentInChildren(root, fromChildren, true));
  EXPECT_EQ(fromChildren->GetSceneObject(), root);
}

TEST_F(SceneObjectUtilTest, RemoveAllOldAndAddNewComponent) {
  SceneObject* object = SceneObject::Create("o");
  std::vector<engine::Ref<Corvel::DrawTransform>> old;
  for (int i = 0; i < 3; ++i) old.emplace_back(object->AddComponent<Corvel::DrawTransform>());
  // A value other than the default marks the old component. Reading 0.03 afterwards shows that the
  // survivor is a new one and not an old one kept.
  old[0]->drawScale = 5;
  Corvel::DrawTransform* fresh = SceneObjectUtil::RemoveAllOldAndAddNewComponent<Corvel::DrawTransform>(object);
  const auto left = object->GetComponents<Corvel::DrawTransform>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], fresh);
  EXPECT_FLOAT_EQ(fresh->drawScale, 0.03f);
  // The references read as empty right after the call, so the old components are destroyed at once
  // and not later in the frame.
  for (const auto& ref : old) EXPECT_FALSE(ref);
}

// The node sits at the origin of its unrotated parent, so its world position is the parent's {1,
// 2, 3} and its world angle is its own 90 degrees. The fields are read after a Step, and the angle
// gets a tolerance for rounding.
TEST_F(SceneObjectUtilTest, WorldOrientationIsShownAfterAnimation) {
  SceneObject* parent = SceneObject::Create("p");
  parent->GetTransform()->SetPosition({1, 2, 3});
  SceneObject* node = Child(parent, "n");
  node->GetTransform()->SetLocalEulerAngles({0, 90, 0});
  auto* show = node->AddComponent<Corvel::ShowWorldOrientation>();
  Step();
  EXPECT_EQ(show->worldPosition, engine::Vector3(1, 2, 3));
  EXPECT_NEAR(show->worldRotation.y, 90.0f, 0.01f);
}

}  // namespace
