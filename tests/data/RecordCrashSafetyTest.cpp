// A child process saves a record over and over and is killed at random moments; whatever
// moment it dies, the next load finds the last saved content or the one being saved.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "data/records/FStorageManager.h"
#include "data/records/JsonSerializer.h"
#include "tests/data/RecordTestSupport.h"

namespace data::record::testing {
namespace {

constexpr int kRuns = 200;

// Content of the k-th save: the size changes too, so that files grow and shrink.
std::string ContentOf(std::int32_t k) {
  return std::string(static_cast<std::size_t>((k * 397) % 6000), static_cast<char>('a' + k % 26));
}

std::shared_ptr<ProbeRecord> SaveStep(std::int32_t k) {
  auto probe = std::make_shared<ProbeRecord>();
  probe->number = k;
  probe->value = ContentOf(k);
  return probe;
}

bool WriteNumber(int fd, std::int32_t k) { return ::write(fd, &k, sizeof k) == static_cast<ssize_t>(sizeof k); }

// Runs in the child: save the confirmed content once more and report how long that took
// (in microseconds) as the sign of being ready, then save k+1, k+2, ... and report each
// success. The first save after the fork pays for copying the parent's memory pages, so the
// child can be slower than the parent measured.
[[noreturn]] void SaveForever(int fd, std::int32_t from) {
  ZVLib::FStorageManager manager(std::make_shared<Record::JsonSerializer>());
  const auto started = std::chrono::steady_clock::now();
  bool warm = false;
  manager.Save(SaveStep(from), [&](IO_RESULT ret, DataInfo&) { warm = ret == IO_RESULT::SAVE_SUCCESS; });
  if (!warm) ::_exit(3);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
  WriteNumber(fd, static_cast<std::int32_t>(std::min<std::int64_t>(took.count(), INT32_MAX)));
  for (std::int32_t k = from + 1;; ++k) {
    bool ok = false;
    manager.Save(SaveStep(k), [&](IO_RESULT ret, DataInfo&) { ok = ret == IO_RESULT::SAVE_SUCCESS; });
    if (!ok || !WriteNumber(fd, k)) ::_exit(3);
  }
}

using RecordCrashSafetyTest = RecordTest;

TEST_F(RecordCrashSafetyTest, AKilledSaveLeavesTheOldOrTheNewContent) {
  ZVLib::FStorageManager manager(std::make_shared<Record::JsonSerializer>());
  // Saves flush to the disk, so their time depends on the machine: measure it here and in
  // the child, then kill within about two of the slower saves' time after the child is ready.
  const auto started = std::chrono::steady_clock::now();
  constexpr int kTimedSaves = 5;
  for (int k = 0; k < kTimedSaves; ++k) {
    bool ok = false;
    manager.Save(SaveStep(0), [&](IO_RESULT ret, DataInfo&) { ok = ret == IO_RESULT::SAVE_SUCCESS; });
    ASSERT_TRUE(ok);
  }
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - started) / kTimedSaves;
  std::mt19937 random(20240611);
  std::int32_t confirmed = 0;
  int killedMidway = 0;

  for (int run = 0; run < kRuns; ++run) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveForever(fds[1], confirmed);
    }
    ::close(fds[1]);
    std::int32_t childSaveTime = 0;
    ASSERT_EQ(::read(fds[0], &childSaveTime, sizeof childSaveTime), static_cast<ssize_t>(sizeof childSaveTime));
    const long slower = std::max<long>(saveTime.count(), childSaveTime);
    std::uniform_int_distribution<long> pause(0, std::max<long>(1000, 5 * slower / 2));
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself in run " << run;

    std::int32_t reported = confirmed, k = 0;
    while (::read(fds[0], &k, sizeof k) == static_cast<ssize_t>(sizeof k)) reported = k;
    ::close(fds[0]);

    Outcome loaded;
    manager.Load(std::make_shared<ProbeRecord>(), loaded.Handler());
    ASSERT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS) << "run " << run;
    ASSERT_EQ(loaded.path, ProbeRecord().filePath()) << "the main file itself is whole";
    const auto probe = loaded.As<ProbeRecord>();
    ASSERT_TRUE(probe);
    ASSERT_TRUE(probe->number == reported || probe->number == reported + 1)
        << "run " << run << ": loaded " << probe->number << " after " << reported << " was reported";
    ASSERT_EQ(probe->value, ContentOf(probe->number));
    if (probe->number == reported + 1) ++killedMidway;
    confirmed = probe->number;
  }
  // The kills must have met the child while it was saving, not only before it started. Save
  // times vary with the machine's load, so ask only for clearly more than none.
  EXPECT_GT(confirmed, kRuns / 10);
  RecordProperty("saves", confirmed);
  RecordProperty("killedAfterRenameBeforeReport", killedMidway);
}

}  // namespace
}  // namespace data::record::testing
