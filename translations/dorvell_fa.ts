<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>شمارش معکوس</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>یک بار</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>هر دقیقه</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>هر ساعت</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>روزانه</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>هفتگی</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ماهانه</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>سالانه</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 در %2 ساعت %3</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ONCE</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2 seconds</source>
        <translation>%1 در ثانیهٔ %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 در %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 ساعت %2</translation>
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
        <translation>%1 در روز %2 ماه ساعت %3</translation>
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
        <translation>MM/dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;هرگز&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>هشدار...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>نوع:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>نام:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>پسوند</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>در این روزها:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>د</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>س</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>چ</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>پ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>ش</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ی</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>پخش صدا:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>انتخاب پروندهٔ صدا</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>پیش‌شنود صدا</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>برداشتن پروندهٔ صدا</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>تکرار صدا</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>اجرای فرمان:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>پیشوند</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>نمایش پیام:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>اگر بیش از … دیر شد، زنگ نزند:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>پنجشنبه</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>شنبه</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>یکشنبه</translation>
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
        <translation>هشدارها</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;افزودن...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بستن</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>هشدارهای از دست رفته در زمانی که Dorvell اجرا نمی‌شد</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1، بیش از %n بار، آخرین بار %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1، %n بار، آخرین بار %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1، به تعویق افتاده تا %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1، موعد %2</translation>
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
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RingWidget</name>
    <message>
        <source>Message</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;بستن</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>&amp;تعویق ۵ دقیقه...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>بی&amp;شتر...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>گفتگو</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;تعویق</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>مدت تعویق:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmBus</name>
    <message>
        <source>the alarms could not be offered on the session bus</source>
        <translation>هشدارها روی گذرگاه نشست عرضه نشدند</translation>
    </message>
    <message>
        <source>the bus name %1 is taken</source>
        <translation>نام گذرگاه %1 گرفته شده است</translation>
    </message>
    <message>
        <source>the bus name %1 is taken by another program; this one is reached as %2</source>
        <translation>نام گذرگاه %1 را برنامهٔ دیگری گرفته است؛ این برنامه با %2 در دسترس است</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmCommands</name>
    <message>
        <source>the alarms could not be written to the settings file</source>
        <translation>هشدارها در پروندهٔ تنظیمات نوشته نشدند</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>فرمان ناشناختهٔ «%1»</translation>
    </message>
    <message>
        <source>%1 needs the id of an alarm</source>
        <translation>%1 به شناسهٔ یک هشدار نیاز دارد</translation>
    </message>
    <message>
        <source>%1 takes no id</source>
        <translation>%1 شناسه نمی‌گیرد</translation>
    </message>
    <message>
        <source>snooze needs a number of minutes from 1 to %1</source>
        <translation>snooze به تعداد دقیقه‌ای از 1 تا %1 نیاز دارد</translation>
    </message>
    <message>
        <source>%1 takes no alarm fields</source>
        <translation>%1 فیلد هشدار نمی‌گیرد</translation>
    </message>
    <message>
        <source>No alarm will ring.</source>
        <translation>هیچ هشداری زنگ نخواهد زد.</translation>
    </message>
    <message>
        <source>no alarm has the id &quot;%1&quot;</source>
        <translation>هیچ هشداری شناسهٔ «%1» را ندارد</translation>
    </message>
    <message>
        <source>the alarm &quot;%1&quot; is not ringing</source>
        <translation>هشدار «%1» در حال زنگ نیست</translation>
    </message>
    <message>
        <source>snooze needs a number of seconds from 1 to %1</source>
        <translation>snooze به تعداد ثانیه‌ای از 1 تا %1 نیاز دارد</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFields</name>
    <message>
        <source>%1 must be text</source>
        <translation>%1 باید متن باشد</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 بلندتر از %2 نویسه است</translation>
    </message>
    <message>
        <source>weekdays must be text such as &quot;mon,wed,fri&quot;</source>
        <translation>weekdays باید متنی مانند «mon,wed,fri» باشد</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a weekday (mon, tue, wed, thu, fri, sat, sun)</source>
        <translation>«%1» روز هفته نیست (mon, tue, wed, thu, fri, sat, sun)</translation>
    </message>
    <message>
        <source>unknown field &quot;%1&quot;</source>
        <translation>فیلد ناشناختهٔ «%1»</translation>
    </message>
    <message>
        <source>enabled must be true or false</source>
        <translation>enabled باید true یا false باشد</translation>
    </message>
    <message>
        <source>unknown kind &quot;%1&quot; (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</source>
        <translation>نوع ناشناختهٔ «%1» (once, countdown, minutely, hourly, daily, weekly, monthly, yearly)</translation>
    </message>
    <message>
        <source>a countdown takes --in and no --time</source>
        <translation>شمارش معکوس --in می‌گیرد و نه --time</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration such as 90s, 25m or 1h30m, longer than none and at most 9999h</source>
        <translation>«%1» مدتی مانند 90s، 25m یا 1h30m، بیشتر از صفر و حداکثر 9999h نیست</translation>
    </message>
    <message>
        <source>--in is for a countdown only</source>
        <translation>--in فقط برای شمارش معکوس است</translation>
    </message>
    <message>
        <source>a %1 alarm needs --time</source>
        <translation>هشدار از نوع %1 به --time نیاز دارد</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time such as 07:30 or 2027-01-05T07:30</source>
        <translation>«%1» زمانی مانند 07:30 یا 2027-01-05T07:30 نیست</translation>
    </message>
    <message>
        <source>%1 does not exist on this computer&apos;s clock: the clocks skip it</source>
        <translation>%1 در ساعت این رایانه وجود ندارد: ساعت از روی آن می‌پرد</translation>
    </message>
    <message>
        <source>%1 has passed</source>
        <translation>%1 گذشته است</translation>
    </message>
    <message>
        <source>weekdays are for a weekly alarm only</source>
        <translation>روزهای هفته فقط برای هشدار هفتگی است</translation>
    </message>
    <message>
        <source>a weekly alarm needs --weekdays, such as mon,wed,fri</source>
        <translation>هشدار هفتگی به --weekdays نیاز دارد، مانند mon,wed,fri</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is a folder</source>
        <translation>صدای «%1» یک پوشه است</translation>
    </message>
    <message>
        <source>the sound &quot;%1&quot; is not a file</source>
        <translation>صدای «%1» پرونده نیست</translation>
    </message>
    <message>
        <source>%1 must be one of %2 minutes</source>
        <translation>%1 باید یکی از %2 دقیقه باشد</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmFormat</name>
    <message>
        <source>ringing</source>
        <translation>در حال زنگ</translation>
    </message>
    <message>
        <source>never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>no</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>KIND</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>NEXT RUN</source>
        <translation>اجرای بعدی</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>id</source>
        <translation>شناسه</translation>
    </message>
    <message>
        <source>name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>weekdays</source>
        <translation>روزهای هفته</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>next run</source>
        <translation>اجرای بعدی</translation>
    </message>
    <message>
        <source>message</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>sound</source>
        <translation>صدا</translation>
    </message>
    <message>
        <source>command</source>
        <translation>فرمان</translation>
    </message>
    <message>
        <source>repeat sound minutes</source>
        <translation>دقیقه‌های تکرار صدا</translation>
    </message>
    <message>
        <source>late limit minutes</source>
        <translation>دقیقه‌های حد تأخیر</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>اجرا پس از</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>اجرای یک‌باره در</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>yyyy/MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>اجرا در ثانیهٔ</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>هر دقیقه</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>اجرا در</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>هر ساعت</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>اجرا در ساعت</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>هر روز</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>اجرا در ساعت</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>هر هفته</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>اجرا در روز</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>هر ماه</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>اجرا در</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>MM/dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>هر سال</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>باز کردن پروندهٔ صوتی...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>پرونده‌های صوتی (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;همهٔ پرونده‌ها (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>پخش یک‌باره</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>تکرار تا زمان پاسخ، حداکثر ۱ دقیقه</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>تکرار تا زمان پاسخ، حداکثر ۵ دقیقه</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>تکرار تا زمان پاسخ، حداکثر ۱۰ دقیقه</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>تکرار تا زمان پاسخ، حداکثر ۱۵ دقیقه</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>تکرار تا زمان پاسخ، حداکثر ۳۰ دقیقه</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>تکرار تا زمان پاسخ، حداکثر ۶۰ دقیقه</translation>
    </message>
    <message>
        <source>never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>۵ دقیقه</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>۳۰ دقیقه</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>۱ ساعت</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>۱ روز</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandClient</name>
    <message>
        <source>the program running for &quot;%1&quot; gave no answer</source>
        <translation>برنامه‌ای که برای «%1» در حال اجراست پاسخی نداد</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>ساعت زنگ‌داری در سینی سامانه. هشدارهایش در پروندهٔ dorvell.ini در پوشه‌ای که از آن اجرا می‌شود نگه داشته می‌شوند.
اگر دوباره برای همان پوشه اجرا شود، به‌جای اجرای برنامهٔ دوم، فهرست برنامه‌ای را که در حال اجراست باز می‌کند.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>فهرست هشدارها را بی‌درنگ باز کن، نه فقط نماد سینی را.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>متن</translation>
    </message>
    <message>
        <source>add: the alarm&apos;s name.</source>
        <translation>add: نام هشدار.</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>add: once, countdown, minutely, hourly, daily (the default), weekly, monthly or yearly.</source>
        <translation>add: once، countdown، minutely، hourly، daily (پیش‌فرض)، weekly، monthly یا yearly.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or with an offset, 2027-01-05T07:30+01:00.</source>
        <translation>add: زمان زنگ، در قالب ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 یا با اختلاف ساعت، 2027-01-05T07:30+01:00.</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>مدت</translation>
    </message>
    <message>
        <source>add: a countdown that rings after this long: 90s, 25m, 1h30m.</source>
        <translation>add: شمارش معکوسی که پس از این مدت زنگ می‌زند: 90s, 25m, 1h30m.</translation>
    </message>
    <message>
        <source>days</source>
        <translation>روزها</translation>
    </message>
    <message>
        <source>add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.</source>
        <translation>add: روزهای یک هشدار هفتگی: mon,tue,wed,thu,fri,sat,sun.</translation>
    </message>
    <message>
        <source>add: the message of its ring window.</source>
        <translation>add: پیام پنجرهٔ زنگ آن.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>add: the sound file it plays.</source>
        <translation>add: پروندهٔ صدایی که پخش می‌کند.</translation>
    </message>
    <message>
        <source>command line</source>
        <translation>خط فرمان</translation>
    </message>
    <message>
        <source>add: the command line it runs.</source>
        <translation>add: خط فرمانی که اجرا می‌کند.</translation>
    </message>
    <message>
        <source>Try &apos;dorvell --help&apos;.</source>
        <translation>«dorvell --help» را امتحان کنید.</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>فرمان ناشناختهٔ «%1»</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 آرگومان نمی‌گیرد</translation>
    </message>
    <message>
        <source>%1 takes the id of an alarm</source>
        <translation>%1 شناسهٔ یک هشدار را می‌گیرد</translation>
    </message>
    <message>
        <source>snooze takes the id of an alarm and a number of minutes</source>
        <translation>snooze شناسهٔ یک هشدار و تعداد دقیقه‌ها را می‌گیرد</translation>
    </message>
    <message>
        <source>Commands for scripts, carried out by the program running for the settings file, or on the file when none runs:
  add [--name ...] (--time TIME | --in DURATION)  prints the new alarm&apos;s id
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (a ringing alarm)
Exit status: 0 done, 1 failed, 2 usage error, 3 no such alarm.</source>
        <translation>فرمان‌هایی برای اسکریپت‌ها که برنامهٔ در حال اجرا برای پروندهٔ تنظیمات انجامشان می‌دهد، یا اگر برنامه‌ای در حال اجرا نباشد، روی خود پرونده کار می‌کنند:
  add [--name ...] (--time TIME | --in DURATION)  شناسهٔ هشدار تازه را چاپ می‌کند
  list, show ID, next  [--json]
  remove ID, enable ID, disable ID
  snooze ID MINUTES, dismiss ID  (هشداری که زنگ می‌زند)
وضعیت خروج: 0 انجام شد، 1 ناموفق، 2 خطای کاربرد، 3 چنین هشداری نیست.</translation>
    </message>
    <message>
        <source>Keep the alarms in this file instead of dorvell.ini in the working folder.</source>
        <translation>هشدارها را به جای dorvell.ini در پوشهٔ کاری، در این پرونده نگه دار.</translation>
    </message>
    <message>
        <source>list, show, next: answer in JSON (see the manual page).</source>
        <translation>list، show، next: پاسخ به صورت JSON (صفحهٔ راهنما را ببینید).</translation>
    </message>
    <message>
        <source>add: the alarm starts switched off.</source>
        <translation>add: هشدار خاموش آغاز می‌شود.</translation>
    </message>
    <message>
        <source>A command for the alarms (see above); none starts the alarm clock.</source>
        <translation>فرمانی برای هشدارها (بالا را ببینید)؛ بدون فرمان، ساعت هشدار آغاز می‌شود.</translation>
    </message>
    <message>
        <source>--settings needs the name of a file</source>
        <translation>--settings به نام یک پرونده نیاز دارد</translation>
    </message>
    <message>
        <source>--%1 is an option of a command such as add or list</source>
        <translation>--%1 گزینهٔ فرمانی مانند add یا list است</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>add: repeat the sound until the ring is answered, for at most 1, 5, 10, 15, 30 or 60 minutes; 0 (the default) plays it once.</source>
        <translation>add: صدا را تا پاسخ دادن به هشدار تکرار می‌کند، حداکثر 1، 5، 10، 15، 30 یا 60 دقیقه؛ 0 (پیش‌فرض) آن را یک بار پخش می‌کند.</translation>
    </message>
    <message>
        <source>add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the default) rings however late.</source>
        <translation>add: اگر بیش از 5، 30، 60 یا 1440 دقیقه دیر باشد زنگ نزند؛ 0 (پیش‌فرض) هر قدر هم دیر باشد زنگ می‌زند.</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandProtocol</name>
    <message>
        <source>the request is not a command of the right shape</source>
        <translation>درخواست فرمانی با شکل درست نیست</translation>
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
        <translation>&amp;نمایش هشدارها</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>از دست رفته: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>فعال</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>اجرای بعدی</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>هنوز هشداری نیست. برای تنظیم نخستین هشدار، %1 یا کلید + را بزنید.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;در حال زنگ&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;هرگز&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 ساعت %2</translation>
    </message>
    <message>
        <source>dd.MM.yy</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Alarms not saved</source>
        <translation>هشدارها ذخیره نشدند</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>هشدارها در «%1» نوشته نشدند. تغییرهایی که از آخرین ذخیرهٔ موفق انجام شده‌اند، با بسته شدن برنامه از دست می‌روند.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>هشدارها در «%1» نوشته نشدند. تغییرهای شما نگه داشته می‌شوند و دفعهٔ بعد که این فهرست بسته شود ذخیره خواهند شد.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>از دست رفته: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>این رایانه هنگام خواب برای هشدارها بیدار نمی‌شود</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>خروجی صوتی بی‌صدا است</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>بلندی خروجی صوتی %1٪ است</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>هیچ خروجی صوتی نیست</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>نمایش هشدار</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>تعویق ۱۰ دقیقه...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>تعویق ۱۵ دقیقه...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>تعویق ۳۰ دقیقه...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>تعویق ۶۰ دقیقه...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>بیشتر...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>پروندهٔ صدای «%1» پخش نشد: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>بی‌پاسخ از %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>موعد %1 — %2 تأخیر</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>و %1 مورد دیگر</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>مقدارهای %1 در «%2» خوانده نشدند و کنار گذاشته شدند؛ پروندهٔ اصلی با نام «%3» نگه داشته شده است</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>مقدارهای %1 در «%2» خوانده نشدند و پرونده بدون آن‌ها بازنویسی نشد (%3)؛ تنظیمات بدون آن‌ها خوانده می‌شوند و تغییرها به‌محض این‌که بتوان پرونده را بازنویسی کرد در آن ذخیره می‌شوند</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>مقدارهای %1 در «%2» خوانده نشدند و نه خود پرونده و نه رونوشتی از آن بدون آن‌ها نوشته نشد (%3؛ %4)؛ برنامه بدون تنظیماتش آغاز می‌شود</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>رونوشتی ساخته نشد: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>نام آزادی برای رونوشت نیست</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>برنامهٔ دیگری قفل آن را در دست دارد</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>پروندهٔ قفلی کنار آن ساخته نشد</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>مقدارهای %1 در «%2» خوانده نشدند و پرونده بدون آن‌ها بازنویسی نشد (%3)؛ به‌محض این‌که ممکن شود دوباره خوانده می‌شود</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>یک لولهٔ نام‌دار</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>یک پوشه</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>یک سوکت</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>یک دستگاه</translation>
    </message>
    <message>
        <source>something else</source>
        <translation>چیز دیگری</translation>
    </message>
    <message>
        <source>the settings file &quot;%1&quot; is %2, not a regular file</source>
        <translation>پروندهٔ تنظیمات «%1» %2 است، نه یک پروندهٔ معمولی</translation>
    </message>
    <message>
        <source>%1: it is not read again, and the alarms are not saved until it is a file again</source>
        <translation>%1: دوباره خوانده نمی‌شود و هشدارها تا وقتی دوباره پرونده نشود ذخیره نمی‌شوند</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>پوشهٔ «%1» را نمی‌توان مشخص کرد</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>پروندهٔ قفل «%1» را نمی‌توان ساخت</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>برنامه‌ای که برای «%1» در حال اجراست پاسخ نمی‌دهد (پروندهٔ قفل «%2»)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>پوشهٔ زمان اجرای «%1» وجود ندارد یا نوشتنی نیست</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>نمی‌توان روی «%1» گوش داد: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: از پیش برای «%1» در حال اجراست؛ فهرست هشدارهایش نمایش داده می‌شود.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>نمی‌توان از اجرای برنامهٔ دوم روی این پروندهٔ تنظیمات جلوگیری کرد: %1</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; did not answer the command</source>
        <translation>برنامه‌ای که برای «%1» در حال اجراست به فرمان پاسخ نداد</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>سامانهٔ صدا دلیلی نیاورد</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>پرونده وجود ندارد</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>این یک پوشه است، نه پرونده</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>این یک لولهٔ نام‌دار، دستگاه یا سوکت است، نه یک پروندهٔ معمولی</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>هیچ خروجی صوتی نیست (نه کارساز صدا و نه کارت صدا)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n روز</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n ساعت</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n دقیقه</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>بعدی: %1 — %2 %3، %4 دیگر</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>هیچ هشداری تنظیم نشده</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>این رایانه هنگام خواب برای هشدارها بیدار نمی‌شود</translation>
    </message>
</context>
</TS>
