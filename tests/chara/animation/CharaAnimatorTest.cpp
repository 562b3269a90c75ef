/*
 * Drives a CharaAnimator through playback, queueing, set loading, mirroring and creation on a rig,
 * mostly with a shared fixture whose part, camera and face players belong to one character. The
 * fixture's set is loaded first because plays look their clips up by name; tests then advance time
 * with Step and read the active source. The creation test builds its own rig by hand, since part
 * of what it checks happens while the animator is being added. The last test writes one line per
 * frame and compares the whole trace with a golden file.
 */
#include "chara/animation/CharaAnimator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chara/animation/CharaPartsScaler.h"
#include "chara/animation/IOffsetShadowRenderers.h"
#include "chara/animation/LegacySkinAnimator.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringManager.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/chara/animation/CharaAnimatorFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace Corvel {
namespace {

using engine::WrapMode;
using testing::CharaAnimatorFixture;

// Frame counts below rely on this step: 9 frames make 0.3 s, 40 make about 1.33 s.
constexpr float kCharaFrame = 1.0F / 30;

class CharaAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    chara = std::make_unique<CharaAnimatorFixture>();
    // A fatal failure here keeps the test body from running, so the tests may take the set as
    // loaded.
    ASSERT_TRUE(chara->animator->AddAnimationSet(chara->set.get()));
  }
  // Reads through the active source without a null check, as Time does, so call either only after
  // a play has succeeded.
  std::string Playing() const { return chara->animator->ActiveAnimationSource()->Name(); }
  float Time() const { return chara->animator->ActiveAnimationSource()->Time(); }
  std::unique_ptr<CharaAnimatorFixture> chara;
};

TEST_F(CharaAnimatorTest, ThePlayingAnimationContinuesUnlessAskedToRestart) {
  CharaAnimator* a = chara->animator;
  a->PlayAnimation(0, "Idle", WrapMode::Loop, false, false);
  Step(9, kCharaFrame);
  const float before = Time();
  // Nine steps come to about 0.3 s. The looser bound only proves that the clock has moved, without
  // which the comparison after the second play would show nothing.
  EXPECT_GT(before, 0.25F);
  a->PlayAnimation(0, "Idle", WrapMode::Loop, false, false);
  EXPECT_FLOAT_EQ(Time(), before);
  // The last argument is the restart flag: true rewinds the clip even though it is already
  // playing.
  a->PlayAnimation(0, "Idle", WrapMode::Loop, false, true);
  EXPECT_FLOAT_EQ(Time(), 0);
  a->PlayAnimation(0, "Nothing", WrapMode::Loop, false, false);  // unknown: nothing changes
  EXPECT_EQ(Playing(), "Idle");
}

TEST_F(CharaAnimatorTest, PausedStaysPausedUntilTheNextPlay) {
  CharaAnimator* a = chara->animator;
  a->animationSpeed = 1.5F;
  a->PlayAnimation(0, "Idle", WrapMode::Loop, false, false);
  a->PauseAnimation();
  // animationSpeed is 1.5 here, so these steps show that the speed update of each frame doesn't
  // undo the pause.
  Step(5, kCharaFrame);
  EXPECT_FLOAT_EQ(a->ActiveAnimationSource()->Speed(), 0);
  EXPECT_FLOAT_EQ(Time(), 0);
  // Playing another clip ends the pause and brings back the 1.5 set before it, not a default speed
  // of 1.
  a->PlayAnimation(0, "Attack", WrapMode::Once, false, false);
  EXPECT_FLOAT_EQ(a->ActiveAnimationSource()->Speed(), 1.5F);
  a->animationSpeed = 2;  // re-applied every frame
  Step(1, kCharaFrame);
  EXPECT_FLOAT_EQ(a->ActiveAnimationSource()->Speed(), 2);
}

TEST_F(CharaAnimatorTest, AOnceClipStopsPlayingItsCrossFadeTimeBeforeItsEnd) {
  // The new fixture is fully built before the assignment destroys the old one. SetUp loaded only
  // the old fixture's set, so this one has to be added again, and the animator pointer must be
  // taken after this line.
  chara = std::make_unique<CharaAnimatorFixture>(true, std::vector<CharaAnimatorFixture::Bundle>{{"Jump", 2.0F, 0, 1}});
  CharaAnimator* a = chara->animator;
  a->AddAnimationSet(chara->set.get());
  a->PlayAnimation(0, "Jump", WrapMode::Once, false, false);
  // The clip lasts 2 s and the fade takes 0.3 s, which puts the limit at 2 - 0.3 = 1.7 s. At 1.69
  // the clip still counts as playing, at exactly 1.7 it no longer does.
  a->SetAnimationTime(1.69F);
  EXPECT_TRUE(a->IsAnimationPlaying("Jump"));
  a->SetAnimationTime(1.7F);
  EXPECT_FALSE(a->IsAnimationPlaying("Jump"));
  EXPECT_FALSE(a->IsAnimationPlaying("Idle"));
}

