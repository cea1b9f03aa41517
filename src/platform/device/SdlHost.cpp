/*
 * Runs the game on a real machine through SDL. The constructor opens the display, then the window
 * with its context, then a vibrator if there is one, and the speakers after those; Screen owns the
 * SDL handles, so they are released however far opening got. After that PumpEvents turns SDL
 * events into posts to Input and into run states, while Present swaps the buffers and keeps the
 * pace. ToSurface and Viewport share one rule for fitting the surface into the window, so touches
 * match what is drawn.
 */
#include "platform/device/SdlHost.h"

#include "platform/device/LinuxFacts.h"
#include "platform/input/Input.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace quietus {

namespace {

constexpr float kWindowShareOfDisplay = 0.9f; // of its height

[[noreturn]] void FailToOpen(std::string_view missing, std::string_view advice) {
    // This views SDL's own buffer, so the text is copied into the exception before unwinding
    // destroys the Screen and calls SDL_Quit.
    const std::string_view reason = SDL_GetError();
    throw std::runtime_error(
        fmt::format("{}{}; {}", missing, reason.empty() ? "" : fmt::format(" ({})", reason), advice));
}

// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen. SDL_VIDEODRIVER still
// overrides this choice.
bool StartVideo() {
    // Wayland programs normally find their socket through XDG_RUNTIME_DIR, so without it that
    // driver is left out. SDL tries the listed drivers from left to right.
    const bool canReachWayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, canReachWayland ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// Full screen wins over a chosen size, and the default serves only when the display cannot be
// measured. A usable area of 1920 by 1080 shrinks to 1728 by 972, from which SizeFor makes a
// window of 546 by 972.
glm::ivec2 WindowSize(const WindowOptions& options) {
    SDL_Rect display{};
    if (options.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) {
        return {display.w, display.h};
    }
    if (!options.size && SDL_GetDisplayUsableBounds(0, &display) == 0) {
        return Surface::SizeFor(glm::vec2(display.w, display.h) * kWindowShareOfDisplay);
    }
    return options.size.value_or(Surface::kDefaultSize);
}

std::string PreferredLanguage() {
    // The list is one block in order of preference, so a single SDL_free releases it and only the
    // first entry is read.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    return locales && locales->language ? locales->language : "";
}

// Letters follow the keyboard's layout; the key left of 1 is known by its place, since layouts print anything on it.
std::optional<Key> ToKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_AC_BACK) {
        return Key::Escape;
    }
    if (key.sym == SDLK_KP_ENTER) {
        return Key::Enter;
    }
    if (key.scancode == SDL_SCANCODE_GRAVE) {
        return Key::Backquote;
    }
    // A key whose printed name is not known, as may happen with a Cyrillic layout, is tried again
    // by the name of its place.
    const std::optional<Key> printed = KeyFromName(SDL_GetKeyName(key.sym));
    return printed ? printed : KeyFromName(SDL_GetScancodeName(key.scancode));
}

bool IsNamed(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// The system's boxes keep a line as it is, however wide, so a long one is broken between words.
std::string Wrapped(const std::string& text) {
    constexpr std::size_t kLongestLine = 60; // characters
    std::string wrapped;
    std::size_t lineStart = 0;
    std::istringstream words(text);
    // Reading word by word turns each run of blanks, line breaks included, into one space or one
    // break. A word longer than the limit stays whole on its own line.
    for (std::string word; words >> word;) {
        if (wrapped.size() > lineStart) {
            // The 1 is the joining space: after 55 characters a word of four still fits, and a
            // word of five starts a new line.
            const bool fits = wrapped.size() - lineStart + 1 + word.size() <= kLongestLine;
            wrapped += fits ? ' ' : '\n';
            lineStart = fits ? lineStart : wrapped.size();
        }
        wrapped += word;
    }
    return wrapped;
}

} // namespace

void SdlHost::ShowAlert(const std::string& title, const std::string& text) {
    // A variable that is set but empty counts as unset. SDL allows the message box before any
    // subsystem is started, so no Screen is needed.
    if (!IsNamed("DISPLAY") && !IsNamed("WAYLAND_DISPLAY")) {
        return;
    }
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
}

