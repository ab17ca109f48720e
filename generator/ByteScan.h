#pragma once
// CByteScan: finds the places of one byte value in a text, in order, 64 bytes at a time. The
// places of all such bytes of a block are taken at once and kept, so that finding the next one
// costs a few operations and does not wait on finding the one before: a reader that stops at
// every ";" of a parameter text or at every line break of a source spends little on the search
// however short the pieces between are.

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

class CByteScan
{
public:
    CByteScan(const char* data, size_t length, char byte) : m_data(data), m_length(length), m_byte(byte) {}

    // Position of the first `byte` at or after `from`, or -1.
    long Next(size_t from)
    {
        while (from < m_length) {
            const size_t base = from & ~size_t(63);
            if (base != m_base) {
                m_base = base;
                m_mask = BlockMask(base);
            }
            const uint64_t left = m_mask & (~0ULL << (from - base));
            if (left)
                return (long)(base + (size_t)std::countr_zero(left));
            from = base + 64;
        }
        return -1;
    }

private:
    // Bit i set where byte base + i is the byte looked for.
    uint64_t BlockMask(size_t base) const
    {
        uint64_t mask = 0;
        size_t i = 0;
#if defined(__SSE2__)
        const __m128i wanted = _mm_set1_epi8(m_byte);
        for (; i < 64 && base + i + 16 <= m_length; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_data + base + i));
            mask |= (uint64_t)(uint32_t)_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)) << i;
        }
#endif
        for (; i < 64 && base + i < m_length; ++i)
            mask |= (uint64_t)(m_data[base + i] == m_byte) << i;
        return mask;
    }

    const char* m_data;
    size_t m_length;
    char m_byte;
    size_t m_base = ~size_t(0);
    uint64_t m_mask = 0;
};
