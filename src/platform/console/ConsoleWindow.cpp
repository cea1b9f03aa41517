/*
 * Log entries and typed commands share one short list of lines, which fills even while the window
 * is closed. Each frame handles the toggle key first, then typing, then drawing. Enter passes the
 * prompt to `Console::Run`, whose answers return through the log.
 */
#include "platform/console/ConsoleWindow.h"

#include "platform/console/Console.h"
#include "platform/device/Surface.h"
#include "platform/input/Input.h"
#include "platform/object/Log.h"
#include "platform/ui/controls/ImmediateGui.h"

namespace quietus {
namespace {

constexpr std::size_t kConsoleLines = 20;
constexpr float kConsoleLineShare = 0.042f; // of the screen's width

} // namespace

void ConsoleWindow::OnCreate() {
    Log::OnEntry().Connect(this, [this](const LogEntry& entry) { Remember(entry.message); });
}

void ConsoleWindow::OnFrame() {
    if (Input::KeyPressed(Key::Backquote)) {
        SetOpen(!_isOpen);
    } else if (_isOpen) {
        // Skipped in the frame that toggles, so the backquote itself does not land in the prompt.
        TakeTyping();
    }
    if (_isOpen) {
        Draw();
    }
}

void ConsoleWindow::SetOpen(bool open) {
    // Text entry is switched only on a real change, so disabling a closed window leaves it alone.
    if (std::exchange(_isOpen, open) != open) {
        Input::SetTextEntry(open);
    }
}

void ConsoleWindow::Remember(const std::string& line) {
    _lines.push_back(line.substr(0, line.find('\n')));
    if (_lines.size() > kConsoleLines) {
        _lines.pop_front();
    }
}

void ConsoleWindow::TakeTyping() {
    // Printable ASCII only, so one `pop_back` removes one whole character.
    std::ranges::copy_if(Input::TypedText(), std::back_inserter(_prompt), [](char c) { return c >= ' ' && c <= '~'; });
    if (Input::KeyRepeated(Key::Backspace) && !_prompt.empty()) {
        _prompt.pop_back();
    }
    if (Input::KeyPressed(Key::Up)) {
        _prompt = _lastCommand;
    }
    if (Input::KeyPressed(Key::Enter)) {
        _lastCommand = std::exchange(_prompt, {});
        // Echoed before the command runs, so that its answers follow it.
        Remember("> " + _lastCommand);
        Console::Run(_lastCommand);
    }
}

void ConsoleWindow::Draw() const {
    const float width = Vec2(Surface::Size()).x;
    const float height = width * kConsoleLineShare;
    const auto row = [&](std::size_t index) {
        return Rect::FromSize({height / 2.f, height * (static_cast<float>(index) + 0.5f)}, {width - height, height});
    };
    GuiStyle style{.fontSize = height * 0.75f, .alignment = Anchor::Left};
    ImmediateGui::Box({{}, {width, row(kConsoleLines).max.y + height / 2.f}});
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        // Lines sit against the prompt: 5 of them take rows 15 to 19, above the prompt in row 20.
        // The cap in `Remember` keeps this subtraction from wrapping.
        ImmediateGui::Label(row(kConsoleLines - _lines.size() + i), _lines[i], style);
    }
    style.textColor = Color::Hex(0xFFC531);
    ImmediateGui::Label(row(kConsoleLines), "> " + _prompt + "_", style);
}

} // namespace quietus
