// The character kit's per-frame costs: one spring step of three characters with full hair and
// cloth rigs, per bone, with the allocations a step makes (there should be none); and one
// character's look and rig work (the look-at controller at its ten-sub-step ceiling, the eye
// look writing two eye materials, a constraint list of ten rules); one frame of the blend-shape
// players of 1 and 20 characters (3 layers, 10 meshes of 80 targets each, every target
// animated); an interpolated channel lookup over 256 keys against the bare scan it rests on; the
// shadow-map camera's fitting of 30 renderers against the bare tests of their 3,840 cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

#include "chara/animation/AnimationChannel.h"
#include "chara/animation/AudioClipMagnitudeToIndex.h"
#include "chara/animation/MultiBlendShapeAnimator.h"
#include "chara/dynamics/ConstraintController.h"
#include "chara/dynamics/EyeLookNew.h"
#include "chara/dynamics/IKHeadLook.h"
#include "chara/dynamics/LookAtController.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "chara/dynamics/TransformLimitController.h"
#include "chara/dynamics/WindVolume.h"
#include "chara/lighting/ShadowCamera.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/AudioClip.h"
#include "engine/Application.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace {

// Raised by the replaced operator new below. The benchmarks that report allocations read it before
// and after their timed loop and use the difference, so set-up work stays out of the figure. It is
// constant-initialised, so it already holds zero when other static initialisers allocate.
std::atomic<long> springBenchAllocations{0};

}  // namespace

