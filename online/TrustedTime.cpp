/*
 * Keeps a Unix time as the sum of two static numbers: _epochSecs, a base in whole seconds, and
 * _localSecs, the frame time counted on top of it. Update adds to the count and, past
 * ServerRefreshInSec, folds it into the base and asks the server, whose answer arrives later and
 * overwrites the base. To make a fetch fall due, ResetTime and UseEndpoint raise the count and
 * lower the base to match, so Timestamp does not jump.
 */
#include "online/TrustedTime.h"

#include <nlohmann/json.hpp>

#include "engine/FrameHooks.h"
#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "online/NakamaUtils.h"
#include "online/WebRequest.h"

namespace {

// Turns days since 1970-01-01 into a date. Adding 719468 moves day zero to 1 March of year 0, so a
// leap day comes last in the counted year; 146097 days make one 400-year era. For z = 0: era 4,
// doe 135080, yoe 369, doy 306, mp 10, hence day 1, month 1 and, with the last line's step for
// January and February, 1970.
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y += (m <= 2);
}

std::string Pad(int64_t v, std::size_t width) {
    std::string s = std::to_string(v < 0 ? -v : v);
    while (s.size() < width) s.insert(s.begin(), '0');
    return v < 0 ? "-" + s : s;
}

}  // namespace

void TrustedTime::Install() {
    if (_hookId >= 0) return;
    // Leaves the refresh due, so the first frame with a positive delta asks the server.
    ResetTime();
    {
        _hookId = engine::FrameHooks::Add(engine::FramePhase::BeginFrame,
                                          [] { Update(engine::Time::unscaledDeltaTime()); });
    }
}

void TrustedTime::Uninstall() {
    if (_hookId >= 0) engine::FrameHooks::Remove(_hookId);
    _hookId = -1;
}

void TrustedTime::Update(double unscaledDelta) {
    _localSecs += unscaledDelta;
    if (_localSecs <= ServerRefreshInSec) return;
    if (!ServerEndpoint.empty()) {
        WebRequest::Get(
            ServerEndpoint,
            [](const WebResponse& r) {
                if (!ApplyServerAnswer(r.text)) engine::Log::Error("ERROR in Trusted Time. " + r.ToString());
            },
            [](const WebResponse& r) { engine::Log::Error("ERROR in Trusted Time. " + r.ToString()); });
    }
    // The counted seconds move into the base whether or not a request went out, so the clock runs
    // on when an answer is late or fails.
    _epochSecs += static_cast<int64_t>(_localSecs);
    _localSecs = 0;
}

void TrustedTime::UseEndpoint(const std::string& url) {
    if (url == ServerEndpoint) return;
    ServerEndpoint = url;
    if (url.empty()) return;
    // The refresh falls due now; the seconds counted so far stay in the timestamp.
    const auto whole = static_cast<int64_t>(_localSecs);
    // With _localSecs at 100.25 the base changes by 100 - 14400 = -14300 and _localSecs becomes
    // 14400.25: the timestamp is the same, and the next Update passes the threshold.
    _epochSecs += whole - static_cast<int64_t>(ServerRefreshInSec);
    _localSecs = ServerRefreshInSec + (_localSecs - static_cast<double>(whole));
}

bool TrustedTime::ApplyServerAnswer(const std::string& body) {
    const auto j = engine::ParseJsonWithinLimit(body);
    if (!j.is_object()) return false;
    const auto it = j.find("epoch_seconds");
    if (it == j.end()) return false;
    int64_t secs = 0;
    if (it->is_number_integer()) {
        secs = it->get<int64_t>();
    } else if (it->is_string()) {  // int64 members may travel as texts
        try {
            std::size_t used = 0;
            secs = std::stoll(it->get<std::string>(), &used);
            // stoll stops at the first character that does not fit, so comparing lengths refuses a
            // text such as "123abc".
            if (used != it->get<std::string>().size()) return false;
        } catch (const std::exception&) {
            return false;
        }
    } else {
        return false;
    }
    if (secs <= 0) return false;
    _epochSecs = secs;
    Trusted = true;
    return true;
}

int64_t TrustedTime::Timestamp() { return _epochSecs + static_cast<int64_t>(_localSecs); }

int64_t TrustedTime::TimestampFromNow(engine::TimeSpan duration) {
    return Timestamp() + duration.ticks / engine::TimeSpan::TicksPerSecond;
}

std::string TrustedTime::ToString(int64_t timestamp, const std::string& pattern) {
    int64_t days = timestamp / 86400;
    int64_t rem = timestamp % 86400;
    // For -1 this gives second 86399 of day -1, which is 1969-12-31 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    const int64_t hh = rem / 3600, mm = rem / 60 % 60, ss = rem % 60;
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t n = 1;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        switch (c) {
            case 'y': out += n <= 2 ? Pad(y % 100, n) : Pad(y, n); break;
            case 'M': out += Pad(m, n); break;
            case 'd': out += Pad(d, n); break;
            case 'H': out += Pad(hh, n); break;
            case 'm': out += Pad(mm, n); break;
            case 's': out += Pad(ss, n); break;
            case '\\':
                if (i + 1 < pattern.size()) out += pattern[i + 1];
                // A backslash takes just the next character literally, so the run length counted
                // above is replaced by 2.
                n = 2;
                break;
            default: out.append(n, c); break;
        }
        i += n;
    }
    return out;
}

std::string TrustedTime::GetRemainingTimeFormatted(int64_t futureTimestamp, const std::string& pattern) {
    const int64_t left = futureTimestamp - Timestamp();
    return ToString(left > 0 ? left : 0, pattern);
}

void TrustedTime::ResetTime() {
    Trusted = false;
    _epochSecs = NakamaUtils::DeviceUnixNow() - static_cast<int64_t>(ServerRefreshInSec);
    _localSecs = ServerRefreshInSec;
}

void TrustedTime::DEBUG_addTime(engine::TimeSpan duration) {
    DebugUsed = true;
    // The shift lasts until the next accepted server answer or ResetTime sets the base anew.
    _epochSecs += duration.ticks / engine::TimeSpan::TicksPerSecond;
}

void TrustedTime::DEBUG_addHours(int32_t hours) {
    DebugUsed = true;
    _epochSecs += static_cast<int64_t>(hours) * 3600;
}

void TrustedTime::DEBUG_resetTime() {
    ResetTime();
    DebugUsed = true;
}
