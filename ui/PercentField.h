#pragma once

namespace ui {

// Marks a float setting for display as a percentage in the editor; no run-time behaviour.
struct PercentField {};

}  // namespace ui
