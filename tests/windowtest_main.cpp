#include "tapplication.h"

#include <gtest/gtest.h>

// Window tests run inside the program's own application object.
int main(int argc, char *argv[])
{
    ::testing::InitGoogleTest(&argc, argv);
    TApplication application(argc, argv);
    application.initialize();
    return RUN_ALL_TESTS();
}
