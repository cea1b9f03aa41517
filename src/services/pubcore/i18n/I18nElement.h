#pragma once

#include "services/pubcore/BaseManager.h"

#include <string>

namespace quietus {
class Text;
}

namespace quietus::pubcore {

// Keeps the text on its node in the chosen language. The authored text is the key.
class I18nElement final : public BaseManager {
public:
    int ExecutionOrder() const override { return kWindowsOrder; }

    void UpdateText() const;

    void Describe(FieldVisitor& fields) override;

private:
    void OnCreate() override;
    void OnDestroyNotQuitting() override;

    Ref<Text> _text;
    std::string _key;
};

} // namespace quietus::pubcore
