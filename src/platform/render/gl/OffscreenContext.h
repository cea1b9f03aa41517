#pragma once

namespace quietus {

// An OpenGL ES 3 context with no window and no display, current from its creation.
class OffscreenContext {
public:
    // Throws when there is no driver that can give one.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() const;

private:
    void* _display = nullptr;
    void* _context = nullptr;
};

} // namespace quietus
