#pragma once
#include <string>
#include <string_view>

// Rich-text colouring of texts.
namespace Kp::Extensions::String {

// The text inside a colour tag: "<color=" + colour name + ">" + text + "</color>".
std::string Coloring(std::string_view text, std::string_view colorName);
std::string Red(std::string_view text);
std::string Green(std::string_view text);
std::string Blue(std::string_view text);
std::string Cyan(std::string_view text);
std::string Magenta(std::string_view text);
std::string Yellow(std::string_view text);

}  // namespace Kp::Extensions::String
