/*
 * Splits marked-up text into lines of coloured runs in one left-to-right pass, keeping a stack of
 * open colours whose top applies to the text being copied. A tag is skipped only when it takes
 * effect; otherwise its characters fall through to the plain copy. Plain joins the runs of the
 * same pass, so both agree on what counts as a tag.
 */
#include "desktop/RichText.h"

#include <algorithm>
#include <cctype>

#include "engine/Utf16.h"

namespace desktop {

namespace {
std::optional<engine::Color> ParseHex(const std::string& hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    for (char ch : hex)
        if (!std::isxdigit(static_cast<unsigned char>(ch)))
            return std::nullopt;
    // "ff8000" gives 1, 128/255 (about 0.5) and 0, with alpha 1. The digit check above has to come
    // first: stoi throws on text such as "zz".
    auto channel = [&](size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16) / 255.f; };
    return engine::Color(channel(0), channel(2), channel(4), hex.size() == 8 ? channel(6) : 1.f);
}

// Whether an opening tag at `pos` closes somewhere after it.
bool HasClose(const std::string& s, size_t pos) {
    return s.find("</color>", pos) != std::string::npos;
}
}  // namespace

std::vector<RichText::Line> RichText::Parse(const std::string& s) {
    // Starting with one line, empty input gives one empty line and "a\n" gives two.
    std::vector<Line> lines(1);
    std::vector<engine::Color> stack;
    auto append = [&](const std::string& text) {
        auto current = stack.empty() ? std::nullopt : std::optional(stack.back());
        Line& line = lines.back();
        // Characters arrive one at a time; without this merge "ab" would become two runs.
        if (!line.empty() && line.back().color == current)
            line.back().text += text;
        else
            line.push_back({text, current});
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '\n') {
            lines.emplace_back();
            ++i;
            continue;
        }
        if (s.compare(i, 8, "<color=#") == 0) {
            size_t end = s.find('>', i);
            if (end != std::string::npos) {
                auto color = ParseHex(s.substr(i + 8, end - i - 8));
                if (color && HasClose(s, end)) {
                    stack.push_back(*color);
                    i = end + 1;
                    continue;
                }
            }
        }
        // With no colour open, a stray closing tag stays in the text.
        if (!stack.empty() && s.compare(i, 8, "</color>") == 0) {
            stack.pop_back();
            i += 8;
            continue;
        }
        // Copy one UTF-8 character; a broken byte goes on its own.
        const size_t len = std::max<size_t>(1, engine::Utf16::CharacterLength(s, i));
        append(s.substr(i, len));
        i += len;
    }
    return lines;
}

std::string RichText::Plain(const std::string& markup) {
    std::string out;
    bool first = true;
    for (const auto& line : Parse(markup)) {
        if (!first)
            out += '\n';
        first = false;
        for (const auto& run : line)
            out += run.text;
    }
    return out;
}

}  // namespace desktop
