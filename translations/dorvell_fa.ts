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
