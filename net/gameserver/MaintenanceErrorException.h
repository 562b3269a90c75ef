#pragma once
#include <any>
#include <cstdint>
#include <memory>

#include "net/apicore/exception/ServerException.h"
#include "net/models/EntityMaintenance.h"

namespace Ostrel::Network::Exceptions {

// A maintenance code outside the version check, with its window when the reply had one.
class MaintenanceErrorException : public ApiCore::Exception::ServerException {
 public:
  // `maintenance` holds a std::shared_ptr<EntityMaintenance>; anything else is stored as none.
  MaintenanceErrorException(const ApiCore::IApi& call, const std::string& message, std::int32_t errorCode,
                            const std::any& maintenance, std::exception_ptr inner = nullptr)
      : ServerException(call, message, std::move(inner)), error_code(errorCode), maintenance(Take(maintenance)) {}
  MaintenanceErrorException(const ApiCore::IApi& call, const std::string& message, std::int32_t errorCode,
                            std::shared_ptr<Models::EntityMaintenance> window)
      : ServerException(call, message), error_code(errorCode), maintenance(std::move(window)) {}

  std::int32_t error_code;
  std::shared_ptr<Models::EntityMaintenance> maintenance;

 private:
  static std::shared_ptr<Models::EntityMaintenance> Take(const std::any& value) {
    const auto* model = std::any_cast<std::shared_ptr<Models::EntityMaintenance>>(&value);
    return model ? *model : nullptr;
  }
};

}  // namespace Ostrel::Network::Exceptions
