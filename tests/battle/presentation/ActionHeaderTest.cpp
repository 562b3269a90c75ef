// Action-script assets: the stored records, their defaults, and the queries over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/resources/ActionHeader.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "tests/battle/presentation/PresentationFixture.h"

namespace Battle {
namespace {

using testing::PresentationTest;

// Checks action scripts both as loaded assets and as headers put together in code. The loading
// tests compare stored fields, defaults, preload lists and logged warnings; the others fill a
// header's lists and ask it for the weight share of a damaging record or for the last such event.
// These queries work on the records inside the header, so the tests mostly pass references into
// its own lists, and the last-event query goes by the identity of a record, not its contents.
class ActionHeaderTest : public PresentationTest {
 protected:
  static engine::Ref<ActionHeader> Load(const char* path) { return engine::Resources::Load<ActionHeader>(path); }
};

// Returns a reference into the list so that the caller can fill in the arguments. No test here
// adds to the same list while it still uses such a reference.
template <class E>
E& Add(engine::RecordList<E>& list, float key, float duration = 0) {
  E& e = list.emplace_back();
  e._key = key;
  e._duration = duration;
  return e;
}

// The effect number and weight decide the shares, while key plus duration gives the end time used
// to find the last event.
SkillEvent& AddSkill(ActionHeader& h, int effect, int weight, float key = 0, float duration = 0) {
  SkillEvent& e = Add(h.skills, key, duration);
  e.args().skillEffect = effect;
  e.args().weight = weight;
  return e;
}

TEST_F(ActionHeaderTest, EveryStoredFieldIsRead) {
  auto h = Load("scripts/full");
  ASSERT_TRUE(h);
  EXPECT_EQ(h->description(), "every field");
  EXPECT_FLOAT_EQ(h->duration(), 2.5F);
  EXPECT_FLOAT_EQ(h->speed(), 1.5F);
  EXPECT_FLOAT_EQ(h->_startRange, 0.75F);
  EXPECT_EQ(h->_rangeMoveType, RangeMoveType::ToCenter);
  EXPECT_TRUE(h->_flyOffset);
  EXPECT_EQ(h->weaponForm, WeaponForm::Short);
  EXPECT_TRUE(h->bulletsGroup);

  // The size is asserted before the first entry is read, so a missing record ends the test instead
  // of reading past the list.
  ASSERT_EQ(h->bulletData.size(), 1u);
  const BulletData& b = h->bulletData[0];
  EXPECT_EQ(b._muzzle, BulletData::Muzzle::Locator00);
  EXPECT_EQ(b._bulletType, BulletData::BulletType::Homing);
  EXPECT_EQ(b._detourPoint, BulletData::DetourPoint::Center);
  EXPECT_EQ(b._targetPoint, BulletData::TargetPoint::All);
  EXPECT_EQ(b._targetPointOffset, engine::Vector3(0, 0, 1));
  EXPECT_FLOAT_EQ(b._detourWaitTime, 0.25F);
  EXPECT_EQ(static_cast<int>(b._tweenType), 3);
  EXPECT_FLOAT_EQ(b._speed, 12);
  ASSERT_EQ(b.skills().size(), 1u);
  EXPECT_EQ(b.skills()[0]._triggerType, BulletTriggerType::Hit);
  EXPECT_EQ(b.skills()[0]._weight, 40);
  EXPECT_EQ(b.skills()[0]._stumbleType, StumbleType::Heavy);
  ASSERT_EQ(b.effects.size(), 1u);
  EXPECT_EQ(b.effects[0].location, TriggerEffect::EffectLocation::ContactPoint);
  EXPECT_EQ(b.destroys.at(0)._triggerType, BulletTriggerType::OutField);

  ASSERT_EQ(h->pushs.size(), 1u);
  EXPECT_EQ(h->pushs[0]._kind, TransformVectorKind::Rotation);
  EXPECT_TRUE(h->pushs[0]._useCurve);
  EXPECT_FLOAT_EQ(h->pushs[0]._curve.Evaluate(1), 1);

  const CameraEventArgs& cam = h->cameras.at(0).args();
  ASSERT_TRUE(cam.animation);
  EXPECT_TRUE(cam.randomize);
  EXPECT_TRUE(cam.keepCamera);
  // The text shows "swing" although the event itself is named "cam", so it does not come from the
  // event's name.
  EXPECT_EQ(cam.ToString(), "CameraEventArgs (name = swing)");

  const EffectEventArgs& fx = h->effects.at(0).args();
  EXPECT_EQ(fx.location, EffectLocation::SkillTarget);
  EXPECT_TRUE(fx.needParent);
  EXPECT_EQ(fx.offset.position, engine::Vector3(0, 1, 0));
  // The rotation is judged by where it takes the forward vector, here +x, and not by its
  // components.
  EXPECT_EQ(fx.offset.rotation() * engine::Vector3::forward, engine::Vector3(1, 0, 0));
  EXPECT_EQ(fx.scale, engine::Vector3(2, 2, 2));
  EXPECT_FLOAT_EQ(fx.to, 1.5F);
  EXPECT_EQ(fx.category, EffectCategory::WeaponTrail);
  EXPECT_TRUE(fx.group);
  EXPECT_EQ(h->effects.at(1).args().scale, engine::Vector3(1, 1, 1)) << "left out: the default scale";

  const MotionEventArgs& m = h->motions.at(0).args();
  EXPECT_FLOAT_EQ(m.speed, 2);
  EXPECT_TRUE(m.absorbOffset);
  EXPECT_FLOAT_EQ(m.startTime, 0.2F);
  EXPECT_EQ(m.balancerMode, MotionBalancerMode::AbsorbRoot);
  EXPECT_TRUE(m.isChangingForm);
  EXPECT_EQ(m.form, WeaponForm::Divider);
  EXPECT_TRUE(m.isOverrideTransitionDuration);
  EXPECT_FLOAT_EQ(m.transitionDuration, 0.3F);
  EXPECT_TRUE(m.isNeedToChangeWeaponMotion);

  EXPECT_TRUE(h->facials.at(0).args().looping);
  const SkillEventArgs& s = h->skills.at(0).args();
  EXPECT_EQ(s.hitStop, HitStopMode::Heavy);
  EXPECT_EQ(s.stumbleType, StumbleType::Blow);
  EXPECT_EQ(h->skills.at(1).args().hitStop, HitStopMode::Normal) << "left out: Normal";
  EXPECT_EQ(h->skills.at(1).args().stumbleType, StumbleType::None);
  EXPECT_EQ(h->bullets.at(0).args().id, 9);
  EXPECT_EQ(h->screens.at(0).args().vibrationMode, VibrationMode::vibration_Aarthquake);
  const CommandEventArgs& dark = h->commands.at(0).args();
  EXPECT_EQ(dark.type, CommandEventArgs::CommandType::Dark);
  EXPECT_FLOAT_EQ(dark.keepTime, 1);
  EXPECT_FLOAT_EQ(dark.increaseValue, 0.04F) << "left out: the default";
  const SoundEventArgs& se = h->sounds.at(0).args();
  ASSERT_EQ(se.sounds.size(), 1u);
  EXPECT_EQ(se.sounds[0].type, SoundArgs::SoundType::BattleSE);
  EXPECT_EQ(static_cast<int>(se.sounds[0].SEIndex), 16);
  EXPECT_EQ(static_cast<int>(se.situation), 17);
  const MaterialEventArgs& mat = h->materials.at(0).args();
  EXPECT_EQ(mat.materialName, "Body");
  EXPECT_EQ(mat.targetNodeName, "mesh");
  EXPECT_FLOAT_EQ(mat.color.g, 0.5F);
  EXPECT_FLOAT_EQ(mat.intensity, 2);
}

TEST_F(ActionHeaderTest, AnEmptyAssetAndNewRecordsHoldTheirDefaults) {
  auto h = Load("scripts/empty");
  ASSERT_TRUE(h);
  // A loaded asset without fields and the built-in empty header must be indistinguishable, so both
  // go through the same checks.
  for (const ActionHeader* header : {h.Get(), &ActionHeader::Empty()}) {
    EXPECT_FLOAT_EQ(header->duration(), 0);
    EXPECT_FLOAT_EQ(header->speed(), 1);
    EXPECT_FLOAT_EQ(header->_startRange, 1);
    EXPECT_EQ(header->_rangeMoveType, RangeMoveType::ToTarget);
    EXPECT_FALSE(header->_flyOffset);
    EXPECT_EQ(header->weaponForm, WeaponForm::Free);
    EXPECT_TRUE(header->events().empty());
    // With no damaging event there is no last one, and a null argument must not count as matching
    // that absence.
    EXPECT_FALSE(header->IsLastSkillEvent(nullptr));
    EXPECT_EQ(header->GetLastBulletEvent(), nullptr);
  }
  // Empty hands out one shared object, so its address stays the same from call to call.
  EXPECT_EQ(&ActionHeader::Empty(), &ActionHeader::Empty());

  SoundEventArgs sound;
  ASSERT_EQ(sound.sounds.size(), 1u) << "one empty entry";
  EXPECT_FALSE(sound.sounds[0].clip);
  EXPECT_EQ(static_cast<int>(sound.situation), -1);
  CommandEventArgs command;
  EXPECT_FLOAT_EQ(command.color.r, 229.0F / 255.0F);
  EXPECT_FLOAT_EQ(command.color.g, 0);
  EXPECT_FLOAT_EQ(command.color.b, 79.0F / 255.0F);
  EXPECT_FLOAT_EQ(command.color.a, 0.6F);
  EXPECT_EQ(command.addColor, engine::Color(0, 0, 0, 1));
  EXPECT_FLOAT_EQ(command.keepTime, 0);
  EXPECT_FLOAT_EQ(command.increaseValue, 0.04F);
  EXPECT_EQ(SkillEventArgs{}.weight, 100);
  EXPECT_FLOAT_EQ(MotionEventArgs{}.speed, 1);
}

TEST_F(ActionHeaderTest, EventsComeListByListInStoredOrderAndFeedThePreloadLists) {
  auto h = Load("scripts/full");
  ASSERT_TRUE(h);
  std::vector<std::string> names;
  // The order follows the lists, cameras first and materials last, and not the keys; sorting by
  // time is left to the director.
  for (const IActionEvent* e : h->events()) names.push_back(e->name());
  EXPECT_EQ(names, (std::vector<std::string>{"cam", "slash", "bare", "swing", "smile", "hit1", "hit2", "shot", "shake",
                                             "dark", "se", "glow"}));
  ASSERT_EQ(h->effectTemplates.size(), 2u) << "one slot per effect event, empty ones too";
  EXPECT_FALSE(h->effectTemplates[0]);
  ASSERT_EQ(h->motionArgs.size(), 1u);
  // Compares addresses: a replacement clip set through this list is seen by the event too, because
  // both refer to one record.
  EXPECT_EQ(h->motionArgs[0].get(), &h->motions[0].args()) << "the cache's list shares the events' records";

  // A private copy gets records of its own, its lists made from them.
  auto copy = engine::CloneAsset(*h);
  ASSERT_TRUE(copy);
  ASSERT_EQ(copy->motionArgs.size(), 1u);
  EXPECT_EQ(copy->motionArgs[0].get(), &copy->motions[0].args());
  // If copy and source shared a record, changing a motion in one would show in the other.
  EXPECT_NE(&copy->motions[0].args(), &h->motions[0].args());
}

TEST_F(ActionHeaderTest, DisplayTexts) {
  EffectEventArgs fx;
  fx.name = "burst";
  SkillEventArgs skill;
  skill.skillEffect = 2;
  BulletEventArgs bullet;
  bullet.bullet = 3;
  MaterialEventArgs material;
  material.materialName = "Skin";
  SoundArgs voice;
  voice.type = SoundArgs::SoundType::Voice;
  EXPECT_EQ(CameraEventArgs{}.ToString(), "CameraEventArgs (name = )");
  EXPECT_EQ(fx.ToString(), "EffectEventArgs (name = burst)");
  EXPECT_EQ(skill.ToString(), "SkillEventArgs (effect = 2)");
  EXPECT_EQ(bullet.ToString(), "BulletEventArgs (bullet = 3)");
  EXPECT_EQ(material.ToString(), "MaterialEventArgs (type = Skin)");
  EXPECT_EQ(voice.ToString(), "SoundEventArgs (type = Voice)");
  EXPECT_EQ(SoundEventArgs{}.ToString(), "SoundEventArgs (sounds = Battle.SoundArgs[])");
}

// A share is the weight divided by the total for its effect number. Effect 0 stands for all
// effects, so its weight also counts towards the totals of the others, while its own share is
// taken among the 0 events alone.
TEST_F(ActionHeaderTest, SkillEventShares) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> events;  // effect, weight
    std::vector<float> shares;
  };
  // In the fourth case effect 1 totals 40 + 30 + 30 = 100, which gives 0.3 twice, while the 0
  // event has 40 / 40 = 1. Zero weights are split evenly by count. In the last case -1 adds its 50
  // to effect 1's total, giving 50 / 100 = 0.5, and gets 0.5 itself, not the 1.0 of an effect 0.
  const std::vector<Case> cases = {
      {"one of 30", {{1, 30}}, {1.0F}},
      {"two zero weights", {{1, 0}, {1, 0}}, {0.5F, 0.5F}},
      {"three of one effect", {{1, 50}, {1, 30}, {1, 20}}, {0.5F, 0.3F, 0.2F}},
      {"effect 0 beside effect 1", {{0, 40}, {1, 30}, {1, 30}}, {1.0F, 0.3F, 0.3F}},
      {"effect 2 beside effect 0", {{2, 100}, {0, 100}}, {0.5F, 1.0F}},
      {"a negative effect finds no key but counts as 0", {{-1, 50}, {1, 50}}, {0.5F, 0.5F}},
  };
  for (const Case& c : cases) {
    // A new header for each case keeps the weights of earlier cases out of the totals.
    ActionHeader h;
    for (auto [effect, weight] : c.events) AddSkill(h, effect, weight);
    for (size_t i = 0; i < c.shares.size(); ++i)
      EXPECT_FLOAT_EQ(h.CalcSkillEventWeight(h.skills[i].args()), c.shares[i]) << c.name << " #" << i;
  }
}

