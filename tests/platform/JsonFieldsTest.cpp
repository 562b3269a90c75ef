/*
 * Checks how structs that list their members in a static Fields() tuple are written as JSON text
 * and read back. ToJsonText writes the listed members, and FillFromJsonText fills an existing
 * object, returning false when the text or a value does not fit. Sample covers the supported
 * member kinds, and the tests lean on its initial values to tell a member left alone from one that
 * was overwritten. One test also switches the C library's numeric locale, through a guard object
 * that puts the previous locale back.
 */
#include "platform/JsonFields.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace platform {
namespace {

// The gap before 7 shows that JSON carries the enumerator's value and not its position.
enum class Mode : std::int32_t { Off = 0, On = 1, Auto = 7 };

// Both defaults are non-zero, so a member that kept its value can be told from one reset to zero.
struct Inner {
  float volume = 0.5f;
  std::int32_t flag = 3;
  static constexpr auto Fields() {
    return std::make_tuple(Field("_volume", &Inner::volume), Field("_flag", &Inner::flag));
  }
};

struct Sample {
  bool enabled = false;
  std::int32_t count = 0;
  std::uint64_t mask = 0;
  double ratio = 0;
  std::string name = "default";
  std::optional<std::string> token;
  Mode mode = Mode::On;
  std::vector<std::int32_t> ids;
  std::vector<std::string> texts;
  nlohmann::ordered_map<std::string, std::string> orders;
  std::optional<DateTime> when;
  Inner inner;
  // Not listed in Fields(), so it stays out of the JSON; it only counts the calls of OnAfterRead.
  int afterReads = 0;

  // The tuple's order is the order of the output, and the JSON name is independent of the
  // member's: inner appears as "Data".
  static constexpr auto Fields() {
    return std::make_tuple(Field("enabled", &Sample::enabled), Field("count", &Sample::count),
                           Field("mask", &Sample::mask), Field("ratio", &Sample::ratio),
                           Field("name", &Sample::name), Field("_token", &Sample::token),
                           Field("mode", &Sample::mode), Field("ids", &Sample::ids),
                           Field("texts", &Sample::texts), Field("orders", &Sample::orders),
                           Field("when", &Sample::when), Field("Data", &Sample::inner));
  }
  // The reader calls this hook once after filling the object. It is optional, as Inner has none.
  void OnAfterRead() { ++afterReads; }
};

TEST(JsonFieldsTest, WritesDeclaredNamesInOrderWithTheirJsonForms) {
  Sample sample;
  sample.enabled = true;
  sample.count = -5;
  sample.mask = UINT64_MAX;
  sample.ratio = 0.25;
  sample.name = "n\"ame";
  sample.mode = Mode::Auto;
  sample.ids = {3, 1};
  sample.texts = {"a"};
  sample.orders["z"] = "1";
  sample.orders["a"] = "2";
  // The fraction counts units of 100 ns, so 1'230'000 is 0.123 s and is written ".123" without
  // trailing zeros. The offset is in minutes: 540 becomes "+09:00".
  sample.when = DateTime::FromParts(2024, 2, 29, 13, 5, 9, 1'230'000, DateTimeKind::Local, 9 * 60);
  sample.inner.volume = 0.1f;
  EXPECT_EQ(ToJsonText(sample),
            R"({"enabled":true,"count":-5,"mask":18446744073709551615,"ratio":0.25,"name":"n\"ame",)"
            R"("_token":null,"mode":7,"ids":[3,1],"texts":["a"],"orders":{"z":"1","a":"2"},)"
            R"("when":"2024-02-29T13:05:09.123+09:00","Data":{"_volume":0.1,"_flag":3}})");
}

