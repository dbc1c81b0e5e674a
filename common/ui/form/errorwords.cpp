// SPDX-License-Identifier: GPL-3.0-or-later
#include "errorwords.h"

#include <stdexcept>
#include <system_error>

#include "journalnotes.h"
#include "logictext.h"

namespace common {

namespace {

// "«<text>» адад нест": the text, and the kind of number it is not.
QString NotANumber(const QString& text, EConvertError::TWanted wanted)
{
    const QString kind = wanted == EConvertError::TWanted::WholeNumber
                             ? QStringLiteral("адади бутун") // a whole number
                             : QStringLiteral("адад");       // a number
    return QStringLiteral("«%1» %2 нест").arg(text, kind);
}

} // namespace

QString ErrorWords(const Exception& error, const std::optional<TUnreadBox>& box,
                   const QString& boxWords)
{
    const auto* convert = dynamic_cast<const EConvertError*>(&error);
    const EConvertError::TWanted wanted =
        convert ? convert->Wanted() : EConvertError::TWanted::Unknown;
    if (box) {
        // A range error: the text had no decimal mark to repair, so no number.
        const QString what = QStringLiteral("Хондани %1 имкон надорад: ")
                                 .arg(boxWords.isEmpty() ? QStringLiteral("ҷавоб") : boxWords);
        return what + NotANumber(box->Text, wanted);
    }
    if (wanted != EConvertError::TWanted::Unknown)
        return NotANumber(QtText(convert->Text()), wanted);
    // The program's own fault, not the pupil's: nothing more to tell.
    return QStringLiteral("Амал иҷро нашуд: хатои барнома");
}

QString RecordFailure(const std::exception& error)
{
    if (const auto* system = dynamic_cast<const std::system_error*>(&error))
        return QtText(journal::notes::SystemReason(system->code()));
    // The journal's own reasons name the folder and the system's error in words.
    if (dynamic_cast<const std::runtime_error*>(&error)) return QString::fromUtf8(error.what());
    return QStringLiteral("хатои барнома"); // a program error
}

} // namespace common
