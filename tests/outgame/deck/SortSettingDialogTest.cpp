// The sort and filter dialog from its lobby template: the rows and keys it shows per list kind,
// and what deciding, resetting and a tap outside do to the stored settings.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "outgame/deck/SortSettingDialog.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "tests/outgame/coreassets/CoreAssetsFixture.h"
#include "ui/OutOfWindow.h"

namespace deck_test {
namespace {

using namespace OutGame;
using Cache = SortDefine::SortCasheType;
using Key = SortDefine::SortCategory;
using F = FilterDefine::FilterCategory;

// Puts the asset set-up on top of the lobby shell, because Create needs the lobby's templates to
// return a dialog. The helpers read the state from the dialog's own buttons and change it through
// clicks, so the tests follow the same path as a player.
class SortSettingDialogTest : public coreassets_test::CoreAssetsTestOn<OutGame::testing::LobbyShellTest> {
 protected:
  // Returns null after a failed Create, because the fatal ASSERT macros cannot be used in a
  // function that returns a value. Each caller therefore asserts the pointer again.
  SortSettingDialog* Open(Cache cache) {
    SortSettingDialog* dialog = SortSettingDialog::Create(cache, [this] { ++callbacks; });
    EXPECT_NE(dialog, nullptr);
    if (!dialog) return nullptr;
    EXPECT_FALSE(dialog->isOpen()) << "handed back unopened";
    dialog->Open();
    // Stops as soon as the dialog has opened. The limit of 120 steps turns an opening that never
    // finishes into a failure instead of an endless loop.
    for (int i = 0; i < 120 && !dialog->isOpened(); ++i) Step();
    EXPECT_TRUE(dialog->isOpened());
    return dialog;
  }
  // Runs all its steps without an early exit, giving a closing dialog time to disappear before a
  // test looks for it.
  void Settle() {
    for (int i = 0; i < 120; ++i) Step();
  }
  // Buttons a list kind does not use stay in the list but are inactive, so they have to be
  // skipped.
  static std::vector<Key> ShownKeys(SortSettingDialog* d) {
    std::vector<Key> keys;
    for (auto& b : d->SortPanel->SortButtonList)
      if (b->GetSceneObject()->ActiveSelf()) keys.push_back(b->SortCategory());
    return keys;
  }
  // Returns a list and not a single key, so that two switches on at once would show up.
  static std::vector<Key> KeysOn(SortSettingDialog* d) {
    std::vector<Key> keys;
    for (auto& b : d->SortPanel->SortButtonList)
      if (b->GetSceneObject()->ActiveSelf() && b->ToggleSwitch()->on()) keys.push_back(b->SortCategory());
    return keys;
  }
  // "R5+ R4- ..." for the shown buttons of a row, or "hidden".
  static std::string Row(engine::SceneObject* root, const engine::RefList<FilterButton>& buttons) {
    // Each number is the enum value of a category, so \"4+ 3- \" means 4 is on and 3 is off.
    // Renumbering the enum changes the expected strings, and the space after the last entry is
    // part of them.
    if (!root->ActiveSelf()) return "hidden";
    std::string out;
    for (auto& b : buttons)
      if (b->GetSceneObject()->ActiveSelf())
        out += std::to_string(static_cast<int>(b->FilterCategory())) + (b->ToggleButton()->on() ? "+ " : "- ");
    return out;
  }
  // Null when the category is not shown. The tests use the result unchecked, so ask just for
  // categories that the list kind offers.
  static FilterButton* ButtonOf(SortSettingDialog* d, F category) {
    for (auto& b : d->FilterPanel->FilterButtonList)
      if (b->GetSceneObject()->ActiveSelf() && b->FilterCategory() == category) return b.Get();
    return nullptr;
  }
  // Runs the click listeners directly, without a pointer event. The name must match an object
  // under the dialog that has a Button, as nothing here checks for null.
  static void Press(SortSettingDialog* d, const char* name) {
    d->GetTransform()->Find(name)->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke();
  }
  // Shared by all dialogs opened in one test, so the count adds up across them.
  int callbacks = 0;
};

TEST_F(SortSettingDialogTest, ShowsTheKeysAndRowsOfTheListsAssetType) {
  SortSettingDialog* characters = Open(Cache::CharacterDeckEditor);
  ASSERT_NE(characters, nullptr);
  EXPECT_EQ(ShownKeys(characters), SortDefine::CharacterSortCategories()) << "12 key buttons";
  EXPECT_EQ(KeysOn(characters), std::vector<Key>{Key::Level});
  // Switch 0 is ascending and switch 1 descending; exactly one of them should be on.
  EXPECT_FALSE(characters->SortPanel->SortOrderToggleSwitches[0]->on());
  EXPECT_TRUE(characters->SortPanel->SortOrderToggleSwitches[1]->on()) << "descending";
  auto* filter = characters->FilterPanel.Get();
  EXPECT_EQ(Row(filter->rarityButtonRoot.Get(), filter->rarityButtons), "4+ 3+ 2+ 1+ 0+ ");
  EXPECT_EQ(Row(filter->attackElementButtonRoot.Get(), filter->attackElementButtons), "6+ 8+ 7+ ");
  EXPECT_EQ(Row(filter->elementButtonRoot.Get(), filter->elementButtons), "10+ 11+ 12+ 13+ 9+ ");
  EXPECT_EQ(characters->SortPanel->SortButtonList[0]->MappedText->GetText(), "m_sort_hitpoint");
  EXPECT_EQ(ButtonOf(characters, F::Slash)->MappedText->GetText(), "n_sbc1");

  // The first dialog has not been closed, so both exist now, and filter has to be pointed at the
  // new panel before its rows are read.
  SortSettingDialog* buddies = Open(Cache::BuddyProfile);
  ASSERT_NE(buddies, nullptr);
  EXPECT_EQ(ShownKeys(buddies).size(), 6u);
  EXPECT_EQ(KeysOn(buddies), std::vector<Key>{Key::Rarity});
  filter = buddies->FilterPanel.Get();
  EXPECT_EQ(Row(filter->rarityButtonRoot.Get(), filter->rarityButtons), "4+ 3+ 2+ 1+ 0+ ");
  // Buddies are filtered by rarity alone, so the other two rows are hidden as a whole.
  EXPECT_EQ(Row(filter->attackElementButtonRoot.Get(), filter->attackElementButtons), "hidden");
  EXPECT_EQ(Row(filter->elementButtonRoot.Get(), filter->elementButtons), "hidden");
}

TEST_F(SortSettingDialogTest, ATapOutsideDropsTheEditsAndDecidingStoresThemOnce) {
  SortSettingDialog* dialog = Open(Cache::SoulbrandCoreAsset);
  ASSERT_NE(dialog, nullptr);
  // The dialog edits its own settings. The changes to Fire and the key are made to show that they
  // get lost.
  ButtonOf(dialog, F::Fire)->ToggleButton()->OnClick();
  EXPECT_FALSE(ButtonOf(dialog, F::Fire)->ToggleButton()->on());
  EXPECT_EQ(sound->played.back(), (std::pair<std::string, int>{"SE_SYS_RUNE_SELECT", 3}));
  dialog->SortPanel->SortButtonList[2]->ToggleSwitch()->OnClick();  // Attack
  auto outside = engine::FindObjectsOfType<BaseSystem::UI::OutOfWindow>();
  ASSERT_FALSE(outside.empty());
  outside.front()->OnTap();
  Settle();
  EXPECT_TRUE(engine::FindObjectsOfType<SortSettingDialog>().empty()) << "closed by the tap outside";
  // Leaving by a tap outside must not run the callback, because nothing was decided. The stored
  // filter and key are still the defaults.
  EXPECT_EQ(callbacks, 0);
  EXPECT_TRUE(FilterCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset)->DisableFilterList().empty());
  EXPECT_EQ(SortCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset)->SelectedSortCategory(), Key::Obtained);

