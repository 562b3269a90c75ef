#pragma once
#include <optional>
#include <vector>

namespace app {

// What the UI reads of the choices one screen makes and a later one shows. The game manager
// installs itself through ServiceSlot.
class ICurrentSelections {
 public:
  virtual ~ICurrentSelections() = default;
  // The deck the deck editor works on.
  virtual int CurrentEditDeckNumber() const = 0;
  // The decks whose members the core-asset lists mark as equipped: all of the player's decks on
  // the core-asset screen, the deck being edited in the deck editor; none before either fills it.
  virtual const std::optional<std::vector<int>>& DeckNumbersForCAList() const = 0;
  // Set by the screen whose lists follow (the core-asset screen: all the player's decks).
  virtual void SetDeckNumbersForCAList(std::optional<std::vector<int>> /*numbers*/) {}
};

}  // namespace app
