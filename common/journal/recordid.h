// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace common::journal {

// A record's id, 32 hex digits, as its 128 bits: quick to hash and compare.
struct TId {
    std::uint64_t High = 0, Low = 0;
    bool operator==(const TId&) const = default;
};

struct TIdHash {
    std::size_t operator()(const TId& id) const
    {
        return static_cast<std::size_t>(id.High ^ (id.Low * 0x9e3779b97f4a7c15ull));
    }
};

// The parser has checked the digits already.
inline TId IdBits(std::string_view hex)
{
    TId id;
    for (std::size_t k = 0; k < hex.size(); ++k) {
        const char c = hex[k];
        const std::uint64_t digit = c <= '9' ? c - '0' : c - 'a' + 10;
        std::uint64_t& half = k < 16 ? id.High : id.Low;
        half = half << 4 | digit;
    }
    return id;
}

} // namespace common::journal
