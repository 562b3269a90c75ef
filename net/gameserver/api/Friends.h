/*
 * Defines the calls around a player's friends: adding, removing, listing, ranking, searching by id
 * and fetching random users. Add, Remove, Ranking and SearchId wrap a record from Requests, and
 * all the fields of those records are tagged Form. List and RandomUsers send no parameters of
 * their own, so they omit the request type and are default-constructed. Record and call share a
 * name, told apart by the Requests namespace.
 */
#pragma once
// The game server's friends calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseFriendAdd.h"
#include "net/models/ResponseFriendList.h"
#include "net/models/ResponseFriendRandomUsers.h"
#include "net/models/ResponseFriendRanking.h"
#include "net/models/ResponseFriendRemove.h"
#include "net/models/ResponseFriendSearchId.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Friends {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Add {
  // Takes several users in one call. The record keeps three cases apart: no value at all, a list
  // that is present but empty, and a list with ids. A caller with one user still wraps the id in a
  // vector of one.
  std::optional<std::vector<std::string>> user_ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("user_ids", &Add::user_ids, {ParameterType::Form, "message[user_ids]"}));
  }
};

struct Ranking {
  // Neither year nor month falls back to the current date: both stay 0 until the caller sets them,
  // so a ranking for a given month needs both filled in.
  std::int32_t year = 0;
  std::int32_t month = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("year", &Ranking::year, {ParameterType::Form, "message[year]"}),
        Parameter("month", &Ranking::month, {ParameterType::Form, "message[month]"}));
  }
};

// Has the same field and key as Add, yet is a separate type, so a record filled for adding cannot
// be passed to the Remove call by mistake.
struct Remove {
  std::optional<std::vector<std::string>> user_ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("user_ids", &Remove::user_ids, {ParameterType::Form, "message[user_ids]"}));
  }
};

struct SearchId {
  // A single string, not a list as in Add and Remove, so each search looks for one id.
  std::optional<std::string> public_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("public_id", &SearchId::public_id, {ParameterType::Form, "message[public_id]"}));
  }
};

}  // namespace Requests

class Add : public ApiCore::Api<Add, Requests::Add, Models::CommonResponse<Models::ResponseFriendAdd>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/friends/add.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Add;
  explicit Add(Request request) : Api(std::move(request)) {}
};

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseFriendList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/friends/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

// No count or other setting can be passed: the class has only its default constructor and gives
// Api no request type.
class RandomUsers : public ApiCore::Api<RandomUsers, Models::CommonResponse<Models::ResponseFriendRandomUsers>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/friends/random_users.json"};
  static constexpr std::string_view OwnFilter = "";
  RandomUsers() = default;
};

class Ranking : public ApiCore::Api<Ranking, Requests::Ranking, Models::CommonResponse<Models::ResponseFriendRanking>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/friends/ranking.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Ranking;
  explicit Ranking(Request request) : Api(std::move(request)) {}
};

class Remove : public ApiCore::Api<Remove, Requests::Remove, Models::CommonResponse<Models::ResponseFriendRemove>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/friends/remove.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Remove;
  explicit Remove(Request request) : Api(std::move(request)) {}
};

class SearchId : public ApiCore::Api<SearchId, Requests::SearchId, Models::CommonResponse<Models::ResponseFriendSearchId>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/friends/search_id.json"};
  // The one call in this namespace with its own filter, so a change to that filter concerns
  // searches and not the other friend calls.
  static constexpr std::string_view OwnFilter = "FriendSearchFilter";
  using Request = Requests::SearchId;
  explicit SearchId(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Friends
