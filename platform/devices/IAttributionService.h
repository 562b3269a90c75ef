#pragma once
#include <optional>
#include <string>

namespace platform::devices {

// The install and purchase attribution service's SDK.
class IAttributionService {
 public:
  // The name of the scene object that carries the SDK's component.
  static constexpr const char* kHostObjectName = "AttributionTracker";

  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Suppress };

  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    LogLevel logLevel = LogLevel::Suppress;
  };

  struct Revenue {
    double amount = 0;
    std::string currencyCode;
    friend bool operator==(const Revenue&, const Revenue&) = default;
  };

  struct Event {
    std::string token;
    std::optional<Revenue> revenue;
    std::string transactionId;
    friend bool operator==(const Event&, const Event&) = default;
  };

  virtual ~IAttributionService() = default;
  virtual void Start(const Config& config) = 0;
  virtual void TrackEvent(const Event& event) = 0;
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace platform::devices
