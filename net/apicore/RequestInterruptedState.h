#pragma once

namespace ApiCore {

// Set on a call by the exception handlers: hold it for a dialog, cancel it or send it again.
enum class RequestInterruptedState { Normal = 0, Interrupted = 1, Cancel = 2, Retry = 3 };

}  // namespace ApiCore
