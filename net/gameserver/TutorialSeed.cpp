#include "net/gameserver/TutorialSeed.h"

#include "data/assetbundles/AssetBundleManager.h"
#include "engine/World.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"

namespace Ostrel::Network {
namespace {

engine::Ref<TutorialCoreAssetData>& Held() {
  // Being static, the hook is registered once, on the first call, and drops the kept asset when it
  // runs.
  static engine::Ref<TutorialCoreAssetData> held;
  static engine::ResetHookRegistration reset([] { held.Reset(); });
  return held;
}

// Files the deck under its own number: a seed deck numbered 1 replaces any deck 1 already there.
void PutDeck(const TutorialCoreAssetData::Deck& deck) {
  if (!User::decks()) User::SetDecks(std::make_shared<User::DeckMap>());
  auto built = deck.GetEntityUserDeck();
  User::decks()->GetOrAdd(built->number) = built;
}

}  // namespace

TutorialCoreAssetData* TutorialSeed::coreAssetData() { return Held().Get(); }

void TutorialSeed::SetUpForTutorial() {
  if (User::isTutorialDone()) return;
  AssetBundles::AssetBundleManager::LoadAssetAsync<TutorialCoreAssetData>(
      kBundle, kAsset, [](TutorialCoreAssetData* data) { SetTutorialCoreAssetData(data); });
}

void TutorialSeed::SetTutorialCoreAssetData(TutorialCoreAssetData* data) {
  // A null asset clears the kept one and seeds nothing.
  Held() = data;
  if (!data) return;
  PutDeck(data->tutorialDeck1);
  if (!User::characters()) User::SetCharacters(std::make_shared<User::CharacterMap>());
  for (const auto& character : data->tutorialCharacters) {
    // A character the player already has stays as it is.
    if (User::characters()->contains(character.masterId)) continue;
    User::characters()->GetOrAdd(character.masterId) = character.GetEntityUserCharacter();
  }
  if (!User::buddies()) User::SetBuddies(std::make_shared<User::BuddyMap>());
  for (const auto& buddy : data->tutorialBuddies) {
    auto built = buddy.GetEntityUserBuddy();
    // Unlike a character above, an entry already under this key is replaced.
    User::buddies()->GetOrAdd(built->user_id) = built;
  }
  if (!User::weapons()) User::SetWeapons(std::make_shared<User::WeaponMap>());
  for (const auto& weapon : data->tutorialWeapons)
    User::weapons()->GetOrAdd(weapon.userWeaponId) = weapon.GetEntityUserWeapon();
  AssetBundles::AssetBundleManager::UnloadAssetBundle(kBundle, true);
}

void TutorialSeed::UpdateTutorialDeck() {
  if (User::isTutorialDone()) return;
  if (auto* data = Held().Get()) PutDeck(data->tutorialDeck2);
}

void TutorialSeed::TutorialCoreAssetCrear() {
  if (User::isTutorialDone()) return;
  // The whole map is emptied, not just the seeded entries, so the guard above must come first.
  if (User::buddies()) User::buddies()->clear();
  if (User::weapons()) User::weapons()->clear();
  if (auto& characters = User::characters()) {
    // Ids are gathered first so that the map does not change while it is walked. With characters
    // 1, 2 and 5 the list becomes 2 and 5; null entries are removed too.
    std::vector<std::int32_t> others;
    for (const auto& [id, character] : *characters)
      if (!character || character->mst_character_id != 1) others.push_back(id);
    for (std::int32_t id : others) characters->Erase(id);
  }
}

}  // namespace Ostrel::Network
