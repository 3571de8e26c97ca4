#pragma once

namespace shell {

// Starts the app in the running engine::App, as the window and the scripted driver both do:
// creates the objects that live for the whole run (sound manager, music, the app manager
// through a loader); the manager then plays the next level. Returns false when the app was
// started already.
bool StartApp();

}  // namespace shell
