// The argument records of action-script events: defaults, the motion record's replacement
// clips, and the text forms every record shows (golden).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "battle/presentation/ActionEvents.h"
#include "sequencer/CutScene.h"
#include "tests/battle/presentation/PresentationFixture.h"
#include "tests/support/GoldenFile.h"

namespace Battle {
namespace {

// Builds argument records by hand and checks their defaults, which clip a motion record shows, and
// the texts the records print. Clips come from this helper as owning pointers while the records
// are handed raw ones, so a test must keep its clips alive as long as it reads the records. The
// texts are gathered in one stream and compared as a whole with a stored file.
std::unique_ptr<engine::AnimationClip> NamedClip(const std::string& name) {
  auto clip = std::make_unique<engine::AnimationClip>();
  clip->SetName(name);
  clip->SetLength(1.0f);
  return clip;
}

TEST(ActionEventRecordsTest, NewRecordsHoldTheirDefaults) {
  const MotionEventArgs motion;
  EXPECT_FLOAT_EQ(motion.speed, 1.0f);
  EXPECT_FALSE(motion.isOverrideTransitionDuration);
  EXPECT_EQ(motion.balancerMode, MotionBalancerMode::Normal);
  const SkillEventArgs skill;
  EXPECT_EQ(skill.weight, 100);
  EXPECT_EQ(skill.hitStop, HitStopMode::Normal);
  EXPECT_EQ(skill.stumbleType, StumbleType::None);
  const CommandEventArgs command;
  // Colour channels are fractions of 255, so 229 is about 0.898 and 79 about 0.310.
  EXPECT_FLOAT_EQ(command.color.r, 229.0f / 255.0f);
  EXPECT_FLOAT_EQ(command.color.b, 79.0f / 255.0f);
  EXPECT_FLOAT_EQ(command.color.a, 0.6f);
  EXPECT_FLOAT_EQ(command.addColor.a, 1.0f);
  EXPECT_FLOAT_EQ(command.increaseValue, 0.04f);
  const SoundEventArgs sound;
  ASSERT_EQ(sound.sounds.size(), 1u);  // one empty slot
  EXPECT_EQ(static_cast<int>(sound.situation), -1);
}

TEST(ActionEventRecordsTest, EveryEventKindReportsTheMiddlePriority) {
  const CameraEvent camera;
  const EffectEvent effect;
  const MotionEvent motion;
  const FacialEvent facial;
  const SkillEvent skill;
  const BulletEvent bullet;
  const ScreenEvent screen;
  const CommandEvent command;
  const SoundEvent sound;
  const MaterialEvent material;
  // The list type is spelled out because the ten pointers have ten different types and none could
  // be deduced. Reading through the base pointer tests the priority as the director's event list
  // would see it.
  for (const IActionEvent* e : std::initializer_list<const IActionEvent*>{&camera, &effect, &motion, &facial, &skill,
                                                                        &bullet, &screen, &command, &sound, &material})
    EXPECT_EQ(e->priority(), ActionEventPriority::Middle);
}

// A replacement is kept beside the stored clip, not written over it: charaMotion pairs with
// motion(), weaponMotion with armsMotion(). Setting null drops the replacement and the stored clip
// shows again.
TEST(ActionEventRecordsTest, TheMotionShownIsTheReplacementWhileOneIsStored) {
  auto own = NamedClip("own"), female = NamedClip("own_female"), arms = NamedClip("arms"), armsLoaded = NamedClip("arms_2");
  MotionEventArgs args;
  args.charaMotion = own.get();
  args.weaponMotion = arms.get();
  EXPECT_EQ(args.motion(), own.get());
  EXPECT_EQ(args.armsMotion(), arms.get());
  args.SetMotion(female.get());
  args.SetArmsMotion(armsLoaded.get());
  EXPECT_EQ(args.motion(), female.get());
  EXPECT_EQ(args.armsMotion(), armsLoaded.get());
  EXPECT_EQ(args.charaMotion.Get(), own.get());
  args.SetMotion(nullptr);
  args.SetArmsMotion(nullptr);
  EXPECT_EQ(args.motion(), own.get());
  EXPECT_EQ(args.armsMotion(), arms.get());
}

// The order of these lines is part of the stored file, so a record added in the middle shifts the
// ones after it.
TEST(ActionEventRecordsTest, TextFormsOfEveryRecord) {
  std::ostringstream text;
  auto own = NamedClip("atk_01"), female = NamedClip("atk_01_f");

  MotionEventArgs motion;
  text << motion.ToString() << "\n";
  motion.charaMotion = own.get();
  motion.speed = 1.25f;
  motion.absorbOffset = true;
  text << motion.ToString() << "\n";
  // The same record goes on, so absorbOffset is still set and the charaMotion clip is still there
  // under the replacement.
  motion.SetMotion(female.get());
  // Unlike 1.25, 0.3 has no exact float form, so this line also pins how the speed is rounded for
  // display.
  motion.speed = 0.3f;
  text << motion.ToString() << "\n";

  SkillEventArgs skill;
  text << skill.ToString() << "\n";
  skill.skillEffect = 3;
  text << skill.ToString() << "\n";

  CommandEventArgs command;
  command.type = CommandEventArgs::CommandType::Dark;
  text << command.ToString() << "\n";
  text << FacialEventArgs().ToString() << "\n";

  SoundArgs systemSound;
  text << systemSound.ToString() << "\n";
  SoundArgs voice;
  voice.type = SoundArgs::SoundType::Voice;
  text << voice.ToString() << "\n";
  text << SoundEventArgs().ToString() << "\n";

  CameraEventArgs camera;
  text << camera.ToString() << "\n";
  EffectEventArgs effect;
  effect.name = "hit_spark";
  text << effect.ToString() << "\n";
  BulletEventArgs bullet;
  bullet.bullet = 2;
  text << bullet.ToString() << "\n";
  MaterialEventArgs material;
  material.materialName = "glow";
  text << material.ToString() << "\n";
  text << ScreenEventArgs().ToString() << "\n";

  engine::testing::ExpectGoldenFile(text.str(), (testing::PresentationData() / "event_texts.golden.txt").string());
}

}  // namespace
}  // namespace Battle
