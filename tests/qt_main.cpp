// Test runner for the window tests: one QApplication on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include <csignal>

#include "ui/main/form1.h"
#include "ui/style/style.h"

int main(int argc, char** argv)
{
    std::signal(SIGXFSZ, SIG_IGN);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setFont(grafokhod::ProgramFont());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
