// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace common {

// The errors a handler can raise; the window shows Message() in its error box.
// The message is kept whole: a pasted text may hold a NUL, where what() ends.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message)
    {
    }
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// A text that is not a number of the kind asked for. Where the reader says
// which text and which kind, the window can name the box that holds it.
class EConvertError : public Exception {
public:
    enum class TWanted { Unknown, Number, WholeNumber };

    using Exception::Exception;
    // "'<text>' is not a valid floating point value"
    static EConvertError NotANumber(std::string_view text)
    {
        return {text, TWanted::Number, "' is not a valid floating point value"};
    }
    // "'<text>' is not a valid integer value"
    static EConvertError NotAnInteger(std::string_view text)
    {
        return {text, TWanted::WholeNumber, "' is not a valid integer value"};
    }

    // The text quoted, whole (a NUL too), and the kind of number it is not.
    const std::string& Text() const { return text_; }
    TWanted Wanted() const { return wanted_; }

private:
    EConvertError(std::string_view text, TWanted wanted, const char* tail)
        : Exception("'" + std::string(text) + tail), text_(text), wanted_(wanted)
    {
    }

    std::string text_;
    TWanted wanted_ = TWanted::Unknown;
};

// A character index outside the text.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
};

} // namespace common
