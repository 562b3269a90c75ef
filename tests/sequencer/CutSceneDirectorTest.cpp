// The cut-scene director: late-frame sampling, stop and loop, the special replacement and the
// dispatch to the sequencers of its object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/CameraSequencer.h"
#include "sequencer/CutScene.h"
#include "sequencer/Director.h"
#include "sequencer/IPartyCutScenes.h"
#include "sequencer/TransformSequencer.h"
#include "tests/support/EngineTest.h"

namespace sequencer {
namespace {

// Records the scales it is sent and the director's time when its own late step runs.
class ScaleRecorder : public TransformSequencer {
 public:
  std::vector<engine::Vector3> scales;
  // The base is not called, so a recorder leaves the transform alone and a scale seen there comes
  // from another sequencer.
  void SetScale(const engine::Vector3& scale) override { scales.push_back(scale); }
};

class Party : public IPartyCutScenes {
 public:
  int living = 0;
  int fitted = 0;
  std::vector<CutScene*> list;
  int LivingCharacterCount() const override { return living; }
  void FitCharacters() override { ++fitted; }
  // The count is used directly as the index, so slot 0 belongs to a count of zero. With the list
  // {nullptr, one, two}, 2 gives two, while 3 and negative counts give null.
  CutScene* PersonCutScene(int count) const override {
    return count >= 0 && static_cast<size_t>(count) < list.size() ? list[static_cast<size_t>(count)] : nullptr;
  }
};

class CutSceneDirectorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    camera = engine::SceneObject::Create("camera");
    // The last test relies on the sequencer being added before the director.
    sequencer = camera->AddComponent<CameraSequencer>();
    director = camera->AddComponent<Director>();
    scene = Make("scene", 2.0F);
  }
  void TearDown() override {
    // The slot outlives a single test, so it is emptied here; otherwise the next test would find
    // this party.
    app::ServiceSlot<IPartyCutScenes>::Clear();
    EngineTest::TearDown();
  }
  // The caller owns the scene and must keep it alive while the director, which is handed a plain
  // pointer, plays it.
  std::unique_ptr<CutScene> Make(const char* name, float length) {
    auto c = std::make_unique<CutScene>();
    c->SetName(name);
    c->time = length;
    return c;
  }
  // The director's time after each of n frames of a half-second step.
  std::vector<std::pair<float, bool>> Run(int n) {
    std::vector<std::pair<float, bool>> seen;
    for (int i = 0; i < n; ++i) {
      Step();
      seen.emplace_back(director->time(), director->IsPlaying());
    }
    return seen;
  }

  engine::SceneObject* camera = nullptr;
  CameraSequencer* sequencer = nullptr;
  Director* director = nullptr;
  std::unique_ptr<CutScene> scene;
};

TEST_F(CutSceneDirectorTest, SamplesUpToTheEndOnceThenStopsOrLoops) {
  Step();
  EXPECT_FALSE(sequencer->Enabled()) << "disabled while nothing plays";
  // A fixed timer advances the director by 0.5 per frame whatever the length of the engine step.
  director->SetTimer([] { return 0.5F; });
  ASSERT_TRUE(director->Play(scene.get(), 0));
  EXPECT_TRUE(sequencer->Enabled());
  using P = std::pair<float, bool>;
  // Each frame samples first and advances afterwards. After four frames the time is 2 but the end
  // has not been sampled, so it still plays; the fifth frame samples 2 and then stops, leaving the
  // time at 2.
  EXPECT_EQ(Run(6), (std::vector<P>{{0.5F, true}, {1, true}, {1.5F, true}, {2, true}, {2, false}, {2, false}}))
      << "sampled at 0, 0.5, 1, 1.5 and 2";
  EXPECT_FALSE(sequencer->Enabled());

  scene->loopTime = true;
  scene->cycleOffset = 0.5F;
  ASSERT_TRUE(director->Play(scene.get(), 0));
  // The fifth frame samples 2 and leaves the time at 0.5, equal to the cycle offset, and
  // half-second steps go on from there.
  EXPECT_EQ(Run(7), (std::vector<P>{{0.5F, true}, {1, true}, {1.5F, true}, {2, true}, {0.5F, true}, {1, true}, {1.5F, true}}));
  EXPECT_TRUE(sequencer->Enabled());
  EXPECT_TRUE(director->Stop());
  EXPECT_FALSE(director->Stop());
  EXPECT_FLOAT_EQ(director->time(), 1.5F) << "a stop keeps the time";
  EXPECT_EQ(director->cutScene.Get(), scene.get());
}

