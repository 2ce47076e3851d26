<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Nedräkning</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>En gång</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Varje minut</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Varje timme</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagligen</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Årligen</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 %2 kl. %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yy-MM-dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 vid sekund %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 vid %2</translation>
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
        <translation>%1 dag %2 i månaden kl. %3</translation>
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
        <translation>dd/MM</translation>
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
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffix</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>följande dagar:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>må</translation>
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
        <translation>lö</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>sö</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Spela ljud:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Välj ljudfil</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Provlyssna ljudet</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Ta bort ljudfilen</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Upprepa ljudet</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Kör kommando:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Visa meddelande:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Ring inte vid mer än … försening:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>mån</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>tis</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>tors</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>lör</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>sön</translation>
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
        <translation>Alarm</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Lägg till...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Stäng</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Missade medan Dorvell inte kördes</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, mer än %n gång, senast %2</numerusform>
            <numerusform>%1, mer än %n gånger, senast %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n gång, senast %2</numerusform>
            <numerusform>%1, %n gånger, senast %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, snoozat till %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, planerat till %2</translation>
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
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Snooza 5 min...</translation>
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
        <translation>Dialogruta</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Snooza</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Snoozetid:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>larmen kunde inte erbjudas på sessionsbussen</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>bussnamnet %1 är upptaget</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>bussnamnet %1 är upptaget av ett annat program; detta nås som %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>alarmen kunde inte skrivas till inställningsfilen</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>okänt kommando ”%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 behöver id:t för ett alarm</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 tar inget id</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze behöver ett antal minuter från 1 till %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 tar inga alarmfält</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Inget alarm kommer att ringa.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>inget alarm har id:t ”%1”</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>alarmet ”%1” ringer inte</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze behöver ett antal sekunder från 1 till %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 måste vara text</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 är längre än %2 tecken</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays måste vara text som ”mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>”%1” är ingen veckodag (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>okänt fält ”%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled måste vara true eller false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>okänd typ ”%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>en nedräkning tar --in och inte --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>”%1” är ingen varaktighet som 90s, 25m eller 1h30m, längre än noll och högst 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in gäller bara en nedräkning</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>ett alarm av typen %1 behöver --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>”%1” är ingen tid som 07:30 eller 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 finns inte på den här datorns klocka: klockan hoppar över den</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 har redan passerat</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>veckodagar gäller bara ett veckoalarm</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>ett veckoalarm behöver --weekdays, till exempel mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>ljudet ”%1” är en mapp</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>ljudet ”%1” är ingen fil</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 måste vara en av %2 minuter</translation>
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
        <translation>PÅ</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>NÄSTA ALARM</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAMN</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>name</source>
        <translation>namn</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>typ</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tid</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>veckodagar</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>på</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>nästa alarm</translation>
    </message>
    <message>
        <source>message</source>
        <translation>meddelande</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>ljud</translation>
    </message>
    <message>
        <source>command</source>
        <translation>kommando</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minuter ljudet upprepas</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minuter gräns för försening</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Kör om</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Kör en gång</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Kör vid sekund</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>varje minut</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Kör vid</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>varje timme</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Kör kl.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>varje dag</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Kör kl.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>varje vecka</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Kör dag</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>varje månad</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Kör</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>varje år</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Öppna ljudfil...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Ljudfiler (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Spela en gång</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Upprepa tills någon svarar, högst 1 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Upprepa tills någon svarar, högst 5 minuter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Upprepa tills någon svarar, högst 10 minuter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Upprepa tills någon svarar, högst 15 minuter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Upprepa tills någon svarar, högst 30 minuter</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Upprepa tills någon svarar, högst 60 minuter</translation>
    </message>
    <message>
        <source>never</source>
        <translation>aldrig</translation>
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
        <translation>1 tim</translation>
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
        <translation>programmet som körs för ”%1” svarade inte</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>En väckarklocka i systemfältet. Dess alarm sparas i dorvell.ini i mappen den startas från.
Startad igen för samma mapp öppnar den listan i programmet som redan körs i stället för att starta ett till.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Öppna alarmlistan direkt, inte bara ikonen i systemfältet.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: alarmets namn.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>typ</translation>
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
        <translation>add: när det ringer, i ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 eller med en förskjutning, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>varaktighet</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: en nedräkning som ringer efter så lång tid: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagar</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: dagarna för ett veckoalarm: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: meddelandet i dess alarmfönster.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fil</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: ljudfilen som det spelar upp.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>kommandorad</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: kommandoraden som det kör.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Försök med ”dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>okänt kommando ”%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 tar inga argument</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 tar id:t för ett alarm</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze tar id:t för ett alarm och ett antal minuter</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Kommandon för skript, utförda av programmet som körs för inställningsfilen, eller på själva filen när inget körs:
  add [--name ...] (--time TIME | --in DURATION)  skriver ut det nya alarmets id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (ett alarm som ringer)
Slutstatus: 0 klart, 1 misslyckades, 2 felaktig användning, 3 inget sådant alarm.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Spara alarmen i den här filen i stället för dorvell.ini i arbetsmappen.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: svara i JSON (se manualsidan).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: alarmet börjar avstängt.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Ett kommando för alarmen (se ovan); utan kommando startar väckarklockan.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings behöver namnet på en fil</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 är en flagga för ett kommando som add eller list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuter</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: upprepa ljudet tills larmet besvaras, i högst 1, 5, 10, 15, 30 eller 60 minuter; 0 (standard) spelar det en gång.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: ring inte när det är mer än 5, 30, 60 eller 1440 minuter sent; 0 (standard) ringer hur sent det än är.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>begäran är inget kommando av rätt form</translation>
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
        <translation>&amp;Visa alarm</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Missat: %1</translation>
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
        <translation>Namn</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Nästa alarm</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Inga alarm än. Tryck på %1 eller tangenten + för att ställa in ditt första alarm.</translation>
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
        <translation>yy-MM-dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>Alarmen sparades inte</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Alarmen kunde inte skrivas till ”%1”. Ändringar sedan den senaste lyckade sparningen går förlorade när programmet avslutas.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Alarmen kunde inte skrivas till ”%1”. Dina ändringar finns kvar och sparas nästa gång den här listan stängs.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Missat: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Den här datorn vaknar inte för alarm medan den är i viloläge</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Ljudutgången är tystad</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Ljudutgången har volymen %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Det finns ingen ljudutgång</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Visa alarmet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Snooza 10 minuter...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Snooza 15 minuter...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Snooza 30 minuter...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Snooza 60 minuter...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Mer...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Ljudfilen ”%1” kunde inte spelas upp: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Obesvarat sedan %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Planerat till %1 — %2 försenat</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 till</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>värdena för %1 i ”%2” kunde inte läsas och utelämnades; originalfilen sparas som ”%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>värdena för %1 i ”%2” kunde inte läsas, och filen kunde inte skrivas om utan dem (%3); inställningarna läses utan dem, och ändringar sparas i filen så snart den kan skrivas om</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>värdena för %1 i ”%2” kunde inte läsas, och varken filen eller en kopia kunde skrivas utan dem (%3; %4); programmet startar utan sina inställningar</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>ingen kopia kunde göras: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>inget ledigt namn för en kopia</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>ett annat program håller dess lås</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>ingen låsfil kunde skapas bredvid den</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>värdena för %1 i ”%2” kunde inte läsas, och filen kunde inte skrivas om utan dem (%3); den läses in igen så snart det går</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>ett namngivet rör</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>en mapp</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>en socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>en enhet</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>något annat</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>inställningsfilen ”%1” är %2, inte en vanlig fil</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: den läses inte igen, och larmen sparas inte förrän den är en fil igen</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>mappen för ”%1” kan inte fastställas</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>låsfilen ”%1” kan inte skapas</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>programmet som körs för ”%1” svarar inte (låsfil ”%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>körtidsmappen ”%1” saknas eller är inte skrivbar</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>kan inte lyssna på ”%1”: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: körs redan för ”%1”; dess alarmlista visas.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>kan inte hindra ett andra program från att använda den här inställningsfilen: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>programmet som körs för ”%1” svarade inte på kommandot</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>ljudsystemet angav ingen orsak</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>filen finns inte</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>det är en mapp, inte en fil</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>det är ett namngivet rör, en enhet eller ett uttag, inte en vanlig fil</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>det finns ingen ljudutgång (ingen ljudserver och inget ljudkort)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n tim</numerusform>
            <numerusform>%n tim</numerusform>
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
        <translation>Nästa: %1 — %2 %3, om %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Inget alarm inställt</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Den här datorn vaknar inte för alarm medan den är i viloläge</translation>
    </message>
</context>
</TS>