TEST_F(CharaAnimatorTest, AFinishedAnimationShowsAndHoldsTheRequestedTime) {
  CharaAnimator* a = chara->animator;
  a->PlayAnimation(0, "Attack", WrapMode::Once, false, false);
  // Forty steps are about 1.33 s, beyond the clip's 1.2 s.
  Step(40, kCharaFrame);  // past its end: stopped
  EXPECT_FALSE(a->ActiveAnimationSource()->Enabled());
  a->SetAnimationTime(0.5F);
  EXPECT_TRUE(a->ActiveAnimationSource()->Enabled());
  // Setting a time enables the stopped clip again but doesn't set it running: a running clip would
  // have moved from 0.5 to 0.6 in these three steps.
  Step(3, kCharaFrame);
  EXPECT_FLOAT_EQ(Time(), 0.5F);
  a->SetNormalizedAnimationTime(0.5F);  // of its 1.2 s
  Step(1, kCharaFrame);
  EXPECT_FLOAT_EQ(Time(), 0.6F);
}

TEST_F(CharaAnimatorTest, AOneShotReturnsToThePreviousAnimationNearItsEnd) {
  CharaAnimator* a = chara->animator;
  a->PlayAnimationAndReturnToPrevious(0, "Attack", WrapMode::Loop, true);  // nothing played before
  EXPECT_FALSE(a->AnimationQueue()->HasActiveAction() && a->AnimationQueue()->Count() > 0);
  EXPECT_TRUE(a->AnimationQueue()->IsEmpty());

  a->PlayAnimation(0, "Idle", WrapMode::Loop, true, false);
  EXPECT_FALSE(a->AnimationQueue()->HasActiveAction());  // a looping play finishes at once
  a->QueueAnimation(0, "Attack", WrapMode::Once, true);  // so a queued one starts at once
  EXPECT_EQ(Playing(), "Attack");

  a->PlayAnimation(0, "Idle", WrapMode::Loop, true, false);
  // Loop is passed here, yet Attack is left after a single pass, and it is Idle that comes back
  // looping, as the last check reads.
  a->PlayAnimationAndReturnToPrevious(0, "Attack", WrapMode::Loop, true);
  EXPECT_EQ(Playing(), "Attack");
  int frames = 0;
  // The limit of 100 keeps the loop from hanging if the return never comes; the count then fails
  // the range check below.
  while (Playing() == "Attack" && frames < 100) {
    Step(1, kCharaFrame);
    ++frames;
  }
  // 1.2 s less the 0.3 s fade: 27 frames of 1/30 s.
  EXPECT_NEAR(frames, 27, 1);
  EXPECT_EQ(Playing(), "Idle");
  EXPECT_EQ(a->ActiveAnimationSource()->WrapMode(), WrapMode::Loop);
}

TEST_F(CharaAnimatorTest, TheLaterSetWinsANameAndRemovingItBringsTheEarlierBack) {
  CharaAnimator* a = chara->animator;
  // Both sets hold a clip called Idle. This one is given 3 s, and the length read after the play
  // shows that it answered the lookup.
  auto later = chara->MakeSet("Event", {{"Idle", 3.0F, 1, 1}});
  EXPECT_FALSE(a->AddAnimationSet(chara->MakeSet("Base", {}).get()));  // name already loaded
  EXPECT_FALSE(a->AddAnimationSet(nullptr));
  ASSERT_TRUE(a->AddAnimationSet(later.get()));
  EXPECT_TRUE(a->HasAnimationSet(later.get()));
  EXPECT_EQ(chara->onOffs.back()->recaches, 1);
  a->PlayAnimation(0, "Idle", WrapMode::Loop, false, false);
  EXPECT_FLOAT_EQ(a->ActiveAnimationSource()->Length(), 3.0F);

  // Removal goes by name and hands the set back once; a second attempt finds nothing and returns
  // null.
  EXPECT_EQ(a->RemoveAnimationSet("Event"), later.get());
  EXPECT_EQ(a->RemoveAnimationSet("Event"), nullptr);
  EXPECT_EQ(a->AnimationDatabase().FindAsset("Idle")->skinAnimation.Get(), chara->clips[0].get());
  // The later set's Idle clip left; the earlier one came back after Attack.
  EXPECT_EQ(a->GetAnimationNames(), (std::vector<std::string>{"Attack", "Idle"}));
  // The skin animator must follow the database: its Idle state has to point at the first set's
  // clip again, not at the clip of the removed set.
  EXPECT_EQ(chara->legacy->GetState("Idle")->Clip(), chara->clips[0].get());
  a->RemoveAllAnimationSets();
  EXPECT_TRUE(a->GetAnimationNames().empty());
  EXPECT_EQ(a->AnimationDatabase().SetCount(), 0);
}

