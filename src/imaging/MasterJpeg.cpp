#include "imaging/MasterJpeg.h"

#include <span>
#include <turbojpeg.h>
#include <utility>

namespace imaging {

namespace {

// A codec handle that is always let go.
struct Handle {
    tjhandle h;
    explicit Handle(tjhandle handle) : h(handle) {}
    ~Handle() {
        if (h) tjDestroy(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
};

} // namespace

std::vector<uint8_t> EncodeJpeg(const Picture& picture, int quality, ChromaSampling sampling) {
    if (picture.width() <= 0 || picture.height() <= 0) return {};
    const Handle codec(tjInitCompress());
    if (!codec.h) return {};
    // A colour value lies in memory as red, green, blue and an unused byte.
    const auto* pixels = reinterpret_cast<const unsigned char*>(picture.data());
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int subsamp = sampling == ChromaSampling::Full ? TJSAMP_444 : TJSAMP_420;
    if (tjCompress2(codec.h, pixels, picture.width(), picture.width() * 4, picture.height(), TJPF_RGBX, &jpeg, &size,
                    subsamp, quality, 0) != 0) {
        tjFree(jpeg);
        return {};
    }
    std::vector<uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    return bytes;
}

bool DecodeJpeg(const uint8_t* data, size_t size, Picture& out, std::string& error, int longest) {
    const Handle codec(tjInitDecompress());
    if (!codec.h) {
        error = "the JPEG codec could not start";
        return false;
    }
    int width = 0, height = 0, subsamp = 0, colorspace = 0;
    if (!data || size == 0 ||
        tjDecompressHeader3(codec.h, data, static_cast<unsigned long>(size), &width, &height, &subsamp, &colorspace) != 0) {
        error = "not a JPEG picture";
        return false;
    }
    if (width <= 0 || height <= 0 || width > longest || height > longest) {
        error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels is too large";
        return false;
    }
    Picture picture(width, height);
    auto* pixels = reinterpret_cast<unsigned char*>(picture.data());
    // A truncated or damaged stream is refused rather than shown half grey.
    if (tjDecompress2(codec.h, data, static_cast<unsigned long>(size), pixels, width, width * 4, height, TJPF_RGBX, 0) !=
        0) {
        error = std::string("damaged JPEG data: ") + tjGetErrorStr2(codec.h);
        return false;
    }
    // The codec fills the unused byte; a colour value keeps it 0.
    for (int32_t& v : std::span(picture.data(), static_cast<size_t>(width) * height)) v &= 0xFFFFFF;
    out = std::move(picture);
    return true;
}

} // namespace imaging
