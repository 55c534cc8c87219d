/*
 * Recursive-descent reader that turns a JSON text into a WireValue tree. Parse builds a Parser
 * over the text and runs Document, which calls Value for the root; Value calls itself for nested
 * objects and arrays and hands strings and numbers to their own scanners. They all share one
 * cursor, pos_, which moves forward except for one step back in the surrogate handling. Any
 * failure throws WireReadError, so a caller gets a whole tree or none. Texts are copied into the
 * tree, which therefore doesn't depend on the input once Parse returns.
 */
#include "server_client/WireValue.h"

#include <cstdint>

#include "engine/Utf8.h"

namespace NakamaHttp {
namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    WireValue Document() {
        // On a text shorter than three bytes substr gives what there is, so the test simply fails.
        // Offsets in errors still count the mark.
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        SkipSpace();
        WireValue value = Value(0);
        SkipSpace();
        if (pos_ != s_.size()) Fail("unexpected text after the value");
        return value;
    }

private:
    // The offset is a byte position where the cursor stands, which may lie past the culprit: a bad
    // escape letter has already been consumed. Because this never returns, Value needs no return
    // after its last call.
    [[noreturn]] void Fail(const char* what) const {
        throw WireReadError(std::string("JSON: ") + what + " at offset " + std::to_string(pos_));
    }

    void SkipSpace() {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else {
                break;
            }
        }
    }

    static bool IsWordStart(char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    }
    static bool IsWordChar(char c) { return IsWordStart(c) || (c >= '0' && c <= '9'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Expects the cursor on the value's first character, so callers skip whitespace beforehand.
    // The root has depth 0 and each object or array adds one; a value at exactly kMaxDepth is
    // still read. The limit bounds the recursion, and so the stack a hostile or broken text can
    // use.
    WireValue Value(int depth) {
        if (depth > WireValue::kMaxDepth) Fail("nesting too deep");
        if (pos_ >= s_.size()) Fail("value expected");
        const char c = s_[pos_];
        WireValue v;
        if (c == '{') {
            v.kind = WireValue::Kind::Object;
            ++pos_;
            SkipSpace();
            if (Peek('}')) return v;
            for (;;) {
                SkipSpace();
                if (pos_ >= s_.size() || s_[pos_] != '"') Fail("member name expected");
                std::string key = String();
                SkipSpace();
                if (!Peek(':')) Fail("':' expected");
                SkipSpace();
                // Duplicate keys are all kept, in order; which one counts is left to whoever reads
                // the tree.
                v.members.push_back(WireMember{std::move(key), Value(depth + 1)});
                SkipSpace();
                // After a comma the loop demands another member name, so a trailing comma as in
                // {"a":1,} fails. Arrays likewise fail on [1,].
                if (Peek(',')) continue;
                if (Peek('}')) return v;
                Fail("',' or '}' expected");
            }
        }
        if (c == '[') {
            v.kind = WireValue::Kind::Array;
            ++pos_;
            SkipSpace();
            if (Peek(']')) return v;
            for (;;) {
                SkipSpace();
                v.items.push_back(Value(depth + 1));
                SkipSpace();
                if (Peek(',')) continue;
                if (Peek(']')) return v;
                Fail("',' or ']' expected");
            }
        }
        if (c == '"') {
            v.kind = WireValue::Kind::String;
            v.text = String();
            return v;
        }
        if (c == '-' || IsDigit(c)) {
            v.kind = WireValue::Kind::Number;
            v.text = Number();
            return v;
        }
        if (IsWordStart(c)) {
            const size_t start = pos_;
            while (pos_ < s_.size() && IsWordChar(s_[pos_])) ++pos_;
            std::string_view word = s_.substr(start, pos_ - start);
            // A fresh WireValue already has kind Null. Matching is by exact case, so True or NULL
            // becomes a Word.
            if (word == "null") return v;
            if (word == "true" || word == "false") {
                v.kind = WireValue::Kind::Bool;
                v.boolean = word == "true";
                return v;
            }
            v.kind = WireValue::Kind::Word;
            v.text = std::string(word);
            return v;
        }
        Fail("value expected");
    }

    // Consumes the character when it matches and leaves the cursor alone otherwise.
    bool Peek(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Checks the JSON number grammar without converting, so range and precision are the reader's
    // concern. Expects the cursor on '-' or a digit.
    std::string Number() {
        const size_t start = pos_;
        if (s_[pos_] == '-') ++pos_;
        if (pos_ >= s_.size() || !IsDigit(s_[pos_])) Fail("digit expected");
        // A leading zero stands alone: for 012 the scan stops after 0, and the caller then fails
        // on the 12 left over.
        if (s_[pos_] == '0') {
            ++pos_;
        } else {
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            if (pos_ >= s_.size() || !IsDigit(s_[pos_])) Fail("digit expected after '.'");
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-')) ++pos_;
            if (pos_ >= s_.size() || !IsDigit(s_[pos_])) Fail("digit expected in exponent");
            while (pos_ < s_.size() && IsDigit(s_[pos_])) ++pos_;
        }
        return std::string(s_.substr(start, pos_ - start));
    }

    // Reads four hex digits of either case, most significant first: 00e9 gives 0xE9. The length
    // check up front lets the loop index without testing the end.
    uint32_t Hex4() {
        if (pos_ + 4 > s_.size()) Fail("short \\u escape");
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[pos_++];
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<uint32_t>(c - 'A' + 10);
            } else {
                Fail("bad hex digit in \\u escape");
            }
        }
        return value;
    }

    // Expects the cursor on the opening quote and leaves it just past the closing one. Bytes other
    // than quote and backslash are copied unchanged, so multi-byte UTF-8 passes through.
    std::string String() {
        ++pos_;  // opening quote
        std::string out;
        for (;;) {
            if (pos_ >= s_.size()) Fail("unterminated string");
            const char c = s_[pos_++];
            if (c == '"') return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size()) Fail("unterminated escape");
            const char e = s_[pos_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    uint32_t cp = Hex4();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        // A high surrogate needs its low half; a lone one becomes U+FFFD.
                        if (pos_ + 6 <= s_.size() && s_[pos_] == '\\' && s_[pos_ + 1] == 'u') {
                            const size_t save = pos_;
                            pos_ += 2;
                            const uint32_t low = Hex4();
                            if (low >= 0xDC00 && low <= 0xDFFF) {
                                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                            } else {
                                pos_ = save;
                                cp = 0xFFFD;
                            }
                        } else {
                            cp = 0xFFFD;
                        }
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        cp = 0xFFFD;
                    }
                    engine::Utf8::Append(out, cp);
                    break;
                }
                default: Fail("bad escape");
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
};

}  // namespace

// Scans to the end instead of stopping at the first match, so the last duplicate wins, as when
// ReadWire fills a record. The pointer refers into members and is valid only while that vector is
// unchanged.
const WireValue* WireValue::Find(std::string_view key) const {
    const WireValue* found = nullptr;
    for (const auto& [name, value] : members) {
        if (name == key) found = &value;
    }
    return found;
}

WireValue WireValue::Parse(std::string_view text) { return Parser(text).Document(); }

}  // namespace NakamaHttp
