// The weapon storage list's paging over replies whose totals and row counts come from the
// input: totals of any sign and size, replies shorter or longer than a page, arrows past both
// ends. What it promises: the total stays within 0 and 10,000, an arrow keeps the page within the pages, a
// page shows at most 20 rows and only rows fetched, arrows without stored weapons change
// nothing, and a page fetched once is shown again without another call.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "outgame/coreassets/StoredWeaponPaging.h"

namespace {

using OutGame::CoreAssets::StoredWeaponPaging;

void CheckRange(const StoredWeaponPaging::State& state, const StoredWeaponPaging::Range& range) {
  FUZZ_REQUIRE(range.from >= 0 && range.count >= 0);
  FUZZ_REQUIRE(range.count <= StoredWeaponPaging::MAX_VIEW_ITEMS);
  FUZZ_REQUIRE(range.from + range.count <= state.fetched);
}

// A reply may shrink the total below the page shown; the next arrow brings the page back.
void CheckState(const StoredWeaponPaging::State& state, bool afterArrow) {
  FUZZ_REQUIRE(state.total >= 0 && state.total <= StoredWeaponPaging::MAX_ITEMS);
  FUZZ_REQUIRE(state.pages >= 0 && state.pages <= StoredWeaponPaging::MAX_ITEMS / StoredWeaponPaging::MAX_VIEW_ITEMS);
  FUZZ_REQUIRE((state.total == 0) == (state.pages == 0));
  FUZZ_REQUIRE(state.page >= 0);
  if (afterArrow && state.pages > 0) FUZZ_REQUIRE(state.page < state.pages);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  StoredWeaponPaging::State state;
  int calls = 0;
  for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
    if (StoredWeaponPaging::NeedsFetch(state)) {
      // The server's answer to the page's offset.
      const int64_t total = in.ConsumeBool() ? in.ConsumeIntegral<int64_t>() : in.ConsumeIntegralInRange<int64_t>(-2, 200);
      const int64_t rows = in.ConsumeIntegralInRange<int64_t>(-1, 45);
      const int64_t before = state.fetched;
      const StoredWeaponPaging::Range range = StoredWeaponPaging::TakeReply(state, total, rows);
      ++calls;
      FUZZ_REQUIRE(range.from == before);
      CheckRange(state, range);
    } else {
      const StoredWeaponPaging::Range range = StoredWeaponPaging::Fetched(state);
      CheckRange(state, range);
      FUZZ_REQUIRE(range.from == StoredWeaponPaging::Offset(state.page));
      // Shown again from the fetched rows: no second call.
      FUZZ_REQUIRE(!StoredWeaponPaging::NeedsFetch(state));
    }
    CheckState(state, false);
    const StoredWeaponPaging::State held = state;
    const int64_t arrow = in.ConsumeBool() ? in.ConsumeIntegralInRange<int64_t>(-3, 3) : in.ConsumeIntegral<int32_t>();
    const bool moved = StoredWeaponPaging::Step(state, arrow);
    FUZZ_REQUIRE(moved == (held.total > 0));
    if (!moved) FUZZ_REQUIRE(state.page == held.page);
    CheckState(state, moved);
  }
  FUZZ_REQUIRE(calls <= 64);
  return 0;
}
