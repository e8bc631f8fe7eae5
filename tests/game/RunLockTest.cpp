// One copy of the game per run directory: the first holds it, a second is told so.

#include "RunLock.h"
#include "ScratchDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(RunLock, TheFirstCopyHoldsTheDirectoryAndASecondIsToldSo) {
  ScratchDir scratch;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(holdRunDirectory());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(holdRunDirectory());
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Another copy of the game is running in " + scratch.path() +
                "; this one stops and leaves its log alone\n");
  // Nothing is left behind in the directory.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path()));
}

} // namespace
