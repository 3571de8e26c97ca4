#pragma once
#include "engine/Services.h"

namespace cash {

class GameSceneCash;

// What the game scene's cash part reaches of the timed-envelope managers beside it: the
// envelope offers made at a goal's completion. Each answers whether it took the offer (and so
// the locks until its popup closes); while one is missing the offer counts as declined and the
// locks are released at once.
struct CashServices : engine::ServiceTable {
    // This thread's table.
    static CashServices& Get();

    engine::Service<bool(GameSceneCash& scene)> showCashHongbaoPopup{*this, "showCashHongbaoPopup"};
    engine::Service<bool(GameSceneCash& scene)> openLuckyHongbao{*this, "openLuckyHongbao"};
};

}  // namespace cash
