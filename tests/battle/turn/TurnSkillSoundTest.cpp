// The skills' positioned sounds through the running battle: heard at their source from the round
// camera's rig, each by its own name.
#include <gtest/gtest.h>

#include "app/sound/SoundUtility.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSkillServices.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/support/FakeRoundServices.h"

namespace Battle {
namespace {

using Sound::PlayerID;

class TurnSkillSoundTest : public sound_test::SoundTest {
 protected:
  void SetUp() override {
    SoundTest::SetUp();
    Sound::SoundUtility::LoadBattleSEAsync(nullptr);
    loader_->Deliver(0, {Clip("SE_PLAYER_DAMAGE_1", 0.5f), Clip("SE_BTL_HIT", 0.5f)});
    rig = engine::SceneObject::Create("Rig")->GetTransform();
    rig->SetPosition(engine::Vector3(0, 5, -10));
    turns = engine::SceneObject::Create("Turns")->AddComponent<TurnManager>();
  }
  engine::AudioSource* Source() const { return Player(static_cast<int>(PlayerID::SE_FIRST))->source(); }
  engine::Vector3 Listener() const { return manager_->audioListener()->GetTransform()->Position(); }

  engine::Transform* rig = nullptr;
  TurnManager* turns = nullptr;
};

// A shorter name after a longer one is its own: nothing of the longer one is left over.
TEST_F(TurnSkillSoundTest, EachPlayIsHeardByItsOwnNameAtItsSourceFromTheCameraRig) {
  testing::FakeRoundPresentation::Install(rig, nullptr);
  TurnSkillServices services(*turns);
  services.PlaySE3D("SE_PLAYER_DAMAGE_1", engine::Vector3(1, 2, 3));
  ASSERT_NE(Source()->Clip(), nullptr);
  EXPECT_EQ(Source()->Clip()->Name(), "SE_PLAYER_DAMAGE_1");
  EXPECT_EQ(Source()->GetTransform()->Position(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(Listener(), engine::Vector3(0, 5, -10));

  Step();
  services.PlaySE3D("SE_BTL_HIT", engine::Vector3(4, 5, 6));
  ASSERT_NE(Source()->Clip(), nullptr);
  EXPECT_EQ(Source()->Clip()->Name(), "SE_BTL_HIT");
  EXPECT_EQ(Source()->GetTransform()->Position(), engine::Vector3(4, 5, 6));
  EXPECT_EQ(Source()->PlayingOneShotCount(), 2);
}

TEST_F(TurnSkillSoundTest, WithoutTheCameraRigNothingIsHeard) {
  testing::FakeRoundPresentation::Install(nullptr, nullptr);
  TurnSkillServices services(*turns);
  services.PlaySE3D("SE_BTL_HIT", engine::Vector3(4, 5, 6));
  EXPECT_EQ(Source()->PlayingOneShotCount(), 0);
}

}  // namespace
}  // namespace Battle