TEST_F(CharaAnimatorTest, PlayersFollowTheSkinClockAndReportTheirFlagsAndRates) {
  CharaAnimator* a = chara->animator;
  a->PlayAnimation(0, "Idle", WrapMode::Loop, false, false);
  // Compared by address: the players must hold the skin's own source, and another source that
  // merely showed the same time would not do.
  EXPECT_EQ(chara->parts->clock, a->ActiveAnimationSource());
  EXPECT_EQ(chara->camera->clock, a->ActiveAnimationSource());
  EXPECT_FLOAT_EQ(a->AnimationFrameRate(), 24);
  // Each player keeps its own flag, so turning off the parts leaves camera and morph enabled.
  a->SetEnableOnOffAnimation(false);
  EXPECT_FALSE(a->EnableOnOffAnimation());
  EXPECT_TRUE(a->EnableCameraAnimation());
  EXPECT_TRUE(a->EnableMorphAnimation());
  EXPECT_EQ(a->GetBlendShapeSet(), &chara->face.animator->BlendShapes());

  // Built with false, the character reports a frame rate of 30 instead of 24, and its camera flag
  // has nowhere to be stored, so it reads false even after being set to true.
  CharaAnimatorFixture bare(false);
  EXPECT_FLOAT_EQ(bare.animator->AnimationFrameRate(), 30);
  EXPECT_FALSE(bare.animator->EnableCameraAnimation());
  bare.animator->SetEnableCameraAnimation(true);  // nothing to set
  EXPECT_FALSE(bare.animator->EnableCameraAnimation());
}

TEST_F(CharaAnimatorTest, AMirrorCopiesTheTimeOrPlaysTheSourcesAnimation) {
  CharaAnimatorFixture mirror(false);
  mirror.animator->AddAnimationSet(mirror.set.get());
  auto* match = mirror.root->AddComponent<MatchAnimationToCharacter>();
  // Only the source character is played by hand. Whatever the mirror shows has come through this
  // component.
  match->sourceAnimator = chara->animator;
  chara->animator->PlayAnimation(0, "Attack", WrapMode::Once, false, false);
  Step(1, kCharaFrame);  // the mirror starts, finds its animator and plays Attack
  EXPECT_EQ(mirror.animator->ActiveAnimationSource()->Name(), "Attack");
  Step(5, kCharaFrame);
  // Copied before the frame advanced both by the same step.
  EXPECT_FLOAT_EQ(mirror.animator->ActiveAnimationSource()->Time(), Time());
}

TEST_F(CharaAnimatorTest, APlayMarksTheSpringBonesItsClipAnimates) {
  engine::SceneObject* root = engine::SceneObject::Create("rigged");
  root->AddComponent<engine::Animation>();
  std::vector<engine::Ref<SpringBone>> bones;
  for (const char* name : {"hair_01", "hair_02"}) {
    engine::SceneObject* bone = engine::SceneObject::Create(name);
    bone->GetTransform()->SetParent(root->GetTransform());
    bones.emplace_back(bone->AddComponent<SpringBone>());
  }
  auto* springs = root->AddComponent<SpringManager>();
  // The order of this list is the order of the flags: hair_01 is index 0 and hair_02 index 1, so a
  // clip list naming hair_02 gives {false, true}.
  springs->springBones = bones;
  auto* animator = root->AddComponent<CharaAnimator>();
  CharaAnimatedDynamicsBonesList list;
  list.boneNames = {"hair_02"};
  // The list is a local handed over by address, so it has to outlive the plays and the step below.
  // Entry 1 of the set is Attack, whose play sets the flags.
  chara->set->animations[1]->animatedDynamicsBones = &list;
  animator->AddAnimationSet(chara->set.get());
  animator->PlayAnimation(0, "Attack", WrapMode::Once, false, false);
  EXPECT_EQ(springs->boneIsAnimatedStates, (std::vector<bool>{false, true}));
  animator->PlayAnimation(0, "Idle", WrapMode::Loop, false, false);  // no list: left as it was
  EXPECT_EQ(springs->boneIsAnimatedStates, (std::vector<bool>{false, true}));
  Step(2, kCharaFrame);  // the late step runs the springs
}

