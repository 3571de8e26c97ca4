#include "ui/UiServices.h"

UiServices& UiServices::Get() {
    thread_local UiServices services;
    return services;
}
