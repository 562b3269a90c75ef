#pragma once
// Memoised functions of a non-negative index: an array of computed values when the size is
// known, else a map.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace sequencer {

template <class T>
class RecurrenceRelation {
 public:
  explicit RecurrenceRelation(int size) {
    if (size >= 1) {
      values_.resize(static_cast<size_t>(size));
      computed_.resize(static_cast<size_t>(size), false);
    }
  }
  virtual ~RecurrenceRelation() = default;

  // An index outside an array-backed relation is computed each time and never stored.
  const T& operator[](int index) {
    if (!values_.empty()) {
      if (index < 0 || static_cast<size_t>(index) >= values_.size()) return scratch_ = GetValue(index);
      const auto i = static_cast<size_t>(index);
      if (!computed_[i]) {
        values_[i] = GetValue(index);
        computed_[i] = true;
      }
      return values_[i];
    }
    auto found = map_.find(index);
    if (found == map_.end()) found = map_.emplace(index, GetValue(index)).first;
    return found->second;
  }

 protected:
  virtual T GetValue(int index) = 0;

 private:
  std::vector<T> values_;
  std::vector<bool> computed_;
  std::map<int, T> map_;
  T scratch_{};
};

// Rows of map-backed relations: (i, j) is memoised GetValue(i, j).
template <class T>
class RecurrenceRelation2 {
 public:
  explicit RecurrenceRelation2(int rows) : rows_(this, rows) {}
  virtual ~RecurrenceRelation2() = default;

  const T& operator()(int i, int j) { return (*rows_[i])[j]; }

 protected:
  virtual T GetValue(int i, int j) = 0;

 private:
  class Row : public RecurrenceRelation<T> {
   public:
    Row(RecurrenceRelation2* owner, int i) : RecurrenceRelation<T>(0), owner_(owner), i_(i) {}

   protected:
    T GetValue(int j) override { return owner_->GetValue(i_, j); }

   private:
    RecurrenceRelation2* owner_;
    int i_;
  };
  class Rows : public RecurrenceRelation<std::shared_ptr<Row>> {
   public:
    Rows(RecurrenceRelation2* owner, int size) : RecurrenceRelation<std::shared_ptr<Row>>(size), owner_(owner) {}

   protected:
    std::shared_ptr<Row> GetValue(int i) override { return std::make_shared<Row>(owner_, i); }

   private:
    RecurrenceRelation2* owner_;
  };
  Rows rows_;
};

}  // namespace sequencer
