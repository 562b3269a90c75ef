/*
 * Expands a composite format in one left-to-right pass: literals are copied, and each brace item
 * is parsed, turned into text by its argument and padded. An error anywhere discards the whole
 * result, never leaving a partial text. FormatOrUnchanged then falls back to the format itself.
 */
#include "platform/text/CompositeFormat.h"

#include "platform/text/DateTimeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Unicode.h"

namespace platform::text {
namespace {

// The largest index an item may name, as on .NET; alignments stay below the same bound.
constexpr std::size_t kIndexLimit = 1'000'000;
// Also keeps the int arithmetic of the parser far from overflow.
constexpr int kAlignmentLimit = 1'000'000;
// Each item's alignment is capped, but a downloaded text could still repeat wide items.
constexpr std::size_t kOutputLimit = std::size_t{1} << 20;

// Merges the lambdas into one callable, so std::visit picks the overload by the held type.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

bool IsSpace(char c) { return c == ' '; }

}  // namespace

// Null, bool and string arguments ignore `format`; for the others, a formatter's empty result
// passes through and fails the whole expansion.
std::optional<std::string> FormatArg::ToString(std::string_view format) const {
  return std::visit(Overloaded{
                        [](Null) -> std::optional<std::string> { return std::string(); },
                        [](bool v) -> std::optional<std::string> { return std::string(v ? "True" : "False"); },
                        [&](Signed v) { return FormatInteger(v.value, format, v.bits); },
                        [&](Unsigned v) { return FormatUnsigned(v.value, format, v.bits); },
                        [&](float v) { return FormatFloat(v, format); },
                        [&](double v) { return FormatDouble(v, format); },
                        [](std::string_view v) -> std::optional<std::string> { return std::string(v); },
                        [&](const DateTime& v) { return FormatDateTime(v, format); },
                        [&](TimeSpan v) { return FormatTimeSpan(v, format); },
                    },
                    value_);
}

std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      return std::nullopt;  // a lone closing brace
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // "{" index
    ++i;
    // No blank may stand before the index: "{ 0}" fails here, while "{0 }" is accepted.
    if (i >= n || format[i] < '0' || format[i] > '9') return std::nullopt;
    std::size_t index = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      // Tested after every digit, so `index` never passes 9,999,999 and a long run of digits
      // cannot wrap round to a valid argument.
      if (index >= kIndexLimit) return std::nullopt;
      ++i;
    }
    if (index >= args.size()) return std::nullopt;
    while (i < n && IsSpace(format[i])) ++i;
    // "," alignment
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && IsSpace(format[i])) ++i;
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      // The sign must touch its digits: "{0, -5}" parses, "{0,- 5}" does not.
      if (i >= n || format[i] < '0' || format[i] > '9') return std::nullopt;
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        alignment = alignment * 10 + (format[i] - '0');
        if (alignment >= kAlignmentLimit) return std::nullopt;
        ++i;
      }
      if (left) alignment = -alignment;
      while (i < n && IsSpace(format[i])) ++i;
    }
    // ":" format, up to the closing brace; "{{" and "}}" inside it stand for one brace, and a
    // single opening brace is an error.
    std::string itemFormat;
    if (i < n && format[i] == ':') {
      // A doubled brace is consumed by the `i++` below plus the loop's own step. In "{0:D}}}" the
      // first two closing braces add one to the item format, giving "D}", and the third ends the
      // item.
      for (++i;; ++i) {
        if (i >= n) return std::nullopt;
        if (format[i] == '{' || format[i] == '}') {
          if (i + 1 < n && format[i + 1] == format[i]) {
            itemFormat += format[i++];
            continue;
          }
          if (format[i] == '{') return std::nullopt;
          break;
        }
        itemFormat += format[i];
      }
    }
    // Catches whatever else follows the index or alignment, as in "{0x}", and a text that ends
    // inside an item.
    if (i >= n || format[i] != '}') return std::nullopt;
    ++i;
    std::optional<std::string> text = args[index].ToString(itemFormat);
    if (!text) return std::nullopt;
    // Alignment counts UTF-16 units, as the texts were written for.
    const std::size_t length = Utf16Length(*text);
    // The sign chooses the side and the magnitude the width: "{0,-5}" with "abc" has width 5 and
    // length 3, so two spaces follow the text. A longer text is never cut.
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t padding = length < width ? width - length : 0;
    // Checked before appending, so a wide item is refused without growing the output. This limit
    // counts bytes, unlike the width.
    if (out.size() + padding + text->size() > kOutputLimit) return std::nullopt;
    if (alignment > 0) out.append(padding, ' ');
    out += *text;
    if (alignment < 0) out.append(padding, ' ');
  }
  // Literal characters are copied unchecked, so those after the last item are counted here.
  if (out.size() > kOutputLimit) return std::nullopt;
  return out;
}

// A failed expansion returns the format with its braces as written, so the caller still has text
// to show.
std::string FormatOrUnchanged(std::string_view format, std::span<const FormatArg> args) {
  if (auto text = TryFormat(format, args)) return std::move(*text);
  return std::string(format);
}

}  // namespace platform::text
