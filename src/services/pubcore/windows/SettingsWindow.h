#pragma once

#include "platform/object/Callback.h"
#include "platform/object/Component.h"

#include <optional>
#include <vector>

namespace quietus {
class Button;
class Image;
class Text;
} // namespace quietus

namespace quietus::pubcore {

class LangSelector;
class SettingsDebugWindow;

// The library's settings: data privacy, the language, and a version line whose double tap opens the debug window.
class SettingsWindow final : public Component {
public:
    void Describe(FieldVisitor& fields) override;

    void Init();
    // `onClosed` runs once, when the window next closes, by its buttons or the back key.
    void Show(Callback<> onClosed = {});
    SettingsDebugWindow& DebugWindow() const { return *_debugWindow; }

private:
    void OnFrame() override;
    void InitLanguages();
    void InitVersionLine();
    void ShowLanguageList(bool shown) const;
    void OnVersionTapped();
    void Close();

    Ref<Button> _bClose;
    Ref<Button> _bCloseBlackBG;
    Ref<Button> _bDataPrivacy;
    Ref<Node> _buttonsParent;
    Ref<Node> _panelBts;
    Ref<Button> _bLang;
    Ref<Image> _iLang;
    Ref<Node> _langsContent;
    std::vector<Ref<LangSelector>> _langSelectors; // the first is English, and the others are copies of it
    Ref<Text> _tVersion;
    Ref<Button> _bVersion;
    Ref<SettingsDebugWindow> _debugWindow;

    std::optional<double> _versionLastClick; // unscaled seconds
    Callback<> _onClosed;
};

} // namespace quietus::pubcore
