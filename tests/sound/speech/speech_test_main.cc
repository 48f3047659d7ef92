#include <gtest/gtest.h>

#include <QCoreApplication>

// The speech object needs an application for its thread's events.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
