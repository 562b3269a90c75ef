#include "battle/presentation/PerformanceSettings.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(PerformanceSettings);

}  // namespace Battle::Presentation
