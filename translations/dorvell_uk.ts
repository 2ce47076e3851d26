<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>Зворотний відлік</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Одноразово</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>Щохвилини</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Щороку</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1: %2 о %3</translation>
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
        <translation>%1 на %2-й секунді</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>s</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 о %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 о %2</translation>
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
        <translation>%1 %2-го числа о %3</translation>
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
        <translation>&lt;ніколи&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>Будильник...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Назва:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфікс</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>у такі дні:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Нд</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Відтворити звук:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>Виконати команду:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префікс</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>Показати повідомлення:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>Вибрати звуковий файл</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>Прослухати звук</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>Прибрати звуковий файл</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>Повторювати звук</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>Не дзвонити, якщо запізнення понад …:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Нд</translation>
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
        <translation>&amp;Додати...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Змінити</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Видалити</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>За&amp;крити</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Будильники</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>Пропущено, поки Dorvell не працював</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1, понад %n раз, востаннє %2</numerusform>
            <numerusform>%1, понад %n рази, востаннє %2</numerusform>
            <numerusform>%1, понад %n разів, востаннє %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1, %n раз, востаннє %2</numerusform>
            <numerusform>%1, %n рази, востаннє %2</numerusform>
            <numerusform>%1, %n разів, востаннє %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1, відкладено до %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1, призначено на %2</translation>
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
        <translation>&amp;Відкласти на 5 хв...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>&amp;Більше...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрити</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Діалог</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Відкласти</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>Відкласти на:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>не вдалося надати будильники на шині сеансу</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>назва шини %1 зайнята</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>назву шини %1 зайняла інша програма; ця доступна як %2</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>не вдалося записати будильники у файл налаштувань</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 потребує ідентифікатор будильника</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 не приймає ідентифікатора</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze потребує кількість хвилин від 1 до %1</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 не приймає полів будильника</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>Жоден будильник не задзвонить.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>немає будильника з ідентифікатором «%1»</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>будильник «%1» не дзвонить</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze потребує кількості секунд від 1 до %1</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 має бути текстом</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 довше за %2 символів</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays має бути текстом, наприклад «mon,wed,fri»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>«%1» — не день тижня (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>невідоме поле «%1»</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled має бути true або false</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>невідомий вид «%1» (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>зворотний відлік приймає --in, а не --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>«%1» — не тривалість на зразок 90s, 25m або 1h30m, більша за нуль і не понад 9999h</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in лише для зворотного відліку</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>будильнику виду %1 потрібен --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>«%1» — не час на зразок 07:30 або 2027-01-05T07:30</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 немає на годиннику цього комп’ютера: годинник його пропускає</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 уже минуло</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>дні тижня лише для щотижневого будильника</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>щотижневому будильнику потрібен --weekdays, наприклад mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>звук «%1» — це тека</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>звук «%1» — не файл</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 має бути одним зі значень %2 хвилин</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>дзвонить</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ніколи</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>так</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ні</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМК.</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>ВИД</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>НАСТУПНИЙ ЗАПУСК</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>НАЗВА</translation>
    </message>
    <message>
        <source>id</source>
        <translation>ідентифікатор</translation>
    </message>
    <message>
        <source>name</source>
        <translation>назва</translation>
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
        <translation>дні тижня</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>наступний запуск</translation>
    </message>
    <message>
        <source>message</source>
        <translation>повідомлення</translation>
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
        <translation>хвилини повтору звуку</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>хвилини межі запізнення</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>Спрацювати через</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>Спрацювати одноразово</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd.MM.yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>Спрацювати на</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>секунді кожної хвилини</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>Спрацювати о</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>кожної години</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>Спрацювати о</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>щодня</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>Спрацювати о</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>щотижня</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>Спрацювати</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>кожного місяця</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>Спрацювати</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd.MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>кожного року</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>Відкрити звуковий файл...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>Звукові файли (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>Відтворити один раз</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>Повторювати до відповіді, не довше 1 хвилини</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>Повторювати до відповіді, не довше 5 хвилин</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>Повторювати до відповіді, не довше 10 хвилин</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>Повторювати до відповіді, не довше 15 хвилин</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>Повторювати до відповіді, не довше 30 хвилин</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>Повторювати до відповіді, не довше 60 хвилин</translation>
    </message>
    <message>
        <source>never</source>
        <translation>ніколи</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 хв</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 хв</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 год</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>програма, запущена для «%1», не відповіла</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>Будильник у системному лотку. Його будильники зберігаються в dorvell.ini у теці, з якої його запущено.
Запущений повторно для тієї самої теки, він відкриває список уже запущеної програми замість запуску другої.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>Одразу відкрити список будильників, а не лише значок.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>текст</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: назва будильника.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>вид</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once, countdown, minutely, hourly, daily (типово), weekly, monthly або yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>час</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: коли він дзвонить, в ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 або зі зсувом, 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>тривалість</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: зворотний відлік, що задзвонить через цей час: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дні</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: дні щотижневого будильника: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: повідомлення в його вікні будильника.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: звуковий файл, який він відтворює.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>командний рядок</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: командний рядок, який він виконує.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>Спробуйте «dorvell --help».</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>невідома команда «%1»</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 не приймає аргументів</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 приймає ідентифікатор будильника</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze приймає ідентифікатор будильника і кількість хвилин</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>Команди для скриптів; їх виконує програма, запущена для файлу налаштувань, а якщо такої немає — вони працюють із самим файлом:
  add [--name ...] (--time TIME | --in DURATION)  виводить ідентифікатор нового будильника
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (будильник, що дзвонить)
Код завершення: 0 виконано, 1 помилка, 2 неправильний виклик, 3 немає такого будильника.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>Зберігати будильники в цьому файлі замість dorvell.ini в робочій теці.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list, show, next: відповідь у JSON (див. сторінку довідника).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: будильник створюється вимкненим.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>Команда для будильників (див. вище); без команди запускається будильник.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings потребує назву файлу</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 — параметр команди, наприклад add або list</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>хвилини</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: повторювати звук, доки на сигнал не відповідять, щонайбільше 1, 5, 10, 15, 30 або 60 хвилин; 0 (типово) грає його один раз.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: не дзвонити при запізненні понад 5, 30, 60 або 1440 хвилин; 0 (типово) дзвонить за будь-якого запізнення.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>запит не є командою правильного вигляду</translation>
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
        <translation>&amp;Показати будильники</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;йти</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>Не вдалося записати будильники до «%1». Зміни, зроблені після останнього успішного збереження, буде втрачено після завершення програми.</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>Наступний запуск</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;дзвонить&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;ніколи&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 о %2</translation>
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
        <translation>Будильники не збережено</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>Не вдалося записати будильники до «%1». Ваші зміни не втрачено, їх буде збережено під час наступного закриття цього списку.</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>Будильників ще немає. Натисніть «%1» або клавішу +, щоб установити перший будильник.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>Пропущено: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Цей комп&apos;ютер не прокидатиметься зі сну для будильників</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>Звук аудіовиходу вимкнено</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>Гучність аудіовиходу — %1%</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>Немає аудіовиходу</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>Показати будильник</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>Відкласти на 10 хвилин...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>Відкласти на 15 хвилин...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>Відкласти на 30 хвилин...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>Відкласти на 60 хвилин...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>Більше...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>Не вдалося відтворити звуковий файл «%1»: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>Без відповіді з %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>Призначено на %1 — запізнення %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>ще %1</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>значення %1 у «%2» не вдалося прочитати, тож їх вилучено; початковий файл збережено як «%3»</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>значення %1 у «%2» не вдалося прочитати, і файл не вдалося перезаписати без них (%3); налаштування читаються без них, а зміни буде збережено у файл, щойно його можна буде перезаписати</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>значення %1 у «%2» не вдалося прочитати, і без них не вдалося записати ні файл, ні копію (%3; %4); програма запускається без своїх налаштувань</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>не вдалося зробити копію: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>немає вільного імені для копії</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>його блокування тримає інша програма</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>не вдалося створити поруч файл блокування</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>значення %1 у «%2» не вдалося прочитати, і файл не вдалося перезаписати без них (%3); його буде прочитано знову, щойно це стане можливо</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>іменований канал</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>пристрій</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>щось інше</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>файл налаштувань «%1» — %2, а не звичайний файл</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: його не читають знову, і будильники не зберігаються, доки він знову не стане файлом</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: уже запущено для «%1»; показано його список будильників.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>неможливо захистити цей файл налаштувань від другої програми: %1</translation>
    </message>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>не вдається визначити теку «%1»</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>тека виконання «%1» відсутня або недоступна для запису</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>не вдається створити файл блокування «%1»</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>програма, запущена для «%1», не відповідає (файл блокування «%2»)</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>не вдається приймати з&apos;єднання на «%1»: %2</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>програма, запущена для «%1», не відповіла на команду</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>звукова система не повідомила причину</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не існує</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>немає аудіовиходу (ні звукового сервера, ні звукової карти)</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>це іменований канал, пристрій або сокет, а не звичайний файл</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n д</numerusform>
            <numerusform>%n д</numerusform>
            <numerusform>%n д</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n год</numerusform>
            <numerusform>%n год</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>Наступний: %1 — %2 %3, через %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>Будильники не встановлено</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>Цей комп&apos;ютер не прокидатиметься зі сну для будильників</translation>
    </message>
</context>
</TS>
