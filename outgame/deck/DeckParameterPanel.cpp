/*
 * Works out a deck's total and the shares of its buddies and sub weapons with a calculator made
 * for the call, then writes each figure to its label. Nothing is cached, so each call reads the
 * deck afresh.
 */
#include "outgame/deck/DeckParameterPanel.h"

#include <array>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "platform/text/CompositeFormat.h"
#include "ui/DeckParameterCalculator.h"

namespace OutGame {

ENGINE_REGISTER_TYPE(DeckParameterPanel);

namespace {

// An unassigned label is skipped, so a layout may leave some out; with "+{0}" a share of 120 reads
// +120.
void Show(engine::Text* text, const char* format, int64_t value) {
  if (text) text->SetText(platform::text::FormatOrUnchanged(format, value));
}

// Copies every id in slot order, empty ones included, since the calculator is handed vectors.
template <size_t N>
std::vector<std::string> ToVector(const std::array<std::string, N>& ids) {
  return {ids.begin(), ids.end()};
}

}  // namespace

void DeckParameterPanel::SetParame(const Ostrel::Network::Models::EntityUserDeck& deck) {
  const ui::DeckParameterCalculator calculator;
  Show(totalParameter.Get(), "{0}", calculator.TotalDeckParameter(deck).TotalParameter());
  const auto buddy = calculator.TotalBuddyParameter(ToVector(deck.BuddyIds()));
  Show(buddyVitality.Get(), "+{0}", buddy.vitalty);
  Show(buddyAttack.Get(), "+{0}", buddy.attack);
  Show(buddyDefence.Get(), "+{0}", buddy.defence);
  const auto sub = calculator.TotalSubSoulbrandParameter(ToVector(deck.SubSoulbrandIds()));
  Show(subSoulbrandVitality.Get(), "+{0}", sub.vitalty);
  Show(subSoulbrandAttack.Get(), "+{0}", sub.attack);
  Show(subSoulbrandDefence.Get(), "+{0}", sub.defence);
}

}  // namespace OutGame
