// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawnplaces.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace common {

namespace {

int Drawn(int own, int corner, double scale)
{
    return corner + static_cast<int>(std::lround((own - corner) * scale));
}

int Own(int drawn, int corner, double scale)
{
    return corner + static_cast<int>(std::floor((drawn - corner) / scale));
}

const QScreen* ScreenOf(const QWidget* w)
{
    return w ? w->screen() : nullptr;
}

// The interface a widget already has, its places told as drawn; the rest
// as that interface tells it. The interface it wraps goes with it.
class TDrawnPlaces final : public QAccessibleInterface {
public:
    explicit TDrawnPlaces(QAccessibleInterface* own) : Own(own), OwnId(QAccessible::uniqueId(own))
    {
    }
    ~TDrawnPlaces() override { QAccessible::deleteAccessibleInterface(OwnId); }

    bool isValid() const override { return Own->isValid(); }
    QObject* object() const override { return Own->object(); }
    QWindow* window() const override { return Own->window(); }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return Own->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return Own->focusChild(); }
    // Qt finds the child by the places its children tell, drawn ones.
    QAccessibleInterface* childAt(int x, int y) const override { return Own->childAt(x, y); }
    QAccessibleInterface* parent() const override { return Own->parent(); }
    QAccessibleInterface* child(int index) const override { return Own->child(index); }
    int childCount() const override { return Own->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return Own->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return Own->text(t); }
    void setText(QAccessible::Text t, const QString& text) override { Own->setText(t, text); }
    QRect rect() const override { return DrawnOnScreen(Own->rect(), Widget()); }
    QAccessible::Role role() const override { return Own->role(); }
    QAccessible::State state() const override { return Own->state(); }
    QColor foregroundColor() const override { return Own->foregroundColor(); }
    QColor backgroundColor() const override { return Own->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return Own->interface_cast(type);
    }

private:
    const QWidget* Widget() const { return qobject_cast<const QWidget*>(Own->object()); }

    QAccessibleInterface* Own;
    // Its place in Qt's register (gone already, where the register goes first).
    QAccessible::Id OwnId;
};

// Set while the interface a widget would have without this factory is made.
bool making = false;

QAccessibleInterface* DrawnFactory(const QString&, QObject* object)
{
    if (making || !object || !object->isWidgetType()) return nullptr;
    making = true;
    QAccessibleInterface* own = QAccessible::queryAccessibleInterface(object);
    making = false;
    return own ? new TDrawnPlaces(own) : nullptr;
}

} // namespace

QRect DrawnOnScreen(const QRect& own, QPoint screenCorner, double scale)
{
    if (scale == 1 || !own.isValid()) return own;
    // Place and size each rounded on its own, as Qt draws a window.
    return {QPoint(Drawn(own.left(), screenCorner.x(), scale),
                   Drawn(own.top(), screenCorner.y(), scale)),
            QSize(static_cast<int>(std::lround(own.width() * scale)),
                  static_cast<int>(std::lround(own.height() * scale)))};
}

QPoint OwnPixel(QPoint drawn, QPoint screenCorner, double scale)
{
    if (scale == 1) return drawn;
    return {Own(drawn.x(), screenCorner.x(), scale), Own(drawn.y(), screenCorner.y(), scale)};
}

QRect DrawnOnScreen(const QRect& own, const QWidget* w)
{
    const QScreen* screen = ScreenOf(w);
    return screen ? DrawnOnScreen(own, screen->geometry().topLeft(), screen->devicePixelRatio())
                  : own;
}

QPoint OwnPixel(QPoint drawn, const QWidget* w)
{
    const QScreen* screen = ScreenOf(w);
    return screen ? OwnPixel(drawn, screen->geometry().topLeft(), screen->devicePixelRatio())
                  : drawn;
}

void TellDrawnPlaces()
{
    static bool installed = false;
    if (installed) return;
    // At scale 1 the two kinds of pixel are one.
    const auto screens = QGuiApplication::screens();
    if (std::all_of(screens.begin(), screens.end(),
                    [](const QScreen* s) { return s->devicePixelRatio() == 1; }))
        return;
    installed = true;
    QAccessible::installFactory(DrawnFactory);
}

} // namespace common
