#pragma once
// The display names of the turn actions: localised labels, filled where the label takes a
// value; a label without text stands for itself.
#include <string>
#include <string_view>

#include "battle/actors/StatusAilments.h"

namespace Battle::ActionText {

std::string Text(std::string_view label);
// The label's text with {0} filled by `value`.
std::string Format(std::string_view label, std::string_view value);
// The text of "status_ailments_name_{0:D3}" for the ailment's index.
std::string AilmentName(StatusAilments ailment);

}  // namespace Battle::ActionText
