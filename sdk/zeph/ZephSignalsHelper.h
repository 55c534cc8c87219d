// What the publisher-signals collectors share: the preferences they keep across runs (reads fall
// back to empty, writes ignore failures), the time text of now, and lists of ad records.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

class ZephSignalsHelper {
public:
    // Stored lists and objects longer than this are read as missing.
    static constexpr std::size_t MaxStoredBytes = 256 * 1024;

    static std::string GetString(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    // The stored JSON under the key; discarded when missing, too long, too deep or unreadable.
    static nlohmann::json GetJson(const std::string& key);
    // UTC "yyyy-MM-ddTHH:mm:ss.fffZ" of the device clock now.
    static std::string NowText();
    // The signals forms of the records, in order.
    template <class Records>
    static nlohmann::ordered_json ToDictionaryList(const Records& records) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& r : records) list.push_back(r.ToDictionary());
        return list;
    }
};
