// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up harnesses: one label as the whole window,
// started through the same RunProgram, ended at its first paint.
#include <QLabel>
#include <array>

#include "app.h"

namespace {

class TBareWindow final : public QLabel {
public:
    explicit TBareWindow(common::TPlatform&) : QLabel(QStringLiteral("Салом, ҷаҳон!")) {}
    static inline const QString ProgramName = QStringLiteral("Bare");
    static constexpr std::array<const char*, 1> Faces{common::face::SansRegular};
};

} // namespace

int main(int argc, char** argv)
{
    return common::RunProgram<TBareWindow>(argc, argv);
}
