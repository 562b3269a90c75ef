#pragma once

namespace foundation {

// Inspector annotation: shows an observable-value field without letting it be edited.
class ReadOnlyObservablePropertyAttribute {};

}  // namespace foundation
