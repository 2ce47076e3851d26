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
