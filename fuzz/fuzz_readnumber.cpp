// SPDX-License-Identifier: GPL-3.0-or-later
// ReadNumber on any bytes: a number or EConvertError with its message, and
// the same number the C library reads from the same text.
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "exceptions.h"
#include "fuzzinput.h"
#include "numtext.h"

namespace {

bool OnlyNumberCharacters(const std::string& s)
{
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
            return false;
    return !s.empty();
}

std::string Trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const char separator = data[0] & 1 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    bool read = false;
    double value = 0;
    try {
        value = common::ReadNumber(text, separator);
        read = true;
    } catch (const common::EConvertError& e) {
        fuzz::Expect(e.Message() == "'" + text + "' is not a valid floating point value",
                     "conversion error message", e.Message());
    }
    if (read) fuzz::Expect(std::isfinite(value), "a finite number", text);

    // With "," as separator the text reads as the one with "." and ","
    // exchanged reads with ".".
    if (separator == ',') {
        std::string swapped = text;
        for (char& c : swapped) c = c == ',' ? '.' : c == '.' ? ',' : c;
        bool readSwapped = false;
        double valueSwapped = 0;
        try {
            valueSwapped = common::ReadNumber(swapped, '.');
            readSwapped = true;
        } catch (const common::EConvertError&) {
        }
        fuzz::Expect(read == readSwapped && (!read || value == valueSwapped)
                         && (!read || std::signbit(value) == std::signbit(valueSwapped)),
                     "the same reading with either separator", text);
        return 0;
    }

    // The C library's reading of the same decimal text, in the C locale.
    const std::string core = Trimmed(text);
    if (!OnlyNumberCharacters(core)) {
        fuzz::Expect(!read, "no number from blanks or other characters", text);
        return 0;
    }
    errno = 0;
    char* end = nullptr;
    const double c = std::strtod(core.c_str(), &end);
    const bool whole = end == core.c_str() + core.size();
    const bool overflow = errno == ERANGE && std::isinf(c);
    const bool underflow = errno == ERANGE && !std::isinf(c);
    if (read) {
        fuzz::Expect(whole && !overflow, "the C library reads what ReadNumber reads", text);
        fuzz::Expect(value == c || (underflow && (value == 0 || std::fabs(value) < DBL_MIN)),
                     "the same value as the C library", text);
    } else {
        fuzz::Expect(!whole || overflow, "ReadNumber reads what the C library reads", text);
    }
    return 0;
}
