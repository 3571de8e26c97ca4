#include "OnlineEarningFramework/Scripts/Post/PostServices.h"

PostServices& PostServices::Get() {
    thread_local PostServices services;
    return services;
}
