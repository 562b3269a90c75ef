// Bullets: where they start, how they fly on battle time, and that each trigger kind fires once.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorNodes.h"
#include "battle/presentation/Bullets.h"
#include "engine/Time.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle {
namespace {

using Bullets::Bullet;
using Bullets::BulletFactory;
using Bullets::BulletInfo;
using Bullets::TriggerType;

// Marks the copies of the effect template, so that a test can count and place them.
class Spark : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Test.Spark";
  static void DescribeFields(auto&) {}
};

// Destroys a bullet from its own update, when armed, and keeps where the bullet was then and at
// the frame's late update, while its object still answers.
class Stopper : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Test.Stopper";
  engine::Ref<Bullets::Bullet> bullet;
  bool armed = false;
  engine::Vector3 at;
  engine::Vector3 late;
  static void DescribeFields(auto&) {}

 protected:
  void Update() override {
    if (!armed || !bullet) return;
    bullet->DestroySelf();
    at = bullet->GetTransform()->Position();
  }
  void LateUpdate() override {
    if (!armed || !bullet) return;
    armed = false;
    late = bullet->GetTransform()->Position();
  }
};

}  // namespace
ENGINE_REGISTER_TYPE(Spark);
ENGINE_REGISTER_TYPE(Stopper);
namespace {

class BulletsTest : public testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    engine::Time::SetFixedDeltaTime(1.0f / 30.0f);
    spark = engine::SceneObject::CreateTemplate("spark");
    spark->AddComponent<Spark>();
    owner = Make(Data(ActorType::Player, "hero"));
    target = Make(Data(ActorType::Zako, "goblin"));
    target->GetTransform()->SetPosition({0, 0, 25});
  }
  static TriggerEffect Effect(TriggerType when, engine::SceneObject* templ,
                              TriggerEffect::EffectLocation at = TriggerEffect::EffectLocation::ContactPoint) {
    TriggerEffect e;
    e._triggerType = when;
    e._template = templ;
    e.location = at;
    return e;
  }
  static std::vector<Spark*> Sparks() { return engine::FindObjectsOfType<Spark>(true); }
  // Frames until the bullet is gone, at most `limit`.
  int FlyOut(Bullet* bullet, int limit = 1000) {
    engine::Ref<Bullet> watched(bullet);
    int frames = 0;
    while (watched && frames < limit) {
      Step();
      ++frames;
    }
    return frames;
  }

  engine::SceneObject* spark = nullptr;
  Actor* owner = nullptr;
  Actor* target = nullptr;
};

TEST_F(BulletsTest, AStraightBulletHitsWhereTheTargetWasAfterDistanceOverSpeed) {
  BulletData data;
  data.effects.push_back(Effect(TriggerType::Hit, spark));
  Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
  ASSERT_TRUE(bullet);
  EXPECT_EQ(bullet->GetTransform()->Position(), owner->GetTransform()->Position());
  target->GetTransform()->SetPosition({5, 0, 25});  // it flies to where the target was

  const int frames = FlyOut(bullet);
  EXPECT_NEAR(frames * kFrame, 2.5f, 1.5f * kFrame) << "25 units at 10 per battle second";
  const auto sparks = Sparks();
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->GetTransform()->Position(), (engine::Vector3{0, 0, 25}));
}

TEST_F(BulletsTest, BattleSpeedShortensTheFlight) {
  BattleTime::SetBattleSpeed(2.0f);
  BulletData data;
  const int frames = FlyOut(BulletFactory::Fire({owner, target, data}, nullptr));
  BattleTime::SetBattleSpeed(1.0f);
  EXPECT_NEAR(frames * kFrame, 1.25f, 1.5f * kFrame);
}

TEST_F(BulletsTest, AContactWithTheTargetHitsOnceAndArrivalDoesNotHitAgain) {
  target->GetSceneObject()->AddComponent<engine::SphereCollider>();
  auto* bystander = engine::SceneObject::Create("bystander");
  bystander->AddComponent<engine::SphereCollider>();
  bystander->GetTransform()->SetPosition({0, 0, 10});
  BulletData data;
  data.effects.push_back(Effect(TriggerType::Hit, spark));
  data.effects.push_back(Effect(TriggerType::Start, spark, TriggerEffect::EffectLocation::Owner));
  Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
  EXPECT_EQ(Sparks().size(), 1u) << "the start trigger fires while the bullet is made";
  engine::Ref<Bullet> watched(bullet);
  while (watched && !watched->hitEventReceiver->hit(TriggerType::Hit)) Step();
  ASSERT_TRUE(watched) << "the contact came before the arrival";
  const float hitAt = Sparks().back()->GetTransform()->Position().z;
  EXPECT_GT(hitAt, 23.0f) << "the goblin's own sphere, not the bystander's";
  EXPECT_LT(hitAt, 25.5f);
  FlyOut(bullet);
  EXPECT_EQ(Sparks().size(), 2u);
}

