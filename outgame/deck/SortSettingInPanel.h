#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "outgame/deck/SortCacheData.h"

namespace OutGame {

// The settings the sort dialog edits: copies of one list kind's remembered settings, shared by
// both panels and stored only when the player decides or resets.
struct SortSettingCasheData {
  SortSettingCasheData(std::shared_ptr<FilterCacheData> filter, std::shared_ptr<SortCacheData> sort,
                       FilterDefine::FilterGroup group)
      : Filter(std::move(filter)), Sort(std::move(sort)), CurrentFilterGroup(group) {}
  std::shared_ptr<FilterCacheData> Filter;
  std::shared_ptr<SortCacheData> Sort;
  FilterDefine::FilterGroup CurrentFilterGroup;
};

// Base of the dialog's panels over the settings they edit.
template <class T>
class SortSettingInPanel : public engine::Behaviour {
 public:
  const std::shared_ptr<T>& CasheData() const { return CasheData_; }
  void Construct(std::shared_ptr<T> settings) {
    CasheData_ = std::move(settings);
    Construct();
  }
  virtual void Construct() = 0;

  static void DescribeFields(auto&) {}

 protected:
  std::shared_ptr<T> CasheData_;
};

}  // namespace OutGame
