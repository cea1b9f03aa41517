/*
 * Sends JSON posts and brings the answers back through the frame loop. SendPost keeps a request in
 * _requests only when a completion waits for it; OnFrame later finds it finished, takes it out and
 * calls the completion with the text, or with none after an error. The getters collect who is
 * posting from the configuration, the device and the managers registered in VtManager, so those
 * managers have to be registered first.
 */
#include "services/pubcore/analytics/RequestManager.h"

#include "platform/device/Device.h"
#include "platform/object/Log.h"
#include "services/outside/OutsideServices.h"
#include "services/pubcore/VTConfig.h"
#include "services/pubcore/VTDataManager.h"
#include "services/pubcore/VTManager.h"
#include "services/pubcore/attribution/ABTestingManager.h"

#include <algorithm>

namespace quietus::pubcore {
namespace {

// Masks the key wherever the text holds it as a JSON string.
void MaskKeyIn(std::string& text, const std::string& key) {
    // Dumping both strings as JSON gives the key the same quotes and escapes it has in a posted
    // body, and leaves the body well formed after the swap. The search resumes behind the inserted
    // mask, so a mask is not scanned again.
    const std::string quoted = Json(key).Dump();
    const std::string mask = Json(MaskedKey(key)).Dump();
    for (auto at = text.find(quoted); at != std::string::npos; at = text.find(quoted, at + mask.size())) {
        text.replace(at, quoted.size(), mask);
    }
}

} // namespace

std::string RequestManager::GetUrlEmptyStatic(const std::string& path, bool prod) {
    const std::string& base = DEV_MODE && !prod ? Config().webApiDevUrl : Config().webApiUrl;
    // Nothing is put between base and version, so the base brings its own separator: path
    // "session" gives the base followed directly by "6/session".
    return base.empty() ? "" : fmt::format("{}{}/{}", base, VERSION, path);
}

std::string RequestManager::GetDeviceKey() {
    return VTConfig::DeviceKey();
}

std::string RequestManager::GetGameKey() {
    return Config().gameVtId;
}

std::string RequestManager::GetGameVersion() {
    return Device::App().version;
}

// The first call in a run may draw and store the sample, not just read it.
std::string RequestManager::GetGameAbTesting() {
    return VtManager().abTestingManager->GetPlayerSample();
}

std::string RequestManager::GetAdvertisingId() {
    return VtManager().dataManager->GetAdvertisingId();
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, Completion onDone) {
    if (uri.empty()) {
        onDone(std::nullopt);
        return;
    }
    const HttpMessage message{
        .method = "POST", .url = uri, .headers = {{"Content-Type", "application/json"}}, .body = data};
    if (onDone) {
        _requests.push_back({Network::Send(message), uri, std::move(onDone)});
    } else {
        Network::SendAndForget(message);
    }
    DebugLog(fmt::format("[POST] {} = {}", uri, data));
}

void RequestManager::OnCreate() {
    VtManager().requestManager = this;
}

void RequestManager::OnStart() {
    // An empty id from the device leaves the one stored by an earlier run in place.
    if (const std::string& id = Device::Facts().advertisingId; !id.empty()) {
        VtManager().dataManager->SetAdvertisingId(id);
    }
}

void RequestManager::OnFrame() {
    // At most one finished request is handled a frame, the oldest first; if two finish together,
    // the second waits for the next frame.
    const auto found =
        std::ranges::find_if(_requests, [](const Pending& pending) { return pending.request->IsDone(); });
    if (found == _requests.end()) {
        return;
    }
    // Moved out and erased before the completion runs, because a completion may call SendPost,
    // which can grow _requests and invalidate the iterator.
    const Pending done = std::move(*found);
    _requests.erase(found);

    const HttpResponse& response = done.request->Response();
    if (response.error.empty()) {
        done.onDone(response.body);
    } else {
        DebugLog(fmt::format("[HttpRequest][ERROR] {} {}", response.error, done.url));
        done.onDone(std::nullopt);
    }
}

void RequestManager::DebugLog(std::string message) {
    if (Config().IsLogActive(VTLogCategories::PBRequests)) {
        MaskKeyIn(message, GetGameKey());
        MaskKeyIn(message, GetDeviceKey());
        Log::Info("[Pubcore - Request]{}", message);
    }
}

} // namespace quietus::pubcore
