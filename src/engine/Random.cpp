#include "engine/Random.h"

namespace engine {

std::mt19937_64& Random::Generator() {
    thread_local std::mt19937_64 gen{std::random_device{}()};
    return gen;
}

void Random::Seed(uint64_t seed) {
    Generator().seed(seed);
}
void Random::SeedFromEntropy() {
    Generator().seed(std::random_device{}());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive)
        return minInclusive;
    // Rejection sampling keeps the draw unbiased and identical on every platform.
    const uint64_t n = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t r;
    do {
        r = Generator()();
    } while (r >= limit);
    // In 64 bits: a range wider than INT_MAX would overflow an int sum.
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(r % n));
}

float Random::Value() {
    return static_cast<float>(Generator()() >> 40) / static_cast<float>(1 << 24);
}

}  // namespace engine
