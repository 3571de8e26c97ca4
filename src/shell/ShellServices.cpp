/*
 * Gives each thread its own service table, created on first use.
 */
#include "shell/ShellServices.h"

namespace shell {

ShellServices& ShellServices::Get() {
    thread_local ShellServices services;
    return services;
}

}  // namespace shell
