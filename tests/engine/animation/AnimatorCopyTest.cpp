// Copies of objects with animators (Instantiate) animate on the original's controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/ClipEvents.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// What the listeners heard, in order, as tag and power. It is shared by all the tests here, so
// SetUp clears it.
std::vector<std::string> heard;

// Writes down each clip event with its own tag, such as "first:3", so that a test can tell which
// object's animator raised it.
class HitCounter : public Behaviour {
 public:
  std::string tag;
  void OnHit(int power) { heard.push_back(tag + ":" + std::to_string(power)); }
};

// Ties the function name a clip event carries to the member it calls. The name must match the one
// given to wave_'s event in SetUp.
const ClipEventRegistration registration([] { ClipEvents::Register("OnCopyHit", &HitCounter::OnHit); });

// Counts entries into its state through a pointer to a counter outside it. The pointer is followed
// without a check, so whoever makes one must set it first.
struct WaveEntered : StateMachineBehaviour {
  int* count = nullptr;
  void OnStateEnter(Animator&, const AnimatorStateInfo&, int) override { ++*count; }
};

// Idle loops until the trigger and number send it into Wave, whose clip hits at its middle; a
// second layer idles on its own.
class AnimatorCopyTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    heard.clear();
    base_.AddState({.name = "Idle", .length = 1, .loop = true});
    base_.AddState({.name = "Wave", .length = 1});
    base_.AddLayer("Upper");
    // Layer 0 is there from the start and took the states above; the added layer is index 1, the
    // number Rest is given.
    base_.AddState({.name = "Rest", .length = 1, .loop = true}, 1);
    base_.AddParameter({.name = "Blend", .type = AnimatorControllerParameterType::Float, .defaultFloat = 0.5F});
    base_.AddParameter({.name = "ActionNumber", .type = AnimatorControllerParameterType::Int});
    base_.AddParameter({.name = "Armed", .type = AnimatorControllerParameterType::Bool});
    base_.AddParameter({.name = "CallAction", .type = AnimatorControllerParameterType::Trigger});
    base_.AddTransition({.to = "Wave",
                         .conditions = {{AnimatorConditionMode::If, "CallAction"},
                                        {AnimatorConditionMode::Equals, "ActionNumber", 2}}});
    // Wave's motion is only a name here. The override controller puts wave_ in its place under the
    // same name, so the two spellings must agree.
    base_.SetStateMotion(0, "Wave", "Dummy_Wave");
    // A function that makes the behaviour, not a behaviour, so that each animator can have its own
    // instance. All of them count into the fixture's one waveEntered_.
    base_.AddBehaviour({0, "Wave", [this] {
                          auto b = std::make_unique<WaveEntered>();
                          b->count = &waveEntered_;
                          return b;
                        }});
    over_ = std::make_unique<AnimatorOverrideController>(base_);
    wave_.SetLength(1);
    // Halfway through the 1 s clip, with 3 as the power that ends up in heard.
    wave_.MutableEvents() = {{.time = 0.5F, .functionName = "OnCopyHit", .intParameter = 3}};
    over_->SetClip("Dummy_Wave", &wave_);
  }

  // An object whose child "Body" holds the animator and a clip event listener.
  SceneObject* Figure(SceneObject& root) {
    // A template's child is made as a template under its parent from the outset; a live child is
    // made first and parented after.
    SceneObject* body = root.IsTemplate() ? SceneObject::CreateTemplate("Body", &root) : SceneObject::Create("Body");
    if (!root.IsTemplate()) body->GetTransform()->SetParent(root.GetTransform(), false);
    body->AddComponent<HitCounter>()->tag = "original";
    // The animator gets a plain pointer; over_ stays owned by the fixture and is shared by every
    // figure and copy.
    body->AddComponent<Animator>()->SetRuntimeAnimatorController(over_.get());
    return body;
  }

  // Gives null when the root, its Body or the animator is missing, so a test can assert on the
  // result instead of crashing.
  static Animator* AnimatorOf(SceneObject* root) {
    Transform* body = root ? root->GetTransform()->Find("Body") : nullptr;
    return body ? body->GetSceneObject()->GetComponent<Animator>() : nullptr;
  }

  // Renames the listener of a copy, which would otherwise not be told from the original in heard.
  // The root must be a figure with its Body, as nothing is checked on the way.
  static void Retag(SceneObject* root, const char* tag) {
    root->GetTransform()->Find("Body")->GetSceneObject()->GetComponent<HitCounter>()->tag = tag;
  }

  // Declared before over_, which is built on it, so that it is destroyed after it.
  RuntimeAnimatorController base_{"Base"};
  std::unique_ptr<AnimatorOverrideController> over_;
  AnimationClip wave_;
  int waveEntered_ = 0;
};

