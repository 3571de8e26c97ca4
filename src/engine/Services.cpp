/*
 * Slots enlist in their table on construction; the table later queries or empties them.
 */
#include "engine/Services.h"

namespace engine {

ServiceSlot::ServiceSlot(ServiceTable& table, const char* name) : name_(name) {
    // Construction order gives Missing() its order.
    table.slots_.push_back(this);
}

std::vector<std::string> ServiceTable::Missing() const {
    std::vector<std::string> missing;
    for (const ServiceSlot* slot : slots_)
        if (!slot->Installed())
            missing.emplace_back(slot->Name());
    return missing;
}

void ServiceTable::Clear() {
    // Fallbacks stay in place.
    for (ServiceSlot* slot : slots_)
        slot->Clear();
}

}  // namespace engine
