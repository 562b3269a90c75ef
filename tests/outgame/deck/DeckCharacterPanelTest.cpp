// A deck page's character card: what a filled, a player's and an empty slot show, the button by
// mode, the parameter strip and its switch, and the taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/deck/DeckCharacterPanel.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "ui/QoUICommonResources.h"
#include "ui/SinkButton.h"

namespace deck_test {
namespace {

using Mode = OutGame::DeckSelecter::Mode;
using OutGame::DeckCharacterPanel;
using OutGame::DeckCharacterParameter;
using QoUI::QoUICommonResources;
using coreassets_test::CoreAssetsTest;
using Ostrel::Network::User;

// Builds one card by hand and the sprite sheets it draws from. Each test then fills the card
// through SetParamesForEntity and reads the result from the wired fields.
class DeckCharacterPanelTest : public CoreAssetsTest {
 protected:
  void SetUp() override {
    CoreAssetsTest::SetUp();
    resources = engine::SceneObject::Create("OutGameManager")->AddComponent<QoUICommonResources>();
    // The sheet sizes cover the indexes checked below, such as rarity tag 5 or element 3. Index 0
    // of the frames and bases serves cards without a rarity.
    resources->rarityTags = Sheet("tag", 6);
    resources->characterCardFrames = Sheet("frame", 7);
    resources->characterCardBases = Sheet("base", 7);
    resources->attackTypeIcons = Sheet("attack", 4);
    resources->elementIcons = Sheet("element", 5);
    panel = MakePanel();
  }

  // Makes numbered sprites, such as tag0 to tag5. The fixture's sprites vector owns them and the
  // returned sheet just points at them; with unique_ptr, a sprite keeps its address when the
  // vector grows.
  std::vector<QoUICommonResources::Sprite> Sheet(const std::string& name, int count) {
    std::vector<QoUICommonResources::Sprite> sheet;
    for (int i = 0; i < count; ++i) {
      sprites.push_back(std::make_unique<engine::Sprite>(name + std::to_string(i), 1, 1));
      sheet.emplace_back(sprites.back().get());
    }
    return sheet;
  }

  // Builds the card and wires every field the tests read. The button is the exception: it is a
  // plain child that has to be found by searching.
  static DeckCharacterPanel* MakePanel() {
    engine::RectTransform* root = engine::RectTransform::Create("Card");
    auto* card = root->GetSceneObject()->AddComponent<DeckCharacterPanel>();
    auto child = [root](const char* name) { return engine::RectTransform::Create(name, root)->GetSceneObject(); };
    card->blankObject = child("Blank");
    card->characterImageRoot = child("ImageRoot");
    card->characterImage = engine::RectTransform::Create("Image", card->characterImageRoot->GetTransform())
                               ->GetSceneObject()->AddComponent<engine::Image>();
    card->rarityFrame = child("Frame")->AddComponent<engine::Image>();
    card->rarityBase = child("Base")->AddComponent<engine::Image>();
    card->rarity = child("Rarity")->AddComponent<engine::Image>();
    card->characterName = child("Name")->AddComponent<engine::Text>();
    card->rank = child("Rank")->AddComponent<engine::Text>();
    card->soulbrandPhysicsElementTypeIcon = child("Attack")->AddComponent<engine::Image>();
    card->soulbrandElementTypeIcon = child("Element")->AddComponent<engine::Image>();
    engine::SceneObject* strip = child("Parameter");
    card->characterParameter = strip->AddComponent<DeckCharacterParameter>();
    // Pairs an object name with a pointer to the matching member, so one loop creates and assigns
    // the three texts.
    for (auto [name, field] : {std::pair{"Vitality", &DeckCharacterParameter::vitality},
                               std::pair{"Attack", &DeckCharacterParameter::attack},
                               std::pair{"Defence", &DeckCharacterParameter::defence}})
      card->characterParameter.Get()->*field =
          engine::RectTransform::Create(name, strip->GetTransform())->GetSceneObject()->AddComponent<engine::Text>();
    // The strip starts hidden, as the tests expect it to stay until SwitchParameterView is called.
    strip->SetActive(false);
    card->_FRAME_ANIM = child("FrameAnim");
    card->iconRoot = engine::RectTransform::Create("IconRoot", root);
    child("Button")->AddComponent<BaseSystem::UI::SinkButton>();
    return card;
  }

