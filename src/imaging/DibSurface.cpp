/*
 * Holds pixels as a bottom-up 24-bit bitmap and moves blocks between it and a Picture. CreateDIB
 * sizes the buffer from a padded stride and checks that it fits in 32 bits; Create and
 * CreateFromPicture release the old block first. LoadPictureBlt and PaintPicture both pass their
 * block through Clip. They then address the surface through At, which turns picture rows over, and
 * swap the byte order between the packed colour value and blue, green, red.
 */
#include "imaging/DibSurface.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace {
constexpr int64_t kMax32 = std::numeric_limits<int32_t>::max();
constexpr int64_t kMin32 = std::numeric_limits<int32_t>::min();

// Sizes are worked out in 64 bits and checked here, so that the 32-bit header fields can hold
// them.
bool Fits32(int64_t v) { return v >= kMin32 && v <= kMax32; }

// The overlap of a block of w x h at (sx, sy) in a source of sw x sh placed
// at (dx, dy) in a target of dw x dh. Leaves w or h at 0 when nothing is left.
struct Block {
    int64_t sx, sy, dx, dy, w, h;
};
Block Clip(Block b, int64_t sw, int64_t sh, int64_t dw, int64_t dh) {
    auto clipAxis = [](int64_t& s, int64_t& d, int64_t& n, int64_t sn, int64_t dn) {
        // shift moves both starts forward until neither is negative. Example: source x -2, target
        // x 0, width 10, source width 5, target width 8. Shift 2 gives source 0, target 2 and
        // width 8, which is then clipped to min(8, 5, 6) = 5.
        const int64_t shift = std::max<int64_t>({0, -s, -d});
        s += shift;
        d += shift;
        n -= shift;
        n = std::min({n, sn - s, dn - d});
        if (n < 0) n = 0;
    };
    clipAxis(b.sx, b.dx, b.w, sw, dw);
    clipAxis(b.sy, b.dy, b.h, sh, dh);
    return b;
}
} // namespace

bool DibSurface::Create(int32_t lWidth, int32_t lHeight) {
    ClearUp();
    return CreateDIB(lWidth, lHeight);
}

bool DibSurface::CreateDIB(int32_t lWidth, int32_t lHeight, bool zeroed) {
    // Each row rounds 3 x width up to a multiple of 4: width 5 gives 15 bytes and a stride of 16.
    const int64_t stride = (int64_t{lWidth} * 3 + 3) & ~int64_t{3};
    const int64_t image = stride * lHeight;
    // The check comes before any field is written, so a throw leaves the size as it was; Create
    // has already released the block by then.
    if (!Fits32(int64_t{lWidth} * 3 + 3) || !Fits32(image))
        throw std::overflow_error("A picture of " + std::to_string(lWidth) + " x " + std::to_string(lHeight) +
                                  " pixels is too large to hold.");
    width_ = lWidth;
    height_ = lHeight;
    imageSize_ = static_cast<int32_t>(image);
    // The requested size is kept even when it is not positive, though no block is allocated.
    if (lWidth <= 0 || lHeight <= 0) return false;
    // nothrow new yields null on failure, which turns into a false return instead of an exception.
    bits_.reset(new (std::nothrow) uint8_t[static_cast<size_t>(image)]);
    if (!bits_) return false;
    if (zeroed) {
        std::memset(bits_.get(), 0, static_cast<size_t>(image));
    } else {
        // Only the bytes past each row's last pixel are cleared here.
        const size_t pixels = 3 * static_cast<size_t>(lWidth);
        for (int32_t r = 0; r < lHeight; ++r)
            std::memset(bits_.get() + static_cast<size_t>(r) * static_cast<size_t>(stride) + pixels, 0,
                        static_cast<size_t>(stride) - pixels);
    }
    return true;
}

void DibSurface::CreateFromPicture(const Picture& picThis) {
    ClearUp();
    // Every pixel is written next, so only the padding needs clearing.
    if (!CreateDIB(picThis.width(), picThis.height(), false)) return;
    LoadPictureBlt(picThis);
}

void DibSurface::LoadPictureBlt(const Picture& src, int32_t lSrcLeft, int32_t lSrcTop, int32_t lSrcWidth,
                                int32_t lSrcHeight) {
    if (!live()) return;
    // The block always lands at the surface's top left, so the target offsets are 0, while the
    // block may start anywhere in src.
    const Block b = Clip({lSrcLeft, lSrcTop, 0, 0, lSrcWidth < 0 ? width_ : lSrcWidth, lSrcHeight < 0 ? height_ : lSrcHeight},
                         src.width(), src.height(), width_, height_);
    for (int64_t j = 0; j < b.h; ++j) {
        uint8_t* out = At(static_cast<int32_t>(b.dx), static_cast<int32_t>(b.dy + j));
        const int32_t* in = src.data() + (b.sy + j) * src.width() + b.sx;
        for (int64_t i = 0; i < b.w; ++i, out += 3) {
            const auto v = static_cast<uint32_t>(in[i]);
            // The packed value holds red in its low byte, so byte 0 gets bits 16..23 (blue) and
            // byte 2 gets the low byte (red).
            out[0] = static_cast<uint8_t>(v >> 16);
            out[1] = static_cast<uint8_t>(v >> 8);
            out[2] = static_cast<uint8_t>(v);
        }
    }
}

void DibSurface::PaintPicture(Picture& dest, int32_t lDestLeft, int32_t lDestTop, int32_t lDestWidth,
                              int32_t lDestHeight, int32_t lSrcLeft, int32_t lSrcTop) const {
    if (!live()) return;
    const Block b = Clip({lSrcLeft, lSrcTop, lDestLeft, lDestTop, lDestWidth < 0 ? width_ : lDestWidth,
                          lDestHeight < 0 ? height_ : lDestHeight},
                         width_, height_, dest.width(), dest.height());
    for (int64_t j = 0; j < b.h; ++j) {
        const uint8_t* in = At(static_cast<int32_t>(b.sx), static_cast<int32_t>(b.sy + j));
        for (int64_t i = 0; i < b.w; ++i, in += 3)
            dest.setPixel(static_cast<int>(b.dx + i), static_cast<int>(b.dy + j), in[2] + 256 * in[1] + 65536 * in[0]);
    }
}