// The total runs over the bullet events, not the bullet data: two events using one trigger of
// weight 30 make 60, and 30 / 60 = 0.5.
TEST_F(ActionHeaderTest, BulletTriggerSharesCountEachUseOfABulletAndNeverDivideByZero) {
  ActionHeader h;
  BulletData& data = h.bulletData.emplace_back();
  TriggerBulletExecute& t = data.bulletExecutes.emplace_back();
  t._skillEffect = 1;
  t._weight = 30;
  Add(h.bullets, 0.5F).args().bullet = 0;
  Add(h.bullets, 0.8F).args().bullet = 0;
  EXPECT_FLOAT_EQ(h.CalcSkillEventWeight(t), 0.5F) << "one bullet data used twice counts twice";

  ActionHeader none;
  TriggerBulletExecute stray;
  // Belongs to no header, so nothing adds up to a total and the weight of 50 has no divisor.
  stray._weight = 50;
  EXPECT_FLOAT_EQ(none.CalcSkillEventWeight(stray), 1.0F) << "no bullet skills: share 1, not 1/0";
  SkillEventArgs alone;
  EXPECT_FLOAT_EQ(none.CalcSkillEventWeight(alone), 1.0F);

  ActionHeader zero;
  zero.bulletData.emplace_back().bulletExecutes.emplace_back();
  Add(zero.bullets, 0).args().bullet = 0;
  // Only entry 0 exists, so the lookup has to pass over 7 instead of reading beyond the data.
  Add(zero.bullets, 0).args().bullet = 7;  // names no bullet data
  EXPECT_FLOAT_EQ(zero.CalcSkillEventWeight(zero.bulletData[0].bulletExecutes[0]), 1.0F);
}

