#pragma once

namespace foundation {

// Inspector annotation: shows a field without letting it be edited.
class ReadOnlyAttribute {};

}  // namespace foundation
