// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ACCESSIBILITY_H
#define DORVELL_ACCESSIBILITY_H

namespace dorvell {

// Tells screen readers what the program's own windows are: the list is an application window,
// and a ring window an alert, whose text screen readers read out as soon as it appears.
// Without this both would be anonymous panes.
void prepareAccessibility();

} // namespace dorvell

#endif
