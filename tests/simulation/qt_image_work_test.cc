#include "simulation/qt_image_work.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QImage>
#include <QPainter>
#include <QThread>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace varnock {
namespace {

std::set<std::string> Threads() {
  std::set<std::string> threads;
  DIR* folder = opendir("/proc/self/task");
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] != '.') threads.insert(entry->d_name);
  }
  closedir(folder);
  return threads;
}

// Work Qt spreads over its threads when it can: a large conversion and a
// painting of translucent shapes.
void ImageWork() {
  QImage image(512, 512, QImage::Format_ARGB32);
  image.fill(0x80402010);
  QImage converted = image.convertToFormat(QImage::Format_RGB888);
  QPainter painter(&converted);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(80, 150, 255, 60));
  painter.drawEllipse(QPointF(256, 256), 250, 250);
}

TEST(QtImageWorkTest, StartsOneThreadAtMostAndKeepsIt) {
  const std::set<std::string> before = Threads();
  RunQtImageWork(ImageWork);
  const std::set<std::string> after = Threads();
  EXPECT_LE(after.size(), before.size() + 1);
  RunQtImageWork(ImageWork);
  EXPECT_EQ(Threads(), after);
}

// Work started while other work runs takes another thread, up to one a
// core, and each piece ends with its own result.
TEST(QtImageWorkTest, WorkStartedTogetherRunsOnSeveralThreads) {
  if (QThread::idealThreadCount() < 2) GTEST_SKIP() << "one core";
  std::mutex mutex;
  std::set<QThread*> threads;
  std::vector<int> results(8, 0);
  std::vector<std::unique_ptr<QtImageWork>> works;
  for (int i = 0; i < 8; ++i) {
    works.push_back(std::make_unique<QtImageWork>([&, i] {
      ImageWork();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      {
        const std::lock_guard<std::mutex> lock(mutex);
        threads.insert(QThread::currentThread());
      }
      results[static_cast<std::size_t>(i)] = i + 1;
    }));
  }
  EXPECT_FALSE(works.back()->done());
  for (auto& work : works) work->Wait();
  EXPECT_TRUE(works.back()->done());
  EXPECT_GT(threads.size(), 1u);
  EXPECT_LE(static_cast<int>(threads.size()), QThread::idealThreadCount());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(results[static_cast<std::size_t>(i)], i + 1);
  }
}

TEST(QtImageWorkTest, WhatTheWorkThrowsIsThrownToTheCaller) {
  EXPECT_THROW(RunQtImageWork([] { throw std::range_error("no"); }),
               std::range_error);
}

// Limits this process's memory to a few megabytes more than it uses, less
// than a thread's stack, then does image work; exits 0 when the work is
// refused with QtImageWorkError.
[[noreturn]] void ImageWorkWithoutRoomForAThread() {
  alarm(60);
  std::ifstream status("/proc/self/status");
  std::string word;
  long kilobytes = 0;
  while (status >> word && word != "VmSize:") {
  }
  status >> kilobytes;
  const rlim_t limit = static_cast<rlim_t>(kilobytes + 4096) * 1024;
  const rlimit memory{limit, limit};
  setrlimit(RLIMIT_AS, &memory);
  try {
    RunQtImageWork(ImageWork);
  } catch (const QtImageWorkError&) {
    _exit(0);
  }
  _exit(1);
}

// Where Qt alone would wait for ever, the work fails at once.
TEST(QtImageWorkTest, NoRoomForAThreadIsAnErrorNotAHang) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer's own memory takes no limit";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ImageWorkWithoutRoomForAThread(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace varnock
