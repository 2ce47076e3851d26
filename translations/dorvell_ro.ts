<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Numărătoare inversă</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>O dată</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>La fiecare minut</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>La fiecare oră</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Zilnic</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Săptămânal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Lunar</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1, %2, la %3</translation>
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
        <translation>%1, la secunda %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1, la minutul %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1, la %2</translation>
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
        <translation>%1, pe %2 ale lunii, la %3</translation>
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
        <translation>dd.MM</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;niciodată&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Alarmă...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tip:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nume:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>în zilele următoare:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jo</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sâ</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Redă sunetul:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Alege fișierul de sunet</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Ascultă sunetul</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Elimină fișierul de sunet</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Repetă sunetul</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Rulează comanda:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Afișează mesajul:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Dacă întârzie mai mult de …, nu suna:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jo</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sâ</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Du</translation>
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
        <translation>Alarme</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adaugă...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifică</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>Ș&amp;terge</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>În&amp;chide</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Ratate cât timp Dorvell nu rula</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, de peste o dată, ultima: %2</numerusform>
            <numerusform>%1, de peste %n ori, ultima: %2</numerusform>
            <numerusform>%1, de peste %n de ori, ultima: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, o dată, ultima: %2</numerusform>
            <numerusform>%1, de %n ori, ultima: %2</numerusform>
            <numerusform>%1, de %n de ori, ultima: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, amânată până la %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, programată: %2</translation>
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
        <translation>Mesaj</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>În&amp;chide</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Amână 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mai multe...</translation>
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
        <translation>&amp;Amână</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Amână cu:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>alarmele nu au putut fi oferite pe magistrala sesiunii</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>numele de magistrală %1 este ocupat</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>numele de magistrală %1 este ocupat de alt program; acesta este accesibil ca %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>alarmele nu au putut fi scrise în fișierul de setări</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comandă necunoscută „%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 are nevoie de ID-ul unei alarme</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 nu primește ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze are nevoie de un număr de minute de la 1 la %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 nu primește câmpuri de alarmă</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Nicio alarmă nu va suna.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>nicio alarmă nu are ID-ul „%1”</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>alarma „%1” nu sună</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze are nevoie de un număr de secunde de la 1 la %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 trebuie să fie text</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 are mai mult de %2 caractere</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays trebuie să fie text precum „mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>„%1” nu este o zi a săptămânii (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>câmp necunoscut „%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled trebuie să fie true sau false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>tip necunoscut „%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>o numărătoare inversă primește --in și nu --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>„%1” nu este o durată precum 90s, 25m sau 1h30m, mai mare decât zero și de cel mult 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in este doar pentru o numărătoare inversă</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>o alarmă de tipul %1 are nevoie de --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>„%1” nu este o oră precum 07:30 sau 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 nu există pe ceasul acestui calculator: ceasul sare peste această oră</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 a trecut deja</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>zilele săptămânii sunt doar pentru o alarmă săptămânală</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>o alarmă săptămânală are nevoie de --weekdays, de exemplu mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>sunetul „%1” este un dosar</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>sunetul „%1” nu este un fișier</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 trebuie să fie una dintre %2 minute</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>sună</translation>
    </message>
    <message>
        <source>never</source>
        <translation>niciodată</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>da</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nu</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVĂ</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIP</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>URMĂTOAREA ALARMĂ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NUME</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nume</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tip</translation>
    </message>
    <message>
        <source>time</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>zile</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activă</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>următoarea alarmă</translation>
    </message>
    <message>
        <source>message</source>
        <translation>mesaj</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>sunet</translation>
    </message>
    <message>
        <source>command</source>
        <translation>comandă</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minute de repetare a sunetului</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minute limită de întârziere</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Sună după</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Sună o dată pe</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Sună la secunda</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>din fiecare minut</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Sună la</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>în fiecare oră</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Sună la</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>în fiecare zi</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Sună la</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>în fiecare săptămână</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Sună pe</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>în fiecare lună</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Sună pe</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>în fiecare an</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Deschide un fișier audio...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Fișiere audio (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Toate fișierele (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Redă o dată</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Repetă până la răspuns, cel mult 1 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Repetă până la răspuns, cel mult 5 minute</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Repetă până la răspuns, cel mult 10 minute</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Repetă până la răspuns, cel mult 15 minute</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Repetă până la răspuns, cel mult 30 de minute</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Repetă până la răspuns, cel mult 60 de minute</translation>
    </message>
    <message>
        <source>never</source>
        <translation>niciodată</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 h</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 zi</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>programul care rulează pentru „%1” nu a răspuns</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Un ceas deșteptător în zona de notificare. Alarmele sale sunt păstrate în dorvell.ini, în dosarul din care este pornit.
Pornit din nou pentru același dosar, deschide lista programului care rulează deja, în loc să pornească un al doilea.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Deschide imediat lista de alarme, nu doar pictograma.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: numele alarmei.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tip</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (implicit), weekly, monthly sau yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>oră</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: când sună, în ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 sau cu un decalaj, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durată</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: o numărătoare inversă care sună după acest timp: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>zile</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: zilele unei alarme săptămânale: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: mesajul ferestrei sale de alarmă.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fișier</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: fișierul de sunet pe care îl redă.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>linie de comandă</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: linia de comandă pe care o rulează.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Încercați „dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comandă necunoscută „%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nu primește argumente</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 primește ID-ul unei alarme</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze primește ID-ul unei alarme și un număr de minute</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Comenzi pentru scripturi, executate de programul care rulează pentru fișierul de setări sau direct pe fișier când nu rulează niciunul:
  add [--name ...] (--time TIME | --in DURATION)  afișează ID-ul alarmei noi
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (o alarmă care sună)
Cod de ieșire: 0 gata, 1 eșuat, 2 eroare de utilizare, 3 alarma nu există.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Păstrează alarmele în acest fișier în loc de dorvell.ini din dosarul de lucru.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: răspunde în JSON (vezi pagina de manual).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: alarma pornește dezactivată.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>O comandă pentru alarme (vezi mai sus); fără comandă pornește ceasul deșteptător.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings are nevoie de numele unui fișier</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 este o opțiune a unei comenzi precum add sau list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: repetă sunetul până când se răspunde alarmei, cel mult 1, 5, 10, 15, 30 sau 60 de minute; 0 (implicit) îl redă o dată.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: nu suna la o întârziere de peste 5, 30, 60 sau 1440 de minute; 0 (implicit) sună oricât de târziu.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>cererea nu este o comandă de forma potrivită</translation>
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
        <translation>&amp;Arată alarmele</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ieșire</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Ratată: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Activă</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Următoarea alarmă</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Nicio alarmă încă. Apăsați „%1” sau tasta + pentru a seta prima alarmă.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;sună&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;niciodată&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1, la %2</translation>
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
        <translation>Alarmele nu au fost salvate</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Alarmele nu au putut fi scrise în „%1”. Modificările făcute după ultima salvare reușită se pierd la închiderea programului.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Alarmele nu au putut fi scrise în „%1”. Modificările sunt păstrate și vor fi salvate data viitoare când se închide această listă.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Ratată: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Acest calculator nu se va trezi pentru alarme cât timp este în repaus</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Ieșirea audio are sunetul oprit</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Ieșirea audio este la %1 % volum</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Nu există nicio ieșire audio</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Arată alarma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Amână 10 minute...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Amână 15 minute...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Amână 30 de minute...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Amână 60 de minute...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mai multe...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Fișierul de sunet „%1” nu a putut fi redat: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Fără răspuns de la %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Programată la %1 — întârziere %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>încă %1</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>valorile pentru %1 din „%2” nu au putut fi citite și au fost omise; fișierul original este păstrat ca „%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>valorile pentru %1 din „%2” nu au putut fi citite, iar fișierul nu a putut fi rescris fără ele (%3); setările sunt citite fără ele, iar modificările vor fi salvate în fișier imediat ce acesta poate fi rescris</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>valorile pentru %1 din „%2” nu au putut fi citite și fără ele nu au putut fi scrise nici fișierul, nici o copie (%3; %4); programul pornește fără setările sale</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>nu s-a putut face o copie: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>niciun nume liber pentru o copie</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>alt program îi deține blocarea</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>nu s-a putut crea un fișier de blocare alături</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>valorile pentru %1 din „%2” nu au putut fi citite, iar fișierul nu a putut fi rescris fără ele (%3); va fi citit din nou imediat ce este posibil</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>o conductă cu nume</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dosar</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispozitiv</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>altceva</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>fișierul de configurări „%1” este %2, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: nu este citit din nou, iar alarmele nu sunt salvate până nu redevine fișier</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>dosarul lui „%1” nu poate fi determinat</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>fișierul de blocare „%1” nu poate fi creat</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>programul care rulează pentru „%1” nu răspunde (fișier de blocare „%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>dosarul de execuție „%1” lipsește sau nu poate fi scris</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>nu se poate asculta pe „%1”: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: rulează deja pentru „%1”; lista sa de alarme este afișată.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>nu se poate împiedica un al doilea program să folosească acest fișier de setări: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>programul care rulează pentru „%1” nu a răspuns la comandă</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>sistemul de sunet nu a dat niciun motiv</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>fișierul nu există</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>este un dosar, nu un fișier</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>este un canal cu nume, un dispozitiv sau un socket, nu un fișier obișnuit</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>nu există nicio ieșire audio (niciun server de sunet și nicio placă de sunet)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n zi</numerusform>
            <numerusform>%n zile</numerusform>
            <numerusform>%n de zile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Următoarea: %1 — %2 %3, peste %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nicio alarmă setată</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Acest calculator nu se va trezi pentru alarme cât timp este în repaus</translation>
    </message>
</context>
</TS>
