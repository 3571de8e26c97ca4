#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/EndpointCall.h"

namespace server {

// The 18 paths of the reward server: the keys each request body must carry and the handler
// that answers it.
class EndpointTable {
  public:
    // One key of a request body.
    struct Key {
        enum class Type { Int, Text };
        const char* name;
        Type type;
        std::vector<std::string> allowed = {};  // a text must be one of these, when given
        bool nonNegative = false;               // a whole number must be 0 or more
        bool nonEmpty = false;                  // a text must not be empty
    };
    struct Endpoint {
        std::string path;
        std::vector<Key> keys;  // the common keys included
        bool needsMember = true;
        EndpointReply (*handle)(EndpointCall&) = nullptr;
        // Who may get the kept reply of a repeated request id: the caller with the same token,
        // or for the login paths (whose token is not the caller's yet) the one with the same
        // body, and so the same device id.
        bool callerByBody = false;
    };

    // The endpoint of a path, or nullptr.
    static const Endpoint* Find(const std::string& path);
    static const std::vector<Endpoint>& All();
    // What is wrong with a body for an endpoint ("\"ad_value\" must be a whole number"), or
    // empty.
    static std::string Problem(const Endpoint& e, const nlohmann::json& body);
};

}  // namespace server
