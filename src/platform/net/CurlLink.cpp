/*
 * Runs pings and HTTP requests side by side on one libcurl multi handle, and scans the network
 * interfaces for reachability. `CurlPing` and `CurlRequest` each configure a `CurlTransfer` and
 * start it in their constructors. Asking an unfinished one whether it is done advances all
 * transfers in the shared `CurlPool`, which writes each result into the transfer it belongs to.
 * The transfers share ownership of the pool, so it is cleaned up only once the link and the last
 * transfer are gone.
 */
#include "platform/net/CurlLink.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cerrno>
#include <optional>

namespace quietus {

// libcurl's set of running transfers. Each transfer's private pointer is where its result goes.
class CurlPool {
public:
    CurlPool() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
    }
    ~CurlPool() {
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }
    CurlPool(const CurlPool&) = delete;
    CurlPool& operator=(const CurlPool&) = delete;

    CURLM* Multi() const { return _multi; }

    void Advance() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        // One step can finish several transfers, so the messages are read until none is left.
        // `count` is only an output here.
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            void* result = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &result);
            *static_cast<std::optional<CURLcode>*>(result) = message->data.result;
        }
    }

private:
    CURLM* _multi;
};

namespace {

constexpr std::chrono::seconds kInterfaceScanInterval{1};
constexpr long kPingTimeoutSeconds = 10;
constexpr long kRequestTimeoutSeconds = 30;
constexpr std::size_t kLargestResponse = 8 << 20; // bytes
constexpr int kFirstErrorStatus = 400;

// One easy handle and its result. It can be neither copied nor moved, because libcurl holds the
// address of `_result`.
class CurlTransfer {
public:
    CurlTransfer(std::shared_ptr<CurlPool> pool, const std::string& url, long timeoutSeconds)
        : _pool(std::move(pool)), _easy(curl_easy_init()) {
        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT, timeoutSeconds);
        // Without this libcurl may use signals for time-outs, which mix badly with threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L); // cancelling must not wait for a name look-up
        Set(CURLOPT_PRIVATE, &_result);
    }
    ~CurlTransfer() {
        // Cancels the transfer if it is still running, and has to come before the easy handle is
        // freed. `_pool` is still held at this point, so the multi handle exists.
        curl_multi_remove_handle(_pool->Multi(), _easy);
        curl_easy_cleanup(_easy);
    }
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // `curl_easy_setopt` is variadic and converts nothing, so the value must have the very type
    // the option expects: `1L` for a long, not `1`.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy, option, value);
    }

    long Info(CURLINFO what) const {
        long value = 0;
        curl_easy_getinfo(_easy, what, &value);
        return value;
    }

    void Start() {
        // A handle that was not added never gets a message. Its failure is recorded here, or
        // `Poll` would stay empty for good.
        if (curl_multi_add_handle(_pool->Multi(), _easy) != CURLM_OK) {
            _result = CURLE_FAILED_INIT;
        }
        _pool->Advance();
    }

    std::optional<CURLcode> Poll() {
        if (!_result) {
            _pool->Advance();
        }
        return _result;
    }

private:
    std::shared_ptr<CurlPool> _pool;
    CURL* _easy;
    std::optional<CURLcode> _result;
};

class CurlPing final : public Ping {
public:
    CurlPing(std::shared_ptr<CurlPool> pool, std::string_view endpoint)
        : _transfer(std::move(pool), "http://" + std::string(endpoint), kPingTimeoutSeconds) {
        // Stops once the connection stands and sends no request; the http scheme only makes a URL
        // of the endpoint.
        _transfer.Set(CURLOPT_CONNECT_ONLY, 1L);
        _transfer.Set(CURLOPT_PROXY, ""); // a proxy would answer in the endpoint's place
        _transfer.Start();
    }

    bool IsDone() override {
        const std::optional<CURLcode> result = _transfer.Poll();
        // A refusal proves that the endpoint's host answered, so it is timed like a connection,
        // while other failures leave -1. The clock is read when the result is noticed: polled
        // every 16 ms, an answer after 20 ms counts as about 32. Testing `_time` keeps the first
        // reading on later calls.
        if (result && _time < 0 && (result == CURLE_OK || _transfer.Info(CURLINFO_OS_ERRNO) == ECONNREFUSED)) {
            _time = static_cast<int>((std::chrono::steady_clock::now() - _start) / std::chrono::milliseconds(1));
        }
        return result.has_value();
    }

