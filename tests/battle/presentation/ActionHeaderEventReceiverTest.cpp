// The action event receiver: a script's start, play and finish on the actor, and the camera,
// effect, motion, skill and bullet events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/ActionHeaderEventReceiver.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IActionEventServices.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/WeaponModel.h"
#include "battle/skill/ISkillEffectInvoker.h"
#include "battle/skill/Skill.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

// Runs an actor's event receiver against recorded services and checks which actors, times and
// forms each event leads to. SetUp installs this recorder in the service slot and builds a small
// battle: a player and a friend against three enemies, with the goblin as the player's target. One
// test plays a script through the director; the others call the receiver's methods directly, so no
// script time passes between events unless a test steps. The recorded lists only grow, and a test
// that fires twice clears them or counts on from the earlier size.
class RecordingEventServices : public IActionEventServices {
 public:
  struct Effect {
    Actor* owner;
    Actor* target;
    float playTime;
  };
  void PlayCutScene(sequencer::CutScene*, Actor* actor) override { cutScenes.push_back(actor); }
  // Reports the latest actor given a cut scene, or null before the first.
  Actor* cutSceneActor() override { return cutScenes.empty() ? nullptr : cutScenes.back(); }
  void MakeEffect(const EffectEventArgs&, ActionScript*, Actor* owner, Actor* target, float playTime) override {
    effects.push_back({owner, target, playTime});
  }
  void ActivateTrail(Actor*, const EffectEventArgs&, ActionScript*, float finishTime) override {
    trails.push_back(finishTime);
  }
  void SetEffectsLocked(bool locked) override { locks.push_back(locked); }
  void CreateBullet(Actor*, Actor* target, const BulletData&) override { bullets.push_back(target); }
  void ActivatePusher(Actor& actor, const engine::RecordList<TransformPushTrack>&, PlayScriptInfo&) override {
    pushed.push_back(&actor);
  }

  std::vector<Actor*> cutScenes;
  std::vector<Effect> effects;
  std::vector<float> trails;
  std::vector<bool> locks;
  std::vector<Actor*> bullets;
  std::vector<Actor*> pushed;
};

// Records which of a skill's effects ran.
class RecordingInvoker : public Skill::ISkillEffectInvoker {
 public:
  // Holds a pointer to the test's vector, which must outlive the invoker. The index is the
  // position in the skill's list, counted from 0.
  RecordingInvoker(std::vector<int>* ran, int index) : ran_(ran), index_(index) {}
  Skill::ISkillEffect* effect() const override { return nullptr; }
  bool Invoke(engine::Object*, float) override {
    ran_->push_back(index_);
    return true;
  }

 private:
  std::vector<int>* ran_;
  int index_;
};

class ActionHeaderEventReceiverTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    services = std::make_shared<RecordingEventServices>();
    app::ServiceSlot<IActionEventServices>::Set(services);
    hero = Make(Data(ActorType::Player, "hero"));
    friendly = Make(Data(ActorType::NonPlayer, "friend"));
    goblin = Make(Data(ActorType::Zako, "goblin"));
    orc = Make(Data(ActorType::Zako, "orc"));
    troll = Make(Data(ActorType::Zako, "troll"));
    // The receiver is added before the actions, through which the tests reach the director; a
    // dispatcher does not call receivers that are added after it.
    receiver = hero->GetSceneObject()->AddComponent<ActionHeaderEventReceiver>();
    actions = hero->GetSceneObject()->AddComponent<ActorActions>();
    hero->SetTarget(goblin, true);
  }
  // Brings the actors to idle first, then sets the state and runs a frame before checking that the
  // death took hold. A failed ASSERT in here leaves this helper but not the test that called it.
  void Kill(Actor* actor) {
    ToIdle();
    actor->stateMachine()->SetState(ActorState::Dead);
    Step(1);
    ASSERT_TRUE(actor->IsDead());
  }
  PlayScriptInfo& Info() { return actions->director()->PlayInfo(); }

  std::shared_ptr<RecordingEventServices> services;
  Actor *hero = nullptr, *friendly = nullptr, *goblin = nullptr, *orc = nullptr, *troll = nullptr;
  ActionHeaderEventReceiver* receiver = nullptr;
  ActorActions* actions = nullptr;
  ActionHeader header;
  EffectEvent effectEvent;
};

