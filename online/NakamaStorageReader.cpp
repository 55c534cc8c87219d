/*
 * Fills save records from local files and from cloud copies, and decides which side wins when they
 * differ. Text from either source goes through ReadWhole, which either reads a record completely
 * or puts it back to its constructed state. A cloud read keeps its records in m_LoadingDatas under
 * the m_ReadingFromCloud flag, and EndReading clears both before reporting back. The local read
 * should come first, because it establishes the awaiting marks that the cloud comparison uses.
 */
#include "online/NakamaStorageReader.h"

#include <cctype>

#include "engine/JsonLimits.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "online/NakamaLog.h"

namespace {

// Reasons come from the JSON reader and may quote the text: a damaged record never fills a log.
std::string Clip(std::string text) {
    constexpr std::size_t kMax = 160;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// Every member back to its constructor value, through the JSON of a new record.
void ResetToConstructed(ServerBaseData& data) {
    // Needed because ReadJson can throw halfway and leave a mix of old and new members. A new
    // record of the same type supplies the default values.
    ServerBaseData::Json blank = ServerBaseData::Json::object();
    data.Type().create()->WriteJson(blank);
    data.ReadJson(blank);
}

}  // namespace

void NakamaStorageReader::ReadFromLocal(const std::vector<std::shared_ptr<ServerBaseData>>& baseDatas) {
    bool marked = false;
    for (const auto& data : baseDatas) {
        const auto state = m_NakamaStorage->ReadFromLocal(
            data->TypeName(), [&data](const std::string& json, std::string& reason) { return ReadWhole(*data, json, reason); });
        // Absent and damaged records are treated alike: the storage has marked them as awaiting
        // the cloud, and Init gives them their starting content meanwhile.
        if (state != LocalRecordState::Read) {
            data->Init();
            marked = true;
        }
    }
    if (marked) engine::PlayerPrefs::Save();  // the awaiting marks outlive a kill before the first tick
}

bool NakamaStorageReader::ReadWhole(ServerBaseData& data, const std::string& json, std::string& reason) {
    // Checked on the raw text, before the parser builds anything from it. The record is still
    // untouched here, so no reset is needed.
    if (engine::JsonNestsTooDeep(json)) {
        reason = "nested deeper than " + std::to_string(engine::kJsonMaxDepth) + " levels";
        return false;
    }
    try {
        auto parsed = ServerBaseData::Json::parse(json);
        // Texts such as "[1]" or "null" are valid JSON but not records. The exception is caught
        // just below and becomes the reason.
        if (!parsed.is_object()) throw std::invalid_argument("a save record must be a JSON object");
        savejson::SanitizeNumbers(parsed);
        data.ReadJson(parsed);
        return true;
    } catch (const std::exception& e) {
        reason = Clip(e.what());
    }
    ResetToConstructed(data);
    return false;
}

// Always returns a usable record, falling back to Init on unreadable text. TryCreateFromRawData
// returns null instead, for callers that must tell the two apart.
std::shared_ptr<ServerBaseData> NakamaStorageReader::CreateFromRawData(const RecordType& type, const std::string& rawData,
                                                                       NakamaStorage*) {
    auto data = type.create();
    if (!FillFromRawData(*data, rawData)) data->Init();
    return data;
}

std::shared_ptr<ServerBaseData> NakamaStorageReader::TryCreateFromRawData(const RecordType& type, const std::string& json,
                                                                          std::string& reason) {
    auto data = type.create();
    return ReadWhole(*data, json, reason) ? data : nullptr;
}

bool NakamaStorageReader::FillFromRawData(ServerBaseData& data, const std::string& rawData) {
    // Empty text means a new record, not an error. Unreadable text returns false and leaves the
    // record as constructed, without Init.
    if (rawData.empty()) {
        data.Init();
        return true;
    }
    std::string reason;
    if (ReadWhole(data, rawData, reason)) return true;
    engine::Log::Error("Data " + data.TypeName() + " json (" + std::to_string(rawData.size()) + " bytes) parse error\n " +
                       reason);
    return false;
}

bool NakamaStorageReader::CanReadFromCloud() const {
    return !m_ReadingFromCloud && m_NakamaStorage->CanReadFromCloud(false);
}

void NakamaStorageReader::ReadFromCloud(const RecordMap& data, std::function<void()> onComplete) {
    // Only one read runs at a time. A second call completes at once without reading, so onComplete
    // does not prove that fresh data arrived.
    if (m_ReadingFromCloud) {
        if (onComplete) onComplete();
        return;
    }
    m_LoadingDatas = data;
    // Set before the request, because the storage calls onError from inside ReadFromCloud when it
    // has no client. Set afterwards, the flag would stay true and block later reads.
    m_ReadingFromCloud = true;
    std::vector<std::string> keys;
    for (const auto& [key, record] : m_LoadingDatas) keys.push_back(key);
    // The callbacks hold the reader weakly, so a pending request does not keep it alive. If it is
    // gone, onComplete still runs and the caller is not left waiting.
    std::weak_ptr<NakamaStorageReader> weak = weak_from_this();
    m_NakamaStorage->ReadFromCloud(
        std::move(keys),
        [weak, onComplete](const std::vector<NakamaHttp::StorageObject>& objects) {
            if (auto self = weak.lock()) {
                self->OnDataReadFromCloud(objects, onComplete);
            } else if (onComplete) {
                onComplete();
            }
        },
        [weak, onComplete] {
            if (auto self = weak.lock()) {
                self->EndReading(onComplete);
            } else if (onComplete) {
                onComplete();
            }
        });
}

void NakamaStorageReader::OnDataReadFromCloud(const std::vector<NakamaHttp::StorageObject>& storageObjects,
                                              std::function<void()> onComplete) {
    for (const auto& object : storageObjects) {
        const std::string key = object.Key.value_or("");
        NakamaStorage::LogInfo("Read from Cloud: " + Clip(key), NakamaStorage::ReadCloudColor);
        const auto* slot = m_LoadingDatas.TryGet(key);
        if (slot == nullptr || object.Collection.value_or(NakamaStorage::CollectionName) != NakamaStorage::CollectionName) {
            engine::Log::Error("Object key not present in m_LoadingDatas after reading from cloud : " + Clip(key));
            continue;
        }
        // A copy of the pointer, because `slot` points into the map and the entry is erased at the
        // end of this pass.
        const std::shared_ptr<ServerBaseData> local = *slot;
        const std::string& typeName = local->TypeName();  // the registered name, never the server's text
        const std::string version = object.Version.value_or("");
        const bool newVersion = version != m_NakamaStorage->GetLastSeenVersion(typeName);
        const bool awaiting = m_NakamaStorage->IsAwaitingCloudCopy(typeName);
        if (newVersion || awaiting) {
            if (newVersion) NakamaStorage::LogInfo("Version mismatch: " + key, NakamaStorage::ErrorColor);
            const std::string value = object.Value.value_or("");
            std::string reason;
            // An empty value yields no record and no error, so the local one is kept silently.
            auto fresh = value.empty() ? nullptr : TryCreateFromRawData(local->Type(), value, reason);
            if (!value.empty() && !fresh) {
                NakamaLog::LogError("The cloud copy of " + typeName + " could not be read: " + reason + "; the local record is kept");
            }
            if (newVersion) m_NakamaStorage->UpdateLastSeenVersion(typeName, version);
            bool cloudWins = false;
            if (fresh) {
                // An awaiting record takes any readable cloud copy. Otherwise the cloud must be
                // strictly later: saved at 1700000000 and updated at 1700000050, the cloud wins;
                // at equal times the local record stays.
                cloudWins = awaiting || m_NakamaStorage->GetLastSavedUnixTime(typeName) <
                                            ParseNakamaTimestampToUnix(object.UpdateTime.value_or(""));
            }
            m_NakamaStorage->ClearAwaitingCloudCopy(typeName);
            if (cloudWins) {
                if (m_NakamaStorage->ReplaceData) m_NakamaStorage->ReplaceData(fresh);
                fresh->Save();
            } else {
                local->Save();
            }
        }
        // What remains after the loop are the keys the cloud did not return. A second object with
        // the same key is now unknown and gets skipped.
        m_LoadingDatas.erase(key);
    }
    // The cloud holds no copy of the rest: what this device has may go up.
    for (const auto& [key, local] : m_LoadingDatas) {
        if (!m_NakamaStorage->IsAwaitingCloudCopy(key)) continue;
        m_NakamaStorage->ClearAwaitingCloudCopy(key);
        local->Save();
    }
    EndReading(onComplete);
}

// The state is cleared before the callback, so onComplete may start the next read itself.
void NakamaStorageReader::EndReading(const std::function<void()>& onComplete) {
    m_ReadingFromCloud = false;
    m_LoadingDatas.clear();
    if (onComplete) onComplete();
}

namespace {

// Days from 1970-01-01 to a Gregorian date. The year is counted from March, which puts the leap
// day last. For 2024-03-01: era 5, year 24 of the era, day 0 of the year, so 5 * 146097 + 8766 -
// 719468 = 19783.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February belong to the year before: the comparison adds up to 1 for them.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days before the month, counted from March: April gives (153 * 1 + 2) / 5 = 31, the length of
    // March.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Reads exactly `count` digits and moves `i` past them. On failure `i` stays at the offending
// place, and `out` must not be used.
bool ReadDigits(const std::string& s, std::size_t& i, int count, int& out) {
    out = 0;
    for (int k = 0; k < count; ++k, ++i) {
        if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

bool ParseRfc3339(const std::string& s, int64_t& unix) {
    std::size_t i = 0;
    int y, mo, d, h, mi, se;
    // The bounds test comes before s[i++], so a short string fails without being read past its
    // end.
    if (!ReadDigits(s, i, 4, y) || i >= s.size() || s[i++] != '-') return false;
    if (!ReadDigits(s, i, 2, mo) || i >= s.size() || s[i++] != '-') return false;
    if (!ReadDigits(s, i, 2, d) || i >= s.size() || (s[i] != 'T' && s[i] != 't' && s[i] != ' ')) return false;
    ++i;
    if (!ReadDigits(s, i, 2, h) || i >= s.size() || s[i++] != ':') return false;
    if (!ReadDigits(s, i, 2, mi) || i >= s.size() || s[i++] != ':') return false;
    if (!ReadDigits(s, i, 2, se)) return false;
    // Second 60 is accepted because RFC 3339 allows leap seconds.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60) return false;
    // Fractions are checked for at least one digit and then dropped, so 00:00:00.9 counts as
    // 00:00:00.
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        if (i == start) return false;
    }
    int offset = 0;
    if (i < s.size() && (s[i] == 'Z' || s[i] == 'z')) {
        ++i;
    } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        const int sign = s[i++] == '-' ? -1 : 1;
        int oh, om;
        if (!ReadDigits(s, i, 2, oh) || i >= s.size() || s[i++] != ':' || !ReadDigits(s, i, 2, om)) return false;
        if (oh > 23 || om > 59) return false;
        offset = sign * (oh * 3600 + om * 60);
    } else {
        // A time without a zone is refused, since it names no definite moment.
        return false;
    }
    if (i != s.size()) return false;
    // The offset is subtracted to get UTC: "2024-03-01T02:00:00+02:00" gives 19783 * 86400 + 7200
    // - 7200 = 1709251200.
    unix = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * 86400 + h * 3600 + mi * 60 + se - offset;
    return true;
}

}  // namespace

// An unreadable time becomes 0, which is not later than a saved time of 0 or more, so such a cloud
// copy wins only for an awaiting record.
int64_t NakamaStorageReader::ParseNakamaTimestampToUnix(const std::string& updateTimeStr) {
    int64_t unix = 0;
    if (ParseRfc3339(updateTimeStr, unix)) return unix;
    engine::Log::Warning("[CloudSave] Failed to parse Nakama update time: " + updateTimeStr);
    return 0;
}
