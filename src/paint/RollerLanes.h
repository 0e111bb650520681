#pragma once
// The roller's arithmetic on lanes of plain IEEE operations: each lane is
// rounded exactly as the same operation on one value would be, so the
// results are the scalar ones. The six planes go in three pairs of doubles,
// which hold every int32 exactly.
#include <cstdint>
#include <cstring>

namespace rollerlanes {

using Float2 = float __attribute__((vector_size(8)));
using Float4 = float __attribute__((vector_size(16)));
using Double2 = double __attribute__((vector_size(16)));
using Double4 = double __attribute__((vector_size(32)));
using Int4 = int32_t __attribute__((vector_size(16)));
using UInt4 = uint32_t __attribute__((vector_size(16)));
using Long2 = int64_t __attribute__((vector_size(16)));

template <typename To, typename From>
inline To Bits(const From& v) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &v, sizeof to);
    return to;
}

// One pixel's six planes as three pairs of doubles, and whether every one
// of them is a byte.
struct Pixel {
    Double2 p01, p23, p45;
    bool bytes;
};
inline Pixel Load(const int32_t* v) {
    // Planes 0..3 and 2..5: two loads of four (in this form the compiler
    // keeps the conversion in vector registers).
    Int4 a, b;
    std::memcpy(&a, v, sizeof a);
    std::memcpy(&b, v + 2, sizeof b);
    const Double4 da = __builtin_convertvector(a, Double4), db = __builtin_convertvector(b, Double4);
    const Int4 high = (a | b) & ~0xFF;
    return {__builtin_shufflevector(da, da, 0, 1), __builtin_shufflevector(da, da, 2, 3),
            __builtin_shufflevector(db, db, 2, 3),
            Bits<Long2>(high | __builtin_shufflevector(high, high, 2, 3, 0, 1))[0] == 0};
}

// The match colour moves by float((m x weight + v) / (weight + 1)), one
// accepted pixel after another, so the quotient is taken as the product by
// the reciprocal: it lies within three units in the last place of the true
// double quotient. Only a double near a point halfway between two floats
// could then round to another float than the true quotient, so those (and
// values too small for normal floats) are divided after all. The test reads
// the double's bits as two 32-bit halves: the low half holds the 29 bits
// below float precision, the high half the exponent.
struct Quotient {
    UInt4 mask{0x1FFFFFFF, 0x7FF00000, 0x1FFFFFFF, 0x7FF00000};
    // Low half: 2^28 - 8 (eight units below halfway) moves to INT_MIN.
    // High half: exponents 1..(1023 - 126) move to INT_MIN onward, zero stays positive.
    UInt4 shift{0x70000008, 0x7FF00000, 0x70000008, 0x7FF00000};
    Int4 limit{INT32_MIN + 16, static_cast<int32_t>(0xB8100000u), INT32_MIN + 16, static_cast<int32_t>(0xB8100000u)};
    // Every quotient is divided when the reciprocal cannot stand in at all.
    void AlwaysDivide() { limit = Int4{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}; }
    Int4 Near(Double2 q) const { return Bits<Int4>((Bits<UInt4>(q) & mask) + shift) < limit; }
};

[[gnu::noinline]] inline Float2 Divided(Double2 s, Double2 divisor) { return __builtin_convertvector(s / divisor, Float2); }

// float(v) as a double.
inline Double2 Single(Float2 f) { return __builtin_convertvector(f, Double2); }

// Lanes -1 where |v - n| > t, as 32-bit halves.
inline Int4 Outside(Double2 v, Double2 n, Double2 t) {
    const Long2 magnitude{INT64_MAX, INT64_MAX};
    const Long2 far = t < Bits<Double2>(Bits<Long2>(v - n) & magnitude);
    return Bits<Int4>(far);
}

} // namespace rollerlanes
