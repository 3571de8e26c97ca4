/*
 * Creates each thread's table on its first Get call.
 */
#include "cash/scene/CashServices.h"

namespace cash {

CashServices& CashServices::Get() {
    thread_local CashServices services;
    return services;
}

}  // namespace cash
