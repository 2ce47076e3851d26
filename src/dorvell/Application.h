#ifndef DORVELL_APPLICATION_H
#define DORVELL_APPLICATION_H

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace dorvell {

// Makes the program sharp on high-density screens: layouts and fonts scale with the screen,
// and icons take their "@2x" images there. Qt reads both only before the QApplication exists.
void prepareHighDpi();

// Application-wide settings made once at start-up, after the QApplication exists: the program
// keeps running with every window closed, windows and the tray show the clock, and Phonon's
// state type is known to the meta-type system; screen readers learn the roles of its windows.
void prepareApplication();

// The settings file at `path`, opened the way the program starts: values that Qt's INI reader
// does not survive are first taken out of the file (see guardSettingsFile()). What was done is
// told in one line each, on the standard error or, when given, into `messages`. When the file
// cannot be rewritten, the settings are read without those values, and every save fails (and
// is reported as failed by its callers): a change kept anywhere but in the file would be lost
// at the next start.
std::unique_ptr<QSettings> openSettings(const QString &path, QStringList *messages = nullptr);

} // namespace dorvell

#endif
