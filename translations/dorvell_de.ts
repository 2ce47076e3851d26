<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Minütlich</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 am %2 um %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd.MM.yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 bei Sekunde %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 on %2 day of the month at %3</source>
        <translation>%1 am %2. des Monats um %3</translation>
    </message>
    <message>
        <source>dd</source>
        <translation>d</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>dd.MM</source>
        <translation>dd.MM.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;nie&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Alarm...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>an folgenden Tagen:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Ton abspielen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Befehl ausführen:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Präfix</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Nachricht anzeigen:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Sounddatei auswählen</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Sound anhören</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Sounddatei entfernen</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Ton wiederholen</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Nicht klingeln, wenn mehr als … zu spät:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Dorvell v%1</source>
        <translation>Dorvell v%1</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Verpasst, während Dorvell nicht lief</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, mehr als %n-mal, zuletzt %2</numerusform>
            <numerusform>%1, mehr als %n-mal, zuletzt %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n-mal, zuletzt %2</numerusform>
            <numerusform>%1, %n-mal, zuletzt %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, Schlummern bis %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, fällig %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>day of the week, time</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>date, time</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; in a language written left to right, &quot;RTL&quot; in one written right to left.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RingWidget</name>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Schlummern (5 Min.)...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mehr...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Schlummerzeit:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Auslösen nach</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Einmalig auslösen am</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Auslösen bei Sekunde</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>jeder Minute</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Auslösen bei</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>jeder Stunde</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Auslösen um</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>jeden Tag</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Auslösen um</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>jede Woche</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Auslösen am</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>jeden Monat</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Auslösen am</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM. hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>jedes Jahr</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Audiodatei öffnen...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Audiodateien (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Einmal abspielen</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Wiederholen bis zur Antwort, höchstens 1 Minute</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Wiederholen bis zur Antwort, höchstens 5 Minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Wiederholen bis zur Antwort, höchstens 10 Minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Wiederholen bis zur Antwort, höchstens 15 Minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Wiederholen bis zur Antwort, höchstens 30 Minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Wiederholen bis zur Antwort, höchstens 60 Minuten</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 Std.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Ein Wecker im Infobereich der Kontrollleiste. Seine Wecker stehen in dorvell.ini in dem Ordner, in dem er gestartet wird.
Erneut für denselben Ordner gestartet, öffnet er die Liste des bereits laufenden Programms, statt ein zweites zu starten.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Die Weckerliste sofort öffnen, nicht nur das Symbol.</translation>
    </message>
</context>
<context>
    <name>dorvell::Daemon</name>
    <message>
        <source>dorvell</source>
        <translation>dorvell</translation>
    </message>
    <message>
        <source>&amp;Show alarms</source>
        <translation>&amp;Weckerliste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Verpasst: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Die Alarme konnten nicht in „%1“ geschrieben werden. Änderungen seit dem letzten erfolgreichen Speichern gehen verloren, wenn das Programm endet.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Nächster Alarm</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;läuft&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;nie&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd.MM.yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>Alarme nicht gespeichert</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Die Alarme konnten nicht in „%1“ geschrieben werden. Ihre Änderungen bleiben erhalten und werden beim nächsten Schließen dieser Liste gespeichert.</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Noch keine Wecker. Drücken Sie %1 oder die Taste +, um den ersten Wecker zu stellen.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Verpasst: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Dieser Computer wacht für Alarme nicht aus dem Ruhezustand auf</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Die Audioausgabe ist stummgeschaltet</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Die Lautstärke der Audioausgabe ist %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Es gibt keine Audioausgabe</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Wecker anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>10 Minuten schlummern...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>15 Minuten schlummern...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>30 Minuten schlummern...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>60 Minuten schlummern...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mehr...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Die Tondatei „%1“ konnte nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Nicht beantwortet seit %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Fällig um %1 — %2 zu spät</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>die Werte von %1 in „%2“ konnten nicht gelesen werden und wurden weggelassen; die ursprüngliche Datei wird als „%3“ aufbewahrt</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>die Werte von %1 in „%2“ konnten nicht gelesen werden, und die Datei konnte nicht ohne sie neu geschrieben werden (%3); die Einstellungen werden ohne sie gelesen, und Änderungen werden in der Datei gespeichert, sobald sie neu geschrieben werden kann</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>die Werte von %1 in „%2“ konnten nicht gelesen werden, und weder die Datei noch eine Kopie konnte ohne sie geschrieben werden (%3; %4); das Programm startet ohne seine Einstellungen</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>es konnte keine Kopie angelegt werden: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>kein freier Name für eine Kopie</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>ein anderes Programm hält ihre Sperre</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>neben ihr konnte keine Sperrdatei angelegt werden</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>die Werte von %1 in „%2“ konnten nicht gelesen werden, und die Datei konnte nicht ohne sie neu geschrieben werden (%3); sie wird erneut gelesen, sobald das möglich ist</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: läuft bereits für &quot;%1&quot;; seine Weckerliste wird angezeigt.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>ein zweites Programm auf dieser Einstellungsdatei kann nicht verhindert werden: %1</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>der Ordner von &quot;%1&quot; kann nicht ermittelt werden</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>der Laufzeitordner &quot;%1&quot; fehlt oder ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>die Sperrdatei &quot;%1&quot; kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>das für &quot;%1&quot; laufende Programm antwortet nicht (Sperrdatei &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>kann nicht auf &quot;%1&quot; lauschen: %2</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>das Tonsystem nannte keinen Grund</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>es gibt keine Audioausgabe (keinen Soundserver und keine Soundkarte)</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>es ist eine benannte Pipe, ein Gerät oder ein Socket, keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Nächster: %1 — %2 %3, in %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Kein Wecker gestellt</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Dieser Computer wacht für Alarme nicht aus dem Ruhezustand auf</translation>
    </message>
</context>
</TS>
