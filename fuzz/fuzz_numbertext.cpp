// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: any double is written without a crash, in at most 15
// significant digits; what is written reads back to a number that is
// written the same way again, and a number of 15 digits or fewer reads
// back exactly. (The texts a program's generator writes are checked so by
// its own fuzz target.)
#include <cmath>
#include <cstring>
#include <string>

#include "exceptions.h"
#include "fuzzinput.h"
#include "numtext.h"

namespace {

void RoundTrip(double x, char sep)
{
    const std::string text = common::NumberText(x, sep);
    fuzz::Expect(!text.empty() && text.size() <= 24, "a short text", text);
    if (!std::isfinite(x)) return;

    int digits = 0;
    bool leading = true;
    for (char c : text) {
        if (c == 'E') break;
        if (c < '0' || c > '9') continue;
        leading = leading && c == '0';
        if (!leading) ++digits;
    }
    fuzz::Expect(digits <= 15, "at most 15 significant digits", text);

    // Above the largest double written in 15 digits the text rounds up past
    // the largest double, and no number reads back.
    if (std::fabs(x) > 1.79769313486231e308) return;
    const double y = common::ReadNumber(text, sep);
    fuzz::Expect(x == 0 || std::fabs(y - x) <= 6e-15 * std::fabs(x) + 5e-324,
                 "reads back within the 15th digit", text);
    // y is a number of 15 digits or fewer: it is written as the same text,
    // which reads back to y exactly.
    fuzz::Expect(common::NumberText(y, sep) == text, "written the same way again", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::TInput in = fuzz::Parse(data, size, 0);
    const char sep = in.Separator;
    // A few numbers per input keep the runs quick; the inputs vary them.
    for (std::size_t i = fuzz::kHeader; i + 8 <= size && i < fuzz::kHeader + 8 * 8; i += 8) {
        double x;
        std::memcpy(&x, data + i, sizeof x);
        RoundTrip(x, sep);
    }
    return 0;
}
