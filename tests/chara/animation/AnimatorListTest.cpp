/*
 * Runs a list of animators over a small object tree and checks that one call on the list reaches
 * its members. The fixture gives each animator its own override controller over one shared base,
 * so that a clip put into one does not show up in the others. Tests fill a list from chosen
 * transforms, set parameters, speeds or clips, and call Step before reading states that a play has
 * changed. The last test covers a class that plays clips on a graph beside the controller.
 */
#include "chara/animation/AnimatorList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/animation/ExtensionAnimator.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "tests/support/EngineTest.h"

namespace CharacterModel {
namespace {

// p with an animator of its own and two children with one each; child 1 has a grandchild
// with one and an inactive child with one.
class AnimatorListTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Idle is the first state added, and the animators are found playing it before any Play call.
    base.AddState({.name = "Idle", .length = 1, .loop = true});
    base.AddState({.name = "Attack", .length = 2});
    // The states refer to placeholder clips by name, and the override controllers swap real clips
    // in under the same names, so these strings must match the SetName calls below.
    base.SetStateMotion(0, "Idle", "Dummy_Idle");
    base.SetStateMotion(0, "Attack", "Dummy_Slot00");
    base.AddParameter({.name = "Guard", .type = engine::AnimatorControllerParameterType::Bool});
    base.AddParameter({.name = "Step", .type = engine::AnimatorControllerParameterType::Int});
    base.AddParameter({.name = "Go", .type = engine::AnimatorControllerParameterType::Trigger});
    for (auto* clip : {&dummyIdle, &dummySlot, &other}) base.AddClip(clip);
    dummyIdle.SetName("Dummy_Idle");
    dummySlot.SetName("Dummy_Slot00");
    other.SetName("Other");
    idle.SetName("idle");
    idle.isLooping = true;
    idle.SetLength(1);
    attack.SetName("attack");
    attack.SetLength(2);

    // The order of creation fixes the indices in controllers: p is 0, child1 is 1, child2 is 2,
    // grandchild is 3 and hidden is 4. The tests rely on these numbers.
    p = Make("p", nullptr);
    child1 = Make("child1", p);
    child2 = Make("child2", p);
    grandchild = Make("grandchild", child1);
    hidden = Make("hidden", child1);
    hidden->GetSceneObject()->SetActive(false);
  }

  engine::Animator* Make(const std::string& name, engine::Animator* parent) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    if (parent) object->GetTransform()->SetParent(parent->GetTransform());
    auto* animator = object->AddComponent<engine::Animator>();
    // The animator receives a bare pointer, so each controller has its own allocation; held by
    // value, it would move when the vector grows.
    controllers.push_back(std::make_unique<engine::AnimatorOverrideController>(base));
    controllers.back()->SetClip("Dummy_Idle", &idle);
    animator->SetRuntimeAnimatorController(controllers.back().get());
    return animator;
  }

  static std::vector<std::string> Names(const engine::RefList<engine::Animator>& list) {
    std::vector<std::string> names;
    for (const auto& a : list) names.push_back(a->GetSceneObject()->Name());
    return names;
  }

  // Members are destroyed in reverse order, so the controllers go before the clips and the base
  // they refer to. Keep base and the clips declared first.
  engine::RuntimeAnimatorController base{"Base"};
  engine::AnimationClip dummyIdle, dummySlot, other, idle, attack;
  std::vector<std::unique_ptr<engine::AnimatorOverrideController>> controllers;
  engine::Animator *p = nullptr, *child1 = nullptr, *child2 = nullptr, *grandchild = nullptr, *hidden = nullptr;
};

