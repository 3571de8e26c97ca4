/*
 * Reports the element's own sort and position each time it is enabled.
 */
#include "Vantro/Scripts/Impression.h"

#include "Vantro/Scripts/VantroAnalyticsManager.h"

void Impression::OnEnable() {
    VantroAnalyticsManager::DesignEvent(sort, "Impression", position, false, "");
}
