#include "cash/scene/CashServices.h"

CashServices& CashServices::Get() {
    thread_local CashServices services;
    return services;
}
