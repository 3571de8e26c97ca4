#include "app/GameContent.h"

#include "puzzle/PuzzleContent.h"
#include "shell/ShellContent.h"

void RegisterAllContent() {
    RegisterShellContent();
    RegisterPuzzleContent();
}
