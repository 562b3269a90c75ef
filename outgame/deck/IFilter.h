#pragma once
// The filter base of every filter category: a new list without the entries that have the
// category's value, in input order; the empty filter hands its input back.
#include <memory>
#include <string>
#include <vector>

namespace OutGame {

template <class Record>
class IFilter {
 public:
  using List = std::vector<std::shared_ptr<Record>>;
  virtual ~IFilter() = default;
  virtual List Filiter(List list) const = 0;
};

// Drops the entries for which Matches holds.
template <class Record, bool (*Matches)(const Record&)>
class DropFilter : public IFilter<Record> {
 public:
  using List = typename IFilter<Record>::List;
  List Filiter(List list) const override {
    List kept;
    kept.reserve(list.size());
    for (auto& entry : list)
      if (!entry || !Matches(*entry)) kept.push_back(std::move(entry));
    return kept;
  }
};

template <class Record>
class PassFilter : public IFilter<Record> {
 public:
  using List = typename IFilter<Record>::List;
  List Filiter(List list) const override { return list; }
};

}  // namespace OutGame
