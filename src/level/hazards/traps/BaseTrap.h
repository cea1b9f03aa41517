#pragma once

#include "platform/object/Component.h"

namespace quietus {

class Configs;
class TrapButton;

// A trap that is set off by any of the buttons below it.
class BaseTrap : public Component {
public:
    void Init(const Configs& configs);
    virtual void ActivateTrap();

protected:
    virtual void LocalInit() = 0;
    virtual void Tick();

    Ref<const Configs> _config;

private:
    void OnFrame() final { Tick(); }

    std::vector<Ref<TrapButton>> _buttons;
};

} // namespace quietus
