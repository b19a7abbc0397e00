#include "app/version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/console.h"
#include "screens/main_screen.h"
#include "support/screen_rows.h"
#include "support/scripted_platform.h"

namespace {

// The banner's "v1.1" is the program's version without its last part: a new version is written
// in cmake/version.cmake, and the banner must follow it.
TEST(Version, TheBannerShowsTheProgramsVersion) {
  ScriptedPlatform platform;
  Console console(platform);
  PrintBanner(console);
  const std::string majorAndMinor(kVersion.substr(0, kVersion.rfind('.')));
  EXPECT_EQ(TrimmedRow(console.Screen(), 2),
            "                            SPROCKETMATIC  v" + majorAndMinor);
  EXPECT_EQ(std::count(kVersion.begin(), kVersion.end(), '.'), 2) << kVersion;
}

}  // namespace
