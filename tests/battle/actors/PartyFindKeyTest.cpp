/*
 * Resolves cut-scene keys such as tag:Left to the scene objects of battle actors, depending on who
 * is alive at the moment of the lookup. The test lowers HP between lookups, so the same key moves
 * to another actor or falls through to the engine's own tags.
 */
#include <gtest/gtest.h>

#include "battle/actors/ActorStatus.h"
#include "engine/TagManager.h"
#include "sequencer/SceneObjectFindKey.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

using sequencer::SceneObjectFindKey;

// The cut-scene keys' party tags over the battle's own registry of actors.
class PartyFindKeyTest : public ActorFixture {};

TEST_F(PartyFindKeyTest, PartyTagsPickAmongTheLivingCharactersInBattleOrder) {
  Actor* left = Make(Data(ActorType::Player, "left"));
  Actor* fallen = Make(Data(ActorType::NonPlayer, "fallen"));
  Actor* middle = Make(Data(ActorType::NonPlayer, "middle"));
  // Neither this enemy nor the fallen character takes a place in the party, which leaves left,
  // middle and right as first, centre and last.
  Make(Data(ActorType::Zako, "slime"));
  Actor* right = Make(Data(ActorType::NonPlayer, "right"));
  fallen->status()->SetHp(0);

  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Left"), left->GetSceneObject());
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Right"), right->GetSceneObject());
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Center"), middle->GetSceneObject()) << "three living";

  right->status()->SetHp(0);
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Right"), middle->GetSceneObject());
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Center"), nullptr) << "two living: an undefined engine tag";
  engine::TagManager::AddTag("Center");
  middle->GetSceneObject()->SetTag("Center");
  EXPECT_EQ(SceneObjectFindKey::FindSceneObject("tag:Center"), middle->GetSceneObject()) << "the engine's tag";
}

}  // namespace
}  // namespace Battle::testing
