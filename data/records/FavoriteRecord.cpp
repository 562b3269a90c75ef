/*
 * Packs id lists into a 64-bit mask and unpacks them again, so input order and repeats are lost.
 */
#include "data/records/FavoriteRecord.h"

namespace data::record {

void FavoriteRecord::UpdateFavoriteData(const std::vector<std::int32_t>& ids) {
  favorites_ = 0;
  // Ids wrap at 64: 67 sets bit 3 and is listed as 3.
  for (const std::int32_t id : ids) favorites_ |= std::uint64_t{1} << Bit(id);
}

std::vector<std::int32_t> FavoriteRecord::GetFavoriteList() const {
  std::vector<std::int32_t> ids;
  for (std::int32_t id = 0; id < NUMBER_OF_BITS; ++id) {
    if (Contains(id)) ids.push_back(id);
  }
  // The fallback is not stored, so Contains(3) still answers false.
  if (ids.empty()) ids.push_back(INITIAL_TALK_CHARACTER);
  return ids;
}

}  // namespace data::record
