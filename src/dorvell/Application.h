#ifndef DORVELL_APPLICATION_H
#define DORVELL_APPLICATION_H

namespace dorvell {

// Makes the program sharp on high-density screens: layouts and fonts scale with the screen,
// and icons take their "@2x" images there. Qt reads both only before the QApplication exists.
void prepareHighDpi();

// Application-wide settings made once at start-up, after the QApplication exists: the program
// keeps running with every window closed, windows and the tray show the clock, and Phonon's
// state type is known to the meta-type system; screen readers learn the roles of its windows.
void prepareApplication();

} // namespace dorvell

#endif
