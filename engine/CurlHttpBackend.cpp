// Design: one easy handle per exchange (simple, thread-safe); a share handle per backend object
// carries cookies, DNS, TLS sessions and the connection cache, guarded by curl's lock callbacks.
// The progress callback polls both the caller's token and the backend's dispose flag.
#include "engine/CurlHttpBackend.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>
#include <sstream>

#include "engine/HttpGzip.h"

namespace engine {
namespace {

// Runs curl's global setup once per process, however many backends are built on however many
// threads. Shared's constructor calls it ahead of its first use of curl.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters for bytes above 127: where char is signed they are negative, and
    // std::tolower is undefined for such values.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// What one transfer collects, plus the two stop signals its callbacks poll. It lives on Send's
// stack and curl holds raw pointers to it, so it has to outlast curl_easy_perform.
struct Exchange {
    std::string body;
    HttpHeaders headers;
    bool tooLarge = false;
    const HttpCancelToken* cancel = nullptr;
    const std::atomic<bool>* disposed = nullptr;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t n = size * count;
    // Tested before appending, so the stored body cannot pass the limit: 64 << 20 is 67,108,864
    // bytes, and an answer of exactly that size still fits.
    if (ex->body.size() + n > CurlHttpBackend::kMaxBodyBytes) {
        ex->tooLarge = true;
        // Taking fewer bytes than offered makes curl fail the transfer with a write error;
        // tooLarge lets Send tell this case from other failures.
        return 0;
    }
    ex->body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* ex = static_cast<Exchange*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    // A new status line (redirect or 100 Continue) starts a new header block.
    if (line.starts_with("HTTP/")) {
        ex->headers.clear();
        return n;
    }
    const auto colon = line.find(':');
    // The blank line that ends a header block has no colon. Returning n marks it as handled, since
    // any other count would fail the transfer.
    if (colon == std::string_view::npos) return n;
    auto trim = [](std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.remove_suffix(1);
        return s;
    };
    // Only the first colon splits, so "Date: 12:30:00\r\n" is stored as "Date" and "12:30:00".
    // Repeated names stay as separate entries, in order of arrival.
    ex->headers.emplace_back(std::string(trim(line.substr(0, colon))),
                             std::string(trim(line.substr(colon + 1))));
    return n;
}

// A nonzero result makes curl stop with CURLE_ABORTED_BY_CALLBACK. This is how a Dispose or cancel
// on another thread reaches a Send that is blocked in its transfer.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* ex = static_cast<Exchange*>(user);
    if (ex->disposed->load()) return 1;
    if (ex->cancel && ex->cancel->IsCancelled()) return 1;
    return 0;
}

}  // namespace

// Owns the share handle and one mutex for each kind of shared data. curl keeps this object's
// address as callback data, so it must not move; it is therefore built in place and held by
// shared_ptr.
struct CurlHttpBackend::Shared {
    CURLSH* share = nullptr;
    std::mutex locks[CURL_LOCK_DATA_LAST];

    Shared() {
        GlobalInit();
        share = curl_share_init();
        curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Lock);
        curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Unlock);
        curl_share_setopt(share, CURLSHOPT_USERDATA, this);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
        curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    }
    ~Shared() { curl_share_cleanup(share); }

    // The access mode is ignored, so readers exclude each other too. Different kinds of data use
    // different mutexes and do not block one another.
    static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* user) {
        static_cast<Shared*>(user)->locks[data].lock();
    }
    static void Unlock(CURL*, curl_lock_data data, void* user) {
        static_cast<Shared*>(user)->locks[data].unlock();
    }
};

CurlHttpBackend::CurlHttpBackend() : shared_(std::make_shared<Shared>()) {}

CurlHttpBackend::~CurlHttpBackend() { Dispose(); }

// Raises the flag without waiting: later Sends are refused, and running ones stop when curl next
// calls OnProgress.
void CurlHttpBackend::Dispose() { disposed_.store(true); }

