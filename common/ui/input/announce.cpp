// SPDX-License-Identifier: GPL-3.0-or-later
#include "announce.h"

#include <QAccessible>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace common {

namespace {

constexpr char kPlainName[] = "plainAccessibleName";
constexpr char kAnnouncedName[] = "announcedAccessibleName";
constexpr char kWatchName[] = "announcementWatch";

// The plain name back, unless the name was set anew since the announcement.
void Restore(QWidget* control)
{
    const QVariant plain = control->property(kPlainName);
    if (!plain.isValid()) return;
    const bool unchanged =
        control->accessibleName() == control->property(kAnnouncedName).toString();
    control->setProperty(kPlainName, QVariant());
    control->setProperty(kAnnouncedName, QVariant());
    if (unchanged) control->setAccessibleName(plain.toString());
}

class TFocusLeaves final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) Restore(static_cast<QWidget*>(watched));
        return false;
    }
};

} // namespace

QString PlainName(const QWidget* control)
{
    const QVariant plain = control->property(kPlainName);
    const bool announced =
        control->accessibleName() == control->property(kAnnouncedName).toString();
    return plain.isValid() && announced ? plain.toString() : control->accessibleName();
}

void AnnounceWithName(QWidget* control, const QString& announcement)
{
    Restore(control);
    if (announcement.isEmpty()) return;
    if (!control->findChild<QObject*>(kWatchName, Qt::FindDirectChildrenOnly)) {
        auto* watch = new TFocusLeaves(control);
        watch->setObjectName(kWatchName);
        control->installEventFilter(watch);
    }
    const QString plain = control->accessibleName();
    // A control named by its caption alone (a button) keeps its caption said.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    const QString said = plain.isEmpty() && face ? face->text(QAccessible::Name) : plain;
    const QString announced = announcement + QStringLiteral(". ") + said;
    control->setProperty(kPlainName, plain);
    control->setProperty(kAnnouncedName, announced);
    control->setAccessibleName(announced);
}

} // namespace common
