#include "app/GameContent.h"

#include "OnlineEarningFramework/Scripts/Post/PostContent.h"
#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "Vantro/Scripts/VantroContent.h"
#include "app/PostServicesSetup.h"
#include "app/PuzzleServicesSetup.h"
#include "cash/CashContent.h"
#include "puzzle/GameScene.h"
#include "puzzle/PuzzleContent.h"
#include "shell/ShellContent.h"

namespace app {

using cash::InstallCashHooks;
using cash::RegisterCashContent;

void RegisterAllContent() {
    RegisterShellContent();
    RegisterPuzzleContent();
    RegisterPostContent();
    RegisterCashContent();
    RegisterVantroContent();
    InstallPuzzleServices();
    InstallPostServices();
}

void InstallGameHooks() {
    InstallCashHooks();
    PostRequset::reCheckEndGame = [] {
        if (puzzle::GameScene::instance)
            puzzle::GameScene::instance->ReCheckEndGame();
    };
}

}  // namespace app
