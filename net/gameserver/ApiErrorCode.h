/*
 * Names the numeric codes a server reply can carry; because the underlying type is fixed at 32
 * bits, a code without a name here can still be held and compared.
 */
#pragma once
#include <cstdint>

namespace Ostrel::Network {

// Error codes of the reply envelope.
enum class ApiErrorCode : std::int32_t {
  NotSupportedVersionError = 10130001,
  OldAppVersion = 10130002,
  UnknownVersion = 10130003,
  UnsetAssetVersion = 10130004,
  OldAssetVersion = 10130005,
  TooLargeTimeGap = 10130101,
  DataNotFound = 15000200,
  Maintenance = 10900100,
  MaintenancePartial = 10900300,
  SuspendedAccount = 10020800,
  NotResultMission = 10080103,
  EndOrderMission = 10080106,
  SearchedNoUser = 10060301,
  SearchedTutorialUser = 10060302,
};

}  // namespace Ostrel::Network
