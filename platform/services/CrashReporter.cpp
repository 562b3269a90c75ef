/*
 * Collects custom data, breadcrumbs and a count of attached behaviours in one process-wide state
 * that an engine reset empties. The getters return references into that state, so later calls show
 * through them.
 */
#include "platform/services/CrashReporter.h"

#include "engine/World.h"

namespace platform {
namespace {

constexpr size_t kBreadcrumbLimit = 100;

struct ReporterState {
  std::map<std::string, std::string> data;
  std::vector<std::string> breadcrumbs;
  // A count rather than a flag: with two behaviours alive, destroying one leaves the reporter
  // attached.
  int attached = 0;
};

ReporterState& S() {
  static ReporterState state;
  static engine::ResetHookRegistration reset([] { state = ReporterState{}; });
  return state;
}

}  // namespace

void CrashReporter::SetCustomData(const std::string& key, const std::string& value) { S().data[key] = value; }
const std::map<std::string, std::string>& CrashReporter::CustomData() { return S().data; }

void CrashReporter::LeaveBreadcrumb(const std::string& text) {
  auto& crumbs = S().breadcrumbs;
  // The 101st breadcrumb pushes out the oldest, so the list stays in order and never exceeds the
  // limit.
  if (crumbs.size() >= kBreadcrumbLimit) crumbs.erase(crumbs.begin());
  crumbs.push_back(text);
}

const std::vector<std::string>& CrashReporter::Breadcrumbs() { return S().breadcrumbs; }
bool CrashReporter::IsAttached() { return S().attached > 0; }

void CrashReporterBehaviour::Awake() { ++S().attached; }
void CrashReporterBehaviour::OnDestroy() { --S().attached; }

}  // namespace platform
