// A set of small indices walked in ascending order: a walk steps over 64 absent indices at a
// time, so a long list with few members costs little more than its members.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class IndexSet {
  public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    void Set(size_t index, bool member) {
        const size_t word = index / kBits;
        if (word >= words_.size()) {
            if (!member) return;
            words_.resize(word + 1, 0);
        }
        const uint64_t bit = uint64_t{1} << (index % kBits);
        words_[word] = member ? words_[word] | bit : words_[word] & ~bit;
    }

    bool Has(size_t index) const {
        const size_t word = index / kBits;
        return word < words_.size() && (words_[word] >> (index % kBits)) & 1;
    }

    // The smallest member at or after `from`, or npos. Reads the set as it is now, so a walk
    // that asks again after each member sees members added or removed behind it.
    size_t Next(size_t from) const {
        size_t word = from / kBits;
        if (word >= words_.size()) return npos;
        uint64_t bits = words_[word] & (~uint64_t{0} << (from % kBits));
        while (bits == 0) {
            if (++word == words_.size()) return npos;
            bits = words_[word];
        }
        return word * kBits + static_cast<size_t>(std::countr_zero(bits));
    }

    void Clear() { words_.clear(); }

  private:
    static constexpr size_t kBits = 64;
    std::vector<uint64_t> words_;
};

}  // namespace engine
