#pragma once

// The tables of the program's own power function (calc/portable_pow.cpp), taken from musl libc's
// src/math/pow_data.h and exp_data.h, whose terms follow.
//
// Copyright (c) 2018, Arm Limited.
// Copyright © 2005-2020 Rich Felker, et al.
// SPDX-License-Identifier: MIT
//
// Permission is hereby granted, free of charge, to any person obtaining
// a copy of this software and associated documentation files (the
// "Software"), to deal in the Software without restriction, including
// without limitation the rights to use, copy, modify, merge, publish,
// distribute, sublicense, and/or sell copies of the Software, and to
// permit persons to whom the Software is furnished to do so, subject to
// the following conditions:
//
// The above copyright notice and this permission notice shall be
// included in all copies or substantial portions of the Software.
//
// THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND,
// EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF
// MERCHANTABILITY, FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT.
// IN NO EVENT SHALL THE AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY
// CLAIM, DAMAGES OR OTHER LIABILITY, WHETHER IN AN ACTION OF CONTRACT,
// TORT OR OTHERWISE, ARISING FROM, OUT OF OR IN CONNECTION WITH THE
// SOFTWARE OR THE USE OR OTHER DEALINGS IN THE SOFTWARE.

#include <cstdint>

namespace calc::pow_tables {

inline constexpr int kLogTableBits = 7;
inline constexpr int kLogPolyOrder = 8;
inline constexpr int kExpTableBits = 7;
inline constexpr int kExpPolyOrder = 5;

struct LogData {
    double ln2hi;
    double ln2lo;
    double poly[kLogPolyOrder - 1];  // the first coefficient is 1
    // The pad field is unused, but allows slightly faster indexing.
    struct {
        double invc, pad, logc, logctail;
    } tab[1 << kLogTableBits];
};

struct ExpData {
    double invln2N;
    double shift;
    double negln2hiN;
    double negln2loN;
    double poly[4];  // the last four coefficients
    std::uint64_t tab[2 * (1 << kExpTableBits)];
};

extern const LogData kLog;
extern const ExpData kExp;

}  // namespace calc::pow_tables
