/*
 * Converts text in both directions through a UTF-16 buffer; engine::Utf16 does the encoding, and
 * JNI only copies units.
 */
#include "Vantro/Scripts/VTSDK/JniText.h"

#include <vector>

#include "engine/Utf16.h"

namespace vantro {

jstring JniText::ToJava(JNIEnv* env, std::string_view text) {
    std::u16string utf16 = engine::Utf16::FromUtf8(text);
    std::vector<jchar> units(utf16.begin(), utf16.end());
    units.push_back(0);  // so that even the empty text passes a real pointer
    // The length leaves out the added zero: "ab" fills three units but passes 2.
    return env->NewString(units.data(), static_cast<jsize>(utf16.size()));
}

std::string JniText::FromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const jsize length = env->GetStringLength(text);
    const jchar* units = env->GetStringChars(text, nullptr);
    if (!units)
        return {};
    // The units are copied before the release, after which the pointer is no longer valid.
    std::u16string utf16(units, units + length);
    env->ReleaseStringChars(text, units);
    return engine::Utf16::ToUtf8(utf16);
}

}  // namespace vantro
