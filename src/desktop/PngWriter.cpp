/*
 * Builds a PNG in memory and then saves it. Encode filters the rows, compresses them with zlib and
 * wraps the result in chunks through Chunk and Put32; Write stores those bytes. An empty vector is
 * Encode's sign of failure, which Write logs and turns into false.
 */
#include "desktop/PngWriter.h"

#include <zlib.h>

#include <fstream>

#include "engine/Log.h"

namespace desktop {

namespace {
// PNG numbers are big-endian, so the highest byte goes first: 258 becomes 0, 0, 1, 2.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    // The checksum covers the type and the data but not the length, so its start is noted after
    // the length is written.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    Put32(out, static_cast<uint32_t>(crc));
}
}  // namespace

std::vector<uint8_t> PngWriter::Encode(int width, int height, const std::vector<uint8_t>& rgba) {
    const size_t stride = static_cast<size_t>(width) * 4;
    // The sign tests come first, so a stride wrapped by a negative width is never relied on. A
    // buffer larger than needed is accepted.
    if (width <= 0 || height <= 0 || rgba.size() < stride * static_cast<size_t>(height))
        return {};
    // Each row starts with its filter byte; "Sub" filtering helps the flat areas compress.
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = rgba.data() + stride * static_cast<size_t>(y);
        // Filter type 1 stores each byte minus the same channel of the pixel to its left, modulo
        // 256: 10 after 250 is stored as 16. The first pixel is kept as it is.
        raw.push_back(1);
        for (size_t i = 0; i < stride; ++i)
            raw.push_back(static_cast<uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0)));
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) !=
        Z_OK)
        return {};
    // compressBound gave the worst case; compress2 has since put the real length into packedSize.
    packed.resize(packedSize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const std::string& path, int width, int height,
                      const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> png = Encode(width, height, rgba);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (png.empty() || !file) {
        engine::Log::Error("cannot write the screenshot \"" + path + "\"");
        return false;
    }
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    file.close();
    if (!file) {
        engine::Log::Error("cannot write the screenshot \"" + path + "\"");
        return false;
    }
    return true;
}

}  // namespace desktop
