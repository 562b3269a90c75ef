/*
 * Drives ExtensionAnimator through a model root that carries the components it forwards to, and
 * checks what reaches each of them. SetUp builds the rig, tables and clips and adds the facade
 * last, because it looks for its parts when it is created. Tests that need the table and the two
 * handlers call SetUpFacade first; the others show how the facade behaves before that or without
 * the parts. The handlers log their calls in setupCalls and played, so a test can tell a request
 * that reached the handler from one that was only recorded by name. Engine time moves only through
 * Step.
 */
#include "chara/animation/ExtensionAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/animation/BlendShapeLipSyncher.h"
#include "chara/dynamics/ConstraintController.h"
#include "chara/dynamics/LookAtController.h"
#include "chara/dynamics/PointConstraint.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/TransformLimitController.h"
#include "data/records/RecordBanker.h"
#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioMixerGroup.h"
#include "tests/chara/animation/BlendShapeFixture.h"
#include "tests/support/EngineTest.h"

namespace CharacterModel {
namespace {

// Adds one to an outside counter for each dynamics step that applies it. The counter is
// dereferenced unchecked, so count must be set before the first Step.
struct CountingPoint : Corvel::PointConstraint {
  int* count = nullptr;
  void Apply() override { ++*count; }
};

// The same counter for a limit. Two controllers apply it, so its total grows by two for a step in
// which both are enabled.
struct CountingLimit : Corvel::TransformLimitController::TransformLimits {
  int* count = nullptr;
  void Apply() override { ++*count; }
};

// A model root with the state machine, the morph player, look-at, the rig dynamics, a lip
// syncher and a legacy animation component, the voice on "joint_Head", then the facade.
class ExtensionAnimatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The fixture supplies the root and the morph player, so it has to exist before any component
    // is added.
    chara = std::make_unique<Corvel::testing::BlendShapeFixture>();
    root = chara->root;
    animator = root->AddComponent<engine::Animator>();
    look = root->AddComponent<Corvel::LookAtController>();
    constraints = root->AddComponent<Corvel::ConstraintController>();
    limits = root->AddComponent<Corvel::TransformLimitController>();
    springs = root->AddComponent<Corvel::SpringManager>();
    lipSync = root->AddComponent<Corvel::BlendShapeLipSyncher>();
    legacy = root->AddComponent<engine::Animation>();
    engine::SceneObject* hips = engine::SceneObject::Create("joint_Hips");
    hips->GetTransform()->SetParent(root->GetTransform());
    head = engine::SceneObject::Create("joint_Head");
    head->GetTransform()->SetParent(hips->GetTransform());
    voice = head->AddComponent<engine::AudioSource>();
    // Starts at 1 so that the 0.5 seen after creation can only have been written by the facade.
    voice->SetVolume(1);

    base.AddState({.name = "Idle", .length = 1, .loop = true});
    base.AddState({.name = "_03_Joy", .length = 1});
    // The state plays a placeholder clip name. An override controller maps that name to a real
    // clip, which is how a set's body clip gets into the state.
    base.SetStateMotion(0, "_03_Joy", "Dummy_03_Joy");
    // The lambda copies the pointer to a string literal, so the factory stays valid after the loop
    // has ended, when the animator asks for its behaviours.
    for (const char* state : {"Idle", "_03_Joy"})
      base.AddBehaviour({0, state, [state] { return std::make_unique<ExtensionAnimatorStateBehaviour>(state); }});
    over = std::make_unique<engine::AnimatorOverrideController>(base, "Shared");

    // Clip names, list positions and ids all agree: id 3 is entry 3, with "body3", "face3",
    // bodies[3] and faces[3]. Five entries make 4 the last valid id and 5 the first one outside.
    for (int id = 0; id < 5; ++id) {
      auto body = std::make_unique<engine::AnimationClip>();
      body->SetName("body" + std::to_string(id));
      body->SetLength(1);
      auto face = Corvel::testing::ConstantClip({{"face", {{"smile", 1}}}});
      face->SetName("face" + std::to_string(id));
      auto& set = table.AnimationSetList().emplace_back();
      // Entry 0 has no body clip either. The unused clips are still stored in bodies so that its
      // indices keep matching the ids.
      if (id != 0 && id != 4) set.animClip = body.get();  // 4: a set without a body clip
      set.facialClip = face.get();
      facials.FacialList().emplace_back(face.get());
      // Moving the unique_ptr leaves the clip at its address, so the raw pointers already put in
      // the table stay valid.
      bodies.push_back(std::move(body));
      faces.push_back(std::move(face));
    }
    table.SetFacialTable(&facials);
    // One lip-sync entry, keyed by the name of body clip 3. The set-up test looks for it on the
    // lip syncher.
    lipSyncData.data.push_back({"body3", {}});
    table.SetLipSyncTable(&lipSyncData);

