#pragma once

#include "app/Game.h"
#include "platform/content/Json.h"
#include "platform/input/Input.h"
#include "platform/object/Scenes.h"
#include "platform/ui/RectTransform.h"
#include "services/integration/AppsIntegration.h"
#include "services/pubcore/VTManager.h"
#include "support/PlatformTest.h"

#include <fstream>

namespace quietus {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The game's two start-up steps around an empty scene.
class ServicesTest : public PlatformTest {
protected:
    // Runs first at each launch, to change content or settings.
    std::function<void()> prepare = [] {};

    GameDefinition Game() const override {
        GameDefinition game = QuietusGame();
        game.firstScene.clear();
        game.beforeFirstScene = [this, start = game.beforeFirstScene] {
            prepare();
            start();
        };
        return game;
    }

    // Launches again, and waits until the ads have loaded.
    void Restart(std::function<void()> preparation = [] {}) {
        prepare = std::move(preparation);
        Relaunch();
        RunFrames(3);
    }

    static pubcore::VTManager& Publisher() { return *pubcore::VTManager::Instance(); }

    // The first shown node of that name, or null.
    static Ref<Node> Shown(std::string_view name) {
        for (const Ref<RectTransform>& rect : Scenes::FindAll<RectTransform>()) {
            if (rect->GetNode().Name() == name) {
                return rect->GetNode();
            }
        }
        return nullptr;
    }

    void Tap(std::string_view name) {
        RunFrames();
        const Rect area = RectTransform::WorldAreaOf(*Shown(name));
        Input::PostPointerDown((area.min + area.max) / 2.f);
        Input::PostPointerUp((area.min + area.max) / 2.f);
        RunFrames(3);
    }

    // What a local service has been told: each call's values joined by spaces, without its time.
    std::vector<std::string> Calls(const std::string& service) const {
        std::vector<std::string> calls;
        std::ifstream file(DataFolder() / "analytics" / (service + ".jsonl"));
        for (std::string line; std::getline(file, line);) {
            Json entry = Json::Parse(line);
            entry.Erase("time");
            std::string& call = calls.emplace_back();
            for (const auto& [key, value] : entry.AsObject()) {
                call += (call.empty() ? "" : " ") + (value.IsString() ? value.AsString() : value.Dump());
            }
        }
        return calls;
    }

    std::vector<std::string> CallsDuring(const std::string& service, const std::function<void()>& action) const {
        const auto before = std::ssize(Calls(service));
        action();
        const std::vector<std::string> calls = Calls(service);
        return {calls.begin() + before, calls.end()};
    }

    std::string WholeLog() const {
        std::string text;
        for (const LogEntry& entry : Logged()) {
            text += entry.message + '\n';
        }
        return text;
    }
};

} // namespace quietus
