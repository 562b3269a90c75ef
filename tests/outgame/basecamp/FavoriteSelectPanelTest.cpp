/*
 * Runs the favourites panel in a scene with four owned characters and checks what it lists, what
 * it holds as selected and what it writes to the favourites record. Each test opens the panel from
 * its template and then calls its handlers directly in place of real taps. The selection shows in
 * the panel's favoriteList and in the list view's selected items, while the record keeps its old
 * list until a Save succeeds.
 */
#include "outgame/basecamp/FavoriteSelectPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/records/FavoriteRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "net/models/EntityUserCharacter.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "ui/CommonDialogue.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::testing {
namespace {

using Ostrel::Network::User;
using Ostrel::Network::Models::EntityUserCharacter;

class FavoriteSelectPanelTest : public LobbyShellTest {
 protected:
  void SetUp() override {
    LobbyShellTest::SetUp();
    banker = engine::SceneObject::Create("Records")->AddComponent<data::record::RecordBanker>();
    auto owned = std::make_shared<User::CharacterMap>();
    for (int id : {1, 3, 5, 7}) {
      auto c = std::make_shared<EntityUserCharacter>();
      c->mst_character_id = id;
      owned->TryAdd(id, c);
    }
    // The character map is static on User and outlives the scene, so TearDown must clear it or the
    // next test would start with these four.
    User::SetCharacters(owned);
  }
  void TearDown() override {
    User::SetCharacters(nullptr);
    LobbyShellTest::TearDown();
  }

  data::record::FavoriteRecord* Record() const { return banker->favoriteRecord(); }

  FavoriteSelectPanel* Open() {
    auto* panel = OutGameManager::InstantiateTemplate<FavoriteSelectPanel>(TEMPLATE_TYPE::FavoriteSelectorKpScroll,
                                                                          OutGameManager::dialogParent());
    Step(60);
    return panel;
  }
  // Content of another type is skipped without an error, so a wrongly typed row shows up as a
  // missing id in the comparison.
  static std::vector<int> Ids(const std::vector<BaseSystem::UI::ScrollContent>& items) {
    std::vector<int> ids;
    for (const auto& item : items)
      if (auto* c = BaseSystem::UI::ScrollContentAs<std::shared_ptr<EntityUserCharacter>>(item)) ids.push_back((*c)->mst_character_id);
    return ids;
  }
  // Rows follow the listed order: index 0, 1 and 2 stand for characters 3, 5 and 7. The index
  // isn't checked.
  const BaseSystem::UI::ScrollContent& Row(FavoriteSelectPanel* panel, int index) const {
    return (*panel->contentsData())[static_cast<size_t>(index)];
  }
  static int Dialogs() {
    return static_cast<int>(engine::FindObjectsOfType<::Utility::CommonDialogue>().size());
  }

  data::record::RecordBanker* banker = nullptr;
};

TEST_F(FavoriteSelectPanelTest, ListsOwnedCharactersButTheAvatarAndPreselectsTheDefault) {
  FavoriteSelectPanel* panel = Open();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(panel->contentsData());
  EXPECT_EQ(Ids(*panel->contentsData()), (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(panel->maxSelections(), 3);
  // An empty record reads as character 3.
  EXPECT_EQ(panel->favoriteList, (std::vector<int>{3}));
  EXPECT_EQ(Ids(panel->selectedItems()), (std::vector<int>{3}));
}

TEST_F(FavoriteSelectPanelTest, TogglesResetAndSaveIntoTheRecord) {
  // Stored before Open, because the panel takes its starting selection from the record.
  Record()->UpdateFavoriteData({5, 7});
  FavoriteSelectPanel* panel = Open();
  ASSERT_TRUE(panel);
  EXPECT_EQ(Ids(panel->selectedItems()), (std::vector<int>{5, 7}));
  // A tap on a selected row removes it; the list view toggles the row itself.
  EXPECT_TRUE(panel->OnClickContent(nullptr, Row(panel, 1)));
  panel->Select(Row(panel, 1), false);
  EXPECT_EQ(panel->favoriteList, (std::vector<int>{7}));
  panel->OnSelectedContent(Row(panel, 0), false);
  panel->OnSelectedContent(Row(panel, 0), false);  // twice without deselecting: once
  // New picks go to the end: {7} plus character 3 gives {7, 3}, in order of picking and not of id.
  EXPECT_EQ(panel->favoriteList, (std::vector<int>{7, 3}));
  panel->OnSelectedContent(Row(panel, 0), true);
  EXPECT_EQ(panel->favoriteList, (std::vector<int>{7}));

  panel->Reset();
  EXPECT_TRUE(panel->favoriteList.empty());
  EXPECT_EQ(panel->numSelections(), 0);
  const int before = Dialogs();
  // An empty selection is refused with one dialogue, and the record stays as it was.
  EXPECT_FALSE(panel->Save());
  EXPECT_EQ(Dialogs(), before + 1);
  EXPECT_EQ(Record()->GetFavoriteList(), (std::vector<int>{5, 7}));  // nothing stored

  panel->OnSelectedContent(Row(panel, 2), false);
  EXPECT_TRUE(panel->Save());
  EXPECT_EQ(Record()->GetFavoriteList(), (std::vector<int>{7}));
  // The record keeps a bit mask with bit n for character n, so character 7 alone gives 128.
  EXPECT_EQ(Record()->favorites(), 1ULL << 7);
}

}  // namespace
}  // namespace OutGame::testing