TEST_F(AnimatorListTest, DepthDecidesWhichAnimatorsJoinAndInWhatOrder) {
  struct Case {
    int depth;
    std::vector<std::string> names;
  };
  // From depth 0 up, the deepest level comes first and the root last. A depth of -1 takes the
  // whole tree with each parent ahead of its children. The inactive hidden is listed in both
  // forms.
  for (const Case& c : {Case{0, {"p"}}, Case{1, {"child1", "child2", "p"}},
                        Case{2, {"grandchild", "hidden", "child1", "child2", "p"}},
                        Case{-1, {"p", "child1", "grandchild", "hidden", "child2"}}}) {
    AnimatorList list;
    EXPECT_EQ(Names(list.AddChildAnimatorList(p->GetTransform(), c.depth)), c.names) << c.depth;
  }
  AnimatorList list;
  list.AddChildAnimatorList(p->GetTransform(), 0);
  list.AddChildAnimatorList(child2->GetTransform(), 0);
  EXPECT_EQ(list.count(), 2);
  // The list holds p and child2. The animator added second goes, and the repeated call must not
  // take the first one too.
  list.RemoveWeaponAnimation();
  list.RemoveWeaponAnimation();
  EXPECT_EQ(Names(list.animators()), std::vector<std::string>{"p"}) << "the character's own stays";
  // A null transform adds nothing, and the list comes back as it was, with p alone.
  EXPECT_EQ(list.AddChildAnimatorList(nullptr, 1).size(), 1U);
}

TEST_F(AnimatorListTest, ParametersSpeedsAndPlaysReachEveryAnimator) {
  AnimatorList list;
  list.AddChildAnimatorList(p->GetTransform(), 0);
  list.AddChildAnimatorList(child1->GetTransform(), 0);
  list.SetBool(engine::Animator::StringToHash("Guard"), true);
  list.SetInteger(engine::Animator::StringToHash("Step"), 4);
  list.SetTrigger(engine::Animator::StringToHash("Go"));
  for (engine::Animator* a : {p, child1}) {
    EXPECT_TRUE(a->GetBool("Guard"));
    EXPECT_EQ(a->GetInteger("Step"), 4);
    EXPECT_TRUE(a->IsTriggerSet("Go"));
  }
  EXPECT_TRUE(list.GetBool(engine::Animator::StringToHash("Guard")));
  list.SetSpeed(0.5F);
  EXPECT_EQ(list.speeds(), (std::vector<float>{0.5F, 0.5F}));
  list.Pause();
  EXPECT_EQ(list.speeds(), (std::vector<float>{0, 0}));
  list.Resume();
  EXPECT_EQ(list.speeds(), (std::vector<float>{1, 1})) << "not the speed before the pause";

  // A fixed-time cross-fade of 0.5 s on both.
  list.Play(engine::Animator::StringToHash("Attack"), 0, 0.5F);
  // After 0.1 s the fade of 0.5 s is still running, so Attack is the next state. Five more steps
  // make 0.6 s, past the end of the fade, and Attack is then the current state.
  Step(1, 0.1F);
  for (engine::Animator* a : {p, child1}) {
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("Attack"));
  }
  Step(5, 0.1F);
  EXPECT_TRUE(list.GetCurrentAnimatorStateInfo(0).IsName("Attack"));
  // CrossFade never blends: the state is at the normalised time at the next evaluation.
  list.CrossFade(engine::Animator::StringToHash("Idle"), 0.25F);
  // A step of 0 s evaluates the animators without moving time, so the normalised time reads back
  // as exactly the 0.25 asked for.
  Step(1, 0.0F);
  for (engine::Animator* a : {p, child1}) {
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25F);
  }
}

