#include "Vantro/Scripts/VTSDK/SdkMessages.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Vantro/Scripts/Tool/LogTool.h"
#include "engine/EventLog.h"
#include "engine/MainThread.h"

namespace vantro {

namespace {

struct Entry {
    uint64_t id;
    std::string message;
    SdkMessages::Receiver receiver;
};

thread_local std::vector<Entry> receivers;
thread_local uint64_t nextId = 1;

// The WeChat token is a login secret: it reaches its receiver but never a record or a log line.
bool CarriesSecret(const std::string& message) {
    return message == "receiveWXToken";
}

}  // namespace

SdkMessages::Subscription::Subscription(Subscription&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

SdkMessages::Subscription& SdkMessages::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        if (id_)
            Unsubscribe(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

SdkMessages::Subscription::~Subscription() {
    if (id_)
        Unsubscribe(id_);
}

SdkMessages::Subscription SdkMessages::Subscribe(const std::string& message, Receiver receiver) {
    uint64_t id = nextId++;
    receivers.push_back({id, message, std::move(receiver)});
    return Subscription(id);
}

void SdkMessages::Unsubscribe(uint64_t id) {
    std::erase_if(receivers, [id](const Entry& e) { return e.id == id; });
}

void SdkMessages::Send(const std::string& message, const std::string& arg) {
    engine::MainThread::Post([message, arg] { Deliver(message, arg); });
}

void SdkMessages::Deliver(const std::string& message, const std::string& arg) {
    const bool secret = CarriesSecret(message);
    engine::EventLog::Record(
        {{"sdkMessage", message}, {"arg", secret ? std::string("(hidden)") : arg}});
    // A receiver may subscribe or drop receivers while it runs: walk the ids of this moment and
    // call only those still registered when their turn comes.
    std::vector<uint64_t> due;
    for (const auto& e : receivers)
        if (e.message == message)
            due.push_back(e.id);
    if (due.empty()) {
        LogTool::Log("no receiver for the SDK message " + message);
        return;
    }
    LogTool::Log("SDK message " + message + (secret ? "" : " " + arg));
    for (uint64_t id : due) {
        auto it = std::find_if(receivers.begin(), receivers.end(),
                               [id](const Entry& e) { return e.id == id; });
        if (it == receivers.end())
            continue;
        Receiver receiver = it->receiver;  // the call may erase the entry
        receiver(arg);
    }
}

}  // namespace vantro
