#pragma once
#include <initializer_list>
#include <string>

namespace engine {

// The string table of the interface: one set of texts per language, read from the resource
// "Texts/strings" ({"zh": {key: text, …}, "en": {…}}). Simplified Chinese ("zh") is the default;
// the language is the stored setting "language" unless the run chose one (--lang). A resources
// folder without the file uses the shipped one. A key the
// chosen set lacks falls back to the Chinese text, then to the key itself (logged once).
class Texts {
  public:
    static constexpr const char* kLanguageKey = "language";
    static constexpr const char* kDefaultLanguage = "zh";
    static constexpr const char* kResource = "Texts/strings";

    static std::string Get(const std::string& key);
    // The text with "{0}", "{1}", … replaced by the arguments.
    static std::string Format(const std::string& key, std::initializer_list<std::string> args);
    // "zh" or "en".
    static std::string Language();
    // Whether the table has a set for the language.
    static bool HasLanguage(const std::string& language);
    // The run's own choice, before the stored setting ("" goes back to the setting).
    static void SetRunLanguage(const std::string& language);
};

}  // namespace engine
