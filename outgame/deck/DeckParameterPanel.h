/*
 * A panel that holds the labels for a deck's figures and fills them from a deck record in a single
 * call.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/Text.h"
#include "net/models/EntityUserDeck.h"

namespace OutGame {

// The deck's total with the shares its buddies and sub weapons bring.
class DeckParameterPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> totalParameter;
  engine::Ref<engine::Text> buddyVitality;
  engine::Ref<engine::Text> buddyAttack;
  engine::Ref<engine::Text> buddyDefence;
  engine::Ref<engine::Text> subSoulbrandVitality;
  engine::Ref<engine::Text> subSoulbrandAttack;
  engine::Ref<engine::Text> subSoulbrandDefence;

  // Rewrites the labels from the deck and keeps no reference to it, so call it again once the deck
  // has changed.
  void SetParame(const Ostrel::Network::Models::EntityUserDeck& deck);

  // Pairs each label with its name for the visitor f; a label added above needs its own line here
  // to be visited.
  static void DescribeFields(auto& f) {
    f.Field("totalParameter", &DeckParameterPanel::totalParameter);
    f.Field("buddyVitality", &DeckParameterPanel::buddyVitality);
    f.Field("buddyAttack", &DeckParameterPanel::buddyAttack);
    f.Field("buddyDefence", &DeckParameterPanel::buddyDefence);
    f.Field("subSoulbrandVitality", &DeckParameterPanel::subSoulbrandVitality);
    f.Field("subSoulbrandAttack", &DeckParameterPanel::subSoulbrandAttack);
    f.Field("subSoulbrandDefence", &DeckParameterPanel::subSoulbrandDefence);
  }
};

}  // namespace OutGame