TEST_F(BulletsTest, ADestroyTriggerAtTheStartEndsTheBulletBeforeItFlies) {
  BulletData data;
  data.effects.push_back(Effect(TriggerType::Hit, spark));
  TriggerDestroy destroy;
  destroy._triggerType = TriggerType::Start;
  data.destroys.push_back(destroy);
  Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
  EXPECT_TRUE(bullet->destroyed());
  EXPECT_LE(FlyOut(bullet), 1);
  EXPECT_TRUE(Sparks().empty()) << "a destroyed bullet never arrives";
}

// Destroyed in flight by whatever runs before it in a frame, a bullet moves no more that frame.
TEST_F(BulletsTest, ABulletDestroyedInFlightStopsAtOnce) {
  auto* stopper = engine::SceneObject::Create("stopper")->AddComponent<Stopper>();
  Bullet* bullet = BulletFactory::Fire({owner, target, {}}, nullptr);
  stopper->bullet = bullet;
  for (int frame = 0; frame < 5; ++frame) Step();
  stopper->armed = true;
  Step();
  EXPECT_FALSE(stopper->armed) << "seen at the late update";
  EXPECT_GT(stopper->at.z, 0.0f) << "it had flown";
  EXPECT_EQ(stopper->late.z, stopper->at.z) << "no step after the destruction";
  EXPECT_FALSE(stopper->bullet) << "gone by the frame's end";
}

TEST_F(BulletsTest, AnEffectWithTheBulletTravelsWithIt) {
  BulletData data;
  TriggerEffect trail = Effect(TriggerType::Start, spark);
  trail._withBullet = true;
  data.effects.push_back(trail);
  Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
  Step(30);
  const auto sparks = Sparks();
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->GetTransform()->Parent(), bullet->GetTransform());
  EXPECT_GT(sparks[0]->GetTransform()->Position().z, 4.0f);
}

TEST_F(BulletsTest, ADetourSecondLegAimsWhereTheTargetWasAtTheDetourPlusTheOffset) {
  BulletData data;
  data._bulletType = BulletData::BulletType::Detour;
  data._detourPointOffset = {0, 5, 0};
  data._targetPointOffset = {0, 1, 0};
  data.effects.push_back(Effect(TriggerType::Hit, spark));
  Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
  auto* move = dynamic_cast<Bullets::BulletMoveDetour*>(bullet->bulletMove());
  ASSERT_TRUE(move);
  EXPECT_EQ(move->_plan._goal, (engine::Vector3{0, 5, 0}));
  engine::Ref<Bullet> watched(bullet);
  while (watched && move->_state.Now() != Bullets::BulletMoveDetour::State::Wait) Step();
  target->GetTransform()->SetPosition({3, 0, 20});  // recorded at the detour already
  Step();
  target->GetTransform()->SetPosition({9, 9, 9});
  Step(2);
  EXPECT_EQ(move->_plan._goal, (engine::Vector3{0, 1, 25}));
  FlyOut(bullet);
  ASSERT_EQ(Sparks().size(), 1u) << "a player's bullet hits at the end of its second leg";
  EXPECT_EQ(Sparks()[0]->GetTransform()->Position(), (engine::Vector3{0, 1, 25}));
}

TEST_F(BulletsTest, ADetourToAllGoesToTheFieldOriginAndAZeroLegEndsAtOnce) {
  BulletData data;
  data._bulletType = BulletData::BulletType::Detour;
  data._targetPoint = BulletData::TargetPoint::All;
  owner->GetTransform()->SetPosition({0, 0, -4});
  Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
  auto* move = dynamic_cast<Bullets::BulletMoveDetour*>(bullet->bulletMove());
  EXPECT_FLOAT_EQ(move->_plan._time, 0.0f) << "the detour point is the owner itself";
  Step(2);
  EXPECT_NE(move->_state.Now(), Bullets::BulletMoveDetour::State::FirstMove);
  Step(2);
  EXPECT_EQ(move->_plan._goal, engine::Vector3::zero);
  const int frames = FlyOut(bullet);
  EXPECT_NEAR(frames * kFrame, 0.4f, 4 * kFrame) << "4 units at 10 per second";
}

TEST_F(BulletsTest, AnEnemysDetourBulletHitsOnlyByContact) {
  BulletData data;
  data._bulletType = BulletData::BulletType::Detour;
  data.effects.push_back(Effect(TriggerType::Hit, spark));
  FlyOut(BulletFactory::Fire({target, owner, data}, nullptr));
  EXPECT_TRUE(Sparks().empty());
}

