#pragma once

namespace foundation {

// Placeholder of the measuring tools; it launches nothing.
class StopWatchLauncher {};

}  // namespace foundation
