/*
 * Guards the sample folder and the helpers around it: the first two tests walk the committed
 * files, the last two feed small literals to the converter and the comparison. The claim check
 * relies on the reply tables having registered while the program started, before a test runs.
 * Failures inside the loops are non-fatal, so one run names every file at fault.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/net/ReplySamples.h"
#include "tools/replies/ReplySamples.h"

namespace {

TEST(ReplySampleTwins, EveryJsonSampleHasAnUpToDateMessagePackTwin) {
  std::string error;
  const auto stale = tools::ReplySamples::StaleTwins(nettest::ReplySampleFolder(), &error);
  ASSERT_TRUE(stale) << error;
  for (const auto& file : *stale) {
    ADD_FAILURE() << file << ": twin missing or stale; remake on purpose with --target regenerate_replies";
  }
}

TEST(ReplySampleTwins, EveryCommittedSampleIsReadByItsModel) {
  std::filesystem::path folder(nettest::ReplySampleFolder());
  const auto claimed = nettest::ClaimedSamples();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const auto model = entry.path().stem().string();
    // A count of 0 means no test reads the sample; 2 means its name is listed twice. Both fail.
    EXPECT_EQ(std::count(claimed.begin(), claimed.end(), model), 1) << model << " is claimed by no table, or by several";
  }
}

TEST(ReplySampleTwins, TwinKeepsKeyOrderAndValueKinds) {
  const auto bytes = tools::ReplySamples::JsonToMsgPack(R"({"b": 1, "a": [true, null, "x", -2, 0.5]})", nullptr);
  ASSERT_TRUE(bytes);
  // Parsing into ordered_json keeps b before a; the plain json type would sort the keys and hide a
  // lost order.
  const auto back = nlohmann::ordered_json::from_msgpack(*bytes);
  EXPECT_EQ(back.dump(), R"({"b":1,"a":[true,null,"x",-2,0.5]})");
  std::string error;
  EXPECT_FALSE(tools::ReplySamples::JsonToMsgPack("{\"a\": ", &error));
  EXPECT_FALSE(error.empty());
}

TEST(ReplySampleTwins, DifferencesNameTheKeyThatNoFieldTakesOrThatLostItsValue) {
  using Json = nlohmann::ordered_json;
  const auto sample = Json::parse(R"({"m": {"a": 1, "typo": 2, "list": [1, 2]}})");
  const auto written = Json::parse(R"({"m": {"a": 1.0, "list": [1, 3], "b": 0, "c": "set"}})");
  // Key a passes because 1 equals 1.0, and b passes because an extra 0 is a default, which the
  // extra "set" is not. List items are named by index, so [1, 2] against [1, 3] is reported at
  // list[1].
  EXPECT_EQ(nettest::SampleDifferences(sample, written),
            (std::vector<std::string>{"reply.m.typo: no field takes this key", "reply.m.list[1]: 2 read as 3",
                                      "reply.m.c: set without a key in the sample"}));
  EXPECT_TRUE(nettest::SampleDifferences(sample["m"]["list"], Json::parse("[1, 2]")).empty());
}

}  // namespace
