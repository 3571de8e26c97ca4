#pragma once
#include "shell/AndroidHide.h"

namespace shell {

// Hides its object whenever it is enabled: for elements that the Chinese Android builds never
// show.
class AndroidCNHide : public AndroidHide {};

}  // namespace shell
