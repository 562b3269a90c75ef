#pragma once
// Before the tutorial is over the player has no server-side assets: the seed puts the
// tutorial's characters, buddies, weapons and decks into the player state, and takes them out
// again when the tutorial ends.
#include "engine/Object.h"
#include "net/gameserver/TutorialCoreAssetData.h"

namespace Ostrel::Network {

class TutorialSeed {
 public:
  static constexpr const char* kBundle = "Tutorial";
  static constexpr const char* kAsset = "TutorialCoreAssetData";

  // Loads the seed, when the tutorial is not done.
  static void SetUpForTutorial();
  // Installs the seed from the loaded asset (the load's completion).
  static void SetTutorialCoreAssetData(TutorialCoreAssetData* data);
  // The tutorial's second deck, when the tutorial is not done.
  static void UpdateTutorialDeck();
  // Takes out the seed's buddies, weapons and every character but the player's own, when the
  // tutorial is not done.
  static void TutorialCoreAssetCrear();
  // The asset kept for the second deck.
  static TutorialCoreAssetData* coreAssetData();
};

}  // namespace Ostrel::Network
