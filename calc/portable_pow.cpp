// The program's own power function: musl libc's src/math/pow.c with what it needs from its
// libm.h, in C++, without the fused multiply-add variants, so that every platform computes the
// same bits (the build also turns contraction into fused multiply-adds off for this file).
// musl's terms follow.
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

#include "calc/portable_pow.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "calc/portable_pow_tables.h"

namespace calc {

namespace {

using pow_tables::kExp;
using pow_tables::kLog;

// Worst-case error: 0.54 ULP (~= ulperr_exp + 1024*Ln2*relerr_log*2^53)
// relerr_log: 1.5 * 2^-68 (relative error of log without fma)
// ulperr_exp: 0.511 ULP (ULP error of exp without fma)

std::uint64_t AsBits(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double AsDouble(std::uint64_t bits)
{
    double x;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

// Returns its input, but limits code transformations as if it had a side effect, so that the
// floating-point exceptions are raised where C's pow raises them.
double Barrier(double x)
{
    volatile double y = x;
    return y;
}

void ForceEvaluation(double x)
{
    [[maybe_unused]] volatile double y = x;
}

double Overflowed(std::uint32_t sign, double y)
{
    return Barrier(sign ? -y : y) * y;
}

double Overflow(std::uint32_t sign)
{
    return Overflowed(sign, 0x1p769);
}

double Underflow(std::uint32_t sign)
{
    return Overflowed(sign, 0x1p-767);
}

double Invalid(double x)
{
    return (x - x) / (x - x);
}

// Top 12 bits of a double (sign and exponent bits).
std::uint32_t Top12(double x)
{
    return static_cast<std::uint32_t>(AsBits(x) >> 52);
}

constexpr int kLogN = 1 << pow_tables::kLogTableBits;
constexpr std::uint64_t kLogOffset = 0x3fe6955500000000;

// Compute y+TAIL = log(x) where the rounded result is y and TAIL has about additional 15 bits
// precision. IX is the bit representation of x, but normalized in the subnormal range using
// the sign bit for the exponent.
double LogInline(std::uint64_t ix, double* tail)
{
    const auto& T = kLog.tab;
    const auto& A = kLog.poly;

    // x = 2^k z; where z is in range [OFF,2*OFF) and exact. The range is split into N
    // subintervals. The ith subinterval contains z and c is near its center.
    const std::uint64_t tmp = ix - kLogOffset;
    const int i = static_cast<int>((tmp >> (52 - pow_tables::kLogTableBits)) % kLogN);
    const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);  // arithmetic shift
    const std::uint64_t iz = ix - (tmp & 0xfffULL << 52);
    const double z = AsDouble(iz);
    const double kd = static_cast<double>(k);

    // log(x) = k*Ln2 + log(c) + log1p(z/c-1).
    const double invc = T[i].invc;
    const double logc = T[i].logc;
    const double logctail = T[i].logctail;

    // Note: 1/c is j/N or j/N/2 where j is an integer in [N,2N) and |z/c - 1| < 1/N, so
    // r = z/c - 1 is exactly representible. Split z such that rhi, rlo and rhi*rhi are exact
    // and |rlo| <= |r|.
    const double zhi = AsDouble((iz + (1ULL << 31)) & (~0ULL << 32));
    const double zlo = z - zhi;
    const double rhi = zhi * invc - 1.0;
    const double rlo = zlo * invc;
    const double r = rhi + rlo;

    // k*Ln2 + log(c) + r.
    const double t1 = kd * kLog.ln2hi + logc;
    const double t2 = t1 + r;
    const double lo1 = kd * kLog.ln2lo + logctail;
    const double lo2 = t1 - t2 + r;

    // Evaluation is optimized assuming superscalar pipelined execution.
    const double ar = A[0] * r;  // A[0] = -0.5.
    const double ar2 = r * ar;
    const double ar3 = r * ar2;
    // k*Ln2 + log(c) + r + A[0]*r*r.
    const double arhi = A[0] * rhi;
    const double arhi2 = rhi * arhi;
    const double hi = t2 + arhi2;
    const double lo3 = rlo * (ar + arhi);
    const double lo4 = t2 - hi + arhi2;
    // p = log1p(r) - r - A[0]*r*r.
    const double p = (ar3 * (A[1] + r * A[2] + ar2 * (A[3] + r * A[4] + ar2 * (A[5] + r * A[6]))));
    const double lo = lo1 + lo2 + lo3 + lo4 + p;
    const double y = hi + lo;
    *tail = hi - y + lo;
    return y;
}

constexpr int kExpN = 1 << pow_tables::kExpTableBits;

// Handle cases that may overflow or underflow when computing the result that is
// scale*(1+TMP) without intermediate rounding. The bit representation of scale is in SBITS,
// however it has a computed exponent that may have overflown into the sign bit so that needs
// to be adjusted before using it as a double. (int32_t)KI is the k used in the argument
// reduction and exponent adjustment of scale, positive k here means the result may overflow
// and negative k means the result may underflow.
double SpecialCase(double tmp, std::uint64_t sbits, std::uint64_t ki)
{
    if ((ki & 0x80000000) == 0) {
        // k > 0, the exponent of scale might have overflowed by <= 460.
        sbits -= 1009ULL << 52;
        const double scale = AsDouble(sbits);
        return 0x1p1009 * (scale + scale * tmp);
    }
    // k < 0, need special care in the subnormal range.
    sbits += 1022ULL << 52;
    // Note: sbits is signed scale.
    const double scale = AsDouble(sbits);
    double y = scale + scale * tmp;
    if (std::fabs(y) < 1.0) {
        // Round y to the right precision before scaling it into the subnormal range to avoid
        // double rounding that can cause 0.5+E/2 ulp error where E is the worst-case ulp
        // error outside the subnormal range. So this is only useful if the goal is better
        // than 1 ulp worst-case error.
        const double one = y < 0.0 ? -1.0 : 1.0;
        double lo = scale - y + scale * tmp;
        const double hi = one + y;
        lo = one - hi + y + lo;
        y = (hi + lo) - one;
        // Fix the sign of 0.
        if (y == 0.0)
            y = AsDouble(sbits & 0x8000000000000000);
        // The underflow exception needs to be signaled explicitly.
        ForceEvaluation(Barrier(0x1p-1022) * 0x1p-1022);
    }
    return 0x1p-1022 * y;
}

constexpr std::uint32_t kSignBias = 0x800 << pow_tables::kExpTableBits;

// Computes sign*exp(x+xtail) where |xtail| < 2^-8/N and |xtail| <= |x|. The sign_bias argument
// is kSignBias or 0 and sets the sign to -1 or 1.
double ExpInline(double x, double xtail, std::uint32_t signBias)
{
    const auto& T = kExp.tab;
    const auto& C = kExp.poly;  // C2 to C5 of the polynomial

    std::uint32_t abstop = Top12(x) & 0x7ff;
    if (abstop - Top12(0x1p-54) >= Top12(512.0) - Top12(0x1p-54)) [[unlikely]] {
        if (abstop - Top12(0x1p-54) >= 0x80000000) {
            // Avoid spurious underflow for tiny x. Note: 0 is common input.
            const double one = 1.0 + x;
            return signBias ? -one : one;
        }
        if (abstop >= Top12(1024.0)) {
            // Note: inf and nan are already handled.
            if (AsBits(x) >> 63)
                return Underflow(signBias);
            return Overflow(signBias);
        }
        // Large x is special cased below.
        abstop = 0;
    }

    // exp(x) = 2^(k/N) * exp(r), with exp(r) in [2^(-1/2N),2^(1/2N)].
    // x = ln2/N*k + r, with int k and r in [-ln2/2N, ln2/2N].
    const double z = kExp.invln2N * x;
    // z - kd is in [-1, 1] in non-nearest rounding modes.
    double kd = z + kExp.shift;
    const std::uint64_t ki = AsBits(kd);
    kd -= kExp.shift;
    double r = x + kd * kExp.negln2hiN + kd * kExp.negln2loN;
    // The code assumes 2^-200 < |xtail| < 2^-8/N.
    r += xtail;
    // 2^(k/N) ~= scale * (1 + tail).
    const std::uint64_t idx = 2 * (ki % kExpN);
    const std::uint64_t top = (ki + signBias) << (52 - pow_tables::kExpTableBits);
    const double tail = AsDouble(T[idx]);
    // This is only a valid scale when -1023*N < k < 1024*N.
    const std::uint64_t sbits = T[idx + 1] + top;
    // exp(x) = 2^(k/N) * exp(r) ~= scale + scale * (tail + exp(r) - 1).
    // Evaluation is optimized assuming superscalar pipelined execution.
    const double r2 = r * r;
    // Without fma the worst case error is 0.25/N ulp larger.
    // Worst case error is less than 0.5+1.11/N+(abs poly error * 2^53) ulp.
    const double tmp = tail + r + r2 * (C[0] + r * C[1]) + r2 * r2 * (C[2] + r * C[3]);
    if (abstop == 0) [[unlikely]]
        return SpecialCase(tmp, sbits, ki);
    const double scale = AsDouble(sbits);
    // Note: tmp == 0 or |tmp| > 2^-200 and scale > 2^-739, so there is no spurious underflow
    // here even without fma.
    return scale + scale * tmp;
}

// Returns 0 if not int, 1 if odd int, 2 if even int. The argument is the bit representation
// of a non-zero finite floating-point value.
int CheckInt(std::uint64_t iy)
{
    const int e = static_cast<int>(iy >> 52 & 0x7ff);
    if (e < 0x3ff)
        return 0;
    if (e > 0x3ff + 52)
        return 2;
    if (iy & ((1ULL << (0x3ff + 52 - e)) - 1))
        return 0;
    if (iy & (1ULL << (0x3ff + 52 - e)))
        return 1;
    return 2;
}

// Returns true if input is the bit representation of 0, infinity or nan.
bool ZeroInfNan(std::uint64_t i)
{
    return 2 * i - 1 >= 2 * AsBits(INFINITY) - 1;
}

}  // namespace

double PortablePow(double x, double y)
{
    std::uint32_t signBias = 0;
    std::uint64_t ix = AsBits(x);
    const std::uint64_t iy = AsBits(y);
    std::uint32_t topx = Top12(x);
    const std::uint32_t topy = Top12(y);
    if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) [[unlikely]] {
        // Note: if |y| > 1075 * ln2 * 2^53 ~= 0x1.749p62 then pow(x,y) = inf/0 and if
        // |y| < 2^-54 / 1075 ~= 0x1.e7b6p-65 then pow(x,y) = +-1.
        // Special cases: (x < 0x1p-126 or inf or nan) or (|y| < 0x1p-65 or |y| >= 0x1p63 or
        // nan).
        if (ZeroInfNan(iy)) [[unlikely]] {
            if (2 * iy == 0)
                return 1.0;
            if (ix == AsBits(1.0))
                return 1.0;
            if (2 * ix > 2 * AsBits(INFINITY) || 2 * iy > 2 * AsBits(INFINITY))
                return x + y;
            if (2 * ix == 2 * AsBits(1.0))
                return 1.0;
            if ((2 * ix < 2 * AsBits(1.0)) == !(iy >> 63))
                return 0.0;  // |x|<1 && y==inf or |x|>1 && y==-inf.
            return y * y;
        }
        if (ZeroInfNan(ix)) [[unlikely]] {
            double x2 = x * x;
            if (ix >> 63 && CheckInt(iy) == 1)
                x2 = -x2;
            // Without the barrier some versions of clang hoist the 1/x2 and thus division by
            // zero exception can be signaled spuriously.
            return iy >> 63 ? Barrier(1 / x2) : x2;
        }
        // Here x and y are non-zero finite.
        if (ix >> 63) {
            // Finite x < 0.
            const int yint = CheckInt(iy);
            if (yint == 0)
                return Invalid(x);
            if (yint == 1)
                signBias = kSignBias;
            ix &= 0x7fffffffffffffff;
            topx &= 0x7ff;
        }
        if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
            // Note: sign_bias == 0 here because y is not odd.
            if (ix == AsBits(1.0))
                return 1.0;
            if ((topy & 0x7ff) < 0x3be) {
                // |y| < 2^-65, x^y ~= 1 + y*log(x).
                return ix > AsBits(1.0) ? 1.0 + y : 1.0 - y;
            }
            return (ix > AsBits(1.0)) == (topy < 0x800) ? Overflow(0) : Underflow(0);
        }
        if (topx == 0) {
            // Normalize subnormal x so exponent becomes negative.
            ix = AsBits(x * 0x1p52);
            ix &= 0x7fffffffffffffff;
            ix -= 52ULL << 52;
        }
    }

    double lo;
    const double hi = LogInline(ix, &lo);
    const double yhi = AsDouble(iy & ~0ULL << 27);
    const double ylo = y - yhi;
    const double lhi = AsDouble(AsBits(hi) & ~0ULL << 27);
    const double llo = hi - lhi + lo;
    const double ehi = yhi * lhi;
    const double elo = ylo * lhi + y * llo;  // |elo| < |ehi| * 2^-25.
    return ExpInline(ehi, elo, signBias);
}

}  // namespace calc
