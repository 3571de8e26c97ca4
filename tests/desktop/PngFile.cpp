/*
 * Decodes PNG data into rows of four-byte pixels. Read loads a whole file and hands it to Decode,
 * which walks the chunks, joins the compressed pieces, inflates them with zlib and undoes each
 * row's filter into rgba. At reads one pixel of that result, so it needs a successful decode and
 * coordinates inside the picture.
 */
#include "desktop/PngFile.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {
// PNG stores the high byte first: 00 00 01 C2 gives 450. Four bytes must be present from the given
// position.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
           b[at + 3];
}

// Picks the neighbour closest to a + b - c, with ties going to a, then b. For 10, 20 and 12 the
// estimate is 18, the distances are 8, 2 and 6, and 20 is returned.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}
}  // namespace

bool PngFile::Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // The extra parentheses keep this from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
    return Decode(bytes);
}

bool PngFile::Decode(const std::vector<uint8_t>& b) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(signature, signature + 8, b.begin()))
        return false;
    std::vector<uint8_t> packed;
    // Length, type and checksum take 4 bytes each, hence 12 besides the data.
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint32_t length = Get32(b, at);
        if (at + 12 + length > b.size())
            return false;
        const std::string type(b.begin() + static_cast<long>(at) + 4,
                               b.begin() + static_cast<long>(at) + 8);
        const size_t data = at + 8;
        if (type == "IHDR") {
            width = static_cast<int>(Get32(b, data));
            height = static_cast<int>(Get32(b, data + 4));
            if (b[data + 8] != 8 || b[data + 9] != 6)
                return false;
        } else if (type == "IDAT") {
            // The compressed stream may be split between chunks at any byte, so it is joined
            // before inflating.
            packed.insert(packed.end(), b.begin() + static_cast<long>(data),
                          b.begin() + static_cast<long>(data + length));
        }
        at += 12 + length;
    }
    if (width <= 0 || height <= 0)
        return false;
    const size_t stride = static_cast<size_t>(width) * 4;
    // Each row starts with one filter byte: at 37 by 21 pixels that makes (148 + 1) * 21 = 3129
    // bytes.
    std::vector<uint8_t> raw((stride + 1) * static_cast<size_t>(height));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // rawSize goes in as the room available and comes back as the bytes produced, so a short
    // stream fails the comparison.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) !=
            Z_OK ||
        rawSize != raw.size())
        return false;
    rgba.assign(stride * static_cast<size_t>(height), 0);
    for (size_t y = 0; y < static_cast<size_t>(height); ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        uint8_t* out = &rgba[y * stride];
        const uint8_t* up = y > 0 ? &rgba[(y - 1) * stride] : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours are whole pixels, 4 bytes apart, taken from decoded output; those outside
            // the picture count as 0.
            int a = i >= 4 ? out[i - 4] : 0, u = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int pred = 0;
            switch (filter) {
                case 0:
                    pred = 0;
                    break;
                case 1:
                    pred = a;
                    break;
                case 2:
                    pred = u;
                    break;
                case 3:
                    pred = (a + u) / 2;
                    break;
                case 4:
                    pred = Paeth(a, u, c);
                    break;
                default:
                    return false;
            }
            // The sum wraps at 256, as PNG filters require: 250 + 10 gives 4.
            out[i] = static_cast<uint8_t>(in[i] + pred);
        }
    }
    return true;
}

engine::Color PngFile::At(int x, int y) const {
    const uint8_t* p =
        &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}
