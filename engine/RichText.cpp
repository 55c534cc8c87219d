/*
 * Splits text with colour tags into runs of one colour each. Parse scans from left to right with a
 * stack of colours whose bottom is the base colour; an opening tag pushes, a closing tag pops, and
 * other characters collect in the current run. Tags that cannot be read stay in the text as
 * written.
 */
#include "engine/RichText.h"

#include <utility>

namespace engine {

namespace {

bool NamedColor(std::string_view name, Color& out) {
    static const std::pair<std::string_view, Color> kNames[] = {
        {"white", {255, 255, 255, 255}}, {"black", {0, 0, 0, 255}},      {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},     {"blue", {0, 0, 255, 255}},     {"yellow", {255, 235, 4, 255}},
        {"cyan", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}}, {"orange", {255, 165, 0, 255}},
        {"grey", {128, 128, 128, 255}},  {"gray", {128, 128, 128, 255}},
    };
    // The match is exact and case-sensitive, so "Red" is not found.
    for (auto& [n, c] : kNames)
        if (n == name) {
            out = c;
            return true;
        }
    return false;
}

// Reads a colour tag at text[pos] ('<'); on success sets the colour and the tag's length.
bool OpenTag(std::string_view text, size_t pos, Color& color, size_t& length) {
    constexpr std::string_view kOpen = "<color=";
    if (text.compare(pos, kOpen.size(), kOpen) != 0) return false;
    size_t end = text.find('>', pos + kOpen.size());
    if (end == std::string_view::npos) return false;
    std::string_view value = text.substr(pos + kOpen.size(), end - pos - kOpen.size());
    // Quotes are removed only as a matching pair; the size test keeps a lone quote from counting
    // as both ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    bool ok = (!value.empty() && value[0] == '#') ? ParseHexColor(value.data(), value.size(), color)
                                                  : NamedColor(value, color);
    if (ok) length = end - pos + 1;
    return ok;
}

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, Color baseColor) {
    constexpr std::string_view kClose = "</color>";
    std::vector<TextRun> runs;
    std::vector<Color> stack{baseColor};
    std::string current;
    // Must run before the stack changes, because the pending text takes the colour on top.
    // Neighbouring runs of equal colour are merged.
    auto flush = [&] {
        if (!current.empty()) {
            if (!runs.empty() && runs.back().color == stack.back())
                runs.back().text += current;
            else
                runs.push_back({current, stack.back()});
            current.clear();
        }
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Color c;
            size_t len = 0;
            if (OpenTag(text, i, c, len)) {
                flush();
                // A tag's alpha applies on top of the surrounding alpha.
                c.a = static_cast<uint8_t>(c.a * baseColor.a / 255);
                // The alpha was scaled by the base colour's alone, so nested tags do not compound:
                // 128 over a base of 128 gives 64.
                stack.push_back(c);
                i += len;
                continue;
            }
            // The base colour is never popped, so a closing tag without an opening one stays as
            // plain text.
            if (stack.size() > 1 && text.compare(i, kClose.size(), kClose) == 0) {
                flush();
                stack.pop_back();
                i += kClose.size();
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

// Going through Parse removes exactly the tags it would apply, so unreadable ones remain here too.
std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, Color::White())) out += r.text;
    return out;
}

}  // namespace engine
