#pragma once

#include <cstddef>
#include <cstdint>
#include <random>

// The one random sequence of a run: every choice draws from it, so a seed replays the run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool Chance(int percent) { return Uniform(0, 99) < percent; }
    template <class T, std::size_t N>
    const T& OneOf(const T (&items)[N])
    {
        return items[Uniform(0, static_cast<int>(N) - 1)];
    }

private:
    std::mt19937 random_;
};