  dialog = Open(Cache::SoulbrandCoreAsset);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(ButtonOf(dialog, F::Fire)->ToggleButton()->on()) << "a new dialog from the stored settings";
  ButtonOf(dialog, F::Fire)->ToggleButton()->OnClick();
  ButtonOf(dialog, F::Rarity_2)->ToggleButton()->OnClick();
  ButtonOf(dialog, F::Rarity_2)->ToggleButton()->OnClick();  // twice: on again
  dialog->SortPanel->SortButtonList[2]->ToggleSwitch()->OnClick();
  // Switch 0 selects ascending, the opposite of the default.
  dialog->SortPanel->SortOrderToggleSwitches[0]->OnClick();
  EXPECT_EQ(KeysOn(dialog), std::vector<Key>{Key::Attack}) << "the key group keeps one on";
  // Both presses come before any step, while the dialog still exists. The second one must do
  // nothing, which the count of 1 confirms.
  Press(dialog, "DecideButton");
  Press(dialog, "DecideButton");
  Settle();
  EXPECT_EQ(callbacks, 1);
  // Rarity 2 was switched off and on again, so it must leave no trace in the stored list.
  EXPECT_EQ(FilterCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset)->DisableFilterList(), std::vector<F>{F::Fire});
  const auto sort = SortCacheDataManager::FindCacheData(Cache::SoulbrandCoreAsset);
  EXPECT_EQ(sort->SelectedSortCategory(), Key::Attack);
  EXPECT_TRUE(sort->IsAscended());
  EXPECT_TRUE(engine::FindObjectsOfType<SortSettingDialog>().empty()) << "a closed dialog is gone";
}

