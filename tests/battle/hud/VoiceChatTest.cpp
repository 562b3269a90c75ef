// The battle interface's voice balloons: a line the sound service posts becomes a copy of the
// voice-chat template under the window registry's root, and goes once its animation has played.
#include <gtest/gtest.h>

#include <memory>

#include "app/text/ID2Text.h"
#include "battle/presentation/SoundService.h"
#include "battle/presentation/VoiceChat.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleLauncher.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/ui/Sprite.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

using Presentation::IVoiceChatLauncher;
using Presentation::SoundService;
using Presentation::VoiceChat;

class VoiceChatTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    pop.AddState({"pop", 1, false});
    // The balloon template: its texts, icon and animator, placed off the root.
    engine::SceneObject* balloon = engine::SceneObject::CreateTemplate("VoiceChat");
    balloon->GetTransform()->SetLocalPosition({40, -20, 0});
    auto* chat = balloon->AddComponent<VoiceChat>();
    chat->_nameText = engine::SceneObject::CreateTemplate("Name", balloon)->AddComponent<engine::Text>();
    chat->_commentText = engine::SceneObject::CreateTemplate("Comment", balloon)->AddComponent<engine::Text>();
    chat->_iconImg = engine::SceneObject::CreateTemplate("Icon", balloon)->AddComponent<engine::Image>();
    chat->_animator = balloon->AddComponent<engine::Animator>();
    settings._LAUNCHER_TEMPLATE[static_cast<size_t>(BattleLauncher::TemplateType::VoiceChat)] = balloon;
    BattleAssetBundleSettings::SetInstance(&settings);
  }
  void TearDown() override {
    BattleAssetBundleSettings::SetInstance(nullptr);
    HudFixture::TearDown();
  }
  engine::Transform* root() const { return Hud::WindowManager::Instance()->GetVoiceChatRoot(); }
  VoiceChat* Balloon(int i) const {
    return i < root()->ChildCount() ? root()->GetChild(i)->GetSceneObject()->GetComponent<VoiceChat>() : nullptr;
  }

  engine::RuntimeAnimatorController pop;
  BattleAssetBundleSettings settings;
  engine::Sprite icon{"aria_mini", 1, 1};
};

TEST_F(VoiceChatTest, ABalloonLineShowsUnderTheRootWithItsSpeakerTextAndIcon) {
  ASSERT_NE(IVoiceChatLauncher::Get(), nullptr);
  ASSERT_NE(root(), nullptr);
  const int before = root()->ChildCount();
  SoundService::CreateVoiceChat("Aria", "v_aria_reserve", Presentation::Situation::AbilityReserve, &icon);
  ASSERT_EQ(root()->ChildCount(), before + 1);
  VoiceChat* chat = Balloon(before);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->_nameText->GetText(), "Aria");
  EXPECT_EQ(chat->_commentText->GetText(), QoTextExtentions::ID2Text::ToText("v_aria_reserve"));
  EXPECT_EQ(chat->_iconImg->GetSprite(), &icon);
  EXPECT_EQ(chat->GetTransform()->LocalPosition(), engine::Vector3(40, -20, 0));  // the template's placement

  // A line of a situation without a balloon only speaks.
  SoundService::CreateVoiceChat("Aria", "v_aria_attack", Presentation::Situation::MissionFailed, &icon);
  EXPECT_EQ(root()->ChildCount(), before + 1);
}

TEST_F(VoiceChatTest, ABalloonGoesOnceItsAnimationHasPlayedThrough) {
  const int before = root()->ChildCount();
  IVoiceChatLauncher::Get()->Launch("Aria", "line", &icon);
  ASSERT_EQ(root()->ChildCount(), before + 1);
  // Copies do not carry an animator's controller; the balloon's own is given here.
  Balloon(before)->_animator->SetRuntimeAnimatorController(&pop);
  Step(30);  // half a second
  EXPECT_EQ(root()->ChildCount(), before + 1);
  for (int i = 0; i < 60 && root()->ChildCount() > before; ++i) Step(1);
  EXPECT_EQ(root()->ChildCount(), before);
}

TEST_F(VoiceChatTest, ABalloonWithoutAnAnimationGoesAtItsFirstFrame) {
  const int before = root()->ChildCount();
  IVoiceChatLauncher::Get()->Launch("Aria", "line", &icon);
  ASSERT_EQ(root()->ChildCount(), before + 1);
  Step(2);
  EXPECT_EQ(root()->ChildCount(), before);
}

TEST_F(VoiceChatTest, WithoutTheTemplateOrTheInterfaceNoBalloonShows) {
  const int before = root()->ChildCount();
  BattleAssetBundleSettings::SetInstance(nullptr);
  IVoiceChatLauncher::Get()->Launch("Aria", "line", &icon);
  EXPECT_EQ(root()->ChildCount(), before);
  // The registry installed the launcher for its own life.
  engine::Destroy(hud);
  Step(1);
  EXPECT_EQ(IVoiceChatLauncher::Get(), nullptr);
}

}  // namespace
}  // namespace Battle::testing
