/*
 * Passes the game's tracking calls on to the attribution service. Initialize starts the service
 * and stores the payment token, which the long SendPayment sends, so it has to run before a
 * payment. The product overload goes through UtilForStorePurchase, which reads the product and
 * calls back into the long overload.
 */
#include "app/tracking/TrackingAttribution.h"

#include "app/tracking/UtilForStorePurchase.h"
#include "engine/SceneObject.h"
#include "platform/devices/DeviceServices.h"

namespace TrackingAds {

using platform::devices::IAttributionService;

void TrackingAttribution::Initialize(const InitializeParameter& parameter) {
  engine::SceneObject* host = engine::SceneObject::Create(IAttributionService::kHostObjectName);
  // Keeps the host object alive when another scene is loaded.
  engine::DontDestroyOnLoad(host);
  IAttributionService::Config config;
  config.appToken = parameter.appToken;
  config.environment = parameter.isSandbox ? IAttributionService::Environment::Sandbox
                                           : IAttributionService::Environment::Production;
  config.logLevel = parameter.verboseLog ? IAttributionService::LogLevel::Verbose : IAttributionService::LogLevel::Suppress;
  platform::devices::DeviceServices::Attribution().Start(config);
  eventPayment = parameter.eventPayment;
}

void TrackingAttribution::SendEvent(const std::string& eventID) {
  // An ordinary event carries no revenue and an empty transaction id.
  platform::devices::DeviceServices::Attribution().TrackEvent({eventID, std::nullopt, ""});
}

void TrackingAttribution::SendPayment(const platform::devices::StoreProduct& product) {
  app::UtilForStorePurchase::CallSendPayment(*this, product);
}

void TrackingAttribution::SendPayment(const std::string& /*productID*/, std::int32_t /*num*/, double unitPrice,
                                      const std::string& currencyCode, const std::string& transactionID) {
  platform::devices::DeviceServices::Attribution().TrackEvent(
      {eventPayment, IAttributionService::Revenue{unitPrice, currencyCode}, transactionID});
}

}  // namespace TrackingAds
