// Design note. Every number is first turned into a decimal digit buffer (digits without leading
// or trailing zeros, and a scale: value = 0.d1d2d3… × 10^scale), the way .NET's number
// formatter works; the standard and custom formats then lay the buffer out. Integers give
// their exact digits; doubles give either their shortest round-trip digits, their first N
// significant digits or their digits to N decimals (std::to_chars, correctly rounded from the
// exact binary value). Rounding on the buffer itself (RoundDigits) is half away from zero,
// which is what custom patterns do on the 15-digit form.
#include "engine/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxPrecision = 999;  // keeps a bad pattern from asking for gigabytes
// Also keeps the argument index and width from overflowing int while they are read digit by digit.
constexpr int kMaxIndexOrWidth = 1'000'000;

// The value is 0.DIGITS × 10^scale: 12.50 is held as "125" with scale 2, and 0.05 as "5" with
// scale -1. Zero has no digits at all, so a count of 0 is the test for it. The digits are not
// null-terminated; `count` gives their length.
struct Number {
    char digits[40];  // significant digits; long fixed forms fall back to `wide`
    std::string wide;
    int count = 0;
    int scale = 0;
    bool negative = false;

    // A non-empty `wide` is what selects the long buffer, so code that shortens it while digits
    // remain in use must not empty it.
    const char* Digits() const { return wide.empty() ? digits : wide.data(); }
    char* MutableDigits() { return wide.empty() ? digits : wide.data(); }
    char At(int i) const { return i < count ? Digits()[i] : '\0'; }
    bool IsZero() const { return count == 0; }
};

[[noreturn]] void Fail(const std::string& message) { throw FormatError(message); }

// Reads a decimal text ("-12.50", "1.5e-05", "1e+15") into a digit buffer.
void ParseDecimal(std::string_view text, Number& n) {
    // For "1.5e-05" the digits become "15"; the one before the point sets the scale to 1 and the
    // exponent lowers it to -4, which reads 0.15 × 10^-4.
    std::size_t i = 0;
    n.negative = false;
    if (i < text.size() && text[i] == '-') {
        n.negative = true;
        ++i;
    }
    std::string* big = nullptr;
    // The text is at least as long as its digits, so sizing by the text means the copy below
    // cannot run past either buffer.
    if (text.size() >= sizeof(n.digits)) {
        n.wide.assign(text.size(), '\0');
        big = &n.wide;
    }
    char* out = big ? big->data() : n.digits;
    int count = 0, scale = 0;
    bool seenPoint = false, leading = true;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (c >= '0' && c <= '9') {
            if (leading && c == '0') {
                // A zero between the point and the first real digit moves the value down one place
                // without being stored; zeros before the point change nothing.
                if (seenPoint) --scale;
                continue;
            }
            leading = false;
            out[count++] = c;
            if (!seenPoint) ++scale;
        } else if (c == 'e' || c == 'E') {
            int exp = 0;
            std::size_t e = i + 1;
            // from_chars accepts a minus sign but not a plus, so the plus is stepped over.
            if (e < text.size() && text[e] == '+') ++e;
            std::from_chars(text.data() + e, text.data() + text.size(), exp);
            scale += exp;
            break;
        }
    }
    while (count > 0 && out[count - 1] == '0') --count;
    // Trailing zeros were dropped without touching the scale, so "1200" is kept as "12" with scale
    // 4. Zero is brought to scale 0, because "0.00" would otherwise arrive here with -2.
    n.count = count;
    n.scale = count == 0 ? 0 : scale;
    if (big) big->resize(static_cast<std::size_t>(count));
}

void FromUnsigned(std::uint64_t v, bool negative, Number& n) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    ParseDecimal(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), n);
    // Set after parsing, which resets the sign. Zero is not marked negative.
    n.negative = negative && !n.IsZero();
}

template <class... Mode>
void FromToChars(double v, Number& n, Mode... mode) {
    // Most results fit the small buffer. The large one holds the longest fixed form that can be
    // asked for: 309 integer digits of the largest double plus about a thousand decimals under
    // kMaxPrecision.
    char small[64];
    auto r = std::to_chars(small, small + sizeof small, v, mode...);
    if (r.ec == std::errc()) {
        ParseDecimal(std::string_view(small, static_cast<std::size_t>(r.ptr - small)), n);
        return;
    }
    std::string big(2048, '\0');
    r = std::to_chars(big.data(), big.data() + big.size(), v, mode...);
    ParseDecimal(std::string_view(big.data(), static_cast<std::size_t>(r.ptr - big.data())), n);
}

