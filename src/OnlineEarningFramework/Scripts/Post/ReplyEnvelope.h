#pragma once
#include <optional>
#include <string>

#include "OnlineEarningFramework/Scripts/Post/ReplyCommon.h"

namespace earning {

// The envelope shared by every reply of the reward server around the endpoint's "data" record.
// Reply records derive from it; their fields are listed once in Fields (read and written by
// ReplyReader and RecordWriter). "aduit" is the server's spelling.
template <class DataT>
struct ReplyEnvelope {
    using Common = ReplyCommon;
    using Data = DataT;

    int code = 0;
    int time = 0;
    std::string message;
    int aduit = 0;
    std::optional<Common> common;
    std::optional<Data> data;

    template <class V>
    void Fields(V& v) {
        v("code", code);
        v("time", time);
        v("message", message);
        v("aduit", aduit);
        v("common", common);
        v("data", data);
    }
};

}  // namespace earning
