/*
 * Keeps one live popup per thread: Show stores the callback, creates the object if none is live
 * and sets its text and buttons anew. OK, close and the timed close all end in Remove, which frees
 * the static slot at once, so the next Show builds a fresh popup.
 */
#include "Vantro/Scripts/Ad/PopupView.h"

#include "engine/EventLog.h"
#include "engine/Templates.h"
#include "engine/World.h"

thread_local PopupView* PopupView::instance = nullptr;
thread_local engine::GameObject* PopupView::s_popup = nullptr;
thread_local std::function<void()> PopupView::s_callback;

PopupView* PopupView::Show(std::function<void()> callback, bool withClose,
                           const std::string& description, bool single) {
    s_callback = std::move(callback);
    if (!instance) {
        engine::GameObject* canvas = engine::World::Get().FindByName("Canvas");
        engine::GameObject* popup = engine::Templates::Instantiate(kTemplate, canvas);
        // The instance is set by the new popup's Awake, so it must have run by the time
        // Instantiate returns.
        if (!popup || !instance)
            return nullptr;
        popup->localScale = {1, 1, 1};
        s_popup = popup;
    }
    PopupView* view = instance;
    if (view->descriptionText)
        view->descriptionText->text = description;
    if (view->closeButton)
        view->closeButton->SetActive(withClose);
    if (view->yesBtn01)
        view->yesBtn01->SetActive(single);
    if (view->yesBtn02)
        view->yesBtn02->SetActive(!single);
    if (view->cancelBtn02)
        view->cancelBtn02->SetActive(!single);
    engine::EventLog::Record({{"popupView", description}});
    return view;
}

void PopupView::Awake() {
    if (!instance)
        instance = this;
}

void PopupView::Start() {
    gameObject->StartTask(AutoClose(this));
}

engine::Task PopupView::AutoClose(PopupView* self) {
    // Reusing a live popup starts no new wait: a text put in after 1.5 seconds stays for about
    // 0.5.
    co_await engine::Wait(kAutoCloseSeconds);
    self->OnClose();
}

void PopupView::Remove() {
    closed_ = true;
    gameObject->SetActive(false);
    engine::World::Get().Destroy(gameObject);
    // The popup is gone for callers at once, although its object goes at the end of the frame.
    if (instance == this) {
        instance = nullptr;
        s_popup = nullptr;
    }
}

void PopupView::OnOK() {
    if (closed_)
        return;
    // Taken out before the call because the callback may call Show itself, and clearing s_callback
    // afterwards would lose the new one.
    std::function<void()> callback = std::move(s_callback);
    s_callback = nullptr;
    Remove();
    if (callback)
        callback();
}

void PopupView::OnClose() {
    if (closed_)
        return;
    s_callback = nullptr;
    Remove();
}

void PopupView::OnDestroy() {
    // Still true only when the object dies without Remove, and then the pending callback goes with
    // it.
    if (instance == this) {
        instance = nullptr;
        s_popup = nullptr;
        s_callback = nullptr;
    }
    if (descriptionText)
        descriptionText->text.clear();
}
