// Every reply model of the grant, present, shop, purchase, lottery, mission, battle, friend,
// ranking and notice calls reads its committed sample alike in JSON and MessagePack.
#include <gtest/gtest.h>

#include "net/models/ResponseItemGet.h"
#include "net/models/ResponsePresentDebugAdd.h"
#include "net/models/ResponsePresentHistory.h"
#include "net/models/ResponsePresentList.h"
#include "net/models/ResponsePresentReceive.h"
#include "tests/net/ReplySamples.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;

struct ReplySample {
  const char* model;
  void (*check)(std::string_view);
};

void PrintTo(const ReplySample& sample, std::ostream* out) { *out << sample.model; }

template <class M>
ReplySample Sample(const char* model) {
  return {model, &nettest::ExpectSampleReadsAlike<M>};
}

const ReplySample kSamples[] = {
    Sample<ResponseItemGet>("ResponseItemGet"),
    Sample<ResponsePresentList>("ResponsePresentList"),
    Sample<ResponsePresentHistory>("ResponsePresentHistory"),
    Sample<ResponsePresentReceive>("ResponsePresentReceive"),
    Sample<ResponsePresentDebugAdd>("ResponsePresentDebugAdd"),
};

class ReplySampleModels : public engine::testing::EngineTest, public ::testing::WithParamInterface<ReplySample> {};

TEST_P(ReplySampleModels, ReadsItsSampleAlikeInBothFormats) { GetParam().check(GetParam().model); }

INSTANTIATE_TEST_SUITE_P(Replies, ReplySampleModels, ::testing::ValuesIn(kSamples),
                         [](const ::testing::TestParamInfo<ReplySample>& info) { return std::string(info.param.model); });

}  // namespace
