#pragma once
// A kit character on the legacy animation component: blend-shape face meshes with their player,
// recording part-visibility and camera players (stand-ins that derive what they show from the
// skin clock they are given), and the animator added last, as a template would order them.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "chara/animation/CharaAnimationSet.h"
#include "chara/animation/CharaAnimator.h"
#include "chara/animation/ICameraAnimationPlayer.h"
#include "chara/animation/IOnOffPartsPlayer.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "tests/chara/animation/BlendShapeFixture.h"

namespace Corvel::testing {

// A part shown over a time window of the clip.
class FakeOnOffAnimation : public engine::Object, public IOnOffPartsAnimation {
 public:
  struct Window {
    std::string part;
    float from, until;
  };
  FakeOnOffAnimation(std::string name, std::vector<Window> windows) : engine::Object(std::move(name)), windows(std::move(windows)) {}
  void RecacheInternalData() override { ++recaches; }
  std::vector<Window> windows;
  int recaches = 0;
};

class FakeOnOffPlayer : public engine::Behaviour, public IOnOffPartsPlayer {
 public:
  static constexpr const char* kTypeName = "Corvel.testing.FakeOnOffPlayer";
  bool EnableAnimation() const override { return enable; }
  void SetEnableAnimation(bool value) override { enable = value; }
  // The camera player answers 60, so the two rates can be told apart.
  float CurrentFrameRate() const override { return 24; }
  void PlaySynchedAnimation(engine::Object* animation, std::shared_ptr<IAnimationSyncSource> source) override {
    // A null or an animation of another type becomes null here. The call is still counted, and
    // VisibleParts then gives a dash.
    playing = dynamic_cast<FakeOnOffAnimation*>(animation);
    // Sharing ownership keeps the clock alive while the player reads it, even after the caller has
    // let go of it.
    clock = std::move(source);
    ++plays;
  }
  // The parts visible at the clock's time.
  std::string VisibleParts() const {
    std::string parts;
    if (!playing || !clock) return "-";
    // A window includes its start and excludes its end: a part shown from 0.2 to 0.6 is gone at
    // exactly 0.6. Parts are listed in the order of the windows, not by time.
    for (const auto& w : playing->windows)
      if (clock->Time() >= w.from && clock->Time() < w.until) parts += (parts.empty() ? "" : ",") + w.part;
    return parts.empty() ? "-" : parts;
  }
  bool enable = true;
  FakeOnOffAnimation* playing = nullptr;
  std::shared_ptr<IAnimationSyncSource> clock;
  int plays = 0;
};

// A field of view moving linearly with the clip's time.
class FakeCameraAnimation : public engine::Object {
 public:
  FakeCameraAnimation(std::string name, float fov, float perSecond) : engine::Object(std::move(name)), fov(fov), perSecond(perSecond) {}
  float fov, perSecond;
};

class FakeCameraPlayer : public engine::Behaviour, public ICameraAnimationPlayer {
 public:
  static constexpr const char* kTypeName = "Corvel.testing.FakeCameraPlayer";
  bool EnableAnimation() const override { return enable; }
  void SetEnableAnimation(bool value) override { enable = value; }
  float CurrentFrameRate() const override { return 60; }
  void PlaySynchedAnimation(engine::Object* animation, std::shared_ptr<IAnimationSyncSource> source) override {
    playing = dynamic_cast<FakeCameraAnimation*>(animation);
    clock = std::move(source);
  }
  // Starting at 30 and gaining 10 a second, the view is 35 at 0.5 s. Without an animation or a
  // clock it is 0.
  float FieldOfView() const { return playing && clock ? playing->fov + playing->perSecond * clock->Time() : 0; }
  bool enable = true;
  FakeCameraAnimation* playing = nullptr;
  std::shared_ptr<IAnimationSyncSource> clock;
};

struct CharaAnimatorFixture {
  struct Bundle {
    std::string name;
    float length;
    float smileFrom, smileTo;  // the face's smile weight over the clip
  };

  explicit CharaAnimatorFixture(bool withPlayers = true, const std::vector<Bundle>& bundles = DefaultBundles())
      : face({{"face", {"smile", "blink"}}}) {
    root = face.root;
    legacy = root->AddComponent<engine::Animation>();
    if (withPlayers) {
      parts = root->AddComponent<FakeOnOffPlayer>();
      camera = root->AddComponent<FakeCameraPlayer>();
    }
    // The legacy component and the players are already on the root when the animator is added.
    // Without players, their pointers stay null, and TraceLine prints a dash and a view of 0.
    animator = root->AddComponent<CharaAnimator>();
    set = MakeSet("Base", bundles);
  }

