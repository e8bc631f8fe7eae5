// The engine's version: the numbers of <zv/Version.h>, its text, and what the library
// says it was built as, all one version.

#include <zv/Version.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The text the three numbers make, written out here rather than by the header's macros.
std::string versionOf(int major, int minor, int patch) {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

TEST(Version, TheHeadersNumbersMakeItsText) {
  EXPECT_EQ(ZV_VERSION_STRING, versionOf(ZV_VERSION_MAJOR, ZV_VERSION_MINOR, ZV_VERSION_PATCH));
}

TEST(Version, TheLibraryWasBuiltAsTheHeaderSays) {
  EXPECT_EQ(std::string(zv::engineVersion()), ZV_VERSION_STRING);
  EXPECT_TRUE(zv::isVersion(zv::engineVersion())) << zv::engineVersion();
}

} // namespace
