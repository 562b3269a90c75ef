// Push tracks, the refresh of every actor, and the effect observer's wiring.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/ActionEvents.h"
#include "battle/presentation/ActorEffectObserver.h"
#include "battle/presentation/RefreshUtility.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/support/FakeRoundServices.h"

namespace Battle::testing {
namespace {

// Exercises three things: how much of a push a time step receives, how a refresh puts the actors
// back, and how events raised on an actor reach a handler. The push tests work on a bare track
// with no scene. The others share a fixture with one player and one enemy, where a fake round
// presentation records look-at requests and the inherited presentation records which actors were
// shown. Cut scenes and actor events are raised by hand with Invoke, and the tests then compare
// the recordings.
TEST(TransformPushTrackTest, AStepGetsThePartOfThePushThatFallsInsideIt) {
  TransformPushTrack track;
  track._offset = {2.0f, 0.0f, 4.0f};
  track._startTime = 1.0f;
  track._duration = 0.5f;
  struct Case {
    float from, to, share;
  };
  // The track runs from 1.0 to 1.5. The step 0.9 -> 1.25 overlaps it for 0.25 of its 0.5 length,
  // so it gets half the push: 1.0 in x and 2.0 in z. Steps wholly before or after get nothing.
  for (const Case& c : {Case{0.2f, 0.9f, 0.0f}, Case{0.9f, 1.25f, 0.5f}, Case{1.25f, 1.5f, 0.5f}, Case{1.6f, 1.7f, 0.0f},
                        Case{0.0f, 2.0f, 1.0f}}) {
    const engine::Vector3 push = track.CalcPushPower(c.from, c.to);
    EXPECT_NEAR(push.x, 2.0f * c.share, 1e-5f) << c.from << " -> " << c.to;
    EXPECT_NEAR(push.z, 4.0f * c.share, 1e-5f) << c.from << " -> " << c.to;
  }

  // Without a duration the whole push comes in any step that holds the start.
  track._duration = 0.0f;
  // Both ends of a step count as holding the start: 1.0 -> 1.2 and 0.5 -> 1.0 each give the full
  // 2.0.
  for (const Case& c : {Case{0.9f, 1.1f, 1.0f}, Case{1.0f, 1.2f, 1.0f}, Case{0.5f, 1.0f, 1.0f}, Case{1.1f, 1.2f, 0.0f},
                        Case{0.2f, 0.9f, 0.0f}})
    EXPECT_NEAR(track.CalcPushPower(c.from, c.to).x, 2.0f * c.share, 1e-5f) << c.from << " -> " << c.to;
}

TEST(TransformPushTrackTest, ConsecutiveStepsAlongItsOwnCurveAddUpToTheCurvesRise) {
  TransformPushTrack track;
  track._offset = {1.0f, 0.0f, 0.0f};
  track._startTime = 0.3f;
  track._duration = 1.0f;
  track._useCurve = true;
  // The curve ends at 0.8 instead of 1, so a track that ignored it would total 1.0 and fail the
  // sum below.
  track._curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 0.8f);
  float total = 0.0f, early = 0.0f;
  for (float t = 0.0f; t < 2.0f; t += 0.1f) {
    const float step = track.CalcPushPower(t, t + 0.1f).x;
    total += step;
    // Takes the steps starting at 0.0 to 0.4, the last of which ends at 0.5, a fifth of the way
    // from 0.3 to 1.3. The limit lies midway between two steps, so rounding in t cannot move one
    // across it.
    if (t < 0.45f) early += step;
  }
  EXPECT_NEAR(total, 0.8f, 1e-4f);
  // Eased: the first fifth of the track moves well under the linear fifth (0.16).
  EXPECT_LT(early, 0.1f);
}

class ActorRefreshTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    host = engine::SceneObject::Create("host")->AddComponent<RoundTestHost>();
    round = &FakeRoundPresentation::Install(engine::SceneObject::Create("camera")->GetTransform(), host);
    hero = Make(Data(ActorType::Player, "hero"));
    goblin = Make(Data(ActorType::Zako, "goblin"));
    // The hero's first position differs from where it stands, so a refresh has to move it, and one
    // that did not run shows as the unchanged (5, 0, 5).
    hero->firstPosition = {1, 0, 2};
    goblin->firstPosition = {0, 0, 9};
    hero->GetTransform()->SetLocalPosition({5, 0, 5});
  }
  RoundTestHost* host = nullptr;
  FakeRoundPresentation* round = nullptr;
  Actor* hero = nullptr;
  Actor* goblin = nullptr;
};

