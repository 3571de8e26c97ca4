#include "OnlineEarningFramework/Scripts/Post/PostServices.h"

namespace earning {

PostServices& PostServices::Get() {
    thread_local PostServices services;
    return services;
}

}  // namespace earning
