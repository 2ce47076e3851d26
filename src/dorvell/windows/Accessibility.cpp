// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace dorvell {

namespace {

// Qt passes the class name from the object's meta-object, namespace included, so these strings
// must match the qualified names exactly; returning nullptr leaves the object to Qt's default
// interfaces.
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // The isWidgetType check above is what makes this cast valid.
    QWidget *widget = static_cast<QWidget *>(object);
    if (className == QLatin1String("dorvell::RingWidget"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (className == QLatin1String("dorvell::MainWidget"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void prepareAccessibility()
{
    // Qt consults this factory for every object it needs an interface for.
    QAccessible::installFactory(windowInterface);
}

} // namespace dorvell
