// A two-input mixer in a playable graph: clip nodes connect and leave its inputs, carry weights
// and speeds, and a destroyed clip node frees its input.
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/PlayableGraph.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class PlayableMixerTest : public testing::EngineTest {};

// Fills both inputs of one mixer, then empties one. Refused connections report false and leave the
// earlier source in place, which the later GetInput(0) check confirms.
TEST_F(PlayableMixerTest, InputsTakeOneClipEachWithWeightsUntilDisconnected) {
  PlayableGraph graph("cut-in");
  auto walk = std::make_unique<AnimationClip>();
  auto run = std::make_unique<AnimationClip>();
  auto output = AnimationPlayableOutput::Create(graph, "Animation", nullptr);
  auto mixer = AnimationMixerPlayable::Create(graph, 2, true);
  output.SetSourcePlayable(mixer);
  // The output's source is either a mixer or a clip; asked for the other kind, it answers null.
  EXPECT_FALSE(output.SourceMixer().IsNull());
  EXPECT_EQ(output.SourceClip(), nullptr);
  EXPECT_EQ(mixer.GetInputCount(), 2);
  EXPECT_TRUE(mixer.NormalizesWeights());

  auto a = AnimationClipPlayable::Create(graph, walk.get());
  auto b = AnimationClipPlayable::Create(graph, run.get());
  EXPECT_TRUE(mixer.ConnectInput(0, a, 0, 1.0f));
  EXPECT_FALSE(mixer.ConnectInput(0, b, 0)) << "an input takes one source";
  // Two inputs are numbered 0 and 1, so 2 is the first index out of range.
  EXPECT_FALSE(mixer.ConnectInput(2, b, 0)) << "outside the mixer";
  EXPECT_TRUE(mixer.ConnectInput(1, b, 0));
  EXPECT_EQ(mixer.GetInput(0).GetAnimationClip(), walk.get());
  EXPECT_FLOAT_EQ(mixer.GetInputWeight(0), 1.0f);
  // The weight left out when connecting can be set afterwards.
  mixer.SetInputWeight(1, 0.25f);
  EXPECT_FLOAT_EQ(mixer.GetInputWeight(1), 0.25f);

  mixer.DisconnectInput(0);
  EXPECT_TRUE(mixer.GetInput(0).IsNull());
}

// Follows one clip node from its default speed of 1 through its destruction while connected, then
// tries to connect nodes that cannot feed this mixer.
TEST_F(PlayableMixerTest, ClipNodesCarryASpeedAndADestroyedOneLeavesTheMixer) {
  PlayableGraph graph;
  auto clip = std::make_unique<AnimationClip>();
  auto mixer = AnimationMixerPlayable::Create(graph, 2);
  auto a = AnimationClipPlayable::Create(graph, clip.get());
  EXPECT_DOUBLE_EQ(a.GetSpeed(), 1.0);
  a.SetSpeed(2.0);
  EXPECT_DOUBLE_EQ(a.GetSpeed(), 2.0);
  mixer.ConnectInput(0, a, 0, 1.0f);
  // Destroyed without disconnecting first: the input must empty itself, or it would go on naming a
  // dead node.
  a.Destroy();
  EXPECT_FALSE(a.IsValid());
  EXPECT_TRUE(mixer.GetInput(0).IsNull());
  EXPECT_FALSE(mixer.ConnectInput(1, a, 0)) << "a destroyed node feeds nothing";

  // Both graphs are alive here, so the refusal comes from the node's graph and not from its
  // validity.
  PlayableGraph other;
  auto stranger = AnimationClipPlayable::Create(other, clip.get());
  EXPECT_FALSE(mixer.ConnectInput(1, stranger, 0)) << "nodes of another graph";
}

}  // namespace
}  // namespace engine