    // Must come after the voice source and the lip syncher, since the facade sets the volume of
    // the one and disables the other during this call.
    facade = root->AddComponent<ExtensionAnimator>();
  }

  // Hands the facade the table, the shared controller and both handlers. The handlers capture the
  // fixture, and the setup handler runs inside this call.
  void SetUpFacade() {
    facade->SetupAnimator(
        &table, over.get(),
        [this](engine::Animator* a, engine::AnimatorOverrideController* copy, AnimationSetTable* t) {
          // Logs the arguments, then fills the placeholder on the copy it was given. The shared
          // controller has to stay without that clip.
          setupCalls.push_back({a, copy, t});
          copy->SetClip("Dummy_03_Joy", t->AnimationSetList()[3].animClip.Get());
        },
        [this](engine::Animator* a, engine::AnimatorOverrideController*, AnimationSetTable*, AnimationSetId id) {
          // Sets a speed other than 1, so a test can see that the facade takes over the speed its
          // handler chose. The state to play is found by the id's name, which is why the states in
          // SetUp are named like the ids.
          played.push_back(id);
          a->SetSpeed(0.75F);
          a->Play(AnimationSetIdName(static_cast<int32_t>(id)), 0, 0);
        });
  }

  struct SetupCall {
    engine::Animator* animator;
    engine::AnimatorOverrideController* copy;
    AnimationSetTable* table;
  };

  // The pointers below are filled by SetUp and stay null until then.
  std::unique_ptr<Corvel::testing::BlendShapeFixture> chara;
  engine::SceneObject* root = nullptr;
  engine::SceneObject* head = nullptr;
  engine::Animator* animator = nullptr;
  Corvel::LookAtController* look = nullptr;
  Corvel::ConstraintController* constraints = nullptr;
  Corvel::TransformLimitController* limits = nullptr;
  Corvel::SpringManager* springs = nullptr;
  Corvel::BlendShapeLipSyncher* lipSync = nullptr;
  engine::Animation* legacy = nullptr;
  engine::AudioSource* voice = nullptr;
  ExtensionAnimator* facade = nullptr;
  // Declared before the override controller that is built from it, so it is destroyed after it.
  engine::RuntimeAnimatorController base{"Base"};
  std::unique_ptr<engine::AnimatorOverrideController> over;
  AnimationSetTable table;
  FacialTable facials;
  Corvel::LipSyncAnimationSetsData lipSyncData;
  // These two lists own the clips; the tables only point at them.
  std::vector<std::unique_ptr<engine::AnimationClip>> bodies;
  std::vector<std::unique_ptr<Corvel::MorphAnimation>> faces;
  std::vector<SetupCall> setupCalls;
  // Holds only the ids that got as far as the play handler. An id that was merely recorded by the
  // facade does not show up here.
  std::vector<AnimationSetId> played;
};