TEST_F(ActionHeaderEventReceiverTest, AStartedScriptPushesPlaysItsEventsAndFinishesOnTheActor) {
  header.SetDuration(0.5f);
  SkillEvent hit;
  hit._key = 0.2f;
  hit._args->hitStop = HitStopMode::Heavy;
  // Stored after its key and hit stop are set, so the list receives the finished event.
  header.skills.push_back(hit);
  std::vector<std::string> log;
  hero->events()->onStartScript().Add([&](ActionHeader* h) { log.push_back(h == &header ? "start" : "start?"); });
  hero->events()->onFinishScript().Add([&](ActionHeader* h) { log.push_back(h == &header ? "finish" : "finish?"); });
  actions->director()->Action(&header, 0.0f);
  EXPECT_TRUE(Info().play);
  // Checked before a frame has run: the pusher is activated by the start itself, even though this
  // header holds no push tracks.
  EXPECT_EQ(services->pushed, std::vector<Actor*>{hero});
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  // Enough frames to carry the script past its 0.5 duration; the skill event at 0.2 falls on the
  // way.
  Step(40);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "finish"}));
  // The skill event reached the actions, inside one lock of the effect texts.
  EXPECT_EQ(actions->hitStop(), HitStopMode::Heavy);
  EXPECT_EQ(services->locks, (std::vector<bool>{true, false}));
}

TEST_F(ActionHeaderEventReceiverTest, ACancelledScriptIsReportedAsTheActorsCancel) {
  std::vector<ActionHeader*> cancels;
  hero->events()->onCancelScript().Add([&](ActionHeader* h) { cancels.push_back(h); });
  // Called directly on a header that was never started, so just the forwarding to the actor's
  // event is under test.
  receiver->OnCancelScript(&header);
  EXPECT_EQ(cancels, std::vector<ActionHeader*>{&header});
}

TEST_F(ActionHeaderEventReceiverTest, AnEffectLivesToItsEndOrTheDefaultAndATrailGetsTheScriptTime) {
  struct Case {
    float to;
    EffectCategory category;
    float lives;
    float trail;
  };
  // With the script at 1.2, an end of 0 gives the default life of 6.0, and an end of 2.0 leaves
  // 2.0 - 1.2 = 0.8. A trail is handed the end itself, 2.0, not the remaining time. In the table
  // -1 marks the value that does not apply to a row.
  for (const Case& c : {Case{0.0f, EffectCategory::Basic, 6.0f, -1}, Case{2.0f, EffectCategory::Basic, 0.8f, -1},
                        Case{2.0f, EffectCategory::WeaponTrail, -1, 2.0f}}) {
    services->effects.clear();
    services->trails.clear();
    // The script time and the time passed with the event are both 1.2, as they would be during
    // play.
    Info().SetTime(1.2f);
    effectEvent._args->to = c.to;
    effectEvent._args->category = c.category;
    receiver->OnReceiveEvent(&header, *effectEvent._args, effectEvent, 1.2f);
    if (c.lives >= 0) {
      ASSERT_EQ(services->effects.size(), 1u);
      EXPECT_NEAR(services->effects[0].playTime, c.lives, 1e-5f);
      EXPECT_EQ(services->effects[0].owner, hero);
      EXPECT_EQ(services->effects[0].target, goblin);
    } else {
      EXPECT_TRUE(services->effects.empty());
      EXPECT_EQ(services->trails, std::vector<float>{c.trail});
    }
  }
}

TEST_F(ActionHeaderEventReceiverTest, AGroupedEffectGoesToEachLivingMemberOfTheSide) {
  // The orc falls before the event is sent, so the enemy side is down to goblin and troll.
  Kill(orc);
  effectEvent._args->group = true;
  effectEvent._args->location = EffectLocation::Target;
  receiver->OnReceiveEvent(&header, *effectEvent._args, effectEvent, 0.0f);
  ASSERT_EQ(services->effects.size(), 2u);
  EXPECT_EQ(services->effects[0].target, goblin);
  EXPECT_EQ(services->effects[1].target, troll);

  // Elsewhere: one effect on each of the actor's own side, aimed at its target.
  services->effects.clear();
  effectEvent._args->location = EffectLocation::Self;
  receiver->OnReceiveEvent(&header, *effectEvent._args, effectEvent, 0.0f);
  ASSERT_EQ(services->effects.size(), 2u);
  // The owner changes from effect to effect while the target stays the hero's goblin, the reverse
  // of the case above where the targets differ.
  EXPECT_EQ(services->effects[0].owner, hero);
  EXPECT_EQ(services->effects[1].owner, friendly);
  EXPECT_EQ(services->effects[1].target, goblin);
}

