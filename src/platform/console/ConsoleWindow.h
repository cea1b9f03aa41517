#pragma once

#include "platform/object/Component.h"

#include <deque>
#include <string>

namespace quietus {

// A prompt for `Console` under the tail of the log. The backquote key opens and closes it.
class ConsoleWindow final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { SetOpen(false); }

    void SetOpen(bool open);
    void Remember(const std::string& line);
    void TakeTyping();
    void Draw() const;

    std::deque<std::string> _lines;
    std::string _prompt;
    std::string _lastCommand;
    bool _isOpen = false;
};

} // namespace quietus
