#pragma once

#include <random>

// Uniform floats in [0, 1) from one MT19937 generator: the ants' choices. The
// game owns one, seeded at its start (from a recorded session or a test
// when play must repeat).
class RandomUnit {
public:
    explicit RandomUnit(unsigned int seed = std::random_device{}()) : generator(seed) {}
    float next() {
        std::uniform_real_distribution<float> unit(0.f, 1.f);
        float r = unit(generator);
        while (r >= 1.f) r = unit(generator);  // float rounding can reach 1
        return r;
    }

private:
    std::mt19937 generator;
};
