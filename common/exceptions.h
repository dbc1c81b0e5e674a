// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace common {

// The errors a handler can raise; the window shows Message() in its error box.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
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
