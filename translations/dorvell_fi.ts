<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Ajastin</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Kerran</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Minuutin välein</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Tunnin välein</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Päivittäin</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Viikoittain</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Kuukausittain</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Vuosittain</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 %2 klo %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>d.M.yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 sekunnin %2 kohdalla</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 kohdassa %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 klo %2</translation>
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
        <translation>%1 kuun %2. päivänä klo %3</translation>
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
        <translation>d.M.</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;ei koskaan&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Herätys...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tyyppi:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nimi:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Jälkiliite</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>seuraavina päivinä:</translation>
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
        <translation>ke</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pe</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>la</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>su</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Soita ääni:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Valitse äänitiedosto</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Kuuntele ääni</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Poista äänitiedosto</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Soita ääntä uudelleen</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Suorita komento:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Etuliite</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Näytä viesti:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Jos myöhässä yli …, älä soita:</translation>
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
        <translation>ti</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ke</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pe</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>la</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>su</translation>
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
        <translation>Herätykset</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Lisää...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Muokkaa</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Väliin jääneet herätykset, kun Dorvell ei ollut käynnissä</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, yli %n kerran, viimeksi %2</numerusform>
            <numerusform>%1, yli %n kertaa, viimeksi %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n kerran, viimeksi %2</numerusform>
            <numerusform>%1, %n kertaa, viimeksi %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, torkulla %2 asti</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, aika %2</translation>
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
        <translation>Viesti</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sulje</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Torkku 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Lisää...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Valintaikkuna</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Torkku</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Torkun pituus:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>herätyksiä ei voitu tarjota istuntoväylällä</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>väylänimi %1 on varattu</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>toinen ohjelma on varannut väylänimen %1; tämä tavoitetaan nimellä %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>herätyksiä ei voitu kirjoittaa asetustiedostoon</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>tuntematon komento ”%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 tarvitsee herätyksen tunnisteen</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 ei ota tunnistetta</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze tarvitsee minuuttimäärän väliltä 1–%1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 ei ota herätyksen kenttiä</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Mikään herätys ei soi.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>millään herätyksellä ei ole tunnistetta ”%1”</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>herätys ”%1” ei soi</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze tarvitsee sekuntimäärän väliltä 1–%1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 on oltava tekstiä</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 on pidempi kuin %2 merkkiä</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays on oltava tekstiä, kuten ”mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>”%1” ei ole viikonpäivä (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>tuntematon kenttä ”%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled on oltava true tai false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>tuntematon laji ”%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>ajastin ottaa --in eikä --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>”%1” ei ole kesto, kuten 90s, 25m tai 1h30m, pidempi kuin nolla ja enintään 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in on vain ajastimelle</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>lajin %1 herätys tarvitsee --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>”%1” ei ole aika, kuten 07:30 tai 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>aikaa %1 ei ole tämän tietokoneen kellossa: kello hyppää sen yli</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 on jo mennyt</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>viikonpäivät ovat vain viikoittaiselle herätykselle</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>viikoittainen herätys tarvitsee --weekdays, esimerkiksi mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>ääni ”%1” on kansio</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>ääni ”%1” ei ole tiedosto</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 on oltava jokin näistä: %2 minuuttia</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>soi</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ei koskaan</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>kyllä</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ei</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>TUNNISTE</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÄÄLLÄ</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>LAJI</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>SEURAAVA HERÄTYS</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NIMI</translation>
    </message>
    <message>
        <source>id</source>
        <translation>tunniste</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nimi</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>laji</translation>
    </message>
    <message>
        <source>time</source>
        <translation>aika</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>viikonpäivät</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>päällä</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>seuraava herätys</translation>
    </message>
    <message>
        <source>message</source>
        <translation>viesti</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>ääni</translation>
    </message>
    <message>
        <source>command</source>
        <translation>komento</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>äänen toiston minuutit</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>myöhästymisrajan minuutit</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Soi, kun on kulunut</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Soi kerran</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>d.M.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Soi sekunnin</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>kohdalla joka minuutti</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Soi kohdassa</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>joka tunti</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Soi klo</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>joka päivä</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Soi klo</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>joka viikko</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Soi</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>d. hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>joka kuukausi</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Soi</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>d.M. hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>joka vuosi</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Avaa äänitiedosto...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Äänitiedostot (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Soita kerran</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Toista, kunnes vastataan, enintään 1 minuutti</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Toista, kunnes vastataan, enintään 5 minuuttia</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Toista, kunnes vastataan, enintään 10 minuuttia</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Toista, kunnes vastataan, enintään 15 minuuttia</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Toista, kunnes vastataan, enintään 30 minuuttia</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Toista, kunnes vastataan, enintään 60 minuuttia</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ei koskaan</translation>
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
        <translation>1 pv</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>tiedostolle ”%1” käynnissä oleva ohjelma ei vastannut</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Herätyskello ilmoitusalueella. Sen herätykset tallennetaan tiedostoon dorvell.ini siihen kansioon, josta se käynnistetään.
Kun se käynnistetään uudelleen samalle kansiolle, se avaa jo käynnissä olevan ohjelman luettelon eikä käynnistä toista.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Avaa herätysluettelo heti, ei vain ilmoitusalueen kuvaketta.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>teksti</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: herätyksen nimi.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>laji</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (oletus), weekly, monthly tai yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>aika</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: milloin se soi, ISO 8601 -muodossa: 07:30, 07:30:15, 2027-01-05T07:30 tai aikaerolla, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>kesto</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: ajastin, joka soi näin pitkän ajan jälkeen: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>päivät</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: viikoittaisen herätyksen päivät: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: sen herätysikkunan viesti.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>tiedosto</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: äänitiedosto, jonka se soittaa.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>komentorivi</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: komentorivi, jonka se suorittaa.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Kokeile ”dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>tuntematon komento ”%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 ei ota argumentteja</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 ottaa herätyksen tunnisteen</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze ottaa herätyksen tunnisteen ja minuuttimäärän</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Komennot skripteille; ne suorittaa asetustiedostolle käynnissä oleva ohjelma, tai ne tehdään suoraan tiedostoon, kun mitään ei ole käynnissä:
  add [--name ...] (--time TIME | --in DURATION)  tulostaa uuden herätyksen tunnisteen
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (soiva herätys)
Paluuarvo: 0 tehty, 1 epäonnistui, 2 käyttövirhe, 3 herätystä ei ole.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Pidä herätykset tässä tiedostossa eikä työkansion dorvell.ini-tiedostossa.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: vastaa JSON-muodossa (katso man-sivu).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: herätys on aluksi pois päältä.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Komento herätyksille (katso yllä); ilman komentoa herätyskello käynnistyy.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings tarvitsee tiedoston nimen</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 on komennon, kuten add tai list, valitsin</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuutit</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: toista ääntä, kunnes herätykseen vastataan, enintään 1, 5, 10, 15, 30 tai 60 minuuttia; 0 (oletus) soittaa sen kerran.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: älä soi, jos myöhässä yli 5, 30, 60 tai 1440 minuuttia; 0 (oletus) soi kuinka myöhään tahansa.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>pyyntö ei ole oikean muotoinen komento</translation>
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
        <translation>&amp;Näytä herätykset</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Jäi väliin: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Päällä</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Seuraava herätys</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Ei vielä herätyksiä. Aseta ensimmäinen herätys painamalla ”%1” tai +-näppäintä.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;soi&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;ei koskaan&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 klo %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>d.M.yy</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>Herätyksiä ei tallennettu</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Herätyksiä ei voitu kirjoittaa tiedostoon ”%1”. Viimeisimmän onnistuneen tallennuksen jälkeen tehdyt muutokset menetetään, kun ohjelma sulkeutuu.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Herätyksiä ei voitu kirjoittaa tiedostoon ”%1”. Muutoksesi säilyvät, ja ne tallennetaan, kun tämä luettelo suljetaan seuraavan kerran.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Jäi väliin: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Tämä tietokone ei herää herätyksiin lepotilasta</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Äänilähtö on mykistetty</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Äänilähdön voimakkuus on %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Äänilähtöä ei ole</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Näytä herätys</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Torkku 10 minuuttia...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Torkku 15 minuuttia...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Torkku 30 minuuttia...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Torkku 60 minuuttia...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Lisää...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Äänitiedostoa ”%1” ei voitu soittaa: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Vastaamatta klo %1 lähtien</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Aika klo %1 — %2 myöhässä</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 muuta</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>avainten %1 arvoja tiedostossa ”%2” ei voitu lukea, joten ne jätettiin pois; alkuperäinen tiedosto on tallessa nimellä ”%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>avainten %1 arvoja tiedostossa ”%2” ei voitu lukea, eikä tiedostoa voitu kirjoittaa uudelleen ilman niitä (%3); asetukset luetaan ilman niitä, ja muutokset tallennetaan tiedostoon heti, kun sen voi kirjoittaa uudelleen</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>avainten %1 arvoja tiedostossa ”%2” ei voitu lukea, eikä tiedostoa tai sen kopiota voitu kirjoittaa ilman niitä (%3; %4); ohjelma käynnistyy ilman asetuksiaan</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>kopiota ei voitu tehdä: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>kopiolle ei ole vapaata nimeä</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>sen lukko on toisen ohjelman hallussa</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>sen viereen ei voitu luoda lukkotiedostoa</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>avainten %1 arvoja tiedostossa ”%2” ei voitu lukea, eikä tiedostoa voitu kirjoittaa uudelleen ilman niitä (%3); se luetaan uudelleen heti, kun se on mahdollista</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>nimetty putki</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>kansio</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>pistoke</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>laite</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>jokin muu</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>asetustiedosto ”%1” on %2 eikä tavallinen tiedosto</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: sitä ei lueta uudelleen, eikä herätyksiä tallenneta, ennen kuin se on taas tiedosto</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>tiedoston ”%1” kansiota ei voi selvittää</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>lukkotiedostoa ”%1” ei voi luoda</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>tiedostolle ”%1” käynnissä oleva ohjelma ei vastaa (lukkotiedosto ”%2”)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>ajonaikainen kansio ”%1” puuttuu, tai siihen ei voi kirjoittaa</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>osoitteessa ”%1” ei voi kuunnella: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: on jo käynnissä tiedostolle ”%1”; sen herätysluettelo näytetään.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>toista ohjelmaa ei voi estää käyttämästä tätä asetustiedostoa: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>tiedostolle ”%1” käynnissä oleva ohjelma ei vastannut komentoon</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>äänijärjestelmä ei kertonut syytä</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>tiedostoa ei ole olemassa</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>se on kansio eikä tiedosto</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>se on nimetty putki, laite tai pistoke eikä tavallinen tiedosto</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>äänilähtöä ei ole (ei äänipalvelinta eikä äänikorttia)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n pv</numerusform>
            <numerusform>%n pv</numerusform>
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
        <translation>Seuraava: %1 — %2 %3, %4 kuluttua</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Ei asetettuja herätyksiä</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Tämä tietokone ei herää herätyksiin lepotilasta</translation>
    </message>
</context>
</TS>
