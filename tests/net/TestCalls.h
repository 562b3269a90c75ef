#pragma once
// Call declarations the framework tests use, written as the game's calls are.
#include <optional>
#include <string>
#include <vector>

#include "net/apicore/Api.h"
#include "net/models/CommonResponse.h"
#include "net/models/WireModel.h"

namespace nettest {

using ApiCore::Parameter;
using ApiCore::ParameterType;
using Ostrel::Network::Models::CommonResponse;

class TestReply : public Ostrel::Network::Models::WireModel<TestReply> {
 public:
  int32_t value = 0;
  std::string name;
  static constexpr auto Fields() {
    return ModelFields(platform::Field("value", &TestReply::value), platform::Field("name", &TestReply::name));
  }
};

struct SellRequest {
  std::optional<std::vector<std::string>> weapon_ids;
  std::optional<int32_t> use_fc;
  static auto Parameters() {
    return std::make_tuple(Parameter("weapon_ids", &SellRequest::weapon_ids, {ParameterType::Form, "message[weapon_ids]"}),
                           Parameter("use_fc", &SellRequest::use_fc, {ParameterType::Form, "message[use_fc]"}));
  }
};

class Sell : public ApiCore::Api<Sell, SellRequest, CommonResponse<TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/sell.json"};
  using Api::Api;
};

// A call without request data.
class Status : public ApiCore::Api<Status, CommonResponse<TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/status.json"};
};

struct BootRequest {
  std::string user_id;
  int32_t type = 0;
  static auto Parameters() {
    return std::make_tuple(Parameter("user_id", &BootRequest::user_id, {ParameterType::Form, "message[user_id]"}),
                           Parameter("type", &BootRequest::type, {ParameterType::Form, "message[type]"}));
  }
};

// A call whose reply is the bare envelope.
class Boot : public ApiCore::Api<Boot, BootRequest, CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/actions/boot.json"};
  using Api::Api;
};

struct ItemsRequest {
  std::optional<std::vector<int32_t>> ids;
  std::string token;
  static auto Parameters() {
    return std::make_tuple(Parameter("ids", &ItemsRequest::ids, {ParameterType::Query, "message[ids]"}),
                           Parameter("token", &ItemsRequest::token, {ParameterType::Header, "X-Call-Token"}));
  }
};

class Items : public ApiCore::Api<Items, ItemsRequest, CommonResponse<TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/items/get.json"};
  using Api::Api;
};

struct DeckRequest {
  int32_t id = 0;
  static auto Parameters() { return std::make_tuple(Parameter("id", &DeckRequest::id, {ParameterType::Path})); }
};

class DeckDetail : public ApiCore::Api<DeckDetail, DeckRequest, CommonResponse<TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/decks/{id}/detail.json"};
  using Api::Api;
};

class Fetch : public ApiCore::Api<Fetch, CommonResponse<TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/files/info.json", "GET"};
};

class Upload : public ApiCore::Api<Upload, CommonResponse<TestReply>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/files/upload.json", "PUT"};
};

}  // namespace nettest
