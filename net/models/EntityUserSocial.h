/*
 * Carries a provider and a uid as a pair of texts, with no after-read step declared here.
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

// The account link of an account transfer.
class EntityUserSocial : public WireModel<EntityUserSocial> {
 public:
  std::string provider;
  // Read it together with provider, which tells whose uid this is.
  std::string uid;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("provider", &EntityUserSocial::provider),
        platform::Field("uid", &EntityUserSocial::uid));
  }
};

}  // namespace Ostrel::Network::Models
