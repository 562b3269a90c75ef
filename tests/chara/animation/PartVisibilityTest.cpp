/*
 * Switches parts of a model on and off and checks the result: key lookups by name, time and frame,
 * playback on a free or a borrowed clock, whole-model show, hide, reset and shader override, and
 * named object sets. The fixture builds a fresh model for each test, and the test adds the
 * component it examines to the root. What ActiveRenderers finds enabled when it is added decides
 * what playback may later show. Playback reaches the renderers during Step, so a test steps the
 * engine after starting an animation or moving a clock and only then reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chara/animation/ActiveRenderers.h"
#include "chara/animation/OnOffPartsAnimation.h"
#include "chara/animation/OnOffPartsController.h"
#include "chara/animation/VisibilityController.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "tests/chara/animation/FakeSyncSource.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

// One animation frame at the rate MakeAnimation sets, so Step(n, kFrame30) advances a free clock
// by n keyed frames.
constexpr float kFrame30 = 1.0F / 30.0F;

// A model with a body, a hat and a disabled cape under one root.
class PartVisibilityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    skin_ = engine::Shader::Create("Chara/Skin");
    eye_ = engine::Shader::Create("Chara/EyeHighlight");
    bodyMaterial_ = std::make_unique<engine::Material>(skin_);
    eyeMaterial_ = std::make_unique<engine::Material>(eye_);
    root_ = engine::SceneObject::Create("model");
    // The body carries two shaders, so an override can be seen to replace one and pass over the
    // other.
    body_ = AddRenderer("body", {bodyMaterial_.get(), eyeMaterial_.get()});
    hat_ = AddRenderer("hat", {bodyMaterial_.get()});
    cape_ = AddRenderer("cape", {bodyMaterial_.get()});
    // Must be off before a test adds ActiveRenderers, which records the renderers enabled at that
    // moment.
    cape_->SetEnabled(false);
  }

  // Needs root_ to exist, since the part is parented to it. The materials stay owned by the
  // fixture.
  engine::MeshRenderer* AddRenderer(const char* name, const std::vector<engine::Material*>& materials) {
    engine::SceneObject* part = engine::SceneObject::Create(name);
    part->GetTransform()->SetParent(root_->GetTransform());
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(materials);
    return renderer;
  }

  // 60 frames at 30 fps; "hat" keyed (0: 1), (30: 0); "cape" keyed (0: 1); "body" first keyed
  // at frame 10 with 0.
  std::unique_ptr<OnOffPartsAnimation> MakeAnimation() {
    auto animation = std::make_unique<OnOffPartsAnimation>();
    animation->SetFrameCountAndRate(60, 30);
    animation->channelNames = {"hat", "cape", "body", "missing"};
    // Channels pair with names by index. The fourth is left without keys, so "missing" is a known
    // name with nothing to read, unlike a name that is not listed at all.
    animation->animationChannels.resize(4);
    animation->animationChannels[0] = AnimationChannelInt(std::vector<KeyFrame<int>>{{0, 1}, {30, 0}});
    animation->animationChannels[1] = AnimationChannelInt(std::vector<KeyFrame<int>>{{0, 1}});
    animation->animationChannels[2] = AnimationChannelInt(std::vector<KeyFrame<int>>{{10, 0}});
    // Runs once names and channels are in place; a test that adds a channel later calls it again
    // before looking the name up.
    animation->RecacheInternalData();
    return animation;
  }

  engine::Shader* skin_ = nullptr;
  engine::Shader* eye_ = nullptr;
  // Renderers are given raw pointers to these, so the fixture keeps them alive for the whole test.
  std::unique_ptr<engine::Material> bodyMaterial_, eyeMaterial_;
  engine::SceneObject* root_ = nullptr;
  engine::MeshRenderer* body_ = nullptr;
  engine::MeshRenderer* hat_ = nullptr;
  engine::MeshRenderer* cape_ = nullptr;
};

TEST_F(PartVisibilityTest, LookupsByNameTimeAndFrame) {
  auto animation = MakeAnimation();
  // 0.999 s at 30 fps is frame 29.97, still before the key at 30, so a time must not round up to
  // the nearest frame; 1.0 s is exactly frame 30.
  EXPECT_EQ(animation->GetValueAtTime("hat", 0.999F), 1);
  EXPECT_EQ(animation->GetValueAtTime("hat", 1.0F), 0);
  EXPECT_EQ(animation->GetValueAtFrame("body", 0), 0) << "before the first key its state applies";
  EXPECT_EQ(animation->GetValueAtFrame("missing", 0), -1) << "a channel without keys";
  EXPECT_EQ(animation->GetValueAtFrame("nobody", 0), -1);
  // Valid channel indices are 0 to 3, so 4 and -1 lie just outside on either side.
  EXPECT_EQ(animation->GetValueAtFrame(4, 0), -1);
  EXPECT_EQ(animation->GetValueAtFrame(-1, 0), -1);

  animation->channelNames.push_back("hat");
  // The value 7 differs from the first hat channel's 1, so the result tells which channel was
  // read.
  animation->animationChannels.emplace_back(std::vector<KeyFrame<int>>{{0, 7}});
  animation->RecacheInternalData();
  EXPECT_EQ(animation->GetValueAtFrame("hat", 0), 7) << "a later channel of the same name wins";
}

// The text up to and including the @ and the trailing _P are dropped independently: the inputs
// have both, only the suffix, and neither.
TEST_F(PartVisibilityTest, FixedNames) {
  EXPECT_EQ(OnOffPartsAnimation::GetFixedName("chara01@wave_P"), "wave");
  EXPECT_EQ(OnOffPartsAnimation::GetFixedName("wave_P"), "wave");
  EXPECT_EQ(OnOffPartsAnimation::GetFixedName("wave"), "wave");
}

TEST_F(PartVisibilityTest, FreeRunningPlaybackSwitchesRecordedRenderersOnTheFrame) {
  auto* active = root_->AddComponent<ActiveRenderers>();
  ASSERT_EQ(active->activeRenderers.size(), 2u) << "the cape is disabled at rest, so not recorded";
  auto* controller = root_->AddComponent<OnOffPartsController>();
  auto animation = MakeAnimation();
  // A zero-length frame runs the new components once without moving any clock.
  Step(1, 0);
  ASSERT_TRUE(controller->PlayAnimation(animation.get()));
  // Channel 1, the cape, has no recorded renderer and channel 3 matches no part, so only 0 and 2
  // are kept.
  EXPECT_EQ(controller->onOffChannelIndices, (std::vector<int>{0, 2}));

  Step(1, 0);
  EXPECT_TRUE(hat_->Enabled());
  EXPECT_FALSE(body_->Enabled()) << "a first key at frame 10 hides from frame 0";
  EXPECT_FALSE(cape_->Enabled()) << "an unrecorded renderer cannot be shown";

  // The clock has stood at 0 so far, so this stops at frame 29, one short of the hat's key.
  Step(29, kFrame30);
  EXPECT_TRUE(hat_->Enabled());
  // Two steps reach frame 31, so rounding in the summed step lengths cannot leave the clock just
  // short of the key at 30.
  Step(2, kFrame30);
  EXPECT_FALSE(hat_->Enabled());

  const float before = controller->animationTrack.currentTime;
  EXPECT_TRUE(controller->PlayAnimation(animation.get()));
  EXPECT_EQ(controller->animationTrack.currentTime, before) << "playing it again does not restart";
  Step(100, kFrame30);
  // 60 frames at 30 fps last 2 s, and the clock was asked to run well beyond that.
  EXPECT_FLOAT_EQ(controller->animationTrack.currentTime, 2.0F) << "a free clock stops at the end";

  EXPECT_FALSE(controller->PlayAnimation(nullptr));
  EXPECT_EQ(controller->currentAnimation.Get(), animation.get());
  controller->StopAnimation();
  // The hat's last key hides it, so a controller still running would switch it off again in the
  // next step.
  hat_->SetEnabled(true);
  Step(1, kFrame30);
  EXPECT_TRUE(hat_->Enabled()) << "stopped: renderers keep their state";
}

TEST_F(PartVisibilityTest, SynchedPlaybackFollowsTheSkinClock) {
  root_->AddComponent<ActiveRenderers>();
  auto* controller = root_->AddComponent<OnOffPartsController>();
  auto animation = MakeAnimation();
  auto source = std::make_shared<testing::FakeSyncSource>();
  Step(1, 0);
  ASSERT_TRUE(controller->PlaySynchedAnimation(animation.get(), source));
  // 1.5 s is frame 45, past the hat's key. The step itself would bring a free clock only to frame
  // 1, where the hat shows, so a hidden hat proves the source's time is used.
  source->time = 1.5F;
  Step(1, kFrame30);
  EXPECT_FALSE(hat_->Enabled());
  // 0.5 s is frame 15, before the key, so the state has to be looked up for the current time and
  // not merely changed when a key is passed.
  source->time = 0.5F;
  Step(1, kFrame30);
  EXPECT_TRUE(hat_->Enabled()) << "the skin clock went back";
  EXPECT_EQ(controller->GetCurrentAnimationFrameRate(), 30.0F);
}

TEST_F(PartVisibilityTest, ActiveRenderersShowHideResetAndOverrideShaders) {
  auto* active = root_->AddComponent<ActiveRenderers>();
  active->SetVisible(false);
  EXPECT_FALSE(body_->Enabled());
  EXPECT_FALSE(hat_->Enabled());
  // The cape was off when recorded, so the reset has to turn it off again as well as turn the
  // others on.
  cape_->SetEnabled(true);
  active->ResetToInitialState();
  EXPECT_TRUE(body_->Enabled());
  EXPECT_TRUE(hat_->Enabled());
  EXPECT_FALSE(cape_->Enabled());
  EXPECT_EQ(active->FindRendererByName("hat"), hat_);
  EXPECT_EQ(active->FindRendererByName("Hat"), nullptr) << "names match exactly";

  engine::Shader* silhouette = engine::Shader::Create("Silhouette");
  active->SetOverrideShader(silhouette);
  // GetMaterials gives the renderer's own instances, while bodyMaterial_ is the material body and
  // hat share.
  std::vector<engine::Material*> materials = body_->GetMaterials();
  EXPECT_EQ(materials[0]->GetShader(), silhouette);
  EXPECT_EQ(materials[1]->GetShader(), eye_) << "eye materials keep their shader";
  EXPECT_EQ(hat_->GetMaterials()[0]->GetShader(), silhouette);
  EXPECT_EQ(bodyMaterial_->GetShader(), skin_) << "only the renderers' own instances change";
  // A null override gives the instances back the shader they had before.
  active->SetOverrideShader(nullptr);
  EXPECT_EQ(body_->GetMaterials()[0]->GetShader(), skin_);
  EXPECT_EQ(hat_->GetMaterials()[0]->GetShader(), skin_);
}

TEST_F(PartVisibilityTest, VisibilitySetsByNameAndGroup) {
  auto* controller = root_->AddComponent<VisibilityController>();
  using Set = VisibilityController::ObjectSet;
  // Two sets share a name and two share each group, so name clashes and repeated groups are both
  // covered; a group is listed once, in order of first appearance.
  controller->objectSets = {Set("hats", "head", {hat_->GetTransform()}), Set("cape", "back", {cape_->GetTransform()}),
                            Set("hats", "head", {body_->GetTransform()}), Set("empty", "back", {})};
  EXPECT_EQ(controller->GetGroupList(), (std::vector<std::string>{"head", "back"}));
  EXPECT_EQ(controller->GetSetsInGroup("back").size(), 2u);
  controller->SetObjectSetVisible("hats", false);
  EXPECT_FALSE(body_->GetSceneObject()->ActiveSelf()) << "the later set of the name";
  EXPECT_TRUE(hat_->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(controller->objectSets[2].IsVisible());
  EXPECT_FALSE(controller->objectSets[3].IsVisible()) << "an empty set is not visible";
  // The hat's own flag is still on here, so only the inactive root can make its set invisible.
  root_->SetActive(false);
  EXPECT_FALSE(controller->objectSets[0].IsVisible()) << "a parent's flag counts";
  // An unknown name has nothing to change; the test only needs the call to return.
  controller->SetObjectSetVisible("unknown", false);
}

}  // namespace
}  // namespace Corvel
