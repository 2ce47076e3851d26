<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Conto alla rovescia</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Ogni minuto</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ogni settimana</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ogni mese</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Ogni anno</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2 alle %3</translation>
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
        <translation>%1 al secondo %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 al minuto %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 alle %2</translation>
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
        <translation>%1 il giorno %2 alle %3</translation>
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
        <translation>Sveglia...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Suffisso</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>nei giorni seguenti:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Riproduci suono:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Esegui comando:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefisso</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Mostra messaggio:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Scegli il file audio</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Ascolta il suono</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Rimuovi il file audio</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Ripeti il suono</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Se in ritardo di oltre …, non suonare:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sab</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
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
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Sveglie</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Perse mentre Dorvell non era in esecuzione</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, più di %n volta, ultima: %2</numerusform>
            <numerusform>%1, più di %n volte, ultima: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n volta, ultima: %2</numerusform>
            <numerusform>%1, %n volte, ultima: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, posticipata fino a %2</translation>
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
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Posticipa di 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Altro...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Posticipa</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Posticipa di:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>non è stato possibile offrire le sveglie sul bus di sessione</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>il nome di bus %1 è già in uso</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>il nome di bus %1 è usato da un altro programma; questo è raggiungibile come %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>impossibile scrivere le sveglie nel file di impostazioni</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 richiede l&apos;ID di una sveglia</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 non accetta un ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze richiede un numero di minuti da 1 a %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 non accetta campi di sveglia</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Nessuna sveglia suonerà.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>nessuna sveglia ha l&apos;ID «%1»</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>la sveglia «%1» non sta suonando</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze richiede un numero di secondi da 1 a %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 deve essere testo</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 supera i %2 caratteri</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays deve essere testo come «mon,wed,fri»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>«%1» non è un giorno della settimana (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>campo sconosciuto «%1»</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled deve essere true o false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>tipo sconosciuto «%1» (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>un conto alla rovescia accetta --in e non --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>«%1» non è una durata come 90s, 25m o 1h30m, maggiore di zero e al massimo di 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in vale solo per un conto alla rovescia</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>una sveglia di tipo %1 richiede --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>«%1» non è un orario come 07:30 o 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 non esiste sull&apos;orologio di questo computer: l&apos;ora lo salta</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 è già passato</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>i giorni della settimana valgono solo per una sveglia settimanale</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>una sveglia settimanale richiede --weekdays, per esempio mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>il suono «%1» è una cartella</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>il suono «%1» non è un file</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 deve essere uno tra %2 minuti</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>sta suonando</translation>
    </message>
    <message>
        <source>never</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sì</translation>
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
        <translation>ATTIVA</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>PROSSIMA SVEGLIA</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>time</source>
        <translation>orario</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>attiva</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>prossima sveglia</translation>
    </message>
    <message>
        <source>message</source>
        <translation>messaggio</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>suono</translation>
    </message>
    <message>
        <source>command</source>
        <translation>comando</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minuti di ripetizione del suono</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minuti di limite di ritardo</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Suona tra</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Suona una volta il</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Suona al secondo</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>di ogni minuto</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Suona al minuto</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>di ogni ora</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Suona alle</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>ogni giorno</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Suona alle</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>ogni settimana</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Suona il giorno</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>di ogni mese</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Suona il</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>di ogni anno</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Apri file audio...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>File audio (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Riproduci una volta</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Ripeti fino alla risposta, al massimo 1 minuto</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Ripeti fino alla risposta, al massimo 5 minuti</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Ripeti fino alla risposta, al massimo 10 minuti</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Ripeti fino alla risposta, al massimo 15 minuti</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Ripeti fino alla risposta, al massimo 30 minuti</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Ripeti fino alla risposta, al massimo 60 minuti</translation>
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
        <translation>1 giorno</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>il programma in esecuzione per «%1» non ha risposto</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Una sveglia nell&apos;area di notifica. Le sue sveglie sono salvate in dorvell.ini, nella cartella da cui viene avviata.
Avviata di nuovo per la stessa cartella, apre l&apos;elenco del programma già in esecuzione invece di avviarne un secondo.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Apri subito l&apos;elenco delle sveglie, non solo l&apos;icona.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>testo</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: il nome della sveglia.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (predefinito), weekly, monthly o yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>orario</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: quando suona, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 o con uno scostamento, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>durata</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: un conto alla rovescia che suona dopo questo tempo: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: i giorni di una sveglia settimanale: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: il messaggio della sua finestra di sveglia.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: il file audio che riproduce.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>riga di comando</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: la riga di comando che esegue.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Prova «dorvell --help».</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto «%1»</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 non accetta argomenti</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 accetta l&apos;ID di una sveglia</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze accetta l&apos;ID di una sveglia e un numero di minuti</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Comandi per gli script, eseguiti dal programma in esecuzione per il file di impostazioni, o sul file stesso se non ce n&apos;è nessuno:
  add [--name ...] (--time TIME | --in DURATION)  stampa l&apos;ID della nuova sveglia
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (una sveglia che sta suonando)
Codice di uscita: 0 fatto, 1 non riuscito, 2 errore d&apos;uso, 3 sveglia inesistente.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Tieni le sveglie in questo file invece che in dorvell.ini nella cartella di lavoro.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: rispondi in JSON (vedi la pagina di manuale).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: la sveglia parte disattivata.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Un comando per le sveglie (vedi sopra); senza comando si avvia la sveglia.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings richiede il nome di un file</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 è un&apos;opzione di un comando come add o list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: ripete il suono finché non si risponde alla sveglia, al massimo 1, 5, 10, 15, 30 o 60 minuti; 0 (predefinito) lo riproduce una volta.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: non suonare con più di 5, 30, 60 o 1440 minuti di ritardo; 0 (predefinito) suona con qualunque ritardo.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>la richiesta non è un comando della forma giusta</translation>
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
        <translation>&amp;Mostra sveglie</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Persa: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Impossibile scrivere le sveglie in «%1». Le modifiche fatte dall’ultimo salvataggio riuscito andranno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Prossima sveglia</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;in corso&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;mai&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 alle %2</translation>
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
        <translation>Sveglie non salvate</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Impossibile scrivere le sveglie in «%1». Le modifiche vengono mantenute e saranno salvate alla prossima chiusura di questo elenco.</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Ancora nessuna sveglia. Premere %1 o il tasto + per impostare la prima sveglia.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Persa: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Questo computer non si riattiverà per le sveglie mentre è in sospensione</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>L’uscita audio è silenziata</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>L’uscita audio è al %1% del volume</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Non c’è alcuna uscita audio</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Mostra la sveglia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Posticipa di 10 minuti...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Posticipa di 15 minuti...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Posticipa di 30 minuti...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Posticipa di 60 minuti...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Altro...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Impossibile riprodurre il file audio «%1»: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Senza risposta dalle %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Prevista alle %1 — %2 di ritardo</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>altri %1</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>i valori di %1 in «%2» non sono stati letti e sono stati omessi; il file originale è conservato come «%3»</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>i valori di %1 in «%2» non sono stati letti, e non è stato possibile riscrivere il file senza di essi (%3); le impostazioni vengono lette senza di essi, e le modifiche verranno salvate nel file appena potrà essere riscritto</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>i valori di %1 in «%2» non sono stati letti, e né il file né una copia sono stati scritti senza di essi (%3; %4); il programma si avvia senza le sue impostazioni</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>non è stato possibile farne una copia: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>nessun nome libero per una copia</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>un altro programma ne detiene il blocco</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>non è stato possibile creare un file di blocco accanto</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>i valori di %1 in «%2» non sono stati letti, e non è stato possibile riscrivere il file senza di essi (%3); verrà riletto appena possibile</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>una pipe con nome</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>qualcos’altro</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>il file delle impostazioni «%1» è %2, non un file normale</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: non viene riletto, e le sveglie non vengono salvate finché non torna a essere un file</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: già in esecuzione per «%1»; viene mostrato il suo elenco delle sveglie.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>impossibile impedire un secondo programma su questo file di impostazioni: %1</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>impossibile risalire alla cartella di «%1»</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>la cartella di runtime «%1» manca o non è scrivibile</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>impossibile creare il file di blocco «%1»</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>il programma in esecuzione per «%1» non risponde (file di blocco «%2»)</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>impossibile restare in ascolto su «%1»: %2</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>il programma in esecuzione per «%1» non ha risposto al comando</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>il sistema audio non ha indicato il motivo</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>è una cartella, non un file</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>non c’è alcuna uscita audio (né server audio né scheda audio)</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>è una pipe con nome, un dispositivo o un socket, non un file regolare</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n g</numerusform>
            <numerusform>%n g</numerusform>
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
        <translation>Prossima: %1 — %2 %3, tra %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Nessuna sveglia impostata</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Questo computer non si riattiverà per le sveglie mentre è in sospensione</translation>
    </message>
</context>
</TS>
