#pragma once
// Comparison predicates between a value read from an actor and the values of a recipe.
#include <algorithm>
#include <any>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Battle::Skill {

template <class T>
using ConditionExpression = std::function<bool(const T&)>;

class Expressions {
 public:
  enum class ExpressionType : int32_t { Equals = 0, Greater = 1, GreaterOrEquals = 2, Less = 3, LessOrEquals = 4, Match = 5 };

  Expressions() = delete;

  template <class T>
  static ConditionExpression<T> Equals(T arg) {
    return [arg](const T& v) { return v == arg; };
  }
  template <class T>
  static ConditionExpression<T> Greater(T arg) {
    return [arg](const T& v) { return Compare(v, arg) > 0; };
  }
  template <class T>
  static ConditionExpression<T> GreaterOrEquals(T arg) {
    return [arg](const T& v) { return Compare(v, arg) >= 0; };
  }
  template <class T>
  static ConditionExpression<T> Less(T arg) {
    return [arg](const T& v) { return Compare(v, arg) < 0; };
  }
  template <class T>
  static ConditionExpression<T> LessOrEquals(T arg) {
    return [arg](const T& v) { return Compare(v, arg) <= 0; };
  }
  template <class T>
  static ConditionExpression<T> Match(std::vector<T> args) {
    return [args = std::move(args)](const T& v) { return std::find(args.begin(), args.end(), v) != args.end(); };
  }

  // The expression of `type` over the arguments: the comparisons take the first, which must
  // hold a T exactly; Match takes every argument that holds a T as its set (for value types
  // too, so a condition's one recipe value is a one-element set). An unknown type is a
  // programming error.
  template <class T>
  static ConditionExpression<T> GetExpression(ExpressionType type, const std::vector<std::any>& args) {
    switch (type) {
      case ExpressionType::Equals: return Equals<T>(First<T>(args));
      case ExpressionType::Greater: return Greater<T>(First<T>(args));
      case ExpressionType::GreaterOrEquals: return GreaterOrEquals<T>(First<T>(args));
      case ExpressionType::Less: return Less<T>(First<T>(args));
      case ExpressionType::LessOrEquals: return LessOrEquals<T>(First<T>(args));
      case ExpressionType::Match: {
        std::vector<T> set;
        for (const std::any& a : args)
          if (const T* v = std::any_cast<T>(&a)) set.push_back(*v);
        return Match<T>(std::move(set));
      }
    }
    throw std::invalid_argument("No Supported ExpressionType: " + std::to_string(static_cast<int32_t>(type)));
  }

  static bool IsSupported(ExpressionType type) {
    return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) <= 5;
  }

 private:
  // The type's own ordering; false orders before true, and a NaN float compares as the
  // platform's CompareTo does (below every number, equal to itself).
  template <class T>
  static int Compare(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      const bool an = a != a, bn = b != b;
      if (an || bn) return an && bn ? 0 : an ? -1 : 1;
    }
    return a < b ? -1 : (b < a ? 1 : 0);
  }
  template <class T>
  static T First(const std::vector<std::any>& args) {
    if (args.empty()) throw std::invalid_argument("expression needs an argument");
    return std::any_cast<T>(args.front());
  }
};

}  // namespace Battle::Skill
