#include "platform/app/Application.h"

#include "platform/animation/Animator.h"
#include "platform/app/PlatformTypes.h"
#include "platform/audio/AudioOutput.h"
#include "platform/content/Content.h"
#include "platform/content/TypeRegistry.h"
#include "platform/device/Host.h"
#include "platform/device/Settings.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/net/NetworkLink.h"
#include "platform/object/SceneGraph.h"
#include "platform/object/Scenes.h"
#include "platform/object/Statics.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Storage.h"
#include "platform/time/Calendar.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/time/Tweens.h"
#include "platform/ui/Interface.h"

namespace quietus {
namespace {

struct QuitRequest {
    bool isMade = false;
};

void Launch(const GameDefinition& game) {
    RegisterPlatformTypes(TypeRegistry::Instance());
    if (game.registerTypes) {
        game.registerTypes(TypeRegistry::Instance());
    }
    if (game.beforeFirstScene) {
        Guarded("the start-up before the first scene", game.beforeFirstScene);
    }
    if (!game.firstScene.empty()) {
        Scenes::Load(game.firstScene);
        Scenes::AdvanceLoad();
    }
    if (game.afterFirstScene) {
        Guarded("the start-up after the first scene", game.afterFirstScene);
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
    SceneGraph::Instance().Broadcast(ApplicationEvent::Quit);
    ShutDown();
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
    Guarded("a scene load", Scenes::AdvanceLoad);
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
