#pragma once

#include "platform/content/Asset.h"
#include "platform/object/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace quietus {

using AssetFactory = std::unique_ptr<Asset> (*)();

// The component and asset classes that content can name. Each area of the code adds its own:
//
//     void RegisterDoorTypes(TypeRegistry& types) { types.Add<Door, Key, PressurePlate>(); }
class TypeRegistry {
public:
    struct ComponentType {
        const std::type_info* type;
        ComponentFactory create;
    };

    static TypeRegistry& Instance();

    template <class... T>
    void Add() {
        (AddOne<T>(), ...);
    }

    // A second, shorter name for a component class that has been added.
    void AddAlias(std::string alias, const std::type_info& type);

    // Null for an unknown name.
    const ComponentType* FindComponent(std::string_view name) const;
    AssetFactory FindAsset(std::string_view name) const;

private:
    template <class T>
    void AddOne() {
        if constexpr (std::is_base_of_v<Component, T>) {
            AddComponent(typeid(T), [] { return std::unique_ptr<Component>(new T()); });
        } else {
            AddAsset(typeid(T), [] { return std::unique_ptr<Asset>(new T()); });
        }
    }

    void AddComponent(const std::type_info& type, ComponentFactory factory);
    void AddAsset(const std::type_info& type, AssetFactory factory);

    std::map<std::string, ComponentType, std::less<>> _components;
    std::map<std::string, AssetFactory, std::less<>> _assets;
};

} // namespace quietus
