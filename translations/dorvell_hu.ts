<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Visszaszámlálás</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Egyszer</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Percenként</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Óránként</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Naponta</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hetente</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Havonta</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Évente</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2, %3-kor</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy.MM.dd.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1, másodperc: %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1, %2-kor</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1, %2-kor</translation>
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
        <translation>%1, a hónap %2. napján, %3-kor</translation>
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
        <translation>MM.dd.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;soha&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Ébresztő...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Típus:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Utótag</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>a következő napokon:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Sze</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cs</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Szo</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Hang lejátszása:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Hangfájl kiválasztása</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Hang meghallgatása</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Hangfájl eltávolítása</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Hang ismétlése</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Parancs futtatása:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Előtag</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Üzenet megjelenítése:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Ne szóljon, ha a késés több mint …:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Sze</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cs</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Szo</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>MainWidget</name>
    <message>
        <source>Dorvell v%1</source>
        <translation>Dorvell v%1</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Ébresztők</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hozzáadás...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Szerkesztés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Elmulasztva, amíg a Dorvell nem futott</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, több mint %n alkalommal, utoljára %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n alkalommal, utoljára %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, szundi eddig: %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, esedékes: %2</translation>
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
        <source>Message</source>
        <translation>Üzenet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Bezárás</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Szundi 5 percre...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Továbbiak...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Szundi</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Szundi ideje:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Ébresztés ennyi idő múlva</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Egyszeri ébresztés</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>yyyy.MM.dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Ébresztés</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>másodperckor minden percben</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Ébresztés</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>minden órában</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Ébresztés</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>minden nap</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Ébresztés</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>minden héten</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Ébresztés</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>d. hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>minden hónapban</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Ébresztés</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>MM.dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>minden évben</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Hangfájl megnyitása...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Hangfájlok (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Lejátszás egyszer</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Ismétlés válaszig, legfeljebb 1 percig</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Ismétlés válaszig, legfeljebb 5 percig</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Ismétlés válaszig, legfeljebb 10 percig</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Ismétlés válaszig, legfeljebb 15 percig</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Ismétlés válaszig, legfeljebb 30 percig</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Ismétlés válaszig, legfeljebb 60 percig</translation>
    </message>
    <message>
        <source>never</source>
        <translation>soha</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 perc</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 perc</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 óra</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 nap</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Ébresztőóra a rendszertálcán. Az ébresztőit a dorvell.ini fájlban tárolja abban a mappában, ahonnan elindították.
Ha ugyanarra a mappára újra elindítják, egy második példány indítása helyett a már futó program listáját nyitja meg.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Az ébresztők listájának azonnali megnyitása, nem csak a tálcaikoné.</translation>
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
        <translation>Ébresztők &amp;megjelenítése</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Elmulasztva: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Következő ébresztés</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Még nincs ébresztő. Az első ébresztő beállításához nyomja meg a „%1” gombot vagy a + billentyűt.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;szól&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;soha&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy.MM.dd.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>Az ébresztők nincsenek mentve</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Az ébresztőket nem sikerült a(z) „%1” fájlba írni. A legutóbbi sikeres mentés óta végzett módosítások elvesznek, amikor a program kilép.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Az ébresztőket nem sikerült a(z) „%1” fájlba írni. A módosítások megmaradnak, és a lista következő bezárásakor mentésre kerülnek.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Elmulasztva: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Ez a számítógép alvó állapotból nem ébred fel az ébresztőkhöz</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>A hangkimenet némítva van</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>A hangkimenet hangereje %1%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Nincs hangkimenet</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Ébresztő megjelenítése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Szundi 10 percre...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Szundi 15 percre...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Szundi 30 percre...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Szundi 60 percre...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Továbbiak...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>A(z) „%1” hangfájlt nem sikerült lejátszani: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Nincs válasz %1 óta</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Esedékes: %1 — %2 késés</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>még %1</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>a(z) %1 értékei a(z) „%2” fájlban nem olvashatók, ezért kimaradtak; az eredeti fájl „%3” néven megmaradt</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>a(z) %1 értékei a(z) „%2” fájlban nem olvashatók, és a fájlt nem sikerült nélkülük újraírni (%3); a beállítások nélkülük töltődnek be, a módosítások pedig a fájlba kerülnek, amint az újraírható</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>a(z) %1 értékei a(z) „%2” fájlban nem olvashatók, és nélkülük sem a fájlt, sem egy másolatot nem sikerült írni (%3; %4); a program a beállításai nélkül indul</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>nem sikerült másolatot készíteni: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>nincs szabad név a másolathoz</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>egy másik program tartja a zárolását</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>mellette nem sikerült zárolási fájlt létrehozni</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>a(z) %1 értékei a(z) „%2” fájlban nem olvashatók, és a fájlt nem sikerült nélkülük újraírni (%3); újra beolvasásra kerül, amint lehetséges</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>a(z) „%1” mappája nem határozható meg</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>a(z) „%1” zárolási fájl nem hozható létre</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>a(z) „%1” fájlhoz futó program nem válaszol (zárolási fájl: „%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>a(z) „%1” futásidejű mappa hiányzik vagy nem írható</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>nem lehet figyelni ezen: „%1”: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: már fut a(z) „%1” fájlhoz; az ébresztőlistája megjelenik.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>nem akadályozható meg, hogy egy második program is használja ezt a beállításfájlt: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>a hangrendszer nem adott meg okot</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>a fájl nem létezik</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>ez egy mappa, nem fájl</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>ez egy nevesített csővezeték, eszköz vagy foglalat, nem közönséges fájl</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>nincs hangkimenet (se hangkiszolgáló, se hangkártya)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n nap</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Következő: %1 — %2 %3, %4 múlva</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nincs beállított ébresztő</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Ez a számítógép alvó állapotból nem ébred fel az ébresztőkhöz</translation>
    </message>
</context>
</TS>