TEST_F(CutSceneDirectorTest, PlayRefusals) {
  EXPECT_FALSE(director->Play()) << "no cut scene set";
  director->cutScene = scene.get();
  EXPECT_TRUE(director->Play());
  EXPECT_FALSE(director->Play()) << "already playing";
  Step();
  // Gives the sequencer a state whose loss shows that it was reset.
  sequencer->SetLookAt(engine::Vector3(1, 2, 3));
  EXPECT_FALSE(director->Play(nullptr, 0));
  EXPECT_FALSE(sequencer->lookAt) << "a refused play still resets the sequencer";
  EXPECT_TRUE(director->IsPlaying()) << "and the cut scene goes on";
}

TEST_F(CutSceneDirectorTest, CutScenesFittingTheLivingCharactersAreReplacedByTheCount) {
  auto party = std::make_shared<Party>();
  app::ServiceSlot<IPartyCutScenes>::Set(party);
  auto one = Make("one", 1);
  auto two = Make("two", 1);
  party->list = {nullptr, one.get(), two.get()};
  scene->lookAtCamera.mode = LOOK_AT_CAMERA_MODE::FIT_ALIVE_CHARACTERS;

  party->living = 2;
  ASSERT_TRUE(director->Play(scene.get(), 0));
  EXPECT_EQ(director->cutScene.Get(), two.get());
  EXPECT_EQ(party->fitted, 1);

  party->living = 0;
  // Playing a given cut scene replaces the running one, unlike the call without arguments, which
  // refuses while something plays.
  ASSERT_TRUE(director->Play(scene.get(), 0));
  EXPECT_EQ(director->cutScene.Get(), scene.get()) << "none alive: the cut scene itself";

  party->living = 3;
  // Unlike zero living characters, a count with no element does not fall back to the scene itself:
  // the play is refused.
  EXPECT_FALSE(director->Play(scene.get(), 0)) << "no element for the count";

  scene->lookAtCamera.mode = LOOK_AT_CAMERA_MODE::STANDARD;
  // In this mode the living count, still 3, has no influence.
  EXPECT_EQ(scene->findSpecialReplacement(), scene.get());
}

TEST_F(CutSceneDirectorTest, PairsGoToTheirSequencersAndOthersAreSkipped) {
  auto* recorder = camera->AddComponent<ScaleRecorder>();
  auto* off = camera->AddComponent<ScaleRecorder>();
  off->SetEnabled(false);
  Step();
  ASSERT_TRUE(director->Play(scene.get(), 0));  // enables the camera sequencer
  director->ExecuteEvent({CameraEventType(99), 1.0F});
  director->ExecuteEvent({TransformEventType::Scale, 2.0F});  // wrong argument kind: logged
  director->ExecuteEvent({TransformEventType::Scale, engine::Vector3(2, 2, 2)});
  director->ExecuteEvent({CameraEventType::Constraints, BodyConstraints::FreezeRotationY});
  EXPECT_EQ(recorder->scales, (std::vector<engine::Vector3>{engine::Vector3(2, 2, 2)}));
  EXPECT_TRUE(off->scales.empty()) << "a disabled sequencer gets nothing";
  EXPECT_EQ(camera->GetTransform()->LocalScale(), engine::Vector3(2, 2, 2)) << "the camera sequencer uses the base";
  EXPECT_EQ(sequencer->constraints, BodyConstraints::FreezeRotationY);
  // The number sent as a scale ends as a logged exception; it does not reach the recorder or stop
  // the later events.
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Exception, ""));
}

TEST_F(CutSceneDirectorTest, TheDirectorStepsBeforeTheSequencerCreatedEarlier) {
  // The sequencer was added first; the director's sample of this frame still reaches the
  // camera in this frame.
  scene->transform.position.enabled = true;
  scene->transform.position.defaultValue = engine::Vector3(4, 5, 6);
  director->SetTimer([] { return 0.5F; });
  ASSERT_TRUE(director->Play(scene.get(), 0));
  // A single step suffices because the director samples first; if the sequencer ran before it, the
  // camera would move one frame later.
  Step();
  EXPECT_EQ(sequencer->position.Target(), engine::Vector3(4, 5, 6));
  EXPECT_EQ(camera->GetTransform()->Position(), engine::Vector3(4, 5, 6));
}

}  // namespace
}  // namespace sequencer
