<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Alarm</name>
    <message>
        <source>Countdown</source>
        <translation>عدّ تنازلي</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Minutely</source>
        <translation>كل دقيقة</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>سنويًا</translation>
    </message>
    <message>
        <source>%1 on %2 at %3</source>
        <translation>%1 في %2 الساعة %3</translation>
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
        <translation>%1 عند الثانية %2</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_HOURLY</comment>
        <translation>%1 عند %2</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <comment>ALARM_DAYLY</comment>
        <translation>%1 الساعة %2</translation>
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
        <translation>%1 في اليوم %2 من الشهر الساعة %3</translation>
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
        <translation>&lt;أبدًا&gt;</translation>
    </message>
</context>
<context>
    <name>AlarmParamsDialog</name>
    <message>
        <source>Alarm...</source>
        <translation>منبّه...</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>النوع:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>الاسم:</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>اللاحقة</translation>
    </message>
    <message>
        <source>on the following days:</source>
        <translation>في الأيام التالية:</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>ن</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>ر</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خ</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ج</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>س</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>ح</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>تشغيل صوت:</translation>
    </message>
    <message>
        <source>Choose sound file</source>
        <translation>اختيار ملف الصوت</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Preview sound</source>
        <translation>الاستماع إلى الصوت</translation>
    </message>
    <message>
        <source>Clear sound file</source>
        <translation>إزالة ملف الصوت</translation>
    </message>
    <message>
        <source>Repeat the sound</source>
        <translation>تكرار الصوت</translation>
    </message>
    <message>
        <source>Run command:</source>
        <translation>تنفيذ أمر:</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>البادئة</translation>
    </message>
    <message>
        <source>Show message:</source>
        <translation>عرض رسالة:</translation>
    </message>
    <message>
        <source>If more than … late, don&apos;t ring:</source>
        <translation>إذا تأخّر أكثر من …، فلا يرنّ:</translation>
    </message>
</context>
<context>
    <name>DayNames</name>
    <message>
        <source>Mon</source>
        <translation>اثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>أربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>جمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>سبت</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>أحد</translation>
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
        <translation>المنبّهات</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>إ&amp;ضافة...</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;حذف</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>Missed while Dorvell was not running</source>
        <translation>منبّهات فائتة بينما لم يكن Dorvell يعمل</translation>
    </message>
    <message numerus="yes">
        <source>%1, more than %n times, last %2</source>
        <translation>
            <numerusform>%1، أكثر من %n مرة، آخرها %2</numerusform>
            <numerusform>%1، أكثر من مرة واحدة، آخرها %2</numerusform>
            <numerusform>%1، أكثر من مرتين، آخرها %2</numerusform>
            <numerusform>%1، أكثر من %n مرات، آخرها %2</numerusform>
            <numerusform>%1، أكثر من %n مرة، آخرها %2</numerusform>
            <numerusform>%1، أكثر من %n مرة، آخرها %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n times, last %2</source>
        <translation>
            <numerusform>%1، %n مرة، آخرها %2</numerusform>
            <numerusform>%1، مرة واحدة، آخرها %2</numerusform>
            <numerusform>%1، مرتين، آخرها %2</numerusform>
            <numerusform>%1، %n مرات، آخرها %2</numerusform>
            <numerusform>%1، %n مرة، آخرها %2</numerusform>
            <numerusform>%1، %n مرة، آخرها %2</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, snoozed until %2</source>
        <translation>%1، غفوة حتى %2</translation>
    </message>
    <message>
        <source>%1, due %2</source>
        <translation>%1، موعده %2</translation>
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
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Snooze 5 mins...</source>
        <translation>غ&amp;فوة 5 دقائق...</translation>
    </message>
    <message>
        <source>&amp;More...</source>
        <translation>ال&amp;مزيد...</translation>
    </message>
</context>
<context>
    <name>SnoozeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>مربع حوار</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;غفوة</translation>
    </message>
    <message>
        <source>Snooze time:</source>
        <translation>مدة الغفوة:</translation>
    </message>
