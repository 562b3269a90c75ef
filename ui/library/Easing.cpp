/*
 * Maps between easing names, the enum pair and curve objects. The name constructor turns two
 * strings into enum values, GetClassName joins them into one class name, and CreateCurve builds
 * the curve from either the enums or such a name. All of them rely on the name lists and the
 * factory table sharing one order.
 */
#include "ui/library/Easing.h"

#include <functional>
#include <utility>

#include "ui/library/EasingCurves.h"

namespace Kp {

// An entry's index is its row in kFactories and its enum value minus one, so the three must be
// changed together.
const std::array<std::string_view, 10> Easing::TypeNameList = {"Sine", "Quad",  "Cubic", "Quart",   "Quint",
                                                               "Expo", "Circ", "Back",  "Elastic", "Bounce"};
// The index is both the direction's enum value and its column in kFactories.
const std::array<std::string_view, 3> Easing::InOutTypeNameList = {"In", "Out", "InOut"};

namespace {
using Factory = std::unique_ptr<EasingBase> (*)();

// Gives every curve the same plain function signature, so that the table can hold them as
// pointers.
template <class T>
std::unique_ptr<EasingBase> Make() {
  return std::make_unique<T>();
}

// Rows by family - 1, columns by direction.
constexpr Factory kFactories[10][3] = {
    {&Make<EaseInSine>, &Make<EaseOutSine>, &Make<EaseInOutSine>},
    {&Make<EaseInQuad>, &Make<EaseOutQuad>, &Make<EaseInOutQuad>},
    {&Make<EaseInCubic>, &Make<EaseOutCubic>, &Make<EaseInOutCubic>},
    {&Make<EaseInQuart>, &Make<EaseOutQuart>, &Make<EaseInOutQuart>},
    {&Make<EaseInQuint>, &Make<EaseOutQuint>, &Make<EaseInOutQuint>},
    {&Make<EaseInExpo>, &Make<EaseOutExpo>, &Make<EaseInOutExpo>},
    {&Make<EaseInCirc>, &Make<EaseOutCirc>, &Make<EaseInOutCirc>},
    {&Make<EaseInBack>, &Make<EaseOutBack>, &Make<EaseInOutBack>},
    {&Make<EaseInElastic>, &Make<EaseOutElastic>, &Make<EaseInOutElastic>},
    {&Make<EaseInBounce>, &Make<EaseOutBounce>, &Make<EaseInOutBounce>},
};

// The match is exact and case-sensitive; -1 means not found.
int IndexOf(auto& list, std::string_view name) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == name) return static_cast<int>(i);
  return -1;
}

// Valid values start at 1 because type - 1 is used as an index; callers treat anything else as
// linear.
bool ValidType(Easing::EasingTypeKind type) {
  auto v = static_cast<int>(type);
  return v >= 1 && v < Easing::EasingTypeVal;
}

// An out-of-range direction falls back to 0, "In", which keeps the table index within bounds.
int DirectionIndex(Easing::EasingInOutTypeKind dir) {
  auto v = static_cast<int>(dir);
  return v >= 0 && v < Easing::EasingInOutTypeVal ? v : 0;
}
}  // namespace

Easing::Easing(std::string_view iTypeName, std::string_view iInOutTypeName) {
  int type = IndexOf(TypeNameList, iTypeName);
  // With an unknown family the direction is not read either, and both members keep their initial
  // values.
  if (type < 0) return;
  // "Quad" is at index 1 and so becomes type 2; with "Out" the direction is 1, and GetClassName
  // gives "EaseOutQuad".
  EasingType = static_cast<EasingTypeKind>(type + 1);
  int dir = IndexOf(InOutTypeNameList, iInOutTypeName);
  EasingInOutType = static_cast<EasingInOutTypeKind>(dir < 0 ? 0 : dir);
}

std::string Easing::GetClassName() const {
  if (!ValidType(EasingType)) return "Linear";
  std::string name = "Ease";
  name += InOutTypeNameList[DirectionIndex(EasingInOutType)];
  name += TypeNameList[static_cast<int>(EasingType) - 1];
  return name;
}

std::unique_ptr<EasingBase> Easing::CreateCurve() const {
  if (!ValidType(EasingType)) return std::make_unique<Linear>();
  return kFactories[static_cast<int>(EasingType) - 1][DirectionIndex(EasingInOutType)]();
}

// Unlike the enum overload, which falls back to Linear, an unrecognised name gives null here, so
// callers must test the result.
std::unique_ptr<EasingBase> Easing::CreateCurve(std::string_view iClassName) {
  if (iClassName == "Linear") return std::make_unique<Linear>();
  if (!iClassName.starts_with("Ease")) return nullptr;
  std::string_view rest = iClassName.substr(4);
  // "InOut" before "In", so the longer direction wins.
  for (int dir : {2, 1, 0}) {
    std::string_view d = InOutTypeNameList[dir];
    if (!rest.starts_with(d)) continue;
    // The whole remainder must be a family name: "EaseInOutSine" leaves "Sine" after "InOut" and
    // picks row 0, column 2.
    int type = IndexOf(TypeNameList, rest.substr(d.size()));
    if (type >= 0) return kFactories[type][dir]();
  }
  return nullptr;
}

}  // namespace Kp
