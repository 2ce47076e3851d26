#ifndef DORVELL_APPLICATION_H
#define DORVELL_APPLICATION_H

namespace dorvell {

// Application-wide settings made once at start-up, after the QApplication exists: the program
// keeps running with every window closed, windows and the tray show the clock, and Phonon's
// state type is known to the meta-type system.
void prepareApplication();

} // namespace dorvell

#endif
