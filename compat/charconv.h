#pragma once

// std::to_chars and std::from_chars for reals, also where the C++ library has them for integers
// only (libc++ before 14 lacks both, before 20 from_chars; emscripten's among them); the build's
// feature tests say which (compat/CMakeLists.txt). There they are mapped onto the C library's
// snprintf and strtod, which must then be one that ignores the locale's decimal point, as musl's
// does. Callers write compat::to_chars and compat::from_chars for integers and reals alike.

#include <charconv>

namespace compat {

using std::from_chars;
using std::to_chars;

#if defined(COMPAT_REAL_TO_CHARS_MISSING)

// The shortest text that reads back as value, as std::to_chars(first, last, value) writes it.
std::to_chars_result to_chars(char* first, char* last, double value);

// format is scientific, fixed or general, each with precision digits as printf's %e, %f, %g.
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format,
                              int precision);

#endif

#if defined(COMPAT_REAL_FROM_CHARS_MISSING)

// The general format only: an optional minus, no plus, no leading space, no hexadecimal.
std::from_chars_result from_chars(const char* first, const char* last, double& value);

#endif

}  // namespace compat