</context>
<context>
    <name>dorvell::AlarmParamsDialog</name>
    <message>
        <source>Run after</source>
        <translation>التشغيل بعد</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_COUNTDOWN</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Run once at</source>
        <translation>التشغيل مرة واحدة في</translation>
    </message>
    <message>
        <source>dd.MM.yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MINUTELY</comment>
        <translation>التشغيل عند الثانية</translation>
    </message>
    <message>
        <source>ss</source>
        <translation>ss</translation>
    </message>
    <message>
        <source>seconds every minute</source>
        <translation>من كل دقيقة</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_HOURLY</comment>
        <translation>التشغيل عند</translation>
    </message>
    <message>
        <source>mm:ss</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>every hour</source>
        <translation>من كل ساعة</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_DAYLY</comment>
        <translation>التشغيل الساعة</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_DAYLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every day</source>
        <translation>كل يوم</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>التشغيل الساعة</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <comment>ALARM_WEEKLY</comment>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>كل أسبوع</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_MONTHLY</comment>
        <translation>التشغيل في اليوم</translation>
    </message>
    <message>
        <source>dd hh:mm:ss</source>
        <translation>dd hh:mm:ss</translation>
    </message>
    <message>
        <source>every month</source>
        <translation>من كل شهر</translation>
    </message>
    <message>
        <source>Run at</source>
        <comment>ALARM_ANNUALLY</comment>
        <translation>التشغيل في</translation>
    </message>
    <message>
        <source>dd.MM hh:mm:ss</source>
        <translation>dd/MM hh:mm:ss</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>من كل سنة</translation>
    </message>
    <message>
        <source>Open Audio File...</source>
        <translation>فتح ملف صوتي...</translation>
    </message>
    <message>
        <source>Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)</source>
        <translation>ملفات صوتية (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Play once</source>
        <translation>التشغيل مرة واحدة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 1 minute</source>
        <translation>التكرار حتى الرد، بحد أقصى دقيقة واحدة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 5 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 5 دقائق</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 10 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 10 دقائق</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 15 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 15 دقيقة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 30 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 30 دقيقة</translation>
    </message>
    <message>
        <source>Repeat until answered, up to 60 minutes</source>
        <translation>التكرار حتى الرد، بحد أقصى 60 دقيقة</translation>
    </message>
    <message>
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>5 min</source>
        <translation>5 دقائق</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 دقيقة</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>يوم واحد</translation>
    </message>
</context>
<context>
    <name>dorvell::CommandLine</name>
    <message>
        <source>An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it is started from.
Started again for the same folder, it opens the list of the program already running instead of starting a second one.</source>
        <translation>منبّه في علبة النظام. تُحفظ منبّهاته في الملف dorvell.ini داخل المجلد الذي يُشغَّل منه.
إذا شُغِّل مرة أخرى للمجلد نفسه، فإنه يفتح قائمة البرنامج الذي يعمل بالفعل بدلًا من تشغيل نسخة ثانية.</translation>
    </message>
    <message>
        <source>Open the alarm list at once, not only the tray icon.</source>
        <translation>افتح قائمة المنبّهات فورًا، لا أيقونة العلبة وحدها.</translation>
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
        <translation>إ&amp;ظهار المنبّهات</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>إ&amp;نهاء</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>فائت: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::MainWidget</name>
    <message>
        <source>On</source>
        <translation>مفعّل</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Next Run</source>
        <translation>التشغيل التالي</translation>
    </message>
    <message>
        <source>No alarms yet. Press %1 or the + key to set your first alarm.</source>
        <translation>لا توجد منبّهات بعد. اضغط %1 أو المفتاح + لضبط أول منبّه.</translation>
    </message>
    <message>
        <source>&lt;running&gt;</source>
        <translation>&lt;يرنّ&gt;</translation>
    </message>
    <message>
        <source>&lt;never&gt;</source>
        <translation>&lt;أبدًا&gt;</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 الساعة %2</translation>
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
        <translation>لم تُحفظ المنبّهات</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Changes made since the last successful save are lost when the program ends.</source>
        <translation>تعذّرت كتابة المنبّهات في «%1». ستضيع التغييرات التي أُجريت منذ آخر حفظ ناجح عند إنهاء البرنامج.</translation>
    </message>
    <message>
        <source>The alarms could not be written to &quot;%1&quot;. Your changes are kept and will be saved the next time this list is closed.</source>
        <translation>تعذّرت كتابة المنبّهات في «%1». تغييراتك محفوظة وستُكتب في المرة القادمة التي تُغلق فيها هذه القائمة.</translation>
    </message>
    <message>
        <source>Missed: %1</source>
        <translation>فائت: %1</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>لن يستيقظ هذا الحاسوب للمنبّهات أثناء السكون</translation>
    </message>
</context>
<context>
    <name>dorvell::OutputCheck</name>
    <message>
        <source>The sound output is muted</source>
        <translation>الخرج الصوتي مكتوم</translation>
    </message>
    <message>
        <source>The sound output is at %1 % volume</source>
        <translation>مستوى صوت الخرج الصوتي %1٪</translation>
    </message>
    <message>
        <source>There is no sound output</source>
        <translation>لا يوجد خرج صوتي</translation>
    </message>
</context>
<context>
    <name>dorvell::RingNotification</name>
    <message>
        <source>Show the alarm</source>
        <translation>إظهار المنبّه</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>dorvell::RingWidget</name>
    <message>
        <source>Snooze 10 minutes...</source>
        <translation>غفوة 10 دقائق...</translation>
    </message>
    <message>
        <source>Snooze 15 minutes...</source>
        <translation>غفوة 15 دقيقة...</translation>
    </message>
    <message>
        <source>Snooze 30 minutes...</source>
        <translation>غفوة 30 دقيقة...</translation>
    </message>
    <message>
        <source>Snooze 60 minutes...</source>
        <translation>غفوة 60 دقيقة...</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>المزيد...</translation>
    </message>
    <message>
        <source>The sound file &quot;%1&quot; could not be played: %2</source>
        <translation>تعذّر تشغيل ملف الصوت «%1»: %2</translation>
    </message>
    <message>
        <source>Not answered since %1</source>
        <translation>لم يُرَدّ عليه منذ %1</translation>
    </message>
    <message>
        <source>Due at %1 — %2 late</source>
        <translation>موعده %1 — تأخّر %2</translation>
    </message>
</context>
<context>
    <name>dorvell::SettingsFile</name>
    <message>
        <source>%1 more</source>
        <translation>و%1 أخرى</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read and were left out; the original file is kept as &quot;%3&quot;</source>
        <translation>تعذّرت قراءة قيم %1 في «%2» فحُذفت؛ والملف الأصلي محفوظ باسم «%3»</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); the settings are read without them, and changes are saved to the file once it can be rewritten</source>
        <translation>تعذّرت قراءة قيم %1 في «%2»، وتعذّرت إعادة كتابة الملف من دونها (%3)؛ تُقرأ الإعدادات من دونها، وتُحفظ التغييرات في الملف حالما تمكن إعادة كتابته</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and neither the file nor a copy could be written without them (%3; %4); the program starts without its settings</source>
        <translation>تعذّرت قراءة قيم %1 في «%2»، ولم تمكن كتابة الملف ولا نسخة منه من دونها (%3؛ %4)؛ يبدأ البرنامج من دون إعداداته</translation>
    </message>
    <message>
        <source>no copy could be made: %1</source>
        <translation>تعذّر إنشاء نسخة: %1</translation>
    </message>
    <message>
        <source>no free name for a copy</source>
        <translation>لا يوجد اسم متاح لنسخة</translation>
    </message>
    <message>
        <source>another program holds its lock</source>
        <translation>برنامج آخر يحتفظ بقفله</translation>
    </message>
    <message>
        <source>no lock file could be made beside it</source>
        <translation>تعذّر إنشاء ملف قفل بجانبه</translation>
    </message>
    <message>
        <source>the values of %1 in &quot;%2&quot; could not be read, and the file could not be rewritten without them (%3); it is read again once it can be</source>
        <translation>تعذّرت قراءة قيم %1 في «%2»، وتعذّرت إعادة كتابة الملف من دونها (%3)؛ سيُعاد قراءته حالما يمكن ذلك</translation>
    </message>
