#pragma once
#include <string>

#include "Vantro/Scripts/Ad/VTButton.h"

namespace vantro {

// The store-review button: it hides itself whenever it is enabled (the builds show no review
// prompt); a click opens the app's page in the store.
class FeedbackButton : public VTButton {
  public:
    static constexpr const char* kStorePage = "market://details?id=";

    void OnEnable() override;
    void OnClick() override;
    // kStorePage followed by the app's identifier.
    static std::string StoreAddress();
};

}  // namespace vantro
