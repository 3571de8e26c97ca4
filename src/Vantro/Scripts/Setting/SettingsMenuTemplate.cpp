/*
 * Builds the gear and the panel of rows below it, and registers that builder together with the
 * follow-us popup that one row opens. Sizes and positions all derive from the constants at the
 * top, with the panel's height fixed by its number of visible rows. Most rows get a button
 * component that carries their action; the vibration row gets a click handler, and the settings
 * row is left for the screen to fill. The drop-down menu is finally given the gear and the panel
 * it works on.
 */
#include "Vantro/Scripts/Setting/SettingsMenuTemplate.h"

#include <memory>
#include <string>

#include "Vantro/Scripts/Setting/FeedbackButton.h"
#include "Vantro/Scripts/Setting/FollowUsButton.h"
#include "Vantro/Scripts/Setting/FollowUsView.h"
#include "Vantro/Scripts/Setting/PrivacyPolicyButton.h"
#include "Vantro/Scripts/Setting/SettingPopViewButton.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectMask.h"
#include "engine/RectTransform.h"
#include "engine/Templates.h"
#include "engine/Texts.h"
#include "shell/DropDownMenu.h"
#include "shell/VibrationController.h"
#include "ui/AnimatedButton.h"
#include "ui/SpriteSwapper.h"
#include "ui/UiFactory.h"

using engine::GameObject;
using engine::Texts;
using engine::Vec2;
using shell::DropDownMenu;
using shell::VibrationController;
using ui::AnimatedButton;
using ui::SpriteSwapper;
using ui::UiFactory;

namespace vantro {

namespace {

// The gear sits in the top right corner, above the title plate and clear of a phone's notch;
// the panel hangs below it.
const Vec2 kMenuPosition{296, 540};
const Vec2 kGearSize{96, 96};
const Vec2 kRowSize{300, 76};
// Centre to centre: rows 76 high leave a gap of 12 between them.
constexpr float kRowStep = 88;
constexpr float kPanelPadding = 16;
constexpr float kGapBelowGear = 12;
// Half the gear's width, 48, which lines up the panel's right edge with the gear's.
const float kPanelRight = kGearSize.x / 2;

// The vibration switch: flips the run's switch and plays a tick once it is on.
void ToggleVibrations(SpriteSwapper* icon) {
    VibrationController* controller = VibrationController::instance;
    if (!controller)
        return;
    // The toggle comes first, because the icon is then set from the switch's new state.
    controller->ToggleWithFeedback();
    icon->SetEnabled(VibrationController::vibrationsEnabled);
}

// The place of row `index` of the panel, from its top.
Vec2 RowPosition(const GameObject* panel, int index) {
    const float top = panel->GetComponent<engine::RectTransform>()->size.y / 2;
    // Measured from the panel's centre, y upwards. With a height of 460 the top is 230, so row 0
    // sits at 230 - 16 - 38 = 176 and row 4 at 176 - 352 = -176. The panel must already have its
    // final size.
    return {0, top - kPanelPadding - kRowSize.y / 2 - kRowStep * static_cast<float>(index)};
}

GameObject* Row(GameObject* panel, const std::string& name, const std::string& caption, int index) {
    AnimatedButton* button =
        UiFactory::Button(panel, name, caption, kRowSize, RowPosition(panel, index), nullptr);
    // The rows, the panel and the gear all carry the drop-down's tag; a new row made without this
    // helper has to set it too, as the vibration row does.
    button->gameObject->tag = DropDownMenu::kTag;
    return button->gameObject;
}

std::unique_ptr<GameObject> BuildMenu() {
    auto root = std::make_unique<GameObject>("SettingsMenu");
    root->AddComponent<engine::RectTransform>(kGearSize);
    root->localPosition = {kMenuPosition.x, kMenuPosition.y, 0};
    auto* menu = root->AddComponent<DropDownMenu>();

    // The review button hides itself: five rows show.
    constexpr int kRows = 5;
    // 300 + 32 = 332 wide and 4 * 88 + 76 + 32 = 460 high. A further visible row needs kRows
    // raised, or it falls below the panel's edge.
    const Vec2 panelSize{kRowSize.x + 2 * kPanelPadding,
                         kRowStep * (kRows - 1) + kRowSize.y + 2 * kPanelPadding};
    // Placed by its centre relative to the gear: x is 48 - 166 = -118, and y is -48 - 12 - 230 =
    // -290, which leaves the 12 gap under the gear.
    GameObject* panel = UiFactory::Picture(root.get(), "MenuPanel", "Panel", panelSize,
                                           {kPanelRight - panelSize.x / 2,
                                            -kGearSize.y / 2 - kGapBelowGear - panelSize.y / 2})
                            ->gameObject;
    panel->AddComponent<engine::RectMask>();
    panel->tag = DropDownMenu::kTag;

    SpriteSwapper* vibration =
        UiFactory::IconButton(panel, "Vibration", Texts::Get("settings.vibration"), "VibrationOn",
                              "VibrationOff", kRowSize, RowPosition(panel, 1), nullptr);
    // The swapper sits on the icon, a child of the row; the tag and the click belong to the row
    // itself.
    GameObject* vibrationRow = vibration->gameObject->Parent();
    vibrationRow->tag = DropDownMenu::kTag;
    vibration->SetEnabled(VibrationController::supportsVibrations &&
                          VibrationController::vibrationsEnabled);
    // Added afterwards because the handler needs the icon, which exists only once the row has been
    // built.
    vibrationRow->GetComponent<AnimatedButton>()->onClick.push_back(
        [vibration] { ToggleVibrations(vibration); });

    // The screen's own settings come first; the screen that places the menu gives the row
    // its action.
    Row(panel, SettingsMenuTemplate::kSettingsRow, Texts::Get("home.settings"), 0);
    Row(panel, "Privacy", Texts::Get("menu.privacy"), 2)->AddComponent<PrivacyPolicyButton>();
    // Shares place 3 with the follow-us row below. This one deactivates itself when enabled, so
    // the two don't overlap; showing it would need a place of its own and a sixth row.
    Row(panel, "Feedback", Texts::Get("menu.feedback"), 3)->AddComponent<FeedbackButton>();
    Row(panel, "FollowUs", Texts::Get("menu.followUs"), 3)->AddComponent<FollowUsButton>();
    Row(panel, "Agreement", Texts::Get("menu.agreement"), 4)->AddComponent<SettingPopViewButton>();

    AnimatedButton* gear = UiFactory::Button(root.get(), "Gear", "", kGearSize, {0, 0},
                                             [menu] { menu->openCollapseMenu(); });
    gear->gameObject->GetComponent<engine::Image>()->sprite = "Gear";
    gear->gameObject->tag = DropDownMenu::kTag;
    // Set last, once both the gear and the panel exist; the gear's click handler above relies on
    // the menu only when pressed.
    menu->settingsButton = engine::ObjectHandle(gear->gameObject);
    menu->dropDownRectTransform =
        engine::ComponentRef<engine::RectTransform>(panel->GetComponent<engine::RectTransform>());
    return root;
}

}  // namespace

void SettingsMenuTemplate::Register() {
    engine::Templates::Register(kTemplate, BuildMenu);
    FollowUsView::Register();
}

}  // namespace vantro