TEST_F(ActionHeaderTest, LastDamagingEvent) {
  ActionHeader h;
  AddSkill(h, 1, 50, 0.5F, 0.5F);
  // Ends at 1.0 + 0.5 = 1.5, after the first event's 0.5 + 0.5 = 1.0. The end decides, not the
  // key.
  SkillEvent& late = AddSkill(h, 1, 50, 1.0F, 0.5F);
  EXPECT_TRUE(h.IsLastSkillEvent(&late.args()));
  EXPECT_FALSE(h.IsLastSkillEvent(&h.skills[0].args()));
  // Also ends at 1.5, through 1.2 + 0.3, which makes a tie between a skill event and a bullet.
  BulletEvent& bullet = Add(h.bullets, 1.2F, 0.3F);
  EXPECT_TRUE(h.IsLastSkillEvent(&bullet.args())) << "a bullet ending with the last skill event wins";
  EXPECT_FALSE(h.IsLastSkillEvent(&late.args()));
  SkillEventArgs copy = late.args();
  EXPECT_FALSE(h.IsLastSkillEvent(&copy)) << "the same record, not an equal one";

  // The ends are 1.0, 1.0 and 0.3, so the first two tie. The two queries settle this in opposite
  // ways, so neither can be written in terms of the other without changing a result.
  ActionHeader bullets;
  Add(bullets.bullets, 0.0F, 1.0F);
  Add(bullets.bullets, 0.5F, 0.5F);
  Add(bullets.bullets, 0.2F, 0.1F);
  EXPECT_TRUE(bullets.IsLastSkillEvent(&bullets.bullets[1].args())) << "ties go to the later one";
  EXPECT_EQ(bullets.GetLastBulletEvent(), &bullets.bullets[0]) << "but the last bullet takes the earlier one";
}

TEST_F(ActionHeaderTest, ContentFaultsAreLoggedWhenLoaded) {
  engine::Debug::ClearMessages();
  // The faults are logged and the asset still loads, so a script with faulty content stays usable.
  EXPECT_TRUE(Load("scripts/faulty"));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "has speed 0"));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "tween type 18"));
  // Without this the warnings of the faulty script would still be there and could fail the check
  // on the full one.
  engine::Debug::ClearMessages();
  EXPECT_TRUE(Load("scripts/full"));
  EXPECT_FALSE(engine::Debug::HasMessage(engine::LogType::Warning, "action script"));
}

}  // namespace
}  // namespace Battle
