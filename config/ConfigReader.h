// Reads the text of the configuration document into a ConfigObject, all or nothing: the first
// fault (not JSON, a null or wrong value in a number field, a wrong kind of value elsewhere)
// makes the whole document unreadable and is reported with the sheet, row and key it broke at.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "config/ConfigObject.h"

namespace simdjson::dom {
class parser;
}

// Where and why a document could not be read or indexed.
struct ConfigError {
    std::string sheet;  // property name of the sheet; empty for the document as a whole
    int row = -1;       // position of the row in its sheet, from 0; -1 when no row is concerned
    std::string key;    // the member's key as the document writes it; empty when none
    std::string message;

    // "Prop[3].id: <message>", or just the message for the whole document.
    std::string ToString() const;
};

struct ConfigReadResult {
    std::unique_ptr<QuickType::ConfigObject> root;  // none when the document is unreadable
    ConfigError error;
    bool ok() const { return root != nullptr; }
};

class ConfigReader {
public:
    static ConfigReadResult Read(std::string_view text);
    // Reuses the caller's parser. `text` is copied into padded memory unless it already has
    // room for the parser's padding after its end.
    static ConfigReadResult Read(const std::string& text, simdjson::dom::parser& parser);
    // The caller guarantees the parser's padding (SIMDJSON_PADDING bytes) after data + size.
    static ConfigReadResult ReadPadded(const char* data, std::size_t size, simdjson::dom::parser& parser);

    // Threads that read the sheets of a large document side by side: 0 (the default) picks up to
    // four by the machine, 1 reads on the calling thread only.
    static void SetThreads(unsigned threads);
};