  engine::Sprite* Sprite(engine::Image* image) const { return image->GetSprite(); }
  // Finds the expected sprite through SpriteAt, so the indexes in the tests are the ones that
  // function takes.
  template <class Sheet>
  static engine::Sprite* At(const Sheet& sheet, int index) { return QoUICommonResources::SpriteAt(sheet, index); }
  static bool Shown(engine::Component* c) { return c->GetSceneObject()->ActiveSelf(); }
  // Searches below the card for the SinkButton made in MakePanel. With a second SinkButton on the
  // card this could read the wrong one.
  bool ButtonOn() const { return panel->GetSceneObject()->GetComponentInChildren<BaseSystem::UI::SinkButton>(true)->IsInteractable(); }
  // The order is vitality, attack, defence, and the expected vectors below follow it.
  std::vector<std::string> Strip() const {
    return {panel->characterParameter->vitality->GetText(), panel->characterParameter->attack->GetText(),
            panel->characterParameter->defence->GetText()};
  }

  QoUICommonResources* resources = nullptr;
  DeckCharacterPanel* panel = nullptr;
  // Owner of the sprites. The sheets in resources hold plain pointers to them, so this must not be
  // cleared while a card is in use.
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

// Character 10: rarity 5 with its fixed slashing fire weapon (group 50).
TEST_F(DeckCharacterPanelTest, AFilledSlotShowsTheCardWithItsFixedWeaponsMarksAndStrip) {
  auto owned = OwnCharacter(10, 42, 80);
  // Character and weapon are floored to hundreds separately and then added: 123 + 2 = 125, 50 + 19
  // = 69 and 0 + 1 = 1. Adding first would give 126, 70 and 2, so all three numbers catch a change
  // in that order.
  owned->vitality = 12399;  // floored alone: 123
  owned->attack = 5050;
  owned->defense = 99;
  owned->fixed_equip_weapon->vitality = 250;  // + 2
  owned->fixed_equip_weapon->attack = 1999;   // + 19
  owned->fixed_equip_weapon->defense = 101;   // + 1
  // The arguments are master ID, slot index, deck number, mode and main weapon ID. A main weapon
  // is named although this is not the player character, to show that the fixed weapon still
  // decides marks and strip.
  panel->SetParamesForEntity(10, 1, 3, Mode::View, "w-main");

  EXPECT_EQ(panel->characterName->GetText(), Utility::NameUtility::GetPersonName(0));
  EXPECT_EQ(panel->rank->GetText(), "42");
  EXPECT_FALSE(panel->blankObject->ActiveSelf());
  EXPECT_TRUE(panel->characterImageRoot->ActiveSelf());
  EXPECT_TRUE(Shown(panel->rarity.Get()));
  EXPECT_FALSE(panel->iconRoot->GetSceneObject()->ActiveSelf()) << "the main weapon's icon is the player's";
  EXPECT_EQ(Sprite(panel->rarity.Get()), At(resources->rarityTags, 5));
  EXPECT_EQ(Sprite(panel->rarityFrame.Get()), At(resources->characterCardFrames, 5));
  EXPECT_EQ(Sprite(panel->rarityBase.Get()), At(resources->characterCardBases, 5));
  EXPECT_EQ(Sprite(panel->soulbrandPhysicsElementTypeIcon.Get()), At(resources->attackTypeIcons, 1));
  EXPECT_EQ(Sprite(panel->soulbrandElementTypeIcon.Get()), At(resources->elementIcons, 1));
  EXPECT_TRUE(panel->_FRAME_ANIM->ActiveSelf()) << "rarity above 3 shines";
  EXPECT_EQ(Strip(), (std::vector<std::string>{"125", "69", "1"}));
  EXPECT_FALSE(panel->characterParameter->IsActive()) << "hidden until the player asks for it";
  // Index, deck number and mode are kept as passed in; the tap events later depend on the stored
  // index.
  EXPECT_EQ(panel->characterIndex(), 1);
  EXPECT_EQ(panel->deckNumber(), 3);
  EXPECT_EQ(panel->viewMode(), Mode::View);

  OwnCharacter(12, 1, 80);  // rarity 4: still shines; rarity 3 does not
  panel->SetParamesForEntity(12, 0, 1, Mode::View, "");
  EXPECT_TRUE(panel->_FRAME_ANIM->ActiveSelf());
  Character(19, 2, 3, 510, 919);
  // The new master row has to be applied before the character is owned and drawn.
  Apply();
  OwnCharacter(19, 1, 80);
  panel->SetParamesForEntity(19, 0, 1, Mode::View, "");
  EXPECT_FALSE(panel->_FRAME_ANIM->ActiveSelf());
}

// The player character takes its marks and the weapon part of its strip from the main weapon, and
// its frame and base from index 0 instead of from a rarity.
TEST_F(DeckCharacterPanelTest, ThePlayerCharacterShowsTheOwnNameAndTheMainWeapon) {
  auto owned = OwnCharacter(1, 7, 80);
  owned->attack = 1000;
  auto main = OwnWeapon("w-main", 510, 3, 70);  // group 51: penetration thunder
  // Shown as 2, which added to the character's 1000 / 100 = 10 gives the "12" below.
  main->attack = 250;
  panel->SetParamesForEntity(1, 0, 1, Mode::Result, "w-main");
  EXPECT_EQ(panel->characterName->GetText(), User::name());
  EXPECT_FALSE(Shown(panel->rarity.Get()));
  EXPECT_EQ(Sprite(panel->rarityFrame.Get()), At(resources->characterCardFrames, 0));
  EXPECT_EQ(Sprite(panel->rarityBase.Get()), At(resources->characterCardBases, 0));
  EXPECT_FALSE(panel->iconRoot->GetSceneObject()->ActiveSelf()) << "the icon shows only while editing";
  EXPECT_TRUE(Shown(panel->soulbrandPhysicsElementTypeIcon.Get()));
  // Mark 2 and element 3 belong to weapon group 51, so a card still using a fixed weapon's marks
  // would fail here.
  EXPECT_EQ(Sprite(panel->soulbrandPhysicsElementTypeIcon.Get()), At(resources->attackTypeIcons, 2));
  EXPECT_EQ(Sprite(panel->soulbrandElementTypeIcon.Get()), At(resources->elementIcons, 3));
  EXPECT_EQ(panel->characterParameter->attack->GetText(), "12");

  // Two things change at once: editing shows the weapon icon, and the missing main weapon hides
  // both marks and drops its 2 from the attack.
  panel->SetParamesForEntity(1, 0, 1, Mode::Edit, "");
  EXPECT_TRUE(panel->iconRoot->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Shown(panel->soulbrandPhysicsElementTypeIcon.Get())) << "no main weapon, no marks";
  EXPECT_FALSE(Shown(panel->soulbrandElementTypeIcon.Get()));
  EXPECT_EQ(panel->characterParameter->attack->GetText(), "10") << "the character alone";
}

TEST_F(DeckCharacterPanelTest, AnEmptySlotShowsTheBlankAndNothingInTheStrip) {
  // Asks for the strip before the slot is filled in. Without this call the last check would pass
  // simply because the strip starts hidden.
  panel->SwitchParameterView();
  panel->SetParamesForEntity(std::nullopt, 2, 1, Mode::Result, "");
  EXPECT_TRUE(panel->blankObject->ActiveSelf());
  EXPECT_FALSE(panel->characterImageRoot->ActiveSelf());
  EXPECT_FALSE(Shown(panel->characterImage.Get()));
  EXPECT_FALSE(Shown(panel->rarity.Get()));
  EXPECT_FALSE(panel->iconRoot->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Sprite(panel->rarityFrame.Get()), At(resources->characterCardFrames, 0));
  EXPECT_EQ(panel->characterName->GetText(), "");
  EXPECT_EQ(panel->rank->GetText(), "");
  // All three texts show the label for nothing, not a zero.
  EXPECT_EQ(Strip(), std::vector<std::string>(3, QoTextExtentions::ID2Text::ToText(DeckCharacterParameter::NOTHING_LABEL)));
  EXPECT_FALSE(panel->characterParameter->IsActive()) << "hidden even when the player wants the strip";
}

// In View the button follows the slot, in Edit it is on for both, and in Result it is off for
// both. The six cases cover every pairing of these modes with a filled or empty slot.
TEST_F(DeckCharacterPanelTest, TheCardsButtonFollowsTheModeAndTheSlot) {
  OwnCharacter(10, 1, 80);
  struct Case {
    Mode mode;
    bool filled;
    bool on;
  };
  for (const Case& c : {Case{Mode::View, true, true}, Case{Mode::View, false, false}, Case{Mode::Edit, true, true},
                        Case{Mode::Edit, false, true}, Case{Mode::Result, true, false}, Case{Mode::Result, false, false}}) {
    // Adds mode and slot to a failure message, since the check below is the same line for all six
    // cases.
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " filled " << c.filled);
    panel->SetParamesForEntity(c.filled ? std::optional<int32_t>(10) : std::nullopt, 0, 1, c.mode, "");
    EXPECT_EQ(ButtonOn(), c.on);
  }
}

TEST_F(DeckCharacterPanelTest, TheStripSwitchesForAFilledSlotAndIsKeptOnRedraw) {
  OwnCharacter(10, 1, 80);
  panel->SetParamesForEntity(10, 0, 1, Mode::View, "");
  panel->SwitchParameterView();
  EXPECT_TRUE(panel->characterParameter->IsActive());
  panel->SwitchParameterView();
  EXPECT_FALSE(panel->characterParameter->IsActive());
  // The third switch leaves the player's choice at "shown", which the next steps depend on.
  panel->SwitchParameterView();
  // Hides the strip without going through the panel, so the stored choice and the object disagree.
  // Only the redraw can make it visible again.
  panel->characterParameter->GetSceneObject()->SetActive(false);
  panel->SetParamesForEntity(10, 0, 1, Mode::View, "");
  EXPECT_TRUE(panel->characterParameter->IsActive()) << "the player's choice comes back with the next drawing";

  panel->SetParamesForEntity(std::nullopt, 0, 1, Mode::View, "");
  // The choice may change on an empty slot, but the strip must stay hidden either way.
  panel->SwitchParameterView();
  EXPECT_FALSE(panel->characterParameter->IsActive());
}

TEST_F(DeckCharacterPanelTest, TapsRaiseTheirEventsWithTheSlotIndex) {
  OwnCharacter(10, 1, 80);
  // Slot index 2 is given here and comes back in all three events; the taps themselves carry no
  // index.
  panel->SetParamesForEntity(10, 2, 1, Mode::Edit, "");
  std::vector<std::string> raised;
  panel->onTapCharacter.Add([&](int i) { raised.push_back("character " + std::to_string(i)); });
  panel->onTapSoulbrand.Add([&](int i) { raised.push_back("soulbrand " + std::to_string(i)); });
  panel->OnTapSelf();
  panel->OnTapSoulbrand();
  // The weapon icon has a handler of its own but raises the same event as OnTapSoulbrand, hence
  // two equal entries at the end.
  panel->OnTapQoIcon();
  EXPECT_EQ(raised, (std::vector<std::string>{"character 2", "soulbrand 2", "soulbrand 2"}));
}

// Buddy 40 owned as "b1": its own stats floored; an empty slot hides the strip, even when asked.
TEST_F(DeckCharacterPanelTest, ABuddySlotShowsItsStatsAndAnEmptyOneNothing) {
  auto owned = OwnBuddy("b1", 40, 3, 60);
  // Floored to hundreds as on the character card: 4599 gives 45 and 100 gives 1. The defence of 0
  // must read "0", not the label for nothing, because the slot is filled.
  owned->vitality = 4599;
  owned->attack = 100;
  owned->defense = 0;
  engine::RectTransform* root = engine::RectTransform::Create("Buddy");
  auto* slot = root->GetSceneObject()->AddComponent<OutGame::DeckBuddyIcon>();
  engine::SceneObject* strip = engine::RectTransform::Create("Parameter", root)->GetSceneObject();
  slot->characterParameter = strip->AddComponent<DeckCharacterParameter>();
  // The three texts share a name, which does no harm as they are reached through the member
  // pointers.
  for (auto field : {&DeckCharacterParameter::vitality, &DeckCharacterParameter::attack, &DeckCharacterParameter::defence})
    slot->characterParameter.Get()->*field = engine::RectTransform::Create("T", strip->GetTransform())->GetSceneObject()->AddComponent<engine::Text>();
  strip->SetActive(false);

  // The buddy is looked up by its owned ID "b1", not by master ID 40.
  slot->SetParams(2, "b1");
  EXPECT_EQ(slot->index(), 2);
  EXPECT_EQ(slot->characterParameter->vitality->GetText(), "45");
  EXPECT_EQ(slot->characterParameter->attack->GetText(), "1");
  EXPECT_EQ(slot->characterParameter->defence->GetText(), "0");
  EXPECT_FALSE(slot->characterParameter->IsActive());
  // Turns the player's choice on. The rest of the test checks that it survives an empty slot and
  // comes back with the next buddy.
  slot->SwitchParameterView();
  EXPECT_TRUE(slot->characterParameter->IsActive());

  slot->SetParams(2, "");
  EXPECT_FALSE(slot->characterParameter->IsActive());
  EXPECT_EQ(slot->characterParameter->vitality->GetText(), QoTextExtentions::ID2Text::ToText(DeckCharacterParameter::NOTHING_LABEL));
  slot->SetParams(2, "b1");
  EXPECT_TRUE(slot->characterParameter->IsActive()) << "the player's choice comes back";

  std::vector<int> taps;
  slot->OnTapBuddyIcon.Add([&](int i) { taps.push_back(i); });
  // The slot was last filled with index 2, and one tap must raise exactly one event with it.
  slot->OnTapQoIcon();
  EXPECT_EQ(taps, std::vector<int>{2});
}

}  // namespace
}  // namespace deck_test
