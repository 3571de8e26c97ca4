#pragma once
#include <optional>
#include <string>

namespace vantro {

// The translated texts of the SDK layer's terms ("AD/NONET" …), in Chinese or English: the
// interface's language unless one is chosen. An unknown term reads as itself.
class TermTranslations {
  public:
    enum class Language { Chinese, English };
    static std::string Get(const std::string& term);
    // A language of its own (nullopt: follow the interface's language again).
    static void SetLanguage(std::optional<Language> language);
    static Language CurrentLanguage();
};

}  // namespace vantro
