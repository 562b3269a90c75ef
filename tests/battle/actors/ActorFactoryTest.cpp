/*
 * Checks how ActorFactory and DeviderFactory turn data into actors under a parent transform. SetUp
 * registers one template and hands its Actor to both factories as the model, while the fixture's
 * manager, battle context and recording builder stay open for the tests to read back. What
 * ActorFactory makes is followed through the object's name and tag, the skill count, the registry
 * and the builder's recorded steps. What DeviderFactory makes is expected to leave both registry
 * and builder untouched.
 */
#include <gtest/gtest.h>

#include "battle/actors/ActorFactory.h"
#include "battle/actors/DeviderFactory.h"
#include "engine/Templates.h"
#include "net/models/EntityUserBuddy.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

class ActorFactoryTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    // Installed before either factory runs, so that the model and action requests made during
    // Create land in its steps.
    builder = &FakeActorBuilder::Install();
    // Must be registered before Get below asks for it by the same name. Unlike the actors of
    // ActorFixture::Make, the template carries no state machine.
    engine::Templates::Register("ActorTemplate", [](engine::SceneObject& root) {
      root.AddComponent<ActorEvents>();
      root.AddComponent<ActorStatus>();
      root.AddComponent<ActorAnimation>();
      root.AddComponent<Actor>();
    });
    auto* object = engine::SceneObject::Create("Factories");
    actorFactory = object->AddComponent<ActorFactory>();
    deviderFactory = object->AddComponent<DeviderFactory>();
    Actor* model = engine::Templates::Get("ActorTemplate")->GetComponent<Actor>();
    actorFactory->actorTemplate = model;
    deviderFactory->actorTemplate = model;
    parent = engine::SceneObject::Create("Actors")->GetTransform();
  }

  static ActorInfo Info(ActorType type, std::string name) {
    ActorInfo info;
    info.data = Data(type, std::move(name));
    return info;
  }

  FakeActorBuilder* builder = nullptr;
  ActorFactory* actorFactory = nullptr;
  DeviderFactory* deviderFactory = nullptr;
  engine::Transform* parent = nullptr;
};

TEST_F(ActorFactoryTest, BuildsNamesTagsAndRegistersCharactersAndEnemies) {
  EXPECT_EQ(ActorFactory::Instance(), actorFactory);
  ActorInfo hero = Info(ActorType::Player, "Hero");
  hero.data.activeSkills = {Skill(2, 0)};
  Actor* a = ActorFactory::Instance()->Create(hero, parent);
  Actor* b = actorFactory->Create(Info(ActorType::NonPlayer, "Ally"), parent);
  Actor* c = actorFactory->Create(Info(ActorType::Boss, "Dragon"), parent);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->GetSceneObject()->Name(), "Actor (Hero)");
  EXPECT_EQ(a->GetSceneObject()->Tag(), "Player");
  EXPECT_EQ(b->GetSceneObject()->Tag(), "NonPlayer");
  EXPECT_EQ(c->GetSceneObject()->Tag(), "Enemy");
  EXPECT_EQ(a->GetTransform()->Parent(), parent);
  // The single skill in the data shows as a count of 1; the boss was given none and counts 0.
  EXPECT_EQ(a->status()->skillCount(), 1);
  EXPECT_EQ(c->status()->skillCount(), 0);
  // The player becomes the avatar, and the registry lists the three in the order they were made.
  EXPECT_EQ(manager->Avator(), a);
  std::vector<Actor*> all;
  for (Actor* x : manager->Actors()) all.push_back(x);
  EXPECT_EQ(all, (std::vector<Actor*>{a, b, c}));
  // The model comes before the actor is set up, the actions after.
  EXPECT_EQ(builder->steps[0], "model Hero (uninitialised)");
  EXPECT_EQ(builder->steps[1], "actions Hero as Hero");
  // A name goes into the object's name as it stands, braces and all, short or long.
  for (const char* name : {"{0}", "} {1:x} {", "", "A rather longer name than fits in place"}) {
    // A formatter that took the name for a pattern would change "{0}" or fail on "} {1:x} {"; the
    // empty name must still give "Actor ()".
    Actor* d = actorFactory->Create(Info(ActorType::Zako, name), parent);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->GetSceneObject()->Name(), std::string("Actor (") + name + ")");
  }
}

TEST_F(ActorFactoryTest, TheStatusHearsDeathFinishBeforeTheActor) {
  Actor* a = actorFactory->Create(Info(ActorType::Boss, "Dragon"), parent);
  a->status()->SetSpecialState(SpecialState::Activation);
  // Starts at the state the status must have left by then, so the last check fails both when the
  // gauge is reset too early and when it is not reset at all.
  SpecialState atReset = SpecialState::Activation;
  battle->gauges[0]->onReset = [&] { atReset = a->status()->specialState(); };
  // The two listeners are the status and the actor; the gauge reset marks the moment the actor's
  // one runs.
  ASSERT_EQ(a->events()->onDeadFinish().Count(), 2u);
  a->events()->onDeadFinish().Invoke();
  EXPECT_EQ(battle->gauges[0]->resets.size(), 1u);
  EXPECT_EQ(atReset, SpecialState::None);
}

TEST_F(ActorFactoryTest, ADividerIsNamedByItsBuddyLabelHiddenAndUnregistered) {
  Ostrel::Network::Models::EntityUserBuddy buddy;
  buddy.mst_buddy_id = 42;
  buddy.vitality = 12345;
  Actor* divider = deviderFactory->Create(buddy, parent);
  ASSERT_NE(divider, nullptr);
  // Buddy id 42 is padded to four digits, and the same label serves as object name and actor name.
  EXPECT_EQ(divider->GetSceneObject()->Name(), "nb0042");
  EXPECT_EQ(divider->Name(), "nb0042");
  EXPECT_FALSE(divider->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(divider->IsCharacter() && divider->IsNonPlayer());
  // Vitality 12345 comes out as 123 hit points: the last two digits drop off, as in a whole-number
  // division by 100.
  EXPECT_EQ(divider->status()->hp(), 123);
  EXPECT_EQ(manager->Actors().begin(), manager->Actors().end());
  // An actor was returned, yet neither a model nor actions were asked of the builder.
  EXPECT_TRUE(builder->steps.empty());
}

TEST_F(ActorFactoryTest, WithoutATemplateNothingIsBuilt) {
  actorFactory->actorTemplate.Reset();
  // Create answers null instead of an actor with parts missing, and the manager gains no avatar
  // from the attempt.
  EXPECT_EQ(actorFactory->Create(Info(ActorType::Player, "Hero"), parent), nullptr);
  EXPECT_EQ(manager->Avator(), nullptr);
}

}  // namespace
}  // namespace Battle::testing