// What was taken from SDL, given back in order even when opening fails half-way.
struct SdlHost::Screen {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Haptic* vibrator = nullptr;

    // The context goes before the window it was made for, and SDL_Quit comes last because the
    // calls above it need SDL's subsystems. Handles that were never opened are still null and are
    // skipped.
    ~Screen() {
        if (vibrator) {
            SDL_HapticClose(vibrator);
        }
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }

    static std::unique_ptr<Screen> Connect() {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        // SDL would otherwise turn the screen saver off as video starts, so this must be set
        // before StartVideo. SetKeepAwake decides from then on.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // The click that gives the window focus also reaches the game instead of being swallowed.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // Made before video starts, so that its destructor also cleans up when StartVideo fails.
        auto screen = std::make_unique<Screen>();
        if (!StartVideo()) {
            FailToOpen("there is no display", "start the game from a desktop, or set DISPLAY or WAYLAND_DISPLAY");
        }
        return screen;
    }

    void Open(glm::ivec2 size, bool fullscreen) {
        // The attributes must be set before the window is created, because SDL chooses the
        // window's pixel format from them.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window = SDL_CreateWindow(Device::App().name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                  size.y, flags);
        // The window is already stored in its member here, so the destructor removes it when only
        // the context fails.
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (!context) {
            FailToOpen("OpenGL ES 3 is not available", "install libgl1-mesa-dri or try LIBGL_ALWAYS_SOFTWARE=1");
        }
        // Swapping then waits for the display's refresh where the driver allows it, which is the
        // only pacing when the frame cap is 0.
        SDL_GL_SetSwapInterval(1);
    }

    void SetIcon(const std::filesystem::path& file) const {
        // SDL keeps its own copy of the icon, so the surface can be freed at once.
        if (SDL_Surface* icon = IMG_Load(file.c_str())) {
            SDL_SetWindowIcon(window, icon);
            SDL_FreeSurface(icon);
        }
    }

    void FindVibrator() {
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
            vibrator = SDL_HapticOpen(0);
        }
        // A device that cannot rumble is closed and forgotten. A vibrator that is not null is
        // therefore ready to play, and the destructor does not close one twice.
        if (vibrator && SDL_HapticRumbleInit(vibrator) != 0) {
            SDL_HapticClose(std::exchange(vibrator, nullptr));
        }
    }

    // Takes SDL_GetWindowSize or SDL_GL_GetDrawableSize. On a dense display the two differ: mouse
    // events come in window units, drawing in pixels.
    glm::ivec2 Measure(void (*query)(SDL_Window*, int*, int*)) const {
        glm::ivec2 size{0};
        query(window, &size.x, &size.y);
        return size;
    }
};

SdlHost::SdlHost(const WindowOptions& options) : _screen(Screen::Connect()), _facts(ReadLinuxFacts()) {
    _screen->Open(WindowSize(options), options.fullscreen);
    _screen->SetIcon(options.icon);
    _screen->FindVibrator();
    // A chosen size also passes through SizeFor, so 800 by 600 gives a window of that size with a
    // surface of 337 by 600 between bars.
    _surfaceSize = Surface::SizeFor(options.size.value_or(_screen->Measure(SDL_GL_GetDrawableSize)));
    _facts.language = PreferredLanguage();
    _speakers.emplace();
    // On a desktop SDL starts with text input on. Stopping it keeps text events back until
    // SetTextEntry asks for them.
    SDL_StopTextInput();
}

// Defined here because unique_ptr needs the complete Screen to delete it.
SdlHost::~SdlHost() = default;

const DeviceFacts& SdlHost::Facts() {
    if (_facts.uniqueId.empty()) {
        _facts.uniqueId = KeptUniqueId();
    }
    return _facts;
}

RunState SdlHost::PumpEvents() {
    SDL_Event event;
    // Waits for one event, and the loop below takes the rest. The answer can still be Suspended
    // when none of them ended the suspension.
    if (_state == RunState::Suspended && SDL_WaitEvent(&event)) {
        Handle(event);
    }
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
    return _state;
}