TEST_F(ActorRefreshTest, RefreshingPutsEveryActorBackShownAndFacingItsOpponents) {
  RefreshUtility::RefleshActors();
  EXPECT_EQ(hero->GetTransform()->LocalPosition(), engine::Vector3(1, 0, 2));
  EXPECT_EQ(goblin->GetTransform()->LocalPosition(), engine::Vector3(0, 0, 9));
  // One call has to show both actors together, in the order they were made. The size is asserted
  // first because the element is read next.
  ASSERT_EQ(presentation->shown.size(), 1u);
  EXPECT_EQ(presentation->shown[0], (std::vector<Actor*>{hero, goblin}));
  ASSERT_EQ(round->lookats.size(), 2u);
  EXPECT_EQ(round->lookats[0].first, hero);
  EXPECT_EQ(round->lookats[0].second, hero->DefaultLookat());
}

TEST_F(ActorRefreshTest, AnArmedRefreshRunsOnceAtTheNextCutSceneAndAResetOneNever) {
  RefreshUtility::SetRefreshWhenPlayCutScene();
  RefreshUtility::ResetRefreshWhenPlayCutScene();
  presentation->cutScene.Invoke();
  EXPECT_TRUE(presentation->shown.empty());
  EXPECT_EQ(hero->GetTransform()->LocalPosition(), engine::Vector3(5, 0, 5));

  // Arming twice must not stack, and the second cut scene must find nothing armed; a single entry
  // in shown proves both.
  RefreshUtility::SetRefreshWhenPlayCutScene();
  RefreshUtility::SetRefreshWhenPlayCutScene();
  presentation->cutScene.Invoke();
  presentation->cutScene.Invoke();
  EXPECT_EQ(presentation->shown.size(), 1u);
  EXPECT_FALSE(RefreshUtility::isArmed());
}

// Writes each call as the actor's name and a word for the event, so one list comparison checks the
// actor, the handler and the order. Burst start and burst value are recorded too, though the test
// below raises neither.
class RecordingHandlers : public IActorEffectHandlers {
 public:
  void OnDamage(Actor& a, const AttackInfo&) override { Log(a, "damage"); }
  void OnLastBurstSkillDamage(Actor& a, Actor*) override { Log(a, "burst total"); }
  void OnHeal(Actor& a, const HealInfo&) override { Log(a, "heal"); }
  void OnUnlock(Actor& a) override { Log(a, "unlock"); }
  void OnBurstStart(Actor& a, Burst::BurstState*) override { Log(a, "burst start"); }
  void OnAddParameterEffect(Actor& a, const ParameterEffectInfo&) override { Log(a, "buff"); }
  void OnRemoveParameterEffect(Actor& a, const ParameterEffectInfo&) override { Log(a, "buff gone"); }
  void OnAddStatusAilment(Actor& a, const StatusAilmentEffectInfo&) override { Log(a, "ailment"); }
  void OnRemoveStatusAilment(Actor& a, const StatusAilmentEffectInfo&) override { Log(a, "ailment gone"); }
  void OnBurstValue(Actor& a, int32_t, float) override { Log(a, "burst value"); }
  void OnChargedCoolTime(Actor& a, int32_t) override { Log(a, "charged"); }
  void Log(Actor& a, const std::string& what) { log.push_back(a.Name() + " " + what); }
  std::vector<std::string> log;
};

TEST_F(ActorRefreshTest, TheEffectObserverHandsEachActorEventToItsHandlerOnceStarted) {
  auto handlers = std::make_shared<RecordingHandlers>();
  app::ServiceSlot<IActorEffectHandlers>::Set(handlers);
  auto* observer = hero->GetSceneObject()->AddComponent<ActorEffectObserver>();
  ActorEvents* e = hero->events();
  e->onDamage().Invoke(AttackInfo{});
  EXPECT_TRUE(handlers->log.empty());  // subscribed when it starts
  Step(1);
  e->onDamage().Invoke(AttackInfo{});
  e->onLastBurstSkillDamageEvent().Invoke(goblin);
  e->onHeal().Invoke(HealInfo{});
  e->onAddParameterEffect().Invoke(ParameterEffectInfo{});
  e->onRemoveParameterEffect().Invoke(ParameterEffectInfo{});
  e->onAddStatusAilmentAction().Invoke(StatusAilmentEffectInfo{});
  e->onRemoveStatusAilment().Invoke(StatusAilmentEffectInfo{});
  e->onChargedCoolTime().Invoke(2);
  // Unlocking is called on the observer directly, not raised through the actor's events.
  observer->OnUnlock();
  const std::string n = hero->Name() + " ";
  EXPECT_EQ(handlers->log, (std::vector<std::string>{n + "damage", n + "burst total", n + "heal", n + "buff", n + "buff gone",
                                                     n + "ailment", n + "ailment gone", n + "charged", n + "unlock"}));
  // The hero and its events live on, so a subscription left behind by the observer would add a
  // tenth entry here.
  engine::DestroyImmediate(observer);
  e->onHeal().Invoke(HealInfo{});
  EXPECT_EQ(handlers->log.size(), 9u);
}

}  // namespace
}  // namespace Battle::testing
