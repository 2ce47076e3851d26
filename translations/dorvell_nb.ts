<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Nedtelling</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Én gang</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Hvert minutt</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Hver time</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Årlig</translation>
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
        <translation>&lt;aldri&gt;</translation>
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
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffiks</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>på følgende dager:</translation>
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
        <translation>Spill av lyd:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Velg lydfil</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Lytt til lyden</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Fjern lydfil</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Gjenta lyden</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Kjør kommando:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Vis melding:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Ikke ring ved mer enn … forsinkelse:</translation>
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
        <translation>&amp;Legg til...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Lu&amp;kk</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Tapt mens Dorvell ikke kjørte</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, mer enn %n gang, sist %2</numerusform>
            <numerusform>%1, mer enn %n ganger, sist %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n gang, sist %2</numerusform>
            <numerusform>%1, %n ganger, sist %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, slumret til %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, planlagt %2</translation>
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
        <translation>Melding</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Slumre 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Mer...</translation>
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
        <translation>&amp;Slumre</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Slumretid:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>alarmene kunne ikke tilbys på øktbussen</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>bussnavnet %1 er opptatt</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>bussnavnet %1 er opptatt av et annet program; dette nås som %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>alarmene kunne ikke skrives til innstillingsfilen</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ukjent kommando «%1»</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 trenger ID-en til en alarm</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 tar ingen ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze trenger et antall minutter fra 1 til %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 tar ingen alarmfelt</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Ingen alarm kommer til å ringe.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>ingen alarm har ID-en «%1»</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>alarmen «%1» ringer ikke</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze trenger et antall sekunder fra 1 til %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 må være tekst</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 er lengre enn %2 tegn</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays må være tekst som «mon,wed,fri»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>«%1» er ikke en ukedag (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>ukjent felt «%1»</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled må være true eller false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>ukjent type «%1» (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>en nedtelling tar --in og ikke --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>«%1» er ikke en varighet som 90s, 25m eller 1h30m, lengre enn null og høyst 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in er bare for en nedtelling</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>en alarm av typen %1 trenger --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>«%1» er ikke et klokkeslett som 07:30 eller 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 finnes ikke på klokken til denne datamaskinen: klokken hopper over det</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 er allerede passert</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>ukedager er bare for en ukentlig alarm</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>en ukentlig alarm trenger --weekdays, for eksempel mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>lyden «%1» er en mappe</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>lyden «%1» er ikke en fil</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 må være en av %2 minutter</translation>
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
        <translation>aldri</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nei</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>NESTE ALARM</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAVN</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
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
        <translation>ukedager</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>på</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>neste alarm</translation>
    </message>
    <message>
        <source>message</source>
        <translation>melding</translation>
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
        <translation>minutter lyden gjentas</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minutter grense for forsinkelse</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Ring om</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Ring én gang</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Ring ved sekund</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>hvert minutt</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Ring ved</translation>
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
        <translation>Ring kl.</translation>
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
        <translation>Ring kl.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>hver uke</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Ring den</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>d. hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>hver måned</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Ring den</translation>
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
        <translation>Åpne lydfil...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Lydfiler (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Spill av én gang</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Gjenta til den besvares, høyst 1 minutt</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Gjenta til den besvares, høyst 5 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Gjenta til den besvares, høyst 10 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Gjenta til den besvares, høyst 15 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Gjenta til den besvares, høyst 30 minutter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Gjenta til den besvares, høyst 60 minutter</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldri</translation>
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
        <translation>1 t</translation>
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
        <translation>programmet som kjører for «%1», svarte ikke</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>En vekkerklokke i systemkurven. Alarmene lagres i dorvell.ini i mappen den startes fra.
Startes den på nytt for samme mappe, åpner den listen til programmet som allerede kjører, i stedet for å starte et nytt.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Åpne alarmlisten med én gang, ikke bare ikonet.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: navnet på alarmen.</translation>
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
        <translation>add: når den ringer, i ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 eller med en forskyvning, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>varighet</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: en nedtelling som ringer etter så lang tid: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dager</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: dagene til en ukentlig alarm: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: meldingen i alarmvinduet.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: lydfilen den spiller av.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>kommandolinje</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: kommandolinjen den kjører.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Prøv «dorvell --help».</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ukjent kommando «%1»</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 tar ingen argumenter</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 tar ID-en til en alarm</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze tar ID-en til en alarm og et antall minutter</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Kommandoer for skript, utført av programmet som kjører for innstillingsfilen, eller på selve filen når ingen kjører:
  add [--name ...] (--time TIME | --in DURATION)  skriver ut ID-en til den nye alarmen
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (en alarm som ringer)
Avslutningsstatus: 0 utført, 1 mislyktes, 2 feil bruk, 3 ingen slik alarm.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Lagre alarmene i denne filen i stedet for dorvell.ini i arbeidsmappen.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: svar i JSON (se manualsiden).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: alarmen starter slått av.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>En kommando for alarmene (se over); uten kommando startes vekkerklokken.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings trenger navnet på en fil</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 er et valg for en kommando som add eller list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutter</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: gjenta lyden til alarmen besvares, i høyst 1, 5, 10, 15, 30 eller 60 minutter; 0 (standard) spiller den én gang.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: ikke ring når den er mer enn 5, 30, 60 eller 1440 minutter forsinket; 0 (standard) ringer uansett forsinkelse.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>forespørselen er ikke en kommando med riktig form</translation>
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
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Tapt: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>På</translation>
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
        <translation>Neste alarm</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Ingen alarmer ennå. Trykk «%1» eller +-tasten for å stille inn den første alarmen.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;ringer&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;aldri&gt;</translation>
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
        <translation>Alarmene ble ikke lagret</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Alarmene kunne ikke skrives til «%1». Endringer gjort siden siste vellykkede lagring går tapt når programmet avsluttes.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Alarmene kunne ikke skrives til «%1». Endringene dine beholdes og lagres neste gang denne listen lukkes.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Tapt: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Denne datamaskinen våkner ikke for alarmer mens den er i hvilemodus</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Lydutgangen er dempet</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Volumet på lydutgangen er %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Det finnes ingen lydutgang</translation>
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
        <translation>Lukk</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Slumre 10 minutter...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Slumre 15 minutter...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Slumre 30 minutter...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Slumre 60 minutter...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mer...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Lydfilen «%1» kunne ikke spilles av: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Ikke besvart siden %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Planlagt kl. %1 — %2 forsinket</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 til</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>verdiene for %1 i «%2» kunne ikke leses og ble utelatt; originalfilen er tatt vare på som «%3»</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>verdiene for %1 i «%2» kunne ikke leses, og filen kunne ikke skrives på nytt uten dem (%3); innstillingene leses uten dem, og endringer lagres i filen så snart den kan skrives på nytt</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>verdiene for %1 i «%2» kunne ikke leses, og verken filen eller en kopi kunne skrives uten dem (%3; %4); programmet starter uten innstillingene sine</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>ingen kopi kunne lages: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>ingen ledig navn for en kopi</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>et annet program holder låsen på den</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>ingen låsefil kunne lages ved siden av den</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>verdiene for %1 i «%2» kunne ikke leses, og filen kunne ikke skrives på nytt uten dem (%3); den leses på nytt så snart det er mulig</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>et navngitt rør</translation>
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
        <translation>en enhet</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>noe annet</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>innstillingsfilen «%1» er %2, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: den leses ikke igjen, og alarmene lagres ikke før den er en fil igjen</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>mappen til «%1» kan ikke fastslås</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>låsefilen «%1» kan ikke lages</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>programmet som kjører for «%1», svarer ikke (låsefil «%2»)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>kjøretidsmappen «%1» mangler eller er ikke skrivbar</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>kan ikke lytte på «%1»: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: kjører allerede for «%1»; alarmlisten vises.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>kan ikke hindre et andre program i å bruke denne innstillingsfilen: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>programmet som kjører for «%1», svarte ikke på kommandoen</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>lydsystemet oppga ingen grunn</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finnes ikke</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>det er en mappe, ikke en fil</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>det er et navngitt rør, en enhet eller en sokkel, ikke en vanlig fil</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>det finnes ingen lydutgang (verken lydtjener eller lydkort)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dager</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n t</numerusform>
            <numerusform>%n t</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Neste: %1 — %2 %3, om %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Ingen alarm stilt inn</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Denne datamaskinen våkner ikke for alarmer mens den er i hvilemodus</translation>
    </message>
</context>
</TS>
