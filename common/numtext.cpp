// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "exceptions.h"

namespace common {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string ExponentForm(const std::string& digits, int exponent, char separator)
{
    std::string s(1, digits[0]);
    if (digits.size() > 1) {
        s += separator;
        s.append(digits, 1);
    }
    s += 'E';
    s += std::to_string(exponent);
    return s;
}

// digits is 0.d1d2... x 10^point, with no trailing zeros.
std::string FixedForm(const std::string& digits, int point, char separator)
{
    if (point <= 0) return std::string("0") + separator + std::string(-point, '0') + digits;
    const auto whole = static_cast<std::size_t>(point);
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + separator + digits.substr(whole);
}

[[noreturn]] void NotAFloat(std::string_view text)
{
    throw EConvertError::NotANumber(text);
}

} // namespace

std::string NumberText(double value, char separator)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string sci(buf, res.ptr); // d.dddddddddddddde±XX
    const auto e = sci.find('e');
    std::string digits = sci.substr(0, 1) + sci.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::stoi(sci.substr(e + 1));

    const int point = exponent + 1;
    std::string text = (point > 15 || point < -3) ? ExponentForm(digits, exponent, separator)
                                                  : FixedForm(digits, point, separator);
    return value < 0 ? "-" + text : text;
}

namespace {

// A number text taken apart: its sign, the number rewritten with "." for
// the parsers, which know no locale, and, unless all its digits are zeros,
// its decimal magnitude: the value lies in [10^(Magnitude-1), 10^Magnitude).
struct TNumberParts {
    bool Negative = false;
    std::string Plain;
    bool Zero = true;
    long long Magnitude = 0;
    // The same number as Digits × 10^Exponent, the digits without the mark.
    std::string Digits;
    long long Exponent = 0;
};

TNumberParts SplitNumber(std::string_view text, char separator)
{
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;

    TNumberParts parts;
    if (i < n && (text[i] == '+' || text[i] == '-')) parts.Negative = text[i++] == '-';

    std::string& plain = parts.Plain;
    std::size_t mantissaDigits = 0, wholeDigits = 0, leadingFractionZeros = 0;
    bool seenNonZero = false;
    while (i < n && IsDigit(text[i])) {
        seenNonZero = seenNonZero || text[i] != '0';
        if (seenNonZero) ++wholeDigits;
        parts.Digits += text[i];
        plain += text[i++];
        ++mantissaDigits;
    }
    if (i < n && text[i] == separator) {
        plain += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            if (!seenNonZero && text[i] == '0') ++leadingFractionZeros;
            seenNonZero = seenNonZero || text[i] != '0';
            parts.Digits += text[i];
            plain += text[i++];
            ++mantissaDigits;
            --parts.Exponent;
        }
    }
    if (mantissaDigits == 0) NotAFloat(text);

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) expNegative = text[i++] == '-';
        std::size_t expDigits = 0;
        while (i < n && IsDigit(text[i])) {
            if (exponent < 100000000) exponent = exponent * 10 + (text[i] - '0');
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) NotAFloat(text);
        if (expNegative) exponent = -exponent;
    }
    if (i != n) NotAFloat(text);

    // The exponent, capped far beyond any format's range, goes back in
    // shortened, so no parser meets an exponent of a thousand digits.
    if (exponent != 0) plain += 'e' + std::to_string(exponent);
    parts.Exponent += exponent;
    parts.Zero = !seenNonZero;
    parts.Magnitude = wholeDigits > 0 ? static_cast<long long>(wholeDigits) + exponent
                                      : exponent - static_cast<long long>(leadingFractionZeros);
    return parts;
}

} // namespace

double ReadNumber(std::string_view text, char separator)
{
    const TNumberParts parts = SplitNumber(text, separator);
    double value = 0;
    const auto res =
        std::from_chars(parts.Plain.data(), parts.Plain.data() + parts.Plain.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small to tell from zero reads as zero; too large is no number.
        if (parts.Magnitude > 0) NotAFloat(text);
        value = 0;
    } else if (res.ec != std::errc() || res.ptr != parts.Plain.data() + parts.Plain.size()) {
        NotAFloat(text);
    }
    return parts.Negative ? -value : value;
}

TExtended ReadExtended(std::string_view text, char separator)
{
    const TNumberParts parts = SplitNumber(text, separator);
    const TExtended value = TExtended::FromDecimal(parts.Negative, parts.Digits, parts.Exponent);
    if (IsInfinite(value)) NotAFloat(text);
    return value;
}

std::int32_t StrToInt(std::string_view text)
{
    auto fail = [&]() -> std::int32_t { throw EConvertError::NotAnInteger(text); };
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return fail();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return fail();
        value = value * 10 + (text[i] - '0');
        if (value > std::int64_t{1} << 31) return fail();
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return fail();
    return static_cast<std::int32_t>(value);
}

std::string RepairDecimalMark(const std::string& text, char separator)
{
    try {
        ReadNumber(text, separator);
        return text;
    } catch (const EConvertError&) {
    }
    std::string repaired = text;
    if (auto at = repaired.find('.'); at != std::string::npos)
        repaired[at] = ',';
    else if (auto comma = repaired.find(','); comma != std::string::npos)
        repaired[comma] = '.';
    else
        throw ERangeError();
    return repaired;
}

} // namespace common
