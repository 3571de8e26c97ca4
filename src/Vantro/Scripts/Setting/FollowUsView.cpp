/*
 * Builds the follow-us popup from a registered template and handles its two buttons. Register must
 * have run before anything opens the popup by its template name.
 */
#include "Vantro/Scripts/Setting/FollowUsView.h"

#include <memory>

#include "engine/Browser.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Texts.h"
#include "shell/BuildSettings.h"
#include "ui/UiFactory.h"

using engine::Texts;
using shell::BuildSettings;
using ui::UiFactory;

namespace vantro {

void FollowUsView::OnLinkPressed() {
    engine::Browser::Open(BuildSettings::Text(kPageSetting));
}

void FollowUsView::OnOkPressed() {
    Close();
}

void FollowUsView::Register() {
    // The captions are looked up inside the builder, so each popup built takes the texts current
    // at that moment.
    engine::Templates::Register(kTemplate, [] {
        auto obj = UiFactory::PopupRoot("FollowUsView", {560, 480}, Texts::Get("followUs.title"));
        auto* view = obj->AddComponent<FollowUsView>();
        UiFactory::Label(obj.get(), "Text", Texts::Get("followUs.text"), {480, 120}, {0, 70}, 32);
        // The handlers hold a bare pointer to the view, which sits on the popup's root, the parent
        // of these buttons.
        UiFactory::Button(obj.get(), "Link", Texts::Get("followUs.link"), {360, 90}, {0, -50},
                          [view] { view->OnLinkPressed(); });
        UiFactory::Button(obj.get(), "Ok", Texts::Get("alert.ok"), {240, 90}, {0, -170},
                          [view] { view->OnOkPressed(); });
        return obj;
    });
}

}  // namespace vantro