void FromShortest(double v, Number& n) { FromToChars(v, n); }
void FromShortestFloat(float v, Number& n) {
    char buf[48];
    // The float overload gives the shortest digits that identify the float: 0.1f yields "0.1",
    // where the same value widened to double would yield 0.10000000149011612.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    ParseDecimal(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf)), n);
}
void FromSignificant(double v, int digits, Number& n) {
    // In scientific form the precision counts the digits after the first one, hence one less than
    // the digits wanted.
    FromToChars(v, n, std::chars_format::scientific, std::max(digits, 1) - 1);
}
void FromDecimals(double v, int decimals, Number& n) { FromToChars(v, n, std::chars_format::fixed, decimals); }

// Keeps the first `pos` digits, rounding half away from zero on the next one.
void RoundDigits(Number& n, int pos) {
    char* d = n.MutableDigits();
    int i = 0;
    while (i < pos && i < n.count) ++i;
    // Rounds up on the next digit alone. For "1996" kept to 3 digits, the 6 rounds up, the two
    // nines are dropped, and the 1 becomes 2: the result is "2" with the scale still 4, which is
    // 2000. A negative `pos` matches nothing here and ends as zero.
    if (i == pos && i < n.count && d[i] >= '5') {
        while (i > 0 && d[i - 1] == '9') --i;
        if (i > 0) {
            d[i - 1]++;
        } else {
            // Every kept digit was a nine, or none was kept, so the carry makes a new leading 1
            // one place higher: 0.996 to two digits becomes 1, and 0.7 to none also becomes 1.
            n.scale++;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[i - 1] == '0') --i;
    }
    if (i == 0) n.scale = 0;
    n.count = i;
    // At least one character stays, so that Digits and MutableDigits go on using the long buffer.
    if (!n.wide.empty()) n.wide.resize(static_cast<std::size_t>(std::max(i, 1)));
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    int len = static_cast<int>(r.ptr - buf);
    // Pads the exponent to its minimum width: 5 with three digits and a plus sign prints as E+005.
    for (int i = len; i < minDigits; ++i) out += '0';
    out.append(buf, static_cast<std::size_t>(len));
}

