#pragma once
// The committed sample replies: tests/net/replies/<Model>.json, one envelope per reply model,
// and its MessagePack twin <Model>.mpac made from it by json2msgpack. A twin is made again only
// on purpose (cmake --build <tree> --target regenerate_replies); a twin that no longer matches
// its JSON fails ReplySampleTwins.
//
// A sample reads alike when the model read from the JSON and the one read from the twin write
// back the same, and what they write back holds every value of the sample under the same key:
// a sample key without a field, or a field that lost its value, shows as a difference.
#include <gtest/gtest.h>

#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/apicore/ApiModel.h"
#include "net/apicore/ModelType.h"
#include "net/apicore/converters/JsonConverter.h"
#include "net/gameserver/CustomMsgPackConverter.h"
#include "net/models/CommonResponse.h"
#include "platform/DateTime.h"
#include "platform/Fields.h"
#include "tests/net/TestCalls.h"

namespace nettest {

enum class SampleFormat { Json, MsgPack };

std::string ReplySampleFolder();
// The bytes of one sample (empty when the file is missing).
ApiCore::Bytes ReplySampleBytes(std::string_view model, SampleFormat format);

// Where a written-back model loses or changes what the sample says; empty when it holds it all.
std::vector<std::string> SampleDifferences(const nlohmann::ordered_json& sample, const nlohmann::ordered_json& written);

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// Every wire field of a model and of the records in it, as JSON (date-times as ISO 8601 text).
template <class T>
nlohmann::ordered_json ModelJson(const T& value) {
  if constexpr (IsSharedPtr<T>::value) {
    return value ? ModelJson(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (platform::IsOptional<T>::value) {
    return value ? ModelJson(*value) : nlohmann::ordered_json(nullptr);
  } else if constexpr (platform::IsVector<T>::value) {
    auto out = nlohmann::ordered_json::array();
    for (const auto& item : value) out.push_back(ModelJson(item));
    return out;
  } else if constexpr (std::same_as<T, platform::DateTime>) {
    return value.ToIso8601();
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::same_as<T, nlohmann::ordered_json>) {
    return value;
  } else if constexpr (platform::Described<T>) {
    auto out = nlohmann::ordered_json::object();
    platform::ForEachField<T>([&](const auto& field) { out[std::string(field.name)] = ModelJson(field.Get(value)); });
    return out;
  } else {
    return nlohmann::ordered_json(value);
  }
}

// Reads one sample into the envelope of the model through the client's own converters.
template <class M>
std::shared_ptr<Ostrel::Network::Models::CommonResponse<M>> ReadSample(std::string_view model, SampleFormat format) {
  using Envelope = Ostrel::Network::Models::CommonResponse<M>;
  const auto bytes = ReplySampleBytes(model, format);
  if (bytes.empty()) return nullptr;
  Status call;
  const auto& type = ApiCore::ModelType::Of<Envelope>();
  if (format == SampleFormat::Json) {
    ApiCore::Converters::JsonConverter json;
    return json.DeserializeObject(call, bytes, type).template As<Envelope>();
  }
  Ostrel::Network::Converters::CustomMsgPackConverter msgpack;
  return msgpack.DeserializeObject(call, bytes, type).template As<Envelope>();
}

template <class M>
void ExpectSampleReadsAlike(std::string_view model) {
  SCOPED_TRACE(std::string(model));
  const auto text = ReplySampleBytes(model, SampleFormat::Json);
  ASSERT_FALSE(text.empty()) << "no sample " << model << ".json";
  const auto sample = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  ASSERT_TRUE(sample.is_object()) << "the sample is no JSON object";
  ASSERT_TRUE(sample.contains("message") && sample["message"].is_object()) << "the sample carries no message";

  const auto fromJson = ReadSample<M>(model, SampleFormat::Json);
  const auto fromMsgPack = ReadSample<M>(model, SampleFormat::MsgPack);
  ASSERT_TRUE(fromJson && fromJson->message);
  ASSERT_TRUE(fromMsgPack && fromMsgPack->message);
  const auto written = ModelJson(*fromJson);
  for (const auto& difference : SampleDifferences(sample, written)) ADD_FAILURE() << difference;
  EXPECT_EQ(ModelJson(*fromMsgPack).dump(), written.dump()) << "both formats read the same";
}

// One row of a table of reply models and their samples; a table given to RegisterSamples
// claims its samples, and a committed sample no table claims fails ReplySampleTwins.
struct ReplySample {
  const char* model;
  void (*check)(std::string_view);
};

inline void PrintTo(const ReplySample& sample, std::ostream* out) { *out << sample.model; }

template <class M>
ReplySample Sample(const char* model) {
  return {model, &ExpectSampleReadsAlike<M>};
}

std::vector<ReplySample> RegisterSamples(std::vector<ReplySample> table);
// The models of every registered table.
std::vector<std::string> ClaimedSamples();

}  // namespace nettest
