#pragma once
// The comparer base of every sort key: the key's value, then the master id. Results are only
// ever read for their sign, so each difference is taken wide and reduced to -1, 0 or 1.
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/DateTime.h"

namespace OutGame {

inline int32_t CompareSign(int64_t x, int64_t y) { return x < y ? -1 : (x > y ? 1 : 0); }

// What a list sort reads of one entry, once per entry rather than once per comparison.
struct SortKey {
  int64_t value = 0;
  int64_t masterId = 0;
  friend bool operator<(const SortKey& a, const SortKey& b) {
    return a.value != b.value ? a.value < b.value : a.masterId < b.masterId;
  }
};

template <class Record>
class IComparer {
 public:
  virtual ~IComparer() = default;
  // Negative when x sorts first ascending, 0 when equal.
  virtual int32_t Compare(const Record& x, const Record& y) const = 0;
  // The entry's key for a list sort: ordering keys (value, then master id) orders as Compare
  // does wherever Compare is a strict weak ordering.
  virtual SortKey Key(const Record& r) const = 0;
  // The strict weak ordering std::sort takes.
  bool operator()(const Record& x, const Record& y) const { return Compare(x, y) < 0; }
};

// Orders by master id alone unless a key comparer overrides CompareValue (and Value with it).
template <class Record, int32_t (*MasterId)(const Record&)>
class IDComparer : public IComparer<Record> {
 public:
  int32_t Compare(const Record& x, const Record& y) const override {
    const int32_t value = CompareValue(x, y);
    return value != 0 ? value : CompareSign(MasterId(x), MasterId(y));
  }
  virtual int32_t CompareValue(const Record&, const Record&) const { return 0; }
  virtual int64_t Value(const Record&) const { return 0; }
  SortKey Key(const Record& r) const override { return {Value(r), MasterId(r)}; }
};

// A key comparer over one integer value of the record or its master row.
template <class Record, int32_t (*MasterId)(const Record&), int64_t (*ValueOf)(const Record&)>
class KeyComparer : public IDComparer<Record, MasterId> {
 public:
  int32_t CompareValue(const Record& x, const Record& y) const override { return CompareSign(ValueOf(x), ValueOf(y)); }
  int64_t Value(const Record& r) const override { return ValueOf(r); }
};

// Later first when both have a time; a missing time ties, and the master id decides. That tie
// is no ordering over a whole list, so a list sort places entries without a time before every
// dated one (after them when descending).
template <class Record, int32_t (*MasterId)(const Record&)>
class ObtainedKeyComparer : public IDComparer<Record, MasterId> {
 public:
  int32_t CompareValue(const Record& x, const Record& y) const override {
    if (!x.created_at || !y.created_at) return 0;
    if (*x.created_at > *y.created_at) return 1;
    if (*x.created_at < *y.created_at) return -1;
    return 0;
  }
  int64_t Value(const Record& r) const override {
    return r.created_at ? r.created_at->UtcTicks() : std::numeric_limits<int64_t>::min();
  }
};

// Every pair is equal.
template <class Record>
class EmptyKeyComparer : public IComparer<Record> {
 public:
  int32_t Compare(const Record&, const Record&) const override { return 0; }
  SortKey Key(const Record&) const override { return {}; }
};

}  // namespace OutGame