void AppendSign(std::string& out, const Number& n) {
    // A value that rounds to zero prints without a sign ("0.00", never "-0.00").
    if (n.negative && !n.IsZero()) out += '-';
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
    AppendSign(out, n);
    int digPos = n.scale;
    bool scientific = false;
    // Plain notation covers scales from -3 to maxDigits. So 0.0001, with scale -3, prints in full,
    // while 0.00001, with scale -4, becomes 1E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int i = 0;
    if (digPos > 0) {
        do {
            // Places beyond the stored digits are zeros dropped earlier: "12" with scale 4 prints
            // 1200.
            out += i < n.count ? n.Digits()[i++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (i < n.count || digPos < 0) {
        out += '.';
        // A negative scale counts the zeros right after the point: 0.00125 is "125" with scale -2
        // and gets two of them.
        for (; digPos < 0; ++digPos) out += '0';
        out.append(n.Digits() + i, static_cast<std::size_t>(n.count - i));
    }
    // One less than the scale, because one digit now stands before the point.
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// Lays out digits that must already be rounded to `decimals`; whatever lies beyond is cut off, not
// rounded.
void AppendFixed(std::string& out, const Number& n, int decimals, bool groups) {
    int digPos = n.scale;
    int i = 0;
    if (digPos > 0) {
        for (int left = digPos; left > 0; --left) {
            out += i < n.count ? n.Digits()[i++] : '0';
            // `left - 1` is the number of integer digits still to come, so a comma follows when
            // that is a multiple of three and not zero: 1234567 gets one after the 1 and one after
            // the 4.
            if (groups && left > 1 && (left - 1) % 3 == 0) out += ',';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (digPos < 0) {
            // Capped so that the leading zeros cannot exceed the decimals asked for.
            int zeros = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += i < n.count ? n.Digits()[i++] : '0';
    }
}

void AppendScientific(std::string& out, const Number& n, int decimals, char expChar) {
    int i = 0;
    out += n.count > 0 ? n.Digits()[i++] : '0';
    if (decimals > 0) {
        out += '.';
        for (; decimals > 0; --decimals) out += i < n.count ? n.Digits()[i++] : '0';
    }
    // Zero has scale 0, which would give an exponent of -1, so it is written as +000 directly.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

struct Standard {
    char letter = 0;     // 0: a custom pattern
    int precision = -1;  // -1: none given
};

// A letter followed by nothing but digits is a standard format: "F2" gives F with precision 2.
// Anything else, such as "0.00" or "F2x", returns with letter 0 and is treated as a custom
// pattern. An empty format means G.
Standard ParseStandard(std::string_view f) {
    Standard s;
    if (f.empty()) {
        s.letter = 'G';
        return s;
    }
    char c = f[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return s;
    // At most nine digits follow the letter, so the sum below fits in an int.
    if (f.size() > 10) return s;
    int p = 0;
    for (std::size_t i = 1; i < f.size(); ++i) {
        if (f[i] < '0' || f[i] > '9') return s;
        p = p * 10 + (f[i] - '0');
    }
    if (p > kMaxPrecision) Fail("Precision " + std::to_string(p) + " is too large");
    s.letter = c;
    s.precision = f.size() > 1 ? p : -1;
    return s;
}

[[noreturn]] void BadSpecifier(std::string_view format) {
    Fail("Format specifier was invalid: \"" + std::string(format) + "\"");
}

// --- custom patterns ("0.00", "#,##0", "0%", "0.0E+0", "pos;neg;zero") -----------------------

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Start of section `section` (0-based), or 0 when the format has no such (non-empty) section.
std::size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (src < f.size()) {
        char ch = f[src++];
        // Quoted and escaped text is skipped so that a semicolon inside it does not end a section.
        if (ch == '\'' || ch == '"') {
            while (src < f.size() && f[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < f.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            // An empty section counts as absent and the first one is used: in "0;;zero" a negative
            // number falls back to "0".
            if (src < f.size() && f[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// Works in two passes over the chosen section. The first counts placeholders, finds the point,
// commas, percent signs and exponent, and rounds the number to what the pattern can show; the
// second writes it out. Both must skip quotes, escapes and exponents alike, or the counts no
// longer match the output. The number is changed on the way.
void AppendCustom(std::string& out, Number& n, std::string_view f) {
    std::size_t section = FindSection(f, n.IsZero() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, scaleAdjust;
    bool scientific, thousandSeps;
    // Repeats once at most: when rounding turns the number into zero and the pattern has a
    // separate zero section, that section is scanned afresh.
    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandSeps = false;
        scaleAdjust = 0;
        int thousandPos = -1, thousandCount = 0;
        std::size_t src = section;
        while (src < f.size() && f[src] != ';') {
            char ch = f[src++];
            switch (ch) {
                case '#': digitCount++; break;
                case '0':
                    // Until the scan ends, firstDigit holds how many placeholders precede the
                    // leftmost '0' and lastDigit how many there are up to and including the
                    // rightmost one.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    digitCount++;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Commas count only after a placeholder and before the point. Adjacent commas
                    // are tallied together; a comma at a second position proves that grouping is
                    // meant.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                thousandCount++;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%': scaleAdjust += 2; break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size()) src++;
                    break;
                case 'E':
                case 'e':
                    // An E is an exponent only with a 0 behind it, directly or after a sign;
                    // otherwise it is plain text.
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    // The sign takes three bytes in UTF-8 and the first has been consumed, so the
                    // comparison starts one back and the other two are skipped.
                    if (f.substr(src - 1, kPerMille.size()) == kPerMille) {
                        scaleAdjust += 3;
                        src += kPerMille.size() - 1;
                    }
                    break;
            }
        }
        // Without a point in the pattern, it is taken to stand after the last placeholder.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point divide by a thousand each: "0,," takes 6 off the
            // scale, so 1234567 shows as 1. In "#,##0" the comma is at 1 and the point at 4, so it
            // asks for grouping instead.
            if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
            else thousandSeps = true;
        }
        if (!n.IsZero()) {
            n.scale += scaleAdjust;
            // Digits to keep: the number's own integer places plus the pattern's decimals, or all
            // placeholders when scientific. For 12.345 with "0.00" that is 2 + 3 - 1 = 4, so
            // "12345" rounds to "1235" and shows 12.35.
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundDigits(n, pos);
            if (n.IsZero()) {
                // For example, -0.001 with "0.00;(0.00);none" starts in the second section, rounds
                // to zero and moves to the third.
                std::size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.scale = 0;
        }
        break;
    }

    // Both become places relative to the point: firstDigit is how many integer places must be
    // shown, lastDigit minus the number of decimals that must be. "#,##0.0#" gives 1 and -1.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place being written, counting down and reaching 0 at the point. adjust is
        // the number's integer digits less the pattern's integer placeholders: positive means
        // digits without a placeholder, negative means placeholders without a digit.
        digPos = std::max(n.scale, decimalPos);
        adjust = n.scale - decimalPos;
    }

    // Group separators go after the digit positions 3, 6, 9 … (counted from the decimal
    // point) up to the number of integer digits shown.
    int lastGroup = 0;
    if (thousandSeps) {
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        // Counts the integer digits that will really appear, so unused placeholders draw no comma:
        // 12 with "#,##0" has 2 digits and lastGroup 0, while 1234567 has 7 and lastGroup 6.
        int numDigits = std::max(firstDigit, totalDigits);
        lastGroup = (numDigits - 1) / 3 * 3;
    }
    auto maybeSeparator = [&] {
        // Has to run before digPos is lowered, when digPos - 1 is the number of integer places
        // left.
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0 && digPos - 1 <= lastGroup) out += ',';
    };

    // Remembered for the minus sign, since `out` may already hold other text.
    const std::size_t start = out.size();
    bool decimalWritten = false;
    int cur = 0;
    std::size_t src = section;
    while (src < f.size() && f[src] != ';') {
        char ch = f[src++];
        // Surplus integer digits all go before the first placeholder or point: 1234 with "0"
        // writes 123 here and the 4 through the placeholder.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += cur < n.count ? n.Digits()[cur++] : '0';
                maybeSeparator();
                digPos--;
                adjust--;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char c;
                if (adjust < 0) {
                    adjust++;
                    // An unfilled place shows a zero from the leftmost '0' onwards: 5 gives "005"
                    // with "000" but "5" with "##0".
                    c = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros go on only as far as the rightmost '0': with
                    // "0.0#", 1 shows as 1.0 and 1.5 stays 1.5.
                    c = cur < n.count ? n.Digits()[cur++] : digPos > lastDigit ? '0' : '\0';
                }
                if (c != '\0') {
                    out += c;
                    maybeSeparator();
                }
                digPos--;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point appears only when a decimal is required or digits remain, so 2 with
                // "0.##" prints as 2.
                if (lastDigit < 0 || (decimalPos < digitCount && cur < n.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%': out += '%'; break;
            // Commas did their work in the first pass and print nothing themselves.
            case ',': break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != ch) out += f[src++];
                if (src < f.size()) src++;
                break;
            case '\\':
                if (src < f.size()) out += f[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int zeros = 0;
                if (scientific) {
                    // Counts this zero now because the loop below starts by stepping past it;
                    // after a sign, the same step lands on the first zero.
                    if (src < f.size() && f[src] == '0') zeros++;
                    else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') positiveSign = true;
                    else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                    } else {
                        out += ch;
                        break;
                    }
                    while (++src < f.size() && f[src] == '0') zeros++;
                    zeros = std::min(zeros, 10);
                    // The exponent makes up for the digits placed before the point: 1234 with
                    // "0.0E+0" has scale 4 and one such digit, giving 1.2E+3.
                    int exp = n.IsZero() ? 0 : n.scale - decimalPos;
                    AppendExponent(out, exp, ch, zeros, positiveSign);
                    // The exponent is written once; a later E group is copied as text, zeros
                    // included, as the first pass did not count those zeros as placeholders.
                    scientific = false;
                } else {
                    out += ch;
                    if (src < f.size() && (f[src] == '+' || f[src] == '-')) out += f[src++];
                    while (src < f.size() && f[src] == '0') out += f[src++];
                }
                break;
            }
            default: out += ch; break;
        }
    }
    // With a negative section in use, the pattern itself has to show the sign. A number rounded to
    // zero gets none.
    if (n.negative && section == 0 && !n.IsZero()) out.insert(start, 1, '-');
}

// --- numbers by type -------------------------------------------------------------------------

void AppendPatterned(std::string& out, Number& n, Standard s, std::string_view format, bool exact) {
    // `exact` says that the buffer holds every digit and must be rounded here. Floating values
    // pass false because they were already rounded from their binary value, and a second rounding
    // could shift the result.
    const bool upper = s.letter >= 'A' && s.letter <= 'Z';
    switch (s.letter | 0x20) {
        case 'f':
        case 'n': {
            int p = s.precision < 0 ? 2 : s.precision;
            if (exact) RoundDigits(n, n.scale + p);
            AppendSign(out, n);
            AppendFixed(out, n, p, (s.letter | 0x20) == 'n');
            return;
        }
        case 'p': {
            int p = s.precision < 0 ? 2 : s.precision;
            // Multiplies by 100 through the scale; zero is left alone to keep its scale at 0.
            if (!n.IsZero()) n.scale += 2;
            if (exact) RoundDigits(n, n.scale + p);
            AppendSign(out, n);
            AppendFixed(out, n, p, true);
            out += " %";
            return;
        }
        case 'c': {
            int p = s.precision < 0 ? 2 : s.precision;
            if (exact) RoundDigits(n, n.scale + p);
            const bool neg = n.negative && !n.IsZero();
            // Writes the generic currency sign, U+00A4, and marks negatives with parentheses
            // instead of a minus.
            out += neg ? "(\xC2\xA4" : "\xC2\xA4";
            AppendFixed(out, n, p, true);
            if (neg) out += ')';
            return;
        }
        case 'e': {
            int p = s.precision < 0 ? 6 : s.precision;
            // One digit stands before the point, hence one more than the decimals.
            if (exact) RoundDigits(n, p + 1);
            AppendSign(out, n);
            AppendScientific(out, n, p, upper ? 'E' : 'e');
            return;
        }
        default: BadSpecifier(format);
    }
}

void AppendInteger(std::string& out, std::int64_t sv, std::uint64_t uv, bool isUnsigned, int bits,
                   std::string_view format) {
    Standard s = ParseStandard(format);
    const bool negative = !isUnsigned && sv < 0;
    // Negated as unsigned, because the smallest 64-bit integer has no positive counterpart.
    const std::uint64_t mag = isUnsigned ? uv : negative ? 0 - static_cast<std::uint64_t>(sv) : static_cast<std::uint64_t>(sv);
    Number n;
    if (s.letter == 0) {
        FromUnsigned(mag, negative, n);
        AppendCustom(out, n, format);
        return;
    }
    switch (s.letter | 0x20) {
        case 'g':
            FromUnsigned(mag, negative, n);
            if (s.precision > 0) {
                // Fewer digits than the number has lead to scientific form: 1234 with "G2" is cut
                // to "12" at scale 4 and prints as 1.2E+03.
                RoundDigits(n, s.precision);
                AppendGeneral(out, n, s.precision, s.letter == 'g' ? 'e' : 'E');
            } else {
                // The limit is at least the scale, so an integer without a precision prints in
                // full.
                AppendGeneral(out, n, std::max(n.count, n.scale), 'E');
            }
            return;
        case 'd': {
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, mag);
            int len = static_cast<int>(r.ptr - buf);
            if (negative) out += '-';
            // The precision counts digits and not the sign: -42 with "D5" is -00042.
            for (int i = len; i < s.precision; ++i) out += '0';
            out.append(buf, static_cast<std::size_t>(len));
            return;
        }
        case 'x': {
            std::uint64_t bitsValue = isUnsigned ? uv : static_cast<std::uint64_t>(sv);
            // The value was widened with its sign, so without the mask a 32-bit -1 would print
            // sixteen F's in place of eight.
            if (bits == 32) bitsValue &= 0xFFFFFFFFu;
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, bitsValue, 16);
            int len = static_cast<int>(r.ptr - buf);
            if (s.letter == 'X') std::transform(buf, r.ptr, buf, [](char c) { return c >= 'a' ? c - 32 : c; });
            for (int i = len; i < s.precision; ++i) out += '0';
            out.append(buf, static_cast<std::size_t>(len));
            return;
        }
        default:
            FromUnsigned(mag, negative, n);
            AppendPatterned(out, n, s, format, true);
    }
}

bool AppendNonFinite(std::string& out, double v) {
    if (std::isnan(v)) out += "NaN";
    else if (std::isinf(v)) out += v > 0 ? "Infinity" : "-Infinity";
    else return false;
    return true;
}

// Floats take 7 significant digits where doubles take 15 (.NET's float precision), and their
// general form is the 7-digit one ("15" for 15.000001f).
void AppendFloating(std::string& out, double v, bool isFloat, std::string_view format) {
    // Comes before the format is parsed, so NaN and the infinities ignore it, even when it is
    // invalid.
    if (AppendNonFinite(out, v)) return;
    Standard s = ParseStandard(format);
    Number n;
    if (s.letter == 0) {
        // Cutting to 15 digits first hides binary noise: 0.1 + 0.2 enters the pattern as 0.3.
        FromSignificant(v, isFloat ? 7 : 15, n);
        AppendCustom(out, n, format);
        return;
    }
    const char expChar = s.letter >= 'a' ? 'e' : 'E';
    switch (s.letter | 0x20) {
        case 'r':
            if (isFloat) FromShortestFloat(static_cast<float>(v), n);
            else FromShortest(v, n);
            // The limit grows with the digit count, so 17 significant digits can still print
            // plainly, while 1e15, with scale 16 and a single digit, becomes 1E+15.
            AppendGeneral(out, n, std::max(n.count, isFloat ? 7 : 15), 'E');
            return;
        case 'g':
            if (s.precision > 0) {
                FromSignificant(v, s.precision, n);
                AppendGeneral(out, n, s.precision, expChar);
            } else if (isFloat) {
                FromSignificant(v, 7, n);
                AppendGeneral(out, n, 7, expChar);
            } else {
                FromShortest(v, n);
                AppendGeneral(out, n, std::max(n.count, 15), expChar);
            }
            return;
        case 'f':
        case 'n':
        case 'c': FromDecimals(v, s.precision < 0 ? 2 : s.precision, n); break;
        // Two extra decimals, because AppendPatterned moves the point two places afterwards:
        // 0.1234 with "P1" is taken as 0.123 and shows 12.3 %.
        case 'p': FromDecimals(v, (s.precision < 0 ? 2 : s.precision) + 2, n); break;
        case 'e': FromSignificant(v, (s.precision < 0 ? 6 : s.precision) + 1, n); break;
        default: BadSpecifier(format);
    }
    AppendPatterned(out, n, s, format, false);
}

// --- time spans ------------------------------------------------------------------------------

void AppendPadded(std::string& out, std::int64_t v, int width) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    for (int i = static_cast<int>(r.ptr - buf); i < width; ++i) out += '0';
    out.append(buf, r.ptr);
}

// fraction7 is the part below a second in ticks, written as seven digits with leading zeros.
// `digits` may be at most 7 and cuts without rounding; trimming turns 5000000 into "5" and zero
// into nothing.
void AppendFraction(std::string& out, std::int64_t fraction7, int digits, bool trim) {
    char buf[8];
    std::int64_t f = fraction7;
    for (int i = 6; i >= 0; --i) {
        buf[i] = static_cast<char>('0' + f % 10);
        f /= 10;
    }
    int len = digits;
    if (trim)
        while (len > 0 && buf[len - 1] == '0') --len;
    out.append(buf, static_cast<std::size_t>(len));
}

void AppendTimeSpan(std::string& out, TimeSpan t, std::string_view format) {
    // Used by the c and g families only; custom patterns show magnitudes, so a minus must come
    // from the pattern's own text.
    const bool negative = t.ticks < 0;
    // Magnitudes of the parts; the minimum tick count has no positive twin, so go unsigned.
    const std::uint64_t mag = negative ? 0 - static_cast<std::uint64_t>(t.ticks) : static_cast<std::uint64_t>(t.ticks);
    const auto day = static_cast<std::uint64_t>(TimeSpan::TicksPerDay);
    const std::int64_t days = static_cast<std::int64_t>(mag / day);
    const std::int64_t rest = static_cast<std::int64_t>(mag % day);
    const std::int64_t hours = rest / TimeSpan::TicksPerHour;
    const std::int64_t minutes = rest / TimeSpan::TicksPerMinute % 60;
    const std::int64_t seconds = rest / TimeSpan::TicksPerSecond % 60;
    const std::int64_t fraction = rest % TimeSpan::TicksPerSecond;

    // Days and fraction are left out when zero, and a fraction always has seven digits:
    // 1.02:03:04.5000000.
    if (format.empty() || format == "c" || format == "t" || format == "T") {
        if (negative) out += '-';
        if (days) {
            AppendPadded(out, days, 1);
            out += '.';
        }
        AppendPadded(out, hours, 2);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (fraction) {
            out += '.';
            AppendFraction(out, fraction, 7, false);
        }
        return;
    }
    // The short form trims, as in 1:2:03:04.5; the long one always shows days, two-digit hours and
    // seven decimals, as in 1:02:03:04.5000000.
    if (format == "g" || format == "G") {
        const bool full = format == "G";
        if (negative) out += '-';
        if (days || full) {
            AppendPadded(out, days, 1);
            out += ':';
        }
        AppendPadded(out, hours, full ? 2 : 1);
        out += ':';
        AppendPadded(out, minutes, 2);
        out += ':';
        AppendPadded(out, seconds, 2);
        if (full || fraction) {
            out += '.';
            AppendFraction(out, fraction, 7, !full);
        }
        return;
    }
    // Custom: every literal must be quoted or escaped, as in .NET.
    const std::size_t start = out.size();
    // Takes back what this call has written before throwing, so `out` is as it was.
    auto bad = [&]() -> void {
        out.resize(start);
        Fail("Input string was not in a correct format: \"" + std::string(format) + "\"");
    };
    for (std::size_t i = 0; i < format.size();) {
        char ch = format[i];
        std::size_t run = 1;
        while (i + run < format.size() && format[i + run] == ch) ++run;
        switch (ch) {
            case 'd':
                // The run length is the minimum width; larger day counts are printed whole.
                if (run > 8) bad();
                AppendPadded(out, days, static_cast<int>(run));
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) bad();
                AppendPadded(out, ch == 'h' ? hours : ch == 'm' ? minutes : seconds, static_cast<int>(run));
                break;
            case 'f':
            case 'F':
                if (run > 7) bad();
                AppendFraction(out, fraction, static_cast<int>(run), ch == 'F');
                break;
            case '\'':
            case '"': {
                std::size_t end = format.find(ch, i + 1);
                if (end == std::string_view::npos) bad();
                out.append(format.substr(i + 1, end - i - 1));
                // Jumps past the closing quote and skips the `i += run` below, which would count a
                // pair of adjacent quotes as a run.
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size()) bad();
                out += format[i + 1];
                i += 2;
                continue;
            case '%':
                // A percent sign prints nothing and hands over to the character after it, so it
                // cannot come last or be doubled.
                if (i + 1 >= format.size() || format[i + 1] == '%') bad();
                i += 1;
                continue;
            // Separators land here too: a colon has to be written as \: or in quotes.
            default: bad();
        }
        i += run;
    }
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    // The case numbers follow the order of alternatives in value_, so both must change together.
    // Booleans and strings ignore the format.
    switch (value_.index()) {
        case 0: AppendInteger(out, std::get<0>(value_), 0, false, 32, format); break;
        case 1: AppendInteger(out, std::get<1>(value_), 0, false, 64, format); break;
        case 2: AppendInteger(out, 0, std::get<2>(value_), true, 64, format); break;
        case 3: AppendFloating(out, std::get<3>(value_), false, format); break;
        // Widening is exact; the flag keeps the float's 7-digit precision.
        case 4: AppendFloating(out, static_cast<double>(std::get<4>(value_)), true, format); break;
        case 5: out += std::get<5>(value_) ? "True" : "False"; break;
        case 6: out += std::get<6>(value_); break;
        case 7: AppendTimeSpan(out, std::get<7>(value_), format); break;
    }
}

// Alternates between copying a run of literal text and handling one {index,width:format} item.
// Errors throw from the middle, and `out` then keeps what was appended before.
void AppendFormat(std::string& out, std::string_view f, std::span<const FormatArg> args) {
    const std::size_t len = f.size();
    std::size_t pos = 0;
    auto bad = [&](const char* why) -> void {
        Fail(std::string("Input string was not in a correct format (") + why + "): \"" + std::string(f) + "\"");
    };
    auto skipSpaces = [&] {
        while (pos < len && f[pos] == ' ') ++pos;
    };
    auto readNumber = [&]() -> int {
        if (pos >= len || f[pos] < '0' || f[pos] > '9') bad("a number was expected");
        int v = 0;
        while (pos < len && f[pos] >= '0' && f[pos] <= '9') {
            v = v * 10 + (f[pos++] - '0');
            if (v >= kMaxIndexOrWidth) bad("number too large");
        }
        return v;
    };
    std::string piece;
    for (;;) {
        std::size_t runStart = pos;
        while (pos < len) {
            char ch = f[pos];
            if (ch == '}') {
                if (pos + 1 < len && f[pos + 1] == '}') {
                    // Copies the run with the first brace and steps over both, so "a}}b" gives
                    // "a}b".
                    out.append(f, runStart, pos + 1 - runStart);
                    pos += 2;
                    runStart = pos;
                    continue;
                }
                bad("unmatched '}'");
            }
            if (ch == '{') {
                if (pos + 1 < len && f[pos + 1] == '{') {
                    out.append(f, runStart, pos + 1 - runStart);
                    pos += 2;
                    runStart = pos;
                    continue;
                }
                break;
            }
            ++pos;
        }
        out.append(f, runStart, pos - runStart);
        if (pos == len) return;
        ++pos;  // '{'
        const int index = readNumber();
        skipSpaces();
        int width = 0;
        bool left = false;
        if (pos < len && f[pos] == ',') {
            ++pos;
            skipSpaces();
            if (pos < len && f[pos] == '-') {
                left = true;
                ++pos;
            }
            width = readNumber();
            skipSpaces();
        }
        std::string_view itemFormat;
        if (pos < len && f[pos] == ':') {
            std::size_t start = ++pos;
            while (pos < len && f[pos] != '}') {
                // The first closing brace ends the item format, even inside quotes, so an item
                // format cannot contain braces.
                if (f[pos] == '{') bad("'{' inside a format item");
                ++pos;
            }
            itemFormat = f.substr(start, pos - start);
        }
        if (pos >= len || f[pos] != '}') bad("unclosed format item");
        ++pos;
        // Tested after the whole item is read, so a malformed item is reported ahead of a bad
        // index.
        if (static_cast<std::size_t>(index) >= args.size())
            Fail("Index (zero based) must be less than the size of the argument list: {" + std::to_string(index) +
                 "} with " + std::to_string(args.size()) + " argument(s)");
        // Without a width the argument goes straight into `out`, with no detour through `piece`.
        if (width == 0) {
            args[static_cast<std::size_t>(index)].AppendTo(out, itemFormat);
            continue;
        }
        piece.clear();
        args[static_cast<std::size_t>(index)].AppendTo(piece, itemFormat);
        const std::size_t shown = Utf8::Length(piece);
        // Text longer than the width is kept whole; shorter text is filled with spaces, on the
        // right when the width is negative: "ab" with {0,-5} gets three after it.
        const std::size_t pad = static_cast<std::size_t>(width) > shown ? static_cast<std::size_t>(width) - shown : 0;
        if (!left) out.append(pad, ' ');
        out += piece;
        if (left) out.append(pad, ' ');
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    AppendFormat(out, format, args);
    return out;
}

std::string ToString(const FormatArg& value, std::string_view format) {
    std::string out;
    value.AppendTo(out, format);
    return out;
}

}  // namespace engine
