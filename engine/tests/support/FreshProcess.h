#pragma once
// Runs part of a test in a fresh process of the test program, for what only the first
// use in a process shows, such as the first object's id: the program starts again with
// only this test, and the expectations inside decide its exit status. What the body
// makes it also ends, as the process exits without unwinding the test around it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

inline void inFreshProcess(const std::function<void()> &body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        body();
        std::exit(::testing::Test::HasFailure() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
}
