/*
 * Creates one square texture for each template name on first request, and builds the queue of what
 * it shows when asked. Of gathers the models from the template's prototype and stores them beside
 * the texture in a gallery held by Statics. Collect later recognises the texture by its address.
 * This relies on std::map, which never moves its entries as others are added.
 */
#include "platform/render/Portraits.h"

#include "platform/content/Json.h"
#include "platform/content/Template.h"
#include "platform/object/Statics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/frame/DrawQueue.h"

#include <fmt/core.h>

#include <map>

namespace quietus {
namespace {

constexpr int kPortraitPixels = 512;
constexpr int kComposedPixels = 1024;
constexpr float kPortraitFieldOfView = 24.f;
constexpr float kPortraitMargin = 1.1f;
constexpr Vec3 kPortraitAngles{10.f, 158.f, 0.f};

struct Portrait {
    Texture texture;
    std::vector<Ref<MeshRenderer>> subjects;
    Ref<Camera> camera; // the template's own, if it has one
};

struct PortraitGallery {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Portrait, std::less<>> byTemplate;
};

void FindSubjects(const Node& node, std::vector<Ref<MeshRenderer>>& subjects) {
    for (const Ref<MeshRenderer>& renderer : node.GetComponents<MeshRenderer>()) {
        if (renderer->IsEnabled() && renderer->GetModel()) {
            subjects.push_back(renderer);
        }
    }
    for (const Ref<Node>& child : node.Children()) {
        // Only children are tested, so a root that is itself inactive still has its picture taken.
        if (child->IsActive()) {
            FindSubjects(*child, subjects);
        }
    }
}

View FrameSubjects(const std::vector<Ref<MeshRenderer>>& subjects) {
    // The list must not be empty; Of sees to that by throwing before it stores a portrait.
    Bounds bounds = subjects.front()->WorldBounds();
    for (const Ref<MeshRenderer>& subject : subjects) {
        bounds = bounds.Including(subject->WorldBounds());
    }
    const Quat rotation = Euler(kPortraitAngles);
    // Turning the box by the inverse rotation measures it along the camera's own axes.
    const Vec3 size = bounds.Transformed(glm::mat4_cast(glm::conjugate(rotation))).Size();
    const float halfHeight = kPortraitMargin * std::max(size.x, size.y) / 2.f;
    // A subject 2 high has a half-height of 1.1 with its margin, and half of 24 degrees puts the
    // camera about 5.2 away. The near and far planes scale with that distance, so models of any
    // size fit between them.
    const float distance = halfHeight / std::tan(kPortraitFieldOfView * kDegreesToRadians / 2.f);
    const Lens lens{.fieldOfView = kPortraitFieldOfView, .nearPlane = distance / 10.f, .farPlane = distance * 3.f};
    return {lens, bounds.Center() - rotation * kForward * distance, rotation, 1.f};
}

} // namespace

const Texture& Portraits::Of(std::string_view templateName) {
    auto& portraits = Statics::Get<PortraitGallery>().byTemplate;
    auto found = portraits.find(templateName);
    if (found == portraits.end()) {
        const Node& root = Templates::Prototype(templateName);
        const Ref<Camera> camera = root.GetComponentInChildren<Camera>(Search::IncludeInactive);
        const IntVec2 size(camera ? kComposedPixels : kPortraitPixels);
        Portrait portrait{Texture::Target(size, {.hasMipmaps = true}), {}, camera};
        FindSubjects(root, portrait.subjects);
        // Thrown before anything is stored, so a failed template leaves no entry and the next call
        // tries again.
        if (portrait.subjects.empty()) {
            throw std::invalid_argument(fmt::format("{} has no model to take a portrait of", Quoted(templateName)));
        }
        found = portraits.emplace(templateName, std::move(portrait)).first;
    }
    return found->second.texture;
}

std::optional<DrawQueue> Portraits::Collect(const Texture& texture) {
    for (const auto& [name, portrait] : Statics::Get<PortraitGallery>().byTemplate) {
        if (&portrait.texture == &texture) {
            const View view = portrait.camera ? portrait.camera->GetView() : FrameSubjects(portrait.subjects);
            DrawQueue queue(view, Atmosphere::Studio(view));
            // The stored subjects are submitted directly, without the Enabled list or a camera's
            // culling mask.
            for (const Ref<MeshRenderer>& subject : portrait.subjects) {
                subject->Submit(queue);
            }
            queue.Sort();
            return queue;
        }
    }
    return std::nullopt;
}

} // namespace quietus
