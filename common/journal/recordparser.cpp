// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordparser.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "journalnotes.h"

namespace common::journal {

namespace {

// The keys, in the order a note names the first one amiss: format 1's, then
// those format 2 added (required from format 2 on).
enum TKey : int {
    kFormat,
    kId,
    kProgram,
    kVersion,
    kMachine,
    kLogin,
    kPupil,
    kChecked,
    kClock,
    kNow,
    kDraws,
    kSeparator,
    kScale,
    kShown,
    kAnswers,
    kVerdicts,
    kScore,
    kMark,
    kClass,
    kSource,
    kKeyCount
};
constexpr int kFormatOneKeys = kClass;
constexpr std::array<std::string_view, kKeyCount> KeyNames = {
    "format",  "id",       "program", "version", "machine",   "login", "pupil",
    "checked", "clock",    "now",     "draws",   "separator", "scale", "shown",
    "answers", "verdicts", "score",   "mark",    "class",     "source"};
constexpr std::array<std::string_view, 8> ClockNames = {"tick", "year", "month", "day",
                                                        "hour", "min",  "sec",   "msec"};

enum class TSeen : unsigned char { Missing, Taken, Wrong };

// JSON's grammar over the line; every reader returns false at the first
// byte that breaks it. The line is known to be UTF-8 already.
class TScanner {
public:
    explicit TScanner(std::string_view text) : At(text.data()), End(text.data() + text.size()) {}

    void Space()
    {
        while (At < End && (*At == ' ' || *At == '\t' || *At == '\n' || *At == '\r')) ++At;
    }
    bool AtEnd() const { return At == End; }
    char Peek() const { return At < End ? *At : '\0'; }
    bool Take(char c)
    {
        Space();
        if (At < End && *At == c) {
            ++At;
            return true;
        }
        return false;
    }

    bool String(std::string& out)
    {
        out.clear();
        if (!Take('"')) return false;
        for (;;) {
            const char* run = At;
            while (At < End && *At != '"' && *At != '\\' && static_cast<unsigned char>(*At) >= 0x20)
                ++At;
            out.append(run, At);
            if (At == End || static_cast<unsigned char>(*At) < 0x20) return false;
            if (*At++ == '"') return true;
            if (At == End) return false;
            switch (*At++) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u':
                if (!Escaped(out)) return false;
                break;
            default:
                return false;
            }
        }
    }

