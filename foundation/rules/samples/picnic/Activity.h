/*
 * The two outcomes that a picnic plan can propose.
 */
#pragma once

namespace RuleBaseSystem::Samples::Picnic {

enum class Activity { GoPicnic = 0, StayHome = 1 };

}  // namespace RuleBaseSystem::Samples::Picnic
