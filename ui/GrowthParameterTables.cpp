/*
 * Serves the growth tables straight from the loaded parameter asset. The getters share one helper
 * that looks the asset up again on each call, so an instance installed before loading starts to
 * return real tables without being replaced.
 */
#include "ui/GrowthParameterTables.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "data/master/MistressParameterUtility.h"

namespace ui {

namespace {

// The vector is static because callers get a reference that has to outlive the call.
const std::vector<int32_t>& Empty() {
  static const std::vector<int32_t> empty;
  return empty;
}

template <class Member>
const std::vector<int32_t>& Table(Member member) {
  // The member pointer picks the table, and the result refers to the asset's own vector, not to a
  // copy.
  const Ostrel::Param::MistressParameter* param = Ostrel::Param::MistressParameterUtility::param();
  return param ? param->*member : Empty();
}

}  // namespace

using Ostrel::Param::MistressParameter;

const std::vector<int32_t>& GrowthParameterTables::characterLevelLimitTable() const {
  return Table(&MistressParameter::characterLevelLimitTable);
}
const std::vector<int32_t>& GrowthParameterTables::characterLevelLimitIncreasingTable() const {
  return Table(&MistressParameter::characterLevelLimitIncreasingTable);
}
const std::vector<int32_t>& GrowthParameterTables::soulbrandLevelLimitTable() const {
  return Table(&MistressParameter::soulbrandLevelLimitTable);
}
const std::vector<int32_t>& GrowthParameterTables::soulbrandLevelLimitIncreasingTable() const {
  return Table(&MistressParameter::soulbrandLevelLimitIncreasingTable);
}

void GrowthParameterTables::Install() {
  app::ServiceSlot<IGrowthParameterTables>::Set(std::make_shared<GrowthParameterTables>());
}

}  // namespace ui
