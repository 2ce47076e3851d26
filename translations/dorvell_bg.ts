<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Обратно броене</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Еднократно</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Всяка минута</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Всеки час</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ежеседмично</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесечно</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2 в %3</translation>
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
        <translation>%1 на секунда %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 в %2</translation>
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
        <translation>%1 на %2 число от месеца в %3</translation>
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
        <translation>&lt;никога&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Аларма...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общи</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Вид:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Име:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Наставка</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>в следните дни:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>нд</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Възпроизвеждане на звук:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Избор на звуков файл</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Прослушване на звука</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Премахване на звуковия файл</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Повтаряне на звука</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Изпълнение на команда:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Представка</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Показване на съобщение:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Ако закъснението е над …, да не звъни:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>нд</translation>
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
        <translation>Аларми</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавяне...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редактиране</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Изтриване</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затваряне</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Пропуснати, докато Dorvell не работеше</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, над %n път, последно %2</numerusform>
            <numerusform>%1, над %n пъти, последно %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n път, последно %2</numerusform>
            <numerusform>%1, %n пъти, последно %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, отлагане до %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, насрочена за %2</translation>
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
        <translation>Съобщение</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Затваряне</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;Отлагане с 5 мин...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Повече...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Отлагане</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Отлагане с:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>будилниците не можаха да бъдат предложени по шината на сесията</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>името на шината %1 е заето</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>името на шината %1 е заето от друга програма; тази е достъпна като %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>алармите не можаха да бъдат записани във файла с настройки</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>непозната команда „%1“</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 изисква идентификатор на аларма</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 не приема идентификатор</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze изисква брой минути от 1 до %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 не приема полета на аларма</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Няма аларма, която да звънне.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>няма аларма с идентификатор „%1“</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>алармата „%1“ не звъни</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze изисква брой секунди от 1 до %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 трябва да е текст</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 е по-дълго от %2 знака</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays трябва да е текст като „mon,wed,fri“</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>„%1“ не е ден от седмицата (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>непознато поле „%1“</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled трябва да е true или false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>непознат вид „%1“ (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>обратното броене приема --in, а не --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>„%1“ не е продължителност като 90s, 25m или 1h30m, по-голяма от нула и най-много 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in е само за обратно броене</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>аларма от вида %1 изисква --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>„%1“ не е час като 07:30 или 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 не съществува на часовника на този компютър: часовникът го прескача</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 вече е минало</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>дните от седмицата са само за седмична аларма</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>седмичната аларма изисква --weekdays, например mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>звукът „%1“ е папка</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>звукът „%1“ не е файл</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 трябва да е едно от %2 минути</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>звъни</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никога</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>не</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ВИД</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>СЛЕДВАЩО ЗВЪНЕНЕ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>ИМЕ</translation>
    </message>
    <message>
        <source>id</source>
        <translation>идентификатор</translation>
    </message>
    <message>
        <source>name</source>
        <translation>име</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>time</source>
        <translation>час</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>дни от седмицата</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>включена</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>следващо звънене</translation>
    </message>
    <message>
        <source>message</source>
        <translation>съобщение</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>звук</translation>
    </message>
    <message>
        <source>command</source>
        <translation>команда</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>минути повторение на звука</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>минути граница на закъснение</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Звъни след</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Звъни еднократно на</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Звъни на секунда</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>от всяка минута</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Звъни в</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>всеки час</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Звъни в</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>всеки ден</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Звъни в</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>всяка седмица</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Звъни на</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>всеки месец</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Звъни на</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>всяка година</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Отваряне на звуков файл...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Звукови файлове (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Всички файлове (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Веднъж</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Повтаряне до отговор, най-много 1 минута</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Повтаряне до отговор, най-много 5 минути</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Повтаряне до отговор, най-много 10 минути</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Повтаряне до отговор, най-много 15 минути</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Повтаряне до отговор, най-много 30 минути</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Повтаряне до отговор, най-много 60 минути</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никога</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 мин</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 мин</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 ч</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 ден</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>програмата, работеща за „%1“, не отговори</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Будилник в системния панел. Алармите му се пазят в dorvell.ini в папката, от която е стартиран.
Стартиран отново за същата папка, той отваря списъка на вече работещата програма, вместо да стартира втора.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Отваряне на списъка с аларми веднага, не само на иконата.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: името на алармата.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (по подразбиране), weekly, monthly или yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>час</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: кога звъни, в ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 или с отместване, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>продължителност</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: обратно броене, което звъни след толкова време: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дни</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: дните на седмична аларма: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: съобщението в прозореца ѝ.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: звуковият файл, който възпроизвежда.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>команден ред</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: командният ред, който изпълнява.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Опитайте „dorvell --help“.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>непозната команда „%1“</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 не приема аргументи</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 приема идентификатора на аларма</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze приема идентификатора на аларма и брой минути</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Команди за скриптове, изпълнявани от програмата, работеща за файла с настройки, или върху самия файл, когато няма такава:
  add [--name ...] (--time TIME | --in DURATION)  извежда идентификатора на новата аларма
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (аларма, която звъни)
Код на изход: 0 готово, 1 неуспех, 2 грешна употреба, 3 няма такава аларма.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Пазене на алармите в този файл вместо в dorvell.ini в работната папка.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: отговор в JSON (вижте страницата от ръководството).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: алармата започва изключена.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Команда за алармите (вижте по-горе); без команда се стартира будилникът.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings изисква име на файл</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 е опция на команда като add или list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минути</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: повтаря звука, докато не се отговори на будилника, най-много 1, 5, 10, 15, 30 или 60 минути; 0 (по подразбиране) го пуска веднъж.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: да не звъни при закъснение над 5, 30, 60 или 1440 минути; 0 (по подразбиране) звъни колкото и да е късно.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>заявката не е команда с правилния вид</translation>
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
        <translation>&amp;Показване на алармите</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Пропусната: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Следващо звънене</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Все още няма аларми. Натиснете „%1“ или клавиша +, за да зададете първата си аларма.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;звъни&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;никога&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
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
        <translation>Алармите не са запазени</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Алармите не можаха да бъдат записани в „%1“. Промените след последното успешно запазване ще бъдат загубени при спиране на програмата.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Алармите не можаха да бъдат записани в „%1“. Промените ви се пазят и ще бъдат записани при следващото затваряне на този списък.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Пропусната: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Този компютър няма да се събуди за аларми, докато спи</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Аудиоизходът е заглушен</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Силата на аудиоизхода е %1 %</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Няма аудиоизход</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Показване на алармата</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Отлагане с 10 минути...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Отлагане с 15 минути...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Отлагане с 30 минути...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Отлагане с 60 минути...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Повече...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Звуковият файл „%1“ не можа да бъде възпроизведен: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Без отговор от %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Насрочена за %1 — закъснение %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>още %1</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>стойностите на %1 в „%2“ не можаха да бъдат прочетени и бяха пропуснати; оригиналният файл е запазен като „%3“</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>стойностите на %1 в „%2“ не можаха да бъдат прочетени, а файлът не можа да бъде презаписан без тях (%3); настройките се четат без тях, а промените ще бъдат записани във файла, щом той може да бъде презаписан</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>стойностите на %1 в „%2“ не можаха да бъдат прочетени и без тях не можаха да бъдат записани нито файлът, нито копие (%3; %4); програмата стартира без настройките си</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>не можа да бъде направено копие: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>няма свободно име за копие</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>друга програма държи заключването му</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>до него не можа да бъде създаден файл за заключване</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>стойностите на %1 в „%2“ не можаха да бъдат прочетени, а файлът не можа да бъде презаписан без тях (%3); той ще бъде прочетен отново, щом това стане възможно</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>именуван канал</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>нещо друго</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>файлът с настройки „%1“ е %2, а не обикновен файл</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: не се чете отново и будилниците не се записват, докато не стане отново файл</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>папката на „%1“ не може да бъде определена</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>файлът за заключване „%1“ не може да бъде създаден</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>програмата, работеща за „%1“, не отговаря (файл за заключване „%2“)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>папката за изпълнение „%1“ липсва или не позволява запис</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>не може да се слуша на „%1“: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: вече работи за „%1“; показан е неговият списък с аларми.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>не може да се предотврати използването на този файл с настройки от втора програма: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>програмата, работеща за „%1“, не отговори на командата</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>звуковата система не посочи причина</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файлът не съществува</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>това е папка, а не файл</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>това е именуван канал, устройство или гнездо, а не обикновен файл</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>няма аудиоизход (нито звуков сървър, нито звукова карта)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n ден</numerusform>
            <numerusform>%n дни</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Следваща: %1 — %2 %3, след %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Няма зададена аларма</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Този компютър няма да се събуди за аларми, докато спи</translation>
    </message>
</context>
</TS>
