// The GL driver and the window system's libraries keep some memory for good, and are unloaded before the program ends.
// LeakSanitizer would then find that memory with nothing pointing at it, so under the sanitizer they stay loaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}

// D-Bus, which SDL asks to keep the screen awake, loses a block of its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
#endif