TEST(JsonFieldsTest, RoundTripsEveryMemberKind) {
  Sample sample;
  sample.enabled = true;
  sample.count = INT32_MIN;
  // A double cannot hold 2^63 + 5 exactly, so reading or writing the mask through one would lose
  // the 5.
  sample.mask = (std::uint64_t{1} << 63) | 5;
  sample.ratio = 1.0 / 3.0;
  sample.token = "t";
  sample.mode = Mode::Off;
  sample.ids = {1, 2, 3};
  sample.texts = {"", "\xE3\x81\x82"};
  sample.orders["p2"] = "x";
  sample.orders["p1"] = "y";
  // One unit short of a full second, so all seven fraction digits have to survive.
  sample.when = DateTime::FromParts(1999, 12, 31, 23, 59, 59, 9'999'999, DateTimeKind::Utc);
  sample.inner.volume = 0.7f;
  sample.inner.flag = 1;

  Sample read;
  ASSERT_TRUE(FillFromJsonText(ToJsonText(sample), read));
  EXPECT_EQ(read.enabled, sample.enabled);
  EXPECT_EQ(read.count, sample.count);
  EXPECT_EQ(read.mask, sample.mask);
  EXPECT_EQ(read.ratio, sample.ratio);
  EXPECT_EQ(read.token, sample.token);
  EXPECT_EQ(read.mode, sample.mode);
  EXPECT_EQ(read.ids, sample.ids);
  EXPECT_EQ(read.texts, sample.texts);
  EXPECT_EQ(read.orders, sample.orders);
  EXPECT_EQ(read.when, sample.when);
  EXPECT_EQ(read.inner.volume, sample.inner.volume);
  EXPECT_EQ(read.inner.flag, sample.inner.flag);
  EXPECT_EQ(read.afterReads, 1);
}

TEST(JsonFieldsTest, IgnoresUnknownMembersAndKeepsDefaultsOfMissingOnes) {
  Sample read;
  // Filled beforehand to show that an array missing from the text is left alone and not emptied.
  read.ids = {9};
  ASSERT_TRUE(FillFromJsonText(R"({"unknown":[1,{"x":2}],"Data":{"_flag":0,"more":true},"count":4})", read));
  EXPECT_EQ(read.count, 4);
  EXPECT_EQ(read.name, "default");
  EXPECT_EQ(read.mode, Mode::On);
  EXPECT_EQ(read.ids, std::vector<std::int32_t>{9});
  EXPECT_EQ(read.inner.volume, 0.5f);  // filled in place: the missing member keeps its value
  EXPECT_EQ(read.inner.flag, 0);
}

TEST(JsonFieldsTest, NullRules) {
  Sample read;
  read.token = "old";
  read.ids = {1};
  // Null empties an optional or an array and leaves a nested record as it was. For a string,
  // number, bool or enum it makes the whole read fail, as the loop below checks.
  ASSERT_TRUE(FillFromJsonText(R"({"_token":null,"ids":null,"when":null,"Data":null})", read));
  EXPECT_FALSE(read.token);
  EXPECT_TRUE(read.ids.empty());
  EXPECT_FALSE(read.when);
  EXPECT_EQ(read.inner.flag, 3);
  for (const char* text : {R"({"name":null})", R"({"count":null})", R"({"enabled":null})", R"({"mode":null})"}) {
    Sample other;
    EXPECT_FALSE(FillFromJsonText(text, other)) << text;
  }
}

TEST(JsonFieldsTest, RejectsValuesThatDoNotFit) {
  // The first two values lie one step outside the 32-bit range. The others show that kinds are not
  // converted into each other and that one bad element or nested member fails the whole read.
  const char* cases[] = {
      R"({"count":2147483648})",  R"({"count":-2147483649})", R"({"count":1.5})",
      R"({"count":"1"})",         R"({"mask":-1})",           R"({"enabled":1})",
      R"({"name":5})",            R"({"ids":[1,"2"]})",       R"({"ids":{}})",
      R"({"orders":{"a":1}})",    R"({"when":"yesterday"})",  R"({"mode":"On"})",
      R"({"Data":{"_volume":"loud"}})", R"({"ratio":true})",
  };
  for (const char* text : cases) {
    Sample read;
    EXPECT_FALSE(FillFromJsonText(text, read)) << text;
  }
}

TEST(JsonFieldsTest, OnlyJsonObjectsAreRecords) {
  for (const char* text : {"", "null", "[]", "3", "\"x\"", "{", "{\"count\":1}x", "{'count':1}"}) {
    Sample read;
    EXPECT_FALSE(FillFromJsonText(text, read)) << text;
  }
  Sample read;
  EXPECT_TRUE(FillFromJsonText(" {} ", read));
}

