// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace testing {

// The form's control of that name and class; a test that names a control
// the form lacks stops at once.
template <typename W> W* Get(const QWidget* form, const QString& name)
{
    W* w = form->findChild<W*>(name);
    if (!w) qFatal("no control %s", qPrintable(name));
    return w;
}

// Shown as far as the form decides, whether or not the form is on screen.
inline bool Shown(const QWidget* form, const QString& name)
{
    return !Get<QWidget>(form, name)->isHidden();
}

} // namespace testing
