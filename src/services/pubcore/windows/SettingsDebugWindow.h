#pragma once

#include "platform/content/Template.h"
#include "platform/object/Component.h"

#include <functional>
#include <string>

namespace quietus {
class Button;
class Dropdown;
class InputField;
} // namespace quietus

namespace quietus::pubcore {

// Tools for testers, behind an access code: the game's key. Once unlocked it stays so; without a key it never unlocks.
class SettingsDebugWindow final : public Component {
public:
    using CurrentValueSetter = std::function<std::string()>;

    // These add a tool to the run's one debug window. An input tool asks for a text, offering the current value.
    static Ref<Button> AddInputCustomDebug(const std::string& title, Callback<const std::string&> onValidate,
                                           CurrentValueSetter currentValue = {});
    static Ref<Button> AddDirectCustomDebug(const std::string& title, Callback<> action);

    void Describe(FieldVisitor& fields) override;

    void Init();

private:
    void OnEnable() override { Reset(); }
    void Reset() const;
    void InitAccessPrompt();
    void InitSampleChooser();
    void InitInputTools();
    void TryUnlock() const;
    void RestartInChosenSample() const;
    void HideOnClick(Button& button, const Ref<Node>& node) const;
    Ref<Button> CreateButton(const std::string& title) const;

    Ref<Node> _pwdPopup;
    Ref<InputField> _pwdInput;
    Ref<Button> _bPwdCancel;
    Ref<Button> _bPwdOk;

    Ref<Node> _cheatsWindow;
    Ref<Button> _bClose;
    Template<Button> _pfDebugButton;
    Ref<Node> _cheatsContent;
    Ref<Button> _bMediationDebugger;

    Ref<Button> _bChooseAB;
    Ref<Node> _abInputWindow;
    Ref<Dropdown> _abDropdown;
    Ref<Button> _bAbCancel;
    Ref<Button> _bAbOk;

    Ref<Node> _customInputWindow;
    Ref<InputField> _customInput;
    Ref<Button> _bInputCancel;
    Ref<Button> _bInputOk;
    Callback<const std::string&> _currentInputAction;
};

} // namespace quietus::pubcore
