#pragma once

// std::bit_cast, also where the C++ library lacks it (libc++ before 14, as emscripten's).

#include <bit>

#if !defined(__cpp_lib_bit_cast)
#include <cstring>
#include <type_traits>
#endif

namespace compat {

#if defined(__cpp_lib_bit_cast)
using std::bit_cast;
#else
template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) To bit_cast(const From& from)
{
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
#endif

}  // namespace compat
