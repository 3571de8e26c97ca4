#pragma once
#include <string>
#include <vector>

#include "Vantro/Scripts/Ad/VantroAdManager.h"
#include "Vantro/Scripts/Ad/VantroVideoStatus.h"
#include "Vantro/Scripts/AdsTestRun.h"
#include "Vantro/Scripts/VantroContent.h"
#include "Vantro/Scripts/VantroManager.h"

// A run whose SDK start object has started and whose load sequence is over.
class AdsStarted : public AdsTestRun {
  public:
    static constexpr double kLoadSequence = 6.1;

    explicit AdsStarted(const std::string& dataDir = "", const std::string& onlineParams = "")
        : AdsTestRun(dataDir, onlineParams) {
        vantro::RegisterVantroContent();
        vantro::VantroManager::CreateAtLoad();
        App().RunFor(kLoadSequence);
    }

    vantro::VantroAdManager& Ads() { return *vantro::VantroAdManager::Instance(); }

    // A video request whose statuses are collected by name.
    void ShowVideo(const std::string& place = "here") {
        Ads().ShowVideo(
            [this](vantro::VantroVideoStatus s) {
                statuses.push_back(vantro::VantroVideoStatusName(s));
            },
            {place, place, place});
    }

    std::vector<std::string> statuses;
};
