/*
 * Checks that an update of a kart setup recomputes the gear ratio from the teeth and then the
 * rollout from the tire and that ratio, each kept as it was when its divisor is zero or its
 * quotient is beyond a Single.
 */
#include <gtest/gtest.h>

#include "screens/kart_setup.h"

namespace {

TEST(UpdateDerived, DividesWhereTheDivisorsAllow) {
  const Single kHuge = 3e38f;
  const struct {
    const char* name;
    Single tire, driver, driven, oldRatio, oldRollout;
    Single ratio, rollout;
  } cases[] = {
      {"both", 33.5f, 10, 80, 1, 1, 8, 4.1875f},
      {"no driver keeps the ratio, rollout from the old ratio", 33.5f, 0, 80, 2, 1, 2, 16.75f},
      {"a zero ratio keeps the rollout", 33.5f, 10, 0, 2, 5, 0, 5},
      {"rollout divides by the ratio rounded to single", 33.5f, 7, 1, 0, 0, 1.0f / 7,
       234.49998474121094f},  // not 234.5
      {"a ratio beyond single precision is not stored", 10, 0.5f, kHuge, 2, 1, 2, 5},
      {"a rollout beyond single precision is not stored", kHuge, 4, 1, 0, 7, 0.25f, 7},
      {"negative values divide like others", -33.5f, -10, 80, 0, 0, -8, 4.1875f},
  };
  for (const auto& test : cases) {
    KartSetup setup;
    setup.TireCircumference = test.tire;
    setup.DriverTeeth = test.driver;
    setup.DrivenTeeth = test.driven;
    setup.GearRatio = test.oldRatio;
    setup.Rollout = test.oldRollout;
    // The rollout reads the ratio after it was rounded on storing. For 7 and 1 teeth that is the
    // single nearest 1/7, which gives 234.49998 where an unrounded ratio would give 234.5.
    UpdateDerived(setup);
    EXPECT_EQ(setup.GearRatio, test.ratio) << test.name;
    EXPECT_EQ(setup.Rollout, test.rollout) << test.name;
  }
}

}  // namespace