// As a pooled effect or a window's arrow is made: a template built by code, copied twice.
TEST_F(AnimatorCopyTest, CopiesOfATemplatePlayTheirOwnStatesAndClipEventsOnTheSharedController) {
  Templates::Register("Copies/Figure", [this](SceneObject& root) {
    Figure(root);
    Animator* animator = AnimatorOf(&root);
    // These three are set on the template's animator alone, so the values found on a copy below
    // must have been copied.
    animator->SetSpeed(2);
    animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
    animator->SetKeepAnimatorStateOnDisable(true);
  });
  SceneObject* first = Instantiate(Templates::Get("Copies/Figure"));
  SceneObject* second = Instantiate(Templates::Get("Copies/Figure"));
  Retag(first, "first");
  Retag(second, "second");
  Animator* a = AnimatorOf(first);
  Animator* b = AnimatorOf(second);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(a->GetRuntimeAnimatorController(), over_.get()) << "an asset reference stays shared";
  EXPECT_FLOAT_EQ(a->Speed(), 2);
  EXPECT_EQ(a->GetUpdateMode(), Animator::UpdateMode::UnscaledTime);
  EXPECT_TRUE(a->KeepAnimatorStateOnDisable());
  ASSERT_EQ(a->LayerCount(), 2);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(1).IsName("Rest"));

  // Unscaled time at twice the speed: a frozen game still plays the copy.
  Time::SetTimeScale(0);
  Step(1, 0.1F);
  // 0.1 s at speed 2 is 0.2 of the 1 s Idle; on scaled time it would still be 0.
  EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2F, 1e-4F);
  Time::SetTimeScale(1);

  // Only the first copy gets the number and the trigger. The second has the same controller and
  // must stay in Idle.
  a->SetInteger("ActionNumber", 2);
  a->SetTrigger("CallAction");
  Step(1, 0.1F);
  EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Wave"));
  EXPECT_TRUE(b->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "parameters are per copy";
  EXPECT_EQ(a->GetCurrentClip(0), &wave_);
  // Both copies' behaviours share this counter, so 1 also says that the second copy did not enter
  // Wave.
  EXPECT_EQ(waveEntered_, 1);
  EXPECT_EQ(a->GetBehaviours<WaveEntered>().size(), 1U);
  EXPECT_NE(a->GetBehaviours<WaveEntered>()[0], b->GetBehaviours<WaveEntered>()[0]);
  // Three steps add 0.6 s to Wave, enough to pass the event at 0.5 s.
  Step(3, 0.1F);  // past the clip's middle at twice the speed
  EXPECT_EQ(heard, (std::vector<std::string>{"first:3"}));
}

