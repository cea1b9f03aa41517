/*
 * Keeps services in the order they were made, each behind a pointer to Object, and hands out
 * references that stay valid until Clear or the destructor runs, however much the list grows.
 */
#pragma once

#include "platform/object/Object.h"

#include <memory>
#include <utility>
#include <vector>

namespace quietus {

// Makes and owns plain services. They die with it, newest first, and then read as absent from the container.
class OwnedServices {
public:
    OwnedServices() = default;
    OwnedServices(const OwnedServices&) = delete;
    OwnedServices& operator=(const OwnedServices&) = delete;
    ~OwnedServices() { Clear(); }

    template <class Service, class... Args>
    Service& Create(Args&&... args) {
        auto service = std::make_unique<Service>(std::forward<Args>(args)...);
        Service& created = *service;
        _services.push_back(std::move(service));
        return created;
    }

    template <class Service, class... Args>
    Service& CreateAndInject(Args&&... args) {
        Service& service = Create<Service>(std::forward<Args>(args)...);
        service.Inject();
        return service;
    }

    void Clear() {
        while (!_services.empty()) {
            // Taken out of the list before its destructor runs at the end of this pass, so a dying
            // service that reaches back to its owner finds a consistent list without itself in it.
            const std::unique_ptr<Object> dying = std::move(_services.back());
            _services.pop_back();
        }
    }

private:
    std::vector<std::unique_ptr<Object>> _services;
};

} // namespace quietus