// The cases fit two patterns, both ignoring case: a msh_ or mesh_ prefix together with a _1
// ending, or a _face_opt ending after any prefix. A _1 in the middle of the name, or at the end
// without the prefix, doesn't hide the part.
TEST(CharaAnimatorNames, UnwantedPartsByName) {
  struct Case {
    const char* name;
    bool hidden;
  };
  const Case cases[] = {{"MSH_body_1", true},     {"mesh_arm_1", true},     {"hair_face_opt", true},
                        {"mesh_1_arm", false},    {"body_1", false},        {"mshHead_2", false},
                        {"Mesh_Face_OPT", true}};
  for (const Case& c : cases) EXPECT_EQ(CharaAnimator::IsUnwantedPartName(c.name), c.hidden) << c.name;
}

// Keeps only the size of each list it is given, so the counts can still be compared after the
// character and its renderers have been destroyed.
class RecordingShadowCamera : public engine::Behaviour, public IOffsetShadowRenderers {
 public:
  void RegisterRenderers(const std::vector<engine::Renderer*>& renderers) override { registered.push_back(renderers.size()); }
  void UnregisterRenderers(const std::vector<engine::Renderer*>& renderers) override { unregistered.push_back(renderers.size()); }
  std::vector<size_t> registered, unregistered;
};

// Separate from CharaAnimatorTest so that no ready-made character exists before the shadow camera
// does.
class CharaAnimatorLifeTest : public engine::testing::EngineTest {};

TEST_F(CharaAnimatorLifeTest, CreationHidesPartsStartRegistersWithTheShadowCameraAndPlays) {
  auto* shadow = engine::SceneObject::Create("shadow")->AddComponent<RecordingShadowCamera>();
  engine::SceneObject* root = engine::SceneObject::Create("chara");
  root->AddComponent<engine::Animation>();
  std::vector<engine::MeshRenderer*> renderers;
  // The first and third names match a hiding pattern. The second has its _1 in the middle and
  // stays visible; the fourth is switched off below to show that inactive parts are registered
  // too.
  for (const char* name : {"MSH_body_1", "mesh_1_arm", "x_face_opt", "hidden_1"}) {
    engine::SceneObject* part = engine::SceneObject::Create(name);
    part->GetTransform()->SetParent(root->GetTransform());
    renderers.push_back(part->AddComponent<engine::MeshRenderer>());
  }
  renderers[3]->GetSceneObject()->SetActive(false);
  auto* scaler = root->AddComponent<CharaPartsScaler>();
  scaler->scaledObjects.push_back({renderers[1]->GetTransform(), 2});
  CharaAnimatorFixture helper(false);  // for a set only
  // Adding the component hides the parts at once, before a frame has run. Registration and the
  // initial play wait for the first step, which is why the initial sets and name can still be
  // filled in after this line.
  auto* animator = root->AddComponent<CharaAnimator>();
  EXPECT_FALSE(renderers[0]->Enabled());
  EXPECT_TRUE(renderers[1]->Enabled());
  EXPECT_FALSE(renderers[2]->Enabled());
  EXPECT_NE(dynamic_cast<LegacySkinAnimator*>(&animator->SkinAnimator()), nullptr);
  animator->initialAnimationSets.emplace_back(helper.set.get());
  animator->initialAnimationName = "Idle";
  animator->initialAnimationWrapMode = WrapMode::Loop;
  Step(1, kCharaFrame);
  // This character's four, inactive ones included (the helper registers its own).
  EXPECT_EQ(shadow->registered.back(), 4u);
  EXPECT_EQ(animator->ActiveAnimationSource()->Name(), "Idle");
  EXPECT_TRUE(renderers[1]->GetTransform()->LocalScale() == engine::Vector3(2, 2, 2));  // the late step
  // The teardown runs inside this call, so the unregistration can be read straight afterwards,
  // with the same count of four as the registration.
  engine::DestroyImmediate(root);
  EXPECT_EQ(shadow->unregistered.back(), 4u);
}

// Idle loops, a one-shot plays and returns to Idle: body, face, parts and camera on one clock.
TEST_F(CharaAnimatorTest, IdleThenAOneShotFollowOneClockFrameByFrame) {
  CharaAnimator* a = chara->animator;
  a->PlayAnimation(0, "Idle", WrapMode::Loop, true, false);
  std::string trace;
  char head[32];
  for (int frame = 0; frame < 75; ++frame) {
    // Attack starts about 0.67 s into Idle and holds for 1.2 - 0.3 = 0.9 s, or 27 frames. The
    // return therefore falls near frame 47, and 75 frames leave room for the fade back and some
    // plain looping.
    if (frame == 20) a->PlayAnimationAndReturnToPrevious(0, "Attack", WrapMode::Loop, true);
    Step(1, kCharaFrame);
    std::snprintf(head, sizeof head, "%02d ", frame);
    trace += head + chara->TraceLine() + "\n";
  }
  engine::testing::ExpectGoldenFile(trace, std::string(GAME_SOURCE_DIR) + "/tests/chara/data/chara_animator_idle_attack.golden.txt");
}

}  // namespace
}  // namespace Corvel
