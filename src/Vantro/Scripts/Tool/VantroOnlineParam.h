#pragma once
#include <string>

namespace vantro {

// One online parameter of the native SDK: its key in the delivered JSON object and the value
// used while none was delivered. The last delivery is kept whole, enciphered, under
// "extraData" (see Store).
struct VantroOnlineParam {
    std::string Key;
    std::string DefaultValue;

    // The parameter's value as text. A document that does not mention the key gives the default
    // quietly; one that mentions it but whose member cannot be read as text (not JSON, member
    // missing, not a scalar) logs "在线参数解析出错 " with the document and the key and gives the
    // default too.
    std::string Value() const;
    // Whether the value is exactly "on" ("On" is not).
    bool IsOn() const;
    // The value as a whole number, or the default's when it is not one.
    int IntValue() const;

    // The enciphered key of the delivered parameters.
    static constexpr const char* kStoreKey = "extraData";
    // Keeps a delivered parameter object (its text unchanged); the last delivery wins.
    static void Store(const std::string& json);
    // The stored document, or empty text.
    static std::string Stored();
    // The value of `key` in `document` by the rule of Value().
    static std::string Read(const std::string& document, const std::string& key,
                            const std::string& defaultValue);
};

}  // namespace vantro
