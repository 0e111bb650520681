#pragma once
#include <QByteArray>
#include <QtEndian>
#include <functional>

// Picture files made byte by byte for tests: GIFs with real coded data, and
// tiny GIFs and BMPs that declare a large size around almost nothing.
namespace picturebytes {

inline void Le16(QByteArray& b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
inline void Le32(QByteArray& b, qint64 v) {
    for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
}

// The JPEG with an Exif orientation tag put in front: 6 = turn a quarter clockwise.
inline QByteArray WithOrientation(const QByteArray& jpeg, int orientation) {
    const char exif[] = "\xFF\xE1\x00\x22" "Exif\0\0" "MM\0\x2A\0\0\0\x08" "\0\x01"
                        "\x01\x12\0\x03\0\0\0\x01\0?\0\0" "\0\0\0\0";
    QByteArray segment(exif, sizeof exif - 1);
    segment[4 + 6 + 8 + 2 + 9] = char(orientation);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// The 256 colours of the coded GIFs, none grey.
inline QRgb PaletteColor(int i) { return qRgb((i * 37 + 20) % 256, (i * 91 + 200) % 256, (i * 53 + 90) % 256); }

// A w x h GIF whose pixel (x, y) has palette entry index(x, y). Every pixel
// is its own LZW code; a clear code every 250 codes keeps them 9 bits wide.
inline QByteArray CodedGif(int w, int h, const std::function<int(int, int)>& index) {
    QByteArray b("GIF89a");
    Le16(b, w), Le16(b, h);
    b.append(char(0xF7)).append(char(0)).append(char(0));
    for (int i = 0; i < 256; ++i) {
        const QRgb c = PaletteColor(i);
        b.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    }
    b.append(char(0x2C));
    Le16(b, 0), Le16(b, 0), Le16(b, w), Le16(b, h);
    b.append(char(0)).append(char(8));
    QByteArray codes;
    uint32_t bits = 0;
    int count = 0;
    auto put = [&](int code) {
        bits |= static_cast<uint32_t>(code) << count;
        for (count += 9; count >= 8; count -= 8, bits >>= 8) codes.append(char(bits & 0xFF));
    };
    int run = 0;
    put(256);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (run++ == 250) put(256), run = 1;
            put(index(x, y) & 0xFF);
        }
    put(257);
    if (count > 0) codes.append(char(bits & 0xFF));
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray part = codes.mid(at, 255);
        b.append(char(part.size())).append(part);
    }
    b.append(char(0)).append(char(0x3B));
    return b;
}

// A GIF whose logical screen is w x h, holding one 1 x 1 image at (0, 0).
inline QByteArray CanvasGif(int w, int h) {
    QByteArray b("GIF89a");
    Le16(b, w), Le16(b, h);
    b.append(char(0x80)).append(char(0)).append(char(0));
    b.append("\x00\x00\x00\xFF\xFF\xFF", 6);
    b.append(char(0x2C));
    Le16(b, 0), Le16(b, 0), Le16(b, 1), Le16(b, 1);
    b.append("\x00\x02\x02\x44\x01\x00\x3B", 7);
    return b;
}

// The headers of a w x h 24-bit BMP with no pixels after them.
inline QByteArray BareBmp(int w, int h) {
    QByteArray b("BM");
    Le32(b, 54), Le32(b, 0), Le32(b, 54);
    Le32(b, 40), Le32(b, w), Le32(b, h);
    Le16(b, 1), Le16(b, 24);
    for (int i = 0; i < 6; ++i) Le32(b, 0);
    return b;
}

} // namespace picturebytes
