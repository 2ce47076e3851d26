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
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>no s’han pogut oferir les alarmes al bus de la sessió</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>el nom de bus %1 ja és en ús</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>un altre programa ja usa el nom de bus %1; aquest s’hi arriba com a %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>no s&apos;han pogut escriure les alarmes al fitxer de configuració</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ordre desconeguda «%1»</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 necessita l&apos;identificador d&apos;una alarma</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 no admet identificador</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze necessita un nombre de minuts d&apos;1 a %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 no admet camps d&apos;alarma</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>No sonarà cap alarma.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>cap alarma no té l&apos;identificador «%1»</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>l&apos;alarma «%1» no està sonant</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze necessita un nombre de segons d’1 a %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 ha de ser text</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 té més de %2 caràcters</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays ha de ser text com «mon,wed,fri»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>«%1» no és un dia de la setmana (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>camp desconegut «%1»</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled ha de ser true o false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>tipus desconegut «%1» (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>un compte enrere admet --in i no --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>«%1» no és una durada com 90s, 25m o 1h30m, més llarga que zero i de 9999h com a molt</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in només és per a un compte enrere</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>una alarma de tipus %1 necessita --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>«%1» no és una hora com 07:30 o 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 no existeix en el rellotge d&apos;aquest ordinador: el rellotge se la salta</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 ja ha passat</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>els dies de la setmana només són per a una alarma setmanal</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>una alarma setmanal necessita --weekdays, per exemple mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>el so «%1» és una carpeta</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>el so «%1» no és un fitxer</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 ha de ser un de %2 minuts</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>sonant</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVA</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPUS</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>PROPERA ALARMA</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identificador</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipus</translation>
    </message>
    <message>
        <source>time</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>dies</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activa</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>propera alarma</translation>
    </message>
    <message>
        <source>message</source>
        <translation>missatge</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>so</translation>
    </message>
    <message>
        <source>command</source>
        <translation>ordre</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minuts de repetició del so</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minuts de límit de retard</translation>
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
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>el programa que s&apos;executa per a «%1» no ha respost</translation>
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
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: el nom de l&apos;alarma.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipus</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (el predeterminat), weekly, monthly o yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>hora</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: quan sona, en ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 o amb un desplaçament, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durada</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: un compte enrere que sona passat aquest temps: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dies</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: els dies d&apos;una alarma setmanal: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: el missatge de la seva finestra d&apos;alarma.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fitxer</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: el fitxer de so que reprodueix.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>línia d&apos;ordres</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: la línia d&apos;ordres que executa.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Proveu «dorvell --help».</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>ordre desconeguda «%1»</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no admet arguments</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 admet l&apos;identificador d&apos;una alarma</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze admet l&apos;identificador d&apos;una alarma i un nombre de minuts</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Ordres per a scripts, executades pel programa que s&apos;executa per al fitxer de configuració, o sobre el mateix fitxer si no n&apos;hi ha cap:
  add [--name ...] (--time TIME | --in DURATION)  mostra l&apos;identificador de la nova alarma
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (una alarma que sona)
Codi de sortida: 0 fet, 1 error, 2 error d&apos;ús, 3 no existeix l&apos;alarma.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Desa les alarmes en aquest fitxer en lloc de dorvell.ini a la carpeta de treball.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: respon en JSON (vegeu la pàgina de manual).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: l&apos;alarma comença desactivada.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Una ordre per a les alarmes (vegeu més amunt); sense cap, s&apos;inicia el despertador.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings necessita el nom d&apos;un fitxer</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 és una opció d&apos;una ordre com add o list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuts</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: repeteix el so fins que es respon l’alarma, com a molt 1, 5, 10, 15, 30 o 60 minuts; 0 (per defecte) el fa sonar una vegada.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: no sonis si va amb més de 5, 30, 60 o 1440 minuts de retard; 0 (per defecte) sona per molt tard que sigui.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>la petició no és una ordre amb la forma correcta</translation>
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
    <message>
        <source>a named pipe</source>
        <translation>una canonada amb nom</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un sòcol</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositiu</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>una altra cosa</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>el fitxer de configuració «%1» és %2, no un fitxer normal</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: no es torna a llegir, i les alarmes no es desen fins que torni a ser un fitxer</translation>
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
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>el programa que s&apos;executa per a «%1» no ha respost l&apos;ordre</translation>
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
