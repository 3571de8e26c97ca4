#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace earning {

// Keeps secrets (the login token) out of logs, event records and driver output: members named
// as secret are shown as "***", and known secret texts are cut out of free text such as an
// error message.
class SecretRedaction {
  public:
    using Json = nlohmann::ordered_json;

    // The value with every member named in `keys` (at any depth) that is not null replaced by
    // "***"; the texts it hid are added to `hidden` when given. The walk is iterative, so a
    // deeply nested value cannot exhaust the stack.
    static Json Redacted(Json value, const std::vector<std::string>& keys,
                         std::vector<std::string>* hidden = nullptr);
    // The text with every occurrence of each secret replaced by "***". Secrets shorter than
    // kMinSecretLength (such as the no-account token "0") are left alone.
    static std::string Scrubbed(std::string text, const std::vector<std::string>& secrets);

    static constexpr size_t kMinSecretLength = 4;
    static constexpr const char* kShown = "***";
};

}  // namespace earning