TEST_F(BulletsTest, AHomingBulletFliesStraightSoItStillArrivesAndGoes) {
  BulletData data;
  data._bulletType = BulletData::BulletType::Homing;
  data.effects.push_back(Effect(TriggerType::Hit, spark));
  const int frames = FlyOut(BulletFactory::Fire({owner, target, data}, nullptr));
  EXPECT_LT(frames, 1000);
  EXPECT_EQ(Sparks().size(), 1u);
}

TEST_F(BulletsTest, ASkillTriggerAppliesTheOwnersSkillWithoutHitStopAndItsStumble) {
  auto* actions = owner->GetSceneObject()->AddComponent<ActorActions>();
  Step();
  BulletData data;
  TriggerBulletExecute execute;
  execute._stumbleType = StumbleType::Blow;
  execute._triggerType = TriggerType::Start;
  data.bulletExecutes.push_back(execute);
  BulletFactory::Fire({owner, target, data}, nullptr);
  EXPECT_EQ(actions->hitStop(), HitStopMode::None);
  EXPECT_EQ(actions->stumbleType(), StumbleType::Blow);
}

// A straight bullet moves along its facing as it is at each frame, at the root or on a parent:
// one turned in flight goes on the new way.
TEST_F(BulletsTest, AStraightBulletFliesAlongItsFacingAsItIsNow) {
  for (const bool onParent : {false, true}) {
    Bullet* bullet = BulletFactory::Fire({owner, target, {}}, nullptr);
    engine::Transform* t = bullet->GetTransform();
    if (onParent) {
      engine::Transform* carrier = engine::SceneObject::Create("carrier")->GetTransform();
      carrier->SetPosition({1, 0, 0});
      t->SetParent(carrier, true);
    }
    const float step = 10 * kFrame;  // 10 units a battle second
    for (const float yaw : {0.0f, 90.0f, -45.0f}) {
      t->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
      const engine::Vector3 from = t->Position();
      const engine::Vector3 way = t->Forward();
      Step();
      const engine::Vector3 to = t->Position();
      EXPECT_NEAR(to.x, from.x + way.x * step, 1e-4f) << onParent << " " << yaw;
      EXPECT_NEAR(to.y, from.y + way.y * step, 1e-4f) << onParent << " " << yaw;
      EXPECT_NEAR(to.z, from.z + way.z * step, 1e-4f) << onParent << " " << yaw;
    }
    engine::DestroyImmediate(bullet->GetSceneObject());
  }
}

// A straight bullet's course, frame by frame and bit for bit, is its start plus each frame's step
// along its facing as it is then, for as long as its time in flight stays short of distance over
// speed; the frame it gets there, it is gone. Some fly as they were fired, some are turned on the
// way, at odd speeds and battle speeds.
TEST_F(BulletsTest, AStraightBulletsCourseIsEachFramesStepAlongItsFacingAddedInTurn) {
  auto bits = [](const engine::Vector3& v) {
    return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                   std::bit_cast<uint32_t>(v.z)};
  };
  struct Case {
    const char* name;
    float speed;
    float battleSpeed;
    engine::Vector3 aim;
    int turnAt;  // the frame it is turned at, or -1
  };
  const Case cases[] = {
      {"straight ahead", 10, 1, {0, 0, 25}, -1},
      {"on a slant, at an odd speed", 7.3f, 1, {5, 1.5f, 25}, -1},
      {"on a slant, at twice the battle speed", 10, 2, {-3, 0, 20}, -1},
      {"slowly, at an odd battle speed", 0.7f, 1.7f, {1, 0, 2}, -1},
      {"turned on the way", 9.1f, 1, {2, 0, 25}, 20},
  };
  for (const Case& c : cases) {
    BattleTime::SetBattleSpeed(c.battleSpeed);
    Step();  // the speed holds from the next frame on
    target->GetTransform()->SetPosition(c.aim);
    BulletData data;
    data._speed = c.speed;
    Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
    engine::Ref<Bullet> watched(bullet);
    engine::Transform* t = bullet->GetTransform();
    const engine::Vector3 goal = ActorNodes::RootJoint(*target)->Position();
    const float bombTime = (goal - t->Position()).Magnitude() / c.speed;
    float moveTime = 0;
    engine::Vector3 at = t->LocalPosition();
    int frame = 0;
    for (; frame < 2000 && watched; ++frame) {
      if (frame == c.turnAt) t->SetLocalRotation(engine::Quaternion::Euler(0, 30, 0));
      const engine::Vector3 forward = t->LocalRotation() * engine::Vector3::forward;
      Step();
      const float dt = BattleTime::deltaTime();
      at = at + forward * (c.speed * dt);
      moveTime += dt;
      if (!(moveTime < bombTime)) break;
      ASSERT_TRUE(watched) << c.name << ", frame " << frame;
      ASSERT_EQ(bits(t->LocalPosition()), bits(at)) << c.name << ", frame " << frame;
    }
    Step();  // the arrival destroys it by the frame's end
    EXPECT_FALSE(watched) << c.name << ": gone at frame " << frame;
    EXPECT_GT(frame, 1) << c.name;
  }
  BattleTime::SetBattleSpeed(1.0f);
  Step();
}

