// Extended done by the x87 unit: linked ahead of the program's libraries, these definitions take
// the place of the portable ones, so that the same program code runs on the hardware's numbers.

#include <cmath>

#include "differential/hardware.h"
#include "numbers/extended.h"

Extended::Extended(float value) { *this = FromHardware(value); }
Extended::Extended(double value) { *this = FromHardware(value); }
Extended::operator float() const { return static_cast<float>(ToHardware(*this)); }
Extended::operator double() const { return static_cast<double>(ToHardware(*this)); }

Extended operator+(Extended a, Extended b) { return FromHardware(ToHardware(a) + ToHardware(b)); }
Extended operator-(Extended a, Extended b) { return FromHardware(ToHardware(a) - ToHardware(b)); }
Extended operator*(Extended a, Extended b) { return FromHardware(ToHardware(a) * ToHardware(b)); }
Extended operator/(Extended a, Extended b) { return FromHardware(ToHardware(a) / ToHardware(b)); }

bool operator==(Extended a, Extended b) { return ToHardware(a) == ToHardware(b); }
std::partial_ordering operator<=>(Extended a, Extended b) {
  return ToHardware(a) <=> ToHardware(b);
}

Extended Floor(Extended value) { return FromHardware(std::floor(ToHardware(value))); }
Extended ScaledByPowerOfTwo(Extended value, int exponent) {
  return FromHardware(std::ldexp(ToHardware(value), exponent));
}
