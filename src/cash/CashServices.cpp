/*
 * Gives each thread its own CashServices, built at its first Get.
 */
#include "cash/CashServices.h"

CashServices& CashServices::Get() {
    thread_local CashServices services;
    return services;
}
