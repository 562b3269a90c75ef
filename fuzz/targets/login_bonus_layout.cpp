// A login-bonus campaign as the server and the master tables give it: the count of the day
// reached against the campaign's reward days. The dialog's layout keeps every cell it names
// inside the rewards, scrolls no further than the last rows, and plays today's reward only
// for a count within the rewards.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "outgame/basecamp/NormalLoginBonusDialog.h"

using OutGame::NormalLoginBonusDialog;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  std::int32_t count = 0;
  std::memcpy(&count, data, 4);
  // Every further four bytes one reward's day, up to a few hundred rewards.
  std::vector<std::int32_t> days;
  for (std::size_t at = 4; at + 4 <= size && days.size() < 400; at += 4) {
    std::int32_t day = 0;
    std::memcpy(&day, data + at, 4);
    days.push_back(day);
  }
  const auto n = static_cast<std::int64_t>(days.size());
  const NormalLoginBonusDialog::Layout layout = NormalLoginBonusDialog::LayoutFor(days, count);
  FUZZ_REQUIRE(static_cast<std::int64_t>(layout.parents.size()) == n);
  FUZZ_REQUIRE(static_cast<std::int64_t>(layout.got.size()) == n);
  for (std::int64_t i = 0; i < n; ++i) FUZZ_REQUIRE(layout.got[static_cast<std::size_t>(i)] == (days[static_cast<std::size_t>(i)] < count));
  const bool inRange = count >= 1 && count <= n;
  FUZZ_REQUIRE(layout.today.has_value() == inRange);
  if (layout.today) FUZZ_REQUIRE(*layout.today >= 0 && *layout.today < n);
  if (layout.tomorrow) FUZZ_REQUIRE(layout.today && *layout.tomorrow == *layout.today + 1 && *layout.tomorrow < n);
  FUZZ_REQUIRE(layout.scrollView == (n > NormalLoginBonusDialog::_MAX_ITEM_NUM));
  if (layout.scrollView) {
    FUZZ_REQUIRE(layout.rootScrollPositionCol >= 0);
    FUZZ_REQUIRE(layout.rootScrollPositionCol <= (n - NormalLoginBonusDialog::_MAX_ITEM_NUM) / NormalLoginBonusDialog::kGridColumns);
    for (auto root : layout.parents) FUZZ_REQUIRE(root == NormalLoginBonusDialog::Layout::Root::Scroll);
  } else {
    FUZZ_REQUIRE(layout.rootScrollPositionCol == -1);
    for (auto root : layout.parents) FUZZ_REQUIRE(root != NormalLoginBonusDialog::Layout::Root::Scroll);
  }
  return 0;
}
