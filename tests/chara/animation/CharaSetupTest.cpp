/*
 * Checks two steps that prepare a character: pinning the scale of certain nodes, and moving a
 * face's parts under the head bone. The setup tests build small node chains, run
 * PerformGameSpecificSetup on the root and inspect the scaler it returns. The costume tests
 * assemble a body from templates, and instantiating it is what makes the costume act. The
 * recording service must therefore be in its slot before the body is made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "chara/animation/CharaCostume.h"
#include "chara/animation/CharaPartsScaler.h"
#include "chara/animation/GameCharaTemplateSetup.h"
#include "chara/animation/IHeadNormalApplier.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// A template takes its child at creation, while a scene object's child is created loose and
// attached afterwards. Either way the child is of the same kind as its parent.
SceneObject* Child(const char* name, SceneObject* parent) {
  SceneObject* o = parent->IsTemplate() ? SceneObject::CreateTemplate(name, parent) : SceneObject::Create(name);
  if (!parent->IsTemplate()) o->GetTransform()->SetParent(parent->GetTransform(), false);
  return o;
}

class CharaSetupTest : public engine::testing::EngineTest {};

TEST_F(CharaSetupTest, SetupPinsTheOffsetAndHeadScalesThatAreThere) {
  struct Case {
    std::vector<const char*> nodes;
    std::vector<std::string> expected;
  };
  // A prefix such as Model: doesn't prevent a match. Neither node is required: with none of them
  // the scaler is still returned, holding an empty list.
  const Case cases[] = {{{"Model:chara_offset", "joint_Head"}, {"Model:chara_offset", "joint_Head"}},
                        {{"joint_Head"}, {"joint_Head"}},
                        {{"joint_Spine"}, {}}};
  for (const Case& c : cases) {
    SceneObject* root = SceneObject::Create("chara");
    SceneObject* parent = root;
    // Each node becomes the parent of the next, so in the first case joint_Head lies two levels
    // below the root and a look at direct children alone would miss it.
    for (const char* node : c.nodes) parent = Child(node, parent);
    CharaPartsScaler* scaler = GameCharaTemplateSetup::PerformGameSpecificSetup(root, "ignored/dir");
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->GetSceneObject(), root);
    std::vector<std::string> names;
    for (const auto& entry : scaler->scaledObjects) names.push_back(entry.target->Name());
    EXPECT_EQ(names, c.expected);
  }
}

TEST_F(CharaSetupTest, TheScalerHoldsTheRecordedUniformScale) {
  SceneObject* root = SceneObject::Create("chara");
  SceneObject* offset = Child("CHARA_OFFSET", root);
  // The axes differ on purpose: the scaler records x, 1.2, and later writes it to all three. It
  // must be set before the setup call, which does the recording.
  offset->GetTransform()->SetLocalScale(Vector3(1.2F, 1.0F, 1.0F));
  CharaPartsScaler* scaler = GameCharaTemplateSetup::PerformGameSpecificSetup(root, "");
  offset->GetTransform()->SetLocalScale(Vector3(3, 3, 3));  // what an animation would write
  scaler->Apply();
  EXPECT_TRUE(offset->GetTransform()->LocalScale() == Vector3(1.2F, 1.2F, 1.2F));
  engine::DestroyImmediate(offset);
  scaler->Apply();  // a gone target is skipped
}

class RecordingHeadNormals : public IHeadNormalApplier {
 public:
  // Joins the arguments into one string so that a single comparison covers them all.
  // std::to_string writes six decimals, hence the 0.000000 expected below.
  void ApplyTo(SceneObject* character, float offset, std::string_view property, std::string_view head) override {
    calls.push_back(character->Name() + "|" + std::to_string(offset) + "|" + std::string(property) + "|" +
                    std::string(head));
  }
  std::vector<std::string> calls;
};

class CharaCostumeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fresh recorder for each test keeps the calls of one out of the next.
    normals = std::make_shared<RecordingHeadNormals>();
    app::ServiceSlot<IHeadNormalApplier>::Set(normals);
    face = SceneObject::CreateTemplate("face");
    const char* parts[] = {"eyes", "mouth", "brows"};
    for (int i = 0; i < 3; ++i) {
      SceneObject* part = SceneObject::CreateTemplate(parts[i], face);
      // Every part gets its own placement, with y at 0, 1, 2 and turns of 0, 10, 20 degrees, so a
      // swapped or reset part shows up.
      part->GetTransform()->SetLocalPosition(Vector3(0, static_cast<float>(i), 0.1F));
      part->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 10.0F * static_cast<float>(i), 0));
    }
    // A child of eyes, there to show that a part moves together with what hangs below it.
    SceneObject::CreateTemplate("eyelash", face->Children()[0]);
  }
  // The body template with the costume, made into a scene object (the costume acts at creation).
  SceneObject* Body(bool withHeadBone) {
    SceneObject* body = SceneObject::CreateTemplate("body");
    SceneObject* head = SceneObject::CreateTemplate("Character1_Head", body);
    head->GetTransform()->SetLocalPosition(Vector3(0, 1.5F, 0));
    auto* costume = body->AddComponent<CharaCostume>();
    costume->faceTemplate = face;
    if (withHeadBone) costume->headBone = head->GetTransform();
    return engine::Instantiate(body);
  }
  std::shared_ptr<RecordingHeadNormals> normals;
  SceneObject* face = nullptr;
};

TEST_F(CharaCostumeTest, FacePartsMoveUnderTheHeadBoneKeepingTheirLocalPlacement) {
  SceneObject* body = Body(true);
  // This is the copy's head, while headBone was set to the template's. The parts arrive here only
  // if instantiating redirected that reference to the copy.
  SceneObject* head = body->Children()[0];
  ASSERT_EQ(head->Children().size(), 3u);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* part = head->Children()[static_cast<size_t>(i)]->GetTransform();
    EXPECT_TRUE(part->LocalPosition() == Vector3(0, static_cast<float>(i), 0.1F)) << i;
    EXPECT_TRUE(part->LocalRotation() == Quaternion::Euler(0, 10.0F * static_cast<float>(i), 0)) << i;
  }
  EXPECT_EQ(head->Children()[0]->Children()[0]->Name(), "eyelash");
  // Gives a deferred destruction of the face instance time to take effect before the search by
  // name.
  Step();
  EXPECT_EQ(SceneObject::Find("face(Clone)"), nullptr);  // the empty instance is gone
  EXPECT_EQ(normals->calls, std::vector<std::string>{"body(Clone)|0.000000|_NormalSphereCenter|Character1_Head"});
}

TEST_F(CharaCostumeTest, NoHeadBoneDoesNothing) {
  SceneObject* body = Body(false);
  // The costume backs out as a whole: no parts are moved, no face instance is left over and the
  // head normals service isn't called.
  EXPECT_TRUE(body->Children()[0]->Children().empty());
  EXPECT_EQ(SceneObject::Find("face(Clone)"), nullptr);
  EXPECT_TRUE(normals->calls.empty());
}

}  // namespace
}  // namespace Corvel
