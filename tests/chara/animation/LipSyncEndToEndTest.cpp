// A character set up as the game does (override controller, animation-set and facial tables,
// lip-sync sets) plays set 3 with its facial clip, then a voice that is silent, speaks, shouts
// and falls silent again; the trace records what the mouth meshes receive.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chara/animation/AnimationSetTable.h"
#include "chara/animation/BlendShapeLipSyncher.h"
#include "chara/animation/ExtensionAnimator.h"
#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "tests/chara/animation/BlendShapeFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace CharacterModel {
namespace {

class LipSyncEndToEndTest : public engine::testing::EngineTest {};

TEST_F(LipSyncEndToEndTest, VoiceLoudnessOpensAndClosesTheMouth) {
  // The order given here fixes the indices read in the trace: mesh 0 is Face_Mth with mouth_a at 0
  // and mouth_o at 1, and mesh 1 is Face_Eye with smile at 0.
  Corvel::testing::BlendShapeFixture chara({{"Face_Mth", {"mouth_a", "mouth_o"}}, {"Face_Eye", {"smile"}}});
  engine::SceneObject* root = chara.root;
  auto* animator = root->AddComponent<engine::Animator>();
  root->AddComponent<Corvel::BlendShapeLipSyncher>();
  engine::SceneObject* head = engine::SceneObject::Create("joint_Head");
  head->GetTransform()->SetParent(root->GetTransform());
  auto* voice = head->AddComponent<engine::AudioSource>();
  auto* facade = root->AddComponent<ExtensionAnimator>();

  // The controller: a state per set, entered by the set's id.
  engine::RuntimeAnimatorController base("Chara");
  base.AddState({.name = "Idle", .length = 1, .loop = true});
  base.AddState({.name = "_03_Joy", .length = 1, .loop = true});
  // The motion name is a placeholder. The first callback given to SetupAnimator puts the real body
  // clip under the same name, so the two strings must stay equal.
  base.SetStateMotion(0, "_03_Joy", "Dummy_03_Joy");
  base.AddBehaviour({0, "_03_Joy", [] { return std::make_unique<ExtensionAnimatorStateBehaviour>("_03_Joy"); }});
  engine::AnimatorOverrideController over(base, "CharaOverride");

  engine::AnimationClip joyBody;
  joyBody.SetName("ch_joy");
  joyBody.SetLength(2);
  joyBody.isLooping = true;
  auto joyFace = Corvel::testing::ConstantClip({{"Face_Eye", {{"smile", 1}}}}, 2);
  // The facial clip's name is what ties it to the lip-sync set pushed below as "Joy". The body
  // clip is called ch_joy and matches no set.
  joyFace->SetName("Joy");
  auto open = Corvel::testing::ConstantClip({{"Face_Mth", {{"mouth_a", 1}}}});
  open->SetName("mouth_a");
  auto wide = Corvel::testing::ConstantClip({{"Face_Mth", {{"mouth_a", 0.5F}, {"mouth_o", 1}}}});
  wide->SetName("mouth_o");

  AnimationSetTable table;
  // The capacity comes before the writes, since slot 3 exists only when there are at least 4. The
  // tables are filled with pointers to clips that the test's locals own, so those locals have to
  // outlive the stepping.
  table.SetCapacityOfCombinations(4);
  table.AnimationSetList()[3] = {&joyBody, joyFace.get()};
  FacialTable facials;
  facials.SetCapacityOfFacials(4);
  facials.FacialList()[3] = joyFace.get();
  table.SetFacialTable(&facials);
  Corvel::LipSyncAnimationSetsData lipSync;
  lipSync.data.push_back({"Joy", {}});
  // Position counts: loudness index 1 plays the first animation and index 2 the second, while
  // index 0 means silence and has none. Swapping the two lines would swap the half-open and the
  // wide mouth.
  lipSync.data[0].lipSyncAnimations.emplace_back(open.get());
  lipSync.data[0].lipSyncAnimations.emplace_back(wide.get());
  table.SetLipSyncTable(&lipSync);

  facade->SetupAnimator(
      &table, &over,
      [](engine::Animator*, engine::AnimatorOverrideController* copy, AnimationSetTable* t) {
        copy->SetClip("Dummy_03_Joy", t->AnimationSetList()[3].animClip.Get());
      },
      [](engine::Animator* a, engine::AnimatorOverrideController*, AnimationSetTable*, AnimationSetId id) {
        a->CrossFadeInFixedTime(AnimationSetIdName(static_cast<int32_t>(id)), 0.2F, 0);
      });
  facade->PlayAnimationSet(AnimationSetId::_03_Joy);
  facade->PlayFacial(FacialId::_03_Happy, true);

  // 0.3 s of silence, 0.3 s at peak 0.5, 0.3 s at peak 1.0, then silence to the end.
  constexpr int kRate = 44100;
  // 44100 * 3 / 2 gives 66150 samples, or 1.5 s, so the last 0.6 s of the clip is silent while the
  // source still plays.
  auto clip = engine::AudioClip::Create("voice", kRate * 3 / 2, 1, kRate);
  std::vector<float> samples(static_cast<size_t>(clip->Samples()), 0.0F);
  for (size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float peak = t < 0.3F ? 0.0F : t < 0.6F ? 0.5F : t < 0.9F ? 1.0F : 0.0F;
    // Alternating the sign makes a wave that swings around 0 instead of a constant offset, with
    // the peak as the size of each sample.
    samples[i] = i % 2 ? -peak : peak;
  }
  clip->SetData(samples, 0);
  // One frame runs before the voice starts, so the components have started up and the body
  // cross-fade is under way.
  Step(1, 0.05F);
  ASSERT_TRUE(facade->PlayVoice(clip.get()));

  std::ostringstream trace;
  // The 0.2 s cross-fade is just 0.05 s old here, so _03_Joy is still the state being entered and
  // has to be asked for as the next one, not the current one.
  trace << "state " << (animator->GetNextAnimatorStateInfo(0).IsName("_03_Joy") ? "_03_Joy" : "?")
        << " | clip " << facade->lastRequestedAnimationClipName().value_or("none")
        << " | facial " << facade->lastRequestedFacialClipName().value_or("none") << "\n";
  auto* syncher = root->GetComponent<Corvel::BlendShapeLipSyncher>();
  // 60 frames of 1/30 s cover 2 s. That outlasts the 1.5 s voice, so the trace also shows the
  // source going off and the mouth at rest.
  for (int frame = 0; frame < 60; ++frame) {
    Step(1, 1.0F / 30);
    char line[160];
    std::snprintf(line, sizeof line, "%2d voice %.3f %s | index %d | mouth_a %6.2f mouth_o %6.2f | eye smile %6.2f\n", frame,
                  voice->Time(), voice->IsPlaying() ? "on " : "off", syncher->lastAnimationIndex, chara.Weight(0, 0),
                  chara.Weight(0, 1), chara.Weight(1, 0));
    trace << line;
  }
  engine::testing::ExpectGoldenFile(trace.str(), std::string(GAME_SOURCE_DIR) + "/tests/chara/data/lip_sync_mouth.golden.txt");
}

}  // namespace
}  // namespace CharacterModel
