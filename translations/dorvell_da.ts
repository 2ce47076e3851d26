<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Nedtælling</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Én gang</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Hvert minut</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Hver time</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligt</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ugentligt</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedligt</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Årligt</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 %2 kl. %3</translation>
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
        <translation>%1 ved sekund %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 ved %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 kl. %2</translation>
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
        <translation>%1 den %2. i måneden kl. %3</translation>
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
        <translation>&lt;aldrig&gt;</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffiks</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>følgende dage:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ti</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>on</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>lø</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>sø</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Afspil lyd:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Vælg lydfil</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Afspil lyden som prøve</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Fjern lydfilen</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Gentag lyden</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Kør kommando:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Præfiks</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Vis besked:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Ring ikke ved mere end … forsinkelse:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>man</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>tir</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>lør</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>søn</translation>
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
        <translation>Alarmer</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Tilføj...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slet</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Overset, mens Dorvell ikke kørte</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, mere end %n gang, sidst %2</numerusform>
            <numerusform>%1, mere end %n gange, sidst %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n gang, sidst %2</numerusform>
            <numerusform>%1, %n gange, sidst %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, udsat til %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, planlagt til %2</translation>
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
        <translation>Besked</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Udsæt 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mere...</translation>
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
        <translation>&amp;Udsæt</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Udsæt i:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>alarmerne kunne ikke tilbydes på sessionsbussen</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>busnavnet %1 er optaget</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>busnavnet %1 er optaget af et andet program; dette nås som %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>alarmerne kunne ikke skrives til indstillingsfilen</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ukendt kommando &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 skal have id&apos;et på en alarm</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 tager intet id</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze skal have et antal minutter fra 1 til %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 tager ingen alarmfelter</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Ingen alarm vil ringe.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>ingen alarm har id&apos;et &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>alarmen &quot;%1&quot; ringer ikke</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze kræver et antal sekunder fra 1 til %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 skal være tekst</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 er længere end %2 tegn</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays skal være tekst som &quot;mon,wed,fri&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>&quot;%1&quot; er ikke en ugedag (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>ukendt felt &quot;%1&quot;</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled skal være true eller false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>ukendt type &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>en nedtælling tager --in og ikke --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>&quot;%1&quot; er ikke en varighed som 90s, 25m eller 1h30m, længere end nul og højst 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in er kun til en nedtælling</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>en alarm af typen %1 skal have --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>&quot;%1&quot; er ikke et klokkeslæt som 07:30 eller 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 findes ikke på denne computers ur: uret springer det over</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 er allerede passeret</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>ugedage er kun til en ugentlig alarm</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>en ugentlig alarm skal have --weekdays, fx mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>lyden &quot;%1&quot; er en mappe</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>lyden &quot;%1&quot; er ikke en fil</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 skal være en af %2 minutter</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>ringer</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nej</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>TIL</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>NÆSTE ALARM</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>name</source>
        <translation>navn</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tid</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>ugedage</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>til</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>næste alarm</translation>
    </message>
    <message>
        <source>message</source>
        <translation>besked</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>lyd</translation>
    </message>
    <message>
        <source>command</source>
        <translation>kommando</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minutter lyden gentages</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minutter grænse for forsinkelse</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Kør om</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Kør én gang</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Kør ved sekund</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>hvert minut</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Kør ved</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>hver time</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Kør kl.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>hver dag</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Kør kl.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>hver uge</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Kør den</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>hver måned</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Kør den</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM. hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>hvert år</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Åbn lydfil...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Lydfiler (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Afspil én gang</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Gentag indtil der svares, højst 1 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Gentag indtil der svares, højst 5 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Gentag indtil der svares, højst 10 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Gentag indtil der svares, højst 15 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Gentag indtil der svares, højst 30 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Gentag indtil der svares, højst 60 minutter</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldrig</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min.</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 t.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>programmet, der kører for &quot;%1&quot;, svarede ikke</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Et vækkeur i statusområdet. Dets alarmer gemmes i dorvell.ini i den mappe, det startes fra.
Startes det igen for samme mappe, åbner det listen i det program, der allerede kører, i stedet for at starte et til.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Åbn alarmlisten med det samme, ikke kun ikonet.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: alarmens navn.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>type</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (standard), weekly, monthly eller yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tid</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: hvornår den ringer, i ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 eller med en forskydning, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>varighed</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: en nedtælling, der ringer efter så lang tid: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dage</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: dagene for en ugentlig alarm: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: beskeden i dens alarmvindue.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: lydfilen, den afspiller.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>kommandolinje</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: kommandolinjen, den kører.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Prøv &quot;dorvell --help&quot;.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ukendt kommando &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 tager ingen argumenter</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 tager id&apos;et på en alarm</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze tager id&apos;et på en alarm og et antal minutter</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Kommandoer til scripts, udført af programmet, der kører for indstillingsfilen, eller på selve filen, når intet kører:
  add [--name ...] (--time TIME | --in DURATION)  udskriver den nye alarms id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (en alarm, der ringer)
Afslutningsstatus: 0 udført, 1 mislykkedes, 2 forkert brug, 3 ingen sådan alarm.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Gem alarmerne i denne fil i stedet for dorvell.ini i arbejdsmappen.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: svar i JSON (se manualsiden).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: alarmen starter slået fra.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>En kommando til alarmerne (se ovenfor); uden kommando startes vækkeuret.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings skal have navnet på en fil</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 er en indstilling til en kommando som add eller list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: gentag lyden, indtil alarmen besvares, i højst 1, 5, 10, 15, 30 eller 60 minutter; 0 (standard) afspiller den én gang.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: ring ikke, når den er mere end 5, 30, 60 eller 1440 minutter forsinket; 0 (standard) ringer uanset forsinkelse.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>forespørgslen er ikke en kommando af den rette form</translation>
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
        <translation>&amp;Vis alarmer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Overset: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Næste alarm</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Ingen alarmer endnu. Tryk på %1 eller tasten + for at indstille din første alarm.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;ringer&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;aldrig&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 kl. %2</translation>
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
        <translation>Alarmerne blev ikke gemt</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Alarmerne kunne ikke skrives til &quot;%1&quot;. Ændringer siden den sidste vellykkede gemning går tabt, når programmet afsluttes.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Alarmerne kunne ikke skrives til &quot;%1&quot;. Dine ændringer er bevaret og gemmes, næste gang denne liste lukkes.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Overset: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Denne computer vågner ikke til alarmer, mens den er i dvale</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Lydoutputtet er slået fra</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Lydstyrken for lydoutputtet er %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Der er intet lydoutput</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Vis alarmen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Udsæt 10 minutter...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Udsæt 15 minutter...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Udsæt 30 minutter...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Udsæt 60 minutter...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mere...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Lydfilen &quot;%1&quot; kunne ikke afspilles: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Ubesvaret siden %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Planlagt til %1 — %2 forsinket</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 mere</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>værdierne for %1 i &quot;%2&quot; kunne ikke læses og blev udeladt; den oprindelige fil er gemt som &quot;%3&quot;</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>værdierne for %1 i &quot;%2&quot; kunne ikke læses, og filen kunne ikke skrives om uden dem (%3); indstillingerne læses uden dem, og ændringer gemmes i filen, så snart den kan skrives om</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>værdierne for %1 i &quot;%2&quot; kunne ikke læses, og hverken filen eller en kopi kunne skrives uden dem (%3; %4); programmet starter uden sine indstillinger</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>der kunne ikke laves en kopi: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>intet ledigt navn til en kopi</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>et andet program holder dens lås</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>der kunne ikke oprettes en låsefil ved siden af den</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>værdierne for %1 i &quot;%2&quot; kunne ikke læses, og filen kunne ikke skrives om uden dem (%3); den læses igen, så snart det kan lade sig gøre</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>et navngivet rør</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>en mappe</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en sokkel</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>en enhed</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>noget andet</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>indstillingsfilen “%1” er %2, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: den læses ikke igen, og alarmerne gemmes ikke, før den igen er en fil</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>mappen for &quot;%1&quot; kan ikke bestemmes</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>låsefilen &quot;%1&quot; kan ikke oprettes</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>programmet, der kører for &quot;%1&quot;, svarer ikke (låsefil &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>kørselsmappen &quot;%1&quot; mangler eller er skrivebeskyttet</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>kan ikke lytte på &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: kører allerede for &quot;%1&quot;; dens alarmliste vises.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>kan ikke forhindre et andet program i at bruge denne indstillingsfil: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>programmet, der kører for &quot;%1&quot;, svarede ikke på kommandoen</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>lydsystemet gav ingen årsag</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen findes ikke</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>det er en mappe, ikke en fil</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>det er en navngivet pipe, en enhed eller en sokkel, ikke en almindelig fil</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>der er intet lydoutput (ingen lydserver og intet lydkort)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n t.</numerusform>
            <numerusform>%n t.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n min.</numerusform>
            <numerusform>%n min.</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Næste: %1 — %2 %3, om %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Ingen alarm indstillet</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Denne computer vågner ikke til alarmer, mens den er i dvale</translation>
    </message>
</context>
</TS>
