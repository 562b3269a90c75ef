// Runs a table of formatting cases through a real .NET class library (Mono, with the client's
// fixed culture) and through platform/text, and requires the two to agree. The cases are
// hand-picked edge cases plus random combinations from a fixed seed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/text/CompositeFormat.h"
#include "platform/text/NumberFormat.h"

namespace platform::text {
namespace {

namespace fs = std::filesystem;

using Held = std::variant<std::monostate, bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t, std::uint8_t,
                          std::uint16_t, std::uint32_t, std::uint64_t, float, double, std::string, DateTime, TimeSpan>;

// With composite unset, the case holds exactly one value and format is passed to that value's
// ToString. With it set, the values are the arguments that the format's items refer to by index.
struct Case {
  bool composite = false;  // String.Format rather than one value's ToString
  std::string format;
  std::vector<Held> values;
};

// --- the wire to the reference program --------------------------------------------------

std::string Hex(std::string_view text) {
  // Hex keeps tabs, newlines and NUL bytes in a text from breaking the line and tab layout of the
  // wire. The loop variable is unsigned so that bytes from 0x80 up shift down to an index of 8 to
  // 15 rather than a negative one.
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// Accepts lowercase digits only, matching what Hex writes: 'b' gives 11, but 'B' would give 18 and
// corrupt the byte.
int Nibble(char c) { return c >= 'a' ? c - 'a' + 10 : c - '0'; }

std::string Unhex(std::string_view hex) {
  // Two digits make one byte, so "2d35" becomes "-5". An odd last digit would be dropped silently
  // by the division.
  std::string out(hex.size() / 2, '\0');
  for (std::size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char>(Nibble(hex[2 * i]) << 4 | Nibble(hex[2 * i + 1]));
  return out;
}

// Sends the exact bit pattern, so negative zero, NaN and the smallest denormals arrive unchanged
// and no decimal parser can disturb the value under test. 1.0f travels as 3f800000. Leading zeros
// are not written, so 0.0 is just 0, and the buffer easily holds the 16 digits of a double.
template <class T>
std::string HexBits(T value) {
  char buffer[24];
  const auto bits = std::bit_cast<std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>(value);
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, bits, 16).ptr);
}

// Writes a type tag and then the value, so that the other side can rebuild the same type and not
// just the same number. The width matters: -1 in the X format is FF as an 8-bit integer and
// FFFFFFFF as a 32-bit one. Tags and layout must stay in step with the reference program.
std::string Encode(const Held& value) {
  struct {
    std::string operator()(std::monostate) const { return "n"; }
    std::string operator()(bool v) const { return v ? "b1" : "b0"; }
    std::string operator()(std::int8_t v) const { return "i8:" + std::to_string(v); }
    std::string operator()(std::int16_t v) const { return "i16:" + std::to_string(v); }
    std::string operator()(std::int32_t v) const { return "i32:" + std::to_string(v); }
    std::string operator()(std::int64_t v) const { return "i64:" + std::to_string(v); }
    std::string operator()(std::uint8_t v) const { return "u8:" + std::to_string(v); }
    std::string operator()(std::uint16_t v) const { return "u16:" + std::to_string(v); }
    std::string operator()(std::uint32_t v) const { return "u32:" + std::to_string(v); }
    std::string operator()(std::uint64_t v) const { return "u64:" + std::to_string(v); }
    std::string operator()(float v) const { return "f4:" + HexBits(v); }
    std::string operator()(double v) const { return "f8:" + HexBits(v); }
    std::string operator()(const std::string& v) const { return "s:" + Hex(v); }
    std::string operator()(const DateTime& v) const {
      // The kind travels as its enum number, so renumbering DateTimeKind would change the wire
      // format.
      return "dt:" + std::to_string(v.Ticks()) + ":" + std::to_string(static_cast<int>(v.Kind())) + ":" +
             std::to_string(v.OffsetMinutes());
    }
    std::string operator()(TimeSpan v) const { return "ts:" + std::to_string(v.Ticks()); }
  } visitor;
  return std::visit(visitor, value);
}

// One case is one line of tab-separated fields: the mode, the format in hex, then the values.
// Formatting the int32 5 with D2 is sent as v, 4432 and i32:5.
std::string EncodeCase(const Case& c) {
  std::string line = c.composite ? "c\t" : "v\t";
  line += Hex(c.format);
  for (const Held& v : c.values) line += "\t" + Encode(v);
  return line;
}

template <class T>
std::string Shortest(T value) {
  char buffer[64];
  // Called without a precision, to_chars writes the shortest text that reads back to the same
  // value, so a reported number identifies the failing input exactly.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// Keeps each reported case on one readable line: control characters become escapes, a NUL showing
// as \x00, while bytes from 0x80 up pass through so that UTF-8 text stays legible. With a signed
// char those bytes would fall under the control character test.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The readable counterpart of Encode, used in reports only and never parsed. It names the type as
// well, since the same number can format differently at another width.
std::string Describe(const Held& value) {
  struct {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(std::int8_t v) const { return "int8 " + std::to_string(v); }
    std::string operator()(std::int16_t v) const { return "int16 " + std::to_string(v); }
    std::string operator()(std::int32_t v) const { return "int32 " + std::to_string(v); }
    std::string operator()(std::int64_t v) const { return "int64 " + std::to_string(v); }
    std::string operator()(std::uint8_t v) const { return "uint8 " + std::to_string(v); }
    std::string operator()(std::uint16_t v) const { return "uint16 " + std::to_string(v); }
    std::string operator()(std::uint32_t v) const { return "uint32 " + std::to_string(v); }
    std::string operator()(std::uint64_t v) const { return "uint64 " + std::to_string(v); }
    std::string operator()(float v) const { return "float " + Shortest(v); }
    std::string operator()(double v) const { return "double " + Shortest(v); }
    std::string operator()(const std::string& v) const { return "string " + Quoted(v); }
    std::string operator()(const DateTime& v) const {
      // Indexed by the enum number, so the order of the names must follow DateTimeKind.
      static constexpr const char* kKinds[] = {"unspecified", "utc", "local"};
      std::string out = "DateTime " + v.ToIso8601() + " " + kKinds[static_cast<int>(v.Kind())];
      if (v.Kind() == DateTimeKind::Local) out += " " + std::to_string(v.OffsetMinutes()) + " min";
      return out;
    }
    std::string operator()(TimeSpan v) const { return "TimeSpan " + v.ToString(); }
  } visitor;
  return std::visit(visitor, value);
}

std::string DescribeCase(const Case& c) {
  std::string out = (c.composite ? "Format(" : "ToString(") + Quoted(c.format);
  for (const Held& v : c.values) out += ", " + Describe(v);
  return out + ")";
}

// Successful text is quoted, which keeps an empty result distinct from a failure in the report.
std::string Result(const std::optional<std::string>& text) { return text ? Quoted(*text) : "(fails)"; }

// Null is held as monostate and becomes a default-constructed argument. The other alternatives are
// handed over in their own type, so an int8 is not widened on the way.
FormatArg ToArg(const Held& value) {
  return std::visit(
      [](const auto& v) -> FormatArg {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>)
          return FormatArg();
        else
          return FormatArg(v);
      },
      value);
}

// Gives our answer in the same shape as the reference's: a text, or nothing when formatting fails.
// A non-composite case without a value would throw at at(0).
std::optional<std::string> Ours(const Case& c) {
  std::vector<FormatArg> args;
  for (const Held& v : c.values) args.push_back(ToArg(v));
  if (c.composite) return TryFormat(c.format, args);
  return args.at(0).ToString(c.format);
}

// --- running the reference program ------------------------------------------------------

bool OnPath(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

// A non-empty error means the run cannot be used, even if some answers were read before it
// stopped, so check it first. Otherwise there is one answer per case, in the order the cases were
// sent; position is the only link between them.
struct Reference {
  std::vector<std::optional<std::string>> answers;  // nothing where .NET threw
  std::string error;
};

Reference RunReference(const std::vector<Case>& cases) {
  Reference ref;
  if (!OnPath("mcs") || !OnPath("mono")) {
    ref.error =
        "the .NET agreement check needs Mono's mcs and mono on the PATH: scripts/deps installs them "
        "(Debian packages mono-mcs and mono-runtime)";
    return ref;
  }
  // Working files sit beside the test binary and carry the process id, so two runs at the same
  // time do not overwrite each other's program or answers.
  const fs::path dir = fs::read_symlink("/proc/self/exe").parent_path();
  const std::string tag = std::to_string(::getpid());
  const fs::path source = fs::path(GAME_SOURCE_DIR) / "tests/platform/DotNetReference.cs";
  const fs::path program = dir / ("DotNetReference." + tag + ".exe");
  const fs::path input = dir / ("dotnet_cases." + tag + ".txt");
  const fs::path output = dir / ("dotnet_answers." + tag + ".txt");
  const fs::path log = dir / ("dotnet_log." + tag + ".txt");
  // Standard output and errors both go to the log, whose text becomes the error message if
  // compiling fails. The later mono run writes its own errors over the same log.
  if (std::system(("mcs -nologo -optimize+ -out:'" + program.string() + "' '" + source.string() + "' >'" +
                   log.string() + "' 2>&1")
                      .c_str()) != 0) {
    std::ifstream in(log);
    ref.error =
        "mcs could not compile " + source.string() + ":\n" + std::string(std::istreambuf_iterator<char>(in), {});
    return ref;
  }
  {
    // The inner scope closes the stream, which flushes it, before mono opens the file. Without it
    // the last buffered cases might not be on disk yet.
    std::ofstream out(input, std::ios::binary);
    for (const Case& c : cases) out << EncodeCase(c) << '\n';
  }
  const int status = std::system(
      ("mono '" + program.string() + "' <'" + input.string() + "' >'" + output.string() + "' 2>'" + log.string() + "'")
          .c_str());
  std::ifstream in(output, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // A leading equals sign marks success and the rest is hex: "=3035" is the text 05, and a bare
    // "=" is an empty text. Any other line stands for an exception and still takes a slot, which
    // keeps later answers aligned with their cases.
    if (!line.empty() && line[0] == '=')
      ref.answers.push_back(Unhex(std::string_view(line).substr(1)));
    else
      ref.answers.emplace_back();
  }
  // Both checks count: a non-zero status catches a crash even after the last answer, and the size
  // check catches a short or overlong output that would pair answers with the wrong cases.
  if (status != 0 || ref.answers.size() != cases.size()) {
    std::ifstream err(log);
    ref.error = "mono stopped after " + std::to_string(ref.answers.size()) + " of " + std::to_string(cases.size()) +
                " cases:\n" + std::string(std::istreambuf_iterator<char>(err), {});
  }
  // By now any useful log text has been copied into the error, so the files can go. A failed
  // removal is ignored because it says nothing about formatting.
  std::error_code ignored;
  for (const fs::path& p : {program, input, output, log}) fs::remove(p, ignored);
  return ref;
}

// --- the cases ---------------------------------------------------------------------------

// A fixed-seed generator whose sequence does not depend on the standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    // Only this addition changes the state; the lines below scramble a copy. As the constant is
    // odd, the state runs through all 2^64 values before it repeats, whatever the seed.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Yields 0 to n - 1 and uses up one draw. n must be positive: zero would divide by zero, and a
  // negative n would turn into a huge divisor. The slight bias of the remainder does not matter
  // for choosing test cases.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    // The list must not be empty. Entries are equally likely, so the tables below repeat an entry
    // to make it come up more often. The result refers into the caller's vector and is valid only
    // as long as that is.
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t state_;
};

// Builds a date for the tables. The fraction is in ticks of 100 ns, so 1'230'000 is 0.123 s, and
// the offset is in minutes, so 540 is +09:00. The parts must form a valid date, because the
// optional result is dereferenced unchecked.
DateTime At(int y, int mo, int d, int h, int mi, int s, std::int64_t fraction = 0,
            DateTimeKind kind = DateTimeKind::Unspecified, int offset = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, fraction, kind, offset);
}

// The tables are packed by hand.
// clang-format off
std::vector<double> Doubles() {
  // Many of these sit on or near a rounding boundary. 0.125 and 2.5 are exact ties in binary,
  // whereas 2.675 is stored slightly below its decimal text, so rounding the stored value to two
  // places gives 2.67. 9007199254740993 is 2^53 + 1, which no double can hold. The list also has
  // the smallest denormal, the largest finite values, both zeros, NaN and the infinities.
  return {
      0.0, -0.0, 1.0, -1.0, 0.5, 1.5, 2.5, -2.5, 0.125, 1.005, 2.675, -2.675, 0.1, 0.2, 0.1 + 0.2, 1.0 / 3, 2.0 / 3,
      0.45, 0.55, 4.35, 4.345, 0.004, -0.004, -0.4, -0.001, 0.995, 9.995, 999.995, 95.0, 100.0, 123.456, -123.456,
      1234.5678, -1234.5678, 12345.6789, 1234567.891, 1e6, 1e14, 1e15, 1e16, 1e17, 123456789012345.0,
      1234567890123456.0, 12345678901234567890.0, 9007199254740993.0, 0.0001, 0.00001, 0.0001234, 1.5e-10, 1e-300,
      5e-324, 2.2250738585072014e-308, 1e21, 1e100, 1.7976931348623157e308, -1.7976931348623157e308,
      3.141592653589793, 2.718281828459045, 0.30000000000000004, 1.0000000000000002, 0.9999999999999999,
      99.99999999999999, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity()};
}

std::vector<float> Floats() {
  // Floats need cases of their own because their digits must come from the 32-bit value: 0.1f
  // widened to double would show as 0.10000000149 at higher precision. 16777216 is 2^24, the point
  // past which not every integer fits.
  return {
      0.0f, -0.0f, 0.1f, 100.33333f, 1.5f, 2.5f, -2.5f, 0.3f, 2.675f, 123.456f, -123.456f, 1234567.0f, 12345678.0f,
      16777216.0f, 1e7f, 1e-5f, 0.0001f, -1.1f, 3.1415927f, 0.45f, 1.0f / 3, 3.4028235e38f, 1e-45f, 1.17549435e-38f,
      99.99999f, 1e10f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
      -std::numeric_limits<float>::infinity()};
}

std::vector<Held> Integers() {
  std::vector<Held> out;
  for (std::int64_t v : {0ll, 1ll, -1ll, 5ll, 7ll, 42ll, 95ll, 100ll, 255ll, 999ll, 1000ll, 1234ll, 12345ll, -12345ll,
                         1234567ll, -1234567ll, 99999ll, 500ll, 1500ll}) {
    out.push_back(static_cast<std::int32_t>(v));
    // The factor pushes the larger values beyond 32 bits, so that the 64-bit path is really used:
    // 1234567 becomes 1'234'570'703'701. The table values themselves must fit an int32 for the
    // line above.
    out.push_back(static_cast<std::int64_t>(v * 1000003));
  }
  // The minimum of each signed type has no positive counterpart in its own width, so code that
  // simply negates before writing digits goes wrong here.
  out.push_back(std::numeric_limits<std::int32_t>::min());
  out.push_back(std::numeric_limits<std::int32_t>::max());
  out.push_back(std::numeric_limits<std::int64_t>::min());
  out.push_back(std::numeric_limits<std::int64_t>::max());
  out.push_back(std::numeric_limits<std::int8_t>::min());
  out.push_back(std::int8_t{-1});
  out.push_back(std::int8_t{99});
  out.push_back(std::numeric_limits<std::int16_t>::min());
  out.push_back(std::int16_t{-1});
  out.push_back(std::int16_t{12345});
  for (std::uint64_t v : {0ull, 1ull, 7ull, 255ull, 65535ull, 1234567ull}) {
    out.push_back(static_cast<std::uint32_t>(v));
    out.push_back(static_cast<std::uint64_t>(v));
  }
  out.push_back(std::uint8_t{0});
  out.push_back(std::uint8_t{200});
  out.push_back(std::uint16_t{65535});
  out.push_back(std::numeric_limits<std::uint32_t>::max());
  out.push_back(std::numeric_limits<std::uint64_t>::max());
  return out;
}

const std::vector<std::string>& StandardNumberFormats() {
  // Every number is paired with every entry, including pairs .NET refuses, such as D on a double,
  // and letters that name no format. In those cases agreement means that both sides fail.
  static const std::vector<std::string> formats = {
      "",    "G",   "g",   "G0",  "G1", "G2", "G3",  "G5",  "G7",  "G8",  "G9",  "G10", "G15", "G16",
      "G17", "G20", "g3",  "R",   "r",  "R2", "F",   "F0",  "F1",  "F2",  "F3",  "F5",  "F10", "F20",
      "f3",  "N",   "N0",  "N1",  "N3", "n2", "P",   "P0",  "P1",  "P3",  "p2",  "C",   "C0",  "C2",
      "c1",  "E",   "E0",  "E1",  "E2", "E6", "E10", "E14", "E15", "E16", "E20", "e3",  "D",   "D0",
      "D1",  "D5",  "D10", "D20", "d3", "X",  "X0",  "X4",  "X16", "x",   "x8",  "F99", "D99", "E99",
      "G99", "N99", "Z",   "A",   "Q2", "B",  "k3",  "E05", "F07", "G00", "N010"};
  return formats;
}

const std::vector<std::string>& CustomNumberFormats() {
  using namespace std::string_literals;
  // The s suffix keeps the embedded NUL: "0\0#"s has three characters, while a plain literal would
  // end after the first. Semicolons separate the sections for positive, negative and zero values,
  // so "0;(0);zero" turns -5 into (5).
  static const std::vector<std::string> formats = {"0\0#"s, "#.#\0;neg"s, "0.0;\0(0)"s,
      "0", "00", "000", "#", "##", "#,#", "#,0", "#,##0", "0,0", "#,##0.00", "#,##0,", "#,##0,,", "0,", "0,,", "#,,",
      "0.0", "0.00", "0.##", "#.##", "#.#", ".00", ".##", "0.00#", "#0.0%", "0%", "0.0%", "%0", "0%%",
      "0\xE2\x80\xB0", "0.00\xE2\x80\xB0", "0.0E+0", "0.0E-0", "0.0e+0", "0.00E+00", "0E0", "#E+0", "0.###E+000",
      "##0.0E+0", "E+0", "0E+0;(0E+0)", "0.0e-00", "0E", "0E+", "0.0E+0 pts", "00.00E-0", "#.##E+0", "0'pts'",
      "'pts'.0#", "\\#0", "\"q\"0", "0;(0)", "0;(0);zero", "#.#;neg;zero", "0;;zero", ";0", "0;", ";;", "0;(0);",
      "abc", "0 pts", "[0]", "00.00;-00.00;'zero'", "0.0;-0.0", "#,##0.00;(#,##0.00);-", "%", "0.0,", "0,.0",
      "00,000", "#0,000.0", "0.0,0", "-0", "+0", "0-", "#;#", "0.0#;0.00#", "0'.'0", "0\\.0", "0.0'%'", "##.##%",
      "#,#.#,#", ".", ",", "0.", "#.", ".0#", "0.#########################", "0000000000.00000000000",
      "0.0000000000", "#,##0.000", "0,000,000", "'a;b'0;0", "0\\;0;x", "0.00;;", "x;y;z"};
  return formats;
}

void AddNumberCases(std::vector<Case>& cases) {
  std::vector<Held> values;
  for (double v : Doubles()) values.push_back(v);
  for (float v : Floats()) values.push_back(v);
  for (const Held& v : Integers()) values.push_back(v);
  for (const Held& v : values) {
    for (const std::string& f : StandardNumberFormats()) cases.push_back({false, f, {v}});
    for (const std::string& f : CustomNumberFormats()) cases.push_back({false, f, {v}});
  }
}

std::vector<DateTime> Dates() {
  // Local entries near midnight make conversion visible: 03:00 on 1 January 2020 at +09:00 is
  // 18:00 on 31 December 2019 in UTC, so a format that converts, such as U, has to change the year
  // too. Offsets like -570, or -09:30, check that minutes keep the right sign.
  return {
      At(2019, 3, 7, 15, 4, 9, 1'230'000), At(2020, 1, 1, 0, 0, 0), At(2020, 2, 29, 12, 0, 0, 5),
      At(1, 1, 1, 0, 0, 0), DateTime(DateTime::kMaxTicks), At(2005, 11, 30, 0, 30, 59, 9'999'999),
      At(999, 6, 15, 23, 59, 1, 1), At(2019, 3, 7, 15, 4, 9, 1'230'000, DateTimeKind::Utc),
      At(2021, 12, 31, 23, 0, 0, 0, DateTimeKind::Utc), At(2020, 1, 1, 9, 0, 0, 5, DateTimeKind::Local, 540),
      At(2020, 1, 1, 3, 0, 0, 0, DateTimeKind::Local, 540),
      At(2018, 7, 4, 18, 45, 30, 1'000'000, DateTimeKind::Local, -300),
      At(2018, 7, 4, 18, 45, 30, 0, DateTimeKind::Local, 330), At(2018, 7, 4, 1, 2, 3, 0, DateTimeKind::Local, -570),
      At(2000, 2, 1, 12, 0, 0, 0, DateTimeKind::Local, 0), At(2000, 2, 1, 12, 0, 0, 0, DateTimeKind::Local, 840)};
}

const std::vector<std::string>& DateFormats() {
  using namespace std::string_literals;
  // A single letter selects a standard format, while a percent sign makes it a custom one: "d" is
  // the short date and "%d" the day of the month. Both readings are covered, along with unclosed
  // quotes and dangling escapes.
  static const std::vector<std::string> formats = {"d\0d"s, "\0"s,
      "d", "D", "f", "F", "g", "G", "m", "M", "o", "O", "r", "R", "s", "t", "T", "u", "U", "y", "Y", "", "K", "Q",
      "a", "z", "dd", "ddd", "dddd", "ddddd", "%d", "%dd", "fff", "ffffff", "fffffff", "ffffffff", "%f", "FF",
      "FFFFFFF", "FFFFFFFF", "%F", "gg", "%g", "hh", "hhh", "%h", "%hh", "HH", "HHH", "%H", "%K", "KK", "mm", "mmm",
      "%m", "MM", "MMM", "MMMM", "MMMMM", "%M", "ss", "sss", "%s", "tt", "ttt", "%t", "yy", "yyy", "yyyy", "yyyyy",
      "yyyyyy", "%y", "zz", "zzz", "zzzz", "%z", ":", "/", "'lit'", "\"lit\"", "\\d", "%", "%%", "%'", "%\\", "%:",
      "% ", " d", "d ", "yyyy'", "HH\\", "'a\\'b'", "\"a'b\"", "'", "\\", "\\\\", "yyyy/MM/dd HH:mm",
      "yyyy/MM/dd HH:mm:ss", "MMM dd,yyyy HH:mm", "dddd d MMMM yy", "h:mm tt", "hh t", "H:m:s", "ss.fff",
      "ss.FFFFFFF", "ss.FFF", "'at' HH\\h", "yyyy-MM-ddTHH", "HH:mm:ss.fff zzz", "yyyy-MM-dd'T'HH:mm:ssK",
      "dd MMM yyyy", "M/d/yyyy h:mm:ss tt", "%d%M", "d%", "yyyyMMddHHmmss", "HH:mm:ss.FFFFFFFzzz", "s.F", ".FFF",
      "ss\\.FF", "'['ss.F']'", "MMdd", "yyMMdd", "hhmm", "tt hh", "z zz zzz K"};
  return formats;
}

std::vector<TimeSpan> Spans() {
  // 93784.5 s is 1 day, 2 h, 3 min and 4.5 s, so each component has a different value and a mix-up
  // shows. The smallest tick count has no positive counterpart, which tests how the sign is split
  // off.
  return {
      TimeSpan(), TimeSpan(1), TimeSpan::FromSeconds(93784.5), -TimeSpan::FromSeconds(61),
      TimeSpan::FromSeconds(86400), -TimeSpan::FromSeconds(93600), TimeSpan::FromSeconds(5 * 3600),
      TimeSpan(1'234'567), TimeSpan::FromSeconds(59.9999999), TimeSpan::FromSeconds(45296),
      TimeSpan(std::numeric_limits<std::int64_t>::max()), TimeSpan(std::numeric_limits<std::int64_t>::min()),
      TimeSpan::FromSeconds(100.0 * 86400 + 1.05)};
}

const std::vector<std::string>& SpanFormats() {
  using namespace std::string_literals;
  // Unlike dates, spans accept separators only when quoted or escaped, so "hh:mm" must fail where
  // "hh\\:mm\\:ss" succeeds.
  static const std::vector<std::string> formats = {"d\0d"s, "\0"s,
      "", "c", "t", "T", "g", "G", "C", "x", "d", "dd", "dddddddd", "ddddddddd", "h", "hh", "hhh", "m", "mm", "mmm",
      "s", "ss", "sss", "f", "ff", "fffffff", "ffffffff", "F", "FF", "FFFFFFF", "FFFFFFFF", "%d", "%dd", "%h", "%hh",
      "%m", "%s", "%f", "%F", "%", "%%", "%'", "%\\", "d\\.hh\\:mm\\:ss", "hh':'mm", "hh\\:mm\\:ss\\.fff", "'days'",
      "\\", ":", " ", "hh mm", "d'd'", "mm\\:ss\\.FF", "hh:mm", "'", "\"x\"", "\\h\\h", "dd\\.hh",
      "hh\\:mm\\:ss\\.FFFFFFF", "d\\ hh", "%d'x'", "t\\t", "'a\\'b'", "mm\\:ss"};
  return formats;
}

void AddDateCases(std::vector<Case>& cases) {
  for (const DateTime& d : Dates())
    for (const std::string& f : DateFormats()) cases.push_back({false, f, {d}});
  for (TimeSpan s : Spans())
    for (const std::string& f : SpanFormats()) cases.push_back({false, f, {s}});
}

void AddCompositeCases(std::vector<Case>& cases) {
  const std::vector<std::string> formats = {
      "{0}", "{0,5}", "{0,-5}", "{0:N2}", "{0,10:N2}", "{0,-10:F1}|", "{{{0}}}", "{0:}}}", "{0:D}}}", "{0:{{}",
      "{0:0}}0}", "{0:'{{'0}", "{0,3:D2}", "{0 , 3 :D2}", "{ 0}", "{0 }", "{0, 5}", "{0 ,5}", "{0,- 5}", "{0,-0}",
      "{1}", "{0", "}", "{", "a}}b", "{0}{1}{2}", "{2}{1}{0}", "{0:}", "{0,}", "{0:N2", "{0,5", "{00}", "{01}",
      "{0:x}", "a{{b}}c", "{0:{}", "{0:}}", "{0:N2}}", "{0:\\}}}", "{0,2:0.0;(0.0)}", "x{0}y{0,4}z", "{0:D{1}}",
      "{99999999999999999999}", "{-1}", "{x}", "{0:yyyy}", "{0,1}", "{0:\t}", "{0:a b}", "{0::}", "{0:,}"};
  // The first list has a single argument and the others have three, so "{1}" and "{2}{1}{0}" are
  // tried both with a missing argument and with all of them present.
  const std::vector<std::vector<Held>> argLists = {
      {std::int32_t{5}},
      {std::int32_t{-1234}, 2.5, std::string("text")},
      {1234.5678, std::string("\xE3\x81\x82"), true},
      {std::string("ab"), std::monostate{}, false},
      {At(2019, 3, 7, 15, 4, 9, 1'230'000), TimeSpan::FromSeconds(3723), std::uint8_t{7}},
      {-0.0f, std::int64_t{-9}, std::numeric_limits<std::uint64_t>::max()},
  };
  for (const std::string& f : formats)
    for (const auto& args : argLists) cases.push_back({true, f, args});
  // The widest alignment allowed, once each way.
  cases.push_back({true, "{0,999999}", {std::int32_t{5}}});
  cases.push_back({true, "{0,-999999}|", {std::string("ab")}});
}

// clang-format on

// --- random combinations ---

double RandomDouble(Random& r) {
  switch (r.Below(5)) {
    case 0: {  // any finite bit pattern
      double v;
      // About one exponent in 2048 encodes NaN or infinity; such patterns are drawn again, since
      // the fixed table already covers them.
      do v = std::bit_cast<double>(r.Next());
      while (!std::isfinite(v));
      return v;
    }
    case 1: {  // a short decimal, often a midpoint once rounded
      const double mantissa = static_cast<double>(r.Below(2'000'000) - 1'000'000);
      // The extra 0.005 puts a value such as 1.23 at 1.235, halfway between two results with two
      // decimals, where rounding mistakes show up.
      return mantissa / std::pow(10.0, r.Below(9)) + (r.Chance(30) ? 0.005 : 0.0);
    }
    case 2:
      // Shifting by 1 to 63 clears the sign bit before the cast and spreads the values over all
      // magnitudes; the sign is then chosen separately.
      return static_cast<double>(static_cast<std::int64_t>(r.Next() >> (1 + r.Below(63))) * (r.Chance(50) ? 1 : -1));
    case 3: return std::ldexp(static_cast<double>(r.Below(1 << 20)), r.Below(120) - 80);
    // A half divided by a power of ten is a midpoint again: 12.5 / 10 is 1.25, a tie at one
    // decimal.
    default: return (static_cast<double>(r.Below(100000)) + 0.5) / std::pow(10.0, r.Below(6));
  }
}

float RandomFloat(Random& r) {
  // Half the draws are raw bit patterns, which reach the extreme exponents. The rest narrow a
  // RandomDouble to get decimal-looking values and near ties, which raw patterns would rarely hit.
  if (r.Chance(50)) {
    float v;
    do v = std::bit_cast<float>(static_cast<std::uint32_t>(r.Next()));
    while (!std::isfinite(v));
    return v;
  }
  return static_cast<float>(RandomDouble(r));
}

Held RandomInteger(Random& r) {
  // The random shift makes small values as likely to appear as large ones. The casts below then
  // keep the low bits, so 0xFF becomes -1 as an int8 and 255 as a uint8.
  const std::uint64_t bits = r.Next() >> r.Below(64);
  switch (r.Below(8)) {
    case 0: return static_cast<std::int8_t>(bits);
    case 1: return static_cast<std::int16_t>(bits);
    case 2: return static_cast<std::int32_t>(bits);
    case 3: return static_cast<std::int64_t>(bits);
    case 4: return static_cast<std::uint8_t>(bits);
    case 5: return static_cast<std::uint16_t>(bits);
    case 6: return static_cast<std::uint32_t>(bits);
    default: return static_cast<std::uint64_t>(bits);
  }
}

Held RandomNumber(Random& r) {
  switch (r.Below(3)) {
    case 0: return RandomDouble(r);
    case 1: return RandomFloat(r);
    default: return RandomInteger(r);
  }
}

std::string RandomStandardNumberFormat(Random& r) {
  static const std::string letters = "CDEFGNPRXcdefgnprx";
  std::string f(1, letters[static_cast<std::size_t>(r.Below(static_cast<int>(letters.size())))]);
  // A quarter of the formats have no precision, a quarter have one digit, and half go up to 24,
  // past the 17 significant digits that identify a double.
  const int digits = r.Below(4);
  if (digits == 1) f += std::to_string(r.Below(10));
  if (digits >= 2) f += std::to_string(r.Below(25));
  return f;
}

std::string RandomCustomSection(Random& r) {
  // Quoted and escaped parts are complete in themselves, so a semicolon added between sections
  // never ends up inside an open literal. Neighbouring parts may still combine, as "E" and "0" do
  // into an exponent.
  static const std::vector<std::string> parts = {
      "0",   "0",   "0",   "#",  "#",    "#",     ".",   ".",     ",",    ",",   "%",  "\xE2\x80\xB0",
      "E+0", "E-0", "e+0", "E0", "E+00", "e-000", "'x'", "\"y\"", "\\0",  "\\#", " ",  "-",
      "+",   "(",   ")",   "a",  "E",    "e",     "0.0", "#,##0", "0.00", "##0", "''", "\\\\"};
  std::string section;
  const int n = 1 + r.Below(6);
  for (int i = 0; i < n; ++i) section += r.Pick(parts);
  return section;
}

std::string RandomCustomNumberFormat(Random& r) {
  std::string f = RandomCustomSection(r);
  // Seven in ten formats have one section, the rest two or three. Some added sections are left
  // empty on purpose, because an empty negative section makes .NET fall back to the first.
  const int more = r.Chance(70) ? 0 : 1 + r.Below(2);
  for (int i = 0; i < more; ++i) f += ";" + (r.Chance(15) ? std::string() : RandomCustomSection(r));
  return f;
}

DateTime RandomDate(Random& r) {
  // The remainder stays below kMaxTicks; the maximum itself is covered by the fixed dates.
  const std::int64_t ticks = static_cast<std::int64_t>(r.Next() % static_cast<std::uint64_t>(DateTime::kMaxTicks));
  switch (r.Below(3)) {
    case 0: return DateTime(ticks, DateTimeKind::Unspecified);
    case 1: return DateTime(ticks, DateTimeKind::Utc);
    default: {
      const int offset = (r.Below(2 * 56 + 1) - 56) * 15;  // -14:00 .. +14:00 by quarter hours
      return DateTime(ticks, DateTimeKind::Local, offset);
    }
  }
}

std::string RandomDateFormat(Random& r) {
  static const std::string letters = "dfFghHKmMstyz";
  static const std::vector<std::string> literals = {":", "/", " ", "-", ".", ",", "T", "'x'", "\"y\"", "\\d", "%"};
  // The bound must equal the number of letters in the string: 19 here. A larger one could pick the
  // terminating NUL.
  if (r.Chance(10)) return std::string(1, "dDfFgGmMoOrRstTuUyY"[r.Below(19)]);
  std::string f;
  const int n = 1 + r.Below(6);
  for (int i = 0; i < n; ++i) {
    if (r.Chance(30)) {
      f += r.Pick(literals);
    } else {
      const char c = letters[static_cast<std::size_t>(r.Below(static_cast<int>(letters.size())))];
      // Fractions have at most seven digits, so runs of f or F go up to eight to include the first
      // length that is refused.
      f.append(static_cast<std::size_t>(1 + r.Below(c == 'f' || c == 'F' ? 8 : 5)), c);
    }
  }
  return f;
}

TimeSpan RandomSpan(Random& r) {
  // Shifting by up to 39 bits mixes scales: 25 remaining bits are at most about 3.4 s, while an
  // unshifted draw covers thousands of years.
  const std::int64_t ticks = static_cast<std::int64_t>(r.Next() >> r.Below(40));
  return TimeSpan(r.Chance(30) ? -ticks : ticks);
}

std::string RandomSpanFormat(Random& r) {
  static const std::string letters = "dhmsfF";
  static const std::vector<std::string> literals = {"\\:", "\\.", "':'", "\" \"", "\\-", "%", ":", " "};
  if (r.Chance(10)) return std::string(1, "cgGtTx"[r.Below(6)]);
  std::string f;
  const int n = 1 + r.Below(5);
  for (int i = 0; i < n; ++i) {
    if (r.Chance(35)) {
      f += r.Pick(literals);
    } else {
      const char c = letters[static_cast<std::size_t>(r.Below(static_cast<int>(letters.size())))];
      // Each upper bound is one more than .NET accepts: eight for d, seven for f and F, two for h,
      // m and s.
      f.append(static_cast<std::size_t>(1 + r.Below(c == 'd' ? 9 : c == 'f' || c == 'F' ? 8 : 3)), c);
    }
  }
  return f;
}

Held RandomValue(Random& r) {
  switch (r.Below(7)) {
    // The vector is a temporary that lasts until the end of this statement, so the picked text
    // must be copied into a string here.
    case 0: return std::string(r.Pick(std::vector<std::string>{"", "ab", "\xE3\x81\x82\xE3\x81\x84", "{0}"}));
    case 1: return r.Chance(50);
    case 2: return std::monostate{};
    case 3: return RandomDate(r);
    case 4: return RandomSpan(r);
    default: return RandomNumber(r);
  }
}

std::string RandomItemFormat(Random& r, const Held& value) {
  if (std::holds_alternative<DateTime>(value)) return RandomDateFormat(r);
  if (std::holds_alternative<TimeSpan>(value)) return RandomSpanFormat(r);
  // Strings, booleans and null get number formats too. .NET ignores an item's format for them, and
  // ours must do the same.
  return r.Chance(50) ? RandomStandardNumberFormat(r) : RandomCustomNumberFormat(r);
}

Case RandomComposite(Random& r) {
  Case c{true, "", {}};
  const int count = 1 + r.Below(3);
  for (int i = 0; i < count; ++i) c.values.push_back(RandomValue(r));
  // .NET has one machine zone for the whole call: the dates of one case share their offset.
  std::optional<int> offset;
  for (const Held& v : c.values)
    if (const auto* d = std::get_if<DateTime>(&v); d && d->Kind() == DateTimeKind::Local && !offset)
      offset = d->OffsetMinutes();
  // Once one date is local, the others become local as well, with their ticks unchanged. A date of
  // unspecified kind counts as UTC only while the reference runs in a UTC zone, which it does not
  // do for such a case.
  if (offset)
    for (Held& v : c.values)
      if (auto* d = std::get_if<DateTime>(&v)) *d = DateTime(d->Ticks(), DateTimeKind::Local, *offset);
  static const std::vector<std::string> texts = {"", "", "a", " ", "{{", "}}", "x:y", ",", "\xE3\x81\x82", "}", "{"};
  const int items = 1 + r.Below(3);
  for (int i = 0; i < items; ++i) {
    c.format += r.Pick(texts);
    // Now and then the index may equal the argument count, which must fail on both sides. The
    // index % count below still finds a value to choose a format for: with two values, index 2
    // uses the first.
    const int index = r.Below(count + (r.Chance(5) ? 1 : 0));
    std::string item = "{" + std::to_string(index);
    if (r.Chance(40)) item += std::string(r.Chance(20) ? " " : "") + "," + std::to_string(r.Below(25) - 12);
    if (r.Chance(60)) {
      std::string f = RandomItemFormat(r, c.values[static_cast<std::size_t>(index % count)]);
      // Braces inside an item's format are written doubled.
      std::string escaped;
      for (char ch : f) {
        escaped += ch;
        if ((ch == '{' || ch == '}') && r.Chance(90)) escaped += ch;
      }
      item += ":" + escaped;
    }
    c.format += item + "}";
  }
  c.format += r.Pick(texts);
  return c;
}

void AddRandomCases(std::vector<Case>& cases) {
  // All random cases draw from this one generator in turn, so an extra draw anywhere changes every
  // case after it. New kinds of cases are best added at the end to keep the existing ones.
  Random r(20240611);
  for (int i = 0; i < 20000; ++i) {
    const Held value = RandomNumber(r);
    cases.push_back({false, r.Chance(50) ? RandomStandardNumberFormat(r) : RandomCustomNumberFormat(r), {value}});
  }
  for (int i = 0; i < 5000; ++i) cases.push_back({false, RandomDateFormat(r), {RandomDate(r)}});
  for (int i = 0; i < 3000; ++i) cases.push_back({false, RandomSpanFormat(r), {RandomSpan(r)}});
  for (int i = 0; i < 5000; ++i) cases.push_back(RandomComposite(r));
}

// Mono's "R" reads its short text back with an inexact parser, so for a few values it keeps the
// short form where that does not read back exactly, or writes the long one where it does. Ours
// reads back exactly; such a case is let through only when both answers are one of the two forms
// and ours is the one an exact read-back picks.
template <class F>
bool IsInexactReadBack(F value, const std::string& dotnet, const std::string& ours) {
  const bool isDouble = std::is_same_v<F, double>;
  const auto format = [&](const char* f) {
    return isDouble ? FormatDouble(value, f) : FormatFloat(static_cast<float>(value), f);
  };
  // 15 digits for a double, or 7 for a float, may lose the value; 17 or 9 always identify it. 0.1
  // + 0.2 has the short form 0.3, which reads back as a different double, so the exact choice is
  // 0.30000000000000004.
  const std::optional<std::string> shortForm = format(isDouble ? "G15" : "G7");
  const std::optional<std::string> longForm = format(isDouble ? "G17" : "G9");
  F back{};
  const bool shortReadsBack =
      std::from_chars(shortForm->data(), shortForm->data() + shortForm->size(), back).ec == std::errc() &&
      back == value;
  const std::string& exact = shortReadsBack ? *shortForm : *longForm;
  const std::string& other = shortReadsBack ? *longForm : *shortForm;
  return ours == exact && dotnet == other;
}

bool IsInexactReadBack(const Case& c, const std::optional<std::string>& dotnet,
                       const std::optional<std::string>& ours) {
  // The exemption is kept narrow: one value, both sides successful, and a format of R followed by
  // nothing but digits. Any other difference, or an R on something other than a double or float,
  // still counts as a disagreement.
  if (c.composite || !dotnet || !ours || c.format.empty() || (c.format[0] != 'R' && c.format[0] != 'r') ||
      c.format.find_first_not_of("0123456789", 1) != std::string::npos)
    return false;
  if (const auto* d = std::get_if<double>(&c.values[0])) return IsInexactReadBack(*d, *dotnet, *ours);
  if (const auto* f = std::get_if<float>(&c.values[0])) return IsInexactReadBack(*f, *dotnet, *ours);
  return false;
}

// Where we deliberately part from .NET: each of these fails on our side and succeeds on .NET.
// Two more need no case: a .NET exception is our failure result, which every case checks, and a
// date of unspecified kind counts as UTC, which the reference program models by running every
// case without a local date in a UTC machine zone.
struct KnownDifference {
  // The reason is printed when the entry no longer holds, so it should name the limit that causes
  // the difference.
  Case c;
  const char* why;
};

std::vector<KnownDifference> KnownDifferences() {
  std::string wide;
  // Two items of 999'999 characters make 1'999'998, over the 1'048'576 of the output cap, while
  // each alignment alone is still allowed. That way the case fails for the total size and not for
  // the width.
  for (int i = 0; i < 2; ++i) wide += "{0,999999}";
  return {
      {{true, "{0,1000000}", {std::int32_t{5}}}, "alignment capped below a million"},
      {{true, "{0,-1000000}", {std::int32_t{5}}}, "alignment capped below a million"},
      {{false, "D100", {std::int32_t{5}}}, "precision capped at 99 (.NET reads a custom pattern)"},
      {{false, "F123", {2.5}}, "precision capped at 99 (.NET reads a custom pattern)"},
      {{true, "{0:D999}", {std::int32_t{5}}}, "precision capped at 99 (.NET reads a custom pattern)"},
      {{true, wide, {std::int32_t{5}}}, "whole output capped at 1 MiB"},
  };
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  AddNumberCases(cases);
  AddDateCases(cases);
  AddCompositeCases(cases);
  AddRandomCases(cases);
  return cases;
}

TEST(DotNetAgreementTest, EveryCaseFormatsAsDotNetDoes) {
  std::vector<Case> cases = AllCases();
  const std::vector<KnownDifference> known = KnownDifferences();
  // These go last, so that the answer to known[i] is found at checked + i and the main loop can
  // stop before them.
  for (const KnownDifference& k : known) cases.push_back(k.c);

  const auto start = std::chrono::steady_clock::now();
  const Reference ref = RunReference(cases);
  // Must stop the test here: after an error the answers may be too few, and the loops below index
  // them without a check.
  ASSERT_TRUE(ref.error.empty()) << ref.error;
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const std::size_t checked = cases.size() - known.size();
  std::size_t disagreements = 0, inexact = 0;
  std::ostringstream report, readBacks;
  for (std::size_t i = 0; i < checked; ++i) {
    const std::optional<std::string> ours = Ours(cases[i]);
    // Two empty optionals compare equal, so a case that fails on both sides counts as agreement.
    if (ours == ref.answers[i]) continue;
    if (IsInexactReadBack(cases[i], ref.answers[i], ours)) {
      readBacks << "  " << DescribeCase(cases[i]) << "  .NET " << Result(ref.answers[i]) << "  ours " << Result(ours)
                << "\n";
      ++inexact;
      continue;
    }
    ++disagreements;
    report << "  " << DescribeCase(cases[i]) << "  .NET " << Result(ref.answers[i]) << "  ours " << Result(ours)
           << "\n";
  }
  // Disagreements are collected and reported in one failure, which gives the full list at once and
  // avoids tens of thousands of separate assertions.
  EXPECT_EQ(disagreements, 0u) << disagreements << " of " << checked << " cases disagree with .NET:\n" << report.str();

  // Both halves are checked, so an entry cannot go stale: the test fails if .NET starts refusing
  // the case, and also if our side starts accepting it.
  for (std::size_t i = 0; i < known.size(); ++i) {
    const std::optional<std::string>& dotnet = ref.answers[checked + i];
    EXPECT_TRUE(dotnet.has_value()) << known[i].why << ": .NET now refuses " << DescribeCase(known[i].c);
    EXPECT_EQ(Ours(known[i].c), std::nullopt) << known[i].why << ": " << DescribeCase(known[i].c);
  }
  std::printf("%zu of %zu cases agree with .NET (Mono in %.2f s, ours in %.2f s)\n", checked - disagreements - inexact,
              checked, seconds,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - seconds);
  if (inexact != 0) std::printf("%zu where Mono's \"R\" read back inexactly:\n%s", inexact, readBacks.str().c_str());
}

}  // namespace
}  // namespace platform::text