// Counts every allocation of the process so the step can be shown to make none.
void* operator new(std::size_t size) {
  // Relaxed order is enough because the counter guards no other data; only its total is read.
  springBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Memory comes from malloc above, so both forms of delete must hand it back with free. The default
// array forms forward to these.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using engine::SceneObject;
using engine::Vector3;

// One step covers 3 x 12 x 10 = 360 bones. The rig loops and the reported bone count use the same
// constants, so they change together.
constexpr int kCharacters = 3;
constexpr int kChains = 12;
constexpr int kBonesPerChain = 10;  // 120 bones a character

// The parent is set first and the local position after it, so the position passed in is the one
// that remains, measured from the parent.
SceneObject* Child(SceneObject* parent, const std::string& name, const Vector3& localPosition) {
  SceneObject* child = SceneObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  child->GetTransform()->SetLocalPosition(localPosition);
  return child;
}

// Builds one rig in the order its parts depend on each other: colliders first, then the hair bones
// that are given the collider lists, then activation. The result is a raw pointer, which the
// caller uses only until it resets the world.
Corvel::SpringManager* MakeCharacter(int index) {
  SceneObject* root = SceneObject::Create("chara" + std::to_string(index));
  root->GetTransform()->SetPosition(Vector3(2.0F * index, 0, 0));
  // The root stays inactive while components are added and their fields filled, and is switched on
  // only when the whole rig stands.
  root->SetActive(false);
  auto* manager = root->AddComponent<Corvel::SpringManager>();
  // The benchmark steps the rigs by calling UpdateDynamics itself.
  manager->automaticUpdates = false;

  std::vector<engine::Ref<Corvel::SpringCapsuleCollider>> capsules;
  for (int i = 0; i < 8; ++i) {
    // 0.785 is about a quarter of pi, so eight limbs close a ring of radius 0.15. Neighbouring
    // centres are about 0.115 apart, less than two radii of 0.08, so the capsules overlap and
    // leave no gap in the ring.
    const float a = 0.785F * i;
    auto* c = Child(root, "limb" + std::to_string(i), Vector3(0.15F * std::cos(a), 0.6F, 0.15F * std::sin(a)))
                  ->AddComponent<Corvel::SpringCapsuleCollider>();
    c->radius = 0.08F;
    c->height = 0.5F;
    capsules.push_back(c);
  }
  std::vector<engine::Ref<Corvel::SpringSphereCollider>> spheres;
  // Centred on x = 0: the four spheres sit at -0.075, -0.025, 0.025 and 0.075.
  for (int i = 0; i < 4; ++i)
    spheres.push_back(Child(root, "head" + std::to_string(i), Vector3(0.05F * (i - 1.5F), 1.45F, 0))
                          ->AddComponent<Corvel::SpringSphereCollider>());
  std::vector<engine::Ref<Corvel::SpringPanelCollider>> panels;
  for (int i = 0; i < 2; ++i) {
    SceneObject* panel = Child(root, "back" + std::to_string(i), Vector3(0, 1.0F + 0.3F * i, -0.12F));
    // Half a turn about y points the panel's local +z to -z, away from the body's axis at z = 0.
    panel->GetTransform()->SetLocalEulerAngles(Vector3(0, 180, 0));
    panels.push_back(panel->AddComponent<Corvel::SpringPanelCollider>());
  }

  // Chain roots lie 30 degrees apart on a circle of radius 0.1 at height 1.5; chain 3, for
  // example, has a = pi / 2 and starts at z = 0.1.
  for (int chain = 0; chain < kChains; ++chain) {
    const float a = 6.2831853F * chain / kChains;
    SceneObject* parent = Child(root, "hair" + std::to_string(chain), Vector3(0.1F * std::cos(a), 1.5F, 0.1F * std::sin(a)));
    // Each pass puts a bone on the current node and then hangs the next node below it. Ten passes
    // give ten bones on eleven nodes: hair0 to hair0_8 carry one, and hair0_9 is a bare tip that
    // ends the last segment.
    for (int i = 0; i < kBonesPerChain; ++i) {
      auto* bone = parent->AddComponent<Corvel::SpringBone>();
      // Every bone is given all 14 colliders of its own character (8 capsules, 4 spheres, 2
      // panels) and none of another character's.
      bone->capsuleColliders = capsules;
      bone->sphereColliders = spheres;
      bone->panelColliders = panels;
      // The pivot is the node above the bone: the character's root for the first bone of a chain,
      // the previous bone's node for the others.
      bone->pivotNode = parent->GetTransform()->Parent();
      bone->yAngleLimits = {true, -60, 60};
      // A segment runs 0.08 down and 0.02 outward, about 0.082 long. Ten of them take a tip from
      // height 1.5 and radius 0.1 to height 0.7 and radius 0.3 before any simulation.
      parent = Child(parent, "hair" + std::to_string(chain) + "_" + std::to_string(i),
                     Vector3(0.02F * std::cos(a), -0.08F, 0.02F * std::sin(a)));
    }
  }
  root->SetActive(true);
  return manager;
}

// Times UpdateDynamics alone on three settled rigs. World building, start-up frames and settling
// come before the first allocation reading, so their cost and their allocations are left out.
void BM_SpringStep(benchmark::State& state) {
  engine::World::Reset();
  std::vector<Corvel::SpringManager*> managers;
  for (int i = 0; i < kCharacters; ++i) managers.push_back(MakeCharacter(i));
  SceneObject::Create("wind")->AddComponent<Corvel::WindVolume>()->weight = 1;
  for (int i = 0; i < 3; ++i) engine::FrameDriver::Step(1.0F / 60);  // starts, wind clock running
  for (int i = 0; i < 30; ++i)
    for (auto* m : managers) m->UpdateDynamics();  // let the rigs settle onto their colliders

  // Must stay below the settling steps: whatever they allocate on first use would otherwise count
  // against the timed ones.
  const long before = springBenchAllocations.load();
  for (auto _ : state)
    for (auto* m : managers) m->UpdateDynamics();
  // Read straight after the loop, because filling state.counters below allocates too.
  const long allocations = springBenchAllocations.load() - before;

  const int64_t bones = static_cast<int64_t>(kCharacters) * kChains * kBonesPerChain;
  state.SetItemsProcessed(state.iterations() * bones);
  // kIsRate divides the bone count by the time and kInvert turns the result over, giving time per
  // bone. For example, 1,000 iterations are 360,000 bones, and 18 ms for them would show as 50 ns.
  state.counters["ns_per_bone_step"] = benchmark::Counter(
      static_cast<double>(state.iterations() * bones), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // An average over the iterations, so a single allocation in a long run shows as a small fraction
  // and not as zero.
  state.counters["allocations_per_step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_SpringStep);

// Like Child, but a null parent is allowed: the node then stays at the top level and the position
// is its place in the world.
SceneObject* Node(const char* name, SceneObject* parent, const Vector3& position) {
  SceneObject* node = SceneObject::Create(name);
  if (parent) node->GetTransform()->SetParent(parent->GetTransform(), false);
  node->GetTransform()->SetLocalPosition(position);
  return node;
}

// Four aims, two orients, two points and a limit on the first aimed bone, which runs at the head
// of the list and again after its aim: ten entries.
void AddConstraints(SceneObject* chara) {
  auto* limits = chara->AddComponent<Corvel::TransformLimitController>();
  auto* controller = chara->AddComponent<Corvel::ConstraintController>();
  // The benchmark never calls the controller directly; its work has to happen inside
  // FrameDriver::Step.
  controller->updateAutomatically = true;
  // The four aims, two orients and two points all follow this one node.
  SceneObject* target = Node("target", chara, {0, 1.5f, 2});
  for (int i = 0; i < 4; ++i) {
    auto aim = std::make_shared<Corvel::AimConstraint>();
    aim->constrainedObject = Node("aimed", chara, {0.1f * i, 1, 0})->GetTransform();
    aim->targets.emplace_back(target->GetTransform());
    controller->aimConstraints.push_back(aim);
    // Only the first aimed node gets a limit. The limit's target is copied from the aim, so
    // constrainedObject must be set before this block.
    if (i == 0) {
      auto limit = std::make_shared<Corvel::TransformLimitController::TransformLimits>();
      limit->target = aim->constrainedObject;
      limit->enableRotYMin = limit->enableRotYMax = true;
      limit->rotMin.y = -30;
      limit->rotMax.y = 30;
      limits->limits.push_back(limit);
    }
  }
  for (int i = 0; i < 2; ++i) {
    auto orient = std::make_shared<Corvel::OrientConstraint>();
    orient->constrainedObject = Node("oriented", chara, {0, 0.5f, 0})->GetTransform();
    orient->targets.emplace_back(target->GetTransform());
    controller->orientConstraints.push_back(orient);
    auto point = std::make_shared<Corvel::PointConstraint>();
    point->constrainedObject = Node("placed", chara, Vector3::zero)->GetTransform();
    point->targets.emplace_back(target->GetTransform());
    // With the character itself as a second target, the point constraint has two positions to
    // combine instead of one to follow.
    point->targets.emplace_back(chara->GetTransform());
    controller->pointConstraints.push_back(point);
  }
}

// Times whole frames of one character, so look-at, eye look and constraints are measured together
// with the frame driver's own work. The target jumps before each step, since a look that has
// settled would have less to do.
void BM_LookAndConstraints(benchmark::State& state) {
  engine::World::Reset();
  SceneObject* chara = Node("chara", nullptr, Vector3::zero);
  SceneObject* pivot = Node("pivot", chara, {0, 1.5f, 0});
  chara->AddComponent<engine::Animator>();
  // The renderer is given the addresses of these two locals, so they must outlive its use; the
  // World::Reset at the end runs while they still exist.
  engine::Material leftEye, rightEye;
  leftEye.SetName("M_Eye_L");
  rightEye.SetName("M_Eye_R");
  // The face and its materials are in place before the eye look is added and before the first
  // frame runs, so they are there whenever it searches for them.
  Node("face", chara, Vector3::zero)->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMaterials({&leftEye, &rightEye});
  chara->AddComponent<Corvel::IKHeadLook>();
  chara->AddComponent<Corvel::EyeLookNew>();
  auto* look = chara->AddComponent<Corvel::LookAtController>();
  look->lookPivot = pivot->GetTransform();
  SceneObject* lookTarget = Node("lookTarget", nullptr, {3, 1.5f, 3});
  look->LookAt(lookTarget->GetTransform(), 1);
  AddConstraints(chara);
  constexpr float kFrame = 0.1f;  // long enough for the ten-sub-step ceiling
  // Two untimed frames take the start-up work out of the measurement.
  engine::FrameDriver::Step(kFrame);
  engine::FrameDriver::Step(kFrame);
  float side = 3;
  for (auto _ : state) {
    // The target alternates between x = -3 and x = 3 at z = 3. Seen from the pivot at the same
    // height that is 45 degrees to either side, a swing of 90 degrees each frame.
    side = -side;  // keep the head chasing
    lookTarget->GetTransform()->SetPosition({side, 1.5f, 3});
    engine::FrameDriver::Step(kFrame);
  }
  benchmark::DoNotOptimize(look->currentLookPosition);
  // Without both materials the eye look would do less work and the run would look fast, so the
  // benchmark reports an error instead of that time.
  if (chara->GetComponent<Corvel::EyeLookNew>()->eyeMaterials.size() != 2) state.SkipWithError("eye materials not found");
  engine::World::Reset();
}
BENCHMARK(BM_LookAndConstraints);

}  // namespace

namespace {

// Characters of 10 meshes x 80 targets, each player running three layers: layer 0 and 2 at full
// weight, layer 1 cross-fading, every target of every mesh animated by a four-pair curve.
void BM_BlendShapeFrame(benchmark::State& state) {
  // Ten meshes of 80 targets make 800 curves a clip. Layers 0 and 2 play one clip each and layer 1
  // two, so a character has four clips and 3,200 curves in play.
  constexpr int kMeshes = 10;
  constexpr int kTargets = 80;
  const int characters = static_cast<int>(state.range(0));
  engine::World::Reset();
  // Meshes and clips are owned here and shared by all the characters, which get raw pointers. Both
  // vectors must therefore live until the World::Reset at the end.
  std::vector<std::unique_ptr<engine::Mesh>> meshes;
  std::vector<std::unique_ptr<Corvel::MorphAnimation>> clips;
  for (int m = 0; m < kMeshes; ++m) {
    auto mesh = std::make_unique<engine::Mesh>("mesh" + std::to_string(m));
    // Target names such as m3_t7 are built the same way in the clips below. The two patterns must
    // stay equal, as a clip refers to its targets by name.
    for (int t = 0; t < kTargets; ++t) mesh->AddBlendShape("m" + std::to_string(m) + "_t" + std::to_string(t));
    meshes.push_back(std::move(mesh));
  }
  for (int c = 0; c < 3; ++c) {
    auto clip = std::make_unique<Corvel::MorphAnimation>();
    clip->SetName("clip" + std::to_string(c));
    // 60 frames at 30 a second last 2 s, which is where the curves below have their last key.
    clip->SetFrameCountAndRate(60, 30);
    for (int m = 0; m < kMeshes; ++m) {
      Corvel::MorphAnimation::MorphObjectWeightAnimation object{"mesh" + std::to_string(m), {}};
      // Each curve starts and ends at 0, so a repeat begins at the value where the previous pass
      // stopped.
      for (int t = 0; t < kTargets; ++t)
        object.morphTargetAnimations.emplace_back(
            "m" + std::to_string(m) + "_t" + std::to_string(t),
            std::vector<Corvel::AnimationFrameSet::FrameValuePair>{{0, 0}, {0.5F, 1}, {1.5F, 0.25F}, {2, 0}});
      clip->morphObjectAnimations.push_back(std::move(object));
    }
    clips.push_back(std::move(clip));
  }
  for (int i = 0; i < characters; ++i) {
    SceneObject* root = SceneObject::Create("chara" + std::to_string(i));
    for (int m = 0; m < kMeshes; ++m) {
      // The object has the name the clips use for the mesh, mesh0 to mesh9; it repeats from
      // character to character, under different roots.
      SceneObject* object = SceneObject::Create("mesh" + std::to_string(m));
      object->GetTransform()->SetParent(root->GetTransform());
      object->AddComponent<engine::SkinnedMeshRenderer>()->SetSharedMesh(meshes[static_cast<size_t>(m)].get());
    }
    auto* animator = root->AddComponent<Corvel::MultiBlendShapeAnimator>();
    // Collecting comes after the renderers have their meshes and before Initialize and the first
    // PlayAnimation, so the player starts with the full set of targets.
    animator->BlendShapes().CollectFrom(root);
    animator->Initialize();
    animator->PlayAnimation(0, clips[0].get(), 0, true, nullptr);
    // Played first so that the next call on layer 1 has a clip to fade from.
    animator->PlayAnimation(1, clips[1].get(), 0, true, nullptr);
    animator->PlayAnimation(1, clips[2].get(), 1000, true, nullptr);  // both tracks blending
    animator->PlayAnimation(2, clips[2].get(), 0, true, nullptr);
  }
  for (int i = 0; i < 3; ++i) engine::FrameDriver::Step(1.0F / 60);
  const long before = springBenchAllocations.load();
  for (auto _ : state) engine::FrameDriver::Step(1.0F / 60);
  const long allocations = springBenchAllocations.load() - before;
  // Counted over the whole frame, all characters together, unlike the time below, which is divided
  // by the number of characters.
  state.counters["allocations_per_frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["ns_per_character"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * characters, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  engine::World::Reset();
}
BENCHMARK(BM_BlendShapeFrame)->Arg(1)->Arg(20);

// The keys and query times that the bare scan and the channel lookup share. frames and values run
// in parallel, and frames rises, which the early break in the scan relies on.
struct ChannelKeys {
  std::vector<int> frames;
  std::vector<float> values;
  std::vector<float> times;
  int frameCount = 0;
};

// Puts a key on every second frame: 256 keys lie on frames 0 to 510 of a 512-frame animation. At
// least one key is needed, because the times are taken modulo frameCount.
ChannelKeys MakeKeys(int keys) {
  ChannelKeys k;
  for (int i = 0; i < keys; ++i) {
    k.frames.push_back(i * 2);
    k.values.push_back(static_cast<float>(i % 7));
  }
  // For i = 1 the time is 37 / 30 + 0.01 s, which is frame 37.3 and truncates to 37. The added
  // 0.01 s keeps float rounding from dropping it to 36.
  k.frameCount = keys * 2;
  // Times spread over the whole animation, so the scans end everywhere.
  for (int i = 0; i < 64; ++i) k.times.push_back(static_cast<float>((i * 37) % k.frameCount) / 30.0F + 0.01F);
  return k;
}

// The lookup's own floor: the scan for the last key at or before a frame, on the same data.
void BM_BareScan(benchmark::State& state) {
  const ChannelKeys k = MakeKeys(static_cast<int>(state.range(0)));
  size_t next = 0;
  for (auto _ : state) {
    const int frame = static_cast<int>(k.times[next] * 30.0F);
    next = (next + 1) % k.times.size();
    // Frame 37 passes keys 0, 2, ... 36 and stops at 38, leaving index 18. A frame before the
    // first key would leave index 0.
    size_t index = 0;
    for (size_t i = 0; i < k.frames.size(); ++i) {
      if (k.frames[i] > frame) break;
      index = i;
    }
    benchmark::DoNotOptimize(k.values[index]);
  }
}
BENCHMARK(BM_BareScan)->Arg(256);

// Uses the same keys and times as BM_BareScan, so the difference between the two is what the
// lookup adds to its scan.
void BM_ChannelLookup(benchmark::State& state) {
  const ChannelKeys k = MakeKeys(static_cast<int>(state.range(0)));
  Corvel::AnimationChannelFloat channel;
  channel.keyFrames = k.frames;
  channel.keyValues = k.values;
  size_t next = 0;
  for (auto _ : state) {
    const float time = k.times[next];
    next = (next + 1) % k.times.size();
    benchmark::DoNotOptimize(channel.GetInterpedValueAtTime(time, k.frameCount, 30.0F, 0.0F));
  }
}
BENCHMARK(BM_ChannelLookup)->Arg(256);

// One lip-sync analysis: the 0.06 s window (2,646 values) of a 44.1 kHz stereo voice at a
// moving position, read from the clip and peak-scanned, against the bare peak loop over the
// same values where they lie.
struct VoiceSamples {
  // clip and values hold the same samples. offsets counts sample frames, while values is
  // interleaved stereo, so an offset is doubled before it indexes values.
  std::unique_ptr<engine::AudioClip> clip;
  std::vector<float> values;
  std::vector<int> offsets;
};

VoiceSamples MakeVoice() {
  VoiceSamples v;
  const int frames = 44100 * 2;
  v.clip = engine::AudioClip::Create("voice", frames, 2, 44100);
  v.values.resize(static_cast<size_t>(frames) * 2);
  for (size_t i = 0; i < v.values.size(); ++i) v.values[i] = 0.8F * std::sin(static_cast<float>(i) * 0.013F);
  v.clip->SetData(v.values, 0);
  // The modulus, 85,554, keeps each window inside the two seconds: the last possible start is
  // value 171,106, and 2,646 more end at 173,752 of 176,400. Starts wrap too, so i = 31 gives
  // 86,459 - 85,554 = 905.
  for (int i = 0; i < 64; ++i) v.offsets.push_back((i * 2789) % (frames - 2646));
  return v;
}

void BM_PeakScan(benchmark::State& state) {
  const VoiceSamples v = MakeVoice();
  // The length comes from the analyser's own conversion, so both voice benchmarks scan equally
  // many values.
  const int window = Corvel::AudioClipMagnitudeToIndex::TimeToSamples(v.clip.get(), 0.06F);
  size_t next = 0;
  for (auto _ : state) {
    // Offset 2,789 starts at value 5,578, the left sample of that frame.
    const float* at = v.values.data() + static_cast<size_t>(v.offsets[next]) * 2;
    next = (next + 1) % v.offsets.size();
    benchmark::DoNotOptimize(
        Corvel::AudioClipMagnitudeToIndex::ComputeMaxMagnitude(std::span<const float>(at, static_cast<size_t>(window))));
  }
}
BENCHMARK(BM_PeakScan);

void BM_LipSyncAnalysis(benchmark::State& state) {
  engine::World::Reset();
  const VoiceSamples v = MakeVoice();
  auto* analyser = engine::SceneObject::Create("voice")->AddComponent<Corvel::AudioClipMagnitudeToIndex>();
  const int window = Corvel::AudioClipMagnitudeToIndex::TimeToSamples(v.clip.get(), 0.06F);
  benchmark::DoNotOptimize(analyser->GetTargetIndexFromAudioClip(v.clip.get(), 0, false, window));  // the buffer grows once
  size_t next = 0;
  // Read after the warm-up call, so the buffer's first growth is not charged to the loop.
  const long before = springBenchAllocations.load();
  for (auto _ : state) {
    const int offset = v.offsets[next];
    next = (next + 1) % v.offsets.size();
    benchmark::DoNotOptimize(analyser->GetTargetIndexFromAudioClip(v.clip.get(), offset, false, window));
  }
  const long allocations = springBenchAllocations.load() - before;
  state.counters["allocations_per_analysis"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  engine::World::Reset();
}
BENCHMARK(BM_LipSyncAnalysis);


// The shadow-map camera's fitting of one frame: 30 visible renderers of a character, each box cut
// into 4 x 4 x 8 cells tested against the scene camera's frustum, against the bare box tests of
// the same 3,840 cells. The boxes straddle the view's right edge, so about half the cells are kept.
struct ShadowFitScene {
  // The two pointers belong to objects in the world and go stale at the next World::Reset; boxes
  // is a separate copy for the bare cell tests.
  engine::Camera* sceneCamera = nullptr;
  Chara::Lighting::ShadowCamera* shadow = nullptr;
  std::vector<engine::Bounds> boxes;
};

// Resets the world itself, so a caller must not keep objects from before the call.
ShadowFitScene MakeShadowFitScene(int renderers) {
  engine::World::Reset();
  // Fixes a 16:9 view, since the frustum's side planes depend on the aspect ratio and so does the
  // share of cells kept.
  engine::Screen::SetResolution(1280, 720, true);
  ShadowFitScene scene;
  scene.sceneCamera = engine::SceneObject::Create("Scene Camera")->AddComponent<engine::Camera>();
  scene.sceneCamera->GetTransform()->SetPosition({0, 1, -4});
  engine::SceneObject* target = engine::SceneObject::Create("Chara");
  for (int i = 0; i < renderers; ++i) {
    engine::SceneObject* part = engine::SceneObject::Create("part");
    part->GetTransform()->SetParent(target->GetTransform());
    engine::Bounds box;
    // Each box starts 0.05 higher and 0.01 further right than the one before, so the boxes do not
    // all split at the same cell.
    const float y = 0.05F * static_cast<float>(i);
    box.SetMinMax({3.0F + 0.01F * static_cast<float>(i), y, -0.5F}, {5.5F, y + 0.4F, 0.5F});
    part->AddComponent<engine::MeshRenderer>()->SetBounds(box);
    scene.boxes.push_back(box);
  }
  engine::SceneObject* holder = engine::SceneObject::Create("Shadow Camera");
  // The holder is never activated; the benchmarks call FitBounds directly.
  holder->SetActive(false);
  holder->AddComponent<engine::Camera>();
  scene.shadow = holder->AddComponent<Chara::Lighting::ShadowCamera>();
  scene.shadow->sceneCamera = scene.sceneCamera;
  scene.shadow->shadowTarget = target;
  scene.shadow->FitBounds();  // collects the renderers once, as the first fitting of a target does
  return scene;
}

void BM_ShadowFit(benchmark::State& state) {
  ShadowFitScene scene = MakeShadowFitScene(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.shadow->FitBounds();
    benchmark::DoNotOptimize(scene.shadow->totalBounds);
  }
  // 128 is the 4 x 4 x 8 cells of one box, so 30 renderers give 3,840.
  state.counters["cells"] = static_cast<double>(scene.boxes.size() * 128);
  engine::World::Reset();
}
BENCHMARK(BM_ShadowFit)->Arg(30);

void BM_CellTests(benchmark::State& state) {
  const int cells = static_cast<int>(state.range(0));
  // The argument counts cells, not renderers: 3,840 / 128 = 30 builds the scene BM_ShadowFit uses.
  // It should be a multiple of 128, as the division rounds down.
  ShadowFitScene scene = MakeShadowFitScene(cells / 128);
  // Computed once, so the loop pays for the box tests and not for deriving the planes.
  const Chara::Lighting::ShadowCamera::Frustum planes =
      Chara::Lighting::ShadowCamera::GetCameraFrustum(*scene.sceneCamera);
  std::vector<engine::Vector3> mins;
  std::vector<engine::Vector3> maxs;
  for (const engine::Bounds& box : scene.boxes) {
    const engine::Vector3 size = box.Size();
    // The first box measures 2.5 x 0.4 x 1, which gives cells of 0.625 x 0.1 x 0.125.
    const engine::Vector3 cell(size.x / 4, size.y / 4, size.z / 8);
    for (int z = 0; z < 8; ++z)
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
          // Cell x = 3 of the first box starts at 3 + 3 x 0.625 = 4.875 and ends at the box's own
          // edge, 5.5.
          const engine::Vector3 min = box.Min() + engine::Vector3::Scale(cell, engine::Vector3(x, y, z));
          mins.push_back(min);
          maxs.push_back(min + cell);
        }
  }
  for (auto _ : state) {
    int kept = 0;
    // Summing the results and handing the sum to DoNotOptimize keeps the compiler from dropping
    // the tests.
    for (size_t i = 0; i < mins.size(); ++i) kept += Chara::Lighting::ShadowCamera::ShouldIncludeBounds(mins[i], maxs[i], planes);
    benchmark::DoNotOptimize(kept);
  }
  engine::World::Reset();
}
BENCHMARK(BM_CellTests)->Arg(3840);

}  // namespace
