// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The notes the teacher reads beside a line skipped or a record kept with a
// remark, in Tajik.
namespace common::journal::notes {

inline constexpr const char* NotUtf8 = "Сатр аломатҳои ғайри UTF-8 дорад";
inline constexpr const char* Garbled = "Сатр вайрон аст: JSON нест";
inline constexpr const char* NotRecord = "Сатр сабти санҷиш нест";
inline constexpr const char* NewerFields = "Майдонҳои версияи навтар";
inline constexpr const char* TornLine = "Сатри охир нопурра аст: навиштан қатъ шуд";
inline constexpr const char* TooLong = "Сатр аз 1 МБ дарозтар аст";
inline constexpr const char* SameId = "Ин сабт аллакай бор шудааст";

inline std::string MissingField(const char* key)
{
    return std::string("Майдони «") + key + "» нест";
}

inline std::string WrongField(const char* key)
{
    return std::string("Майдони «") + key + "» нодуруст аст";
}

inline std::string Unreadable(const std::string& reason)
{
    return "Файлро хондан ғайриимкон аст: " + reason;
}

} // namespace common::journal::notes
