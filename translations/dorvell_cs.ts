<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Odpočet</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednou</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Každou minutu</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Každou hodinu</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 %2 v %3</translation>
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
        <translation>%1 v %2. sekundě</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 v %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 v %2</translation>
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
        <translation>%1 %2. den v měsíci v %3</translation>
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
        <translation>&lt;nikdy&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Budík...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Název:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Přípona</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>v tyto dny:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>út</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>st</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>so</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Přehrát zvuk:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Vybrat zvukový soubor</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Přehrát ukázku zvuku</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Odebrat zvukový soubor</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Opakovat zvuk</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Spustit příkaz:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Předpona</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Zobrazit zprávu:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Při zpoždění větším než … nezvonit:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>út</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>st</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>so</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ne</translation>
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
        <translation>Budíky</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Přidat...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Upravit</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Zmeškáno, když Dorvell neběžel</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, více než %nkrát, naposledy %2</numerusform>
            <numerusform>%1, více než %nkrát, naposledy %2</numerusform>
            <numerusform>%1, více než %nkrát, naposledy %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %nkrát, naposledy %2</numerusform>
            <numerusform>%1, %nkrát, naposledy %2</numerusform>
            <numerusform>%1, %nkrát, naposledy %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, odloženo do %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, naplánováno na %2</translation>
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
        <translation>Zpráva</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zavřít</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Odložit o 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Více...</translation>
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
        <translation>&amp;Odložit</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Odložit o:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>buzení nebylo možné nabídnout na sběrnici sezení</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>název sběrnice %1 je obsazen</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>název sběrnice %1 má jiný program; tento je dostupný jako %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>budíky nebylo možné zapsat do souboru nastavení</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>neznámý příkaz „%1“</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 potřebuje ID budíku</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 nebere žádné ID</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze potřebuje počet minut od 1 do %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 nebere žádná pole budíku</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Žádný budík nezazvoní.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>žádný budík nemá ID „%1“</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>budík „%1“ nezvoní</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze potřebuje počet sekund od 1 do %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 musí být text</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 je delší než %2 znaků</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays musí být text jako „mon,wed,fri“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>„%1“ není den v týdnu (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>neznámé pole „%1“</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled musí být true nebo false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>neznámý druh „%1“ (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>odpočet bere --in a ne --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>„%1“ není doba jako 90s, 25m nebo 1h30m, delší než nula a nejvýše 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in je jen pro odpočet</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>budík druhu %1 potřebuje --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>„%1“ není čas jako 07:30 nebo 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 na hodinách tohoto počítače neexistuje: hodiny tento čas přeskočí</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 už minulo</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>dny v týdnu jsou jen pro týdenní budík</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>týdenní budík potřebuje --weekdays, například mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>zvuk „%1“ je složka</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>zvuk „%1“ není soubor</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 musí být jedna z hodnot %2 minut</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>zvoní</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nikdy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ZAP.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>DRUH</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>PŘÍŠTÍ SPUŠTĚNÍ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NÁZEV</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>name</source>
        <translation>název</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>druh</translation>
    </message>
    <message>
        <source>time</source>
        <translation>čas</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>dny v týdnu</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>zapnuto</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>příští spuštění</translation>
    </message>
    <message>
        <source>message</source>
        <translation>zpráva</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>zvuk</translation>
    </message>
    <message>
        <source>command</source>
        <translation>příkaz</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minuty opakování zvuku</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minuty limitu zpoždění</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Spustit za</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Spustit jednou</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Spustit v</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>. sekundě každé minuty</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Spustit v</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>každou hodinu</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Spustit v</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>každý den</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Spustit v</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>každý týden</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd. hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>každý měsíc</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Spustit</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM. hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>každý rok</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Otevřít zvukový soubor...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Zvukové soubory (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Přehrát jednou</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Opakovat do odpovědi, nejvýše 1 minutu</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Opakovat do odpovědi, nejvýše 5 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Opakovat do odpovědi, nejvýše 10 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Opakovat do odpovědi, nejvýše 15 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Opakovat do odpovědi, nejvýše 30 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Opakovat do odpovědi, nejvýše 60 minut</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nikdy</translation>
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
        <translation>1 hod.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 den</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>program běžící pro „%1“ neodpověděl</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Budík v oznamovací oblasti panelu. Své budíky uchovává v souboru dorvell.ini ve složce, ze které je spuštěn.
Spuštěn znovu pro tutéž složku otevře seznam již běžícího programu, místo aby spustil druhý.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Hned otevřít seznam budíků, nejen ikonu v oznamovací oblasti.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: název budíku.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>druh</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (výchozí), weekly, monthly nebo yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>čas</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: kdy zazvoní, v ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 nebo s posunem, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>doba</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: odpočet, který zazvoní po takové době: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dny</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: dny týdenního budíku: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: zpráva jeho okna budíku.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: zvukový soubor, který přehraje.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>příkazový řádek</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: příkazový řádek, který spustí.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Zkuste „dorvell --help“.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>neznámý příkaz „%1“</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nebere žádné argumenty</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 bere ID budíku</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze bere ID budíku a počet minut</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Příkazy pro skripty, které provede program běžící pro soubor nastavení, nebo se provedou přímo na souboru, když žádný neběží:
  add [--name ...] (--time TIME | --in DURATION)  vypíše ID nového budíku
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (zvonící budík)
Návratový kód: 0 hotovo, 1 selhalo, 2 chybné použití, 3 takový budík není.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Uchovávat budíky v tomto souboru místo dorvell.ini v pracovní složce.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: odpovědět v JSON (viz manuálová stránka).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: budík začne vypnutý.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Příkaz pro budíky (viz výše); bez příkazu se spustí budík.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings potřebuje název souboru</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 je volba příkazu jako add nebo list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: opakovat zvuk, dokud není buzení zodpovězeno, nejvýše 1, 5, 10, 15, 30 nebo 60 minut; 0 (výchozí) ho přehraje jednou.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: nezvonit při zpoždění nad 5, 30, 60 nebo 1440 minut; 0 (výchozí) zvoní, ať je zpoždění jakékoli.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>požadavek není příkaz správného tvaru</translation>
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
        <translation>&amp;Zobrazit budíky</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Ukončit</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Zmeškáno: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Zap.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Příští spuštění</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Zatím žádné budíky. Stiskněte %1 nebo klávesu + a nastavte první budík.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;zvoní&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;nikdy&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 v %2</translation>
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
        <translation>Budíky nebyly uloženy</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Budíky nebylo možné zapsat do „%1“. Změny provedené od posledního úspěšného uložení se při ukončení programu ztratí.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Budíky nebylo možné zapsat do „%1“. Vaše změny zůstávají zachovány a uloží se při příštím zavření tohoto seznamu.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Zmeškáno: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Tento počítač se kvůli budíkům neprobudí z režimu spánku</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Zvukový výstup je ztlumený</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Zvukový výstup má hlasitost %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Není k dispozici žádný zvukový výstup</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Zobrazit budík</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Odložit o 10 minut...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Odložit o 15 minut...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Odložit o 30 minut...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Odložit o 60 minut...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Více...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Zvukový soubor „%1“ nebylo možné přehrát: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Bez odpovědi od %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Naplánováno na %1 — zpoždění %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>a %1 dalších</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>hodnoty %1 v „%2“ nebylo možné přečíst, proto byly vynechány; původní soubor je uchován jako „%3“</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>hodnoty %1 v „%2“ nebylo možné přečíst a soubor nebylo možné bez nich přepsat (%3); nastavení se čte bez nich a změny se do souboru uloží, jakmile ho bude možné přepsat</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>hodnoty %1 v „%2“ nebylo možné přečíst a bez nich nebylo možné zapsat soubor ani jeho kopii (%3; %4); program se spouští bez svého nastavení</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>nebylo možné vytvořit kopii: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>pro kopii není volný název</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>jeho zámek drží jiný program</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>vedle něj nebylo možné vytvořit soubor zámku</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>hodnoty %1 v „%2“ nebylo možné přečíst a soubor nebylo možné bez nich přepsat (%3); znovu se načte, jakmile to bude možné</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>pojmenovaná roura</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>složka</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>socket</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>zařízení</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>něco jiného</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>soubor nastavení „%1“ je %2, ne běžný soubor</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: znovu se nečte a buzení se neukládají, dokud to nebude znovu soubor</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>složku „%1“ nelze určit</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>soubor zámku „%1“ nelze vytvořit</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>program běžící pro „%1“ neodpovídá (soubor zámku „%2“)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>běhová složka „%1“ chybí nebo do ní nelze zapisovat</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>nelze naslouchat na „%1“: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: již běží pro „%1“; zobrazuje se jeho seznam budíků.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>nelze zabránit druhému programu nad tímto souborem nastavení: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>program běžící pro „%1“ na příkaz neodpověděl</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>zvukový systém neuvedl důvod</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>soubor neexistuje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>je to složka, ne soubor</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>je to pojmenovaná roura, zařízení nebo soket, ne obyčejný soubor</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>není k dispozici zvukový výstup (žádný zvukový server ani zvuková karta)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n hod.</numerusform>
            <numerusform>%n hod.</numerusform>
            <numerusform>%n hod.</numerusform>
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
        <translation>Další: %1 — %2 %3, za %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Žádný budík není nastaven</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Tento počítač se kvůli budíkům neprobudí z režimu spánku</translation>
    </message>
</context>
</TS>
