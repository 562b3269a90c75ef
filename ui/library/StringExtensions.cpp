/*
 * Wraps text in rich-text colour tags; the named colour functions pass their fixed colour name to
 * Coloring.
 */
#include "ui/library/StringExtensions.h"

#include "platform/text/CompositeFormat.h"

namespace Kp::Extensions::String {

std::string Coloring(std::string_view text, std::string_view colorName) {
  // Placeholder {0} takes the colour and {1} the text, so the arguments run opposite to the
  // parameter order.
  return platform::text::FormatOrUnchanged("<color={0}>{1}</color>", colorName, text);
}

std::string Red(std::string_view text) { return Coloring(text, "red"); }
std::string Green(std::string_view text) { return Coloring(text, "green"); }
std::string Blue(std::string_view text) { return Coloring(text, "blue"); }
std::string Cyan(std::string_view text) { return Coloring(text, "cyan"); }
std::string Magenta(std::string_view text) { return Coloring(text, "magenta"); }
std::string Yellow(std::string_view text) { return Coloring(text, "yellow"); }

}  // namespace Kp::Extensions::String
