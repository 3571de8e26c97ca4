#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace vantro {

// Messages from the native SDK to the game: a name and one text argument ("receiveWXToken",
// "ReceiveExtraData", the advert listener messages). The native side may send from any thread;
// receivers are called on the main thread at the start of the next frame, in the order sent.
class SdkMessages {
  public:
    using Receiver = std::function<void(const std::string& arg)>;

    // A receiver's registration; dropping it stops the deliveries.
    class Subscription {
      public:
        Subscription() = default;
        explicit Subscription(uint64_t id) : id_(id) {}
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();
        bool Active() const { return id_ != 0; }

      private:
        uint64_t id_ = 0;
    };

    // Registers a receiver of one message on this (the main) thread.
    [[nodiscard]] static Subscription Subscribe(const std::string& message, Receiver receiver);
    // Sends a message from the native side (any thread): delivered on the main thread next frame.
    static void Send(const std::string& message, const std::string& arg);
    // Calls the receivers of the message now (main thread). A message nobody receives is logged
    // and dropped, as the platform drops a message to a missing object.
    static void Deliver(const std::string& message, const std::string& arg);

  private:
    static void Unsubscribe(uint64_t id);
};

}  // namespace vantro
