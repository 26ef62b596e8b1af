#include <gtest/gtest.h>

#include <QCoreApplication>

// The support layer asks QCoreApplication for the executable's path, so the tests run with one.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
