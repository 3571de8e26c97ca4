#pragma once

namespace vantro {

// Registers the SDK layer's templates: the start object, the message popup, the interstitial
// notice, and the home screen's settings menu with its follow-us view.
void RegisterVantroContent();

}  // namespace vantro