TEST_F(SortSettingDialogTest, ResetStoresTheDefaultsAndAKeyNotOfferedStaysStored) {
  // SkillLevel is a valid key to store, but the dialog has no button for it on this list.
  SortCacheDataManager::UpdateCasheData(std::make_shared<SortCacheData>(Cache::BuddyDeckEditor, Key::SkillLevel, true));
  auto filter = std::make_shared<FilterCacheData>(Cache::BuddyDeckEditor);
  filter->UpdateDisableFilterList(F::Rarity_3);
  FilterCacheDataManager::UpdateCasheData(filter);

  SortSettingDialog* dialog = Open(Cache::BuddyDeckEditor);
  ASSERT_NE(dialog, nullptr);
  // With no button matching the stored key, Obtained lights up just because a group keeps one
  // switch on. What is lit can therefore differ from what is stored.
  EXPECT_EQ(KeysOn(dialog), std::vector<Key>{Key::Obtained}) << "the group's first switch";
  EXPECT_TRUE(dialog->SortPanel->SortOrderToggleSwitches[0]->on());
  EXPECT_FALSE(ButtonOf(dialog, F::Rarity_3)->ToggleButton()->on());
  Press(dialog, "DecideButton");
  Settle();
  // Deciding must not write the lit key back, or merely opening and confirming the dialog would
  // replace SkillLevel with Obtained.
  EXPECT_EQ(SortCacheDataManager::FindCacheData(Cache::BuddyDeckEditor)->SelectedSortCategory(), Key::SkillLevel)
      << "unchanged until a key is tapped";

  // Stores a key that is offered, still ascending, so the reset has both a key and a direction to
  // change.
  SortCacheDataManager::UpdateCasheData(std::make_shared<SortCacheData>(Cache::BuddyDeckEditor, Key::Attack, true));
  dialog = Open(Cache::BuddyDeckEditor);
  ASSERT_NE(dialog, nullptr);
  Press(dialog, "ResetButton");
  Settle();
  // One call from the earlier decision and one from the reset, which takes effect without pressing
  // the decide button.
  EXPECT_EQ(callbacks, 2);
  const auto sort = SortCacheDataManager::FindCacheData(Cache::BuddyDeckEditor);
  EXPECT_EQ(sort->SelectedSortCategory(), Key::Obtained);
  EXPECT_FALSE(sort->IsAscended());
  // The reset also clears the filters, not just the key and the direction.
  EXPECT_TRUE(FilterCacheDataManager::FindCacheData(Cache::BuddyDeckEditor)->DisableFilterList().empty());
}

}  // namespace
}  // namespace deck_test
