// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheetset.h"

#include <set>
#include <stdexcept>

namespace daftar {

namespace {

// Odd, and near the golden section of the seeds: the codes of one
// worksheet differ from the first symbols on, not only in the last.
constexpr std::uint64_t kSeedStride = 0x278DDE6E5u;

} // namespace

std::vector<TWorksheetVariant> WorksheetVariants(const std::string& program, int count,
                                                 std::uint64_t firstSeed, char separator)
{
    if (!HasWorksheetCode(program)) throw std::invalid_argument("no worksheets for " + program);
    std::vector<TWorksheetVariant> variants;
    std::set<std::vector<std::pair<std::string, std::string>>> seen;
    for (std::uint64_t i = 0; int(variants.size()) < count; ++i) {
        // Far more than any class needs; a program has only so many variants.
        if (i > 1000 + 100 * std::uint64_t(count))
            throw std::invalid_argument("too few variants of " + program);
        TWorksheetVariant v{
            {program, (firstSeed + i * kSeedStride) % kSeedCount, separator}, {}, {}};
        v.Moment = MomentOf(v.Code);
        v.Replayed = Replay(v.Moment);
        if (seen.insert(v.Replayed.Shown).second) variants.push_back(std::move(v));
    }
    return variants;
}

std::uint64_t SeedAt(std::int64_t msSinceEpoch)
{
    // An odd factor keeps neighbouring milliseconds apart and loses none.
    return static_cast<std::uint64_t>(msSinceEpoch) * 0x5DEECE66Du % kSeedCount;
}

} // namespace daftar
