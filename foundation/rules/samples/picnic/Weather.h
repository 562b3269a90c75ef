/*
 * The kinds of weather a picnic context can hold.
 */
#pragma once

namespace RuleBaseSystem::Samples::Picnic {

enum class Weather { Sunny = 0, Cloudy = 1, Rainy = 2 };

}  // namespace RuleBaseSystem::Samples::Picnic