TEST(JsonFieldsTest, FloatsUseTheirShortestForm) {
  struct Floats {
    float f = 0;
    static constexpr auto Fields() { return std::make_tuple(Field("f", &Floats::f)); }
  };
  // Whole numbers keep ".0", and 0.1f is written as 0.1, not with the extra digits it would show
  // as a double.
  const std::pair<float, std::string> cases[] = {
      {0.1f, R"({"f":0.1})"}, {1.0f, R"({"f":1.0})"}, {0.3f, R"({"f":0.3})"}, {16777216.0f, R"({"f":16777216.0})"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(ToJsonText(Floats{value}), text);
    Floats read;
    ASSERT_TRUE(FillFromJsonText(text, read));
    EXPECT_EQ(read.f, value);
  }
  // JSON has no number for NaN, so this checks only that whatever is written reads back as NaN.
  Floats nan{std::numeric_limits<float>::quiet_NaN()};
  Floats read;
  ASSERT_TRUE(FillFromJsonText(ToJsonText(nan), read));
  EXPECT_TRUE(std::isnan(read.f));
  ASSERT_TRUE(FillFromJsonText(R"({"f":3})", read));
  EXPECT_EQ(read.f, 3.0f);
}

// Switches the C library's numbers to a decimal comma while it lives: an installed locale
// if there is one, else one built from the system's locale sources in a temporary folder.
class CommaDecimalLocale {
 public:
  // A null name only queries the locale. The result is copied because a later setlocale call may
  // overwrite the C library's buffer.
  CommaDecimalLocale() : previous_(std::setlocale(LC_NUMERIC, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
      if (Use(name)) return;
    }
    // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds the
    // real folder name.
    std::string pattern = (std::filesystem::temp_directory_path() / "comma-locale-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return;
    folder_ = pattern;
    std::ofstream(folder_ + "/comma") << "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\n"
                                         "grouping 3;3\nEND LC_NUMERIC\n";
    const std::string build = "localedef -c -i '" + folder_ + "/comma' -f UTF-8 '" + folder_ +
                              "/comma.UTF-8' >/dev/null 2>&1";
    // Only a failure to start the command stops here. The exit status of localedef is not looked
    // at, since Use below decides whether the locale works.
    if (std::system(build.c_str()) == -1) return;
    if (const char* path = std::getenv("LOCPATH")) previousPath_ = path;
    ::setenv("LOCPATH", folder_.c_str(), 1);
    Use("comma.UTF-8");
  }
  ~CommaDecimalLocale() {
    std::setlocale(LC_NUMERIC, previous_.c_str());
    if (!folder_.empty()) {
      if (previousPath_) {
        ::setenv("LOCPATH", previousPath_->c_str(), 1);
      } else {
        ::unsetenv("LOCPATH");
      }
      // With an error code, remove_all reports a failure there instead of throwing from a
      // destructor.
      std::error_code error;
      std::filesystem::remove_all(folder_, error);
    }
  }
  bool active() const { return active_; }

 private:
  bool Use(const char* name) {
    // That setlocale succeeds only proves that the locale exists, so the decimal point is checked
    // as well.
    active_ = std::setlocale(LC_NUMERIC, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",";
    return active_;
  }

  std::string previous_;
  std::string folder_;
  std::optional<std::string> previousPath_;
  bool active_ = false;
};

TEST(JsonFieldsTest, NumbersDoNotFollowTheCLocale) {
  CommaDecimalLocale comma;
  if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  Sample sample;
  sample.ratio = 0.25;
  sample.inner.volume = 0.1f;
  const std::string text = ToJsonText(sample);
  // Number code that follows the locale would write 0,25 here, and on reading would stop at the
  // point and give 0.
  EXPECT_NE(text.find(R"("ratio":0.25,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("_volume":0.1,)"), std::string::npos) << text;
  Sample read;
  ASSERT_TRUE(FillFromJsonText(text, read));
  EXPECT_EQ(read.ratio, 0.25);
  EXPECT_EQ(read.inner.volume, 0.1f);
}

TEST(JsonFieldsTest, MapsKeepTheTextsOrder) {
  Sample read;
  // Sorted keys would come out as a, b, c.
  ASSERT_TRUE(FillFromJsonText(R"({"orders":{"b":"1","a":"2","c":"3"}})", read));
  std::vector<std::string> keys;
  for (const auto& [key, value] : read.orders) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"b", "a", "c"}));
}

}  // namespace
}  // namespace platform
