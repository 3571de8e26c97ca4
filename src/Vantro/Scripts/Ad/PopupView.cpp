/*
 * Keeps one shared message popup per thread and wraps its text into lines. Show stores the
 * callback in a static, creates a popup if none is live, and sets its text and buttons. The OK
 * button, the close button and the timer all end in Remove, which frees the instance so that the
 * next Show builds a new popup. Once closed_ is set, further presses and the timer are ignored.
 */
#include "Vantro/Scripts/Ad/PopupView.h"

#include <algorithm>

#include "engine/EventLog.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace vantro {

namespace {

// Units of a line of the description at its size (a wide character counts two).
constexpr int kLineWidth = 30;

// The length in bytes of the UTF-8 character that starts with `lead`.
size_t CharLength(unsigned char lead) {
    // Any byte below 0xC0, a stray continuation byte included, counts as one, so the loops that
    // step by this length always advance.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

// With width 10, "hello, world" reaches the limit at the "l" of "world". The line is cut after the
// space, "wor" is carried over, and the result is "hello," and "world" on two lines.
std::string PopupView::BreakIntoLines(const std::string& text, int width) {
    std::string out;
    std::string line;
    int lineWidth = 0;
    size_t breakAt = std::string::npos;  // in `line`: where it may end
    for (size_t i = 0; i < text.size();) {
        // The limit to the bytes left keeps a character that is cut off at the end of the text
        // within bounds.
        const size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string ch = text.substr(i, n);
        i += n;
        const int w = n > 1 ? 2 : 1;
        // A character wider than the whole width still goes on an empty line, so no blank line is
        // put out before it.
        if (lineWidth + w > width && !line.empty()) {
            // Break at the last space or comma, else here (between wide characters).
            const size_t cut = breakAt != std::string::npos ? breakAt : line.size();
            std::string rest = line.substr(cut);
            line.erase(cut);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + "\n";
            while (!rest.empty() && rest.front() == ' ')
                rest.erase(0, 1);
            line = rest;
            // The carried-over rest is measured again, since lineWidth also counted the part just
            // cut off.
            lineWidth = 0;
            for (size_t j = 0; j < line.size();
                 j += CharLength(static_cast<unsigned char>(line[j])))
                lineWidth += CharLength(static_cast<unsigned char>(line[j])) > 1 ? 2 : 1;
            breakAt = std::string::npos;
        }
        line += ch;
        lineWidth += w;
        // The offset lies just past the separator, so a comma stays on the line it ends, while a
        // space there is trimmed at the break.
        if (ch == " " || ch == "," || ch == "，")
            breakAt = line.size();
    }
    return out + line;
}

thread_local PopupView* PopupView::instance = nullptr;
thread_local engine::GameObject* PopupView::s_popup = nullptr;
thread_local std::function<void()> PopupView::s_callback;

PopupView* PopupView::Show(std::function<void()> callback, bool withClose,
                           const std::string& description, bool single) {
    s_callback = std::move(callback);
    // A live popup is reused: its text and buttons change, but the timer begun in its Start is not
    // restarted.
    if (!instance) {
        engine::GameObject* canvas = engine::World::Get().FindByName("Canvas");
        engine::GameObject* popup = engine::Templates::Instantiate(kTemplate, canvas);
        // Awake must have set the instance by the time Instantiate returns, so a template without
        // a PopupView counts as a failed creation too. The callback is not invoked in that case.
        if (!popup || !instance)
            return nullptr;
        popup->localScale = {1, 1, 1};
        s_popup = popup;
    }
    PopupView* view = instance;
    if (view->descriptionText)
        view->descriptionText->text = description;
    if (view->descriptionLines)
        view->descriptionLines->text = BreakIntoLines(description, kLineWidth);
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
    // The first popup keeps the instance; a second one does not take it over.
    if (!instance)
        instance = this;
}

void PopupView::Start() {
    gameObject->StartTask(AutoClose(this));
}

engine::Task PopupView::AutoClose(PopupView* self) {
    co_await engine::Wait(kAutoCloseSeconds);
    // Going through OnClose drops the pending callback, and does nothing if the popup was closed
    // before the time ran out.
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
    // The callback is taken out and the popup removed before the call, so a callback that itself
    // calls Show gets a new popup, and the callback it sets is not wiped afterwards.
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
    // After Remove the instance no longer points here, and the statics may already belong to a
    // newer popup, so they are cleared only when this one was destroyed without being closed.
    if (instance == this) {
        instance = nullptr;
        s_popup = nullptr;
        s_callback = nullptr;
    }
    if (descriptionText)
        descriptionText->text.clear();
}

}  // namespace vantro
