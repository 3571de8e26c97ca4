/*
 * Writes the popup's two labels; a label that is not set is skipped.
 */
#include "shell/AlertPopup.h"

namespace shell {

void AlertPopup::SetTitle(const std::string& value) {
    if (title)
        title->text = value;
}

void AlertPopup::SetText(const std::string& value) {
    if (text)
        text->text = value;
}

}  // namespace shell
