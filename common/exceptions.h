// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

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

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A character index outside the text.
class ERangeError : public Exception {
public:
    ERangeError() : Exception("Range check error") {}
};

} // namespace common
