#include "ui/TextWrap.h"

#include <string_view>

#include "engine/Utf16.h"

namespace ui {

namespace {

constexpr float kNarrowShare = 0.56f;

bool Wide(char16_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x3000 && c <= 0x303F);
}

bool Closing(char16_t c) {
    return std::u16string_view(u"，。、；：！？）》”’,.;:!?)").find(c) != std::u16string_view::npos;
}

// Whether a line may break between line[at - 1] and line[at]: at a space, and beside a wide
// character unless a closing sign follows.
bool MayBreakBefore(const std::u16string& line, size_t at) {
    const char16_t before = line[at - 1];
    const char16_t next = line[at];
    if (before == u' ' || next == u' ')
        return true;
    if (Closing(next))
        return false;
    return Wide(before) || Wide(next);
}

float WidthOf(char16_t c, int fontSize) {
    return static_cast<float>(fontSize) * (Wide(c) ? 1.0f : kNarrowShare);
}

// One line of the text, broken where it runs over `width`.
std::u16string WrapLine(const std::u16string& line, int fontSize, float width) {
    std::u16string out;
    size_t start = 0;  // of the line being set, in `line`
    while (start < line.size()) {
        float used = 0;
        size_t end = start;
        while (end < line.size() && used + WidthOf(line[end], fontSize) <= width)
            used += WidthOf(line[end++], fontSize);
        if (end == start)
            end = start + 1;  // a character wider than the line has a line of its own
        if (end >= line.size()) {
            out += line.substr(start);
            break;
        }
        // Back to the last place a line may break; a word longer than the line is cut.
        size_t cut = end;
        while (cut > start + 1 && !MayBreakBefore(line, cut))
            --cut;
        if (!MayBreakBefore(line, cut))
            cut = end;
        std::u16string part = line.substr(start, cut - start);
        while (!part.empty() && part.back() == u' ')
            part.pop_back();
        out += part + u'\n';
        start = cut;
        while (start < line.size() && line[start] == u' ')
            ++start;
    }
    return out;
}

}  // namespace

std::string TextWrap::Wrap(const std::string& text, int fontSize, float width) {
    if (fontSize <= 0 || width <= 0)
        return text;
    const std::u16string all = engine::Utf16::FromUtf8(text);
    std::u16string out;
    size_t from = 0;
    while (true) {
        const size_t end = all.find(u'\n', from);
        out += WrapLine(all.substr(from, end == std::u16string::npos ? end : end - from), fontSize,
                        width);
        if (end == std::u16string::npos)
            break;
        out += u'\n';
        from = end + 1;
    }
    return engine::Utf16::ToUtf8(out);
}

}  // namespace ui
