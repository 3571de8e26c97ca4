/*
 * Converts text between UTF-8 and UTF-16 and walks UTF-8 by character. NextCodePoint is the one
 * decoder behind conversion, counting and validation, and it consumes at least one byte per call,
 * so the loops built on it end. AppendUtf8 is the encoder for ToUtf8, which joins surrogate pairs
 * before calling it.
 */
#include "engine/Utf16.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Reads one character at `i` and moves past it; a broken sequence yields U+FFFD and moves past
// its lead byte and the continuation bytes that belong to it.
char32_t NextCodePoint(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    size_t length = 0;
    char32_t code = 0;
    // The lowest code point that needs this many bytes. A result below it is overlong: C0 80
    // decodes to 0, under the 0x80 where two-byte forms begin.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 1, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3, code = lead & 0x07, smallest = 0x10000;
    } else {
        return kReplacement;
    }
    for (size_t k = 0; k < length; ++k) {
        // The byte that breaks the sequence is not consumed, so E2 41 yields U+FFFD and then the
        // letter A.
        if (i >= text.size() || !IsContinuation(static_cast<unsigned char>(text[i])))
            return kReplacement;
        // Each continuation byte adds six bits: E2 82 AC goes through 0x2 and 0x82 to 0x20AC.
        code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return kReplacement;
    return code;
}

// Expects a code point of at most 0x10FFFF that is not a surrogate; ToUtf8 replaces unpaired ones
// beforehand.
void AppendUtf8(std::string& out, char32_t code) {
    auto put = [&out](char32_t byte) { out.push_back(static_cast<char>(byte)); };
    if (code < 0x80) {
        put(code);
    } else if (code < 0x800) {
        put(0xC0 | (code >> 6));
        put(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        put(0xE0 | (code >> 12));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    } else {
        put(0xF0 | (code >> 18));
        put(0x80 | ((code >> 12) & 0x3F));
        put(0x80 | ((code >> 6) & 0x3F));
        put(0x80 | (code & 0x3F));
    }
}

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

size_t Utf16::CharacterLength(std::string_view text, size_t at) {
    if (at >= text.size())
        return 0;
    size_t next = at;
    const char32_t code = NextCodePoint(text, next);
    // U+FFFD also stands for a broken sequence: only its own three bytes are one.
    if (code == kReplacement && text.substr(at, next - at) != "\xEF\xBF\xBD")
        return 0;
    return next - at;
}

size_t Utf16::CountCharacters(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        NextCodePoint(text, i);
    return count;
}

bool Utf16::IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, since a character of four bytes becomes two units and shorter ones
    // become one.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t code = NextCodePoint(text, i);
        if (code < 0x10000) {
            out.push_back(static_cast<char16_t>(code));
        } else {
            // The 20 bits left are split in two halves of ten: U+1F600 leaves 0xF600, which gives
            // D83D and DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view text) {
    std::string out;
    // The upper bound: a single unit takes at most three bytes, and a surrogate pair takes four
    // for its two units.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The reverse of the split in FromUtf8: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // Skips the low half, which would otherwise be read again as an unpaired surrogate.
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

}  // namespace engine
