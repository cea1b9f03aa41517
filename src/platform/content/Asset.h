#pragma once

#include "platform/object/Ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace quietus {

class FieldVisitor;

// Authored data that is loaded once, shared, and lives as long as the application: see `Content`. A field of type
// `Ref<SomeAsset>` holds the asset's name, or the asset itself written in place.
//
// An asset that is not JSON (an image, a sound) declares `static std::unique_ptr<T> FromName(std::string_view name)`,
// which throws for a bad name.
class Asset : public Object {
public:
    // Empty for one written in place or made by code.
    const std::string& AssetName() const { return _assetName; }

    virtual void Describe(FieldVisitor&) {}

    // For a value that turns out wrong only once the game uses it, such as a name that finds nothing in another file:
    // fails naming the asset's file and the field.
    [[noreturn]] void Refuse(std::string_view field, std::string_view problem) const;

protected:
    // After the fields are read. Whatever it throws is reported with the asset's file and place.
    virtual void OnLoaded() {}

private:
    friend class Content;

    std::string _assetName;
};

// What the loader needs to know of the class, or interface, that a caller or a field asks for.
struct WantedType {
    const std::type_info& type;
    bool (*matches)(const Object&) = nullptr;
    std::unique_ptr<Asset> (*createAsset)() = nullptr;
    std::unique_ptr<Asset> (*assetFromName)(std::string_view) = nullptr;
    bool isAsset = false;

    template <class T>
    static WantedType Of() {
        WantedType wanted{typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
        if constexpr (std::is_base_of_v<Asset, T>) {
            using Mutable = std::remove_const_t<T>;
            wanted.isAsset = true;
            if constexpr (std::is_default_constructible_v<T> && !std::is_same_v<Mutable, Asset>) {
                wanted.createAsset = []() -> std::unique_ptr<Asset> { return std::make_unique<Mutable>(); };
            }
            if constexpr (requires { T::FromName(std::string_view()); }) {
                wanted.assetFromName = [](std::string_view name) -> std::unique_ptr<Asset> {
                    return T::FromName(name);
                };
            }
        }
        return wanted;
    }
};

} // namespace quietus