// No Step runs before the first checks, so the voice lookup, the volume and the disabled lip sync
// are all the work of creation itself.
TEST_F(ExtensionAnimatorTest, CreationFindsThePartsSetsTheVoiceVolumeAndHoldsLipSyncBack) {
  EXPECT_EQ(facade->voiceSource(), voice);
  EXPECT_FLOAT_EQ(voice->Volume(), 0.5F) << "the option's default voice volume";
  EXPECT_FALSE(lipSync->Enabled());
  EXPECT_EQ(ExtensionAnimator::FindTransformFirst(root->GetTransform(), "joint_Head"), head->GetTransform());
  EXPECT_EQ(ExtensionAnimator::FindTransformFirst(root->GetTransform(), "joint_Tail"), nullptr);
  EXPECT_EQ(ExtensionAnimator::FindTransformFirst(nullptr, "joint_Head"), nullptr);
  // Depth first: a name deep in an earlier branch wins over the same name in a later one.
  engine::SceneObject* deep = engine::SceneObject::Create("X");
  // This "X" lies one level deeper than the next one, so a search level by level would return the
  // other object.
  deep->GetTransform()->SetParent(chara->renderers[0]->GetTransform());
  engine::SceneObject::Create("X")->GetTransform()->SetParent(root->GetTransform());
  EXPECT_EQ(ExtensionAnimator::FindTransformFirst(root->GetTransform(), "X"), deep->GetTransform());
  EXPECT_EQ(ExtensionAnimator::FindTransformFirst(root->GetTransform(), nullptr), nullptr);

  // With the player's options loaded, their voice volume.
  data::record::RecordBanker::Instance()->optionRecord()->Data().SetVoiceVolume(0.8F);
  // The option is read when a facade is created, so a second model is needed to see the new value.
  // Its head and audio source are in place before the facade is added.
  engine::SceneObject* other = engine::SceneObject::Create("other");
  engine::SceneObject* otherHead = engine::SceneObject::Create("joint_Head");
  otherHead->GetTransform()->SetParent(other->GetTransform());
  auto* otherVoice = otherHead->AddComponent<engine::AudioSource>();
  other->AddComponent<ExtensionAnimator>();
  EXPECT_FLOAT_EQ(otherVoice->Volume(), 0.8F);
}

TEST_F(ExtensionAnimatorTest, SetUpInstallsAPrivateCopyCallsTheHandlerOnceAndEnablesLipSync) {
  SetUpFacade();
  ASSERT_EQ(setupCalls.size(), 1U);
  EXPECT_EQ(setupCalls[0].animator, animator);
  EXPECT_EQ(setupCalls[0].copy, facade->overrideController());
  EXPECT_EQ(setupCalls[0].table, &table);
  // The facade installs its own copy, so clips set for one character do not show up on others that
  // share the controller.
  EXPECT_NE(facade->overrideController(), over.get());
  EXPECT_EQ(animator->GetRuntimeAnimatorController(), facade->overrideController());
  EXPECT_EQ(over->GetClip("Dummy_03_Joy"), nullptr) << "the shared controller is untouched";
  EXPECT_TRUE(lipSync->Enabled());
  // The lip-sync entries come from the table passed to SetupAnimator, which is why the component
  // can only be switched on after it.
  ASSERT_EQ(lipSync->lipSyncAnimationSets.size(), 1U);
  EXPECT_EQ(lipSync->lipSyncAnimationSets[0].baseAnimation, "body3");

  facade->PlayAnimationSet(AnimationSetId::_03_Joy);
  EXPECT_EQ(played, std::vector<AnimationSetId>{AnimationSetId::_03_Joy});
  // The handler set 0.75 on the state machine during the call, and the facade reports that value
  // afterwards.
  EXPECT_FLOAT_EQ(facade->currentAnimationSpeed(), 0.75F);
  EXPECT_EQ(facade->lastRequestedAnimationClipName(), "body3");
  EXPECT_FALSE(facade->lastRequestedFacialClipName()) << "the facade leaves the set's facial to its handler";
  // The state change takes effect with the frame. The state "_03_Joy" then asks for
  // "Dummy_03_Joy", and the copy answers with body clip 3.
  Step(1);
  EXPECT_EQ(animator->GetCurrentClip(0), bodies[3].get());
}

// Passing no override controller stands for both cases in the name. The table is kept, but the
// setup handler is not called and the play handler is dropped, so a later request leaves only its
// recorded name.
TEST_F(ExtensionAnimatorTest, WithoutAStateMachineOrControllerNoHandlerIsKept) {
  facade->SetupAnimator(&table, nullptr, [this](auto...) { setupCalls.push_back({}); },
                        [this](auto, auto, auto, AnimationSetId id) { played.push_back(id); });
  EXPECT_TRUE(setupCalls.empty());
  facade->PlayAnimationSet(AnimationSetId::_01_Wait);
  EXPECT_TRUE(played.empty());
  EXPECT_EQ(facade->lastRequestedAnimationClipName(), "body1") << "named even with nothing to call";
  EXPECT_EQ(facade->table(), &table);
}

