#include <gtest/gtest.h>

#include <QApplication>

// Window tests need a QApplication; they run on whatever platform
// QT_QPA_PLATFORM names, offscreen when it names none (the build lists the
// tests without a display).
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