</context>
<context>
    <name>dorvell::SingleInstance</name>
    <message>
        <source>the folder of &quot;%1&quot; cannot be resolved</source>
        <translation>تعذّر تحديد مجلد «%1»</translation>
    </message>
    <message>
        <source>the lock file &quot;%1&quot; cannot be made</source>
        <translation>تعذّر إنشاء ملف القفل «%1»</translation>
    </message>
    <message>
        <source>the program running for &quot;%1&quot; does not answer (lock file &quot;%2&quot;)</source>
        <translation>البرنامج الذي يعمل لـ«%1» لا يستجيب (ملف القفل «%2»)</translation>
    </message>
    <message>
        <source>the runtime folder &quot;%1&quot; is missing or not writable</source>
        <translation>مجلد وقت التشغيل «%1» غير موجود أو غير قابل للكتابة</translation>
    </message>
    <message>
        <source>cannot listen on &quot;%1&quot;: %2</source>
        <translation>تعذّر الاستماع على «%1»: %2</translation>
    </message>
    <message>
        <source>dorvell: already running for &quot;%1&quot;; its alarm list is shown.</source>
        <translation>dorvell: يعمل بالفعل لـ«%1»؛ تُعرض قائمة منبّهاته.</translation>
    </message>
    <message>
        <source>cannot guard against a second program on this settings file: %1</source>
        <translation>لا يمكن منع برنامج ثانٍ من استخدام ملف الإعدادات هذا: %1</translation>
    </message>
</context>
<context>
    <name>dorvell::Sound</name>
    <message>
        <source>the sound system gave no reason</source>
        <translation>لم يذكر نظام الصوت سببًا</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>إنه مجلد، وليس ملفًا</translation>
    </message>
    <message>
        <source>it is a named pipe, a device or a socket, not a regular file</source>
        <translation>إنه أنبوب مسمّى أو جهاز أو مقبس، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>there is no audio output (no sound server and no sound card)</source>
        <translation>لا يوجد خرج صوتي (لا خادم صوت ولا بطاقة صوت)</translation>
    </message>
</context>
<context>
    <name>dorvell::TrayToolTip</name>
    <message numerus="yes">
        <source>%n d</source>
        <comment>days</comment>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>يوم واحد</numerusform>
            <numerusform>يومين</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n h</source>
        <comment>hours</comment>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>ساعة واحدة</numerusform>
            <numerusform>ساعتين</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <comment>minutes</comment>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتين</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Next: %1 — %2 %3, in %4</source>
        <translation>التالي: %1 — %2 %3، بعد %4</translation>
    </message>
    <message>
        <source>No alarm set</source>
        <translation>لا منبّه مضبوط</translation>
    </message>
    <message>
        <source>This computer will not wake up for alarms while it sleeps</source>
        <translation>لن يستيقظ هذا الحاسوب للمنبّهات أثناء السكون</translation>
    </message>
</context>
</TS>
