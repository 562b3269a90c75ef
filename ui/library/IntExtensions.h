#pragma once
#include <cstdint>
#include <string>

namespace Kp::Extensions::Int {

// Digits in groups of three separated by commas ("1,234,567", "-1,000", "0").
std::string NumberFormat(int32_t iValue);

}  // namespace Kp::Extensions::Int