TEST_F(AnimatorListTest, SlotsAreFilledByBaseClipNameAndCurrentClipsReadBack) {
  AnimatorList list;
  list.AddChildAnimatorList(p->GetTransform(), 0);
  list.AddChildAnimatorList(child2->GetTransform(), 0);
  // The arguments are the animator's index and the layer. The state's own motion is the
  // placeholder Dummy_Idle; the name read back is that of the clip overriding it.
  EXPECT_EQ(list.ClipName(0, 0), "idle");
  EXPECT_TRUE(list.IsLoopClip(0));
  EXPECT_EQ(list.GetCurrentAnimatorClipInfoCount(0), 1);
  EXPECT_EQ(list.GetCurrentAnimatorClipInfo(0).clip, &idle);

  list.AssignMotion(0, "Dummy_Slot00", &attack);
  list.AssignMotion(2, "Dummy_Slot00", &idle);  // index = count: nothing
  list.AssignMotion(-1, "Dummy_Slot00", &idle);
  EXPECT_EQ(controllers[0]->GetClip("Dummy_Slot00"), &attack);
  // List index 1 is child2, yet its controller is number 2, because child1 was created in between
  // and is not in this list. Nothing has filled this slot so far, so it reads null.
  EXPECT_EQ(controllers[2]->GetClip("Dummy_Slot00"), nullptr);
  // Every slot whose base clip starts "Dummy_" of the weapon gets its default clip.
  list.AssignMotionToEmpty(1, &attack, "Dummy_");
  // This slot already held idle from the fixture and is replaced as well, so the base clip's name
  // decides and not whether the slot is filled. Other lacks the prefix and stays null.
  EXPECT_EQ(controllers[2]->GetClip("Dummy_Idle"), &attack);
  EXPECT_EQ(controllers[2]->GetClip("Dummy_Slot00"), &attack);
  EXPECT_EQ(controllers[2]->GetClip("Other"), nullptr);

  list.Play(engine::Animator::StringToHash("Attack"), 0, 0);
  Step(1, 0.0F);
  EXPECT_EQ(list.ClipName(0, 0), "attack");
  EXPECT_EQ(list.ClipName(1, 0), "attack");
  EXPECT_FALSE(list.IsLoopClip(0));
  EXPECT_EQ(list.ClipName(1, 3), "") << "a layer without a clip";
  EXPECT_EQ(list.ClipName(2, 0), "") << "an index beyond the list";
  EXPECT_EQ(list.ClipName(-1, 0), "");
  EXPECT_EQ(list.GetExtensionAnimator(), nullptr);
  auto* facade = p->GetSceneObject()->AddComponent<ExtensionAnimator>();
  // The component was added after the list was filled and after a first call had given null, so it
  // is looked up at the time of the call.
  EXPECT_EQ(list.GetExtensionAnimator(), facade);
}

TEST_F(AnimatorListTest, AnEmptyListAnswersTheEmptyAnswers) {
  AnimatorList list;
  EXPECT_EQ(list.count(), 0);
  EXPECT_TRUE(list.speeds().empty());
  EXPECT_EQ(list.GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
  EXPECT_EQ(list.GetCurrentAnimatorClipInfo(0).clip, nullptr);
  EXPECT_EQ(list.GetCurrentAnimatorClipInfoCount(0), 0);
  EXPECT_FALSE(list.GetBool(1));
  EXPECT_FALSE(list.IsLoopClip(0));
  EXPECT_EQ(list.ClipName(0, 0), "");
  EXPECT_EQ(list.GetExtensionAnimator(), nullptr);
  // Calls that change something must also do nothing on an empty list, where even index 0 is out
  // of range.
  list.RemoveWeaponAnimation();
  list.SetSpeed(2);
  list.Play(1, 0, 0);
  list.AssignMotionToEmpty(0, &idle, "Dummy_");
  EXPECT_EQ(list.count(), 0);
}

TEST_F(AnimatorListTest, AnotherAnglePlaysClipsOnItsOwnGraph) {
  AnotherAngleAnimCtrl angle(child2);
  EXPECT_EQ(angle.output().Name(), "AnimationClip");
  EXPECT_EQ(angle.output().GetTarget(), child2);
  EXPECT_FALSE(angle.graph().IsPlaying());
  angle.PlayAnimaClip(&idle);
  angle.PlayAnimaClip(&attack);
  EXPECT_TRUE(angle.graph().IsPlaying());
  // The output moves on to the latest clip, while the playable of the earlier one stays in the
  // graph.
  EXPECT_EQ(angle.output().SourceClip(), &attack);
  EXPECT_EQ(angle.graph().PlayableCount(), 2) << "each play adds a playable";
  angle.StopAnim();
  EXPECT_FALSE(angle.graph().IsPlaying());
  EXPECT_EQ(child2->GetRuntimeAnimatorController(), controllers[2].get()) << "the controller is bypassed, not replaced";
}

}  // namespace
}  // namespace CharacterModel