    // A number; `whole` is set when it is an integer that fits 64 bits.
    bool Number(bool& whole, std::int64_t& value)
    {
        Space();
        const bool negative = At < End && *At == '-';
        if (negative) ++At;
        if (At == End || *At < '0' || *At > '9') return false;
        std::uint64_t magnitude = 0;
        bool fits = true;
        if (*At == '0')
            ++At;
        else
            while (At < End && *At >= '0' && *At <= '9') {
                const unsigned d = static_cast<unsigned>(*At++ - '0');
                if (magnitude > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
                    fits = false;
                else
                    magnitude = magnitude * 10 + d;
            }
        whole = true;
        if (At < End && *At == '.') {
            whole = false;
            if (!Digits()) return false;
        }
        if (At < End && (*At == 'e' || *At == 'E')) {
            whole = false;
            if (At + 1 < End && (At[1] == '+' || At[1] == '-')) ++At;
            if (!Digits()) return false;
        }
        constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        if (!fits || magnitude > most + (negative ? 1 : 0))
            whole = false;
        else
            value = negative ? static_cast<std::int64_t>(0 - magnitude)
                             : static_cast<std::int64_t>(magnitude);
        return true;
    }

    // Any value, read over without keeping it.
    bool Skip()
    {
        std::string nesting; // the brackets still open
        std::string text;
        for (;;) {
            Space();
            if (At == End) return false;
            const char c = *At;
            if (c == '{' || c == '[') {
                ++At;
                nesting += c;
                Space();
                if (At < End && *At == (c == '{' ? '}' : ']')) {
                    ++At;
                    nesting.pop_back();
                } else {
                    if (c == '{' && !(String(text) && Take(':'))) return false;
                    continue;
                }
            } else if (c == '"') {
                if (!String(text)) return false;
            } else if (c == 't' || c == 'f' || c == 'n') {
                if (!Word("true") && !Word("false") && !Word("null")) return false;
            } else {
                bool whole;
                std::int64_t value;
                if (!Number(whole, value)) return false;
            }
            // After a value: a comma goes on within the innermost bracket, a
            // closing bracket ends it.
            for (;;) {
                if (nesting.empty()) return true;
                const char open = nesting.back();
                if (Take(',')) {
                    if (open == '{' && !(String(text) && Take(':'))) return false;
                    break;
                }
                if (!Take(open == '{' ? '}' : ']')) return false;
                nesting.pop_back();
            }
        }
    }

private:
    const char* At;
    const char* End;

    bool Digits()
    {
        ++At;
        const char* first = At;
        while (At < End && *At >= '0' && *At <= '9') ++At;
        return At > first;
    }

    bool Word(std::string_view word)
    {
        if (static_cast<std::size_t>(End - At) < word.size()
            || std::string_view(At, word.size()) != word)
            return false;
        At += word.size();
        return true;
    }

    bool Hex4(unsigned& unit)
    {
        if (End - At < 4) return false;
        unit = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = *At++;
            unit <<= 4;
            if (c >= '0' && c <= '9')
                unit |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // \uXXXX, a surrogate pair as one letter; a lone surrogate is not text.
    bool Escaped(std::string& out)
    {
        unsigned code;
        if (!Hex4(code)) return false;
        if (code >= 0xdc00 && code <= 0xdfff) return false;
        if (code >= 0xd800 && code <= 0xdbff) {
            unsigned low;
            if (End - At < 2 || At[0] != '\\' || At[1] != 'u') return false;
            At += 2;
            if (!Hex4(low) || low < 0xdc00 || low > 0xdfff) return false;
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
        }
        auto put = [&out](unsigned byte) { out += static_cast<char>(byte); };
        if (code < 0x80)
            put(code);
        else if (code < 0x800)
            put(0xc0 | code >> 6), put(0x80 | (code & 0x3f));
        else if (code < 0x10000)
            put(0xe0 | code >> 12), put(0x80 | (code >> 6 & 0x3f)), put(0x80 | (code & 0x3f));
        else
            put(0xf0 | code >> 18), put(0x80 | (code >> 12 & 0x3f)), put(0x80 | (code >> 6 & 0x3f)),
                put(0x80 | (code & 0x3f));
        return true;
    }
};

// The outcome of reading one field's value: the JSON broke, or it was read
// (right or of the wrong type, which the note on the record says).
enum class TRead { Broken, Taken, Wrong };

class TRecordReader {
public:
    TRecordReader(std::string_view line, TCheckRecord& into) : Scan(line), R(into) {}

    // The note on the line; `R` holds the record when `Kept`.
    bool Kept = false;

    std::string Parse()
    {
        Scan.Space();
        if (Scan.Peek() != '{') {
            const bool json = Scan.Skip() && (Scan.Space(), Scan.AtEnd());
            return json ? notes::NotRecord : notes::Garbled;
        }
        Scan.Take('{');
        if (!Scan.Take('}')) {
            do {
                if (!Scan.String(Key) || !Scan.Take(':')) return Broken();
                if (!Field()) return Broken();
            } while (Scan.Take(','));
            if (!Scan.Take('}')) return Broken();
        }
        Scan.Space();
        if (!Scan.AtEnd()) return Broken();
        const bool formatOne = Seen[kFormat] == TSeen::Taken && R.Format == 1;
        for (int k = 0; k < kKeyCount; ++k) {
            const char* name = KeyNames[k].data();
            if (Seen[k] == TSeen::Missing && formatOne && k >= kFormatOneKeys) continue;
            if (Seen[k] == TSeen::Missing) return notes::MissingField(name);
            if (Seen[k] == TSeen::Wrong || !Valid(static_cast<TKey>(k)))
                return notes::WrongField(name);
        }
        Kept = true;
        // Format 1 had neither key: a check in a window, of no class.
        if (Seen[kClass] == TSeen::Missing) R.Class.clear();
        if (Seen[kSource] == TSeen::Missing) R.Source = kFromWindow;
        return R.Format > kRecordFormat || Unknown ? notes::NewerFields : "";
    }

private:
    TScanner Scan;
    TCheckRecord& R;
    std::string Key;
    std::array<TSeen, kKeyCount> Seen{};
    std::array<bool, ClockNames.size()> ClockSeen{};
    std::string SeparatorText;
    std::int64_t ScaleValue = 0;
    bool VerdictsKnown = true;
    bool Unknown = false;

    static std::string Broken() { return notes::Garbled; }

    bool Field()
    {
        int k = 0;
        while (k < kKeyCount && KeyNames[k] != Key) ++k;
        if (k == kKeyCount) {
            Unknown = true;
            return Scan.Skip();
        }
        const TRead read = Value(static_cast<TKey>(k));
        if (read == TRead::Broken) return false;
        Seen[k] = read == TRead::Taken ? TSeen::Taken : TSeen::Wrong;
        return true;
    }

    // A value of the wrong kind is read over, so that a broken line further
    // on is still told as broken.
    TRead Wrong() { return Scan.Skip() ? TRead::Wrong : TRead::Broken; }

    TRead Str(std::string& out)
    {
        Scan.Space();
        if (Scan.Peek() != '"') return Wrong();
        return Scan.String(out) ? TRead::Taken : TRead::Broken;
    }

    template <typename T> TRead Int(T& out)
    {
        Scan.Space();
        const char c = Scan.Peek();
        if (c != '-' && (c < '0' || c > '9')) return Wrong();
        bool whole;
        std::int64_t value = 0;
        if (!Scan.Number(whole, value)) return TRead::Broken;
        if (!whole || value < static_cast<std::int64_t>(std::numeric_limits<T>::min())
            || value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
            return TRead::Wrong;
        out = static_cast<T>(value);
        return TRead::Taken;
    }

    // An array, each element read by `element`; a wrong element leaves the
    // rest read over.
    template <typename F> TRead Array(F element)
    {
        Scan.Space();
        if (Scan.Peek() != '[') return Wrong();
        Scan.Take('[');
        TRead result = TRead::Taken;
        if (Scan.Take(']')) return result;
        do {
            const TRead read = result == TRead::Taken ? element() : Wrong();
            if (read == TRead::Broken) return read;
            if (read == TRead::Wrong) result = read;
        } while (Scan.Take(','));
        return Scan.Take(']') ? result : TRead::Broken;
    }

    TRead Pairs(std::vector<std::pair<std::string, std::string>>& out)
    {
        out.clear();
        return Array([&] {
            std::pair<std::string, std::string> pair;
            int count = 0;
            const TRead read = Array([&] {
                ++count;
                if (count > 2) return Wrong();
                return Str(count == 1 ? pair.first : pair.second);
            });
            if (read != TRead::Taken) return read;
            if (count != 2) return TRead::Wrong;
            out.push_back(std::move(pair));
            return TRead::Taken;
        });
    }

    TRead Clock()
    {
        Scan.Space();
        if (Scan.Peek() != '{') return Wrong();
        Scan.Take('{');
        ClockSeen = {};
        TRead result = TRead::Taken;
        std::string key;
        if (!Scan.Take('}')) {
            do {
                if (!Scan.String(key) || !Scan.Take(':')) return TRead::Broken;
                std::size_t k = 0;
                while (k < ClockNames.size() && ClockNames[k] != key) ++k;
                TRead read;
                switch (k) {
                case 0:
                    read = Int(R.Clock.Tick);
                    break;
                case 1:
                    read = Int(R.Clock.Year);
                    break;
                case 2:
                    read = Int(R.Clock.Month);
                    break;
                case 3:
                    read = Int(R.Clock.Day);
                    break;
                case 4:
                    read = Int(R.Clock.Hour);
                    break;
                case 5:
                    read = Int(R.Clock.Min);
                    break;
                case 6:
                    read = Int(R.Clock.Sec);
                    break;
                case 7:
                    read = Int(R.Clock.MSec);
                    break;
                default:
                    Unknown = true;
                    read = Scan.Skip() ? TRead::Taken : TRead::Broken;
                }
                if (read == TRead::Broken) return read;
                if (read == TRead::Wrong) result = read;
                if (k < ClockSeen.size()) ClockSeen[k] = read == TRead::Taken;
            } while (Scan.Take(','));
            if (!Scan.Take('}')) return TRead::Broken;
        }
        for (bool seen : ClockSeen)
            if (!seen) result = TRead::Wrong;
        return result;
    }

    TRead Value(TKey k)
    {
        switch (k) {
        case kFormat:
            return Int(R.Format);
        case kId:
            return Str(R.Id);
        case kProgram:
            return Str(R.Program);
        case kVersion:
            return Str(R.Version);
        case kMachine:
            return Str(R.Machine);
        case kLogin:
            return Str(R.Login);
        case kPupil:
            return Str(R.Pupil);
        case kChecked:
            return Str(R.Checked);
        case kClock:
            return Clock();
        case kNow:
            return Str(R.Now);
        case kDraws:
            R.Draws.clear();
            return Array([&] {
                int draw = 0;
                const TRead read = Int(draw);
                if (read == TRead::Taken) R.Draws.push_back(draw);
                return read;
            });
        case kSeparator:
            return Str(SeparatorText);
        case kScale:
            return Int(ScaleValue);
        case kShown:
            return Pairs(R.Shown);
        case kAnswers:
            return Pairs(R.Answers);
        case kVerdicts:
            R.Verdicts.clear();
            VerdictsKnown = true;
            return Array([&] {
                std::string name;
                const TRead read = Str(name);
                if (name == "right")
                    R.Verdicts.push_back(avRight);
                else if (name == "wrong")
                    R.Verdicts.push_back(avWrong);
                else if (name == "none")
                    R.Verdicts.push_back(avNone);
                else
                    VerdictsKnown = false;
                return read;
            });
        case kScore:
            return Int(R.Score);
        case kMark:
            return Str(R.Mark);
        case kClass:
            return Str(R.Class);
        case kSource:
            return Str(R.Source);
        case kKeyCount:
            break;
        }
        return TRead::Broken;
    }

    static bool IsRecordId(const std::string& id)
    {
        if (id.size() != 32) return false;
        for (char c : id)
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
        return true;
    }

    // What the types alone do not say: the values each key may take.
    bool Valid(TKey k)
    {
        switch (k) {
        case kFormat:
            return R.Format >= 1;
        case kId:
            return IsRecordId(R.Id);
        case kSeparator:
            if (SeparatorText.size() != 1) return false;
            R.Separator = SeparatorText[0];
            return true;
        case kScale:
            if (ScaleValue != 5 && ScaleValue != 10) return false;
            R.Scale = static_cast<TMarkScale>(ScaleValue);
            return true;
        case kVerdicts:
            return VerdictsKnown && R.Verdicts.size() == R.Answers.size();
        case kSource:
            // A later format may add sources; this one knows two.
            return R.Format > kRecordFormat || R.Source == kFromWindow || R.Source == kFromPaper;
        default:
            return true;
        }
    }
};

} // namespace

bool ParseRecordJson(std::string_view line, TCheckRecord& into, std::string& note)
{
    TRecordReader reader(line, into);
    note = reader.Parse();
    return reader.Kept;
}

} // namespace common::journal
