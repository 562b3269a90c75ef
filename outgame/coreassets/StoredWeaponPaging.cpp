/*
 * Does the page arithmetic for the storage list, free of UI and network, turning counts and
 * offsets into clamped totals, page numbers and row ranges.
 */
#include "outgame/coreassets/StoredWeaponPaging.h"

#include <algorithm>

namespace OutGame::CoreAssets {

// --- paging ------------------------------------------------------------------------------------

int32_t StoredWeaponPaging::Total(int64_t totalCount) {
  return static_cast<int32_t>(std::clamp<int64_t>(totalCount, 0, MAX_ITEMS));
}

int32_t StoredWeaponPaging::Pages(int32_t total) {
  if (total < 1) return 0;
  // Rounds up in 64 bits: with 20 per page, 41 items give 60 / 20 = 3 pages.
  return static_cast<int32_t>((static_cast<int64_t>(total) + MAX_VIEW_ITEMS - 1) / MAX_VIEW_ITEMS);
}

int32_t StoredWeaponPaging::ClampPage(int64_t page, int32_t pages) {
  if (pages < 1) return 0;
  return static_cast<int32_t>(std::clamp<int64_t>(page, 0, pages - 1));
}

int32_t StoredWeaponPaging::RowsShown(int64_t offset, int64_t fetched, int32_t total) {
  // For offset 40 with 45 fetched and a total of 45, the smallest value is 5. An offset past the
  // end goes negative and becomes 0.
  const int64_t rows = std::min<int64_t>({fetched - offset, static_cast<int64_t>(MAX_VIEW_ITEMS), total - offset});
  return static_cast<int32_t>(std::max<int64_t>(rows, 0));
}

StoredWeaponPaging::Range StoredWeaponPaging::TakeReply(State& state, int64_t totalCount, int64_t rows) {
  state.total = Total(totalCount);
  state.pages = Pages(state.total);
  const int64_t added = std::max<int64_t>(rows, 0);
  // Must read fetched before it grows below, as the new rows start at the old count.
  Range range{state.fetched, std::min<int64_t>(added, MAX_VIEW_ITEMS)};
  state.fetched += added;
  return range;
}

StoredWeaponPaging::Range StoredWeaponPaging::Fetched(const State& state) {
  const int64_t offset = Offset(state.page);
  return {offset, RowsShown(offset, state.fetched, state.total)};
}

bool StoredWeaponPaging::Step(State& state, int64_t increasing) {
  if (state.total <= 0) return false;
  state.page = ClampPage(static_cast<int64_t>(state.page) + increasing, state.pages);
  return true;
}

}  // namespace OutGame::CoreAssets
