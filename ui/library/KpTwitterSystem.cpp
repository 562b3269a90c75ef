/*
 * Loads the consumer key and secret from the deployment settings and uses them to fetch an
 * authorisation address. Initialize has to run before RegistAccount, which fails at once while
 * either credential is empty; that is also how a disabled feature refuses.
 */
#include "ui/library/KpTwitterSystem.h"

#include <memory>

#include "app/DeploymentSettings.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "ui/library/KpTwitterOAuth.h"

namespace Kp {
namespace {

constexpr const char* kSection = "SocialSignIn";

}  // namespace

bool KpTwitterSystem::IsEnabled() {
  auto section = app::DeploymentSettings::Section(kSection);
  if (!section) return false;
  auto enabled = section->find("enabled");
  // Only a boolean true counts; the string "true" or a number leaves the feature off.
  return enabled != section->end() && enabled->is_boolean() && enabled->get<bool>();
}

engine::Routine KpTwitterSystem::Initialize() {
  mConsumerKey.clear();
  mConsumerSecret.clear();
  if (IsEnabled()) {
    mConsumerKey = app::DeploymentSettings::Text(kSection, "consumerKey");
    mConsumerSecret = app::DeploymentSettings::Text(kSection, "consumerSecret");
  }
  co_await engine::WaitForNextFrame{};
}

engine::Routine KpTwitterSystem::RegistAccount() {
  ErrorMessage.clear();
  if (mConsumerKey.empty() || mConsumerSecret.empty()) {
    ErrorMessage = kFailureMessage;
    co_return;
  }
  auto oauth = std::make_unique<KpTwitterOAuth>();
  oauth->Initialize(mConsumerKey, mConsumerSecret, this);
  co_await oauth->GenerateRequestToken();
  const std::string address = oauth->GetAuthorizeURL();
  if (address.empty()) {
    // ReturnData keeps its earlier value here, so IsError() must be asked first.
    ErrorMessage = kFailureMessage;
  } else {
    ReturnData = address;
  }
}

ENGINE_REGISTER_TYPE(KpTwitterSystem);

}  // namespace Kp
