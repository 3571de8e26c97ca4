#include "app/GameContent.h"

#include "shell/ShellContent.h"

void RegisterAllContent() {
    RegisterShellContent();
}
