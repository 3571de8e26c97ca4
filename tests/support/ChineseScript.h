#pragma once
#include <string>

#include "engine/Utf16.h"

// Whether a text holds a Chinese character or a full-width sign, the unit 元 aside (every
// language set writes amounts in 元).
inline bool HasChineseScript(const std::string& text) {
    for (char16_t c : engine::Utf16::FromUtf8(text))
        if (((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF)) && c != u'元')
            return true;
    return false;
}
