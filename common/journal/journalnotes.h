// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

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

inline std::string Unreadable(const std::string& reason)
{
    return "Хондани файл имкон надорад: " + reason;
}

inline std::string UnreadableFolder(const std::string& reason)
{
    return "Хондани ҷузвдон имкон надорад: " + reason;
}

} // namespace common::journal::notes
