// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace common {

// A source of pseudo-random draws from 0 to 32767.
class TRandSource {
public:
    virtual ~TRandSource() = default;
    virtual int Draw() = 0;
};

// The C runtime's generator: state = state * 22695477 + 1 (mod 2^32), each
// draw bits 16 to 30 of the new state. Seeded once with 1 at start, the
// seeding itself taking one draw (346), so a run's draws begin 130, 10982,
// 1090, ...
class TPlatformRand final : public TRandSource {
public:
    TPlatformRand() { Draw(); }
    // The generator at a state of the run, its next draw the one that follows it.
    explicit TPlatformRand(std::uint32_t state) : state_(state) {}
    int Draw() override
    {
        state_ = state_ * 22695477u + 1u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }

private:
    std::uint32_t state_ = 1;
};

// Given draws, in order, for tests and for replaying a recorded run; after
// the last one it starts again from the first.
class TGivenDraws final : public TRandSource {
public:
    explicit TGivenDraws(std::vector<int> draws) : draws_(std::move(draws)) {}
    int Draw() override
    {
        if (draws_.empty()) return 0;
        const int d = draws_[next_];
        next_ = (next_ + 1) % draws_.size();
        return d;
    }

private:
    std::vector<int> draws_;
    std::size_t next_ = 0;
};

// Draws from another source, each kept in order, so that a variant's draws
// can be recorded and given again (TGivenDraws).
class TKeptDraws final : public TRandSource {
public:
    explicit TKeptDraws(TRandSource& source) : source_(source) {}
    int Draw() override { return kept_.emplace_back(source_.Draw()); }
    const std::vector<int>& Kept() const { return kept_; }

private:
    TRandSource& source_;
    std::vector<int> kept_;
};

} // namespace common
