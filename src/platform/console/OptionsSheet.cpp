/*
 * Named actions are kept in groups, and can be run by name or by clicking buttons that are laid
 * out and tested anew each frame while the sheet is open.
 */
#include "platform/console/OptionsSheet.h"

#include "platform/device/Surface.h"
#include "platform/input/Input.h"
#include "platform/ui/controls/ImmediateGui.h"

namespace quietus {
namespace {

constexpr std::size_t kSheetColumns = 2;
// Shares of the screen's width.
constexpr float kSheetRowShare = 0.075f;
constexpr float kSheetGapShare = 0.008f;
constexpr float kSheetGroupGapShare = 0.03f;

} // namespace

void OptionsSheet::Add(std::string name, Callback<> action) {
    // There is always a last group, as the list starts with one and none is removed.
    _groups.back().push_back({std::move(name), std::move(action)});
}

void OptionsSheet::AddSpace() {
    _groups.emplace_back();
}

bool OptionsSheet::Press(std::string_view name) const {
    for (const std::vector<Option>& group : _groups) {
        // Groups are searched in order, so the first of two equal names wins, whether or not the
        // sheet is open.
        if (const auto option = std::ranges::find(group, name, &Option::name); option != group.end()) {
            option->action();
            return true;
        }
    }
    return false;
}

void OptionsSheet::OnFrame() {
    // Flips the state on a key press and otherwise keeps it.
    _isOpen = _isOpen != Input::KeyPressed(Key::F1);
    if (_isOpen) {
        Draw();
    }
}

void OptionsSheet::Draw() const {
    const Vec2 screen = Surface::Size();
    const float margin = screen.x * kSheetGroupGapShare;
    const Vec2 cell{(screen.x - 2.f * margin) / kSheetColumns, screen.x * kSheetRowShare};
    const GuiStyle style{.fontSize = cell.y * 0.42f, .background = Color::Hex(0x4636A0)};

    ImmediateGui::Box({{}, screen});
    float top = margin;
    for (const std::vector<Option>& group : _groups) {
        // An empty group has no height but still adds a margin.
        float bottom = top;
        for (std::size_t i = 0; i < group.size(); ++i) {
            // Fills row by row: option 3 goes to column 1, row 1.
            const Vec2 corner = Vec2(margin, top) + Vec2(i % kSheetColumns, i / kSheetColumns) * cell;
            bottom = corner.y + cell.y;
            if (ImmediateGui::Button(Rect::FromSize(corner, cell - screen.x * kSheetGapShare), group[i].name, style)) {
                group[i].action();
            }
        }
        top = bottom + margin;
    }
}

} // namespace quietus