// Performs one blocking exchange: builds a fresh easy handle on the common share, lets the
// callbacks fill ex, then turns the outcome into a response or an exception. Timeout and
// cancellation throw HttpCancelledError, whose second argument is true for a timeout; the other
// failures raised here throw HttpTransportError.
HttpResponse CurlHttpBackend::Send(const HttpRequest& request, const HttpCancelToken* cancel) {
    if (disposed_.load()) throw HttpTransportError("HTTP backend disposed");
    // Keep the share handle alive for the whole exchange even if the backend goes away.
    std::shared_ptr<Shared> shared = shared_;

    CURL* curl = curl_easy_init();
    if (!curl) throw HttpTransportError("HTTP: could not create a request");
    Exchange ex;
    ex.cancel = cancel;
    ex.disposed = &disposed_;
    char errorText[CURL_ERROR_SIZE] = {0};

    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
    // curl adds these on its own for bodies; the callers decide what is sent.
    headers = curl_slist_append(headers, "Content-Type:");
    headers = curl_slist_append(headers, "Expect:");
    bool hasAccept = std::any_of(request.headers.begin(), request.headers.end(),
                                 [](const auto& h) { return Lower(h.first) == "accept"; });
    // A name with nothing after the colon tells curl to leave out its own default header, so no
    // Accept goes out unless the caller gave one.
    if (!hasAccept) headers = curl_slist_append(headers, "Accept:");

    curl_easy_setopt(curl, CURLOPT_SHARE, shared->share);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // Keeps curl from using signals for timeouts, which would be unsafe in a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookie engine on, nothing loaded
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Redirects are not followed: a 3xx answer comes back to the caller with its Location header.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &ex);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &ex);
    // curl leaves progress reports off by default; without this line OnProgress would not be
    // called and a transfer could not be cancelled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &ex);
    // Zero or a negative value sets no limit, and curl by default has none for the whole transfer.
    if (request.timeoutSeconds > 0) {
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds) * 1000L);
    }
    if (request.body) {
        // curl keeps this pointer without copying, so the body must stay unchanged until the
        // transfer ends. The explicit size on the next line lets it contain null bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    } else if (request.method == "POST" || request.method == "PUT" || request.method == "PATCH") {
        // Like other HTTP stacks: a bodiless POST/PUT says so, or some servers wait for a body.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(0));
    }
    if (request.method == "HEAD") {
        // Besides sending HEAD, this tells curl not to wait for a body, which such an answer lacks
        // even when it states a length.
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (request.method != "POST" && !(request.method == "GET" && !request.body)) {
        // Setting POSTFIELDS turns a request into a POST, so the real name is put back here: PUT
        // with a body goes out as PUT, and GET with a body as GET. A plain GET or a POST needs no
        // override.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // The status had to be read before this call destroys the handle. The header list is freed
    // after the handle that refers to it, and both go before the throws below, so a failed
    // transfer does not leak them.
    curl_easy_cleanup(curl);
    curl_slist_free_all(headers);

    // Only failed transfers land here. A 404 or 500 is still CURLE_OK and is returned as a normal
    // response.
    if (rc != CURLE_OK) {
        if (rc == CURLE_OPERATION_TIMEDOUT) {
            throw HttpCancelledError("HTTP request timed out after " +
                                         std::to_string(request.timeoutSeconds) + " s",
                                     true);
        }
        if (rc == CURLE_ABORTED_BY_CALLBACK) {
            // Disposal and cancellation arrive under the same curl code; disposal is tested first
            // and wins when both happened.
            if (disposed_.load()) throw HttpTransportError("HTTP backend disposed");
            throw HttpCancelledError("HTTP request cancelled", false);
        }
        if (ex.tooLarge) throw HttpTransportError("HTTP answer too large");
        std::string message = "HTTP request failed: ";
        // curl may leave the detailed text empty, and then the general text for the code is used.
        message += errorText[0] ? errorText : curl_easy_strerror(rc);
        throw HttpTransportError(message);
    }

    HttpResponse response;
    response.status = static_cast<int>(status);
    response.headers = std::move(ex.headers);
    response.body = std::move(ex.body);
    if (auto encoding = response.Header("Content-Encoding")) {
        const std::string enc = Lower(*encoding);
        if (enc == "gzip" || enc == "x-gzip") {
            // The limit is applied again because OnBody counted compressed bytes, and a small gzip
            // body can unpack to a far larger one.
            response.body = HttpGzip::Decode(response.body, kMaxBodyBytes);
        }
    }
    return response;
}

// Reads the cookie store through a short-lived easy handle attached to the share; no request is
// sent. If curl cannot supply the handle or the list, the result is empty.
std::vector<HttpCookie> CurlHttpBackend::Cookies(std::string_view host) const {
    std::vector<HttpCookie> out;
    CURL* curl = curl_easy_init();
    if (!curl) return out;
    curl_easy_setopt(curl, CURLOPT_SHARE, shared_->share);
    curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");
    curl_slist* list = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_COOKIELIST, &list) == CURLE_OK) {
        const std::string wanted = Lower(host);
        for (curl_slist* item = list; item; item = item->next) {
            // Netscape format: domain, tailmatch, path, secure, expiry, name, value.
            std::vector<std::string> fields;
            std::string_view line(item->data);
            size_t start = 0;
            // Cuts off the first six fields only. The rest of the line from start is the value, so
            // an empty value is kept.
            while (fields.size() < 6) {
                const size_t tab = line.find('\t', start);
                if (tab == std::string_view::npos) break;
                fields.emplace_back(line.substr(start, tab - start));
                start = tab + 1;
            }
            if (fields.size() < 6) continue;
            std::string domain = Lower(fields[0]);
            // curl puts this 10-character mark before the domain of HttpOnly cookies; it is lower
            // case here because Lower has already run.
            if (domain.starts_with("#httponly_")) domain = domain.substr(10);
            const bool tail = fields[1] == "TRUE";
            if (!domain.empty() && domain.front() == '.') domain = domain.substr(1);
            // With tail set, domain "b.c" matches hosts "b.c" and "a.b.c" but not "ab.c", because
            // the added dot demands a whole label. Without it only the exact host matches.
            const bool match = domain == wanted ||
                               (tail && wanted.size() > domain.size() && wanted.ends_with("." + domain));
            if (!match) continue;
            out.push_back({fields[5], std::string(line.substr(start))});
        }
        curl_slist_free_all(list);
    }
    curl_easy_cleanup(curl);
    return out;
}

}  // namespace engine
