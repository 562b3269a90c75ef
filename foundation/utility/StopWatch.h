#pragma once

namespace Utility::Measurement {

// Placeholder of the measuring tools; it measures nothing.
class StopWatch {};

}  // namespace Utility::Measurement
