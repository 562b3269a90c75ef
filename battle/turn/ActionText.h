#pragma once
// The display names of the turn actions: localised labels, filled where the label takes a
// value; a label without text stands for itself.
#include <string>
#include <string_view>

#include "battle/actors/StatusAilments.h"

namespace Battle::ActionText {

std::string Text(std::string_view label);
// The text Text gives, kept for the program's life, so that an action named by it reads it in
// place. A label whose text has changed since (another language) gets the new text beside the
// old one: a name given earlier still reads as it was given.
const std::string& LastingText(std::string_view label);
// The same, for a caller that asks for one label only: `last` holds what its previous call gave
// (null at first), given again without a search while the label's text is the same.
const std::string& LastingText(std::string_view label, const std::string*& last);
// When `text` is one LastingText gave (the string itself, not an equal one), that text with a ','
// after it, kept as long; else null.
const std::string* LastingListed(const std::string& text);
// The label's text with {0} filled by `value`.
std::string Format(std::string_view label, std::string_view value);
// The text of "status_ailments_name_{0:D3}" for the ailment's index.
std::string AilmentName(StatusAilments ailment);

}  // namespace Battle::ActionText
