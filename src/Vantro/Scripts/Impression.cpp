/*
 * Reports on every enable, so hiding and showing the element again counts twice.
 */
#include "Vantro/Scripts/Impression.h"

#include "Vantro/Scripts/VantroAnalyticsManager.h"

namespace vantro {

void Impression::OnEnable() {
    VantroAnalyticsManager::DesignEvent(sort, "Impression", position, false, "");
}

}  // namespace vantro
