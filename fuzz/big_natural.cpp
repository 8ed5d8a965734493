/*
 * Exact arithmetic on natural numbers of any length, held as 32-bit limbs with the least
 * significant first. Products, sums and differences are formed in 64 bits, so the carry sits in
 * the upper half. Zero is the empty vector and the top limb is kept nonzero; IsZero, the ordering
 * and the defaulted equality all rely on that. The mutating operations work in place and return
 * the number, so that calls can be chained.
 */
#include "big_natural.h"

#include <algorithm>
#include <cassert>
#include <compare>

namespace fuzz {

namespace {

constexpr std::uint64_t kLimbBase = std::uint64_t{1} << 32;
constexpr std::uint32_t kTenToTheNine = 1'000'000'000;

}  // namespace

BigNatural::BigNatural(std::uint64_t value)
{
    // Zero pushes no limb and so gets the empty form; 2^32 + 5 becomes the limbs {5, 1}.
    for (; value != 0; value >>= 32)
        limbs_.push_back(static_cast<std::uint32_t>(value));
}

BigNatural BigNatural::FromDigits(std::string_view digits)
{
    BigNatural value;
    // Nine digits at a time: one multiply-add pass per chunk.
    for (std::size_t start = 0; start < digits.size(); start += 9) {
        // Nine digits are the most whose scale, 10^9, still fits in 32 bits. The last chunk may be
        // shorter and scales by less: "1234567890123" is 123456789 * 10^4 + 123.
        const std::string_view chunk = digits.substr(start, 9);
        std::uint32_t chunkValue = 0;
        std::uint32_t chunkScale = 1;
        for (const char digit : chunk) {
            assert(digit >= '0' && digit <= '9');
            chunkValue = chunkValue * 10 + static_cast<std::uint32_t>(digit - '0');
            chunkScale *= 10;
        }
        value.MultiplyBy(chunkScale);
        value.Add(BigNatural(chunkValue));
    }
    return value;
}

BigNatural& BigNatural::MultiplyBy(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
        // At most (2^32 - 1)^2 + (2^32 - 1), which is below 2^64, so the carry fits in one limb.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 leaves only zero limbs, which must go for the result to count as zero.
    Trim();
    return *this;
}

BigNatural& BigNatural::MultiplyByPowerOfTwo(std::uint64_t exponent)
{
    // Inserting low limbs into an empty vector would give zero a second, nonempty form.
    if (IsZero())
        return *this;
    const auto wholeLimbs = static_cast<std::size_t>(exponent / 32);
    const auto bits = static_cast<unsigned>(exponent % 32);
    // With no odd bits the carry shift would be by 32, which is undefined for a 32-bit limb.
    if (bits != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
            const std::uint32_t shiftedOut = limb >> (32 - bits);
            limb = (limb << bits) | carry;
            carry = shiftedOut;
        }
        if (carry != 0)
            limbs_.push_back(carry);
    }
    limbs_.insert(limbs_.begin(), wholeLimbs, 0);
    return *this;
}

BigNatural& BigNatural::MultiplyByPowerOfTen(std::uint64_t exponent)
{
    for (; exponent >= 9; exponent -= 9)
        MultiplyBy(kTenToTheNine);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 10;
    return MultiplyBy(rest);
}

BigNatural& BigNatural::Add(const BigNatural& other)
{
    limbs_.resize(std::max(limbs_.size(), other.limbs_.size()), 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t sum =
            std::uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
    if (carry != 0)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
    return *this;
}

BigNatural& BigNatural::Subtract(const BigNatural& other)
{
    assert(other <= *this);
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint64_t subtrahend = (i < other.limbs_.size() ? other.limbs_[i] : 0) + borrow;
        const std::uint64_t minuend = limbs_[i];
        borrow = minuend < subtrahend ? 1 : 0;
        // A borrow adds 2^32 to this limb and takes 1 from the next: {0, 1} minus {1} gives
        // {0xFFFFFFFF, 0}, trimmed to one limb.
        limbs_[i] = static_cast<std::uint32_t>(minuend + borrow * kLimbBase - subtrahend);
    }
    Trim();
    return *this;
}

std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b)
{
    // More limbs means a larger number only because no number has high zero limbs.
    if (a.limbs_.size() != b.limbs_.size())
        return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
        if (a.limbs_[i] != b.limbs_[i])
            return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
}

void BigNatural::Trim()
{
    while (!limbs_.empty() && limbs_.back() == 0)
        limbs_.pop_back();
}

}  // namespace fuzz
