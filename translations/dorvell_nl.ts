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
