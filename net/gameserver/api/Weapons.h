#pragma once
// The game server's weapons calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseStorageExtract.h"
#include "net/models/ResponseStorageWeaponList.h"
#include "net/models/ResponseWeaponCollectionList.h"
#include "net/models/ResponseWeaponGrowLevelUp.h"
#include "net/models/ResponseWeaponLevelUp.h"
#include "net/models/ResponseWeaponLock.h"
#include "net/models/ResponseWeaponSell.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Weapons {

// The request records; each call names its own as `Request`.
namespace Requests {

struct GrowLevelUp {
  std::optional<std::string> weapon_id;
  std::optional<std::string> material_weapon_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("weapon_id", &GrowLevelUp::weapon_id, {ParameterType::Form, "message[weapon_id]"}),
        Parameter("material_weapon_id", &GrowLevelUp::material_weapon_id, {ParameterType::Form, "message[material_weapon_id]"}));
  }
};

struct LevelUp {
  std::optional<std::string> weapon_id;
  std::optional<std::int32_t> use_fc;
  std::optional<std::vector<std::string>> material_weapon_ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("weapon_id", &LevelUp::weapon_id, {ParameterType::Form, "message[weapon_id]"}),
        Parameter("use_fc", &LevelUp::use_fc, {ParameterType::Form, "message[use_fc]"}),
        Parameter("material_weapon_ids", &LevelUp::material_weapon_ids, {ParameterType::Form, "message[material_weapon_ids]"}));
  }
};

struct Lock {
  std::optional<std::vector<std::string>> lock_ids;
  std::optional<std::vector<std::string>> unlock_ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("lock_ids", &Lock::lock_ids, {ParameterType::Form, "message[lock_ids]"}),
        Parameter("unlock_ids", &Lock::unlock_ids, {ParameterType::Form, "message[unlock_ids]"}));
  }
};

struct Sell {
  std::optional<std::vector<std::string>> weapon_ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("weapon_ids", &Sell::weapon_ids, {ParameterType::Form, "message[weapon_ids]"}));
  }
};

struct StorageExtract {
  std::optional<std::vector<std::string>> weapon_ids;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("weapon_ids", &StorageExtract::weapon_ids, {ParameterType::Form, "message[weapon_ids]"}));
  }
};

struct StorageList {
  std::optional<std::int32_t> offset;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("offset", &StorageList::offset, {ParameterType::Form, "message[offset]"}));
  }
};

}  // namespace Requests

class Collections : public ApiCore::Api<Collections, Models::CommonResponse<Models::ResponseWeaponCollectionList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/collections.json"};
  static constexpr std::string_view OwnFilter = "";
  Collections() = default;
};

class GrowLevelUp : public ApiCore::Api<GrowLevelUp, Requests::GrowLevelUp, Models::CommonResponse<Models::ResponseWeaponGrowLevelUp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/grow_level_up.json"};
  static constexpr std::string_view OwnFilter = "WeaponGrowLevelUpFilter";
  using Request = Requests::GrowLevelUp;
  explicit GrowLevelUp(Request request) : Api(std::move(request)) {}
};

class LevelUp : public ApiCore::Api<LevelUp, Requests::LevelUp, Models::CommonResponse<Models::ResponseWeaponLevelUp>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/level_up.json"};
  static constexpr std::string_view OwnFilter = "WeaponLevelUpFilter";
  using Request = Requests::LevelUp;
  explicit LevelUp(Request request) : Api(std::move(request)) {}
};

class Lock : public ApiCore::Api<Lock, Requests::Lock, Models::CommonResponse<Models::ResponseWeaponLock>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/lock.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Lock;
  explicit Lock(Request request) : Api(std::move(request)) {}
};

class Sell : public ApiCore::Api<Sell, Requests::Sell, Models::CommonResponse<Models::ResponseWeaponSell>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/sell.json"};
  static constexpr std::string_view OwnFilter = "WeaponSellFilter";
  using Request = Requests::Sell;
  explicit Sell(Request request) : Api(std::move(request)) {}
};

class StorageExtract : public ApiCore::Api<StorageExtract, Requests::StorageExtract, Models::CommonResponse<Models::ResponseStorageExtract>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/storage_extract.json"};
  static constexpr std::string_view OwnFilter = "SoulbrandStorageExtractFilter";
  using Request = Requests::StorageExtract;
  explicit StorageExtract(Request request) : Api(std::move(request)) {}
};

class StorageList : public ApiCore::Api<StorageList, Requests::StorageList, Models::CommonResponse<Models::ResponseStorageWeaponList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/storage_list.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::StorageList;
  explicit StorageList(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Weapons
