// SPDX-License-Identifier: GPL-3.0-or-later
// StrToInt on any bytes: a 32-bit integer or EConvertError with its
// message, agreeing with the C library on what is a decimal integer.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "exceptions.h"
#include "fuzzinput.h"
#include "numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool read = false;
    std::int32_t value = 0;
    try {
        value = common::StrToInt(text);
        read = true;
    } catch (const common::EConvertError& e) {
        fuzz::Expect(e.Message() == "'" + text + "' is not a valid integer value",
                     "conversion error message", e.Message());
    }

    // A sign at most, then digits only, and within 32 bits: what strtoll
    // reads in full, once blanks in front (which it skips) are ruled out.
    const bool startsRight =
        !text.empty() && (text[0] == '+' || text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
    errno = 0;
    char* end = nullptr;
    const long long c = std::strtoll(text.c_str(), &end, 10);
    const bool whole = startsRight && end == text.c_str() + text.size() && errno == 0;
    const bool fits = whole && c >= INT_MIN && c <= INT_MAX;
    fuzz::Expect(read == fits, "reads exactly the decimal 32-bit integers", text);
    if (read) fuzz::Expect(value == c, "the same value as the C library", text);
    return 0;
}
