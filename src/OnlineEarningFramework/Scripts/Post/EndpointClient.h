#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "OnlineEarningFramework/Scripts/Post/PostRequset.h"
#include "engine/Component.h"
#include "engine/Log.h"

namespace earning {

// What every endpoint client shares: it registers itself as its class's `instance` when
// attached, and sends a body to its path (`Self::kPath`) with the caller's handler and its
// post-callback (`Self::PostCallback`: the common one unless the client has its own). Its
// PostWWW sends the common keys alone; clients with keys of their own replace it.
template <class Self, class RecordT>
class EndpointClient : public engine::Behaviour {
  public:
    using Record = RecordT;
    using Callback = std::function<void(const Record&)>;

    static inline thread_local Self* instance = nullptr;

    void Awake() override { instance = static_cast<Self*>(this); }
    void OnDestroy() override {
        if (instance == static_cast<Self*>(this))
            instance = nullptr;
    }

    // Sends the common keys, "token" included; `callback` gets the reply record.
    void PostWWW(Callback callback) {
        if (PostRequset* m = Machinery())
            Send(*m, m->CommonBody(true), std::move(callback));
    }

    static void PostCallback(const Record& record) {
        PostRequset::CommonPostCallback(record.common, record.message);
    }

  protected:
    // The request machinery, or nullptr (logged) when the host has none.
    static PostRequset* Machinery() {
        if (!PostRequset::instance)
            engine::Log::Error(std::string("no request machinery for ") + Self::kPath);
        return PostRequset::instance;
    }
    // Writes the body as compact UTF-8 JSON and sends it to the endpoint's path.
    static void Send(PostRequset& machinery, const PostRequset::Json& body, Callback callback,
                     Callback postCallback = Self::PostCallback,
                     std::vector<std::string> secretKeys = {"token"}) {
        machinery.NowRequestPost<Record>(
            machinery.Post_URL() + Self::kPath,
            body.dump(-1, ' ', false, PostRequset::Json::error_handler_t::replace),
            std::move(callback), std::move(postCallback), std::move(secretKeys));
    }
};

}  // namespace earning
