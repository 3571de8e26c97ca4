/*
 * Runs the areas' registration functions one after another: shell, puzzle, post, cash, then
 * Vantro. A new area's templates and scenes need their own call here, placed after the areas they
 * build on.
 */
#include "app/GameContent.h"

#include "OnlineEarningFramework/Scripts/Post/PostContent.h"
#include "Vantro/Scripts/VantroContent.h"
#include "cash/CashContent.h"
#include "puzzle/PuzzleContent.h"
#include "shell/ShellContent.h"

using earning::RegisterPostContent;
using shell::RegisterShellContent;
using vantro::RegisterVantroContent;

namespace app {

using cash::RegisterCashContent;

void RegisterAllContent() {
    RegisterShellContent();
    RegisterPuzzleContent();
    RegisterPostContent();
    RegisterCashContent();
    RegisterVantroContent();
}

}  // namespace app
