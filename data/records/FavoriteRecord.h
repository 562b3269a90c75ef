#pragma once
#include <cstdint>
#include <vector>

#include "data/records/RecordBase.h"

namespace data::record {

// The favourite base-camp characters as a bit mask; id n uses bit (n AND 63).
class FavoriteRecord final : public DescribedRecord<FavoriteRecord> {
 public:
  static constexpr int NUMBER_OF_BITS = 64;
  // Talk character of the base camp when nobody is marked.
  static constexpr std::int32_t INITIAL_TALK_CHARACTER = 3;

  std::string fileName() const override { return "FavoriteRecord"; }

  bool Contains(std::int32_t id) const { return (favorites_ >> Bit(id)) & 1u; }
  // Clears the mask, then marks each given id.
  void UpdateFavoriteData(const std::vector<std::int32_t>& ids);
  // The marked ids 0 to 63, ascending; only the initial talk character when none is marked.
  std::vector<std::int32_t> GetFavoriteList() const;
  void ClearList() { favorites_ = 0; }
  std::uint64_t favorites() const { return favorites_; }

  static constexpr auto Fields() { return std::make_tuple(platform::Field("favorites", &FavoriteRecord::favorites_)); }

 private:
  static unsigned Bit(std::int32_t id) { return static_cast<unsigned>(id & (NUMBER_OF_BITS - 1)); }

  std::uint64_t favorites_ = 0;
};

}  // namespace data::record
