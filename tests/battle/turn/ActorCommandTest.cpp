/*
 * Checks what identifies a command: its kind, its owner, seen through the sender, and for indexed
 * commands the index. The force flag takes no part, so a forced command equals the same one
 * unforced.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/turn/AttackCommand.h"
#include "battle/turn/LinkSupportCommand.h"
#include "battle/turn/PassiveSkillCommand.h"
#include "battle/turn/SkillCommand.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

using ActorCommandTest = ActorFixture;

TEST_F(ActorCommandTest, NewCommandIsIdleAndSentByItsOwner) {
  Actor* a = Make(Data(ActorType::Player, "a"));
  Actor* b = Make(Data(ActorType::NonPlayer, "b"));
  SkillCommand mine(a, 1, false);
  SkillCommand theirs(b, 1, false);
  EXPECT_EQ(mine.status(), CommandStatus::Idle);
  EXPECT_EQ(mine.owner(), a);
  EXPECT_NE(mine.sender(), theirs.sender());
  // The sender follows from the owner alone: an attack and a skill command of the same actor share
  // it.
  EXPECT_EQ(mine.sender(), AttackCommand(a).sender());
}

TEST_F(ActorCommandTest, EqualityByKindSenderAndIndexButNotForce) {
  Actor* a = Make(Data(ActorType::Player, "a"));
  Actor* b = Make(Data(ActorType::NonPlayer, "b"));
  struct Case {
    const char* what;
    std::shared_ptr<Command> left, right;
    bool equal;
  };
  // Each row varies one thing where it can. The skill and passive rows share owner, index 0 and
  // force, so only the kind can make them unequal.
  const Case cases[] = {
      {"skill, force differs", std::make_shared<SkillCommand>(a, 2, true), std::make_shared<SkillCommand>(a, 2, false),
       true},
      {"skill, index differs", std::make_shared<SkillCommand>(a, 2, true), std::make_shared<SkillCommand>(a, 3, true),
       false},
      {"skill vs passive, same slot", std::make_shared<SkillCommand>(a, 0, true),
       std::make_shared<PassiveSkillCommand>(a, 0, true), false},
      {"link, force differs", std::make_shared<LinkSupportCommand>(a, 4, true),
       std::make_shared<LinkSupportCommand>(a, 4, false), true},
      {"passive, other owner", std::make_shared<PassiveSkillCommand>(a, 0, true),
       std::make_shared<PassiveSkillCommand>(b, 0, true), false},
      {"attack, same owner", std::make_shared<AttackCommand>(a), std::make_shared<AttackCommand>(a), true},
      {"attack, other owner", std::make_shared<AttackCommand>(a), std::make_shared<AttackCommand>(b), false},
      {"attack vs skill", std::make_shared<AttackCommand>(a), std::make_shared<SkillCommand>(a, 0, true), false},
  };
  for (const Case& c : cases) {
    // Equality is asked from both sides because each kind brings its own comparison; for attack
    // against skill, both must refuse the other.
    EXPECT_EQ(c.left->Equals(*c.right), c.equal) << c.what;
    EXPECT_EQ(c.right->Equals(*c.left), c.equal) << c.what;
  }
}

}  // namespace
}  // namespace Battle::testing