// A straight bullet keeps to its own object whatever happens around it: with the hierarchy
// changed elsewhere, or its own object moved under a scaled carrier and back, or its transform
// replaced, each frame's step is along its facing from where it is then, at the root bit for bit.
TEST_F(BulletsTest, AStraightBulletFollowsItsObjectThroughEveryChangeOfTheHierarchy) {
  auto bits = [](const engine::Vector3& v) {
    return std::array<uint32_t, 3>{std::bit_cast<uint32_t>(v.x), std::bit_cast<uint32_t>(v.y),
                                   std::bit_cast<uint32_t>(v.z)};
  };
  engine::Transform* carrier = engine::SceneObject::Create("carrier")->GetTransform();
  carrier->SetPosition({1, 0, 0});
  // Unturned, so that the bullet keeps its local rotation on it; a step in its space is two in the world's.
  carrier->SetLocalScale({2, 2, 2});
  using Change = void (*)(engine::Transform* carrier, Bullet* bullet);
  struct Case {
    const char* name;
    Change at5;
    Change at12;  // may be null
  };
  const Case cases[] = {
      {"an object made elsewhere", [](engine::Transform*, Bullet*) { engine::SceneObject::Create("elsewhere"); },
       nullptr},
      {"put on a carrier, then back at the root",
       [](engine::Transform* c, Bullet* b) { b->GetTransform()->SetParent(c, true); },
       [](engine::Transform*, Bullet* b) { b->GetTransform()->SetParent(nullptr, true); }},
      {"put on the carrier and back within one frame",
       [](engine::Transform* c, Bullet* b) {
         b->GetTransform()->SetParent(c, true);
         b->GetTransform()->SetParent(nullptr, true);
       },
       nullptr},
      {"its transform replaced", [](engine::Transform*, Bullet* b) { b->GetSceneObject()->AddComponent<engine::RectTransform>(); },
       nullptr},
      {"turned while nothing else changes",
       [](engine::Transform*, Bullet* b) { b->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, -20, 0)); },
       nullptr},
  };
  for (const Case& c : cases) {
    Bullet* bullet = BulletFactory::Fire({owner, target, {}}, nullptr);
    engine::Ref<Bullet> watched(bullet);
    const float step = 10 * kFrame;  // 10 units a battle second
    for (int frame = 0; frame < 20; ++frame) {
      if (frame == 5) c.at5(carrier, bullet);
      if (frame == 12 && c.at12) c.at12(carrier, bullet);
      engine::Transform* t = bullet->GetTransform();
      const bool atRoot = t->Parent() == nullptr;
      const engine::Vector3 local = t->LocalPosition() + (t->LocalRotation() * engine::Vector3::forward) * step;
      const engine::Vector3 world = t->Position() + t->Forward() * step;
      Step();
      ASSERT_TRUE(watched) << c.name << ", frame " << frame;
      ASSERT_EQ(bullet->GetTransform(), t) << c.name << ", frame " << frame;
      if (atRoot) {
        ASSERT_EQ(bits(t->LocalPosition()), bits(local)) << c.name << ", frame " << frame;
      } else {
        const engine::Vector3 at = t->Position();
        ASSERT_NEAR(at.x, world.x, 1e-4f) << c.name << ", frame " << frame;
        ASSERT_NEAR(at.y, world.y, 1e-4f) << c.name << ", frame " << frame;
        ASSERT_NEAR(at.z, world.z, 1e-4f) << c.name << ", frame " << frame;
      }
    }
    engine::DestroyImmediate(bullet->GetSceneObject());
  }
}

TEST_F(BulletsTest, TheMuzzleOffsetIsTurnedWithTheMuzzle) {
  owner->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  BulletData data;
  data._muzzleOffset = {0, 1, 2};
  Bullet* bullet = BulletFactory::Fire({owner, target, data}, nullptr);
  const engine::Vector3 p = bullet->GetTransform()->Position();
  EXPECT_NEAR(p.x, 2.0f, 1e-4f);
  EXPECT_NEAR(p.y, 1.0f, 1e-4f);
  EXPECT_NEAR(p.z, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace Battle
