#include "platform/app/Application.h"

#include "platform/animation/Animator.h"
#include "platform/app/HaltScreen.h"
#include "platform/app/PlatformTypes.h"
#include "platform/audio/AudioOutput.h"
#include "platform/content/Content.h"
#include "platform/content/Palette.h"
#include "platform/content/TypeRegistry.h"
#include "platform/device/Host.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/net/NetworkLink.h"
#include "platform/object/Halt.h"
#include "platform/object/LayerNames.h"
#include "platform/object/SceneGraph.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/storage/Storage.h"
#include "platform/time/Calendar.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Theme.h"

namespace quietus {
namespace {

struct QuitRequest {
    bool isMade = false;
};

// What the platform itself reads by name.
constexpr auto kPlatformSharedAssets = std::to_array<void (*)()>({
    Content::CheckShared<LayerNames>,
    Content::CheckShared<Palette>,
    Content::CheckShared<Theme>,
    Content::CheckShared<PhysicsSettings>,
});

void CheckSharedAssets(const GameDefinition& game) {
    for (const auto& assets :
         {std::span<void (*const)()>(kPlatformSharedAssets), std::span<void (*const)()>(game.sharedAssets)}) {
        for (void (*check)() : assets) {
            if (!GuardedHalting("reading the shared settings", check) && Halt::IsHalted()) {
                return;
            }
        }
    }
}

// Each step goes on only if the one before did not halt the game.
void Launch(const GameDefinition& game) {
    RegisterPlatformTypes(TypeRegistry::Instance());
    if (game.registerTypes) {
        game.registerTypes(TypeRegistry::Instance());
    }
    Scenes::SetNeeds(game.sceneNeeds);
    HaltScreen::Open(game.menuScene);

    if (game.beforeFirstScene) {
        GuardedHalting("the start-up before the first scene", game.beforeFirstScene);
    }
    if (!Halt::IsHalted()) {
        CheckSharedAssets(game);
    }
    if (!Halt::IsHalted() && !game.firstScene.empty()) {
        try {
            Scenes::Load(game.firstScene);
            Scenes::AdvanceLoad();
        } catch (const ContentError& error) {
            Halt::Report(error, "the load of the first scene", game.firstScene);
        }
    }
    if (!Halt::IsHalted() && game.afterFirstScene) {
        GuardedHalting("the start-up after the first scene", game.afterFirstScene);
    }
    HaltScreen::NoteScene();
}

// A load that the scene asked for before it halted waits, as the rest of it does.
void AdvanceSceneLoad() {
    if (Halt::IsHalted()) {
        return;
    }
    const std::string requested = Scenes::RequestedName();
    GuardedHalting("a scene load", Scenes::AdvanceLoad, requested);
    HaltScreen::NoteScene();
}

// Of a halted game only the interface's immediate-mode pass runs, which shows the halt screen, and the load of the
// menu once that is asked for.
void RunHaltedFrame() {
    Input::BeginFrame();
    Interface::FinishFrame();
    SceneGraph::Instance().FinishFrame();
    AdvanceSceneLoad();
}

// A step of the quit or the shut-down, guarded as game code is, and further: a throw out of a destructor ends the
// program, so even a failure to log what went wrong, as memory runs out say, ends only this step.
void Finally(std::string_view where, void (*step)()) noexcept {
    try {
        Guarded(where, step);
    } catch (...) {
        // There is nothing left to report it with.
    }
}

void ShutDown() {
    SceneGraph::Instance().DestroyEverything();
    Storage::WritePending(); // the last chance to keep what the player was shown
    Host::Current().Link().Flush();
    Host::Current().Speakers().SetSuspended(false);
    Statics::Reset();
}

} // namespace

Application::Application(LaunchOptions options, const GameDefinition& game) {
    Statics::Reset();
    Host::SetCurrent(options.host);
    Log::SetSink(options.logSink);
    Storage::Open(options.dataFolder, options.files, options.dataFolderHold);
    Settings::Load(options.settingsFile);
    Content::SetRoot(options.contentFolder);
    Calendar::SetClock(options.clock);
    Random::Seed(options.seed.value_or(Calendar::UtcNow().Ticks()));
    Statics::Get<LaunchOptions>() = std::move(options);
    try {
        Launch(game);
    } catch (...) {
        ShutDown();
        throw;
    }
}

Application::~Application() {
    Finally("the quit", [] { SceneGraph::Instance().Broadcast(ApplicationEvent::Quit); });
    Finally("the shut-down", ShutDown);
}

const LaunchOptions& Application::Options() {
    return Statics::Get<LaunchOptions>();
}

void Application::RequestQuit() {
    Statics::Get<QuitRequest>().isMade = true;
}

bool Application::IsQuitRequested() {
    return Statics::Get<QuitRequest>().isMade;
}

void Application::RunFrame(float realSeconds) {
    if (_paused) {
        return;
    }
    if (Halt::IsHalted()) {
        RunHaltedFrame();
        return;
    }
    SceneGraph& graph = SceneGraph::Instance();
    Time::BeginFrame(realSeconds);

    Input::BeginFrame();
    Host::Current().Link().Poll();
    Interface::HandleInput();

    graph.RunPendingStarts();

    while (Time::NextPhysicsStep()) {
        graph.RunTick(Tick::PhysicsStep);
        Physics::Step(Time::DeltaTime());
    }

    graph.RunTick(Tick::Frame);
    RoutineScheduler::Instance().Step();
    Tweens::Advance();

    Animator::AdvanceAll();

    graph.RunTick(Tick::LateFrame);

    Interface::FinishFrame();

    graph.FinishFrame();
    AdvanceSceneLoad();
}

void Application::Pause() {
    if (!std::exchange(_paused, true)) {
        SceneGraph::Instance().Broadcast(ApplicationEvent::Pause);
        Storage::WritePending(); // a paused game may well be ended without a word
        Input::PostReleaseAll();
        Host::Current().Speakers().SetSuspended(true);
        Host::Current().Link().Flush();
    }
}

void Application::Resume() {
    if (std::exchange(_paused, false)) {
        Host::Current().Speakers().SetSuspended(false);
        SceneGraph::Instance().Broadcast(ApplicationEvent::Resume);
    }
}

} // namespace quietus
