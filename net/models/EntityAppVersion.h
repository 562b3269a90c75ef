/*
 * Carries one version record as plain data: three integer codes, then the versions and addresses
 * as text. It does no checking or comparing itself; Fields() only ties each member to its wire
 * name.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One application version record of the version check.
class EntityAppVersion : public WireModel<EntityAppVersion> {
 public:
  std::int32_t proto_ver = 0;
  std::int32_t platform_type = 0;
  std::int32_t state = 0;
  // Versions are kept as text, and text order is not version order: "1.10" sorts before "1.9".
  // Compare the numeric parts when the order matters.
  std::string app_ver;
  std::string api_url;  // the game-server address used from then on
  std::string api_ver;
  std::string asset_url;
  std::string asset_ver;  // also sent as the common form value asset_ver
  std::string document_url;
  std::string help_ver;
  std::string tos_url;
  std::string privacy_url;
  std::string update_url;

  // The names on the left belong to the wire format, so a member can be renamed here but its
  // string has to stay.
  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("proto_ver", &EntityAppVersion::proto_ver),
        platform::Field("platform_type", &EntityAppVersion::platform_type),
        platform::Field("state", &EntityAppVersion::state),
        platform::Field("app_ver", &EntityAppVersion::app_ver),
        platform::Field("api_url", &EntityAppVersion::api_url),
        platform::Field("api_ver", &EntityAppVersion::api_ver),
        platform::Field("asset_url", &EntityAppVersion::asset_url),
        platform::Field("asset_ver", &EntityAppVersion::asset_ver),
        platform::Field("document_url", &EntityAppVersion::document_url),
        platform::Field("help_ver", &EntityAppVersion::help_ver),
        platform::Field("tos_url", &EntityAppVersion::tos_url),
        platform::Field("privacy_url", &EntityAppVersion::privacy_url),
        platform::Field("update_url", &EntityAppVersion::update_url));
  }
};

}  // namespace Ostrel::Network::Models
