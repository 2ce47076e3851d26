<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Odliczanie</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Co minutę</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2 o %3</translation>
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
        <translation>%1 w %2. sekundzie</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 o %2</translation>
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
        <translation>%1 %2. dnia o %3</translation>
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
        <translation>dd.MM</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;nigdy&gt;</translation>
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
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Przyrostek</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>w następujące dni:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>pon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sob</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ndz</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Odtwórz dźwięk:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Uruchom polecenie:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Przedrostek</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Pokaż komunikat:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Odsłuchaj dźwięk</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Usuń plik dźwiękowy</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Powtarzaj dźwięk</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Nie dzwoń, jeśli spóźnienie przekracza …:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>pon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>czw</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sob</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ndz</translation>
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
        <translation>&amp;Dodaj...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edytuj</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Pominięte, gdy Dorvell nie działał</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, ponad %n raz, ostatnio %2</numerusform>
            <numerusform>%1, ponad %n razy, ostatnio %2</numerusform>
            <numerusform>%1, ponad %n razy, ostatnio %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n raz, ostatnio %2</numerusform>
            <numerusform>%1, %n razy, ostatnio %2</numerusform>
            <numerusform>%1, %n razy, ostatnio %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, drzemka do %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, zaplanowany na %2</translation>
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
        <translation>&amp;Drzemka 5 min...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Więcej...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Wiadomość</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Drzemka</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Czas drzemki:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>nie udało się udostępnić alarmów na magistrali sesji</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>nazwa magistrali %1 jest zajęta</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>nazwę magistrali %1 zajmuje inny program; ten jest dostępny jako %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>nie udało się zapisać alarmów w pliku ustawień</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 wymaga identyfikatora alarmu</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 nie przyjmuje identyfikatora</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze wymaga liczby minut od 1 do %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 nie przyjmuje pól alarmu</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Żaden alarm nie zadzwoni.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>żaden alarm nie ma identyfikatora „%1”</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>alarm „%1” nie dzwoni</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze wymaga liczby sekund od 1 do %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 musi być tekstem</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ma więcej niż %2 znaków</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays musi być tekstem, np. „mon,wed,fri”</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>„%1” nie jest dniem tygodnia (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>nieznane pole „%1”</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>nieznany rodzaj „%1” (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>odliczanie przyjmuje --in, a nie --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>„%1” nie jest czasem trwania, np. 90s, 25m lub 1h30m, dłuższym od zera i najwyżej 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in jest tylko dla odliczania</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>alarm rodzaju %1 wymaga --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>„%1” nie jest godziną, np. 07:30 lub 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 nie istnieje na zegarze tego komputera: zegar ją przeskakuje</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 już minęło</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>dni tygodnia są tylko dla alarmu cotygodniowego</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>alarm cotygodniowy wymaga --weekdays, np. mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>dźwięk „%1” jest folderem</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>dźwięk „%1” nie jest plikiem</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 musi mieć jedną z wartości %2 minut</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>dzwoni</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>RODZAJ</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>NASTĘPNE URUCHOMIENIE</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>id</source>
        <translation>identyfikator</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>rodzaj</translation>
    </message>
    <message>
        <source>time</source>
        <translation>godzina</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>dni tygodnia</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>włączony</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>następne uruchomienie</translation>
    </message>
    <message>
        <source>message</source>
        <translation>wiadomość</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>dźwięk</translation>
    </message>
    <message>
        <source>command</source>
        <translation>polecenie</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>minuty powtarzania dźwięku</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>minuty limitu spóźnienia</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Uruchom za</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Uruchom jednorazowo</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Uruchom w</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>sekundzie każdej minuty</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Uruchom o</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>każdej godziny</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Uruchom o</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>codziennie</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Uruchom o</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>co tydzień</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>każdego miesiąca</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>każdego roku</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Otwórz plik dźwiękowy...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Pliki dźwiękowe (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Odtwórz raz</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Powtarzaj do odpowiedzi, najwyżej 1 minutę</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Powtarzaj do odpowiedzi, najwyżej 5 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Powtarzaj do odpowiedzi, najwyżej 10 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Powtarzaj do odpowiedzi, najwyżej 15 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Powtarzaj do odpowiedzi, najwyżej 30 minut</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Powtarzaj do odpowiedzi, najwyżej 60 minut</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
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
        <translation>1 godz.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>program działający dla „%1” nie odpowiedział</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Budzik w zasobniku systemowym. Jego alarmy są zapisane w dorvell.ini w folderze, z którego został uruchomiony.
Uruchomiony ponownie dla tego samego folderu otwiera listę już działającego programu zamiast uruchamiać drugi.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Od razu otwórz listę alarmów, nie tylko ikonę.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: nazwa alarmu.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>rodzaj</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (domyślnie), weekly, monthly lub yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>godzina</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: kiedy dzwoni, w ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 lub z przesunięciem, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>czas trwania</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: odliczanie, które dzwoni po tym czasie: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: dni alarmu cotygodniowego: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: wiadomość w jego oknie alarmu.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: plik dźwiękowy, który odtwarza.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>wiersz poleceń</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: wiersz poleceń, który uruchamia.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Spróbuj „dorvell --help”.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 przyjmuje identyfikator alarmu</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze przyjmuje identyfikator alarmu i liczbę minut</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Polecenia dla skryptów, wykonywane przez program działający dla pliku ustawień albo bezpośrednio na pliku, gdy żaden nie działa:
  add [--name ...] (--time TIME | --in DURATION)  wypisuje identyfikator nowego alarmu
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (dzwoniący alarm)
Kod wyjścia: 0 wykonano, 1 niepowodzenie, 2 błędne użycie, 3 nie ma takiego alarmu.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Trzymaj alarmy w tym pliku zamiast w dorvell.ini w folderze roboczym.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: odpowiedź w JSON (zob. stronę podręcznika).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: alarm zaczyna jako wyłączony.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Polecenie dla alarmów (zob. wyżej); bez polecenia uruchamia się budzik.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 jest opcją polecenia takiego jak add lub list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuty</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: powtarzaj dźwięk do odpowiedzi na alarm, najwyżej 1, 5, 10, 15, 30 lub 60 minut; 0 (domyślnie) odtwarza go raz.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: nie dzwoń przy spóźnieniu ponad 5, 30, 60 lub 1440 minut; 0 (domyślnie) dzwoni bez względu na spóźnienie.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>żądanie nie jest poleceniem o właściwej postaci</translation>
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
        <translation>&amp;Pokaż alarmy</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Pominięty: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Nie udało się zapisać alarmów w „%1”. Zmiany wprowadzone od ostatniego udanego zapisu zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Następne uruchomienie</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;dzwoni&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;nigdy&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 o %2</translation>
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
        <translation>Nie zapisano alarmów</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Nie udało się zapisać alarmów w „%1”. Zmiany zostały zachowane i zostaną zapisane przy następnym zamknięciu tej listy.</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Brak alarmów. Naciśnij %1 lub klawisz +, aby ustawić pierwszy alarm.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Pominięty: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Ten komputer nie wybudzi się z uśpienia na alarmy</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Wyjście audio jest wyciszone</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Głośność wyjścia audio wynosi %1%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Brak wyjścia audio</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Pokaż alarm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Drzemka 10 minut...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Drzemka 15 minut...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Drzemka 30 minut...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Drzemka 60 minut...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Więcej...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Nie udało się odtworzyć pliku dźwiękowego „%1”: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Bez odpowiedzi od %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Zaplanowany na %1 — spóźnienie %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>i %1 więcej</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>nie udało się odczytać wartości %1 w „%2”, więc zostały pominięte; oryginalny plik zachowano jako „%3”</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>nie udało się odczytać wartości %1 w „%2”, a pliku nie dało się bez nich zapisać na nowo (%3); ustawienia są odczytywane bez nich, a zmiany zostaną zapisane w pliku, gdy tylko da się go zapisać na nowo</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>nie udało się odczytać wartości %1 w „%2”, a bez nich nie dało się zapisać ani pliku, ani kopii (%3; %4); program uruchamia się bez swoich ustawień</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>nie udało się wykonać kopii: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>brak wolnej nazwy dla kopii</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>inny program trzyma jego blokadę</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>nie udało się utworzyć obok pliku blokady</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>nie udało się odczytać wartości %1 w „%2”, a pliku nie dało się bez nich zapisać na nowo (%3); zostanie odczytany ponownie, gdy tylko będzie to możliwe</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>coś innego</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>plik ustawień „%1” to %2, nie zwykły plik</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: nie jest wczytywany ponownie, a alarmy nie są zapisywane, dopóki znów nie będzie plikiem</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: już działa dla „%1”; wyświetlono jego listę alarmów.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>nie można zapobiec drugiemu programowi na tym pliku ustawień: %1</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>nie można ustalić folderu „%1”</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>folder uruchomieniowy „%1” nie istnieje lub nie można w nim zapisywać</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>nie można utworzyć pliku blokady „%1”</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>program działający dla „%1” nie odpowiada (plik blokady „%2”)</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>nie można nasłuchiwać na „%1”: %2</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>program działający dla „%1” nie odpowiedział na polecenie</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>system dźwięku nie podał przyczyny</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>to folder, a nie plik</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>brak wyjścia audio (brak serwera dźwięku i karty dźwiękowej)</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>to potok nazwany, urządzenie lub gniazdo, a nie zwykły plik</translation>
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
            <numerusform>%n d</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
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
        <translation>Następny: %1 — %2 %3, za %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Brak ustawionych alarmów</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Ten komputer nie wybudzi się z uśpienia na alarmy</translation>
    </message>
</context>
</TS>
