#pragma once

#include "platform/content/Asset.h"
#include "platform/object/Component.h"

#include <string>

namespace quietus {

class CheatSettings final : public Asset {
public:
    bool UsingCheatShortcuts() const { return _usingCheatShortcuts; }

    void Describe(FieldVisitor& fields) override;

private:
    bool _usingCheatShortcuts = false;
};

// The cheat keys and console commands of both scenes (docs/cheats.md). Unless the game was started with --developer it
// removes its node, and with it the console and the options sheet.
class GlobalCheatsBehaviour : public Component {
public:
    void Describe(FieldVisitor& fields) override;
    // Before the console and the sheet beside it.
    int ExecutionOrder() const override { return -1; }

    // False turns the keys off; the console and the sheet still work.
    void Init(bool isUsingShortcuts) { _isUsingShortcuts = isUsingShortcuts; }

protected:
    virtual void AddCommands();
    virtual void ReadShortcuts();

private:
    void OnCreate() override;
    void OnFrame() override;

    static void AddAllResources(int amount);
    static void AddResource(const std::string& resourceType, int amount);
    static void AddPuzzles(const std::string& character, int amount);
    static void AddBox(const std::string& boxType);
    static void ReduceBoxTimer(const std::string& boxType, int amount);
    static void DeactivateUI();

    Ref<CheatSettings> _settings;
    bool _isUsingShortcuts = true;
};

} // namespace quietus