    int Time() const override { return _time; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    CurlTransfer _transfer;
    int _time = -1;
};

class CurlRequest final : public HttpRequest {
public:
    CurlRequest(std::shared_ptr<CurlPool> pool, const HttpMessage& message)
        : _transfer(std::move(pool), message.url, kRequestTimeoutSeconds) {
        for (const auto& [name, value] : message.headers) {
            // Appending to a list returns its old head. Ownership is released first, since `reset`
            // would otherwise free the list it is about to hold.
            _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
        }
        _transfer.Set(CURLOPT_HTTPHEADER, _headers.get());
        _transfer.Set(CURLOPT_CUSTOMREQUEST, message.method.c_str());
        if (message.method != "GET") {
            // The size must be set before the body: libcurl then copies that many bytes, zero
            // bytes included, instead of stopping at the first zero. As it makes a copy, `message`
            // need not outlive the constructor.
            _transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(message.body.size()));
            _transfer.Set(CURLOPT_COPYPOSTFIELDS, message.body.data());
        }
        // A proxy on another machine would take a loopback address for its own.
        if (Network::IsLoopback(Authority(message.url))) {
            _transfer.Set(CURLOPT_PROXY, "");
        }
        _transfer.Set(CURLOPT_WRITEFUNCTION, &Receive);
        _transfer.Set(CURLOPT_WRITEDATA, &_response.body);
        _transfer.Start();
    }

    bool IsDone() override {
        const std::optional<CURLcode> result = _transfer.Poll();
        if (!result) {
            return false;
        }
        _response.status = static_cast<int>(_transfer.Info(CURLINFO_RESPONSE_CODE));
        // A transfer can fail after its status has arrived: a 200 with too large a body keeps the
        // status 200 but has an error. Success therefore shows in `error`, not in `status` alone.
        if (result != CURLE_OK) {
            _response.error = curl_easy_strerror(*result);
        } else if (_response.status >= kFirstErrorStatus) {
            _response.error = "HTTP " + std::to_string(_response.status);
        }
        return true;
    }

    const HttpResponse& Response() const override { return _response; }

private:
    // Strips the scheme and the path, which leaves host and port, such as `localhost:8080`, as
    // `IsLoopback` expects.
    static std::string_view Authority(std::string_view url) {
        if (const std::size_t slashes = url.find("//"); slashes != std::string_view::npos) {
            url.remove_prefix(slashes + 2);
        }
        return url.substr(0, url.find('/'));
    }

    // Returning less than `count` makes libcurl abort the transfer with a write error. A piece
    // that would exceed the limit is dropped whole, and the body keeps what came before.
    static std::size_t Receive(char* bytes, std::size_t /*always one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + count > kLargestResponse) {
            return 0;
        }
        body.append(bytes, count);
        return count;
    }

    // Declared before the transfer, which points into both.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
    HttpResponse _response;
    CurlTransfer _transfer;
};

NetworkReachability ScanInterfaces() {
    auto best = NetworkReachability::NotReachable;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return best;
    }
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An entry may have no address. An interface counts only through an IPv4 or IPv6 entry, so
        // one that runs without either does not.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        if (!isUp || (family != AF_INET && family != AF_INET6)) {
            continue;
        }
        // Linux names modem interfaces like `wwan0`; `eth0` and `wlan0` count as local.
        const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
        // Relies on the order of the enumerators, where local area ranks above carrier: with both
        // up, local wins whichever is listed first.
        best = std::max(best, isModem ? NetworkReachability::ReachableViaCarrierDataNetwork
                                      : NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    freeifaddrs(list);
    return best;
}

} // namespace

CurlLink::CurlLink() : _pool(std::make_shared<CurlPool>()) {}

NetworkReachability CurlLink::Reachability(bool loopbackSuffices) {
    if (loopbackSuffices) {
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    }
    // The time of the next scan starts at the clock's epoch, so the first call scans. Later calls
    // reuse that answer for a second.
    if (const auto now = std::chrono::steady_clock::now(); now >= _nextInterfaceScan) {
        _interfaces = ScanInterfaces();
        _nextInterfaceScan = now + kInterfaceScanInterval;
    }
    return _interfaces;
}

std::unique_ptr<Ping> CurlLink::StartPing(std::string_view endpoint) {
    return std::make_unique<CurlPing>(_pool, endpoint);
}

std::unique_ptr<HttpRequest> CurlLink::Send(const HttpMessage& message) {
    return std::make_unique<CurlRequest>(_pool, message);
}

} // namespace quietus
