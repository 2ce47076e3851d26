<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Aftellen</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Elke minuut</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 op %2 om %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd-MM-yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 op seconde %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 om %2</translation>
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
        <translation>%1 op dag %2 van de maand om %3</translation>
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
        <translation>dd-MM</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;nooit&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Wekker...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Achtervoegsel</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>op de volgende dagen:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Geluid afspelen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Opdracht uitvoeren:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Voorvoegsel</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Bericht tonen:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Geluidsbestand kiezen</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Geluid beluisteren</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Geluidsbestand verwijderen</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Geluid herhalen</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Niet afgaan bij meer dan … te laat:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>zo</translation>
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
        <translation>&amp;Toevoegen...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>B&amp;ewerken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wekkers</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Gemist terwijl Dorvell niet actief was</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, meer dan %n keer, laatst %2</numerusform>
            <numerusform>%1, meer dan %n keer, laatst %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n keer, laatst %2</numerusform>
            <numerusform>%1, %n keer, laatst %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, sluimeren tot %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, gepland: %2</translation>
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
        <translation>&amp;Sluimeren 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Meer...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Sluimeren</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Sluimertijd:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>de wekkers konden niet op de sessiebus worden aangeboden</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>de busnaam %1 is bezet</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>de busnaam %1 is bezet door een ander programma; dit programma is bereikbaar als %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>de wekkers konden niet naar het instellingenbestand worden geschreven</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdracht ‘%1’</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 heeft de ID van een wekker nodig</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 neemt geen ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze heeft een aantal minuten van 1 tot %1 nodig</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 neemt geen wekkervelden</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Er gaat geen wekker af.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>geen wekker heeft de ID ‘%1’</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>de wekker ‘%1’ gaat niet af</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze heeft een aantal seconden van 1 tot %1 nodig</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 moet tekst zijn</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 is langer dan %2 tekens</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays moet tekst zijn zoals ‘mon,wed,fri’</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>‘%1’ is geen weekdag (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>onbekend veld ‘%1’</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled moet true of false zijn</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>onbekend soort ‘%1’ (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>een aftelling neemt --in en geen --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>‘%1’ is geen duur zoals 90s, 25m of 1h30m, langer dan nul en hoogstens 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in is alleen voor een aftelling</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>een wekker van de soort %1 heeft --time nodig</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>‘%1’ is geen tijd zoals 07:30 of 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 bestaat niet op de klok van deze computer: de klok slaat die tijd over</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 is al voorbij</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>weekdagen zijn alleen voor een wekelijkse wekker</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>een wekelijkse wekker heeft --weekdays nodig, zoals mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>het geluid ‘%1’ is een map</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>het geluid ‘%1’ is geen bestand</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 moet een van %2 minuten zijn</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>gaat af</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AAN</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>SOORT</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>VOLGENDE KEER</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAAM</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>soort</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tijd</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>weekdagen</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>volgende keer</translation>
    </message>
    <message>
        <source>message</source>
        <translation>bericht</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>geluid</translation>
    </message>
    <message>
        <source>command</source>
        <translation>opdracht</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minuten geluid herhalen</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minuten te-laat-grens</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Afgaan over</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Eenmalig afgaan op</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd-MM-yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Afgaan op seconde</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>van elke minuut</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Afgaan op</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>van elk uur</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Afgaan om</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>elke dag</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Afgaan om</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>elke week</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Afgaan op dag</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>van elke maand</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Afgaan op</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd-MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>van elk jaar</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Audiobestand openen...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Audiobestanden (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Eenmaal afspelen</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Herhalen tot beantwoord, hoogstens 1 minuut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Herhalen tot beantwoord, hoogstens 5 minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Herhalen tot beantwoord, hoogstens 10 minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Herhalen tot beantwoord, hoogstens 15 minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Herhalen tot beantwoord, hoogstens 30 minuten</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Herhalen tot beantwoord, hoogstens 60 minuten</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nooit</translation>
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
        <translation>1 u</translation>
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
        <translation>het programma dat voor ‘%1’ draait, gaf geen antwoord</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Een wekker in het systeemvak. De wekkers staan in dorvell.ini in de map van waaruit hij wordt gestart.
Opnieuw gestart voor dezelfde map opent hij de lijst van het programma dat al draait, in plaats van een tweede te starten.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>De wekkerlijst meteen openen, niet alleen het pictogram.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: de naam van de wekker.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>soort</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (de standaard), weekly, monthly of yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tijd</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: wanneer hij afgaat, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 of met een verschuiving, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>duur</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: een aftelling die na deze tijd afgaat: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: de dagen van een wekelijkse wekker: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: het bericht van zijn wekkervenster.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>bestand</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: het geluidsbestand dat hij afspeelt.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>opdrachtregel</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: de opdrachtregel die hij uitvoert.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Probeer ‘dorvell --help’.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>onbekende opdracht ‘%1’</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 neemt geen argumenten</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 neemt de ID van een wekker</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze neemt de ID van een wekker en een aantal minuten</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Opdrachten voor scripts, uitgevoerd door het programma dat voor het instellingenbestand draait, of op het bestand zelf als er geen draait:
  add [--name ...] (--time TIME | --in DURATION)  toont de ID van de nieuwe wekker
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (een wekker die afgaat)
Afsluitstatus: 0 gedaan, 1 mislukt, 2 verkeerd gebruik, 3 geen zulke wekker.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>De wekkers in dit bestand bewaren in plaats van in dorvell.ini in de werkmap.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: in JSON antwoorden (zie de handleidingpagina).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: de wekker begint uitgeschakeld.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Een opdracht voor de wekkers (zie boven); zonder opdracht start de wekker.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings heeft de naam van een bestand nodig</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 is een optie van een opdracht zoals add of list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: herhaal het geluid tot de wekker beantwoord is, hoogstens 1, 5, 10, 15, 30 of 60 minuten; 0 (standaard) speelt het één keer.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: niet afgaan bij meer dan 5, 30, 60 of 1440 minuten te laat; 0 (standaard) gaat af hoe laat ook.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>het verzoek is geen opdracht van de juiste vorm</translation>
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
        <translation>&amp;Wekkers tonen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Gemist: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>De wekkers konden niet naar ‘%1’ worden geschreven. Wijzigingen sinds de laatste geslaagde opslag gaan verloren wanneer het programma stopt.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Volgende keer</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;actief&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;nooit&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 om %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd-MM-yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>Wekkers niet opgeslagen</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>De wekkers konden niet naar ‘%1’ worden geschreven. Uw wijzigingen blijven bewaard en worden opgeslagen wanneer u deze lijst de volgende keer sluit.</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Nog geen wekkers. Druk op %1 of de toets + om de eerste wekker in te stellen.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Gemist: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Deze computer wordt voor wekkers niet uit de slaapstand gewekt</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>De audio-uitvoer is gedempt</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>De audio-uitvoer staat op %1% volume</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Er is geen audio-uitvoer</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Wekker tonen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>10 minuten sluimeren...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>15 minuten sluimeren...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>30 minuten sluimeren...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>60 minuten sluimeren...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Meer...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Het geluidsbestand ‘%1’ kon niet worden afgespeeld: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Niet beantwoord sinds %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Gepland om %1 — %2 te laat</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>nog %1</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>de waarden van %1 in “%2” konden niet gelezen worden en zijn weggelaten; het oorspronkelijke bestand is bewaard als “%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>de waarden van %1 in “%2” konden niet gelezen worden, en het bestand kon niet zonder deze herschreven worden (%3); de instellingen worden zonder deze gelezen, en wijzigingen worden in het bestand opgeslagen zodra het herschreven kan worden</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>de waarden van %1 in “%2” konden niet gelezen worden, en noch het bestand noch een kopie kon zonder deze geschreven worden (%3; %4); het programma start zonder zijn instellingen</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>er kon geen kopie worden gemaakt: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>geen vrije naam voor een kopie</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>een ander programma houdt de vergrendeling vast</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>er kon geen vergrendelingsbestand naast worden gemaakt</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>de waarden van %1 in “%2” konden niet gelezen worden, en het bestand kon niet zonder deze herschreven worden (%3); het wordt opnieuw gelezen zodra dat kan</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een benoemde pijp</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>een map</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>iets anders</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>het instellingenbestand &quot;%1&quot; is %2, geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: het wordt niet opnieuw gelezen, en de wekkers worden pas bewaard als het weer een bestand is</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: draait al voor &quot;%1&quot;; de wekkerlijst ervan wordt getoond.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>een tweede programma op dit instellingenbestand kan niet worden voorkomen: %1</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>de map van &quot;%1&quot; kan niet worden bepaald</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>de runtime-map &quot;%1&quot; ontbreekt of is niet beschrijfbaar</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>het vergrendelingsbestand &quot;%1&quot; kan niet worden aangemaakt</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>het programma dat voor &quot;%1&quot; draait, antwoordt niet (vergrendelingsbestand &quot;%2&quot;)</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>kan niet luisteren op &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>het programma dat voor ‘%1’ draait, beantwoordde de opdracht niet</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>het geluidssysteem gaf geen reden</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>het is een map, geen bestand</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>er is geen audio-uitvoer (geen geluidsserver en geen geluidskaart)</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>het is een named pipe, een apparaat of een socket, geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n d</numerusform>
            <numerusform>%n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n u</numerusform>
            <numerusform>%n u</numerusform>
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
        <translation>Volgende: %1 — %2 %3, over %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Geen wekker ingesteld</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Deze computer wordt voor wekkers niet uit de slaapstand gewekt</translation>
    </message>
</context>
</TS>
