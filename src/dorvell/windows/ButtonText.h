// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_BUTTONTEXT_H
#define DORVELL_BUTTONTEXT_H

#include <QString>

namespace dorvell {

// A button's text as it reads on screen, without its accelerator: "&Add..." gives "Add...",
// "添加(&A)..." gives "添加...", "Save && &Quit" gives "Save & Quit".
QString withoutAccelerator(const QString &text);

// The name of a button's action where it is offered without the button, as in a
// notification: the text without its accelerator and without the "..." or "…" that says the
// button asks for more. "&Snooze 5 mins..." gives "Snooze 5 mins".
QString actionName(const QString &buttonText);

} // namespace dorvell

#endif
