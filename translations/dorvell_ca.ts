<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Compte enrere</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vegada</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Cada minut</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Cada dia</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Cada setmana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Cada any</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2 a les %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd/MM/yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 al segon %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 al minut %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 a les %2</translation>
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
        <translation>%1 el dia %2 a les %3</translation>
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
        <translation>&lt;mai&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Alarma...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipus:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufix</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>els dies següents:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>dl</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>dc</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>dj</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>dv</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ds</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dg</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Reprodueix un so:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Tria el fitxer de so</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Escolta el so</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Treu el fitxer de so</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Repeteix el so</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Executa l&apos;ordre:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefix</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Mostra el missatge:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Si el retard supera …, no sona:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>dl</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>dt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>dc</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>dj</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>dv</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ds</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dg</translation>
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
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Afegeix...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Suprimeix</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Perdudes mentre Dorvell no s&apos;executava</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, més de %n vegada, última: %2</numerusform>
            <numerusform>%1, més de %n vegades, última: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n vegada, última: %2</numerusform>
            <numerusform>%1, %n vegades, última: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, posposada fins a %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, prevista: %2</translation>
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
        <translation>Missatge</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Posposa 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Més...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diàleg</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posposa</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Posposa durant:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Sona d&apos;aquí a</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Sona una vegada el</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Sona al segon</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>de cada minut</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Sona al minut</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>de cada hora</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Sona a les</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>cada dia</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Sona a les</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>cada setmana</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Sona el dia</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>de cada mes</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Sona el</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>de cada any</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Obre un fitxer d&apos;àudio...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Fitxers d&apos;àudio (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Tots els fitxers (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Reprodueix una vegada</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Repeteix fins que es respongui, com a màxim 1 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Repeteix fins que es respongui, com a màxim 5 minuts</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Repeteix fins que es respongui, com a màxim 10 minuts</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Repeteix fins que es respongui, com a màxim 15 minuts</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Repeteix fins que es respongui, com a màxim 30 minuts</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Repeteix fins que es respongui, com a màxim 60 minuts</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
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
        <translation>1 dia</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Un despertador a la safata del sistema. Les seves alarmes es desen a dorvell.ini, a la carpeta des d&apos;on s&apos;inicia.
Si s&apos;inicia de nou per a la mateixa carpeta, obre la llista del programa que ja s&apos;executa en lloc d&apos;iniciar-ne un segon.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Obre la llista d&apos;alarmes de seguida, no només la icona.</translation>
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
        <translation>&amp;Mostra les alarmes</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Perduda: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Propera alarma</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Encara no hi ha cap alarma. Premeu «%1» o la tecla + per a establir la primera alarma.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;sonant&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;mai&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 a les %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>dd/MM/yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>No s&apos;han desat les alarmes</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>No s&apos;han pogut escriure les alarmes a «%1». Els canvis fets des de l&apos;últim desament correcte es perdran quan el programa acabi.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>No s&apos;han pogut escriure les alarmes a «%1». Els vostres canvis es conserven i es desaran la propera vegada que es tanqui aquesta llista.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Perduda: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Aquest ordinador no es despertarà per a les alarmes mentre estigui en repòs</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>La sortida d&apos;àudio està silenciada</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>La sortida d&apos;àudio està al %1 % de volum</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>No hi ha cap sortida d&apos;àudio</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Mostra l&apos;alarma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Posposa 10 minuts...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Posposa 15 minuts...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Posposa 30 minuts...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Posposa 60 minuts...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Més...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>No s&apos;ha pogut reproduir el fitxer de so «%1»: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Sense resposta des de les %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Prevista a les %1 — %2 de retard</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 més</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>els valors de %1 a «%2» no s&apos;han pogut llegir i s&apos;han omès; el fitxer original es conserva com a «%3»</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>els valors de %1 a «%2» no s&apos;han pogut llegir, i el fitxer no s&apos;ha pogut reescriure sense ells (%3); la configuració es llegeix sense ells, i els canvis es desaran al fitxer tan bon punt es pugui reescriure</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>els valors de %1 a «%2» no s&apos;han pogut llegir, i sense ells no s&apos;ha pogut escriure ni el fitxer ni una còpia (%3; %4); el programa s&apos;inicia sense la seva configuració</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>no s&apos;ha pogut fer cap còpia: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>no hi ha cap nom lliure per a una còpia</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>un altre programa en té el bloqueig</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>no s&apos;ha pogut crear cap fitxer de bloqueig al costat</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>els valors de %1 a «%2» no s&apos;han pogut llegir, i el fitxer no s&apos;ha pogut reescriure sense ells (%3); es tornarà a llegir tan bon punt es pugui</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>no es pot determinar la carpeta de «%1»</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>no es pot crear el fitxer de bloqueig «%1»</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>el programa que s&apos;executa per a «%1» no respon (fitxer de bloqueig «%2»)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>la carpeta d&apos;execució «%1» no existeix o no s&apos;hi pot escriure</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>no es pot escoltar a «%1»: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: ja s&apos;està executant per a «%1»; es mostra la seva llista d&apos;alarmes.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>no es pot impedir que un segon programa faci servir aquest fitxer de configuració: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>el sistema de so no ha donat cap motiu</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el fitxer no existeix</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>és una carpeta, no un fitxer</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>és un conducte amb nom, un dispositiu o un sòcol, no un fitxer normal</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>no hi ha cap sortida d&apos;àudio (ni servidor de so ni targeta de so)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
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
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Següent: %1 — %2 %3, d&apos;aquí a %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>No hi ha cap alarma establerta</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Aquest ordinador no es despertarà per a les alarmes mentre estigui en repòs</translation>
    </message>
</context>
</TS>
