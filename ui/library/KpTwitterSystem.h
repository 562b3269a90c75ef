#pragma once
#include <string>

#include "ui/library/KpComponentSingleton.h"

namespace Kp {

// Signs in to the social network up to the authorisation address. Off unless the deployment
// settings enable it ("SocialSignIn": "enabled", "consumerKey", "consumerSecret"); the key and
// secret are never logged or shown.
class KpTwitterSystem : public KpComponentSingleton<KpTwitterSystem> {
 public:
  static constexpr const char* kFailureMessage = "Failure Generate Request Token";


  // Reads the consumer key and secret (empty while the feature is off), waits one frame.
  engine::Routine Initialize();
  // A new attempt: ReturnData gets the authorisation address, or ErrorMessage the failure.
  engine::Routine RegistAccount();
  bool IsError() const { return !ErrorMessage.empty(); }
  static bool IsEnabled();

  std::string ReturnData;
  std::string ErrorMessage;
  std::string mConsumerKey;
  std::string mConsumerSecret;
};

}  // namespace Kp
