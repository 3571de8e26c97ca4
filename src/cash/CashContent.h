#pragma once

namespace cash {

// Registers the cash layer's templates.
void RegisterCashContent();
// Plugs the cash layer into the game scene's hooks (scene start, level won, goal changes) and
// into the request machinery's give-up notice.
void InstallCashHooks();

}  // namespace cash
