/*
 * Looks a term up in one of two fixed tables and returns its text. The table is picked anew on
 * each Get, from the thread's chosen language or else the engine's.
 */
#include "Vantro/Scripts/Ad/TermTranslations.h"

#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/Texts.h"

namespace vantro {

namespace {

using Table = std::map<std::string, std::string>;

// Both tables need the same keys: a term missing from one shows up as its raw key in that language
// only.
const Table kChinese = {
    {"AD/NONET", "网络连接失败，请检查网络后重试"},
    {"AD/NOREADY", "广告还没准备好，请稍后再试"},
    {"AD/BREAK", "广告未播放完成，无法获得奖励"},
    {"AD/REWARDED", "奖励已发放"},
    {"AD/INTERTIP", "即将播放广告"},
};

const Table kEnglish = {
    {"AD/NONET", "No network connection. Please check your network and try again."},
    {"AD/NOREADY", "The video is not ready yet. Please try again later."},
    {"AD/BREAK", "The video did not play to the end, so there is no reward."},
    {"AD/REWARDED", "Reward granted"},
    {"AD/INTERTIP", "An advert is about to play"},
};

// Unset: the interface's language.
thread_local std::optional<TermTranslations::Language> chosen;

}  // namespace

std::string TermTranslations::Get(const std::string& term) {
    const Table& table = CurrentLanguage() == Language::English ? kEnglish : kChinese;
    auto it = table.find(term);
    if (it != table.end())
        return it->second;
    engine::Log::Error("no translation of the term " + term);
    return term;
}

// The choice is thread_local, so it affects lookups on the calling thread only.
void TermTranslations::SetLanguage(std::optional<Language> l) {
    chosen = l;
}

TermTranslations::Language TermTranslations::CurrentLanguage() {
    if (chosen)
        return *chosen;
    // Only "en" selects English; with any other code the texts are Chinese.
    return engine::Texts::Language() == "en" ? Language::English : Language::Chinese;
}

}  // namespace vantro
