/*
 * Checks that the test process runs under ANSI code page 936.
 */
#include <gtest/gtest.h>
#include <windows.h>
TEST(Smoke, CodePage) { EXPECT_EQ(GetACP(), 936u); }
