#pragma once
// Damaged copies of a valid input for the robustness tests of the file
// readers: byte flips, cuts, and large count values written over or slipped
// in at some offset. A fixed seed gives the same inputs on every run and
// every machine (the generator's raw output is fixed by the standard; no
// distribution object is used), so a failure names an input that can be
// made again from its index.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace mutations {

// Counts that make a reader allocate or loop without end when it trusts them.
inline const std::vector<uint32_t>& LargeCounts()
{
    static const std::vector<uint32_t> counts = {0x7FFFFFFFu, 0xFFFFFFFFu, 0x8000u};
    return counts;
}

template <class Bytes> class Mutator {
public:
    explicit Mutator(uint32_t seed) : m_random(seed) {}

    // The next damaged copy: one to four bytes flipped, a large count
    // written over four bytes, or a large count inserted, each as often.
    Bytes Next(const Bytes& original)
    {
        switch (Below(3)) {
        case 0: return Flipped(original, 1 + Below(4));
        case 1: return WithCount(original, false);
        default: return WithCount(original, true);
        }
    }

    Bytes Flipped(Bytes bytes, size_t flips)
    {
        for (size_t i = 0; i < flips && !bytes.empty(); ++i)
            bytes[Below(bytes.size())] ^= typename Bytes::value_type(1 + Below(255));
        return bytes;
    }

    // A large count, little-endian, over the four bytes at a random offset
    // (cut at the end) or inserted there.
    Bytes WithCount(Bytes bytes, bool insert)
    {
        const uint32_t count = LargeCounts()[Below(LargeCounts().size())];
        Bytes field;
        for (int i = 0; i < 4; ++i)
            field.push_back(typename Bytes::value_type(count >> (8 * i)));
        const size_t at = Below(bytes.size() + 1);
        if (insert) {
            bytes.insert(bytes.begin() + std::ptrdiff_t(at), field.begin(), field.end());
        } else {
            for (size_t i = 0; i < field.size() && at + i < bytes.size(); ++i)
                bytes[at + i] = field[i];
        }
        return bytes;
    }

    // A number below `limit` (limit > 0).
    size_t Below(size_t limit) { return size_t(m_random() % limit); }

private:
    std::mt19937 m_random;
};

// Every prefix of the input shorter than the whole, taking every `step`-th length.
template <class Bytes> std::vector<Bytes> Truncations(const Bytes& bytes, size_t step = 1)
{
    std::vector<Bytes> cuts;
    for (size_t length = 0; length < bytes.size(); length += step)
        cuts.emplace_back(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
    return cuts;
}

}  // namespace mutations
