/*
 * Turns a maintenance reply into the dialog that leads back to the title, and declines other
 * server exceptions by returning false, so that a later handler can take them.
 */
#include "net/gameserver/AnyServerExceptionHandler.h"

#include "engine/Debug.h"
#include "net/gameserver/ApiUtility.h"
#include "net/gameserver/MaintenanceErrorException.h"
#include "net/gameserver/MaintenanceMessage.h"

namespace Ostrel::Network::ExceptionHandlers {

bool AnyServerExceptionHandler::HandleException(const ApiCore::Exception::ServerException& exception) {
  const auto* maintenance = dynamic_cast<const Exceptions::MaintenanceErrorException*>(&exception);
  if (!maintenance) return false;
  // An exception without maintenance details still counts as handled; the dialog then uses the
  // text for its error code.
  if (!maintenance->maintenance) {
    engine::Debug::LogWarning("MaintenanceErrorException.maintenance == null");
    ApiUtility::GotoTitleByError(maintenance->error_code);
    return true;
  }
  ApiUtility::GotoTitleByError(maintenance->maintenance->title, MaintenanceMessage::Format(*maintenance->maintenance),
                               kMaintenanceFontSize);
  return true;
}

}  // namespace Ostrel::Network::ExceptionHandlers
