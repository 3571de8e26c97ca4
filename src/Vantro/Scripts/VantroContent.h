#pragma once

// Registers the SDK layer's templates: the start object, the message popup and the
// interstitial notice.
void RegisterVantroContent();
