#include <gtest/gtest.h>

#include <QApplication>

// Window tests need a QApplication; they run on whatever platform
// QT_QPA_PLATFORM names (offscreen in CI).
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
