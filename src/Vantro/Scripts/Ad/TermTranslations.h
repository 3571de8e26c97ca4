#pragma once
#include <string>

// The translated texts of the SDK layer's terms ("AD/NONET" …), in Chinese (the default) and
// English. An unknown term reads as itself.
class TermTranslations {
  public:
    enum class Language { Chinese, English };
    static std::string Get(const std::string& term);
    static void SetLanguage(Language language);
    static Language CurrentLanguage();
};
