// The x86 80-bit long double as the oracle for Extended: both are the same ten bytes.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "numbers/extended.h"

// Values pass between Extended and long double by copying their bytes, never by arithmetic, so no
// bit is rounded or normalised on the way.
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "the oracle is the x87 80-bit format");

inline long double ToHardware(Extended x) {
  // A long double usually takes more than its ten value bytes, so the padding starts as zero.
  unsigned char bytes[sizeof(long double)] = {};
  const std::uint64_t significand = x.Significand();
  const std::uint16_t signAndExponent = x.SignAndExponent();
  // The significand comes first because x86 is little-endian.
  std::memcpy(bytes, &significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  long double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

inline Extended FromHardware(long double value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
  return Extended::FromBits(signAndExponent, significand);
}

// Unlike ==, this tells +0 from -0 and finds a NaN equal to its own copy.
inline bool SameBits(Extended a, Extended b) {
  return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}
