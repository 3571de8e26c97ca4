#include "OnlineEarningFramework/Scripts/Post/SecretRedaction.h"

#include <algorithm>

namespace earning {

SecretRedaction::Json SecretRedaction::Redacted(Json value, const std::vector<std::string>& keys,
                                                std::vector<std::string>* hidden) {
    // Only leaves are replaced while the walk runs, so the pointers to pending values stay
    // valid.
    std::vector<Json*> pending{&value};
    while (!pending.empty()) {
        Json* v = pending.back();
        pending.pop_back();
        if (v->is_object()) {
            for (auto& [key, member] : v->items()) {
                if (std::find(keys.begin(), keys.end(), key) == keys.end() || member.is_null()) {
                    pending.push_back(&member);
                    continue;
                }
                // Taken before the member is overwritten. A string is kept without its quotes and
                // anything else as JSON text, so the number 12345 is collected as "12345".
                if (hidden)
                    hidden->push_back(member.is_string() ? member.get<std::string>()
                                                         : member.dump());
                member = kShown;
            }
        } else if (v->is_array()) {
            for (auto& member : *v)
                pending.push_back(&member);
        }
    }
    return value;
}

std::string SecretRedaction::Scrubbed(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        if (secret.size() < kMinSecretLength)
            continue;
        // The search resumes behind the inserted mark: a secret found at 6 is next looked for from
        // 9.
        for (size_t at = text.find(secret); at != std::string::npos;
             at = text.find(secret, at + std::char_traits<char>::length(kShown)))
            text.replace(at, secret.size(), kShown);
    }
    return text;
}

}  // namespace earning