// Four bullets meet three living enemies, so the fourth goes back to the goblin. Each event makes
// a single bullet; the group setting spreads the bullets over the enemies and does not multiply
// them.
TEST_F(ActionHeaderEventReceiverTest, GroupedBulletsTakeTheLivingEnemiesInTurnAndNoneWhenAllHaveFallen) {
  header.bulletsGroup = true;
  header.bulletData = engine::RecordList<BulletData>(4);
  BulletEvent bullet;
  for (int i = 0; i < 4; ++i) {
    bullet._args->bullet = i;
    receiver->OnReceiveEvent(&header, *bullet._args, bullet, 0.0f);
  }
  EXPECT_EQ(services->bullets, (std::vector<Actor*>{goblin, orc, troll, goblin}));

  // The valid indices are 0 to 3, so 4 is dropped without a bullet and the count stays at 4.
  bullet._args->bullet = 4;  // past the bullet data
  receiver->OnReceiveEvent(&header, *bullet._args, bullet, 0.0f);
  EXPECT_EQ(services->bullets.size(), 4u);

  for (Actor* enemy : {goblin, orc, troll}) Kill(enemy);
  // Index 1 names existing data, so it is the lack of a living enemy that stops this bullet. The
  // hero still has the fallen goblin set as target, and it must not be used as a fallback.
  bullet._args->bullet = 1;
  receiver->OnReceiveEvent(&header, *bullet._args, bullet, 0.0f);
  EXPECT_EQ(services->bullets.size(), 4u);
}

TEST_F(ActionHeaderEventReceiverTest, ADividerScriptPutsACharactersWeaponBackToItsDefaultForm) {
  for (Actor* who : {hero, goblin}) {
    auto* weaponObject = engine::SceneObject::Create("weapon");
    weaponObject->GetTransform()->SetParent(who->GetTransform(), false);
    auto model = std::make_shared<WeaponModel>();
    model->_model = engine::SceneObject::Create("model");
    auto* weapon = weaponObject->AddComponent<ActorWeapon>();
    weapon->Initialize(nullptr, model, nullptr, nullptr, nullptr, nullptr, nullptr, WeaponForm::Short);
    // Moves the weapon away from its initial Short form, so that a return to Short can be told
    // from no change at all.
    weapon->SetForm(WeaponForm::Long);
    who->GetSceneObject()->AddComponent<ActorFormChanger>();
    // The hero already has a receiver from SetUp; a second one would handle the event as well.
    auto* whoReceiver = who == hero ? receiver : who->GetSceneObject()->AddComponent<ActionHeaderEventReceiver>();
    header.weaponForm = WeaponForm::Divider;
    MotionEvent motion;
    whoReceiver->OnReceiveEvent(&header, *motion._args, motion, 0.0f);
    // The same Divider header gives two results: the player's weapon goes to Short, the form it
    // was initialized with, while the enemy's really takes Divider.
    EXPECT_EQ(weapon->form(), who == hero ? WeaponForm::Short : WeaponForm::Divider);
  }
}

TEST_F(ActionHeaderEventReceiverTest, ASkillEventCountsEffectsFromOneAndZeroMeansEvery) {
  std::vector<int> ran;
  std::vector<std::shared_ptr<Skill::ISkillEffectInvoker>> invokers;
  for (int i = 0; i < 3; ++i) invokers.push_back(std::make_shared<RecordingInvoker>(&ran, i));
  auto skill = std::make_shared<Skill::Skill>(hero, nullptr, invokers, nullptr);
  // Ties the skill to this header and makes it the active one, so that events of the header find
  // its invokers.
  actions->SetSkills({{skill, &header}});
  actions->ActiveSkill(0, true, false);
  header.skills.emplace_back();
  SkillEvent& event = header.skills.back();
  // Number 2 runs the invoker at index 2 - 1 = 1, and 0 runs indices 0, 1 and 2. The event is
  // changed in place between the two rounds, and the vector is cleared so that the runs do not
  // mix.
  for (auto [number, expected] : {std::pair{0, std::vector<int>{0, 1, 2}}, std::pair{2, std::vector<int>{1}}}) {
    ran.clear();
    event._args->skillEffect = number;
    receiver->OnReceiveEvent(&header, *event._args, event, 0.0f);
    EXPECT_EQ(ran, expected) << number;
  }
}

TEST_F(ActionHeaderEventReceiverTest, ACameraEventStartsTheCutSceneAndThenKeepsTheCamera) {
  auto* presentation = engine::SceneObject::Create("Presentation")->AddComponent<Presentation::BattlePresentation>();
  int started = 0;
  presentation->onPlayCutScene().Add([&] { ++started; });
  presentation->SetKeepCamera(true);
  CameraEvent camera;
  camera._args->keepCamera = true;
  receiver->OnReceiveEvent(&header, *camera._args, camera, 0.0f);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(presentation->cutSceneActor(), hero);
  EXPECT_TRUE(presentation->keepCamera());
  camera._args->keepCamera = false;
  // Set to true again so that the false seen after the second event can come from nothing but that
  // event.
  presentation->SetKeepCamera(true);
  receiver->OnReceiveEvent(&header, *camera._args, camera, 0.0f);
  EXPECT_FALSE(presentation->keepCamera());
}

}  // namespace
}  // namespace Battle::testing
