#pragma once
// .NET-like string basics over UTF-8: white space as char.IsWhiteSpace classes it, Trim, and
// the invariant-culture case mappings. Bytes that are not valid UTF-8 are kept as they are.
#include <string>
#include <string_view>

namespace platform::text {

// Blank, tab, line ends and the Unicode space separators (char.IsWhiteSpace).
bool IsWhiteSpace(char32_t codepoint);

// Length of the white-space character at `at`, or 0 when none starts there.
std::size_t WhiteSpaceLengthAt(std::string_view text, std::size_t at);

// Removes white space at both ends (String.Trim()).
std::string_view Trim(std::string_view text);

// Simple, culture-independent case mapping of every character (ToLowerInvariant/ToUpperInvariant).
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

}  // namespace platform::text
