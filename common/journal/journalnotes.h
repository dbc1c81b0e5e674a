// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <system_error>

// The notes the teacher reads beside a line skipped or a record kept with a
// remark, in Tajik.
namespace common::journal::notes {

inline constexpr const char* NotUtf8 = "Сатр дар рамзгузории UTF-8 нест";
inline constexpr const char* Garbled = "Сатр вайрон аст";
inline constexpr const char* NotRecord = "Сатр сабти санҷиш нест";
inline constexpr const char* NewerFields = "Майдонҳои версияи навтар";
inline constexpr const char* TornLine = "Сатри охир нопурра аст";
inline constexpr const char* TooLong = "Сатр аз 1 МБ дарозтар аст";
inline constexpr const char* SameId = "Ин сабт такрор шудааст";

inline std::string MissingField(const char* key)
{
    return std::string("Майдони «") + key + "» вуҷуд надорад";
}

inline std::string WrongField(const char* key)
{
    return std::string("Майдони «") + key + "» нодуруст аст";
}

// A system error as the teacher reads it, in words, with its number for
// whoever helps; never the system's own English message.
inline std::string SystemReason(std::error_code error)
{
    const char* words = "хатои система";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        words = "иҷозат нест";
    else if (error == std::errc::no_such_file_or_directory)
        words = "вуҷуд надорад";
    else if (error == std::errc::not_a_directory)
        words = "ҷузвдон нест";
    else if (error == std::errc::io_error)
        words = "хатои хондан аз диск";
    else if (error == std::errc::timed_out || error == std::errc::host_unreachable
             || error == std::errc::network_unreachable)
        words = "шабака ҷавоб намедиҳад";
    return std::string(words) + " (" + std::to_string(error.value()) + ")";
}

inline std::string Unreadable(const std::string& reason)
{
    return "Хондани файл имкон надорад: " + reason;
}

inline std::string UnreadableFolder(const std::string& reason)
{
    return "Хондани ҷузвдон имкон надорад: " + reason;
}

} // namespace common::journal::notes