// The requested id is recorded in every case, while the two clip names are cleared separately.
// Entry 4 is inside the table and clears only the body name; id 5 is outside and clears both.
TEST_F(ExtensionAnimatorTest, SetsOutsideTheTableOrWithoutABodyClipClearTheRecordedNames) {
  SetUpFacade();
  // Gives the facial name a value first, so that the checks below can tell a name that was kept
  // from one that was never set.
  facade->PlayFacial(FacialId::_02_Smile, false);
  facade->PlayAnimationSet(AnimationSetId::_03_Joy);
  // Entry 4 has no body clip: only the clip name goes.
  facade->PlayAnimationSet(AnimationSetId::_04_Anger1);
  EXPECT_EQ(facade->lastRequestedAnimationSetId(), AnimationSetId::_04_Anger1);
  EXPECT_FALSE(facade->lastRequestedAnimationClipName());
  EXPECT_EQ(facade->lastRequestedFacialClipName(), "face2");
  // The list's count: both names go.
  facade->PlayAnimationSet(AnimationSetId::_05_Anger2);
  EXPECT_EQ(facade->lastRequestedAnimationSetId(), AnimationSetId::_05_Anger2);
  EXPECT_FALSE(facade->lastRequestedAnimationClipName());
  EXPECT_FALSE(facade->lastRequestedFacialClipName());
  // Neither id 4 nor id 5 was passed on to the play handler.
  EXPECT_EQ(played, std::vector<AnimationSetId>{AnimationSetId::_03_Joy});
}

// The clip's legacy flag picks the route: such a clip goes to the Animation component under the
// fixed name "anim" and the play handler is skipped.
TEST_F(ExtensionAnimatorTest, ALegacyBodyClipPlaysAsAnimOnTheLegacyComponent) {
  SetUpFacade();
  bodies[2]->legacy = true;
  facade->PlayAnimationSet(AnimationSetId::_02_Greeting);
  EXPECT_TRUE(played.empty());
  EXPECT_TRUE(legacy->IsPlaying("anim"));
  EXPECT_EQ(facade->lastRequestedAnimationClipName(), "body2");
  bodies[1]->legacy = true;
  facade->PlayAnimationSet(AnimationSetId::_01_Wait);  // replaces the one under "anim"
  // Both clips were added under the same name, so the second took the place of the first instead
  // of raising the count to two.
  EXPECT_EQ(legacy->GetClipCount(), 1);
}

TEST_F(ExtensionAnimatorTest, FacialsPlayOnLayerZeroByIdOrClip) {
  facade->PlayFacial(FacialId::_03_Happy, true);
  EXPECT_FALSE(facade->lastRequestedFacialClipName()) << "no table yet";
  SetUpFacade();
  facade->PlayFacial(FacialId::_03_Happy, true);
  Corvel::MorphAnimationLayer* layer = chara->animator->GetLayer(0);
  EXPECT_EQ(layer->GetActiveAnimation(), faces[3].get());
  // Nothing has stepped since the call, so the time remaining is still the whole fade.
  EXPECT_FLOAT_EQ(layer->fadeTimeRemaining, 0.1F);
  EXPECT_TRUE(layer->GetAnimationTrack(layer->mainTrackIndex)->isLooping);
  EXPECT_EQ(facade->lastRequestedFacialClipName(), "face3");
  // Ids outside the facial list leave everything as it was.
  for (FacialId id : {static_cast<FacialId>(5), static_cast<FacialId>(-1)}) {
    // The list holds ids 0 to 4, so 5 is the first one past its end and -1 lies before its start.
    // Both leave the recorded name and the running facial alone, unlike a null clip, which clears
    // the name.
    facade->PlayFacial(id, false);
    EXPECT_EQ(facade->lastRequestedFacialClipName(), "face3");
    EXPECT_EQ(layer->GetActiveAnimation(), faces[3].get());
  }
  // The cast picks the overload that takes a clip.
  facade->PlayFacial(static_cast<Corvel::MorphAnimation*>(nullptr), false);
  EXPECT_FALSE(facade->lastRequestedFacialClipName());
  facade->StopFacial();
  EXPECT_EQ(layer->GetActiveAnimation(), nullptr);
}

