#pragma once

#include "core/container/IDependency.h"
#include "platform/object/Ref.h"
#include "platform/object/Statics.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace quietus {

// The registry of services: for each type, a list of entries, oldest first. It creates and owns nothing; a service
// that has been destroyed, with its scene for instance, reads as absent.
//
//     DIContainer::RegisterAsSingle<ICurtain>(this);
//     DIContainer::AsSingle<ICurtain>()->TriggerCurtain(request);
class DIContainer {
public:
    // The service type is never deduced, so that nothing is registered under its class by accident.
    template <class T>
    using Entry = std::type_identity_t<Ref<T>>;

    // Appends. Now and then, or when asked to, it first drops the entries that have died.
    template <class T>
    static void Register(Entry<T> value, bool cleanNulls = false) {
        ObjectsPovider<T>& store = Store<T>();
        if (cleanNulls || Time::UnscaledNow() >= store.LastCleanTime + store.CleanEvery) {
            CleanNull<T>();
        }
        store.Values.push_back(std::move(value));
    }

    // Replaces all entries of the type, disposing of those that are `IDisposable`.
    template <class T>
    static void RegisterAsSingle(Entry<T> value) {
        if (!value) {
            throw NullReferenceError("eventObject has a null value!...");
        }
        for (const Ref<T>& entry : ToArray<T>()) {
            if (const auto disposable = entry.template As<IDisposable>(); disposable && entry != value) {
                disposable->Dispose();
            }
        }
        Collect<T>().assign(1, value);
    }

    template <class T, class List>
    static void RegisterRange(const List& collection) {
        Collect<T>().insert(Collect<T>().end(), std::begin(collection), std::end(collection));
    }

    // The newest live entry, or null.
    template <class T>
    static Ref<T> AsSingle() {
        return WhereLastOrDefault<T>([](const T&) { return true; });
    }

    // The newest live entry that is also an `R`.
    template <class T, class R>
    static Ref<R> AsSingle() {
        return WhereLastOrDefault<T>([](const T& entry) { return dynamic_cast<const R*>(&entry) != nullptr; })
            .template As<R>();
    }

    // The live entries with that id, oldest first. An id is a number or an enumeration's value.
    template <class T, class Id>
    static std::vector<Ref<T>> WhereId(Id id) {
        std::vector<Ref<T>> found = ToArray<T>();
        std::erase_if(found, [id](const Ref<T>& entry) { return !entry || !HasId(*entry, id); });
        return found;
    }

    template <class T, class Id>
    static Ref<T> WhereIdLast(Id id) {
        return WhereLastOrDefault<T>([id](const T& entry) { return HasId(entry, id); });
    }

    template <class T, class Predicate>
    static Ref<T> WhereLastOrDefault(Predicate matches) {
        if (const auto* store = Statics::Find<ObjectsPovider<T>>()) {
            for (auto entry = store->Values.rbegin(); entry != store->Values.rend(); ++entry) {
                if (*entry && matches(**entry)) {
                    return *entry;
                }
            }
        }
        return nullptr;
    }

    template <class T, class Predicate>
    static Ref<T> WhereLast(Predicate matches) {
        Ref<T> found = WhereLastOrDefault<T>(matches);
        if (!found) {
            throw std::logic_error("No registered entry matches");
        }
        return found;
    }

    // The registry's own list, dead entries included. Do not register the type while walking it.
    template <class T>
    static std::vector<Ref<T>>& Collect() {
        return Store<T>().Values;
    }

    template <class T>
    static std::vector<Ref<T>> ToArray() {
        return Collect<T>();
    }

    template <class T>
    static void Clear() {
        Collect<T>().clear();
    }

    template <class T>
    static void CleanNull() {
        Store<T>().LastCleanTime = Time::UnscaledNow();
        std::erase_if(Collect<T>(), [](const Ref<T>& entry) { return !entry; });
    }

    template <class T>
    static void SetCleanEvery(float seconds) {
        Store<T>().CleanEvery = seconds;
    }

private:
    template <class T>
    struct ObjectsPovider {
        float CleanEvery = 3.f; // seconds of unscaled time
        double LastCleanTime = Time::UnscaledNow();
        std::vector<Ref<T>> Values;
    };

    template <class T>
    static ObjectsPovider<T>& Store() {
        return Statics::Get<ObjectsPovider<T>>();
    }

    template <class T, class Id>
    static bool HasId(const T& entry, Id id) {
        return dynamic_cast<const IIdentificator&>(entry).Id() == static_cast<int>(id);
    }
};

} // namespace quietus
