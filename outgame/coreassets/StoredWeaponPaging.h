#pragma once
#include <cstdint>

namespace OutGame::CoreAssets {

// The page arithmetic of the storage list, apart from the view.
struct StoredWeaponPaging {
  static constexpr int32_t MAX_ITEMS = 10000;
  static constexpr int32_t MAX_VIEW_ITEMS = 20;

  // The server's total taken at most MAX_ITEMS (and at least 0).
  static int32_t Total(int64_t totalCount);
  static int32_t Pages(int32_t total);
  // The page kept within 0 and pages - 1 (0 without pages).
  static int32_t ClampPage(int64_t page, int32_t pages);
  // Where page `page` starts, and how many of `fetched` rows it shows of `total`.
  static int64_t Offset(int32_t page) { return static_cast<int64_t>(page) * MAX_VIEW_ITEMS; }
  static int32_t RowsShown(int64_t offset, int64_t fetched, int32_t total);

  // The list's page state: what was fetched so far and the page shown.
  struct State {
    int32_t total = 0;
    int32_t pages = 0;
    int32_t page = 0;
    int64_t fetched = 0;
  };
  // The rows of the fetched list a page shows.
  struct Range {
    int64_t from = 0;
    int64_t count = 0;
  };
  // The page's rows are not fetched yet: the server is asked from Offset(page).
  static bool NeedsFetch(const State& state) { return Offset(state.page) >= state.fetched; }
  // A reply of `rows` rows appended at the end: the new total and pages, and the page's rows.
  static Range TakeReply(State& state, int64_t totalCount, int64_t rows);
  // The page's rows among those fetched.
  static Range Fetched(const State& state);
  // An arrow: false (and nothing changes) without stored weapons.
  static bool Step(State& state, int64_t increasing);
};

}  // namespace OutGame::CoreAssets
