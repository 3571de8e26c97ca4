#pragma once
#include <string>

#include "ui/Popup.h"

namespace vantro {

// The follow-us view (template "Vantro/FollowUsView"): a link to the maker's web page (the build
// setting "FOLLOW_US_URL") and an OK button that closes the view.
class FollowUsView : public ui::Popup {
  public:
    static constexpr const char* kTemplate = "Vantro/FollowUsView";
    static constexpr const char* kPageSetting = "FOLLOW_US_URL";

    // The link: the maker's page in the system browser.
    void OnLinkPressed();
    void OnOkPressed();

    static void Register();
};

}  // namespace vantro
