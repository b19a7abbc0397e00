// Checked while it compiles, in the project's dialect and in GNU's (where std::integral takes
// __int128 too): Extended is made from exactly the standard integer types of up to 64 bits, and
// from nothing else that would have to be converted on the way.

#include <type_traits>

#include "numbers/extended.h"

namespace {

__extension__ using SignedWide = __int128;
__extension__ using UnsignedWide = unsigned __int128;

template <typename... Types>
constexpr bool kAllConvert = (std::is_convertible_v<Types, Extended> && ...);
template <typename... Types>
constexpr bool kNoneConstructs = (!std::is_constructible_v<Extended, Types> && ...);

static_assert(kAllConvert<signed char, short, int, long, long long, unsigned char, unsigned short,
                          unsigned, unsigned long, unsigned long long, float, double>);
static_assert(kNoneConstructs<SignedWide, UnsignedWide, long double, bool, char, wchar_t, char8_t,
                              char16_t, char32_t>);

}  // namespace
