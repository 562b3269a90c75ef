#pragma once
#include <memory>
#include <string>
#include <tuple>

#include "net/apicore/NetworkModel.h"
#include "net/services/NetServices.h"
#include "platform/Fields.h"

namespace Ostrel::Network::Models {

// Base of the game server's models (all but the envelope): every one begins with the server's
// error text for the call.
template <class T>
class WireModel : public ApiCore::NetworkModel<T> {
 public:
  std::string error_message;

 protected:
  // The model's wire fields: error_message, then the given ones.
  template <class... F>
  static constexpr auto ModelFields(F... fields) {
    return std::make_tuple(platform::Field("error_message", &WireModel::error_message), fields...);
  }

  // The after-read step of the player's own records: while caching of the type is on, the
  // record goes into the signed-in player's state.
  void RefreshPlayerState() {
    if (!ApiCore::NetworkModel<T>::Caching()) return;
    auto* utility = Services::NetServices::EntityUtility();
    if (!utility) return;
    if (auto self = this->Self()) utility->Refresh(self);
  }
};

}  // namespace Ostrel::Network::Models
