#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Utility {

// A generator with its own repeatable sequence (xorshift-128 on four 64-bit lanes), plus the
// weighted picks the battle uses. The picks draw from the engine's shared random source, not from
// a generator object.
class Random {
 public:
  Random() = default;

  // Replaces all four lanes; the previous state plays no part.
  void SetSeed(int32_t seed);

  // The next number in [0, 1]; the top 2^-25 of the output range rounds to exactly 1.
  float Value();
  float Range(float min, float max);
  // min + truncate((max - min) * Value()); yields max in the rare draws where Value() is 1.
  int32_t Range(int32_t min, int32_t max);

  void init_xor128(uint64_t s);
  uint64_t xor128();

  const std::array<uint64_t, 4>& xyzw() const { return xyzw_; }

  // An index drawn with probability proportional to its weight. Weights are non-negative and the
  // list is not empty; an empty list is a caller bug and throws std::invalid_argument.
  static int32_t PickUp(const std::vector<int32_t>& weights);
  static int32_t PickUp(std::span<const int32_t> weights);
  // An index drawn by rates that sum to 1; always an index of the list.
  static int32_t PickUp(const std::vector<float>& rates);

  // PickUp over the weights (integral result) or rates (floating result) mapped from the items.
  template <class Items, class Functor>
  static int32_t PickUp(const Items& items, Functor functor) {
    using Item = decltype(*std::begin(items));
    using Result = std::remove_cvref_t<std::invoke_result_t<Functor&, Item>>;
    static_assert(std::is_integral_v<Result> || std::is_floating_point_v<Result>,
                  "the functor maps an item to an int weight or a float rate");
    if constexpr (std::is_integral_v<Result>) {
      // A short list is weighed on the stack; each item is mapped once either way.
      std::array<int32_t, 16> onStack{};
      std::size_t n = 0;
      auto it = std::begin(items);
      const auto end = std::end(items);
      for (; it != end && n < onStack.size(); ++it) onStack[n++] = static_cast<int32_t>(functor(*it));
      if (it == end) return PickUp(std::span<const int32_t>(onStack.data(), n));
      std::vector<int32_t> weights(onStack.begin(), onStack.end());
      for (; it != end; ++it) weights.push_back(static_cast<int32_t>(functor(*it)));
      return PickUp(weights);
    } else {
      std::vector<float> rates;
      for (auto&& item : items) rates.push_back(static_cast<float>(functor(item)));
      return PickUp(rates);
    }
  }

 private:
  std::array<uint64_t, 4> xyzw_{123456789u, 362436069u, 521288629u, 88675123u};
};

}  // namespace Utility
