#include "shell/ShellServices.h"

ShellServices& ShellServices::Get() {
    thread_local ShellServices services;
    return services;
}
