/*
 * Checks how an inventory icon turns user records, master rows and item entries into sprites,
 * texts and visible parts, and what a long press on it opens. The fixture puts fake player, dialog
 * and sound services into their slots, fills the sprite sheets with named sprites and binds a
 * small set of master rows. Tests then call one of the SetParams forms and compare sprite names,
 * where the trailing number is the sheet index that was chosen. A long press goes from the icon to
 * the detail view on its list, and from there to the recording dialog.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "flow/GameManager.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/QoIconTestSupport.h"
#include "ui/CommonDetailContentData.h"
#include "ui/ICommonDetailDialog.h"
#include "ui/IDeckEditorScene.h"
#include "ui/QoIcon.h"
#include "ui/QoIconDetailView.h"
#include "ui/QoIconGrowView.h"
#include "ui/QoUICommonResources.h"

namespace {

using GameDefine::MasterItemType;
using QoUI::QoIcon;
using QoUI::QoIconDetailView;
using QoUI::QoIconGrowView;
using QoUI::QoUICommonResources;
using qoicon_test::EntityUserBuddy;
using qoicon_test::EntityUserCharacter;
using qoicon_test::EntityUserWeapon;

// Gives "none" for a null sprite, so a missing picture shows up as a readable mismatch and not as
// a crash.
std::string NameOf(engine::Sprite* sprite) { return sprite ? sprite->Name() : "none"; }

// Keeps a copy of each content and reports success, so tests can count the dialogs and look at
// what they were given.
struct RecordingDialog : ui::ICommonDetailDialog {
  std::vector<ui::CommonDetailContentData> opened;
  bool CreateAndOpen(const ui::CommonDetailContentData& content) override {
    opened.push_back(content);
    return true;
  }
};

struct RecordingSound : app::ISystemSoundPlayer {
  std::vector<std::pair<std::string, int>> played;
  void PlaySystemSE(const std::string& name) override { played.emplace_back(name, 2); }
  bool PlaySystemSE(const std::string& name, int player, bool) override {
    played.emplace_back(name, player);
    return true;
  }
};

// Only character 5 and weapon 70 count as new. Character 6 and the buddies serve as the opposite
// case.
struct Acquired : QoUI::IAcquireResult {
  bool IsNewCharacter(int32_t id) const override { return id == 5; }
  bool IsNewBuddy(int32_t) const override { return false; }
  bool IsNewWeapon(int32_t id) const override { return id == 70; }
};

struct EditorRunning : ui::IDeckEditorScene {
  bool isExist() const override { return true; }
};

// Sprites named after the sheet and index, handed to the resources in place of loaded sheets.
struct Sheets {
  // The sheets hand out plain pointers, so the sprites are owned here and live as long as the
  // fixture.
  std::vector<std::unique_ptr<engine::Sprite>> owned;
  std::vector<QoUICommonResources::Sprite> Make(const std::string& name, int count) {
    std::vector<QoUICommonResources::Sprite> sheet;
    for (int i = 0; i < count; ++i) {
      // The name carries the zero-based index, so "tag3" is the fourth sprite of the tag sheet.
      // This is what exposes mistakes between one-based ids and zero-based sheets.
      owned.push_back(std::make_unique<engine::Sprite>(name + std::to_string(i), 1, 1));
      sheet.emplace_back(owned.back().get());
    }
    return sheet;
  }
};

class QoIconTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player = std::make_shared<qoicon_test::FakePlayer>();
    // The player, dialog and sound slots are filled before the icon is made, and the shared
    // pointers stay in the fixture so that tests can change or read the fakes later.
    app::ServiceSlot<QoUI::IPlayerAssets>::Set(player);
    dialog = std::make_shared<RecordingDialog>();
    app::ServiceSlot<ui::ICommonDetailDialog>::Set(dialog);
    sound = std::make_shared<RecordingSound>();
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);

    resources = engine::SceneObject::Create("OutGameManager")->AddComponent<QoUICommonResources>();
    // Bases and frames are indexed by rarity and so start at 0 for no rarity. The tag sheet is one
    // shorter because its index is the rarity minus one.
    resources->qoIconBases = sheets.Make("base", 7);
    resources->qoIconItemBase = sheets.Make("itembase", 1);
    resources->qoIconFrames = sheets.Make("frame", 7);
    resources->rarityTags = sheets.Make("tag", 6);
    resources->elementIcons = sheets.Make("element", 5);
    resources->attackTypeIcons = sheets.Make("attack", 4);
    resources->skillTypeIcons = sheets.Make("skill", 4);
    resources->iconCharacters = sheets.Make("chara", 8);
    resources->iconBuddies = sheets.Make("buddy", 8);
    resources->iconSoulbrands = sheets.Make("soulbrand", 8);
    resources->iconItems = sheets.Make("item", 30);
    removePicture = std::make_unique<engine::Sprite>("remove", 1, 1);
    blankPicture = std::make_unique<engine::Sprite>("blank", 1, 1);
    resources->iconRemoveEquipment = removePicture.get();
    resources->iconBlank = blankPicture.get();

    list = engine::SceneObject::Create("List");
    // The detail view sits on the list, the parent of the icon. An icon placed elsewhere finds no
    // handler for its long press.
    detail = list->AddComponent<QoIconDetailView>();
    icon = MakeIcon(list);

    // Master rows: character 5 (rarity 4) with fixed weapon 70, the player character 1, buddy
    // 40 whose link support is of skill type 3, weapon 70, items.
    auto chara = master.Character(5, 4);
    // The link to weapon 70 is where a character's element and attack marks come from, so this id
    // must match the weapon row below.
    chara->fixed_equip_weapon_id = 70;
    chara->grow_rank_limit = 3;
    master.Character(1, 1);
    master.Character(6, 3);
    // The third number links a buddy to its skill row. Buddy 40 leads to kind 3 through row 400,
    // and buddy 41 to kind 1 through row 401.
    master.Buddy(40, 2, 400);
    master.BuddySkill(400, 3);
    auto plainBuddy = master.Buddy(41, 3, 401);
    plainBuddy->element_type = 2;
    plainBuddy->physics_element_type = 1;
    master.BuddySkill(401, 1);
    auto [weapon, group] = master.Weapon(70, 5);
    // The picture and the marks of a weapon are stored on its group, not on the weapon row.
    // Picture number 3 is one-based and means sheet index 2.
    group->resource_id4 = 3;
    group->element_type = 4;
    group->physics_element_type = 2;
    group->grow_level_limit = 4;
    auto coin = std::make_shared<Master::mst_item_locals>();
    coin->id = 4;
    // The id and the icon number differ on purpose, here 4 and 21, so a test can tell which of
    // them was used to choose the picture.
    coin->icon_id = 21;
    master.item->mst_item_locals.push_back(coin);
    auto medal = std::make_shared<Master::mst_item_medals>();
    medal->id = 8;
    medal->icon_id = 12;
    master.item->mst_item_medals.push_back(medal);
    // Binding comes after the rows are filled in. A test that adds rows later binds again, as the
    // badge test does.
    master.Bind();
  }

  // Builds an icon by hand with every part wired to a child of its own, so each part can be
  // switched on and off without affecting another.
  QoIcon* MakeIcon(engine::SceneObject* parent) {
    engine::SceneObject* root = engine::SceneObject::Create("Icon");
    root->GetTransform()->SetParent(parent->GetTransform());
    // The button goes on before the icon, because the icon looks for it when it wakes.
    root->AddComponent<engine::Button>();
    auto child = [root](const std::string& name) {
      engine::SceneObject* o = engine::SceneObject::Create(name);
      o->GetTransform()->SetParent(root->GetTransform());
      return o;
    };
    auto* qo = root->AddComponent<QoIcon>();
    qo->_BASE = child("Base")->AddComponent<engine::Image>();
    qo->_BODY = child("Body")->AddComponent<engine::Image>();
    qo->_FRAME = child("Frame")->AddComponent<engine::Image>();
    qo->_RARITY = child("Rarity")->AddComponent<engine::Image>();
    qo->_LEVEL = child("Level");
    qo->_LEVEL_VALUE = child("LevelValue")->AddComponent<engine::Text>();
    qo->_ELEMENT_TYPE = child("Element")->AddComponent<engine::Image>();
    qo->_ATTACK_TYPE = child("Attack")->AddComponent<engine::Image>();
    qo->_LOCK = child("Lock");
    qo->_AMOUNT = child("Amount")->AddComponent<engine::Text>();
    qo->_ANNOTAION = child("Annotation")->AddComponent<engine::Image>();
    qo->_ANNOTAION_TEXT = child("AnnotationText")->AddComponent<engine::Text>();
    qo->_NEW_MARK = child("New");
    qo->_FRAME_ANIM = child("FrameAnim");
    engine::SceneObject* grow = child("Grow");
    auto* view = grow->AddComponent<QoIconGrowView>();
    // The order of these sprites carries the meaning: 0 is an empty gauge, 1 a filled one and 2
    // the one used at the limit.
    for (int i = 0; i < 3; ++i) view->growGaugeSprite.emplace_back(&gauge[i]);
    for (int i = 0; i < 5; ++i) {
      engine::SceneObject* g = engine::SceneObject::Create("Gauge" + std::to_string(i));
      g->GetTransform()->SetParent(grow->GetTransform());
      // Gauges start hidden, so a gauge seen later was switched on by the grow view.
      g->SetActive(false);
      view->growGaugeImages.emplace_back(g->AddComponent<engine::Image>());
    }
    qo->_GROW_VIEW = view;
    return qo;
  }

  void LongPress(QoIcon* target) {
    engine::PointerEventData data(nullptr);
    target->OnPointerLongPress(data);
  }

  // Looks at the object's own flag only; a hidden parent does not count.
  static bool Active(const engine::Component* c) { return c->GetSceneObject()->ActiveSelf(); }
  static bool Active(const engine::SceneObject* o) { return o->ActiveSelf(); }

  engine::Sprite gauge[3] = {{"empty", 1, 1}, {"filled", 1, 1}, {"limit", 1, 1}};
  Sheets sheets;
  std::unique_ptr<engine::Sprite> removePicture, blankPicture;
  qoicon_test::MasterFixture master;
  std::shared_ptr<qoicon_test::FakePlayer> player;
  std::shared_ptr<RecordingDialog> dialog;
  std::shared_ptr<RecordingSound> sound;
  QoUICommonResources* resources = nullptr;
  engine::SceneObject* list = nullptr;
  QoIconDetailView* detail = nullptr;
  QoIcon* icon = nullptr;
};

TEST_F(QoIconTest, AnAbsentRecordShowsRemoveAndSetBlankShowsBlank) {
  EntityUserBuddy buddy;
  buddy.id = "b1";
  buddy.mst_buddy_id = 40;
  // Filling the icon first makes sure that the empty values checked below come from clearing it
  // and not from a fresh icon.
  icon->SetParams(&buddy);
  ASSERT_EQ(icon->entityID(), std::optional<std::string>("b1"));
  ASSERT_EQ(icon->itemID(), 40);

  // The cast picks the weapon overload, since a bare nullptr would not say which record type is
  // meant. The body loses its sprite as well as its visibility, and the id, item and type are all
  // reset.
  icon->SetParams(static_cast<const EntityUserWeapon*>(nullptr));
  EXPECT_EQ(NameOf(icon->_BASE->GetSprite()), "remove");
  EXPECT_FALSE(Active(icon->_BODY.Get()));
  EXPECT_EQ(icon->_BODY->GetSprite(), nullptr);
  EXPECT_FALSE(icon->entityID().has_value());
  EXPECT_EQ(icon->itemID(), 0);
  EXPECT_EQ(icon->masterItemType(), MasterItemType::Unknown);

  icon->SetBlank();
  EXPECT_EQ(NameOf(icon->_BASE->GetSprite()), "blank");
  EXPECT_FALSE(Active(icon->_BODY.Get()));
}

TEST_F(QoIconTest, RarityChoosesFrameTagAndTheFrameAnimationAboveThree) {
  struct Case {
    int rarity;
    bool anim, tag;
  };
  for (const Case& c : std::vector<Case>{{3, false, true}, {4, true, true}, {0, false, false}}) {
    // The row lives on the stack and is not in the master tables, but its skill id 401 is, so the
    // lookup of the skill kind still works.
    Master::mst_buddies row;
    row.id = 41;
    row.rarity = c.rarity;
    row.mst_buddy_skill_id = 401;
    // Rarity 3 is the last one without the frame animation and 4 the first with it. Rarity 0 still
    // takes frame 0 but has no tag, as its tag index would be -1.
    icon->SetParams(&row, 12);
    EXPECT_EQ(Active(icon->_FRAME_ANIM.Get()), c.anim) << c.rarity;
    EXPECT_EQ(Active(icon->_RARITY.Get()), c.tag) << c.rarity;
    EXPECT_EQ(NameOf(icon->_FRAME->GetSprite()), "frame" + std::to_string(c.rarity));
    EXPECT_EQ(icon->rarity(), c.rarity);
    if (c.tag) EXPECT_EQ(NameOf(icon->_RARITY->GetSprite()), "tag" + std::to_string(c.rarity - 1)) << "one-based tags";
  }
  EXPECT_TRUE(Active(icon->_LEVEL.Get()));
  EXPECT_EQ(icon->_LEVEL_VALUE->GetText(), "12");
  icon->SetParams(Master::MasterData::Buddies()->Get(41).get(), 0);
  EXPECT_FALSE(Active(icon->_LEVEL.Get())) << "level 0 hides the plate";
}

TEST_F(QoIconTest, AMasterCharacterTakesItsMarksFromItsFixedWeapon) {
  // Element 4 and attack 2 are the values on the group of weapon 70; the character row was given
  // no marks of its own. Base 4 follows the rarity, and picture 5 the character id.
  icon->SetParams(Master::MasterData::Characters()->Get(5).get(), 30);
  EXPECT_EQ(icon->masterItemType(), MasterItemType::Characters);
  EXPECT_EQ(NameOf(icon->_BASE->GetSprite()), "base4");
  EXPECT_EQ(NameOf(icon->_BODY->GetSprite()), "chara5");
  EXPECT_EQ(NameOf(icon->_ELEMENT_TYPE->GetSprite()), "element4");
  EXPECT_EQ(NameOf(icon->_ATTACK_TYPE->GetSprite()), "attack2");
  EXPECT_FALSE(Active(icon->_LOCK.Get()));
  EXPECT_FALSE(Active(icon->_ANNOTAION.Get()));
}

TEST_F(QoIconTest, TheOwnedPlayerCharacterHasNoGrowViewAndAFemalePlayerSeesPictureZero) {
  // The gender is set before the fill, since the picture is chosen at that moment. A female player
  // turns the picture of character 1 into sprite 0.
  player->playerGender = GameDefine::GenderType::Female;
  EntityUserCharacter pc;
  pc.mst_character_id = 1;
  pc.level = 3;
  pc.grow_rank = 1;
  pc.grow_rank_limit = 2;
  icon->SetParams(&pc);
  EXPECT_FALSE(icon->_GROW_VIEW->IsActive());
  EXPECT_EQ(NameOf(icon->_BODY->GetSprite()), "chara0");
  // The master row gives character 1 a rarity of 1, yet the player character is drawn with base 0,
  // frame 0 and no tag.
  EXPECT_EQ(NameOf(icon->_BASE->GetSprite()), "base0");
  EXPECT_EQ(NameOf(icon->_FRAME->GetSprite()), "frame0");
  EXPECT_FALSE(Active(icon->_RARITY.Get()));
  EXPECT_FALSE(Active(icon->_ELEMENT_TYPE.Get())) << "no deck editor: no weapon marks";
  EXPECT_EQ(icon->entityID(), std::optional<std::string>("")) << "an owned character keeps an empty id";

  // With an unknown gender the same character shows the sprite of its own id, 1.
  player->playerGender = GameDefine::GenderType::Unknown;
  EntityUserCharacter other;
  other.mst_character_id = 5;
  other.grow_rank = 2;
  other.grow_rank_limit = 3;
  icon->SetParams(&pc);
  EXPECT_EQ(NameOf(icon->_BODY->GetSprite()), "chara1");
  // Another character on the same icon must bring back the grow view that the player character had
  // switched off.
  icon->SetParams(&other);
  EXPECT_TRUE(icon->_GROW_VIEW->IsActive());
}

TEST_F(QoIconTest, InTheDeckEditorThePlayerCharacterShowsTheMarksOfTheDecksWeapon) {
  app::ServiceSlot<ui::IDeckEditorScene>::Set(std::make_shared<EditorRunning>());
  auto weapon = std::make_shared<EntityUserWeapon>();
  weapon->id = "w9";
  weapon->mst_weapon_id = 70;
  player->weapons["w9"] = weapon;
  // The marks are found in steps: deck 0 names record "w9", the player's record points to weapon
  // 70, and the group of that weapon has element 4. No game manager exists here, so deck 0 is
  // used.
  player->deckWeapons[0] = "w9";
  icon->SetParams(Master::MasterData::Characters()->Get(1).get());
  EXPECT_TRUE(Active(icon->_ELEMENT_TYPE.Get()));
  EXPECT_EQ(NameOf(icon->_ELEMENT_TYPE->GetSprite()), "element4");

  // The icon is filled again because the deck is read during the fill; changing the deck alone
  // would not update the marks.
  player->deckWeapons[0] = "";
  icon->SetParams(Master::MasterData::Characters()->Get(1).get());
  EXPECT_FALSE(Active(icon->_ELEMENT_TYPE.Get())) << "a deck without a weapon hides the marks";
}

TEST_F(QoIconTest, InTheDeckEditorThePlayerCharacterFollowsTheDeckTheGameManagerEdits) {
  app::ServiceSlot<ui::IDeckEditorScene>::Set(std::make_shared<EditorRunning>());
  auto weapon = std::make_shared<EntityUserWeapon>();
  weapon->id = "w9";
  weapon->mst_weapon_id = 70;
  player->weapons["w9"] = weapon;
  // Deck 0 is left empty and deck 2 holds the weapon, so marks can appear only if the edited deck
  // number is respected.
  player->deckWeapons[0] = "";
  player->deckWeapons[2] = "w9";
  auto* games = engine::SceneObject::Create("GameManager")->AddComponent<app::GameManager>();
  games->SetCurrentEditDeckNumber(2);
  icon->SetParams(Master::MasterData::Characters()->Get(1).get());
  EXPECT_TRUE(Active(icon->_ELEMENT_TYPE.Get()));
  EXPECT_EQ(NameOf(icon->_ELEMENT_TYPE->GetSprite()), "element4");

  games->SetCurrentEditDeckNumber(0);
  icon->SetParams(Master::MasterData::Characters()->Get(1).get());
  EXPECT_FALSE(Active(icon->_ELEMENT_TYPE.Get())) << "deck 0 has no weapon";
}

TEST_F(QoIconTest, ABuddyWithASkillKindAboveOneShowsTheSkillMarkAndNoElement) {
  // A kind above 1 takes its mark from the skill sheet and hides the element. Buddy 41 has kind 1
  // and shows its own attack type 1 and element 2.
  icon->SetParams(Master::MasterData::Buddies()->Get(40).get());
  EXPECT_EQ(NameOf(icon->_ATTACK_TYPE->GetSprite()), "skill3");
  EXPECT_FALSE(Active(icon->_ELEMENT_TYPE.Get()));
  icon->SetParams(Master::MasterData::Buddies()->Get(41).get());
  EXPECT_EQ(NameOf(icon->_ATTACK_TYPE->GetSprite()), "attack1");
  EXPECT_TRUE(Active(icon->_ELEMENT_TYPE.Get()));
  EXPECT_EQ(NameOf(icon->_ELEMENT_TYPE->GetSprite()), "element2");
}

TEST_F(QoIconTest, AnOwnedWeaponShowsItsPictureLockAndGauges) {
  EntityUserWeapon weapon;
  weapon.id = "w1";
  weapon.mst_weapon_id = 70;
  weapon.level = 20;
  weapon.grow_level = 2;
  weapon.grow_level_limit = 4;
  weapon.locked_flg = true;
  icon->SetParams(&weapon);
  EXPECT_EQ(icon->masterItemType(), MasterItemType::Weapons);
  // Picture number 3 on the group becomes sheet index 3 - 1 = 2.
  EXPECT_EQ(NameOf(icon->_BODY->GetSprite()), "soulbrand2") << "resource 3, one-based";
  EXPECT_TRUE(Active(icon->_LOCK.Get()));
  EXPECT_TRUE(icon->_GROW_VIEW->IsActive());
  EXPECT_EQ(icon->entityID(), std::optional<std::string>("w1"));

  // The same weapon given as a master row has no owner, so the id "w1" from the fill above must
  // not remain.
  icon->SetParams(Master::MasterData::Weapons()->Get(70).get());
  EXPECT_FALSE(icon->entityID().has_value()) << "a master weapon clears the record id";
}

TEST_F(QoIconTest, GrowGaugesFillUpToTheCurrentLevelWithTheLimitSpriteAtTheLimit) {
  QoIconGrowView* view = icon->_GROW_VIEW.Get();
  // Turns the gauges into a list of names with "-" for a hidden one, so one comparison covers both
  // visibility and sprite.
  auto state = [view] {
    std::vector<std::string> shown;
    for (const auto& image : view->growGaugeImages)
      shown.push_back(image->GetSceneObject()->ActiveSelf() ? NameOf(image->GetSprite()) : "-");
    return shown;
  };
  // The second number is how many gauges are shown and the first how many of them are filled: 2 of
  // 4 gives two filled, two empty and one hidden.
  view->SetGrowLevel(2, 4);
  EXPECT_EQ(state(), (std::vector<std::string>{"filled", "filled", "empty", "empty", "-"}));
  // At the limit every shown gauge changes sprite, not just the last one.
  view->SetGrowLevel(4, 4);
  EXPECT_EQ(state(), (std::vector<std::string>{"limit", "limit", "limit", "limit", "-"}));
  view->SetGrowLevel(1, 9);  // more than the template holds: the extra positions are left out
  EXPECT_EQ(state(), (std::vector<std::string>{"filled", "empty", "empty", "empty", "empty"}));
}

TEST_F(QoIconTest, ItemEntriesShowTheirIconAmountAndRecordTheirMasterId) {
  // The id 77 in the entry is not used for coins. The icon falls back to local item 4, records
  // that id and draws its icon number 21.
  icon->SetParames(Outgame::ItemContentData(77, MasterItemType::Coins, 12));
  EXPECT_EQ(NameOf(icon->_BODY->GetSprite()), "item20") << "local item 4's icon 21, one-based";
  EXPECT_EQ(icon->itemID(), 4);
  EXPECT_EQ(icon->masterItemType(), MasterItemType::Coins);
  EXPECT_TRUE(Active(icon->_AMOUNT.Get()));
  // The two bytes are the multiplication sign in UTF-8. The literal is split because a hex escape
  // takes in all hex digits that follow, so "12" would otherwise become part of it.
  EXPECT_EQ(icon->_AMOUNT->GetText(), "\xC3\x97" "12");
  EXPECT_EQ(NameOf(icon->_BASE->GetSprite()), "itembase0");
  EXPECT_EQ(NameOf(icon->_FRAME->GetSprite()), "frame0");
  EXPECT_FALSE(Active(icon->_RARITY.Get()));
  EXPECT_FALSE(Active(icon->_LEVEL.Get()));

  icon->SetParames(Outgame::ItemContentData(8, MasterItemType::Medals, 0));
  EXPECT_FALSE(Active(icon->_AMOUNT.Get())) << "amount 0 is hidden";
  EXPECT_EQ(icon->itemID(), 8);
  EXPECT_EQ(icon->masterItemType(), MasterItemType::Medals);
  // Medals, unlike coins, use the id of the entry: medal 8 has icon number 12, which is sheet
  // index 11.
  EXPECT_EQ(NameOf(icon->_BODY->GetSprite()), "item11");

  icon->SetParames(Outgame::ItemContentData(5, MasterItemType::Characters, 1));
  EXPECT_EQ(icon->masterItemType(), MasterItemType::Characters) << "not an item: filled as a character";
  EXPECT_EQ(NameOf(icon->_BODY->GetSprite()), "chara5");
}

TEST_F(QoIconTest, EntriesByTypeShowTheNewMarkFromTheResult) {
  Acquired result;
  // Weapon 70 is new in the result. An entry filled by type shows neither a level plate nor the
  // grow view.
  icon->SetParams(GameDefine::CoreAssetType::Soulbrand, 70, 2, &result);
  EXPECT_TRUE(Active(icon->_NEW_MARK.Get()));
  EXPECT_FALSE(Active(icon->_LEVEL.Get()));
  EXPECT_FALSE(icon->_GROW_VIEW->IsActive());
  // Character 6 is not in the result and hides the mark, so the next fill with character 5 has to
  // switch it on again.
  icon->SetParams(GameDefine::CoreAssetType::Character, 6, 0, &result);
  EXPECT_FALSE(Active(icon->_NEW_MARK.Get()));
  icon->SetParams(GameDefine::CoreAssetType::Character, 5, 0, &result);
  EXPECT_TRUE(Active(icon->_NEW_MARK.Get()));
  icon->SetParams(GameDefine::CoreAssetType::Unknown, 5);
  EXPECT_TRUE(Active(icon->_NEW_MARK.Get())) << "another type leaves the mark as it was";
  icon->SetParams(GameDefine::CoreAssetType::Buddy, 40);
  EXPECT_FALSE(Active(icon->_NEW_MARK.Get())) << "no result hides the mark";
}

TEST_F(QoIconTest, ALongPressOpensTheDetailOfWhatTheIconShows) {
  auto owned = std::make_shared<EntityUserWeapon>();
  owned->id = "w1";
  owned->mst_weapon_id = 70;
  owned->level = 17;
  // The detail view finds an owned weapon through the player by its record id, so the key here has
  // to match the id on the icon.
  player->weapons["w1"] = owned;
  icon->SetParams(owned.get());

  LongPress(icon);
  ASSERT_EQ(dialog->opened.size(), 1u);
  EXPECT_EQ(dialog->opened[0].level, 17) << "the owned weapon";
  EXPECT_FALSE(dialog->opened[0].isMax);
  EXPECT_EQ(sound->played, (std::vector<std::pair<std::string, int>>{{"SE_SYS_PAGE2", 3}}));

  // With this flag set the same press opens the master weapon at its maximum in place of the owned
  // record, so the level of 17 no longer matters.
  detail->isLevelMax = true;
  LongPress(icon);
  ASSERT_EQ(dialog->opened.size(), 2u);
  EXPECT_TRUE(dialog->opened[1].isMax) << "the master weapon at its maximum";
  EXPECT_EQ(dialog->opened[1].id, 70);
  EXPECT_EQ(dialog->opened[1].exLevel, ui::CommonDetailContentData::GROW_LIMIT);

  // A medal is passed to the dialog by type and id. A coin has no detail, which leaves the count
  // of opened dialogs at three.
  icon->SetParames(Outgame::ItemContentData(8, MasterItemType::Medals, 1));
  LongPress(icon);
  ASSERT_EQ(dialog->opened.size(), 3u);
  EXPECT_EQ(dialog->opened[2].type, MasterItemType::Medals);
  EXPECT_EQ(dialog->opened[2].id, 8);

  icon->SetParames(Outgame::ItemContentData(4, MasterItemType::Coins, 1));
  LongPress(icon);
  EXPECT_EQ(dialog->opened.size(), 3u) << "a coin opens nothing";
}

TEST_F(QoIconTest, ALongPressWithoutAHandlerOrRecordOpensNothing) {
  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  // This icon has a valid buddy but its parent has no detail view, so the press reaches no
  // handler.
  QoIcon* lonely = MakeIcon(bare);
  EntityUserBuddy buddy;
  buddy.id = "b1";
  buddy.mst_buddy_id = 40;
  lonely->SetParams(&buddy);
  LongPress(lonely);
  EXPECT_TRUE(dialog->opened.empty());

  // Here the handler exists, but the player does not own record "b1". No dialog opens, and the
  // page sound stays silent as well.
  icon->SetParams(&buddy);  // not owned by the player
  LongPress(icon);
  EXPECT_TRUE(dialog->opened.empty());
  EXPECT_TRUE(sound->played.empty());
}

TEST_F(QoIconTest, DrawModesAnnotationAndInteractable) {
  icon->SetParams(Master::MasterData::Characters()->Get(5).get(), 10);
  // The partner mode hides the rarity tag and the database mode hides the level plate, both after
  // a fill that had shown them.
  icon->SetDrawMode(QoIcon::DrawMode::ForPartner);
  EXPECT_FALSE(Active(icon->_RARITY.Get()));
  icon->SetDrawMode(QoIcon::DrawMode::ForDB);
  EXPECT_FALSE(Active(icon->_LEVEL.Get()));
  icon->SetAnnotationText("In deck");
  EXPECT_TRUE(Active(icon->_ANNOTAION.Get()));
  EXPECT_EQ(icon->_ANNOTAION_TEXT->GetText(), "In deck");
  // Called without an argument, this hides the annotation that SetAnnotationText had switched on.
  icon->SetActiveAnnotation();
  EXPECT_FALSE(Active(icon->_ANNOTAION.Get()));
  EXPECT_TRUE(icon->interactable());
  icon->SetInteractable(false);
  EXPECT_FALSE(icon->interactable());
  icon->AllColor(engine::Color(0.5F, 0.5F, 0.5F, 1));
  EXPECT_FLOAT_EQ(icon->_BODY->GetColor().r, 0.5F);
  EXPECT_FLOAT_EQ(icon->_FRAME->GetColor().r, 1.0F) << "only base and body are tinted";
}

TEST_F(QoIconTest, ACoreAssetEntryFillsAsTheOwnedRecordOfItsType) {
  // Read through getters, as the core-asset entry offers them.
  struct Entry {
    // The type decides which getter is read. The test fills one record at a time, so the other
    // pointers stay null.
    GameDefine::CoreAssetType type_ = GameDefine::CoreAssetType::Character;
    std::shared_ptr<EntityUserCharacter> character_;
    std::shared_ptr<EntityUserBuddy> buddy_;
    std::shared_ptr<EntityUserWeapon> soulbrand_;
    GameDefine::CoreAssetType type() const { return type_; }
    const std::shared_ptr<EntityUserCharacter>& character() const { return character_; }
    const std::shared_ptr<EntityUserBuddy>& buddy() const { return buddy_; }
    const std::shared_ptr<EntityUserWeapon>& soulbrand() const { return soulbrand_; }
  } entry;
  entry.type_ = GameDefine::CoreAssetType::Buddy;
  entry.buddy_ = std::make_shared<EntityUserBuddy>();
  entry.buddy_->id = "b7";
  entry.buddy_->mst_buddy_id = 41;
  icon->SetParams(&entry);
  EXPECT_EQ(icon->masterItemType(), MasterItemType::Buddies);
  EXPECT_EQ(icon->entityID(), std::optional<std::string>("b7"));
  // The buddy record is still set at this point, but the type now selects the weapon getter, which
  // gives null and leads to the remove picture.
  entry.type_ = GameDefine::CoreAssetType::Soulbrand;  // with no weapon record: the remove picture
  icon->SetParams(&entry);
  EXPECT_EQ(NameOf(icon->_BASE->GetSprite()), "remove");
  icon->SetParams(static_cast<const Entry*>(nullptr));
  EXPECT_EQ(NameOf(icon->_BASE->GetSprite()), "remove") << "an absent entry changes nothing";
}

TEST_F(QoIconTest, PassiveSkillBadgesShowForFilledSlotsInPlaceOfTheMarks) {
  auto wps = std::make_shared<Master::mst_weapon_passive_skills>();
  wps->id = 31;
  master.skill->mst_weapon_passive_skills.push_back(wps);
  // Weapon 70 is the only weapon row the fixture adds, so it is entry 0. Only its first skill slot
  // is filled.
  master.weapon->mst_weapons[0]->mst_weapon_passive_skill_id1 = 31;
  // Binds again so that the new skill row and its link can be found.
  master.Bind();
  // Each badge is a child of the mark it replaces. For that reason a mark has to be hidden by
  // disabling its image component; deactivating the object would hide the badge too.
  auto badge = [](engine::Image* parent) {
    engine::SceneObject* o = engine::SceneObject::Create("Badge");
    o->GetTransform()->SetParent(parent->GetTransform());
    return o->AddComponent<ui::WeaponPassiveSkillIcon>();
  };
  icon->weaponPassiveSkillIcon1 = badge(icon->_ELEMENT_TYPE.Get());
  icon->weaponPassiveSkillIcon2 = badge(icon->_ATTACK_TYPE.Get());
  EntityUserWeapon weapon;
  weapon.id = "w1";
  weapon.mst_weapon_id = 70;
  icon->SetParams(&weapon);
  // The fill alone must not show a badge, although slot 1 already has a skill.
  EXPECT_FALSE(Active(icon->weaponPassiveSkillIcon1.Get())) << "badges stay hidden until switched on";
  EXPECT_TRUE(icon->_ELEMENT_TYPE->Enabled());

  // Both marks are switched off even though only slot 1 has a badge to show in their place.
  icon->ShowWeaponPassiceSkillIcon();
  EXPECT_TRUE(Active(icon->weaponPassiveSkillIcon1.Get())) << "slot 1 holds a skill";
  EXPECT_FALSE(Active(icon->weaponPassiveSkillIcon2.Get())) << "slot 2 is empty";
  EXPECT_FALSE(icon->_ELEMENT_TYPE->Enabled());
  EXPECT_FALSE(icon->_ATTACK_TYPE->Enabled());
  EXPECT_TRUE(Active(icon->_ELEMENT_TYPE.Get())) << "the mark's object stays, so its badge still draws";

  // The same call switches back, so a second one hides the badge and enables the marks again.
  icon->ShowWeaponPassiceSkillIcon();
  EXPECT_FALSE(Active(icon->weaponPassiveSkillIcon1.Get()));
  EXPECT_TRUE(icon->_ELEMENT_TYPE->Enabled());
}

TEST_F(QoIconTest, TheBuiltInTemplateWiresEveryPartAndItsGauges) {
  engine::SceneObject* original = engine::Templates::Get("Templates/QoIcon");
  ASSERT_NE(original, nullptr);
  // Placing the copy under the list gives it the list's detail view, which the long press at the
  // end needs.
  engine::SceneObject* copy = engine::Instantiate(original, list->GetTransform());
  auto* fromTemplate = copy->GetComponent<QoIcon>();
  ASSERT_NE(fromTemplate, nullptr);
  // Goes through all the parts the icon reads, because a reference lost while copying the template
  // would otherwise appear only in the fill that uses it.
  for (bool wired : {bool(fromTemplate->_BASE), bool(fromTemplate->_BODY), bool(fromTemplate->_FRAME),
                     bool(fromTemplate->_RARITY), bool(fromTemplate->_LEVEL), bool(fromTemplate->_LEVEL_VALUE),
                     bool(fromTemplate->_ELEMENT_TYPE), bool(fromTemplate->_ATTACK_TYPE), bool(fromTemplate->_LOCK),
                     bool(fromTemplate->_AMOUNT), bool(fromTemplate->_ANNOTAION), bool(fromTemplate->_ANNOTAION_TEXT),
                     bool(fromTemplate->_NEW_MARK), bool(fromTemplate->_FRAME_ANIM), bool(fromTemplate->_GROW_VIEW)})
    EXPECT_TRUE(wired);
  EXPECT_TRUE(fromTemplate->interactable()) << "the button is found when the icon wakes";

  EntityUserCharacter chara;
  chara.mst_character_id = 5;
  chara.level = 44;
  // Rank 3 of 3 is at the limit, so three gauges show the limit sprite of their own position and
  // the fourth stays hidden.
  chara.grow_rank = 3;
  chara.grow_rank_limit = 3;
  fromTemplate->SetParams(&chara);
  EXPECT_EQ(fromTemplate->_LEVEL_VALUE->GetText(), "44");
  EXPECT_TRUE(Active(fromTemplate->_FRAME_ANIM.Get()));
  const auto& gauges = fromTemplate->_GROW_VIEW->growGaugeImages;
  ASSERT_EQ(gauges.size(), 4u);
  EXPECT_EQ(NameOf(gauges[2]->GetSprite()), "QoIconGrowGauge_2_limit");
  EXPECT_FALSE(Active(gauges[3].Get()));

  // A long press on the copy reaches the detail view of the list it was placed in.
  player->characters[5] = std::make_shared<EntityUserCharacter>(chara);
  // The player's copy of the record is stored under 5, the master id, since an owned character has
  // no record id of its own. Level 44 in the dialog shows that this record was found.
  LongPress(fromTemplate);
  ASSERT_EQ(dialog->opened.size(), 1u);
  EXPECT_EQ(dialog->opened[0].level, 44);
}

}  // namespace