TEST_F(ExtensionAnimatorTest, TheVoicePlaysOnTheHeadSourceAndItsAbsenceIsReported) {
  auto clip = engine::AudioClip::Create("hello", 44100, 1, 44100);
  EXPECT_TRUE(facade->PlayVoice(clip.get()));
  EXPECT_TRUE(voice->IsPlaying());
  EXPECT_EQ(voice->Clip(), clip.get());
  facade->SetVoiceVolume(0.25F);
  EXPECT_FLOAT_EQ(facade->GetVoiceVolume(), 0.25F);
  engine::AudioMixerGroup group(nullptr, nullptr, "Voice");
  facade->SetAudioMixerGroup(&group);
  EXPECT_EQ(voice->OutputAudioMixerGroup(), &group);
  facade->StopVoice();
  EXPECT_FALSE(voice->IsPlaying());

  // A head joint without an audio component leaves the facade without a voice.
  engine::SceneObject* bare = engine::SceneObject::Create("bare");
  engine::SceneObject::Create("joint_Head")->GetTransform()->SetParent(bare->GetTransform());
  auto* mute = bare->AddComponent<ExtensionAnimator>();
  // Without a source PlayVoice returns false and the volume reads as zero. The calls after it
  // check that each request for a part this object does not have is simply ignored.
  EXPECT_FALSE(mute->PlayVoice(clip.get()));
  EXPECT_FLOAT_EQ(mute->GetVoiceVolume(), 0);
  mute->SetVoiceVolume(1);
  mute->EnableEyeLookAt(1);
  mute->PauseAnimation();
  mute->ResumeAnimation();
  mute->PlayAnimationSet(AnimationSetId::_01_Wait);
  // No table was ever set, so there is no entry to take a name from.
  EXPECT_FALSE(mute->lastRequestedAnimationClipName());
}

TEST_F(ExtensionAnimatorTest, LookAtAndGroundCollisionReachTheirComponents) {
  // Enabling with 0 gives 0.01, so an enabled look-at keeps a small weight. Only DisableEyeLookAt
  // brings it down to exactly 0.
  facade->EnableEyeLookAt(0);
  EXPECT_FLOAT_EQ(look->targettingWeight, 0.01F);
  facade->EnableEyeLookAt(0.7F);
  EXPECT_FLOAT_EQ(look->targettingWeight, 0.7F);
  facade->DisableEyeLookAt();
  EXPECT_FLOAT_EQ(look->targettingWeight, 0);
  facade->SetEyeLookAtTarget(head->GetTransform());
  EXPECT_EQ(look->lookTarget.Get(), head->GetTransform());
  // A fixed position replaces the transform target: the transform is cleared, so the two kinds of
  // target do not compete.
  facade->SetEyeLookAtTarget(engine::Vector3(1, 2, 3));
  EXPECT_EQ(look->lookTarget.Get(), nullptr);
  EXPECT_EQ(look->lookTargetPosition, engine::Vector3(1, 2, 3));
  facade->DisableDynamicsGroundCollision();
  EXPECT_FALSE(springs->collideWithGround);
  facade->EnableDynamicsGroundCollision();
  EXPECT_TRUE(springs->collideWithGround);
}

TEST_F(ExtensionAnimatorTest, SpeedWaitsWhilePausedAndResumeRestoresIt) {
  SetUpFacade();
  // Negative speeds are raised to 0, on the state machine as well as in the value the facade
  // reports.
  facade->SetAnimationSpeed(-2);
  EXPECT_FLOAT_EQ(animator->Speed(), 0);
  EXPECT_FLOAT_EQ(facade->currentAnimationSpeed(), 0);
  facade->SetAnimationSpeed(1.5F);
  facade->PauseAnimation();
  facade->PauseAnimation();  // ignored: the stored speed stays 1.5
  EXPECT_TRUE(facade->isPaused());
  EXPECT_FLOAT_EQ(animator->Speed(), 0);
  EXPECT_TRUE(springs->isPaused);
  // Pausing reaches the morph player's layers too, not just the state machine and the springs.
  EXPECT_TRUE(chara->animator->IsAnimationPaused(0) && chara->animator->IsAnimationPaused(2));
  // While paused, a new speed is only stored. The state machine stays at 0, and resuming then
  // applies 0.5 instead of the 1.5 that was set before the pause.
  facade->SetAnimationSpeed(0.5F);
  EXPECT_FLOAT_EQ(animator->Speed(), 0) << "takes effect at resume";
  facade->ResumeAnimation();
  EXPECT_FALSE(facade->isPaused());
  EXPECT_FLOAT_EQ(animator->Speed(), 0.5F);
  EXPECT_FALSE(springs->isPaused);
  EXPECT_FALSE(chara->animator->IsAnimationPaused(0));
  facade->ResumeAnimation();  // ignored
  EXPECT_FLOAT_EQ(animator->Speed(), 0.5F);
}

