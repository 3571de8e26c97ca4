/*
 * Hands each thread its own table, built on that thread's first call.
 */
#include "ui/UiServices.h"

namespace ui {

UiServices& UiServices::Get() {
    thread_local UiServices services;
    return services;
}

}  // namespace ui