// A live object copied mid-play: the copy starts from the default states with the original's
// values, and the transition they allow is taken by both.
TEST_F(AnimatorCopyTest, ACopyTakesTheParameterValuesAndLayerWeightsButNotThePlayOrTheReceivers) {
  SceneObject* root = SceneObject::Create("Figure");
  Figure(*root);
  Animator* original = AnimatorOf(root);
  original->Play("Wave", 0, 0.25F);
  // A frame of no length, so that Wave still stands at 0.25 when the copy is made.
  Step(1, 0.0F);
  original->SetFloat("Blend", 0.75F);
  original->SetInteger("ActionNumber", 2);
  original->SetBool("Armed", true);
  original->SetTrigger("CallAction");
  original->SetLayerWeight(1, 0.3F);
  int received = 0;
  // A receiver belongs to this one animator. It hears the event in addition to the HitCounter,
  // which still writes its own line.
  original->AddEventReceiver("OnCopyHit", [&](const AnimationEvent&) { ++received; });

  SceneObject* copyRoot = Instantiate(root);
  Retag(copyRoot, "copy");
  Animator* copy = AnimatorOf(copyRoot);
  ASSERT_NE(copy, nullptr);
  // The original is in Wave at 0.25, but the copy begins at the start of Idle.
  EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  EXPECT_FLOAT_EQ(copy->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  EXPECT_FLOAT_EQ(copy->GetFloat("Blend"), 0.75F);
  EXPECT_EQ(copy->GetInteger("ActionNumber"), 2);
  EXPECT_TRUE(copy->GetBool("Armed"));
  EXPECT_TRUE(copy->IsTriggerSet("CallAction"));
  EXPECT_FLOAT_EQ(copy->GetLayerWeight(1), 0.3F);
  EXPECT_FLOAT_EQ(copy->GetLayerWeight(0), 1);

  Step(1, 0.1F);
  EXPECT_TRUE(copy->GetCurrentAnimatorStateInfo(0).IsName("Wave")) << "the copied trigger and number hold";
  // Taking the transition uses up the trigger, in the copy as in any animator that had it set
  // directly.
  EXPECT_FALSE(copy->IsTriggerSet("CallAction"));
  // After copying, the values are apart: 0.1 here leaves the original at 0.75.
  copy->SetFloat("Blend", 0.1F);
  EXPECT_FLOAT_EQ(original->GetFloat("Blend"), 0.75F);
  // Five steps bring 0.5 s, which takes both figures to the event in the middle of Wave. Each is
  // heard once.
  Step(5, 0.1F);
  EXPECT_EQ(heard, (std::vector<std::string>{"original:3", "copy:3"}));
  EXPECT_EQ(received, 1) << "the original's receiver hears only the original";
}

// Copies of animators without a live controller have none; a copy outlives its original.
TEST_F(AnimatorCopyTest, ACopyWithoutALiveControllerHasNoneAndACopyOutlivesItsOriginal) {
  SceneObject* bare = SceneObject::Create("Bare");
  bare->AddComponent<Animator>();
  Animator* bareCopy = Instantiate(bare)->GetComponent<Animator>();
  EXPECT_EQ(bareCopy->GetRuntimeAnimatorController(), nullptr);
  EXPECT_EQ(bareCopy->LayerCount(), 0);

  SceneObject* orphan = SceneObject::Create("Orphan");
  {
    RuntimeAnimatorController shortLived("ShortLived");
    shortLived.AddState({.name = "Idle", .length = 1});
    orphan->AddComponent<Animator>()->SetRuntimeAnimatorController(&shortLived);
  }
  Animator* orphanCopy = Instantiate(orphan)->GetComponent<Animator>();
  EXPECT_EQ(orphanCopy->GetRuntimeAnimatorController(), nullptr);
  EXPECT_EQ(orphanCopy->LayerCount(), 0);
  // Runs a frame with the bare and orphaned animators and their copies, none of which has a
  // controller to play.
  Step(1, 0.1F);

  SceneObject* root = SceneObject::Create("Figure");
  Figure(*root);
  Animator* copy = AnimatorOf(Instantiate(root));
  DestroyImmediate(root);
  // With the original gone, the copy still plays on the shared controller: 0.3 s into the 1 s
  // Idle.
  Step(3, 0.1F);
  EXPECT_NEAR(copy->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.3F, 1e-4F);
}

// Read from a template file: null clears the controller; what is not a controller is refused.
TEST_F(AnimatorCopyTest, ATemplateFileNamesTheControllerByReferenceOnly) {
  const nlohmann::json node = nlohmann::json::parse(R"({"name": "Arrow", "components": [
      {"type": "engine.Animator", "fields": {"speed": 3, "runtimeAnimatorController": {"object": ""}}},
      {"type": "engine.Animator", "fields": {"runtimeAnimatorController": null}}]})");
  SceneObject* arrow = Templates::FromJson(node, "Copies/Arrow.prefab");
  ASSERT_NE(arrow, nullptr);
  std::vector<Animator*> animators = arrow->GetComponents<Animator>();
  // Two animators on one object are both kept, in the order the file lists them.
  ASSERT_EQ(animators.size(), 2U);
  EXPECT_EQ(animators[0]->GetRuntimeAnimatorController(), nullptr);
  // Refusing the reference does not cost the component its other fields: the speed given beside it
  // is still read.
  EXPECT_FLOAT_EQ(animators[0]->Speed(), 3);
  EXPECT_EQ(animators[1]->GetRuntimeAnimatorController(), nullptr);
  DestroyImmediate(arrow);
}

}  // namespace
}  // namespace engine
