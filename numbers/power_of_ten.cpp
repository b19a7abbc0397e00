#include "numbers/power_of_ten.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

// 5^n as an exact integer in 32-bit limbs, least significant first; 5^346 < 2^804.
class PowerOfFive {
 public:
  void MultiplyByFive() {
    std::uint64_t carry = 0;
    for (int k = 0; k < used_; ++k) {
      const std::uint64_t product = std::uint64_t{limbs_[k]} * 5 + carry;
      limbs_[k] = static_cast<std::uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs_[used_++] = static_cast<std::uint32_t>(carry);
  }

  int BitLength() const {
    return 32 * (used_ - 1) + static_cast<int>(std::bit_width(limbs_[used_ - 1]));
  }
  bool Bit(int i) const { return (limbs_[i / 32] >> (i % 32)) & 1; }

  // The value rounded to 64 significant bits (ties to even), as significand * 2^exponent.
  Extended Rounded() const {
    const int length = BitLength();
    const int low = length > 64 ? length - 64 : 0;
    std::uint64_t significand = 0;
    for (int i = length - 1; i >= low; --i) significand = significand << 1 | Bit(i);
    int exponent = low;
    if (low > 0 && Bit(low - 1)) {
      bool sticky = false;
      for (int i = 0; i < low - 1 && !sticky; ++i) sticky = Bit(i);
      if (sticky || (significand & 1) != 0) {
        if (++significand == 0) {  // carried out of 64 bits
          significand = std::uint64_t{1} << 63;
          ++exponent;
        }
      }
    }
    return ScaledByPowerOfTwo(Extended{significand}, exponent);
  }

 private:
  std::array<std::uint32_t, 26> limbs_{1};
  int used_ = 1;
};

std::array<Extended, kLargestPowerOfTen + 1> MakePowersOfTen() {
  std::array<Extended, kLargestPowerOfTen + 1> powers{};
  PowerOfFive five;
  for (int n = 0; n <= kLargestPowerOfTen; ++n) {
    if (n > 0) five.MultiplyByFive();
    // 10^n = 5^n * 2^n, and scaling by 2^n is exact.
    powers[n] = ScaledByPowerOfTwo(five.Rounded(), n);
  }
  return powers;
}

}  // namespace

Extended PowerOfTen(int n) {
  static const std::array<Extended, kLargestPowerOfTen + 1> kPowers = MakePowersOfTen();
  return kPowers[n];
}
