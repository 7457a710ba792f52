#include <QApplication>
#include <gtest/gtest.h>

// GUI tests run the real window under the offscreen platform, unless another one is asked
// for (an X display under xvfb-run for the screenshots, say).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
