/*
 * Chooses whether a client runs its requests one after another or overlapping.
 */
#pragma once

namespace VyWeb {

struct ClientConfig {
  enum class ExecOrder { Serial = 0, Parallel = 1 };
  ExecOrder execOrder = ExecOrder::Serial;
};

}  // namespace VyWeb
