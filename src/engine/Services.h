#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class ServiceTable;

// One named entry of a service table, as the table sees it.
class ServiceSlot {
  public:
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;
    const char* Name() const { return name_; }
    virtual bool Installed() const = 0;
    virtual void Clear() = 0;

  protected:
    ServiceSlot(ServiceTable& table, const char* name);
    ~ServiceSlot() = default;

  private:
    const char* name_;
};

// What a layer reaches in the layers above it: a table of named functions that the app
// installs. Each layer declares one table (a struct deriving from this, its services as
// members) and keeps one per thread, as it keeps its other per-game state. Tables are neither
// copied nor moved: their services know the table they belong to.
class ServiceTable {
  public:
    ServiceTable() = default;
    ServiceTable(const ServiceTable&) = delete;
    ServiceTable& operator=(const ServiceTable&) = delete;

    // The names of the services with nothing installed, in the order they are declared.
    std::vector<std::string> Missing() const;
    // Removes every installed function: the layer runs on its own again.
    void Clear();

  private:
    friend class ServiceSlot;
    std::vector<ServiceSlot*> slots_;
};

template <class Signature>
class Service;

// A service of signature R(Args...). Called while nothing is installed it does what the layer
// does on its own: the fallback given at its declaration, else nothing (a default R).
template <class R, class... Args>
class Service<R(Args...)> final : public ServiceSlot {
  public:
    using Function = std::function<R(Args...)>;

    Service(ServiceTable& table, const char* name, Function fallback = {})
        : ServiceSlot(table, name), fallback_(std::move(fallback)) {}

    Service& operator=(Function installed) {
        installed_ = std::move(installed);
        return *this;
    }
    // The installed function (empty when none), e.g. to put it back after a test's stand-in.
    const Function& Get() const { return installed_; }

    R operator()(Args... args) const {
        if (installed_)
            return installed_(std::forward<Args>(args)...);
        if (fallback_)
            return fallback_(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>)
            return R{};
    }

    bool Installed() const override { return static_cast<bool>(installed_); }
    void Clear() override { installed_ = nullptr; }

  private:
    Function installed_;
    Function fallback_;
};

}  // namespace engine
