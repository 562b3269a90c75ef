/*
 * The moods a picnic context can hold, from good to bad.
 */
#pragma once

namespace RuleBaseSystem::Samples::Picnic {

enum class Mood { Good = 0, Normal = 1, Bad = 2 };

}  // namespace RuleBaseSystem::Samples::Picnic