// SDL reports the first finger as the mouse, which is all a one-thumb game needs.
void SdlHost::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION: Input::PostPointerMove(ToSurface(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            (event.button.state ? Input::PostPointerDown
                                : Input::PostPointerUp)(ToSurface(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    // SDL repeats the key-down event while a key is held, and each repeat is posted too.
    case SDL_KEYUP:
        if (const std::optional<Key> key = ToKey(event.key.keysym)) {
            (event.key.state ? Input::PostKeyDown : Input::PostKeyUp)(*key);
        }
        break;
    case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
    case SDL_WINDOWEVENT: HandleWindowEvent(event.window.event); break;
    case SDL_APP_WILLENTERBACKGROUND: SetRunState(RunState::Suspended); break;
    case SDL_APP_DIDENTERFOREGROUND: SetRunState(RunState::Running); break;
    case SDL_APP_TERMINATING:
    case SDL_QUIT: SetRunState(RunState::Closed); break;
    default: break;
    }
}

void SdlHost::HandleWindowEvent(int kind) {
    // A key released while another window has the focus sends no event here, so without this it
    // would stay held. Losing focus alone does not suspend the game.
    if (kind == SDL_WINDOWEVENT_FOCUS_LOST) {
        Input::PostReleaseAll();
    } else if (kind == SDL_WINDOWEVENT_MINIMIZED) {
        SetRunState(RunState::Suspended);
    } else if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED ||
               kind == SDL_WINDOWEVENT_FOCUS_GAINED) {
        SetRunState(RunState::Running);
    }
}

void SdlHost::SetRunState(RunState state) {
    if (_state == RunState::Suspended) {
        _lastPresent = Clock::now(); // time spent suspended is not frame time
    }
    // Closed is final: a focus or foreground event later in the same batch cannot set the game
    // running again.
    if (_state != RunState::Closed) {
        _state = state;
    }
}

// SDL counts y down from the top and the surface counts it up from the bottom. With a surface of
// 540 by 960 in a window of 1080 by 960, the shown area starts at x 270, so a click at (540, 240)
// becomes (270, 720). Points on the bars fall outside the surface.
glm::vec2 SdlHost::ToSurface(int windowX, int windowY) const {
    const glm::ivec2 window = _screen->Measure(SDL_GetWindowSize);
    const PixelArea shown = Surface::Fit(_surfaceSize, window);
    const glm::vec2 point = glm::ivec2(windowX, window.y - windowY) - shown.origin;
    return point * glm::vec2(_surfaceSize) / glm::vec2(shown.size);
}

PixelArea SdlHost::Viewport() const {
    return Surface::Fit(_surfaceSize, _screen->Measure(SDL_GL_GetDrawableSize));
}

float SdlHost::Present(int frameCap) {
    SDL_GL_SwapWindow(_screen->window);
    // At a cap of 60, frames fall due about 16.7 ms apart. A late frame counts as due now, so lost
    // time is not made up with a burst of quick frames.
    if (frameCap > 0) {
        // Counting from when the last frame was due, rather than shown, keeps oversleeping from lowering the rate.
        _nextFrameDue = std::max(_nextFrameDue + Clock::duration(std::chrono::seconds(1)) / frameCap, Clock::now());
        std::this_thread::sleep_until(_nextFrameDue);
    }
    const Clock::time_point now = Clock::now();
    // The time runs from the end of one call to the end of the next, so it includes the swap and
    // the sleep.
    return std::chrono::duration<float>(now - std::exchange(_lastPresent, now)).count();
}

// A rumble motor has no say in its frequency.
void SdlHost::Vibrate(Haptic haptic) {
    // Device::Vibrate has already raised a negative length to 0, which matters because a negative
    // float has no defined conversion to Uint32.
    if (_screen->vibrator) {
        SDL_HapticRumblePlay(_screen->vibrator, haptic.amplitude, static_cast<Uint32>(haptic.seconds * 1000.f));
    }
}

bool SdlHost::OpenUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlHost::SetKeepAwake(bool keepAwake) {
    (keepAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

void SdlHost::SetTextEntry(bool active) {
    (active ? SDL_StartTextInput : SDL_StopTextInput)();
}

} // namespace quietus