// Counts dynamics steps through the two counting types. The first late update runs 51 and each
// later one runs 1, so the totals go 51, 52 and, after three more frames, 55.
TEST_F(ExtensionAnimatorTest, TheFirstLateUpdateRuns51DynamicsStepsAndLaterOnesOne) {
  int points = 0, limitSteps = 0;
  auto point = std::make_shared<CountingPoint>();
  point->count = &points;
  constraints->pointConstraints.push_back(point);
  auto limit = std::make_shared<CountingLimit>();
  limit->count = &limitSteps;
  limits->limits.push_back(limit);
  Step(1);
  EXPECT_EQ(points, 51);
  // A limit runs in the constraint list and again through its own controller.
  EXPECT_EQ(limitSteps, 102);
  Step(1);
  EXPECT_EQ(points, 52);
  Step(3);
  EXPECT_EQ(points, 55);
  // A disabled component is skipped.
  constraints->SetEnabled(false);
  // With the constraint controller off, the limit gets one call from this frame instead of two:
  // 110 from the 55 earlier steps, plus 1, is 111.
  Step(1);
  EXPECT_EQ(points, 55);
  EXPECT_EQ(limitSteps, 2 * 55 + 1) << "the limits still step through their own controller";
}

// Checks how behaviours are found by state name and that they raise their events only for that
// state. Listeners are added before the first Step, so the log covers the whole run.
TEST_F(ExtensionAnimatorTest, StateBehavioursRaiseOnlyForTheirOwnState) {
  SetUpFacade();
  auto* joy = facade->GetAnimatorStateBehaviour<ExtensionAnimatorStateBehaviour>("_03_Joy");
  ASSERT_NE(joy, nullptr);
  EXPECT_EQ(joy->stateName(), "_03_Joy");
  EXPECT_EQ(facade->GetAnimatorStateBehaviour("_03_joy"), nullptr) << "names compare exactly";
  auto all = facade->GetAnimatorStateBehaviours<ExtensionAnimatorStateBehaviour>();
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 2U);
  std::vector<std::string> log;
  joy->stateEnterEvent()->AddListener([&](engine::AnimatorStateInfo info) { log.push_back(info.IsName("_03_Joy") ? "+joy" : "+?"); });
  joy->stateExitEvent()->AddListener([&](engine::AnimatorStateInfo) { log.push_back("-joy"); });
  auto* idle = facade->GetAnimatorStateBehaviour("Idle");
  idle->stateEnterEvent()->AddListener([&](engine::AnimatorStateInfo) { log.push_back("+idle"); });
  facade->PlayAnimationSet(AnimationSetId::_03_Joy);
  Step(1);
  animator->Play("Idle", 0, 0);
  Step(1);
  // Leaving a state is reported before the next one is entered. There is no "+idle" at the front,
  // because the joy state was requested before any frame had run.
  EXPECT_EQ(log, (std::vector<std::string>{"+joy", "-joy", "+idle"}));

  // A behaviour named for another state stays quiet in this one.
  ExtensionAnimatorStateBehaviour stray("Elsewhere");
  int strayCalls = 0;
  stray.stateEnterEvent()->AddListener([&](engine::AnimatorStateInfo) { ++strayCalls; });
  // Called by hand while "Idle" is the current state. The name differs, so the behaviour must not
  // raise its event.
  stray.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
  EXPECT_EQ(strayCalls, 0);

  engine::SceneObject* bare = engine::SceneObject::Create("bare");
  auto* none = bare->AddComponent<ExtensionAnimator>();
  EXPECT_EQ(none->GetAnimatorStateBehaviour("Idle"), nullptr);
  // Without a state machine the result is unset, which differs from a set but empty list.
  EXPECT_FALSE(none->GetAnimatorStateBehaviours());
}

}  // namespace
}  // namespace CharacterModel