  // Idle's smile rises while Attack's falls, so the face tells the two apart: halfway through, the
  // weight in the clip is 0.25 for Idle and 0.5 for Attack.
  static std::vector<Bundle> DefaultBundles() { return {{"Idle", 1.0F, 0, 0.5F}, {"Attack", 1.2F, 1, 0}}; }

  std::unique_ptr<CharaAnimationSet> MakeSet(const std::string& setName, const std::vector<Bundle>& bundles) {
    auto made = std::make_unique<CharaAnimationSet>(setName);
    for (const Bundle& b : bundles) {
      auto clip = std::make_unique<engine::AnimationClip>();
      clip->SetName(b.name);
      clip->SetLength(b.length);
      clip->legacy = true;
      auto morph = std::make_unique<MorphAnimation>();
      morph->SetName(b.name + "_face");
      // The morph's length follows from whole frames: 1.2 s gives 36 frames, which at 30 a second
      // is 1.2 s again. Other lengths may come out shorter than the body clip.
      morph->SetFrameCountAndRate(static_cast<int>(b.length * 30), 30);
      MorphAnimation::MorphObjectWeightAnimation object{"face", {}};
      object.morphTargetAnimations.emplace_back(
          "smile", std::vector<AnimationFrameSet::FrameValuePair>{{0, b.smileFrom}, {b.length, b.smileTo}});
      morph->morphObjectAnimations.push_back(std::move(object));
      // The weapon part carries the clip's name, so a trace shows whose parts are on. The window
      // of hair outlasts both default clips.
      auto onOff = std::make_unique<FakeOnOffAnimation>(
          b.name + "_parts", std::vector<FakeOnOffAnimation::Window>{{b.name + "_weapon", 0.2F, 0.6F}, {"hair", 0, 99}});
      auto cam = std::make_unique<FakeCameraAnimation>(b.name + "_camera", 30, 10);
      auto bundle = std::make_unique<CharaAnimationAsset>();
      // The asset holds bare pointers. They survive the moves below, since moving a unique_ptr
      // leaves its object in place, but a set made here must not be used once the fixture is gone.
      bundle->skinAnimation = clip.get();
      bundle->blendShapeAnimation = morph.get();
      bundle->onOffPartsAnimation = onOff.get();
      bundle->cameraAnimation = cam.get();
      made->animations.push_back(std::move(bundle));
      clips.push_back(std::move(clip));
      morphs.push_back(std::move(morph));
      onOffs.push_back(std::move(onOff));
      cameras.push_back(std::move(cam));
    }
    return made;
  }

  // One line: the body states playing (name, time, weight), the face, the parts and the camera.
  std::string TraceLine() const {
    std::string line;
    char buffer[96];
    for (engine::AnimationState* state : legacy->States()) {
      if (!state->Enabled()) continue;
      // snprintf stops at the buffer's size, so a very long clip name shortens the entry instead
      // of overrunning it.
      std::snprintf(buffer, sizeof buffer, "%s@%.4f w%.3f ", state->Name().c_str(), state->Time(), state->Weight());
      line += buffer;
    }
    std::snprintf(buffer, sizeof buffer, "| smile %.3f | ", face.Weight(0, 0));
    line += buffer;
    line += parts ? parts->VisibleParts() : "-";
    std::snprintf(buffer, sizeof buffer, " | fov %.3f", camera ? camera->FieldOfView() : 0.0F);
    return line + buffer;
  }

  BlendShapeFixture face;
  engine::SceneObject* root = nullptr;
  engine::Animation* legacy = nullptr;
  FakeOnOffPlayer* parts = nullptr;
  FakeCameraPlayer* camera = nullptr;
  CharaAnimator* animator = nullptr;
  std::unique_ptr<CharaAnimationSet> set;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  std::vector<std::unique_ptr<MorphAnimation>> morphs;
  std::vector<std::unique_ptr<FakeOnOffAnimation>> onOffs;
  std::vector<std::unique_ptr<FakeCameraAnimation>> cameras;
};

}  // namespace Corvel::testing
