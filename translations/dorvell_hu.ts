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
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>az ébresztőket nem sikerült felkínálni a munkamenetbuszon</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>a(z) %1 busznév foglalt</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>a(z) %1 busznevet egy másik program foglalja; ez a program %2 néven érhető el</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>az ébresztőket nem sikerült a beállításfájlba írni</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ismeretlen parancs: „%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>a(z) %1 parancsnak egy ébresztő azonosítója kell</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>a(z) %1 parancs nem kap azonosítót</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>a snooze parancsnak 1 és %1 közötti percszám kell</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>a(z) %1 parancs nem kap ébresztőmezőket</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Egy ébresztő sem fog szólni.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>egy ébresztőnek sincs „%1” azonosítója</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>a(z) „%1” ébresztő nem szól</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>a snooze 1 és %1 közötti másodpercszámot vár</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>a(z) %1 mezőnek szövegnek kell lennie</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>a(z) %1 hosszabb %2 karakternél</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>a weekdays mezőnek szövegnek kell lennie, például „mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>a(z) „%1” nem a hét napja (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>ismeretlen mező: „%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>az enabled értéke true vagy false lehet</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>ismeretlen fajta: „%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>a visszaszámlálás --in értéket kap, --time értéket nem</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>a(z) „%1” nem időtartam, mint a 90s, 25m vagy 1h30m, nullánál hosszabb és legfeljebb 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>a --in csak visszaszámláláshoz való</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>a(z) %1 fajtájú ébresztőnek --time kell</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>a(z) „%1” nem időpont, mint a 07:30 vagy a 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 nem létezik a számítógép óráján: az óra átugorja</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 már elmúlt</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>a hét napjai csak heti ébresztőhöz valók</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>a heti ébresztőnek --weekdays kell, például mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>a(z) „%1” hang egy mappa</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>a(z) „%1” hang nem fájl</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 értéke ezek egyike kell legyen: %2 perc</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>szól</translation>
    </message>
    <message>
        <source>never</source>
        <translation>soha</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>igen</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nem</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>AZONOSÍTÓ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>BE</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>FAJTA</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>KÖVETKEZŐ ÉBRESZTÉS</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NÉV</translation>
    </message>
    <message>
        <source>id</source>
        <translation>azonosító</translation>
    </message>
    <message>
        <source>name</source>
        <translation>név</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>fajta</translation>
    </message>
    <message>
        <source>time</source>
        <translation>idő</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>napok</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>bekapcsolva</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>következő ébresztés</translation>
    </message>
    <message>
        <source>message</source>
        <translation>üzenet</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>hang</translation>
    </message>
    <message>
        <source>command</source>
        <translation>parancs</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>hang ismétlése (perc)</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>késési korlát (perc)</translation>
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
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>a(z) „%1” fájlhoz futó program nem válaszolt</translation>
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
    <message>
        <source>text</source>
        <translation>szöveg</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: az ébresztő neve.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>fajta</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (az alapértelmezés), weekly, monthly vagy yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>idő</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: mikor szól, ISO 8601 szerint: 07:30, 07:30:15, 2027-01-05T07:30 vagy eltolással, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>időtartam</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: visszaszámlálás, amely ennyi idő után szól: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>napok</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: a heti ébresztő napjai: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: az ébresztőablakának üzenete.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fájl</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: a lejátszott hangfájl.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>parancssor</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: a futtatott parancssor.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Próbálja: „dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ismeretlen parancs: „%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>a(z) %1 parancs nem kap argumentumot</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>a(z) %1 parancs egy ébresztő azonosítóját kapja</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>a snooze parancs egy ébresztő azonosítóját és egy percszámot kap</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Parancsok szkripteknek; a beállításfájlhoz futó program hajtja végre őket, vagy magán a fájlon futnak, ha egy program sem fut:
  add [--name ...] (--time TIME | --in DURATION)  kiírja az új ébresztő azonosítóját
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (szóló ébresztő)
Kilépési kód: 0 kész, 1 sikertelen, 2 hibás használat, 3 nincs ilyen ébresztő.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Az ébresztők ebben a fájlban legyenek a munkamappa dorvell.ini fájlja helyett.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: válasz JSON-ban (lásd a kézikönyvoldalt).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: az ébresztő kikapcsolva indul.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Parancs az ébresztőknek (lásd fent); parancs nélkül az ébresztőóra indul el.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>a --settings egy fájl nevét kéri</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>a --%1 egy parancs, például az add vagy a list kapcsolója</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: a hang ismétlése, amíg a csörgésre nem válaszolnak, legfeljebb 1, 5, 10, 15, 30 vagy 60 percig; 0 (alapértelmezett) egyszer játssza le.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: ne csörögjön, ha több mint 5, 30, 60 vagy 1440 percet késik; 0 (alapértelmezett) bármekkora késéssel csörög.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>a kérés nem megfelelő alakú parancs</translation>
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
    <message>
        <source>a named pipe</source>
        <translation>egy nevesített csővezeték</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>egy mappa</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>egy socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>egy eszköz</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>valami más</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>a(z) „%1” beállításfájl %2, nem közönséges fájl</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: nem olvassa be újra, és az ébresztőket sem menti, amíg újra fájl nem lesz</translation>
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
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>a(z) „%1” fájlhoz futó program nem válaszolt a parancsra</translation>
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
